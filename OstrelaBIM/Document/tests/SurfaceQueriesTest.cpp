// The host's questions about slabs: the nodes linked to a node on a slab with its refusal codes,
// the slabs a bar lies on one after the other, the lines lying in it, what lies on its border,
// where a point or a segment lies on any entity, the slabs connected to a slab, the model points
// of an entity (a wall's are its surface models'), the entities that meet a volume, and a
// sector's mean level over a slab or a wall.
#include <gtest/gtest.h>

#include <cmath>
#include <span>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/SLoad.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Walls/Wall.h"

namespace {

// Asks the document about slabs, walls, bars and loads placed at known coordinates, so that each
// expected answer can be worked out by hand. The builders add entities to the calculation layer
// unless given another, and return handles, except WallWithModels, which returns the wall. Some
// queries answer with a value alone; others also leave their finds in doc.m_collected, which
// Collected turns into handles. That collection outlives a call, so several tests check when a
// query empties it and when it leaves the earlier finds alone.
class SurfaceQueries : public DocumentTest {
 protected:
  // A square slab of side 10 from x0 at height z on the calculation layer.
  int Slab(double x0, double z, CLayer* layer = nullptr) {
    // Slab(5, 0) covers x 5 to 15 and y 0 to 10, so slabs less than 10 apart in x0 overlap, and
    // those exactly 10 apart share an edge.
    const double corners[] = {x0, 0, z, x0 + 10, 0, z, x0 + 10, 10, z, x0, 10, z};
    return doc.AddEntity(new CSurface(std::span<const double>(corners, 12), 4), false, layer ? layer : calculation, 0);
  }
  int Bar(const CVector& a, const CVector& b, CLayer* layer = nullptr) {
    return doc.AddEntity(new CLine(a, b), false, layer ? layer : calculation, 0);
  }
  // Keeps the order of the collection, so comparing with a list also checks the order of the
  // finds.
  std::vector<int> Collected() const {
    std::vector<int> handles;
    for (const CEntity* entity : doc.m_collected.Entities()) handles.push_back(entity->GetHandle());
    return handles;
  }
  // A four-cornered surface anywhere, on the calculation layer unless another is given.
  int Quad(std::vector<CVector> corners, CLayer* layer = nullptr) {
    return doc.AddEntity(new CSurface(std::move(corners)), false, layer ? layer : calculation, 0);
  }
  CLayer* Drawing() { return doc.m_layers.CreateLayer("Dibujo", 7, layer_flags::kVisible); }
  // A wall 4 long and 3 high along x at y, laid out in surface models; null when it has none.
  CWall* WallWithModels(double y) {
    const double up[] = {0, 0, 1};
    const double along[] = {0, y, 0, 4, y, 0};
    // A wall that could not be made ends in null here, because its handle is looked up and cast
    // before use.
    auto* wall = dynamic_cast<CWall*>(doc.m_layers.FindEntity(doc.CreateWall(2, along, false, up, 3, 0.2, 0, 0, false)));
    if (!wall) return nullptr;
    // The module is set and the models marked stale before the rebuild; the count afterwards
    // decides whether the wall is fit for the tests.
    wall->SetSurfaceModelModule(0.25, 1);
    const int stale = 1;
    wall->SetSurfaceModelsStale(&stale);
    wall->RebuildSurfaceModels(0);
    return wall->GetSurfaceModelCount() > 0 ? wall : nullptr;
  }
  // An answer of 0 to this event turns every line down; it stays in force for the rest of the
  // test.
  void RefuseLines() { host.answers[host_event::kAcceptBar] = 0; }
};

}  // namespace

