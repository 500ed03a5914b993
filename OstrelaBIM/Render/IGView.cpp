/*
 * Gives the 3D view its rendering context, paints its frames and lets the context go again.
 * Creation runs from CreatePeer through OnCreate to InitializeOpenGL, which needs the pixel format
 * set before the context is made. After that OnDraw leads to DrawFrame, which clears, lets
 * DrawScene call the hook or the document, feeds a running recording, adds the frame time and
 * swaps. Size and projection changes are written into the pane, a pointer the view borrows, and
 * loaded from there as matrices. OnDestroy and the destructor both end in DestroyOpenGL.
 */
#include "OstrelaBIM/Render/IGView.h"

#include <GL/gl.h>

#include <algorithm>

#include "OstrelaBIM/Geometry/NumberText.h"
#include "OstrelaBIM/Render/AviWriter.h"
#include "OstrelaBIM/Render/GlCapabilities.h"
#include "OstrelaBIM/Render/IGPane.h"
#include "OstrelaBIM/Render/MakeCurrent.h"
#include "OstrelaBIM/Render/Scene.h"
#include "OstrelaBIM/Render/ViewAnimation.h"
#include "OstrelaBIM/Render/ViewDocument.h"
#include "OstrelaBIM/Render/ViewOverlays.h"
#include "OstrelaBIM/Render/ViewPointIcon.h"
#include "OstrelaBIM/UiKit/XTooltip.h"
#include "Platform/Gl/PixelFormat.h"
#include "Platform/Ui/Gl/GlCanvas.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Mouse3D.h"
#include "Platform/Ui/SysColors.h"

namespace {

constexpr DWORD kPaneFog = 0x20000;
constexpr COLORREF kFrameTimeColour = RGB(240, 216, 146);
// The information panel's place centred at the bottom.
constexpr int kPanelCentred = 6;
// The size the window takes while its context is made, before its frame lays it out.
constexpr int kCreationSize = 2048;

// Needs a current context: glGetString answers null without one, and the entry is then written as
// empty text.
void WriteDriverStrings(const kv::Profile& profile) {
  for (auto [entry, name] : {std::pair{"Version", GL_VERSION}, {"Vendor", GL_VENDOR}, {"Renderer", GL_RENDERER}}) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    profile.WriteProfileString("Settings\\OpenGL", entry, text ? text : "");
  }
}

// The multisample search of the WGL queries, with the last word to the screen: the format must
// also be one a canvas can be made of.
bool FindCanvasMultisampleFormat(HDC dc, PIXELFORMATDESCRIPTOR& descriptor) {
  return FindMultisamplePixelFormat(dc, descriptor) &&
         kv::gl::IsCanvasFormatSupported(descriptor, kv::gl::PixelFormatSamples(GlCapabilities().PixelFormatIndex));
}

}  // namespace

IMPLEMENT_DYNCREATE(CIGView, CView)

namespace {
// Registered once per process, when the control loads.
const UINT s_mouse3DMessage = kv::mouse3d::DeviceMessage();
}  // namespace

// The number of the 3D mouse message is only known at run time, hence its own kind of entry. The
// two work-plane commands share one handler, which tells them apart by the id it receives.
BEGIN_MESSAGE_MAP(CIGView, CView)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_WM_SIZE()
  ON_WM_ERASEBKGND()
  ON_WM_TIMER()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_RBUTTONDOWN()
  ON_WM_RBUTTONUP()
  ON_WM_MBUTTONDOWN()
  ON_WM_MBUTTONUP()
  ON_WM_MBUTTONDBLCLK()
  ON_WM_MOUSEWHEEL()
  ON_WM_CONTEXTMENU()
  ON_WM_KEYDOWN()
  ON_WM_KEYUP()
  ON_WM_SETCURSOR()
  ON_MESSAGE(WM_MENUSELECT, &CIGView::OnMenuSelect)
  // The popup comes as its handle, as TrackPopupMenu sends it.
  KV_ON_WM(WM_INITMENUPOPUP, self->OnInitMenuPopup(CMenu::FromHandle(reinterpret_cast<HMENU>(call.wParam)),
                                                   LOWORD(DWORD(call.lParam)), HIWORD(DWORD(call.lParam))))
  ON_REGISTERED_MESSAGE(s_mouse3DMessage, &CIGView::On3DMouseEvent)
  ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint)
  ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview)
  ON_COMMAND_RANGE(kCmdLeavePlaneAlongNormal, kCmdLeavePlaneVertically, &CIGView::OnLeavePlaneDirection)
  ON_UPDATE_COMMAND_UI_RANGE(kCmdLeavePlaneAlongNormal, kCmdLeavePlaneVertically, &CIGView::OnUpdateLeavePlaneDirection)
