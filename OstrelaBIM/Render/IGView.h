#pragma once
// The 3D view: its rendering context and render state, the viewport and projection of the pane
// it shows, the painting of one frame (the scene is the document's, through a hook), the
// frame-time overlay and the suspension of painting. The window around it hands in its device
// context and rendering context, so the same view paints a canvas or an off-screen buffer.
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "OstrelaBIM/Render/FrameBufferObject.h"
#include "Platform/Core/String.h"
#include "Platform/Gl/Wgl.h"

class CIGPane;

namespace kv {
class Profile;
}

class CIGView {
 public:
  // Draws the scene of the view's pane; flag 1 on screen.
  using SceneHook = std::function<void(CIGView& view, int flag)>;
  // Shows the frame-time lines centred at the bottom (position 6) in the colour.
  using OverlayHook = std::function<void(const CString& first, const CString& second, int position, COLORREF colour)>;
  // Shows the finished frame; false when the window refused.
  using SwapHook = std::function<bool()>;

  CIGView();
  virtual ~CIGView();
  CIGView(const CIGView&) = delete;
  CIGView& operator=(const CIGView&) = delete;

  // Chooses and sets the pixel format on the device context, takes the context and sets up its
  // render state, frame-buffer entry points and the "Settings\OpenGL" driver strings. 0 (the view
  // is not created) when the format is refused or there is no context.
  int InitializeOpenGL(HDC dc, std::unique_ptr<kv::gl::CRenderingContext> context, const kv::Profile& profile);
  void InitializeRenderState(COLORREF colour, unsigned hint, unsigned shadeModel);
  // The view's context current for good, remembering a foreign one to give back at the end.
  int MakeCurrentRC(const std::vector<CIGView*>& documentViews);
  void DestroyOpenGL();

  void SetPane(CIGPane* pane, short index);
  CIGPane* Pane() const { return m_pane; }
  void OnSize(int cx, int cy);
  void SetViewportSize(int width, int height);
  int UpdateProjection();
  void OnDraw(bool printing);
  void RenderScene(int flag);
  int FillClientArea();
  void ToggleMultisample();
  int ToggleSmoothShading();
  bool SetSmoothShading(bool smooth);
  void SetBackgroundColor(BYTE r, BYTE g, BYTE b);

  HGLRC RenderingContext() const { return m_context ? m_context->Handle() : nullptr; }
  HDC DeviceContext() const { return m_dc; }
  int ViewportWidth() const { return m_viewport[0]; }
  int ViewportHeight() const { return m_viewport[1]; }
  double AspectRatio() const { return m_aspectRatio; }

  SceneHook m_scene;
  OverlayHook m_overlay;
  SwapHook m_swapBuffers;
  int m_paintSuppression = 0;
  CFrameBufferObject m_frameBuffer;

 private:
  CIGPane* m_pane = nullptr;
  short m_paneIndex = 0;
  HDC m_dc = nullptr;
  std::unique_ptr<kv::gl::CRenderingContext> m_context;
  int m_maxViewport[2] = {0, 0};
  int m_viewport[2] = {0, 0};
  double m_aspectRatio = 1.0;
  HGLRC m_foreignContext = nullptr;
  HDC m_foreignDC = nullptr;
  std::chrono::steady_clock::time_point m_frameStart;
  // A window that keeps refusing to show its frames, or its context, is said so once, not at
  // every frame.
  bool m_swapFailureShown = false;
  bool m_contextFailureShown = false;
};

// Turns on the scene's fog in the colour the view clears to.
void EnableFog();
// Sets every view's paint suppression; answers the value the last of them had.
int SetDocumentViewsFlag(const std::vector<CIGView*>& views, int value);

// Suspends the painting of the views for a scope; scopes nest.
class ViewsPaintSuspension {
 public:
  ViewsPaintSuspension(const std::vector<CIGView*>& views, int value)
      : m_views(views), m_previous(SetDocumentViewsFlag(views, value)) {}
  ~ViewsPaintSuspension() { SetDocumentViewsFlag(m_views, m_previous); }
  ViewsPaintSuspension(const ViewsPaintSuspension&) = delete;
  ViewsPaintSuspension& operator=(const ViewsPaintSuspension&) = delete;

 private:
  std::vector<CIGView*> m_views;
  int m_previous;
};

// True when the device context offers an accelerated format.
bool HasAcceleratedPixelFormat(HDC dc);
