// The 3D view in its frame on a real screen: the canvas gets the chosen format and paints the
// document's scene with the view-point icon; recording reads each frame; the frame fires the help
// event and keeps its floating bar. Writes bin/screenshots/view-frame.png and view-capture.png for
// a person to look at.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <memory>
#include <vector>

#include "OstrelaBIM/Render/GlCapabilities.h"
#include "OstrelaBIM/Render/IGFrame.h"
#include "OstrelaBIM/Render/IGPane.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/ViewDocument.h"
#include "OstrelaBIM/Render/ViewPointIcon.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/HtmlHelp.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"
#include "TempConfigHome.h"
#include "TestScene.h"

namespace {

constexpr COLORREF kBackground = RGB(230, 236, 245);

class CSceneDocument : public CViewDocument {
 public:
  CIGPane* GetPane(int index) override { return &panes[index]; }
  void DrawScene(CIGView& view, int) override {
    ++scenes;
    DrawTestScene(NorthAngle(), view.ViewportWidth(), view.ViewportHeight());
  }
  void SetHostWindows(CWnd* control, CFrameWnd* frame) override {
    hostControl = control;
    hostFrame = frame;
  }
  void SwitchLightOn() override { lightOnWithContext = wglGetCurrentContext() != nullptr; }
  void OnViewContextReady(CIGView& view) override { readyWithContext = wglGetCurrentContext() == view.RenderingContext(); }
  double NorthAngle() const override { return 30; }
  bool GetToolCursor(CPoint& point) const override {
    point = cursor;
    return hasTool;
  }
  void ReleaseViewResources() override { ++releases; }

  CIGPane panes[3];
  int scenes = 0, releases = 0;
  bool readyWithContext = false, lightOnWithContext = false, hasTool = false;
  CPoint cursor;
  CWnd* hostControl = nullptr;
  CFrameWnd* hostFrame = nullptr;
};

// The control's window as the frame sees it: its events and its floating bar.
class CHostWindow : public CWnd, public CFrameHost {
 public:
  void FireControlEvent(DISPID id, std::span<const CComVariant> args) override {
    events.push_back(id);
    if (!args.empty()) helpArgument = *static_cast<SHORT*>(args[0].Reference());
  }
  void SetFloatingBar(CFloatingBar* bar) override { floatingBars.push_back(bar); }
  std::vector<DISPID> events;
  SHORT helpArgument = 0;
  std::vector<CFloatingBar*> floatingBars;
};

int g_barsDestroyed = 0;
class CRecordedBar : public CFloatingBar {
 public:
  bool Create(CFrameWnd* frame, CViewDocument* document) override { return frame && document; }
  void DestroyWindow() override { ++g_barsDestroyed; }
};

class CFrameCapture : public CVideoFrameSink {
 public:
  explicit CFrameCapture(RECT r) : rect(r) {}
  RECT CaptureRect() const override { return rect; }
  void AddFrame(const std::vector<BYTE>& bgr) override {
    last = bgr;
    ++frames;
  }
  RECT rect;
  std::vector<BYTE> last;
  int frames = 0;
};

class GuiIGView : public ::testing::Test {
 protected:
  void SetUp() override {
    GlCapabilities() = CGlCapabilities{};
    SetFloatingBarFactory([]() -> std::unique_ptr<CFloatingBar> { return std::make_unique<CRecordedBar>(); });
    ASSERT_TRUE(m_host.CreateEx(0, "Host", "OstrelaBIM", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 480, 360,
                                nullptr, nullptr));
    CCreateContext context{RUNTIME_CLASS(CIGView), &m_document};
    CRect client;
    m_host.GetClientRect(&client);
    ASSERT_TRUE(m_frame.Create(nullptr, "", WS_CHILD | WS_VISIBLE, client, &m_host, &context));
    m_view = m_frame.MainView();
    ASSERT_NE(m_view, nullptr);
    LookAtTestScene(m_document.panes[0]);
    m_view->SetBackgroundColor(GetRValue(kBackground), GetGValue(kBackground), GetBValue(kBackground));
    m_view->UpdateProjection();
    m_frame.InitialUpdateFrame(&m_document, TRUE);
  }
  void TearDown() override {
    SetFloatingBarFactory(nullptr);
    if (m_host.GetSafeHwnd()) m_host.DestroyWindow();
  }
  bool PaintedAgain() {
    const int before = m_document.scenes;
    m_view->Invalidate(FALSE);
    return kv::WaitUntil([&] { return m_document.scenes > before; });
  }