END_MESSAGE_MAP()

CIGView::CIGView() : m_animation(std::make_unique<CViewAnimation>()) {}

// OnDestroy has normally done the last two steps already. They are repeated for a view that never
// had a window, and find nothing left to do otherwise.
CIGView::~CIGView() {
  CloseVideoWriter();
  // A playback cut short leaves no camera path hidden.
  ShowSourceCameraPaths();
  DestroyOpenGL();
}

BOOL CIGView::PreCreateWindow(CREATESTRUCT& cs) {
  // Windows requires both clip styles of a window that OpenGL draws in; without them drawing could
  // run over child and sibling windows.
  cs.style |= WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
  return CView::PreCreateWindow(cs);
}

// The canvas is made of the pixel format, so the format is set on the window's device context
// before the canvas exists; creation sets the same format again.
std::unique_ptr<kv::WindowPeer> CIGView::CreatePeer(kv::WindowPeer* parent) {
  const HDC dc = kv::gl::GetCanvasDC(m_hWnd);
  // The parent is tested first, so no format is set for a view that cannot get a canvas. With no
  // peer, InitializeOpenGL() passes on a null device context and creation ends there.
  if (!parent || !SetupPixelFormat(dc, m_profile, [dc](PIXELFORMATDESCRIPTOR& d) { return FindCanvasMultisampleFormat(dc, d); }))
    return nullptr;
  return kv::gl::CreateCanvasPeer(*this, parent);
}

int CIGView::OnCreate(LPCREATESTRUCT cs) {
  if (CView::OnCreate(cs) == -1) return -1;
  ModifyStyleEx(WS_EX_CLIENTEDGE, 0);
  // Returning -1 makes Windows destroy the window again. A missing 3D mouse is no such failure:
  // the result of Open3DMouse is not looked at.
  if (!InitializeOpenGL()) return -1;
  Open3DMouse();
  return 0;
}

int CIGView::InitializeOpenGL() {
  MoveWindow(0, 0, kCreationSize, kCreationSize);
  const HDC dc = GetPeer() ? kv::gl::GetCanvasDC(m_hWnd) : nullptr;
  // The context is made with that of a sibling view, so that lists and textures built for one view
  // serve the others. The format it depends on was set in CreatePeer.
  return InitializeOpenGL(dc, kv::gl::CreateCanvasContext(dc, kv::gl::CRenderingContext::FromHandle(SiblingContext())),
                          m_profile,
                          [dc](PIXELFORMATDESCRIPTOR& d) { return FindCanvasMultisampleFormat(dc, d); });
}

