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

#include "OstrelaBIM/Render/FrameBufferObject.h"
#include "OstrelaBIM/Render/PixelFormatChoice.h"
#include "Platform/Core/Profile.h"
#include "Platform/Core/String.h"
#include "Platform/Gl/Wgl.h"
#include "Platform/Ui/View.h"

class CIGPane;
class CViewDocument;

// Where the frames of a recording go: the rectangle of the view it captures (in GL window
// coordinates, origin lower left) and each frame's rows, bottom-up, as 24-bit BGR.
class CVideoFrameSink {
 public:
  virtual ~CVideoFrameSink() = default;
  virtual RECT CaptureRect() const = 0;
  virtual void AddFrame(const std::vector<BYTE>& bgr) = 0;
};

class CIGView : public CView {
  DECLARE_DYNCREATE(CIGView)
 public:
  // Draws the scene of the view's pane in place of the document; flag 1 on screen.
  using SceneHook = std::function<void(CIGView& view, int flag)>;
  // Shows the frame-time lines centred at the bottom (position 6) in the colour.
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
  void InitializeRenderState(COLORREF colour, unsigned hint, unsigned shadeModel);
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

  // The 3D mouse of the view: false (and no device) when no driver answers.
  bool Open3DMouse();
  bool Has3DMouse() const { return m_3dMouse != nullptr; }

  HGLRC RenderingContext() const { return m_context ? m_context->Handle() : nullptr; }
  HDC DeviceContext() const { return m_dc; }
  int ViewportWidth() const { return m_viewport[0]; }
  int ViewportHeight() const { return m_viewport[1]; }
  double AspectRatio() const { return m_aspectRatio; }
  CIGView* ActiveView() const { return m_activeView; }
  const kv::Profile& Profile() const { return m_profile; }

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
  // The window's own creation: its canvas's device context and a context on it.
  int InitializeOpenGL();
  // Paints again without erasing; nothing for a view without a window.
  void Repaint();
  // The scene hook's, else the document's.
  void DrawScene(int flag);
  void CaptureVideoFrame();

  // The control's profile: the OpenGL settings and the driver strings.
  kv::Profile m_profile{"Ostrela", "OstrelaBIM"};
  CIGView* m_activeView = nullptr;
  CIGPane* m_pane = nullptr;
  short m_paneIndex = 0;
  void* m_3dMouse = nullptr;
  HDC m_dc = nullptr;
  std::unique_ptr<kv::gl::CRenderingContext> m_context;
  int m_maxViewport[2] = {0, 0};
  int m_viewport[2] = {0, 0};
  double m_aspectRatio = 1.0;
  HGLRC m_foreignContext = nullptr;
  HDC m_foreignDC = nullptr;
  CVideoFrameSink* m_videoSink = nullptr;
  std::vector<BYTE> m_videoFrame;
  // The last mouse move, for the tool tip's relay.
  MSG m_relay{};
  std::chrono::steady_clock::time_point m_frameStart;
  // A window that keeps refusing to show its frames, or its context, is said so once, not at
  // every frame.
  bool m_swapFailureShown = false;
  bool m_contextFailureShown = false;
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

// True when the device context offers an accelerated format.
bool HasAcceleratedPixelFormat(HDC dc);
