// The scene passes the document owns: the sun light, the backgrounds, the model with its shadow
// volumes, the background colour with its contrast palette, and the label with the host's
// tooltip text. Off-screen renders go to bin/screenshots/scene-*.png for a person to look at.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "OstrelaBIM/Document/AssociatedDoc.h"
#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Document/tests/SceneRenderTest.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Entities/Label.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Geometry/tests/OrthoView.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Render/Scene.h"
#include "OstrelaBIM/Render/Selection.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "Platform/Core/Registry.h"
#include "Platform/Imaging/ImageData.h"

namespace {

// The case at -45 degrees expects the same grey as the one at +45: the intensity ignores the sign
// of the altitude. Switching the light off below the horizon is a separate matter, checked in
// SunLightViewTest.
TEST(SunLightTest, TheDiffuseGreyGrowsWithTheSunsAltitude) {
  struct Case {
    double altitude;
    float diffuse;
  } cases[] = {{0, 0.2461f}, {M_PI / 4, 0.815f}, {M_PI / 2, 0.909f}, {-M_PI / 4, 0.815f}};
  for (const Case& c : cases) EXPECT_NEAR(CIGDoc::SunDiffuseIntensity(c.altitude), c.diffuse, 5e-4) << c.altitude;
}

// A single channel decides, not the sum: RGB(128, 0, 0) adds up to 128 and counts as light, while
// RGB(127, 127, 127) adds up to 381 and counts as dark.
TEST_F(DocumentTest, TheContrastPaletteFollowsTheBackgroundsBrightness) {
  struct Case {
    COLORREF background;
    BYTE marker[3];
  } cases[] = {
      {RGB(128, 0, 0), {0, 0, 255}},        // one byte at 128 makes it light
      {RGB(127, 127, 127), {255, 255, 0}},  // dark
      {RGB(0, 0, 200), {0, 0, 255}},
  };
  for (const Case& c : cases) {
    doc.SetBkColor(c.background);
    const BYTE* marker = SelectionPalette().fifth;
    EXPECT_EQ(std::vector<BYTE>(marker, marker + 3), std::vector<BYTE>(c.marker, c.marker + 3)) << c.background;
    EXPECT_EQ(doc.GetBackgroundColour(), c.background);
  }
}

TEST_F(DocumentTest, ThePresentBackgroundRecomputesThePaletteButRedrawsNothing) {
  doc.SetBkColor(RGB(10, 10, 10));
  // Puts the palette in its light column without going through the document. The 255 expected
  // below can then come only from SetBkColor recomputing the palette for a colour it already has.
  SetSelectionPaletteFor(RGB(255, 255, 255));
  ViewListsDirty() = 0;
  doc.SetBkColor(RGB(10, 10, 10));
  EXPECT_EQ(ViewListsDirty(), 0u);
  EXPECT_EQ(SelectionPalette().fifth[0], 255) << "the dark column again";
  doc.SetBkColor(RGB(200, 10, 10));
  // The flags were zeroed above, so this is exactly what a changed colour marks: bits 2 to 5.
  EXPECT_EQ(ViewListsDirty(), 0x3cu);
  // The flags are reached without a document, so they are left all set and whatever draws next
  // records its lists again.
  ViewListsDirty() = ~DWORD(0);
}

// A site whose sun stands where the test puts it.
class CPlacedSun : public CWorldLocation {
 public:
  void GetSunDirection(const COleDateTime&, const COleDateTime&, CVector& out) const override { out = sun; }
  int GetSunAltitudeAzimuth(double& altitude, double& azimuth) const override {
    // The vectors need not have length 1: (1, 0, -0.5) gives asin(-0.5), -30 degrees, from z
    // alone. The clamp keeps asin from returning NaN when z lies outside -1 to 1.
    altitude = std::asin(std::clamp(sun.z, -1.0, 1.0));
    azimuth = 0;
    return 1;
  }
  CVector sun{0, 0, 1};
};

class CPlacedSunDocument : public CViewedDocument {
 public:
  // Replaces the document's own location, so code that asks for it through this virtual gets the
  // placed sun.
  CWorldLocation& GetWorldLocation() override { return site; }
  CPlacedSun site;
};

// The small off-screen view supplies the GL context whose light state the test reads back. The
// light itself is set up from sunDoc, not from the fixture's doc.
class SunLightViewTest : public OffScreenViewTest {
 protected:
  SunLightViewTest() : OffScreenViewTest(64, 64) {}
  void PlaceSun(const CVector& sun) {
    sunDoc.site.sun = sun;
    // Has to follow the assignment, or the update would still work with the previous vector.
    sunDoc.site.UpdateSunDirection();
  }
  CPlacedSunDocument sunDoc;
};

// The horizon itself counts as dark: z = 0 is off and z = 1e-7 is on. The overhead sun must stay
// the last case, because the diffuse colour read after the loop is the one it left behind.
TEST_F(SunLightViewTest, TheSunLightIsOffBelowTheHorizonAndBrighterAsItRises) {
  sunDoc.m_panes[0].SetFlag(pane_flags::kShadows, true);
  struct Case {
    CVector sun;
    bool on;
  } cases[] = {
      {CVector(1, 0, 0), false},
      {CVector(1, 0, 1e-7), true},
      {CVector(1, 0, -0.5), false},
      {CVector(0, 0, 1), true},
  };
  for (const Case& c : cases) {
    PlaceSun(c.sun);
    sunDoc.SetupSunLight(0);
    EXPECT_EQ(bool(glIsEnabled(GL_LIGHT0)), c.on) << c.sun.z;
    GLfloat position[4];
    glGetLightfv(GL_LIGHT0, GL_POSITION, position);
    EXPECT_EQ(position[3], 0.0f) << "a directional light";
  }
  GLfloat diffuse[4];
  glGetLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
  EXPECT_NEAR(diffuse[0], 0.909f, 5e-4) << "the sun overhead";
  EXPECT_EQ(diffuse[3], 1.0f);

  sunDoc.m_panes[0].SetFlag(pane_flags::kShadows, false);
  // The last case left the light on; switching it off first makes the check below prove that
  // SetupSunLight enables it.
  glDisable(GL_LIGHT0);
  sunDoc.SetupSunLight(0);
  EXPECT_TRUE(glIsEnabled(GL_LIGHT0)) << "without sun lighting the document's light is switched on";
}

// Renders of the view off screen, saved for a person to look at.
class SceneRenderTest : public COffScreenScene {
 protected:
  // A box of 4 x 4 x 4 centred on (x, 0) in the document's current layer, drawn in a colour index.
  CPrism* AddBox(CIGDoc& target, double x, short colour) {
    // The box reaches 2 to each side of x, so boxes at -6, 0 and 6 span -8 to -4, -2 to 2 and 4 to
    // 8, with gaps of 2 between them.
    const double base[] = {x - 2, -2, x + 2, -2, x + 2, 2, x - 2, 2};
    auto* prism = new CPrism(base, 4, 0, 4);
    CLayer* layer = target.m_layers.GetCurrentLayer();
    // The handle comes from the target's own counter, so a box put in an associated document is
    // numbered there and not in the main one. Owner and document are set before the layer receives
    // the prism.
    prism->SetHandle(target.m_nextEntityHandle++);
    prism->SetOwner(layer);
    prism->SetDocument(&target);
    layer->AddEntity(prism);
    prism->SetColor(colour);
    return prism;
  }
  // Boxes in a row seen from the front and above.
  void LookAtTheRow() {
    doc.m_panes[0].SetFlag(kViewSolid, true);
    // Call this helper after the boxes are added, since the display lists are rebuilt here. The
    // eye looks at the origin from 20 in front and 20 above, a distance of about 28.3.
    doc.RebuildDisplayLists();
    const CVector eye(0, -20, 20);
    ASSERT_TRUE(doc.SetViewPoint(eye, CVector() - eye, CVector(0, 0, 1), eye.Length(), 0, &view));
  }
  // Whether red, green and blue show, below the corner mark.
  std::vector<bool> ColoursShown(const char* name) {
    std::vector<bool> drawn;
    const BTCImageData* picture = Render(name);
    // A failed render gives an empty vector, which equals none of the three-element expectations,
    // so the caller's check fails too.
    if (!picture) return drawn;
    for (int channel = 0; channel < 3; ++channel) {
      int pixels = 0;
      for (int y = 40; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
          const COLORREF c = Pixel(*picture, x, y);
          const int rgb[3] = {GetRValue(c), GetGValue(c), GetBValue(c)};
          // A pixel counts for a channel that exceeds both others by more than 40. The grey
          // background, with equal channels, therefore counts for none, and shaded faces still
          // count while their hue is clear.
          pixels += rgb[channel] > rgb[(channel + 1) % 3] + 40 && rgb[channel] > rgb[(channel + 2) % 3] + 40;
        }
      drawn.push_back(pixels > 100);
    }
    return drawn;
  }
  static constexpr short kRed = 1, kGreen = 3, kBlue = 5;
};

// The picture is 240 high, so the gradient starts at row 60. Row 62 lies 2/180 of the way down,
// where red has dropped by about 3 from 250; the tolerance of 12 leaves room for that.
TEST_F(SceneRenderTest, TheGradientRunsDownFromTheTopColourBelowAClearQuarter) {
  doc.m_panes[0].SetFlag(pane_flags::kGradientBackground, true);
  CIGDoc::SetGradientBackgroundColours(RGB(250, 250, 250), RGB(0, 0, 250));
  const BTCImageData* picture = Render("scene-gradient.png");
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(Near(Pixel(*picture, 160, 50), RGB(40, 40, 40))) << "the top quarter keeps the clear colour";
  EXPECT_TRUE(Near(Pixel(*picture, 160, 62), RGB(250, 250, 250), 12));
  EXPECT_TRUE(Near(Pixel(*picture, 160, 237), RGB(0, 0, 250), 12));

  // With -1 for both colours the clear colour shows at each of the sampled rows, although the
  // pane's gradient flag is still set.
  CIGDoc::SetGradientBackgroundColours(-1, -1);
  picture = Render("scene-gradient-plain.png");
  ASSERT_NE(picture, nullptr);
  for (int y : {62, 120, 237}) EXPECT_TRUE(Near(Pixel(*picture, 160, y), RGB(40, 40, 40))) << y;
  // The colours belong to the class and outlive this document, so they are not left at -1 for
  // later tests.
  CIGDoc::SetGradientBackgroundColours(-1, RGB(115, 179, 234));
}

TEST_F(SceneRenderTest, ThePaperIsReadOnceAndCoversTheWindow) {
  const char* const key = "Software\\Ostrela\\Carpetas";
  // The folder has to be in the registry before the first render, which is when the paper texture
  // is read.
  ASSERT_TRUE(kv::Registry::WriteString(kv::Hive::LocalMachine, key, "Componentes Comunes", KV_DATA_DIR));
  doc.m_panes[0].SetFlag(pane_flags::kPaperBackground, true);
  const BTCImageData* picture = Render("scene-paper.png");
  ASSERT_NE(picture, nullptr);
  const int paper = doc.m_textures.GetIdByName("~Papel");
  EXPECT_NE(paper, -1);
  int differing = 0;
  for (int y = 0; y < 240; y += 8)
    for (int x = 0; x < 320; x += 8) differing += !Near(Pixel(*picture, x, y), RGB(40, 40, 40));
  // Sampling every eighth pixel gives 40 x 30 = 1200 points, of which more than 1080 must differ
  // from the clear colour.
  EXPECT_GT(differing, 40 * 30 * 9 / 10) << "the paper covers the window";
  Render("scene-paper-again.png");
  EXPECT_EQ(doc.m_textures.GetIdByName("~Papel"), paper) << "found by name, not read again";
  EXPECT_EQ(doc.m_textures.GetCount(), 1);
  kv::Registry::DeleteValue(kv::Hive::LocalMachine, key, "Componentes Comunes");
}

TEST_F(SceneRenderTest, AShadedPrismCastsItsShadowOnTheGround) {
  CLayer* layer = doc.m_layers.GetCurrentLayer();
  auto* ground = new CFace3D({-10, -10, 0}, {10, -10, 0}, {10, 10, 0}, {-10, 10, 0}, 0);
  ASSERT_NE(doc.AddEntity(ground, false, layer, 0), 0);
  ground->SetColor(3);
  const double base[] = {-1, -1, 1, -1, 1, 1, -1, 1};
  auto* prism = new CPrism(base, 4, 0, 3);
  ASSERT_NE(doc.AddEntity(prism, false, layer, 0), 0);
  prism->SetColor(1);
  doc.GetWorldLocation().m_siteDate = COleDateTime(2026, 6, 21, 0, 0, 0);
  // 30 December 1899 is day zero of COleDateTime, so this value holds a time of day alone: 16:00,
  // or 16/24 of a day.
  doc.GetWorldLocation().m_solarTime = COleDateTime(1899, 12, 30, 16, 0, 0);
  doc.GetWorldLocation().UpdateSunDirection();
  // With the sun at or below the horizon there would be no shadow to count, so the test stops here
  // instead of failing on pixels.
  ASSERT_GT(doc.SunDirection().z, 0.1);
  doc.m_panes[0].SetFlag(kViewSolid, true);
  doc.RebuildDisplayLists();
  const CVector eye(18, -24, 16);
  ASSERT_TRUE(doc.SetViewPoint(eye, CVector() - eye, CVector(0, 0, 1), eye.Length(), 0, &view));

  const BTCImageData* lit = Render("scene-prism-lit.png");
  ASSERT_NE(lit, nullptr);
  // The next Render draws into the same image, so the lit picture is copied before it is replaced.
  const BTCImageData litCopy = *lit;
  doc.m_panes[0].SetFlag(pane_flags::kShadows, true);
  const BTCImageData* shadowed = Render("scene-prism-shadow.png");
  ASSERT_NE(shadowed, nullptr);
  int darker = 0;
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 320; ++x) {
      const COLORREF a = Pixel(litCopy, x, y), b = Pixel(*shadowed, x, y);
      // Counts a pixel whose channel sum fell by more than 60: from 300 to 239 counts, from 300 to
      // 240 does not.
      darker += GetRValue(b) + GetGValue(b) + GetBValue(b) + 60 < GetRValue(a) + GetGValue(a) + GetBValue(a);
    }
  EXPECT_GT(darker, 300) << "the shadow darkens part of the ground";
  // The upper bound, 25600 pixels, rules out a picture that turned darker as a whole.
  EXPECT_LT(darker, 320 * 240 / 3);
  // Render set each of the flags before drawing, so a clear bit here means the pass recorded its
  // list during that render.
  EXPECT_EQ(ViewListsDirty() & 0x2, 0u) << "the volumes' list was recorded";
}