int CIGView::InitializeOpenGL(HDC dc, std::unique_ptr<kv::gl::CRenderingContext> context,
                              const kv::Profile& profile, const MultisampleProbe& probe) {
  if (!dc) {
    ::MessageBox(nullptr, "Imposible obtener un dispositivo de contexto válido.", nullptr, MB_OK);
    return 0;
  }
  m_dc = dc;
  // The fallback for callers that bring no probe, such as one with an off-screen device context:
  // it leaves out the canvas test, which matters only for a window.
  const MultisampleProbe wglProbe = [dc](PIXELFORMATDESCRIPTOR& d) { return FindMultisamplePixelFormat(dc, d); };
  if (!SetupPixelFormat(dc, profile, probe ? probe : wglProbe)) return 0;
  if (!context) {
    ::MessageBox(nullptr, "No OpenGL context can be made for the window.", "InitializeOpenGL()", MB_ICONERROR);
    return 0;
  }
  // The view owns the context from here on. On the earlier returns the parameter still holds it
  // and frees it.
  m_context = std::move(context);
  // A hook installed beforehand is kept. Without a window none is made, and DrawFrame then ends
  // with glFinish instead of a swap.
  if (!m_swapBuffers && GetPeer()) m_swapBuffers = [dc] { return kv::gl::SwapBuffers(dc) != FALSE; };
  // Everything below talks to the current context, so the new one has to be current for the
  // viewport limits, the render state, the entry points and the driver strings.
  CMakeCurrent guard(m_dc, m_context->Handle());
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, m_maxViewport);
  InitializeRenderState(GetSysColor(COLOR_WINDOW), GL_NICEST, GL_FLAT, ViewDocument());
  LoadFrameBufferEntryPoints();
  WriteDriverStrings(profile);
  return 1;
}

// Acts on whichever context is current, as it is static and has no view to ask. Colour bytes
// become fractions, so 255 gives 1.0 and 51 gives 0.2.
void CIGView::InitializeRenderState(COLORREF colour, unsigned hint, unsigned shadeModel, CViewDocument* document) {
  for (GLenum target : {GL_PERSPECTIVE_CORRECTION_HINT, GL_POINT_SMOOTH_HINT, GL_LINE_SMOOTH_HINT,
                        GL_POLYGON_SMOOTH_HINT, GL_FOG_HINT})
    glHint(target, hint);
  glClearColor(GetRValue(colour) / 255.0f, GetGValue(colour) / 255.0f, GetBValue(colour) / 255.0f, 0);
  glClearDepth(1.0);
  glEnable(GL_DEPTH_TEST);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glShadeModel(shadeModel);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  glPolygonMode(GL_FRONT, GL_FILL);
  glEnable(GL_COLOR_MATERIAL);
  // Ambient and diffuse follow glColor, so scene code can colour lit surfaces without glMaterial
  // calls. Specular and shininess do not follow it and are set once below.
  glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
  if (document) document->MainDocument()->SwitchLightOn();
  const float specular[4] = {1, 1, 1, 1}, ambient[4] = {0.4f, 0.4f, 0.4f, 1.0f};
  glMaterialfv(GL_FRONT, GL_SPECULAR, specular);
  glMaterialf(GL_FRONT, GL_SHININESS, 64);
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
  // True-colour formats only: no palette to dither to.
  glDisable(GL_DITHER);
}

int CIGView::MakeCurrentRC() {
  CViewDocument* document = ViewDocument();
  return MakeCurrentRC(DocumentViews(document ? document->MainDocument() : nullptr));
}

int CIGView::MakeCurrentRC(const std::vector<CIGView*>& documentViews) {
  const HGLRC current = wglGetCurrentContext();
  // Only a context from outside the document's views is remembered. Recording a sibling's would
  // make DestroyOpenGL hand back a context that is not foreign and may be gone by then.
  const bool ours = std::any_of(documentViews.begin(), documentViews.end(),
                                [&](const CIGView* view) { return view->RenderingContext() == current; });
  if (!ours) {
    m_foreignContext = current;
    m_foreignDC = wglGetCurrentDC();
  }
  if (wglMakeCurrent(m_dc, RenderingContext())) return 1;
  CString caption;
  caption.Format("MakeCurrentRC(wglMakeCurrent(%p,%p))", static_cast<void*>(m_dc),
                 static_cast<void*>(RenderingContext()));
  ReportContextError(caption);
  return 0;
}

// Views without a window are passed over, so an off-screen context is never offered for sharing,
// nor does it count as a remaining user of the shared lists in DestroyOpenGL.
HGLRC CIGView::SiblingContext() const {
  CViewDocument* document = ViewDocument();
  for (const CIGView* view : DocumentViews(document ? document->MainDocument() : nullptr))
    if (view != this && view->GetSafeHwnd() && view->RenderingContext()) return view->RenderingContext();
  return nullptr;
}