TEST_F(SurfaceQueries, LinkedNodesRefusalCodes) {
  const int slab = Slab(0, 0);
  CNodeLayer* nodes = doc.m_layers.GetNodeLayer();
  // Puts a node straight into the node layer instead of through AddEntity, so the handle and the
  // owner are set by hand.
  const auto node = [&](int handle, std::vector<CVector> points) {
    auto* entity = new CTestNode;
    entity->SetHandle(handle);
    entity->points = std::move(points);
    nodes->AddEntity(entity);
    entity->SetOwner(nodes);
    return handle;
  };
  const int on = node(801, {CVector(5, 5, 0)}), off = node(802, {CVector(50, 5, 0)}), bare = node(803, {});
  // Stands at the same point as the good node, so its refusal can only come from its kind.
  const int other = Add(804, {CVector(5, 5, 0)}, calculation)->GetHandle();
  struct Case {
    const char* what;
    int surface, node, answer;
  };
  // Each refused row breaks one condition and keeps the others. Negative answers are refusals,
  // while 0 is a valid question that found nothing.
  const Case cases[] = {
      {"not a surface", on, on, -1}, {"not a node", slab, other, -2}, {"no position", slab, bare, -3},
      {"off the slab", slab, off, -4}, {"on a slab without lines", slab, on, 0},
  };
  for (const Case& c : cases) {
    // Seeded again in each round, so a size of 0 afterwards proves that the query empties the
    // collection even when it refuses.
    doc.m_collected.Add(doc.m_layers.FindEntity(other));
    EXPECT_EQ(doc.ComputeLinkedNodesInModelSurface(c.surface, c.node, 0, 0.001), c.answer) << c.what;
    EXPECT_EQ(doc.m_collected.GetSize(), 0) << c.what << ": emptied first";
  }
}

TEST_F(SurfaceQueries, SlabsUnderABarInTurn) {
  // The bar runs from x 6 to 8, within both the first slab (0 to 10) and the second (5 to 15), and
  // far from the third (100 to 110).
  const int first = Slab(0, 0), second = Slab(5, 0), far = Slab(100, 0);
  Slab(0, 0, doc.m_layers.CreateLayer("Dibujo", 7, layer_flags::kVisible));  // not a calculation layer
  const int bar = Bar(CVector(6, 5, 0), CVector(8, 5, 0));
  EXPECT_EQ(doc.FindFirstSurfaceOnBar(bar), first);
  // The walk goes on by passing the last answer back in; 0 ends it.
  EXPECT_EQ(doc.FindNextSurfaceOnBar(bar, first), second);
  EXPECT_EQ(doc.FindNextSurfaceOnBar(bar, second), 0) << "the last slab that holds it";
  // An unknown previous handle ends the walk instead of starting it again from the first slab.
  EXPECT_EQ(doc.FindNextSurfaceOnBar(bar, far + 100), 0) << "a previous handle not in the list";
  EXPECT_EQ(doc.FindFirstSurfaceOnBar(bar + 100), 0);
}

TEST_F(SurfaceQueries, ModelPointsAndVolumes) {
  const int slab = Slab(0, 0);
  // Preset to a value no corner has, so the checks below fail if nothing is written.
  double point[3] = {-1, -1, -1};
  EXPECT_TRUE(doc.GetEntityModelPoint(slab, 0, 2, point));
  EXPECT_DOUBLE_EQ(point[0], 10);
  EXPECT_DOUBLE_EQ(point[1], 10);
  EXPECT_FALSE(doc.GetEntityModelPoint(slab + 100, 0, 0, point));
  // Covers x 2 to 12 and so meets the slab's 0 to 10 without lying wholly in it. The slab at 50 is
  // apart, and the next one has the right place but the wrong layer.
  const int inside = Slab(2, 0);
  Slab(50, 0);
  Slab(2, 0, doc.m_layers.CreateLayer("Dibujo", 7, layer_flags::kVisible));
  EXPECT_EQ(doc.ComputeEntitiesInsideEntityVolume(slab, 0x100), 1) << "surfaces of calculation layers only";
  ASSERT_EQ(doc.m_collected.GetSize(), 1);
  EXPECT_EQ(doc.m_collected.GetAt(0)->GetHandle(), inside);
  EXPECT_EQ(doc.ComputeEntitiesInsideEntityVolume(slab + 100, 0x100), 0);
  // The answer 0 comes with the old find still collected, so a caller must go by the count
  // returned.
  EXPECT_EQ(doc.m_collected.GetSize(), 1) << "untouched for an unknown handle";
  EXPECT_EQ(doc.GetSurfacesAngle(slab, inside), 0.0);
}