// Three boxes in a row: the isolated one alone is drawn, and hiding the selected one leaves the
// other two.
TEST_F(SceneRenderTest, IsolationDrawsOnlyTheIsolatedEntitiesAndHidingLeavesOutTheHidden) {
  const std::vector<CPrism*> boxes{AddBox(doc, -6, kRed), AddBox(doc, 0, kGreen), AddBox(doc, 6, kBlue)};
  LookAtTheRow();
  EXPECT_EQ(ColoursShown("scene-isolation-none.png"), (std::vector<bool>{true, true, true}));

  doc.SelectEntity(boxes[1]);
  doc.IsolateSelection();
  // Isolation has to last without the selection. Clearing it also prepares the second
  // IsolateSelection, which finds nothing selected and ends the isolation.
  doc.ClearSelection(0);
  EXPECT_EQ(ColoursShown("scene-isolation-middle.png"), (std::vector<bool>{false, true, false}));

  doc.IsolateSelection();
  EXPECT_EQ(ColoursShown("scene-isolation-ended.png"), (std::vector<bool>{true, true, true}));

  doc.SelectEntity(boxes[0]);
  doc.HideSelection();
  EXPECT_EQ(ColoursShown("scene-isolation-hidden.png"), (std::vector<bool>{false, true, true}));
}

