// The view over an off-screen context: creation, sizing, one frame with its overlay and swap, and
// the suspension of painting. Writes bin/screenshots/view.png for a person to look at.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <filesystem>
#include <memory>

#include "OstrelaBIM/Render/GlCapabilities.h"
#include "OstrelaBIM/Render/IGPane.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/ViewDocument.h"
#include "OstrelaBIM/Render/ViewPointIcon.h"
#include "Platform/Core/Profile.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Gl/PixelFormat.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/MessageBox.h"
#include "TempConfigHome.h"
#include "TestScene.h"

namespace {

// Drives a CIGView through a real 320 x 240 off-screen GL context and checks what it leaves in
// GL's state, in its pane and in the picture. SetUp hands the context to the view, attaches the
// pane and makes the context current, so each test starts with a view ready to draw. Tests then
// size it, hook m_scene, m_overlay or m_swapBuffers and call DrawFrame, steering it through the
// process-wide GlCapabilities(). The later tests cover the release of GL resources and the work
// plane commands.
class IGView : public ::testing::Test {
 protected:
  void SetUp() override {
    // The capabilities outlive a test, and tests below overwrite fields such as DoubleBuffered, so
    // each one starts again from the defaults.
    GlCapabilities() = CGlCapabilities{};
    auto context = std::make_unique<kv::gl::COffscreenContext>();
    ASSERT_TRUE(context->Create(320, 240)) << context->LastError();
    // Must be taken before the move empties the smart pointer. The view owns the context from then
    // on, so this pointer is good only as long as the view holds it.
    m_offscreen = context.get();
    ASSERT_EQ(m_view.InitializeOpenGL(m_dc, std::move(context), m_profile), 1);
    m_view.SetPane(&m_pane, 0);
    m_view.MakeCurrentRC({&m_view});
  }

  // Members are destroyed in reverse order, so the view goes first, while the pane, device context
  // and profile it was given still exist. Keep m_view last.
  CTempConfigHome m_home;
  kv::Profile m_profile{"Ostrela", "OstrelaBIM"};
  CImageDC m_dc{320, 240};
  CIGPane m_pane;
  kv::gl::COffscreenContext* m_offscreen = nullptr;
  CIGView m_view;
};

TEST_F(IGView, CreationWritesTheDriverAndSetsTheRenderState) {
  // A missing entry comes back as the empty default and so fails the comparison.
  EXPECT_NE(m_profile.GetProfileString("Settings\\OpenGL", "Renderer", ""), "");
  EXPECT_NE(m_profile.GetProfileString("Settings\\OpenGL", "Version", ""), "");
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
  EXPECT_FALSE(glIsEnabled(GL_DITHER));
  GLint model = 0;
  glGetIntegerv(GL_SHADE_MODEL, &model);
  EXPECT_EQ(model, GL_FLAT);
  EXPECT_TRUE(GlCapabilities().FrameBufferAvailable);
  EXPECT_EQ(wglGetCurrentContext(), m_view.RenderingContext());
  // Shading toggles and reports what it had.
  EXPECT_FALSE(m_view.SetSmoothShading(true));
  // The call before switched smooth shading on, so the toggle reports 1 and goes back to flat.
  EXPECT_EQ(m_view.ToggleSmoothShading(), 1);
  glGetIntegerv(GL_SHADE_MODEL, &model);
  EXPECT_EQ(model, GL_FLAT);
}

TEST_F(IGView, SizesAndTheViewportLimit) {
  m_view.OnSize(0, 320, 240);
  EXPECT_EQ(m_view.ViewportWidth(), 320);
  EXPECT_NEAR(m_pane.m_aspectRatio, 320.0 / 240, 1e-12);
  struct Case {
    int cx, cy;
  };
  // Sizes too small in width, in height or in both are dropped, so the width stays at the 320 set
  // above.
  for (const Case& c : {Case{10, 200}, Case{200, 10}, Case{5, 5}}) {
    m_view.OnSize(0, c.cx, c.cy);
    EXPECT_EQ(m_view.ViewportWidth(), 320) << c.cx << " x " << c.cy;
  }
  GLint limits[2] = {0, 0};
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, limits);
  // The width is cut to the driver's limit while the height stays 100, and the ratio follows the
  // cut width. With a limit of 16384 that is 163.84, not 168.84.
  m_view.OnSize(0, limits[0] + 500, 100);
  EXPECT_EQ(m_view.ViewportWidth(), limits[0]);
  EXPECT_NEAR(m_view.AspectRatio(), double(limits[0]) / 100, 1e-9);
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  // GL_VIEWPORT gives x, y, width and height, so index 2 is the width GL really uses.
  EXPECT_EQ(viewport[2], limits[0]);
  // Without a pane the message is ignored.
  m_view.SetPane(nullptr, 0);
  m_view.OnSize(0, 200, 200);
  EXPECT_EQ(m_view.ViewportWidth(), limits[0]);
}

