// The scene's passes for a recording document in a view over an off-screen context: their order,
// what each flag and the overlays switch, the shadow pass, the cached visible-edges model and the
// storey levels' colour. Writes bin/screenshots/scene-styles.png (the three display styles over the
// scenery) for a person to look at.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "OstrelaBIM/Render/GlCapabilities.h"
#include "OstrelaBIM/Render/IGPane.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/Primitives/SolidPrimitives.h"
#include "OstrelaBIM/Render/Scene.h"
#include "OstrelaBIM/Render/TextureTable.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "OstrelaBIM/Render/Zoom.h"
#include "Platform/Core/Profile.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Imaging/ImageData.h"
#include "TempConfigHome.h"

using namespace pane_flags;

namespace {

// Logs every pass it is asked for; draws a cylinder as its model.
class CRecordingDocument : public ISceneDocument {
 public:
  COLORREF BackgroundColour() const override { return background; }
  long EdgeColour() const override { return edgeColour; }
  // Encloses exactly the cylinder that DrawModel draws, with radius 1 and height 2 standing on the
  // origin.
  CBoundingCube ModelBox() const override {
    CBoundingCube box;
    box.m_min = CVector(-1, -1, 0);
    box.m_max = CVector(1, 1, 2);
    return box;
  }
  CVector SunDirection() const override { return sun; }
  const CSceneSettings& SceneSettings() const override { return settings; }
  DWORD ViewOptions(int) const override { return 0x8; }
  CTextureTable* Textures() override { return &textures; }
  CString TexturesFolder() const override { return folder; }
  bool IsIsolationActive() const override { return isolation; }
  bool HasGroups() const override { return true; }
  bool HasHelperPolylines() const override { return true; }
  bool HasStoreys() const override { return true; }

  void DrawGradientBackground(CIGView&) override { Log("gradient"); }
  void DrawPaperBackground(CIGView&) override { Log("paper"); }
  void DrawGroups(CIGView&, DWORD) override { Log("groups"); }
  // The hook's number goes into the log, so the expected order can tell the tool passes apart.
  void DrawToolHook(ToolHook hook, CIGView&, COLORREF) override { Log("tool " + std::to_string(int(hook))); }
  void DrawModel(CIGView&, DWORD) override {
    Log("model");
    glEnable(GL_LIGHTING);
    glColor3ub(200, 80, 60);
    DrawCylinderSolid(CVector(0, 0, 0), 1, 2, 24, 1, GL_SMOOTH);
    // Lighting is switched off again so that it does not carry over into the passes that follow.
    glDisable(GL_LIGHTING);
  }
  void DrawModelEdges(CIGView&, DWORD) override {
    Log("edges");
    Wire();
  }
  void DrawModelSurfaces(CIGView& view, DWORD flags) override {
    Log("surfaces");
    DrawModel(view, flags);
    // DrawModel has just logged "model" as its last entry. Removing it leaves "surfaces" alone, so
    // a test can tell a surfaces pass from a plain model pass.
    log.pop_back();
  }
  void DrawModelVisibleEdges(CIGView&, DWORD, COLORREF setting) override {
    Log("visible edges");
    // Kept so that a test can see which colour the scene passed, which need not be the one in the
    // settings.
    settingColour = setting;
    Wire();
  }
  void DrawClippingCaps(CIGView&, const CClippingBox&, bool outlines) override { Log(outlines ? "cap outlines" : "caps"); }
  void DrawShadowVolumes(CIGView&, const CVector&) override { Log("shadow volumes"); }
  void DrawConnectionPoints(CIGView&, DWORD) override { Log("connection points"); }
  void DrawHelperPolylines(CIGView&, DWORD) override { Log("helpers"); }
  void DrawAssociatedHighlights(CIGView&) override { Log("associated highlights"); }
  void DrawInformationLabel(CIGView&) override { Log("label"); }
  void DrawNodeLabels(CIGView&, bool second) override { Log(second ? "node labels 2" : "node labels"); }
  void DrawLocationSketch(CIGView&, const CVector&, const CVector&, double size) override {
    // Logged in whole hundredths, so a size of 1 reads "sketch 100".
    Log("sketch " + std::to_string(int(size * 100)));
  }
  void DrawSolarTime(CIGView&) override { Log("solar time"); }
  void DrawSunPathDiagram(CIGView&) override { Log("sun path"); }
  void DrawGroundMaps(CIGView&) override { Log("maps"); }
  void DrawSolarSystem(CIGView&) override { Log("solar system"); }
  void DrawDimension(CIGView&) override { Log("dimension"); }
  // Kept apart from the log, which Frame clears. These colours gather over all the frames of a
  // test, so their number also tells how many frames drew the storeys.
  void DrawStoreyLevels(CIGView&, COLORREF colour) override { storeyColours.push_back(colour); }
  void DrawPointsCloud(CIGView&) override { Log("points cloud"); }