TEST_F(SurfaceQueries, TheSectorsMeanLevelOverASlabOrOverAWallWeighedByItsPanels) {
  // The sector's outline is in x, y pairs, a square of side 10, and its height runs from 0 to 6.
  // The slab at 2 is therefore within it and the one at 20 above it.
  const double base[] = {0, 0, 10, 0, 10, 10, 0, 10};
  auto* prism = new CPrism(base, 4, 0, 6);
  prism->AddFlags(CPrism::kClosed);
  const int sector = doc.AddEntity(prism, false, calculation, 0);
  const int low = Slab(0, 2), high = Slab(0, 20);
  const double up[] = {0, 0, 1};
  const double across[] = {2, 5, 0, 8, 5, 0};
  // Rises from 0 to 3, so its mean level is 1.5.
  const int inside = doc.CreateWall(2, across, false, up, 3, 0.2, 0, 0, false);
  // 18 m of the wall outside the sector, then 7 m that end inside it.
  const double entering[] = {30, 5, 0, 12, 5, 0, 5, 5, 0};
  const int partly = doc.CreateWall(3, entering, false, up, 3, 0.2, 0, 0, false);
  const int bar = Bar(CVector(1, 1, 1), CVector(2, 2, 1));
  // For the wall of two panels the level is (18 × 0 + 7 × 1.5) / 25 = 0.42: the outer panel adds
  // nothing to the sum but its length stays in the divisor. The inner panel counts with all its 7
  // m, although the 2 m from x 12 to 10 are outside.
  const struct {
    const char* what;
    int sector, target;
    double spacing, level;
  } cases[] = {
      {"a slab inside", sector, low, 0.5, 2},
      {"a slab above, boxes apart", sector, high, 0.5, 0},
      {"a wall inside", sector, inside, 0.5, 1.5},
      {"the outer panel counts with no level", sector, partly, 0.5, 1.5 * 7 / 25},
      {"a bar", sector, bar, 0.5, 0},
      {"a slab is no sector", low, inside, 0.5, 0},
      {"no such target", sector, bar + 1000, 0.5, 0},
      {"no spacing", sector, low, 0, 0},
      {"a spacing that is no number", sector, low, std::nan(""), 0},
  };
  // A result that is no number would fail too, since its difference is never within the tolerance.
  for (const auto& c : cases)
    EXPECT_NEAR(doc.GetSectorAlturaMediaSuperficie(c.sector, c.target, c.spacing), c.level, 1e-9) << c.what;
}

TEST_F(SurfaceQueries, TheLinesLyingInASlabThatTheHostAccepts) {
  const int slab = Slab(0, 0);
  const int lying = Bar(CVector(1, 1, 0), CVector(4, 1, 0));
  // Its foot is on the slab but its top is 3 above, so touching the slab at one end is not enough.
  const int up = Bar(CVector(5, 5, 0), CVector(5, 5, 3));
  Bar(CVector(1, 3, 0), CVector(4, 3, 0), Drawing());
  // In the slab's plane but beyond its edge at x 10.
  Bar(CVector(20, 1, 0), CVector(24, 1, 0));
  EXPECT_EQ(doc.CollectSurfaceLines(slab), 1);
  EXPECT_EQ(Collected(), std::vector<int>{lying}) << "neither a pillar, a line elsewhere nor one off the calculation layers";
  EXPECT_EQ(doc.CollectSurfaceLines(up), 0);
  EXPECT_EQ(Collected(), std::vector<int>{lying}) << "untouched by a question about no surface";
  // Nothing in the model changes between the two calls, so the drop from 1 to 0 comes from the
  // host's answer alone.
  RefuseLines();
  EXPECT_EQ(doc.CollectSurfaceLines(slab), 0);
  EXPECT_TRUE(Collected().empty()) << "emptied once the surface is known";
}