TEST_F(IGView, FramePaintsTheSceneAndEndsOnce) {
  m_view.OnSize(0, 320, 240);
  int scenes = 0, swaps = 0;
  m_view.m_scene = [&](CIGView&, int flag) {
    EXPECT_EQ(flag, 1);
    ++scenes;
  };
  m_view.m_swapBuffers = [&] {
    ++swaps;
    // False reports a failed swap, which the double-buffered part below turns into a message.
    return false;
  };
  // Single-buffered: no swap, the frame ends in glFinish.
  GlCapabilities().DoubleBuffered = false;
  m_view.DrawFrame(false);
  EXPECT_EQ(scenes, 1);
  EXPECT_EQ(swaps, 0);
  // Double-buffered with a window that refuses: said once, painting goes on.
  GlCapabilities().DoubleBuffered = true;
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);
  // Every frame tries the swap again and paints its scene, taking scenes from 1 to 4, but the
  // three failures together show one box.
  for (int frame = 0; frame < 3; ++frame) m_view.DrawFrame(false);
  EXPECT_EQ(swaps, 3);
  EXPECT_EQ(scenes, 4);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Error SwapBuffers()\n");
  // Printing and suspended painting draw nothing.
  m_view.DrawFrame(true);
  {
    // The number is a level to set, not to add: 1 and then 2 gives 2, not 3. Each destructor puts
    // back the level it found, so the scopes must close in reverse order.
    ViewsPaintSuspension outer({&m_view}, 1);
    {
      ViewsPaintSuspension inner({&m_view}, 2);
      EXPECT_EQ(m_view.m_paintSuppression, 2);
    }
    EXPECT_EQ(m_view.m_paintSuppression, 1);
    m_view.DrawFrame(false);
  }
  EXPECT_EQ(m_view.m_paintSuppression, 0);
  // Still 4: neither the printing frame nor the suspended one reached the scene.
  EXPECT_EQ(scenes, 4);
}

TEST_F(IGView, FrameTimeOverlay) {
  m_view.OnSize(0, 320, 240);
  CString first, second;
  int position = 0;
  COLORREF colour = 0;
  m_view.m_overlay = [&](const CString& a, const CString& b, int p, COLORREF c) {
    first = a;
    second = b;
    position = p;
    colour = c;
  };
  m_view.DrawFrame(false);
  EXPECT_TRUE(first.IsEmpty()) << "no overlay while the pane does not show frame times";
  m_pane.ShowFrameTime(1);
  m_view.m_scene = [](CIGView&, int) { glFinish(); };
  m_view.DrawFrame(false);
  // The figures differ from run to run, so only their units are compared.
  EXPECT_EQ(first.Right(3), " ms");
  EXPECT_EQ(second.Right(9), " frames/s");
  EXPECT_EQ(position, 6);
  EXPECT_EQ(colour, RGB(240, 216, 146));
}