  void Log(const std::string& pass) { log.push_back(pass); }
  static void Wire() {
    // The polygon mode, culling and colour changed below are put back by glPopAttrib; left as they
    // are, they would turn later passes into wire.
    glPushAttrib(GL_POLYGON_BIT | GL_ENABLE_BIT | GL_CURRENT_BIT);
    // With culling on, the edges on the far side of the cylinder would be missing.
    glDisable(GL_CULL_FACE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glColor3ub(20, 20, 20);
    DrawCylinderSolid(CVector(0, 0, 0), 1, 2, 12, 1, GL_FLAT);
    glPopAttrib();
  }
  bool Did(const std::string& pass) const { return std::find(log.begin(), log.end(), pass) != log.end(); }
  int Count(const std::string& pass) const { return int(std::count(log.begin(), log.end(), pass)); }

  // Black by default; the overlay test counts untouched pixels by this colour.
  COLORREF background = RGB(0, 0, 0);
  long edgeColour = -1;
  CVector sun{0.3, -0.4, 0.866};
  CSceneSettings settings;
  CTextureTable textures;
  CString folder;
  bool isolation = false;
  std::vector<std::string> log;
  std::vector<COLORREF> storeyColours;
  COLORREF settingColour = 0;
};

// Puts a real view and the recording document together, so that a test sets pane flags, draws
// through Frame and reads both the log and the picture. The document is handed to DrawScene
// directly and is not attached to the view.
class Scene : public ::testing::Test {
 protected:
  void SetUp() override {
    GlCapabilities() = CGlCapabilities{};
    auto context = std::make_unique<kv::gl::COffscreenContext>();
    // A machine that cannot make the context skips these tests instead of failing them.
    // m_offscreen is still null at this point, which TearDown relies on.
    if (!context->Create(320, 240)) GTEST_SKIP() << context->LastError();
    m_offscreen = context.get();
    ASSERT_EQ(m_view.InitializeOpenGL(m_dc, std::move(context), m_profile), 1);
    m_view.SetPane(&m_pane, 0);
    m_view.MakeCurrentRC({&m_view});
    m_view.OnSize(0, 320, 240);
    // Display lists belong to the current context, so this has to come after MakeCurrentRC.
    CreateViewLists();
  }
  void TearDown() override {
    // TearDown runs even after a skipped SetUp; the null pointer then shows that there are no
    // lists to delete.
    if (m_offscreen) DeleteViewLists();
  }
  void Look() {
    m_pane.m_observer = CVector(4, -7, 6);
    PredefinedViewQuaternion(m_pane.m_orientation, 10);
    m_view.UpdateProjection();
  }
  // Draws one frame from a cleared buffer and returns its pixels. Overlays is 1 for a frame in a
  // window and 0 for an off-screen one.
  BTCImageData Frame(int overlays) {
    glClearColor(GetRValue(m_doc.background) / 255.f, GetGValue(m_doc.background) / 255.f,
                 GetBValue(m_doc.background) / 255.f, 1);
    // The stencil is cleared too, so nothing an earlier frame left there can affect this one.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Tests change the pane's flags between frames, perspective included, so the projection is
    // made anew each time.
    m_view.UpdateProjection();
    // The log describes the latest frame only.
    m_doc.log.clear();
    DrawScene(m_view, m_doc, overlays);
    BTCImageData picture;
    EXPECT_TRUE(m_offscreen->ReadPixels(picture));
    return picture;
  }
  // Counts exact matches only, so blended or shaded pixels are left out. The right and bottom
  // edges are not part of the area, as usual for a RECT.
  static int PixelsOf(const BTCImageData& picture, COLORREF colour, RECT area) {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) {
        COLORREF c = 0;
        picture.GetColorFromPixel(x, y, c);
        count += c == colour;
      }
    return count;
  }