// May be called twice: the first call empties the context, device context and foreign handles, and
// the second finds nothing to do.
void CIGView::DestroyOpenGL() {
  if (m_context && wglGetCurrentContext() == m_context->Handle()) {
    // The lists and textures are shared with the document's other views while any is left.
    CViewDocument* document = ViewDocument();
    // GL objects can only be deleted while a context that holds them is current, so this and the
    // frame buffer come before the context is released and reset.
    if (document && !SiblingContext()) document->ReleaseViewResources();
    m_frameBuffer.Release();
    wglMakeCurrent(m_dc, nullptr);
  }
  m_context.reset();
  m_dc = nullptr;
  if (m_foreignContext) wglMakeCurrent(m_foreignDC, m_foreignContext);
  m_foreignContext = nullptr;
  m_foreignDC = nullptr;
}

CViewDocument* CIGView::ViewDocument() const { return dynamic_cast<CViewDocument*>(GetDocument()); }

void CIGView::SetPane(int index) {
  CViewDocument* document = ViewDocument();
  SetPane(document ? document->GetPane(index) : nullptr, short(index));
}

// Changes the pointer and index only. The pane keeps its own aspect ratio, and GL its old
// matrices, until SetViewportSize or UpdateProjection runs.
void CIGView::SetPane(CIGPane* pane, short index) {
  m_pane = pane;
  m_paneIndex = index;
}

// Animations and the 3D mouse are stopped while the window still exists, and the context goes
// before the base class finishes the destruction.
void CIGView::OnDestroy() {
  StopAnimation();
  ShowSourceCameraPaths();
  m_animation->cameraPaths.clear();  // shown once
  if (m_animation->orbiting) ToggleOrbitAnimation();
  kv::mouse3d::CloseDevice(m_3dMouse);
  m_3dMouse = nullptr;
  DestroyOpenGL();
  CView::OnDestroy();
}

// Claims the background as erased: DrawFrame clears the whole buffer itself, and a GDI fill before
// it would show as flicker.
BOOL CIGView::OnEraseBkgnd(CDC*) { return TRUE; }

bool CIGView::Open3DMouse() {
  m_3dMouse = kv::mouse3d::OpenDevice(m_hWnd);
  return m_3dMouse != nullptr;
}

void CIGView::OnInitialUpdate() {
  CView::OnInitialUpdate();
  m_relay = MSG{m_hWnd, WM_MOUSEMOVE, 0, 0, 0, {0, 0}};
  // A later initial update keeps the existing tool tip and renews only the relay message.
  if (m_toolTip) return;
  m_toolTip = std::make_unique<CXTooltip>();
  constexpr int kAutoPop = 0x7FFF, kInitial = 300, kReshow = 300;
  if (m_toolTip->Create(this, TTS_BALLOON, kToolTipId, kAutoPop, kInitial, kReshow, GetSysColor(COLOR_INFOTEXT),
                        GetSysColor(COLOR_INFOBK)))
    m_toolTip->AddTool(this, CString(), ClientRectangle(), kToolTipId);
  else
    m_toolTip.reset();
}

void CIGView::OnActivateView(BOOL activate, CView* activateView, CView* deactiveView) {
  // Becomes null when the activated view is not a 3D one. Both views are repainted.
  m_activeView = dynamic_cast<CIGView*>(activateView);
  for (CView* view : {activateView, deactiveView})
    if (view && view->GetSafeHwnd()) view->Invalidate(TRUE);
  CView::OnActivateView(activate, activateView, deactiveView);
}