  CTempConfigHome m_home;
  CSceneDocument m_document;
  CHostWindow m_host;
  CIGFrame m_frame;
  CIGView* m_view = nullptr;
};

TEST_F(GuiIGView, TheFrameMakesAViewOnPaneZeroWithItsContextCurrent) {
  EXPECT_EQ(m_view->Pane(), &m_document.panes[0]);
  EXPECT_EQ(m_frame.GetActiveView(), m_view);
  EXPECT_EQ(m_view->ActiveView(), m_view);
  EXPECT_EQ(wglGetCurrentContext(), m_view->RenderingContext());
  EXPECT_TRUE(m_document.readyWithContext);
  EXPECT_TRUE(m_document.lightOnWithContext);
  EXPECT_EQ(m_document.hostControl, &m_host);
  EXPECT_EQ(m_document.hostFrame, &m_frame);
  EXPECT_GT(GlCapabilities().PixelFormatIndex, 0);
  EXPECT_TRUE(GlCapabilities().DoubleBuffered);
  EXPECT_NE(m_view->Profile().GetProfileString("Settings\\OpenGL", "Renderer", ""), "");
  EXPECT_FALSE(m_view->Has3DMouse()) << "no driver of a 3D mouse on this system";
  // The view fills the frame, and its viewport follows it.
  ASSERT_TRUE(kv::WaitUntil([&] { return m_view->ViewportWidth() > 0; }));
  CRect client;
  m_frame.GetClientRect(&client);
  EXPECT_EQ(m_view->ViewportWidth(), client.Width());
  EXPECT_EQ(m_view->ViewportHeight(), client.Height());
  // A window squeezed to 10 pixels or less keeps its viewport.
  m_frame.MoveWindow(0, 0, client.Width(), 8);
  EXPECT_TRUE(kv::WaitForIdle());
  EXPECT_EQ(m_view->ViewportHeight(), client.Height());
  m_frame.MoveWindow(0, 0, 300, 200);
  EXPECT_TRUE(kv::WaitUntil([&] { return m_view->ViewportWidth() == 300 && m_view->ViewportHeight() == 200; }));
  EXPECT_NEAR(m_document.panes[0].m_aspectRatio, 1.5, 1e-12);
  // Switching the shading paints again by itself.
  ASSERT_TRUE(kv::WaitForIdle());
  const int before = m_document.scenes;
  m_view->ToggleSmoothShading();
  EXPECT_TRUE(kv::WaitUntil([&] { return m_document.scenes > before; }));
  // The layout is kept; the frame keeps its one view.
  m_frame.SetLayout(3);
  EXPECT_EQ(m_frame.Layout(), 3);
  EXPECT_EQ(m_frame.MainView(), m_view);
}

TEST_F(GuiIGView, PaintsTheSceneAndRecordsItsFrames) {
  ASSERT_TRUE(PaintedAgain());
  const int w = m_view->ViewportWidth(), h = m_view->ViewportHeight();
  CFrameCapture capture(RECT{0, 0, w, h});
  m_view->StartVideoCapture(&capture);
  ASSERT_TRUE(PaintedAgain());
  m_view->StopVideoCapture();
  ASSERT_GE(capture.frames, 1);
  const std::size_t row = (std::size_t(w) * 3 + 3) / 4 * 4;
  ASSERT_EQ(capture.last.size(), row * std::size_t(h));
  auto pixel = [&](int x, int y) {  // y from the top
    const BYTE* p = &capture.last[std::size_t(h - 1 - y) * row + std::size_t(x) * 3];
    return RGB(p[2], p[1], p[0]);
  };
  EXPECT_EQ(pixel(2, h - 3), kBackground);
  const COLORREF centre = pixel(w / 2, h / 2);
  EXPECT_GT(GetRValue(centre), 2 * GetBValue(centre)) << "the cylinder in the middle";
  int icon = 0;
  const int side = ViewPointIconSide(w);
  for (int y = 0; y < side; ++y)
    for (int x = w - side; x < w; ++x) icon += pixel(x, y) != kBackground;
  EXPECT_GT(icon, side * side / 10) << "the view-point icon in the upper-right corner";
  for (GLuint face = 90; face <= 95; ++face) EXPECT_TRUE(glIsTexture(face)) << "the house's picture " << face;

  BTCImageData picture;
  ASSERT_TRUE(picture.Create(w, h, 32));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) picture.SetPixel(x, y, pixel(x, y));
  BTCImageObject image;
  image.Attach(std::make_unique<BTCImageData>(picture));
  EXPECT_TRUE(image.Save(kv::test::ScreenshotPath("view-capture.png").c_str(), BTCODEC_PNG));
  EXPECT_TRUE(kv::CaptureWindow(m_host.m_hWnd, kv::test::ScreenshotPath("view-frame.png")));
}

