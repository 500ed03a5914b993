#pragma once
// The 3D view: the window of one of the document's panes, with its own rendering context on an
// OpenGL canvas; its render state, the viewport and projection of the pane, the painting of one
// frame (the scene is the document's, through a hook), the frame-time overlay, video capture, and
// the suspension of painting. Without a window the same view paints the device context and
// rendering context handed to it, such as an off-screen buffer.
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "OstrelaBIM/Geometry/Vector.h"
#include "OstrelaBIM/Render/FrameBufferObject.h"
#include "OstrelaBIM/Render/PixelFormatChoice.h"
#include "Platform/Core/Profile.h"
#include "Platform/Core/String.h"
#include "Platform/Gl/Wgl.h"
#include "Platform/Ui/View.h"

class BTCImageData;
class BTCImageObject;
class CAviWriter;
class CBoundingCube;
class CEntity;
class CPrintInfo;
class CIGPane;
class CQuaternion;
class CVector;
class CViewDocument;
class CXTooltip;
struct CViewAnimation;

// Motion values of a 3D mouse: translations and rotations about the device's axes.
struct Mouse3DMotion {
  long tx = 0, ty = 0, tz = 0, rx = 0, ry = 0, rz = 0;
};

// Where the frames of a recording go: the rectangle of the view it captures (in GL window
// coordinates, origin lower left) and each frame's rows, bottom-up, as 24-bit BGR.
class CVideoFrameSink {
 public:
  virtual ~CVideoFrameSink() = default;
  virtual RECT CaptureRect() const = 0;
  virtual void AddFrame(const std::vector<BYTE>& bgr) = 0;
};

class CCmdUI;

class CIGView : public CView {
  DECLARE_DYNCREATE(CIGView)
 public:
  // Commands of the tools' menus that the view handles itself.
  static constexpr UINT kCmdLeavePlaneAlongNormal = 32340, kCmdLeavePlaneVertically = 32341;

  // Draws the scene of the view's pane in place of the document; flag 1 on screen.
  using SceneHook = std::function<void(CIGView& view, int flag)>;
  // Shows the frame-time lines centred at the bottom (position 6) in the colour; without one the
  // view's information panel shows them.
  using OverlayHook = std::function<void(const CString& first, const CString& second, int position, COLORREF colour)>;
  // Shows the finished frame; false when the window refused.
  using SwapHook = std::function<bool()>;

  CIGView();
  ~CIGView() override;

  // Chooses and sets the pixel format on the device context, takes the context and sets up its
  // render state, frame-buffer entry points and the "Settings\OpenGL" driver strings. 0 (the view
  // is not created) when the format is refused or there is no context.
  int InitializeOpenGL(HDC dc, std::unique_ptr<kv::gl::CRenderingContext> context, const kv::Profile& profile,
                       const MultisampleProbe& probe = nullptr);
  // The clear colour, hints, depth, culling, material and light model of a new context; the
  // document (none: no light) switches its light on.
  static void InitializeRenderState(COLORREF colour, unsigned hint, unsigned shadeModel, CViewDocument* document);
  // The view's context current for good, remembering a foreign one to give back at the end.
  int MakeCurrentRC(const std::vector<CIGView*>& documentViews);
  int MakeCurrentRC();
  void DestroyOpenGL();

  // Points the view at pane `index` of the document's main document.
  void SetPane(int index);
  void SetPane(CIGPane* pane, short index);
  CIGPane* Pane() const { return m_pane; }
  short PaneIndex() const { return m_paneIndex; }
  CViewDocument* ViewDocument() const;
  // The current pane's display flags, as the document's commands and the tools ask about them.
  bool IsPerspectiveMode() const;
  bool IsSceneryOn() const;
  bool IsLocationSketchOn() const;
  bool IsSunPathDiagramOn() const;
  bool IsGroundMapOn() const;
  bool IsSolarSystemOn() const;
  bool IsShadowsOn() const;
  bool IsEdgesStyle() const;
  bool IsVisibleEdgesStyle() const;
  // False in perspective with the scenery on, where the scene draws no grid.
  bool CanShowZeroLevelGrid() const;
  CVector GetViewDirection() const;

  void OnSize(UINT type, int cx, int cy);
  void SetViewportSize(int width, int height);
  int UpdateProjection();
  void OnDraw(CDC* dc) override;
  // One frame; a printing device context draws nothing (printing has its own road).
  void DrawFrame(bool printing);
  void RenderScene(int flag);
  int FillClientArea();
  void ToggleMultisample();
  int ToggleSmoothShading();
  bool SetSmoothShading(bool smooth);
  void SetBackgroundColor(BYTE r, BYTE g, BYTE b);

