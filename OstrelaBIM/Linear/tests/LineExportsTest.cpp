// A linear element in the SketchUp and KML exports: a rendered bar as the solid between its rings
// (soft side edges for a round section), anything else as the polyline of its vertices, moved by
// the export's matrix, in colours the owner layer resolves.
#include <gtest/gtest.h>

#include <string>

#include "OstrelaBIM/Linear/tests/LineTestSupport.h"
#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Model/tests/KmlCapture.h"
#include "OstrelaBIM/Model/tests/RecordingSKP.h"

using kml_test::Count;
using kml_test::KmlOf;
using line_test::Path;

namespace {

// Alpha is the top byte and red the lowest, so yellow is the two low bytes at 255.
constexpr DWORD kOpaqueRed = 0xFF0000FF;
constexpr DWORD kOpaqueYellow = 0xFF00FFFF;

// The render colour 1 differs from the layer's 2, so a result shows which of them was used. The 12
// divisions become the 12 points of a ring.
PipeRenderInfo Pipe() {
  PipeRenderInfo pipe;
  pipe.outerRadius = 0.1;
  pipe.innerRadius = 0.08;
  pipe.placement.color = 1;
  pipe.circleDivisions = 12;
  return pipe;
}

// A rectangular section, so its rings have 4 points and its solid 4 sides.
DuctRenderInfo Duct() {
  DuctRenderInfo duct;
  duct.width = 0.4;
  duct.height = 0.2;
  duct.thickness = 0.01;
  duct.placement.color = 1;
  return duct;
}

class LineExports : public ::testing::Test {
 protected:
  // The layer needs the table to turn colour 2 into the yellow the exports expect.
  void SetUp() override {
    layer.SetColorTable(&colours);
    layer.SetColor(2);
  }
  std::unique_ptr<CLine> Bar() {
    auto bar = Path({{0, 0, 0}, {3, 0, 0}});
    bar->SetOwner(&layer);
    return bar;
  }
  std::unique_ptr<CLine> Polyline(bool closed) {
    auto polyline = Path({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}}, closed);
    polyline->SetOwner(&layer);
    polyline->SetColor(kColorByLayer);
    return polyline;
  }
  CColorTable colours;
  CLayer layer{"Tuberías"};
};

}  // namespace