TEST_F(GuiIGView, TheToolsCursorOverTheIconHoversItsPart) {
  ASSERT_TRUE(PaintedAgain());
  const int w = m_view->ViewportWidth(), side = ViewPointIconSide(w);
  ViewPointIconHover() = 0;
  m_document.hasTool = true;
  m_document.cursor = CPoint(w - side / 2, side / 2);
  ASSERT_TRUE(PaintedAgain());
  EXPECT_NE(ViewPointIconHover(), 0) << "the house's roof is in the middle of the icon";
  m_document.cursor = CPoint(5, 5);
  ASSERT_TRUE(PaintedAgain());
  EXPECT_EQ(ViewPointIconHover(), 0);
}

TEST_F(GuiIGView, HelpFiresTheControlsEventAndTheFloatingBarGoesWithTheFrame) {
  EXPECT_TRUE(kv::RequestHelp(m_view->GetSafeHwnd()));
  ASSERT_EQ(m_host.events.size(), 1u);
  EXPECT_EQ(m_host.events[0], kHelpRequestedEvent);
  EXPECT_EQ(m_host.helpArgument, 1);

  ASSERT_NE(m_frame.FloatingBar(), nullptr);
  ASSERT_EQ(m_host.floatingBars.size(), 1u);
  EXPECT_EQ(m_host.floatingBars[0], m_frame.FloatingBar());
  g_barsDestroyed = 0;
  const int releasesBefore = m_document.releases;
  m_frame.DestroyWindow();
  EXPECT_EQ(g_barsDestroyed, 1);
  EXPECT_EQ(m_host.floatingBars.back(), nullptr);
  EXPECT_EQ(m_document.releases, releasesBefore + 1) << "the view's context was current: its resources went";
  EXPECT_EQ(wglGetCurrentContext(), nullptr);
}

TEST(GuiIGFrame, AFrameWithoutAControlFiresNothingAndGoesWithoutABar) {
  CTempConfigHome home;
  SetFloatingBarFactory(nullptr);
  CSceneDocument document;
  CIGFrame frame;
  CCreateContext context{RUNTIME_CLASS(CIGView), &document};
  ASSERT_TRUE(frame.Create(nullptr, "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 300, 240), nullptr, &context));
  EXPECT_EQ(frame.FloatingBar(), nullptr);
  EXPECT_TRUE(kv::RequestHelp(frame.MainView()->GetSafeHwnd()));  // nobody to tell; nothing breaks
  frame.DestroyWindow();
}

// The host's own off-screen context, current before the view made its context current for good,
// is current again when the view goes, and draws.
TEST(GuiIGFrame, TheContextCurrentBeforeTheViewIsCurrentAgainAfterIt) {
  CTempConfigHome home;
  kv::gl::COffscreenContext offscreen;
  ASSERT_TRUE(offscreen.Create(16, 16)) << offscreen.LastError();
  const HGLRC before = wglGetCurrentContext();
  ASSERT_EQ(before, offscreen.Handle());
  {
    CSceneDocument document;
    CIGFrame frame;
    CCreateContext context{RUNTIME_CLASS(CIGView), &document};
    ASSERT_TRUE(frame.Create(nullptr, "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 300, 240), nullptr, &context));
    EXPECT_EQ(wglGetCurrentContext(), frame.MainView()->RenderingContext());
    EXPECT_TRUE(kv::WaitUntil([&] { return document.scenes > 0; }));
    frame.DestroyWindow();
  }
  EXPECT_EQ(wglGetCurrentContext(), before);
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  BTCImageData picture;
  ASSERT_TRUE(offscreen.ReadPixels(picture));
  COLORREF colour = 0;
  picture.GetColorFromPixel(8, 8, colour);
  EXPECT_EQ(colour, RGB(0, 0, 255));
}

}  // namespace