TEST_F(IGView, PaintsATestScene) {
  m_view.OnSize(0, 320, 240);
  LookAtTestScene(m_pane);
  m_view.SetBackgroundColor(230, 236, 245);
  // Has to follow LookAtTestScene, which changes the pane the projection is made from.
  m_view.UpdateProjection();
  m_view.m_scene = [](CIGView& view, int) { DrawTestScene(30, view.ViewportWidth(), view.ViewportHeight()); };
  // The second frame still draws the scene in its own colours after the icon's.
  m_view.DrawFrame(false);
  m_view.DrawFrame(false);
  BTCImageData picture;
  ASSERT_TRUE(m_offscreen->ReadPixels(picture));
  const std::filesystem::path folder = std::filesystem::path(KV_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(folder);
  BTCImageObject image;
  // The image object takes ownership, so it gets a copy and the pixel checks below keep the
  // original.
  image.Attach(std::make_unique<BTCImageData>(picture));
  EXPECT_TRUE(image.Save((folder / "view.png").string().c_str(), BTCODEC_PNG));
  COLORREF corner = 0, centre = 0;
  picture.GetColorFromPixel(2, 2, corner);
  picture.GetColorFromPixel(160, 120, centre);
  EXPECT_EQ(corner, RGB(230, 236, 245));
  // Lighting shifts the exact shade, so the model is recognised by its red being more than twice
  // its blue.
  EXPECT_GT(GetRValue(centre), 2 * GetBValue(centre));
  // The view-point icon in the upper-right 96 pixels, the lower-left corner untouched.
  int icon = 0;
  for (int y = 0; y < 96; ++y)
    for (int x = 320 - 96; x < 320; ++x) {
      COLORREF c = 0;
      picture.GetColorFromPixel(x, y, c);
      // Each pixel that differs from the background adds 1.
      icon += c != RGB(230, 236, 245);
    }
  // More than a tenth of the 9216 pixels, that is at least 922, must belong to the icon.
  EXPECT_GT(icon, 96 * 96 / 10);
  COLORREF lowerLeft = 0;
  picture.GetColorFromPixel(2, 237, lowerLeft);
  // Row 237 of 240 is near the bottom because the picture's rows count from the top.
  EXPECT_EQ(lowerLeft, RGB(230, 236, 245));
}

TEST_F(IGView, MultisamplingSwitchesOnlyOnAnAcceleratedMultisampledFormat) {
  struct Case {
    bool accelerated, found, switches;
  } const cases[] = {{false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
  for (const Case& c : cases) {
    GlCapabilities().HardwareAccelerated = c.accelerated;
    GlCapabilities().MultisampleFound = c.found;
    // The state carries over from one case to the next, so each toggle is judged against what it
    // found.
    const bool before = glIsEnabled(GL_MULTISAMPLE);
    m_view.ToggleMultisample();
    EXPECT_EQ(glIsEnabled(GL_MULTISAMPLE) != before, c.switches) << c.accelerated << c.found;
  }
}

// Counts how often the view asks for its resources to be released. It only refers to the pane,
// which belongs to the fixture and outlives the document made in a test body.
class CReleasingDocument : public CViewDocument {
 public:
  explicit CReleasingDocument(CIGPane& pane) : m_pane(pane) {}
  CIGPane* GetPane(int) override { return &m_pane; }
  void DrawScene(CIGView&, int) override {}
  void ReleaseViewResources() override { ++releases; }
  int releases = 0;

 private:
  CIGPane& m_pane;
};

TEST_F(IGView, GoingWithItsContextCurrentTheViewReleasesTheDocumentsResources) {
  CReleasingDocument document(m_pane);
  // Ties the view to the document, which is how DestroyOpenGL reaches ReleaseViewResources.
  document.AddView(&m_view);
  m_view.DestroyOpenGL();
  EXPECT_EQ(document.releases, 1);
  EXPECT_EQ(m_view.RenderingContext(), nullptr);
  EXPECT_EQ(wglGetCurrentContext(), nullptr);
}

TEST_F(IGView, GoingWithAnotherContextCurrentTheViewStillLetsItsContextGo) {
  CReleasingDocument document(m_pane);
  document.AddView(&m_view);
  kv::gl::COffscreenContext other;
  // Creating a context also makes it current, so the view's own is no longer current when it is
  // destroyed.
  ASSERT_TRUE(other.Create(8, 8)) << other.LastError();
  m_view.DestroyOpenGL();
  EXPECT_EQ(document.releases, 0) << "the view's lists and textures are not reachable from another context";
  EXPECT_EQ(m_view.RenderingContext(), nullptr);
  EXPECT_EQ(m_view.DeviceContext(), nullptr);
  // The view drops its own context without disturbing the one that is current.
  EXPECT_EQ(wglGetCurrentContext(), other.Handle());
}

// The two leave-direction items of the tools' menus switch the pane's work plane between its normal
// and the vertical, and show as radio items.
TEST_F(IGView, LeavePlaneDirectionCommands) {
  struct RadioState : CCmdUI {
    // Neither TRUE nor FALSE, so a handler that never calls SetRadio fails both comparisons.
    BOOL on = -1;
    void SetRadio(BOOL radio) override { on = radio; }
  };
  auto radio = [&](UINT id) {
    RadioState state;
    state.m_nID = id;
    EXPECT_TRUE(state.DoUpdate(&m_view, FALSE));
    return state.on;
  };
  // The remaining bits are kept for comparison, so a command that touches more than
  // kLeaveVertically is noticed.
  const DWORD others = m_pane.m_workPlane.m_flags;
  EXPECT_EQ(radio(CIGView::kCmdLeavePlaneAlongNormal), TRUE);
  EXPECT_EQ(radio(CIGView::kCmdLeavePlaneVertically), FALSE);
  ASSERT_TRUE(m_view.OnCmdMsg(CIGView::kCmdLeavePlaneVertically, CN_COMMAND, nullptr, nullptr));
  EXPECT_EQ(m_pane.m_workPlane.m_flags, others | CWorkPlane::kLeaveVertically);
  EXPECT_EQ(m_pane.GetFlags() & kPaneTransient, 0u) << "the pane's own 0x40 is another flag";
  EXPECT_EQ(radio(CIGView::kCmdLeavePlaneAlongNormal), FALSE);
  EXPECT_EQ(radio(CIGView::kCmdLeavePlaneVertically), TRUE);
  ASSERT_TRUE(m_view.OnCmdMsg(CIGView::kCmdLeavePlaneAlongNormal, CN_COMMAND, nullptr, nullptr));
  EXPECT_EQ(m_pane.m_workPlane.m_flags, others);
}

// Both sides are booleans that must agree, so the test holds on a software renderer and on real
// hardware alike.
TEST(IGViewFormats, AcceleratedFormatOnlyOnHardware) {
  // llvmpipe's formats are all generic and not accelerated.
  EXPECT_EQ(HasAcceleratedPixelFormat(nullptr), std::string(kv::gl::RendererName()).find("llvmpipe") == std::string::npos);
}

}  // namespace