TEST_F(LineExports, ARenderedBarGoesToSketchUpAsTheSolidBetweenItsRings) {
  const struct {
    const char* what;
    bool round;
  } cases[] = {{"pipe", true}, {"duct", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto bar = Bar();
    if (c.round) bar->SetPipeRenderInfo(Pipe());
    else bar->SetDuctRenderInfo(Duct());
    CRecordingSKP skp;
    // Points are row vectors, so the last row holds the translation: here 5 along Z.
    CMat4x4 up;
    up.m[3][2] = 5;
    EXPECT_EQ(bar->WriteSKP(skp, &up), 1);
    ASSERT_EQ(skp.solids.size(), 1U);
    EXPECT_TRUE(skp.curves.empty());
    const auto& solid = skp.solids[0];
    EXPECT_EQ(solid.count, c.round ? 12 : 4);
    EXPECT_EQ(solid.colour, kOpaqueRed) << "the render colour with alpha 255";
    EXPECT_EQ(solid.solid, 1);
    EXPECT_EQ(solid.softEdges, c.round ? 1 : 0);
    for (int i = 0; i < solid.count; ++i) {
      EXPECT_NEAR(solid.first[i].x, 0, 1e-9);
      EXPECT_NEAR(solid.second[i].x, 3, 1e-9);
      // The ring points scatter around the axis by up to 0.1 for the pipe and at most 0.4 / 2 =
      // 0.2 for the duct, hence the tolerance of 0.21 about z = 5.
      EXPECT_NEAR(solid.first[i].z, 5, 0.21) << "moved up by the matrix";
    }
  }
}

TEST_F(LineExports, PathsGoToSketchUpAsOneCurveOfTheirVertices) {
  const struct {
    const char* what;
    bool closed, alwaysWire;
  } cases[] = {{"open polyline", false, false}, {"closed polyline", true, false}, {"rendered wire", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto line = Polyline(c.closed);
    // The third case swaps the polyline for a bar with a pipe section that is forced to wire: it
    // must leave as a curve of its two vertices, in the entity colour and not in the render colour
    // 1.
    if (c.alwaysWire) {
      line = Bar();
      line->SetColor(kColorByLayer);
      line->SetPipeRenderInfo(Pipe());
      line->SetFlags(entity_flags::kAlwaysWireframe, true);
    }
    CRecordingSKP skp;
    CMat4x4 shift;
    shift.m[3][0] = 10;
    EXPECT_EQ(line->WriteSKP(skp, &shift), 1);
    EXPECT_TRUE(skp.solids.empty());
    ASSERT_EQ(skp.curves.size(), 1U);
    const auto& curve = skp.curves[0];
    // A closed curve doesn't repeat its first vertex; closing is told by the flag alone.
    ASSERT_EQ(curve.points.size(), std::size_t(line->CountVertices()));
    for (std::size_t i = 0; i < curve.points.size(); ++i) {
      EXPECT_DOUBLE_EQ(curve.points[i].x, line->GetVertexAt(int(i))->x + 10);
      EXPECT_DOUBLE_EQ(curve.points[i].w, 1);
    }
    EXPECT_EQ(curve.closed, c.closed);
    EXPECT_EQ(curve.rgba, kOpaqueYellow) << "the entity colour by layer";
  }
}

TEST_F(LineExports, ASolidOfFewerThanThreePointsIsStillHandedToTheWriter) {
  auto bar = Bar();
  // Pairs of x and y: two points, (-0.1, 0) and (0.1, 0), that enclose no area. The element passes
  // them on without judging them.
  const double flat[] = {-0.1, 0, 0.1, 0};
  ASSERT_TRUE(bar->SetSectionRenderInfo(2, flat, 0, nullptr, 0, 1));
  CRecordingSKP skp;
  EXPECT_EQ(bar->WriteSKP(skp, nullptr), 1);
  ASSERT_EQ(skp.solids.size(), 1U);
  EXPECT_EQ(skp.solids[0].count, 2);
}

TEST_F(LineExports, ARenderedBarIsOneKmlPlacemarkOfItsRingsAndSides) {
  auto bar = Bar();
  bar->SetDuctRenderInfo(Duct());
  // The duct came with render colour 1; by layer now makes it the layer's 2.
  bar->SetRenderColor(kColorByLayer);
  const std::string kml = KmlOf(*bar);
  EXPECT_EQ(Count(kml, "<Placemark>"), 1);
  // The closing tag is part of the text searched for, so a style of 2 and a style of 2S can't be
  // taken for each other.
  EXPECT_EQ(Count(kml, "<styleUrl>#ostrela_2S</styleUrl>"), 1) << "the render colour the layer resolves";
  EXPECT_EQ(Count(kml, "<Polygon>"), 2 + 4) << "both rings and a quadrilateral per side";
  EXPECT_EQ(Count(kml, "<LineString>"), 0);
}

TEST_F(LineExports, PathsAreOneKmlLineString) {
  const struct {
    const char* what;
    bool closed;
    int coordinates;
  } cases[] = {{"open", false, 3}, {"closed: back to the first", true, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string kml = KmlOf(*Polyline(c.closed));
    EXPECT_EQ(Count(kml, "<Placemark>"), 1);
    EXPECT_EQ(Count(kml, "<styleUrl>#ostrela_2</styleUrl>"), 1);
    EXPECT_EQ(Count(kml, "<LineString>"), 1);
    EXPECT_EQ(Count(kml, "<Polygon>"), 0);
    // All vertices have z = 0, so this text ends one coordinate line per vertex; a closed path
    // writes its first vertex again, 3 + 1 = 4.
    EXPECT_EQ(Count(kml, ",0.000000000000000\r\n"), c.coordinates) << kml;
  }
}

TEST_F(LineExports, KmlStylesOfRenderedBarsAreTheirSectionsEvenWhenWrittenAsWires) {
  auto wire = Bar();
  wire->SetColor(5);
  wire->SetPipeRenderInfo(Pipe());
  wire->SetFlags(entity_flags::kAlwaysWireframe, true);
  auto glass = Bar();
  glass->SetDuctRenderInfo(Duct());
  glass->SetRenderColor(3);
  glass->SetFlags(entity_flags::kTransparent, true);
  auto path = Polyline(true);
  CKmlStyles styles;
  // Styles are collected in this order: the pipe's render colour 1, the duct's 3 and the
  // polyline's layer colour 2.
  for (const CLine* line : {wire.get(), glass.get(), path.get()}) line->CollectKMLStyles(styles);
  EXPECT_EQ(styles.keys, (std::vector<int>{1, 3, 2}));
  // Both rendered bars give 2, to which the transparent one adds 4, and the plain path gives 1.
  EXPECT_EQ(styles.flags, (std::vector<int>{2, 6, 1}));
  const std::string kml = KmlOf(*wire);
  EXPECT_EQ(Count(kml, "<styleUrl>#ostrela_5</styleUrl>"), 1) << "written as its path in the entity colour";
  EXPECT_EQ(Count(kml, "<LineString>"), 1);
}

TEST_F(LineExports, WireElementsGoToTheProjectionAsOneLinePerSegment) {
  // There are two ways to a wire: this bar carries the flag and is projected under a solid view,
  // the next has no flag and is projected under view options 0.
  auto wireBar = Bar();
  wireBar->SetColor(kColorByLayer);
  wireBar->SetDuctRenderInfo(Duct());
  wireBar->SetFlags(entity_flags::kAlwaysWireframe, true);
  auto inWireView = Bar();
  inWireView->SetColor(kColorByLayer);
  inWireView->SetDuctRenderInfo(Duct());
  auto square = Path({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, true);
  square->SetOwner(&layer);
  square->SetColor(kColorByLayer);
  const struct {
    const char* what;
    std::unique_ptr<CLine> line;
    DWORD view;  // the view's options the projection is made under
    // A closed path gives as many lines as it has vertices and ends at vertex 0; an open one gives
    // one line less.
    std::size_t lines;
    int lastEnd;  // the vertex the last line ends at
  } cases[] = {{"closed square", std::move(square), kViewSolid, 4, 0},
               {"closed polyline", Polyline(true), kViewSolid, 3, 0},
               {"open polyline", Polyline(false), kViewSolid, 2, 2},
               {"rendered bar drawn as wire", std::move(wireBar), kViewSolid, 1, 1},
               {"rendered bar in a wire view", std::move(inWireView), 0, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CRecordingProjector projector;
    CMat4x4 shift;
    shift.m[3][1] = 1;
    EXPECT_EQ(c.line->AddToProjection(projector, &shift, c.view), 1);
    ASSERT_EQ(projector.lines.size(), c.lines);
    EXPECT_TRUE(projector.polygons.empty());
    EXPECT_EQ(projector.lines[0].handle, c.line->GetHandle());
    EXPECT_EQ(projector.lines[0].colour, 2) << "the entity colour the layer resolves";
    EXPECT_DOUBLE_EQ(projector.lines[0].a.y, c.line->GetVertexAt(0)->y + 1);
    EXPECT_DOUBLE_EQ(projector.lines.back().b.y, c.line->GetVertexAt(c.lastEnd)->y + 1);
    EXPECT_DOUBLE_EQ(projector.lines.back().b.x, c.line->GetVertexAt(c.lastEnd)->x);
  }
}

TEST_F(LineExports, AnEatenBarAddsNothingToTheProjection) {
  for (const bool wire : {true, false}) {
    SCOPED_TRACE(wire ? "as wire" : "as solid");
    auto bar = Bar();
    bar->SetDuctRenderInfo(Duct());
    bar->SetFlags(entity_flags::kAlwaysWireframe, wire);
    // 2 + 1.5 = 3.5 exceeds the bar's length of 3, so the trims leave nothing to draw. That is no
    // failure: AddToProjection still returns 1.
    ASSERT_EQ(bar->SetRenderOffsets(2, 1.5), 1);
    CRecordingProjector projector;
    EXPECT_EQ(bar->AddToProjection(projector, nullptr, kViewSolid), 1);
    EXPECT_TRUE(projector.lines.empty());
    EXPECT_TRUE(projector.polygons.empty());
  }
}
