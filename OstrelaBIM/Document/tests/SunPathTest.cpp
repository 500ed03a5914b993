// Sun-path diagrams of the model: a point's chart through the site's drawing output, the obstacles
// seen from the point as XML, and where the live chart of a pane stands and faces.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

#include "OstrelaBIM/Document/tests/BuildingFixture.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Geo/WorldLocation.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/EntityQueries.h"
#include "OstrelaBIM/Model/SunChartValues.h"
#include "OstrelaXML/OstrelaXML.h"
#include "Platform/Drawing/DxfReader.h"
#include "Platform/Drawing/tests/EzdxfPlans.h"

namespace {

// A space that remembers what the chart's writers hand it.
class CRecordingObstacle : public CPrism {
 public:
  // The base and constructor numbers put a unit cube away from the charted point: x and y from 10
  // to 11, from level 10 up. kBase is static, so it already exists when it is passed to the CPrism
  // constructor, before any member of this class is initialised.
  CRecordingObstacle() : CPrism(kBase, 4, 10, 1) {}
  // The writer is const, which is why the fields it fills are mutable. It notes its arguments
  // first and then forwards to CPrism, so the real output is still made and its result returned.
  int WriteSunChartToDrawing(bim::COpenDWG& writer, const SunChartValues& chart) const override {
    drawingNorth = chart.northAngle, drawingOptions = chart.options, drawingPoints = chart.points;
    return CPrism::WriteSunChartToDrawing(writer, chart);
  }
  // Only the first view is noted, so a call must bring at least one.
  int ProjectObstacles(const ObstacleView* const* views, int count) override {
    xmlOptions = views[0]->options, xmlNorth = views[0]->northAngle;
    return CPrism::ProjectObstacles(views, count);
  }
  static constexpr double kBase[8] = {10, 10, 11, 10, 11, 11, 10, 11};
  // The -1 defaults stand for "never called": no test here passes -1 as an angle or as options, so
  // a writer that was skipped fails the comparisons.
  mutable double drawingNorth = -1;
  mutable int drawingOptions = -1;
  mutable std::vector<CVector> drawingPoints;
  int xmlOptions = -1;
  double xmlNorth = -1;
};

class SunPath : public BuildingTest {
 protected:
  // Falls back to /tmp when TMPDIR is unset. The drawing test appends ".dxf" to this same name.
  std::filesystem::path File() const { return std::filesystem::path(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") / "sunpath.xml"; }
  // Returns the document's own answer, so a test can tell a refused diagram from a written one.
  // Everything but options and north angle stays fixed between calls.
  bool WriteXml(DWORD options, double north = 0.5) {
    return doc.WriteToXMLSunPathDiagram(File().string().c_str(), 40, north, point, second, 1, 2, options);
  }
  const double point[3] = {2, 2, 1}, second[3] = {2, 3, 1};
};

// A document whose site records where the live chart is drawn.
class CChartSite : public CWorldLocation {
 public:
  // Nothing is drawn; the arguments are kept for the test to read. Only the first point counts as
  // the centre, and at() throws if the chart comes without points. Each call overwrites the last,
  // so checks must follow the draw they belong to.
  void DrawSunPathChart(const SunChartValues& chart, const std::vector<const CEntity*>& obstacles,
                        const std::function<COLORREF(const CEntity&)>&, bool drawArrow) const override {
    centre = chart.points.at(0), facing = chart.direction, arrow = drawArrow, obstacleCount = int(obstacles.size());
    nearest = chart.minimumDistance, segment = chart.maximumLength;
  }
  mutable CVector centre, facing;
  mutable double nearest = -1, segment = -1;
  mutable bool arrow = false;
  mutable int obstacleCount = -1;
};
class CChartDocument : public CIGDoc {
 public:
  // This override is what leads the document's live chart into the recording site.
  CWorldLocation& GetWorldLocation() override { return site; }
  CChartSite site;
};

// A part that makes every reference of its block build its own placed copies.
class CParametricPart : public CPrism {
 public:
  CParametricPart() : CPrism(kSquare, 4, 0, 1) {}
  bool IsParametricKind() const override { return true; }

 private:
  static constexpr double kSquare[8] = {0, 0, 1, 0, 1, 1, 0, 1};
};

// A pane of the chart document shown by a view, and a calculation layer to put entities in.
class LiveChart : public ::testing::Test {
 protected:
  // The layers are reset before the calculation layer is made, since a reset afterwards would
  // leave the layer pointer without its layer. The target (1, 2, 3) differs from the origin, so a
  // chart placed by default values would be noticed. The equator direction is asked of the site
  // itself, so no hemisphere is assumed.
  LiveChart() {
    doc.m_layers.Reset();
    layer = doc.m_layers.CreateLayer("Calculo", 7, layer_flags::kVisible | layer_flags::kCalculation);
    view.SetPane(&doc.m_panes[0], 0);
    doc.m_panes[0].m_target = CVector(1, 2, 3);
    doc.site.GetEquatorDirection(equator);
  }
  int Add(CEntity* entity) { return doc.AddEntity(entity, false, layer, 0); }
  // Clears the earlier selection first, so handles from one case do not add up with those of the
  // next.
  void DrawWithSelected(std::vector<int> handles) {
    doc.ClearSelection();
    for (const int& handle : handles) doc.SelectEntityByHandle(&handle);
    doc.DrawSelectionSunPathChart(view);
  }

  // Declared ahead of the document, so it is constructed before it and destroyed after it.
  CTempConfigHome home;
  CChartDocument doc;
  CLayer* layer = nullptr;
  CIGView view;
  CVector equator;
};

}  // namespace

TEST_F(SunPath, DiagramOfAPointAsXml) {
  // A file left by an earlier run would defeat the check that a refused diagram writes nothing.
  std::filesystem::remove(File());
  EXPECT_FALSE(WriteXml(8)) << "no obstacle in an empty model";
  EXPECT_FALSE(std::filesystem::exists(File()));
  Build();
  auto* recorder = new CRecordingObstacle;
  doc.AddEntity(recorder, false, calculation, 0);
  // 0x24 | 8 is 0x2C, which has bit 0x20 set, and the obstacle then receives 8. The later call
  // with plain 8 lacks that bit, and the obstacle receives 0.
  ASSERT_TRUE(WriteXml(0x24 | 8));
  EXPECT_EQ(recorder->xmlOptions, 8) << "0x20 hands 8 to the face writers";
  EXPECT_EQ(recorder->xmlNorth, 0.5) << "the north angle as it came";
  // Needs the xmllint program on the path; system() gives 0 only if it ran and found the file well
  // formed.
  EXPECT_EQ(std::system(("xmllint --noout " + File().string()).c_str()), 0);
  std::vector<CEntity*> obstacles;
  // Collected with the same options as the written diagram, otherwise the table's Count could not
  // be compared with this list.
  doc.CollectObstacleEntities(0x24 | 8, obstacles);
  // The walk starts from node 0, whose first child is the root element; the root's first child is
  // the obstacles table.
  ASSERT_EQ(xmlOpenDocument(File().string().c_str(), 0), 1);
  CString name, version;
  const DWORD root = xmlGetFirstChildNode(0);
  ASSERT_TRUE(xmlGetNodeName(root, name));
  EXPECT_EQ(name, CString("SunPathDiagram"));
  const DWORD table = xmlGetFirstChildNode(root);
  ASSERT_TRUE(xmlGetNodeName(table, name));
  EXPECT_EQ(name, CString("ObstaclesTable"));
  int count = -1;
  ASSERT_TRUE(xmlGetIntAttribute(table, "Count", count));
  EXPECT_EQ(count, int(obstacles.size()));
  ASSERT_TRUE(xmlGetTextAttribute(root, "Version", version));
  EXPECT_EQ(version, CString("1.7.5.5"));
  ASSERT_TRUE(WriteXml(8));
  EXPECT_EQ(recorder->xmlOptions, 0);
  std::filesystem::remove(File());
}

TEST_F(SunPath, DiagramOfAPointAsADrawing) {
  auto* recorder = new CRecordingObstacle;
  doc.AddEntity(recorder, false, calculation, 0);
  // Here the angle is converted on its way: kPi / 2 arrives as 90. The XML route above hands its
  // 0.5 on unchanged.
  EXPECT_TRUE(doc.CreateSunPathDiagram("", 0, 0, 40, kPi / 2, point, second, 1, 2, 0x24 | 8));
  EXPECT_NEAR(recorder->drawingNorth, 90, 1e-12) << "the north angle reaches the site in degrees";
  EXPECT_EQ(recorder->drawingOptions, 8);
  ASSERT_EQ(recorder->drawingPoints.size(), 1u);
  EXPECT_TRUE(recorder->drawingPoints[0].IsEqual(CVector(2, 2, 1), 1e-12));
  // A missing point makes the call return false.
  EXPECT_FALSE(doc.CreateSunPathDiagram("", 0, 0, 40, 0, nullptr, second, 1, 2, 8));

  // With a path the chart is a drawing file: its hour lines and day curves as polylines.
  const std::filesystem::path dxf = File().string() + ".dxf";
  ASSERT_TRUE(doc.CreateSunPathDiagram(dxf.c_str(), 0, 0, 40, kPi / 2, point, second, 1, 2, 8));
  EXPECT_TRUE(ezdxf_plans::PassesAudit(dxf));
  kv::drawing::Drawing drawing;
  ASSERT_TRUE(kv::drawing::ReadDxfFile(dxf.string(), drawing).ok);
  // Indexing the map with an absent layer yields 0, so a drawing without that layer fails the
  // count below instead of throwing.
  std::map<std::string, int> byLayer;
  for (const kv::drawing::Entity& e : drawing.entities) ++byLayer[e.layer];
  EXPECT_GT(byLayer["Horas"], 10);
  EXPECT_EQ(byLayer["Dias"], 14) << "seven days, each a morning and an afternoon";
  std::filesystem::remove(dxf);
}

TEST_F(LiveChart, PlacedOnTheSelection) {
  const int roof = Add(new CSurface({CVector(0, 0, 3), CVector(4, 0, 3), CVector(4, 4, 3), CVector(0, 4, 3)}));
  const double base[8] = {0, 0, 4, 0, 4, 4, 0, 4};
  const int space = Add(new CPrism(base, 4, 0, 3));
  const int single = Add(new CWall({CVector(0, 0, 0), CVector(4, 0, 0)}, 0, CVector(0, 0, 1), 3, 0.2, 0));
  const int bent = Add(new CWall({CVector(10, 0, 0), CVector(14, 0, 0), CVector(14, 4, 0)}, 0, CVector(0, 0, 1), 3, 0.2, 0));
  CVector wallNormal;
  // The expected facing is taken from the wall's own normal and flattened by the document's
  // helper, so the test does not depend on which side of the wall the normal points to.
  doc.m_layers.FindEntity(single)->GetNormal(0, wallNormal);
  CIGDoc::GetHorizontalFacing(wallNormal);

  doc.DrawSelectionSunPathChart(view);
  EXPECT_TRUE(doc.site.centre.IsEqual(CVector(1, 2, 3), 1e-12)) << "nothing selected: the pane's target";
  EXPECT_TRUE(doc.site.facing.IsEqual(equator, 1e-12));
  EXPECT_TRUE(doc.site.arrow) << "not in perspective";
  EXPECT_EQ(doc.site.nearest, 0.5) << "obstacles nearer than the chart's size are not seen";
  EXPECT_EQ(doc.site.segment, 0.15);
  // The flag stays set for the cases below. They still expect an arrow, so perspective suppresses
  // it only for a chart at the pane's target, not for one on a selected entity.
  doc.m_panes[0].AddFlags(0x400);
  doc.DrawSelectionSunPathChart(view);
  EXPECT_FALSE(doc.site.arrow) << "in perspective";
  // Only the wall with a single panel gives the chart its own facing. The roof's normal has no
  // horizontal part, and the bent wall's two panels stand at right angles; these fall back to the
  // equator, as does the space.
  struct Case {
    const char* what;
    int handle;
    CVector facing;
  } cases[] = {
      {"a roof facing up", roof, equator},
      {"a space", space, equator},
      {"a wall of one panel", single, wallNormal},
      {"a wall of two panels", bent, equator},
  };
  for (const Case& c : cases) {
    DrawWithSelected({c.handle});
    EXPECT_TRUE(doc.site.facing.IsEqual(c.facing, 1e-12)) << c.what;
    EXPECT_TRUE(doc.site.arrow) << c.what;
    // Four entities were added and one is selected, which leaves three.
    EXPECT_EQ(doc.site.obstacleCount, 3) << c.what << ": itself not an obstacle";
  }
}

TEST_F(LiveChart, StandsOnASelectedCollectorPanelAndFacesWithIt) {
  // A 2 x 1 panel 0.1 thick, stood up facing +x at x = 5.
  CObArray parts;
  const double side[8] = {0, 0, 2, 0, 2, 1, 0, 1};
  auto* panel = new CPrism(side, 4, 0, 0.1);
  panel->AddFlags(CPrism::kClosed);
  panel->SetLabel("Captador");
  parts.Add(panel);
  parts.Add(new CParametricPart);
  const CParamTableSet tables;
  CBlock block("Captador", "", 0, parts, &tables);
  CMat4x4 standing;
  // Points multiply as rows, with the translation in row 3, so (x, y, z) goes to (z + 5, y, -x).
  // The panel then spans x 5 to 5.1, y 0 to 1 and z -2 to 0, with its middle at (5.05, 0.5, -1),
  // and its upward normal turns to +x.
  standing.m[0][0] = 0, standing.m[0][2] = -1, standing.m[2][0] = 1, standing.m[2][2] = 0, standing.m[3][0] = 5;
  const int collector = Add(new CBlockRef(block, standing));
  const int wall = Add(new CWall({CVector(0, 0, 0), CVector(4, 0, 0)}, 0, CVector(0, 0, 1), 3, 0.2, 0));
  CVector wallFacing;
  doc.m_layers.FindEntity(wall)->GetNormal(0, wallFacing);
  CIGDoc::GetHorizontalFacing(wallFacing);
  // Counted once, before anything is selected, as the base for both checks below: one less with
  // the collector selected, two less with the wall as well.
  std::vector<CEntity*> obstacles;
  doc.CollectObstacleEntities(14, obstacles);

  DrawWithSelected({collector});
  EXPECT_TRUE(doc.site.centre.IsEqual(CVector(5.05, 0.5, -1), 1e-12)) << "the middle of the panel";
  EXPECT_TRUE(doc.site.facing.IsEqual(CVector(1, 0, 0), 1e-12));
  // The diagonal is that of the 2 x 1 face, the square root of 5, without the thickness: 0.6 of it
  // is about 1.342, in place of the 0.5 used when nothing is selected.
  EXPECT_NEAR(doc.site.nearest, 0.6 * std::sqrt(5.0), 1e-12) << "0.6 of the panel's diagonal";
  EXPECT_EQ(doc.site.obstacleCount, int(obstacles.size()) - 1) << "the panel is no obstacle of its own chart";

  DrawWithSelected({collector, wall});
  // Two unit facings are added and scaled back to length 1. With a wall facing of (0, 1, 0) the
  // sum (1, 1, 0) becomes about (0.707, 0.707, 0).
  CVector both = CVector(1, 0, 0) + wallFacing;
  both.Normalize();
  EXPECT_TRUE(doc.site.facing.IsEqual(both, 1e-12)) << "the mean of the panel's and the wall's facings";
  EXPECT_EQ(doc.site.obstacleCount, int(obstacles.size()) - 2);
}

TEST(SunPathChart, HorizontalFacing) {
  // The height is dropped and the rest scaled to length 1: (3, 4) has length 5 and gives (0.6,
  // 0.8). A normal pointing down is also reversed, so both sides of a tilted face yield opposite
  // horizontal vectors. A vertical normal has nothing left to scale and becomes zero.
  struct Case {
    CVector in, out;
  } cases[] = {
      {CVector(3, 4, 5), CVector(0.6, 0.8, 0)},
      {CVector(3, 4, -5), CVector(-0.6, -0.8, 0)},
      {CVector(0, 0, 1), CVector(0, 0, 0)},
      {CVector(0, 0, -1), CVector(0, 0, 0)},
  };
  for (const Case& c : cases) {
    CVector v = c.in;
    CIGDoc::GetHorizontalFacing(v);
    EXPECT_TRUE(v.IsEqual(c.out, 1e-12)) << v.x << " " << v.y << " " << v.z;
  }
}