void CIGView::OnSize(UINT type, int cx, int cy) {
  if (m_hWnd) CView::OnSize(type, cx, cy);
  // Sizes of 10 pixels or less, as in a collapsed splitter or a minimised window, leave viewport
  // and pane as they were. So does a pane without a zoom, which has no visible height to project.
  if (cx <= 10 || cy <= 10 || !m_pane || m_pane->ZoomCount() == 0) return;
  if (cx == m_viewport[0] && cy == m_viewport[1]) return;
  if (m_toolTip) m_toolTip->SetToolRect(this, kToolTipId, CRect(0, 0, cx, cy));
  SetViewportSize(cx, cy);
}

void CIGView::SetViewportSize(int width, int height) {
  CMakeCurrent guard(m_dc, RenderingContext());
  if (m_maxViewport[0] > 0) width = std::min(width, m_maxViewport[0]);
  if (m_maxViewport[1] > 0) height = std::min(height, m_maxViewport[1]);
  // A window without height keeps the last shape rather than dividing by zero.
  if (width <= 0 || height <= 0) return;
  m_viewport[0] = width;
  m_viewport[1] = height;
  // Taken after the clamping to the driver's limits, so the shape matches the viewport really set:
  // 1600 by 800 gives 2.0. The pane must receive it before LoadProjection.
  m_aspectRatio = double(width) / double(height);
  glViewport(0, 0, width, height);
  if (!m_pane) return;
  m_pane->m_aspectRatio = m_aspectRatio;
  m_pane->LoadProjection();
  m_pane->LoadModelView();
}

int CIGView::UpdateProjection() {
  if (!m_pane) return 0;
  CMakeCurrent guard(m_dc, RenderingContext());
  m_pane->LoadProjection();
  m_pane->LoadModelView();
  // HasFlags asks for all bits of the mask: 0x400 alone against 0x20400 gives 0x400, which is not
  // equal, so perspective without the fog flag turns fog off.
  if (m_pane->HasFlags(kPanePerspective | kPaneFog)) EnableFog();
  else glDisable(GL_FOG);
  return 1;
}

// Reads the clear colour, so it has to follow glClearColor. With GL_EXP2 a surface at distance z
// keeps exp(-(0.035 z)²) of its own colour: at 20 that is exp(-0.49), about 0.61.
void EnableFog() {
  float colour[4];
  glGetFloatv(GL_COLOR_CLEAR_VALUE, colour);
  colour[3] = 0;
  glEnable(GL_FOG);
  glFogi(GL_FOG_MODE, GL_EXP2);
  glFogf(GL_FOG_DENSITY, 0.035f);
  glFogfv(GL_FOG_COLOR, colour);
  glFogf(GL_FOG_START, 0.1f);
  glFogf(GL_FOG_END, 1000.0f);
}

void CIGView::OnDraw(CDC*) { DrawFrame(false); }

void CIGView::DrawFrame(bool printing) {
  // Nothing is cleared or swapped here, so the last picture stays on screen, and a running
  // recording gets no frame.
  if (m_paintSuppression || printing || !m_pane) return;
  const bool timed = m_pane->IsFrameTimeShown();
  if (timed) m_frameStart = std::chrono::steady_clock::now();
  CMakeCurrent guard(m_dc, RenderingContext(), &m_contextFailureShown);
  CViewDocument* document = ViewDocument();
  // The icon's hover test draws before the frame is cleared.
  if (CPoint cursor; document && document->GetToolCursor(cursor))
    PickViewPointIcon(document->NorthAngle(), m_viewport[0], m_viewport[1], cursor.x, cursor.y);
  if (document) document->SetupLights(m_paneIndex);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  DrawScene(1);
  // Before the overlay, so that the frame time never appears in the recording.
  if (m_videoSink) CaptureVideoFrame();
  if (timed) {
    glFlush();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_frameStart).count();
    CString first, second;
    first.Format("%s ms", static_cast<const char*>(geo::FormatNumber(ms, 3, 0)));
    // A time of 20 ms reads as 50 frames/s. A time near zero leaves the second line empty instead
    // of dividing by it.
    if (!IsNearZero(ms) && ms > 0) second.Format("%s frames/s", static_cast<const char*>(geo::FormatNumber(1000 / ms, 3, 0)));
    if (m_overlay)
      m_overlay(first, second, kPanelCentred, kFrameTimeColour);
    else
      DrawInfoPanel(first, second, kPanelCentred, kFrameTimeColour);
  }
  if (GlCapabilities().DoubleBuffered && m_swapBuffers) {
    if (!m_swapBuffers() && !m_swapFailureShown) {
      m_swapFailureShown = true;
      ::MessageBox(nullptr, "Error SwapBuffers()\n", nullptr, MB_OK);
    }
  } else {
    glFinish();
  }
  if (document) document->RefreshGraphicsTools();
}