TEST_F(SurfaceQueries, EntitiesOnASlabsBorder) {
  Slab(0, 0);
  Slab(100, 0, Drawing());
  // Covers only y 2 to 6 of the edge at x 0; an entity need not reach from corner to corner.
  const int edge = Bar(CVector(0, 2, 0), CVector(0, 6, 0));
  const int inside = Bar(CVector(1, 1, 0), CVector(4, 1, 0));
  // The bar itself is on the calculation layer, so only the layer of the slab beneath it can
  // explain the refusal.
  const int plainEdge = Bar(CVector(100, 2, 0), CVector(100, 6, 0));
  auto* corner = Add(901, {CVector(10, 10, 0)}, calculation);
  auto* middle = Add(902, {CVector(5, 5, 0)}, calculation);
  const struct {
    const char* what;
    int entity;
    bool border;
  } cases[] = {
      {"a bar along an edge", edge, true},
      {"a bar inside", inside, false},
      {"along the edge of a slab on no calculation layer", plainEdge, false},
      {"a point at a corner", corner->GetHandle(), true},
      {"a point inside", middle->GetHandle(), false},
      {"no entity", 5000, false},
  };
  // The question names no slab, so the position of each entity decides which one it can match.
  for (const auto& c : cases) EXPECT_EQ(doc.IsEntityIntoSurfaceBorder(c.entity), c.border) << c.what;
}

TEST_F(SurfaceQueries, AWallsModelPointsAreThoseOfItsSurfaceModels) {
  CWall* wall = WallWithModels(0);
  ASSERT_NE(wall, nullptr);
  const int handle = wall->GetHandle();
  // Also checks that the call answers true, so the zeros preset in the array cannot pass for a
  // point.
  const auto pointOf = [&](int model, int index) {
    double at[3] = {};
    EXPECT_TRUE(doc.GetEntityModelPoint(handle, model, index, at)) << model << ", " << index;
    return CVector(at[0], at[1], at[2]);
  };
  const CSurface& model = *wall->GetSurfaceModel(0);
  // Turns true once a model point differs from the wall's point of that index, or the wall has
  // none there. Without it the loop would also pass if the document answered with the wall's own
  // points.
  bool unlikeTheWall = false;
  for (int i = 0; i < model.GetPointCount(); ++i) {
    CVector expected, own;
    ASSERT_TRUE(model.GetPoint(i, expected));
    EXPECT_TRUE(pointOf(0, i).IsEqual(expected, 1e-9)) << i;
    unlikeTheWall = unlikeTheWall || !wall->GetPoint(i, own) || !own.IsEqual(expected, 1e-9);
  }
  EXPECT_TRUE(unlikeTheWall) << "the model's points are not the wall's";
  CVector own;
  ASSERT_TRUE(wall->GetPoint(0, own));
  // Models are numbered from 0, so the count itself is the first index past the last one.
  EXPECT_TRUE(pointOf(wall->GetSurfaceModelCount(), 0).IsEqual(own, 1e-9)) << "past its models: the wall";
}