  // Recording: while a sink is set, every frame's capture rectangle goes to it before the swap.
  void StartVideoCapture(CVideoFrameSink* sink);
  void StopVideoCapture();
  bool IsRecording() const { return m_videoSink != nullptr; }

  // ---- Saved views, recording, images and printing (IGViewSavedViews.cpp, IGViewRecording.cpp,
  // IGViewImage.cpp, IGViewPrint.cpp)
  static constexpr int kSavedViewCount = 3;
  // Keeps a copy of the current pane in slot 0 to 2; larger indices do nothing.
  void SaveView(int index);
  // The current pane takes the saved camera (its aspect ratio kept); nothing for an empty slot.
  void RestoreView(int index);
  const CIGPane* SavedView(int index) const;
  // Stops a recording and offers to play it, or asks for a file and starts one. 0 when the
  // recording could not start, else 1.
  int ToggleVideoRecording();
  // The writer on the path at 10 frames a second over the client area; false (everything freed)
  // unless it opened.
  bool OpenVideoWriter();
  void CloseVideoWriter();
  const CString& VideoPath() const { return m_videoPath; }
  // The picture of the view with its longest side L (the view's shape) on the background colour,
  // off screen. False when nothing could be drawn: the image then stays empty.
  bool RenderImage(BTCImageObject& image, int longestSide, COLORREF background);
  // RenderImage, then SaveImageFile; false when there was no picture or the file was not written.
  bool SaveViewImage(const CString& path, int longestSide, COLORREF background);
  // The framework's printing: one page, the view's picture as large as the page takes.
  BOOL OnPreparePrinting(CPrintInfo* info) override;
  void OnPrint(CDC* dc, CPrintInfo* info) override;

  // The 3D mouse of the view: false (and no device) when no driver answers.
  bool Open3DMouse();
  bool Has3DMouse() const { return m_3dMouse != nullptr; }
  // The view's connection to the 3D mouse's driver; null without one.
  void* Mouse3DConnection() const { return m_3dMouse; }
  void On3DMouseMotion(const Mouse3DMotion& motion);
  void On3DMouseButton(int code);

  // ---- Input (IGViewInput.cpp): mouse and keys go to the document's current tool; the middle
  // button and Ctrl-clicks to its dynamic-view tool; the clipping box and the view-point icon take
  // the mouse first when they are under it.
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnLButtonDblClk(UINT flags, CPoint point);
  void OnRButtonDown(UINT flags, CPoint point);
  void OnRButtonUp(UINT flags, CPoint point);
  void OnMButtonDown(UINT flags, CPoint point);
  void OnMButtonUp(UINT flags, CPoint point);
  void OnMButtonDblClk(UINT flags, CPoint point);
  // The point in screen coordinates, as the message gives it.
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
  void OnContextMenu(CWnd* window, CPoint point);
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  void OnKeyUp(UINT key, UINT repeat, UINT flags);
  LRESULT OnMenuSelect(WPARAM wParam, LPARAM lParam);
  void OnInitMenuPopup(CMenu* popup, UINT index, BOOL systemMenu);
  BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
  // The cursor again for where the pointer is now.
  void RefreshCursor();
  // The group-cursor id the view shows now.
  int ChooseCursorId() const;
  // The handler of "SpaceWareMessage00". Returns 1.
  LRESULT On3DMouseEvent(WPARAM wParam, LPARAM lParam);
  // While set, the mouse and the keys go to the document's grid-definition tool instead of its
  // current tool: the user defines a work plane on the screen.
  void SetInputToGridTool(bool on) { m_inputToGridTool = on; }
  bool IsInputToGridTool() const { return m_inputToGridTool; }
  // Makes a cursor of a group-cursor id: the view's own pictures (LoadViewCursor) unless the
  // control installs another.
  using CursorLoader = HCURSOR (*)(int id);
  static CursorLoader& ViewCursorLoader();

  // ---- Commands (IGViewCommands.cpp). Shift leaves the current pane's work plane along its
  // normal, or vertically.
  void OnLeavePlaneDirection(UINT id);
  void OnUpdateLeavePlaneDirection(CCmdUI* ui);

  // ---- Picking. The number of hit records (negative when the buffer overflowed) of the entities
  // the document draws with names for the pick kind in a window around the point.
  int PickEntities(unsigned* buffer, int size, POINT point, int width, int height, int kind);
  // The entity nearest to the eye under the point; false when there is none.
  bool PickNearestEntity(POINT point, int& handle);