// The sink is borrowed and has to live until StopVideoCapture.
void CIGView::StartVideoCapture(CVideoFrameSink* sink) { m_videoSink = sink; }

void CIGView::StopVideoCapture() {
  m_videoSink = nullptr;
  m_videoFrame.clear();
}

// The frame just drawn, from the back buffer before the swap: the front buffer of a GLX window
// holds nothing defined to read.
void CIGView::CaptureVideoFrame() {
  const RECT r = m_videoSink->CaptureRect();
  const int width = r.right - r.left, height = r.bottom - r.top;
  if (width <= 0 || height <= 0) return;
  // Rows are padded to a multiple of 4 bytes, matching the pack alignment set below: a width of
  // 101 takes 303 bytes of pixels and 304 of row.
  const std::size_t row = (std::size_t(width) * 3 + 3) / 4 * 4;
  m_videoFrame.resize(row * std::size_t(height));
  GLint readBuffer = 0;
  glGetIntegerv(GL_READ_BUFFER, &readBuffer);
  if (GlCapabilities().DoubleBuffered && !kv::gl::CurrentDefaultFrameBuffer()) glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(r.left, r.top, width, height, GL_BGR, GL_UNSIGNED_BYTE, m_videoFrame.data());
  glReadBuffer(GLenum(readBuffer));
  // The buffer is reused for the next frame, so a sink that needs the pixels later has to copy
  // them.
  m_videoSink->AddFrame(m_videoFrame);
}

// False without a pane, and so are the queries below; only CanShowZeroLevelGrid then answers true.
bool CIGView::PaneHas(DWORD flags) const { return m_pane && m_pane->HasFlags(flags); }
bool CIGView::IsPerspectiveMode() const { return PaneHas(pane_flags::kPerspective); }
bool CIGView::IsSceneryOn() const { return PaneHas(pane_flags::kScenery); }
bool CIGView::IsLocationSketchOn() const { return PaneHas(pane_flags::kLocationSketch); }
bool CIGView::IsSunPathDiagramOn() const { return PaneHas(pane_flags::kSunPath); }
bool CIGView::IsGroundMapOn() const { return PaneHas(pane_flags::kGroundMap); }
bool CIGView::IsSolarSystemOn() const { return PaneHas(pane_flags::kSolarSystem); }
bool CIGView::IsShadowsOn() const { return PaneHas(pane_flags::kShadows); }
bool CIGView::IsEdgesStyle() const { return PaneHas(pane_flags::kEdgesStyle); }
bool CIGView::IsVisibleEdgesStyle() const { return PaneHas(pane_flags::kVisibleEdgesStyle); }
bool CIGView::CanShowZeroLevelGrid() const { return !(IsPerspectiveMode() && IsSceneryOn()); }

CVector CIGView::GetViewDirection() const {
  CVector direction;
  if (m_pane) m_pane->GetViewDirection(direction);
  return direction;
}

void CIGView::DrawScene(int flag) {
  if (m_scene) m_scene(*this, flag);
  else if (CViewDocument* document = ViewDocument()) document->DrawScene(*this, flag);
}

// The caller makes the context current. Nothing is swapped; glFinish waits until the picture is
// complete, so it can be read back at once.
void CIGView::RenderScene(int flag) {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  DrawScene(flag);
  glFinish();
}