TEST_F(SurfaceQueries, EachKindTellsWhereAPointOrASegmentLiesOnIt) {
  const int slab = Slab(0, 0);
  // At y 20 the wall is clear of the slab, which ends at y 10.
  CWall* wall = WallWithModels(20);
  ASSERT_NE(wall, nullptr);
  const int wallHandle = wall->GetHandle();
  // The wall answers for its current model only, so one must be chosen before the table is run.
  wall->SetCurrentSurfaceModel(0);
  CVector onModel;
  ASSERT_TRUE(wall->GetSurfaceModel(0)->GetInteriorPoint(onModel));
  // The wall stands upright, so a point 0.01 higher is still in the model's plane and gives the
  // segment some length.
  const CVector alsoOnModel = onModel + CVector(0, 0, 0.01);
  const std::vector<CVector> square{{30, 0, 0}, {34, 0, 0}, {34, 4, 0}, {30, 4, 0}};
  const int load = doc.AddEntity(new CSLoad(CVector(0, 0, 1), square, true, 0), false, calculation, 0);
  const int line = Bar(CVector(50, 0, 0), CVector(54, 0, 0));
  // Both questions are put to every entity; a kind without the test asked for answers 0, as an
  // unknown handle does.
  const struct {
    const char* what;
    int entity;
    CVector point, first, second;
    short atPoint, alongSegment;
  } cases[] = {
      {"a slab, inside and across", slab, {5, 5, 0}, {2, 2, 0}, {8, 8, 0}, CSurface::kInside, CSurface::kInside},
      {"a slab, on its contour", slab, {0, 5, 0}, {0, 2, 0}, {0, 8, 0}, CSurface::kOnContour, CSurface::kOnContour},
      {"a slab, above it", slab, {5, 5, 1}, {2, 2, 1}, {8, 8, 1}, CSurface::kOutside, CSurface::kOutside},
      {"a wall's current model", wallHandle, onModel, onModel, alsoOnModel, CSurface::kInside, CSurface::kInside},
      {"a surface load has a point test only", load, {32, 2, 0}, {31, 1, 0}, {33, 3, 0}, CSLoad::kInsideArea, 0},
      {"a line has neither", line, {52, 0, 0}, {50, 0, 0}, {54, 0, 0}, 0, 0},
      {"no entity", 9999, {5, 5, 0}, {2, 2, 0}, {8, 8, 0}, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(doc.ComputePointInSurface(c.entity, c.point), c.atPoint) << c.what;
    EXPECT_EQ(doc.ComputeSegmentInSurface(c.entity, c.first, c.second), c.alongSegment) << c.what;
  }
  // The same point was inside a moment ago, so the 0 comes from clearing the current model, not
  // from the geometry.
  wall->SetCurrentSurfaceModel(-1);
  EXPECT_EQ(doc.ComputePointInSurface(wallHandle, onModel), 0) << "a wall without a current model";
}

TEST_F(SurfaceQueries, TheSlabsConnectedToASlabShareAStretchOfAnEdge) {
  const int slab = Slab(0, 0);
  const int beside = Slab(10, 0);
  // Meets the first slab only at (10, 10), but shares the whole edge at y 10 with the slab beside
  // it, which is why it turns up in the later question.
  const int cornerOnly = Quad({{10, 10, 0}, {20, 10, 0}, {20, 20, 0}, {10, 20, 0}});
  // Upright on the edge at y 0, from x 2 to 8: neither an equal length nor a common plane is
  // needed.
  const int standing = Quad({{2, 0, 0}, {8, 0, 0}, {8, 0, 3}, {2, 0, 3}});
  Slab(0, 3);
  // Its edge runs from y 5 to 15 and the slab's from 0 to 10, so they share y 5 to 10.
  const int halfAlong = Quad({{-10, 5, 0}, {0, 5, 0}, {0, 15, 0}, {-10, 15, 0}});
  // Shares the whole edge at x 0, so only its layer keeps it out.
  Slab(-10, 0, Drawing());
  const int aside = Slab(100, 0);
  EXPECT_EQ(doc.ComputeConnectedSurfaces(slab), 3);
  EXPECT_EQ(Collected(), (std::vector<int>{beside, standing, halfAlong}))
      << "not a corner alone, a slab above, one off the calculation layers, nor itself";
  // No neighbours is an ordinary answer for a real surface, so the earlier finds are cleared.
  EXPECT_EQ(doc.ComputeConnectedSurfaces(aside), 0);
  EXPECT_TRUE(Collected().empty()) << "emptied once the surface is known";
  EXPECT_EQ(doc.ComputeConnectedSurfaces(beside), 2);
  EXPECT_EQ(Collected(), (std::vector<int>{slab, cornerOnly}));
  EXPECT_EQ(doc.ComputeConnectedSurfaces(Bar(CVector(0, 0, 0), CVector(1, 0, 0))), 0);
  EXPECT_EQ(Collected(), (std::vector<int>{slab, cornerOnly})) << "untouched by a question about no surface";
}