  // ---- Navigation of the current pane (IGViewNavigation.cpp). Immediate changes repaint; the
  // animated ones return at once, refused while another animation runs.
  void MoveForward(double distance);
  void MoveSideways(double distance, double height);
  void TurnAndMoveForward(double pitch, double yaw, double distance);
  void SetPitch(double angle);
  void SetFieldOfView(double degrees);
  void ResetObserver();
  void SetPerspectiveMode(bool on);
  void RotateView(double pitch, double yaw, bool animate);
  void PushZoom(double dx, double dy, double factor);
  void ZoomIn(double f) { PushZoom(0, 0, 1 - f); }
  void ZoomOut(double f) { PushZoom(0, 0, 1 + f); }
  void ZoomPrevious();
  bool GetZoomHeight(double& height) const;
  // Kinds 0 previous, 1 and 2 extents, 3 in, 4 out, 5 selection; 0 for any other kind.
  int DoZoom(int kind);
  // endActions: kEndZoomToSelection, kEndZoomAroundPoint (a square of endWidth around point).
  void RotateCameraTo(const CQuaternion& q, int endActions, const CVector* point, double endWidth);
  // Turns the camera in steps until the direction points at the viewer, as the predefined views do;
  // a direction of no length turns nothing.
  void LookAtPoint(const CVector& direction);
  void FlyTo(const CVector& point, const CQuaternion& q);
  // 0 when the zoom is already there.
  int AnimateZoomTo(const CVector& centre, double height, double depth);
  // box: x min, x max, y min, y max, z min, z max in eye coordinates.
  int ZoomToBox(double box[6]);
  void ZoomAt(double dx, double dy, double factor);
  // A rectangle of window pixels.
  void ZoomWindow(POINT corner1, POINT corner2);
  int ZoomExtents();
  int ZoomToSelection();
  void ZoomToBoundingCube(const CBoundingCube& box);
  void CenterOnBox(const CBoundingCube& box);
  int ZoomToSelectionOrAll();
  void ShowPredefinedView(int index, int zoomAfter);
  void ViewAlongNormal(const CVector& normal);
  void ToggleOrbitAnimation();
  bool PlayCameraPaths(const std::vector<CEntity*>& entities);
  int FlyToPoint(const CVector& point);
  void StopAnimation();
  void ExtendZoomDepthToModel();
  void OnTimer(UINT_PTR id);
  // "NavStepsCount": the steps of the turn, flight and zoom animations.
  void SetNavigationSteps(int steps) { m_navigationSteps = steps; }
  int NavigationSteps() const { return m_navigationSteps; }
  // The running animation's timer (1001 to 1004), 0 when none runs.
  UINT AnimationTimer() const;
  bool IsOrbiting() const;

  HGLRC RenderingContext() const { return m_context ? m_context->Handle() : nullptr; }
  HDC DeviceContext() const { return m_dc; }
  int ViewportWidth() const { return m_viewport[0]; }
  int ViewportHeight() const { return m_viewport[1]; }
  double AspectRatio() const { return m_aspectRatio; }
  // The pane shows the world map instead of the model.
  bool ShowsGlobe() const;
  CRect ClientRectangle() const;
  CIGView* ActiveView() const { return m_activeView; }
  const kv::Profile& Profile() const { return m_profile; }
  // The hover tool tip over the whole client area (tool kToolTipId), made at the initial update.
  static constexpr UINT kToolTipId = 10500;
  CXTooltip* ToolTip() const { return m_toolTip.get(); }