int CIGView::FillClientArea() {
  const double w = m_viewport[0], h = m_viewport[1];
  glPushAttrib(GL_CURRENT_BIT | GL_TRANSFORM_BIT);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  // Puts the origin at the upper left with y downwards, in pixels. The corners below then run
  // counter-clockwise on screen, which keeps the quad from being culled as a back face.
  glOrtho(0, w, h, 0, -0.1, 0.1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glBegin(GL_QUADS);
  glVertex2d(0, 0);
  glVertex2d(0, h - 4);
  glVertex2d(w - 4, h - 4);
  glVertex2d(w - 4, 0);
  glEnd();
  glPopMatrix();
  // Each matrix mode has its own stack, so the projection must be selected again before its pop.
  // glPopAttrib then brings back the caller's matrix mode.
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glPopAttrib();
  return 1;
}

void CIGView::ToggleMultisample() {
  if (!GlCapabilities().HardwareAccelerated || !GlCapabilities().MultisampleFound) return;
  if (glIsEnabled(GL_MULTISAMPLE)) glDisable(GL_MULTISAMPLE);
  else glEnable(GL_MULTISAMPLE);
  Repaint();
}

void CIGView::Repaint() {
  if (m_hWnd) Invalidate(FALSE);
}

int CIGView::ToggleSmoothShading() {
  CMakeCurrent guard(m_dc, RenderingContext());
  GLint model = 0;
  glGetIntegerv(GL_SHADE_MODEL, &model);
  glShadeModel(model == GL_FLAT ? GL_SMOOTH : GL_FLAT);
  Repaint();
  return 1;
}

bool CIGView::SetSmoothShading(bool smooth) {
  CMakeCurrent guard(m_dc, RenderingContext());
  GLint model = 0;
  glGetIntegerv(GL_SHADE_MODEL, &model);
  glShadeModel(smooth ? GL_SMOOTH : GL_FLAT);
  Repaint();
  // Tells whether shading was smooth before the call, so a caller can put it back.
  return model != GL_FLAT;
}

void CIGView::SetBackgroundColor(BYTE r, BYTE g, BYTE b) {
  CMakeCurrent guard(m_dc, RenderingContext());
  const float colour[4] = {r / 255.0f, g / 255.0f, b / 255.0f, 0};
  glClearColor(colour[0], colour[1], colour[2], colour[3]);
  // Fog that is in use has to follow the background, or distant parts would fade to the old
  // colour. Otherwise EnableFog picks up the clear colour when it is next called.
  if (m_pane && m_pane->HasFlags(kPanePerspective | kPaneFog)) glFogfv(GL_FOG_COLOR, colour);
}

// Accepts a null document and answers an empty list, which the callers here rely on for a view
// without one.
std::vector<CIGView*> DocumentViews(const CDocument* document) {
  std::vector<CIGView*> views;
  if (document)
    for (CView* view : document->Views())
      if (auto* view3d = dynamic_cast<CIGView*>(view)) views.push_back(view3d);
  return views;
}

// An empty list answers 0. Nested suspensions unwind through the returned value: the outer sets 1
// and keeps 0, the inner sets 1 and keeps 1, so painting resumes only when the outer ends.
int SetDocumentViewsFlag(const std::vector<CIGView*>& views, int value) {
  int previous = 0;
  for (CIGView* view : views) {
    previous = view->m_paintSuppression;
    view->m_paintSuppression = value;
  }
  return previous;
}

bool HasAcceleratedPixelFormat(HDC dc) {
  PIXELFORMATDESCRIPTOR d{};
  // Formats count from 1, and DescribePixelFormat answers 0 past the last one, which ends the
  // loop.
  for (int i = 1; DescribePixelFormat(dc, i, sizeof d, &d); ++i) {
    // Stored as bool so that the two different bits can be compared. Neither set means a full
    // vendor driver, both set a partly accelerated one; generic alone is the software renderer and
    // does not count.
    const bool generic = d.dwFlags & PFD_GENERIC_FORMAT, genericAccelerated = d.dwFlags & PFD_GENERIC_ACCELERATED;
    if (generic == genericAccelerated) return true;
  }
  return false;
}