// The spheres at the block references' connection points: the references of the visible layers,
// or only the isolated ones while isolating. A reference at the origin and one 0.06 to its right,
// seen through a window 0.2 wide.
TEST_F(SceneRenderTest, ConnectionPointsShowAsSpheresOfTheVisibleOrIsolatedReferences) {
  // The block holds a connection point and no entities, so the spheres are the only thing its
  // references can show.
  CObArray none;
  auto* block = new CBlock("Toma", "", 0, none, nullptr);
  block->AddConnectionPoint(CVector(0, 0, 0));
  doc.m_blocks.AddBlock(block);
  CLayer* layer = doc.m_layers.GetCurrentLayer();
  CMat4x4 aside;
  // Row 3 of the matrix holds the translation, so this moves the reference 0.06 along x.
  aside.m[3][0] = 0.06;
  auto* left = new CBlockRef(*block, CMat4x4());
  auto* right = new CBlockRef(*block, aside);
  ASSERT_NE(doc.AddEntity(left, false, layer, 0), 0);
  ASSERT_NE(doc.AddEntity(right, false, layer, 0), 0);
  const auto spheresAt = [&] {
    // The window is 0.2 wide on 100 pixels: x = 0 falls on pixel 50 and x = 0.06 on (0.06 + 0.1) /
    // 0.2 * 100 = 80, the two columns read below. The pass is called directly, so the pane's flag
    // plays no part here.
    LoadOrthoView(100, -0.1, 0.1, -0.1, 0.1, -1, 1);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    doc.DrawConnectionPoints(view, 0);
    std::vector<bool> shown;
    for (int x : {50, 80}) {
      BYTE rgba[4] = {};
      glReadPixels(x, 50, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
      shown.push_back(rgba[0] > 200 && rgba[1] < 50 && rgba[2] < 50);  // the first point's red
    }
    return shown;
  };
  EXPECT_EQ(spheresAt(), (std::vector<bool>{true, true}));
  // The whole frame with the pass on, for a person to look at.
  doc.m_panes[0].SetFlag(0x100000, true);
  const CVector eye(0.03, -0.2, 0.2), target(0.03, 0, 0);
  ASSERT_TRUE(doc.SetViewPoint(eye, target - eye, CVector(0, 0, 1), (target - eye).Length(), 0, &view));
  ASSERT_NE(Render("scene-connection-points.png"), nullptr);
  doc.m_panes[0].SetFlag(0x100000, false);
  layer->SetFlags(layer_flags::kVisible, false, 0);
  EXPECT_EQ(spheresAt(), (std::vector<bool>{false, false})) << "a hidden layer shows none";
  layer->SetFlags(layer_flags::kVisible, true, 0);
  doc.SelectEntity(right);
  doc.IsolateSelection();
  doc.ClearSelection(0);
  EXPECT_EQ(spheresAt(), (std::vector<bool>{false, true})) << "only the isolated reference";
  // Nothing is selected now, so this call ends the isolation.
  doc.IsolateSelection();
}

// While the model's entities are isolated the site shows only the storeys the building lists.
TEST_F(SceneRenderTest, WhileIsolatingTheSiteShowsOnlyTheBuildingsStoreys) {
  auto owned = std::make_unique<CIGAssociatedDoc>(CIGAssociatedDoc::kSiteDocumentId, 0, "emplazamiento", &doc);
  // Moving the unique_ptr hands over ownership but leaves the object where it is, so this
  // reference stays valid.
  CIGAssociatedDoc& site = *owned;
  doc.m_associatedDocs.push_back(std::move(owned));
  site.SetVisible(true);
  site.m_layers.Reset();
  const CPrism* storey = AddBox(site, -6, kRed);
  AddBox(site, 6, kBlue);
  CBuildingStoreyPtr added;
  // The building lists the storey by the handle its prism has in the site document. The blue box
  // gets no such entry, which is why it alone disappears while isolating.
  doc.m_building.AddStorey(added, storey->GetHandle(), "Planta baja", 0, 3, 0, 0);
  CPrism* own = AddBox(doc, 0, kGreen);
  LookAtTheRow();
  EXPECT_EQ(ColoursShown("scene-site-whole.png"), (std::vector<bool>{true, true, true}));
  doc.SelectEntity(own);
  doc.IsolateSelection();
  doc.ClearSelection(0);
  EXPECT_EQ(ColoursShown("scene-site-storeys.png"), (std::vector<bool>{true, true, false}));
  doc.m_isolated.DetachAll();
}

// A tool whose cursor the test puts.
class CPointingTool : public CTool {
 public:
  using CTool::CTool;
  // Window coordinates, with y growing downwards.
  void PointAt(POINT at) { m_cursorWindow = at; }
};

TEST_F(SceneRenderTest, TheHostsTooltipShowsInTheInformationLabelOnlyWhileItFollowsTheCursor) {
  const auto differing = [](const BTCImageData& a, const BTCImageData& b) {
    int count = 0;
    for (int y = 0; y < 240; ++y)
      for (int x = 0; x < 320; ++x) count += !Near(Pixel(a, x, y), Pixel(b, x, y));
    return count;
  };
  const BTCImageData* plain = Render("scene-no-tooltip.png");
  ASSERT_NE(plain, nullptr);
  // Kept as a copy, because each later Render overwrites the picture that plain points to.
  const BTCImageData empty = *plain;
  doc.m_infoLabelTexts[0] = "Tubo 1000\nDN 50";
  const struct {
    DWORD flags;
    int state;
    bool shown;
  } cases[] = {{kDocInformationLabel, 1, true}, {kDocInformationLabel, 2, false}, {0, 1, false}};
  for (const auto& c : cases) {
    // Replaces just the label's bit and leaves the document's other flags as they were.
    doc.m_docFlags = (doc.m_docFlags & ~DWORD(kDocInformationLabel)) | c.flags;
    doc.m_infoLabelState = c.state;
    const BTCImageData* picture = Render(c.shown ? "scene-tooltip.png" : "scene-tooltip-hidden.png");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(differing(empty, *picture) > 200, c.shown) << c.flags << " " << c.state;
  }
  // The label made for the first case outlives the two hidden ones. Its text was split at the line
  // break: the first line became the title, the rest the body.
  ASSERT_NE(doc.m_infoLabel, nullptr);
  EXPECT_EQ(doc.m_infoLabel->GetTitle(), "Tubo 1000");
  EXPECT_EQ(doc.m_infoLabel->GetLabelText(), "DN 50");
  EXPECT_TRUE(doc.m_infoLabel->IsOnTop());
  EXPECT_TRUE(doc.m_infoLabel->IsKeptInView());
  EXPECT_EQ(doc.m_infoLabelTexts[1], doc.m_infoLabelTexts[0]) << "the text shown is kept";

  // The last case cleared the flag, so the label has to be switched on again before it can follow
  // the tool.
  doc.m_docFlags |= kDocInformationLabel;
  doc.m_infoLabelState = 1;
  CPointingTool tool(7);
  // The document gets the address of a local tool, so the pointer is reset to null before the tool
  // goes out of scope.
  doc.m_currentTool = &tool;
  std::vector<CVector> anchors;
  // From (40, 200) to (280, 60) the cursor goes right and, as window rows count downwards, up.
  // Both world coordinates of the anchor must therefore grow.
  for (const POINT at : {POINT{40, 200}, POINT{280, 60}}) {
    tool.PointAt(at);
    ASSERT_NE(Render("scene-tooltip-moved.png"), nullptr);
    anchors.push_back(doc.m_infoLabel->GetAnchor());
  }
  doc.m_currentTool = nullptr;
  EXPECT_GT(anchors[1].x - anchors[0].x, 1e-6) << "the label goes with the cursor, right";
  EXPECT_GT(anchors[1].y - anchors[0].y, 1e-6) << "and up";

  doc.m_infoLabelTexts[0].Empty();
  const BTCImageData* cleared = Render("scene-tooltip-cleared.png");
  ASSERT_NE(cleared, nullptr);
  EXPECT_LE(differing(empty, *cleared), 200) << "an empty text draws no label";
}

}  // namespace