  // The view's own map first, then the document's table of the menus' commands.
  BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) override;
  void OnInitialUpdate() override;
  void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView) override;
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  std::unique_ptr<kv::WindowPeer> CreatePeer(kv::WindowPeer* parent) override;

  SceneHook m_scene;
  OverlayHook m_overlay;
  SwapHook m_swapBuffers;
  int m_paintSuppression = 0;
  CFrameBufferObject m_frameBuffer;

 protected:
  int OnCreate(LPCREATESTRUCT cs);
  void OnDestroy();
  BOOL OnEraseBkgnd(CDC* dc);
  DECLARE_MESSAGE_MAP()

 private:
  // The window's own creation: its canvas's device context and a context on it, sharing the
  // lists and textures of the document's other views.
  int InitializeOpenGL();
  // The context of another window of the document's views; null when this is its only one.
  HGLRC SiblingContext() const;
  // Paints again without erasing; nothing for a view without a window.
  void Repaint();
  // A press in the view makes it its frame's active view, whose pane the document's active pane is.
  void ActivateInFrame();
  bool PaneHas(DWORD flags) const;
  // The scene hook's, else the document's.
  void DrawScene(int flag);
  void CaptureVideoFrame();
  // The two roads of RenderImage: the view's off-screen frame buffer, and a context of its own on
  // a memory picture that shares nothing with the view's (lists and textures made again).
  bool RenderThroughFrameBuffer(BTCImageObject& image, int width, int height, COLORREF background, bool recolour);
  bool RenderThroughBitmap(BTCImageObject& image, int width, int height, COLORREF background, bool recolour);
  // The shared lists, the work plane's list and the document's lists and textures, in the current
  // context.
  void RebuildContextResources();

  // The animation's timer, started on the window when there is one.
  void StartTimer(UINT id, UINT elapse);
  void StopTimer(UINT id);
  // Guarded: the pane's model view again, then repaint.
  void ReloadModelView();
  void ReloadProjection();
  int AnimationStepCount() const { return m_navigationSteps > 1 ? m_navigationSteps : 1; }
  // The pane index whose flags the selection's box honours.
  int SelectionPaneIndex() const;
  void RotationTick();
  void FlightTick();
  void ZoomTick();
  void OrbitTick();
  void CameraPathTick();
  // The source paths of the copies being played shown again.
  void ShowSourceCameraPaths();

  // The control's profile: the OpenGL settings and the driver strings.
  kv::Profile m_profile{"Ostrela", "OstrelaBIM"};
  std::unique_ptr<CViewAnimation> m_animation;
  int m_navigationSteps = 12;
  CIGView* m_activeView = nullptr;
  CIGPane* m_pane = nullptr;
  short m_paneIndex = 0;
  void* m_3dMouse = nullptr;
  HDC m_dc = nullptr;
  std::unique_ptr<kv::gl::CRenderingContext> m_context;
  int m_maxViewport[2] = {0, 0};
  int m_viewport[2] = {0, 0};
  double m_aspectRatio = 1.0;
  // Where the mouse last moved, in client coordinates, for the globe view's drags.
  CPoint m_lastMousePoint{0, 0};
  HGLRC m_foreignContext = nullptr;
  HDC m_foreignDC = nullptr;
  CVideoFrameSink* m_videoSink = nullptr;
  std::vector<BYTE> m_videoFrame;
  std::unique_ptr<CAviWriter> m_videoWriter;
  CString m_videoPath;
  std::unique_ptr<CIGPane> m_savedViews[kSavedViewCount];
  // The last mouse move, for the tool tip's relay.
  MSG m_relay{};
  std::unique_ptr<CXTooltip> m_toolTip;
  std::chrono::steady_clock::time_point m_frameStart;
  // A window that keeps refusing to show its frames, or its context, is said so once, not at
  // every frame.
  bool m_swapFailureShown = false;
  bool m_contextFailureShown = false;
  bool m_inputToGridTool = false;
};

// Turns on the scene's fog in the colour the view clears to.
void EnableFog();
// The 3D views among the document's views.
std::vector<CIGView*> DocumentViews(const CDocument* document);
// Sets every view's paint suppression; answers the value the last of them had.
int SetDocumentViewsFlag(const std::vector<CIGView*>& views, int value);

// Suspends the painting of the views for a scope; scopes nest.
class ViewsPaintSuspension {
 public:
  ViewsPaintSuspension(const std::vector<CIGView*>& views, int value)
      : m_views(views), m_previous(SetDocumentViewsFlag(views, value)) {}
  ViewsPaintSuspension(const CDocument* document, int value) : ViewsPaintSuspension(DocumentViews(document), value) {}
  ~ViewsPaintSuspension() { SetDocumentViewsFlag(m_views, m_previous); }
  ViewsPaintSuspension(const ViewsPaintSuspension&) = delete;
  ViewsPaintSuspension& operator=(const ViewsPaintSuspension&) = delete;

 private:
  std::vector<CIGView*> m_views;
  int m_previous;
};

// Saves with the codec of the path's extension (png when the kit knows none), through a temporary
// file renamed over the path; false when the image is empty or the file was not written.
bool SaveImageFile(const BTCImageObject& image, const CString& path);
// The image resized to fit width x height with its shape and centred on a picture of that size in
// the fill colour; false for a height of 0 or an empty image.
bool FitImage(BTCImageObject& image, SIZE size, COLORREF fill);
// The size of a picture whose longest side is L for a view of the aspect ratio (width / height).
SIZE ImageSizeForAspect(double aspectRatio, int longestSide);
// The picture size for a page of W x H device units and a view of client height / width r: as
// large as the page takes, then shrunk by 1.1 until its 24-bit pixels fit 25,000,000 bytes.
SIZE PrintImageSize(int pageWidth, int pageHeight, double clientRatio);

// True when the device context offers an accelerated format.
bool HasAcceleratedPixelFormat(HDC dc);