  CTempConfigHome m_home;
  kv::Profile m_profile{"Ostrela", "OstrelaBIM"};
  CImageDC m_dc{320, 240};
  CIGPane m_pane;
  kv::gl::COffscreenContext* m_offscreen = nullptr;
  CIGView m_view;
  CRecordingDocument m_doc;
};

TEST_F(Scene, PassesRunInTheirOrder) {
  // Turns on every pass and leaves out only flags that would replace one: perspective would let
  // the scenery take over the background, and the two edge styles would take the place of the
  // plain model.
  m_pane.SetFlags(0xFFFFFFFF & ~(kPerspective | kEdgesStyle | kVisibleEdgesStyle | kSecondLabelStyle));
  // Tilted away from the Z axis, since the storey levels are not drawn for a view turned about Z
  // alone.
  m_pane.m_orientation = CQuaternion(0.3, 0.1, 0.2, 0.93);
  m_pane.m_clippingBox.SetFlags(CClippingBox::kEnabled | CClippingBox::kSectionPattern | CClippingBox::kSectionOutlines, true);
  Frame(1);
  // The repeated entries are intended: caps and shadow volumes are each drawn twice in a frame.
  // Paper is missing although its flag is set, because the gradient takes precedence.
  const std::vector<std::string> expected = {
      "gradient", "groups", "tool 0", "model", "caps", "caps", "cap outlines", "shadow volumes", "shadow volumes", "connection points", "helpers",
      "associated highlights", "tool 1", "label", "tool 2", "tool 3", "node labels", "sketch 100", "solar time",
      "sun path", "maps", "solar system", "dimension", "points cloud"};
  EXPECT_EQ(m_doc.log, expected);
  EXPECT_EQ(m_doc.storeyColours, std::vector<COLORREF>{RGB(0xC0, 0xC0, 0xC0)});
}

TEST_F(Scene, BackgroundsAndTheGridGiveWayToTheSceneryInPerspective) {
  Look();
  m_pane.SetFlags(kGradientBackground | kPaperBackground | kZeroLevelGrid);
  const COLORREF grid = RGB(198, 213, 189);
  const RECT all{0, 0, 320, 240};
  EXPECT_GT(PixelsOf(Frame(1), grid, all), 100);
  EXPECT_TRUE(m_doc.Did("gradient"));
  EXPECT_FALSE(m_doc.Did("paper"));
  m_pane.RemoveFlags(kGradientBackground);
  Frame(1);
  EXPECT_TRUE(m_doc.Did("paper"));
  // AddFlags leaves the paper and grid flags set, so their absence below is the scenery's doing
  // and not that of a cleared flag.
  m_pane.AddFlags(kPerspective | kScenery | kGradientBackground);
  EXPECT_TRUE(m_view.IsPerspectiveMode() && m_view.IsSceneryOn());
  EXPECT_FALSE(m_view.CanShowZeroLevelGrid());
  const BTCImageData scenery = Frame(1);
  EXPECT_EQ(PixelsOf(scenery, grid, all), 0);
  EXPECT_FALSE(m_doc.Did("gradient") || m_doc.Did("paper"));
}

TEST_F(Scene, NoShadowWithTheSunOnOrBelowTheHorizon) {
  m_pane.SetFlags(kShadows);
  EXPECT_TRUE(m_view.IsShadowsOn());
  Frame(1);
  EXPECT_EQ(m_doc.Count("shadow volumes"), 2);
  // Zero is the limit case: a sun exactly on the horizon casts no shadow either.
  for (double z : {0.0, -0.5}) {
    m_doc.sun = CVector(0.5, 0.5, z);
    Frame(1);
    EXPECT_EQ(m_doc.Count("shadow volumes"), 0) << z;
  }
}

TEST_F(Scene, OffScreenFramesHaveNoOverlays) {
  Look();
  m_pane.SetFlags(kAxesTripod);
  m_doc.isolation = true;
  m_doc.settings.showViewPointIcon = true;
  // The tripod's corner at the lower left, a strip of 86 x 4 = 344 pixels at the bottom, and the
  // icon's 96 x 96 square at the upper right.
  const RECT tripod{0, 240 - 100, 100, 240}, bottomEdge{230, 236, 316, 240}, icon{224, 0, 320, 96};
  const BTCImageData on = Frame(1);
  EXPECT_TRUE(m_doc.Did("tool 3"));
  const BTCImageData off = Frame(0);
  EXPECT_FALSE(m_doc.Did("tool 3"));
  EXPECT_GT(PixelsOf(on, RGB(255, 0, 0), tripod), 5);
  EXPECT_EQ(PixelsOf(off, RGB(255, 0, 0), tripod), 0);
  // The strip is black where nothing is drawn, so fewer than 344 black pixels mean that something
  // was painted there.
  EXPECT_LT(PixelsOf(on, RGB(0, 0, 0), bottomEdge), 344);  // the banner's band
  EXPECT_EQ(PixelsOf(off, RGB(0, 0, 0), bottomEdge), 344);
  EXPECT_LT(PixelsOf(on, RGB(0, 0, 0), icon), 96 * 96);
  EXPECT_EQ(PixelsOf(off, RGB(0, 0, 0), icon), 96 * 96);
}

TEST_F(Scene, TheVisibleEdgesModelIsRecordedOnceAndAvoidsTheBackground) {
  m_pane.SetFlags(kVisibleEdgesStyle);
  m_doc.background = RGB(255, 255, 255);
  // White edges on a white background could not be seen, so the scene is expected to pass black
  // instead, as checked below.
  m_doc.settings.edgeColour = RGB(255, 255, 255);
  // Marks the recorded model as stale. The next frame records it and clears the bit; the one after
  // replays it without asking the document for surfaces.
  ViewListsDirty() |= kVisibleEdgesDirty;
  Frame(1);
  EXPECT_EQ(m_doc.Count("surfaces"), 1);
  EXPECT_FALSE(m_doc.Did("caps") || m_doc.Did("cap outlines"));  // the box is not active
  EXPECT_EQ(m_doc.settingColour, RGB(0, 0, 0));
  EXPECT_EQ(ViewListsDirty() & kVisibleEdgesDirty, 0u);
  Frame(1);
  EXPECT_EQ(m_doc.Count("surfaces"), 0);
  // SetFlags replaces the whole set, so the visible-edges style is off from here on.
  m_pane.SetFlags(kEdgesStyle);
  Frame(1);
  EXPECT_TRUE(m_doc.Did("edges"));
  EXPECT_FALSE(m_doc.Did("model"));
}

TEST_F(Scene, StoreyLevelsGreyOnLightBackgroundsAndNotWhenTurnedAboutZAlone) {
  m_pane.SetFlags(kStoreys);
  m_pane.m_orientation = CQuaternion(0.2, 0, 0, 0.98);
  // The two backgrounds lie on either side of the limit: a channel of 127 still counts as dark and
  // gets the lighter grey, one of 128 counts as light and gets the darker.
  m_doc.background = RGB(0, 0, 127);
  Frame(1);
  m_doc.background = RGB(128, 0, 0);
  Frame(1);
  // With x and y zero this is a turn about Z alone. The third frame adds no colour, so the list
  // ends with two.
  m_pane.m_orientation = CQuaternion(0, 0, 0.6, 0.8);
  Frame(1);
  EXPECT_EQ(m_doc.storeyColours, (std::vector<COLORREF>{RGB(0xC0, 0xC0, 0xC0), RGB(0x7F, 0x7F, 0x7F)}));
}

// The three styles over the scenery, the grid and a shadow, for a person to look at.
TEST_F(Scene, StylesScreenshot) {
  Look();
  m_doc.folder = KV_TEXTURES_DIR;
  m_doc.background = RGB(230, 236, 245);
  m_doc.settings.edgeColour = RGB(30, 30, 30);
  CZoom zoom;
  zoom.m_centre = CVector(0, 0, 1);
  zoom.m_height = 8;
  m_pane.SetCurrentZoom(zoom);
  BTCImageData picture;
  // Three frames of 320 side by side.
  ASSERT_TRUE(picture.Create(960, 240, 24));
  const DWORD styles[] = {kPerspective | kScenery | kShadows | kAxesTripod, kEdgesStyle | kZeroLevelGrid | kAxesTripod,
                          kVisibleEdgesStyle | kZeroLevelGrid | kAxesTripod};
  for (int i = 0; i < 3; ++i) {
    m_pane.SetFlags(styles[i]);
    // Every cached list is marked stale, so no style shows something recorded for the one before.
    ViewListsDirty() = 0xFFFFFFFF;
    // DrawModel switches on lighting but no light source, and under lighting glColor only takes
    // effect with colour material enabled.
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    const BTCImageData frame = Frame(1);
    for (int y = 0; y < 240; ++y)
      for (int x = 0; x < 320; ++x) {
        COLORREF c = 0;
        frame.GetColorFromPixel(x, y, c);
        // Frame i starts at column 320 * i, so the third fills columns 640 to 959.
        picture.SetPixel(x + 320 * i, y, c);
      }
  }
  EXPECT_EQ(m_doc.textures.GetCount(), 3);  // ground, sky and sun read from the folder
  const std::filesystem::path folder = std::filesystem::path(KV_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(folder);
  BTCImageObject image;
  image.Attach(std::make_unique<BTCImageData>(picture));
  EXPECT_TRUE(image.Save((folder / "scene-styles.png").string().c_str(), BTCODEC_PNG));
}

}  // namespace
