// The distribution of surface loads: where points lie, the load at a point, the points over the
// surface's lines and the strips of an area load.
#include <gtest/gtest.h>

#include <cmath>

#include "OstrelaBIM/Linear/LoadSurface.h"
#include "OstrelaBIM/Linear/SLoad.h"

namespace {

const CVector kUp(0, 0, 1);

// A closed outline facing up at elevation 0, pushed down with 2 at all three values, so the load
// on it is uniform: (0, 0, -2) everywhere.
CSLoad Area(const std::vector<CVector>& points) {
  CSLoad load(kUp, points, true, 0);
  load.SetLoad(CVector(0, 0, -1), 2, 2, 2);
  return load;
}

// A slab with longitudinal lines along x and supporting elements nowhere.
class CSlabDouble : public CEntity, public ILoadSurface {
 public:
  // Tests push lines made with new into the public list and never delete them; the double owns
  // them and frees them here.
  ~CSlabDouble() override {
    for (CLineSurface* line : lines) delete line;
  }
  const std::vector<CLineSurface*>& GetLongitudinalLines() const override { return lines; }
  void AddSupportCrossings(CLineSurface&, const CVector&, const CVector&, const CVector&, DWORD flags,
                           bool) override {
    // Keeps the flags alone, in call order, so a test can compare the whole sequence of calls
    // without any real crossing geometry.
    supportFlags.push_back(flags);
  }
  bool HasTwoWayLines() const override { return false; }
  bool IsTwoWayOnly() const override { return false; }
  CVector GetAxisDirection() const override { return CVector(1, 0, 0); }
  CVector GetAxisNormal() const override { return CVector(0, 1, 0); }
  // Accepts every point, so nothing is dropped for lying off the slab.
  bool ContainsLocalPoint(double, double) const override { return true; }
  void AddSurfaceLoad(int) override {}
  bool GetPlacementMatrix(double, CMat4x4&) const override { return false; }

  std::vector<CLineSurface*> lines;
  std::vector<DWORD> supportFlags;
};

// Reads y from the first point of each strip only. That is enough because the strips run along x,
// so both ends share one y.
std::vector<double> StripYs(const CSLoad& load) {
  std::vector<double> ys;
  for (const auto& strip : load.GetStrips()) ys.push_back(strip->GetPoint(0)->dY);
  return ys;
}

TEST(SLoadDistribution, ARectangleCutEveryUnit) {
  CSLoad load = Area({CVector(0, 0, 0), CVector(4, 0, 0), CVector(4, 2, 0), CVector(0, 2, 0)});
  // The height of 2 cut every 1 gives two strips, each at the middle of its band: 0.5 and 1.5.
  EXPECT_EQ(load.ComputeDecomposition(1), 1);
  EXPECT_EQ(StripYs(load), (std::vector<double>{0.5, 1.5}));
  for (const auto& strip : load.GetStrips()) {
    ASSERT_EQ(strip->GetCount(), 2);
    EXPECT_NEAR(strip->GetPoint(0)->dX, 0, 1e-9);
    EXPECT_NEAR(strip->GetPoint(1)->dX, 4, 1e-9);
  }
  int maxPoints = 0;
  // Returns the number of strips and puts the largest point count of a strip in maxPoints. Two
  // points of three coordinates are what the six doubles of xyz hold.
  EXPECT_EQ(load.BeginExtractSurfaceLines(0, maxPoints), 2);
  EXPECT_EQ(maxPoints, 2);
  double xyz[6];
  int references[2];
  // Each call hands out the next strip, so the same call made three times gives 2, 2 and then 0.
  // The references array may be null, as in the later calls.
  EXPECT_EQ(load.GetSurfaceLine(0, xyz, references, nullptr, 2), 2);
  EXPECT_NEAR(xyz[1], 0.5, 1e-9);
  EXPECT_EQ(load.GetSurfaceLine(0, xyz, nullptr, nullptr, 2), 2);
  EXPECT_EQ(load.GetSurfaceLine(0, xyz, nullptr, nullptr, 2), 0) << "after the last strip";
  // A spacing of 0 is refused, and the strips of the earlier cut do not survive the refusal.
  EXPECT_EQ(load.ComputeDecomposition(0), 0);
  EXPECT_TRUE(load.GetStrips().empty());
}

TEST(SLoadDistribution, AUShapeGivesTwoPiecesAcrossItsNotch) {
  // The notch takes x from 2 to 4 and is open from y = 1 upwards. A strip at y = 0.5 runs unbroken
  // from 0 to 6, while the one at 2.5 falls into the pieces 0 to 2 and 4 to 6.
  CSLoad load = Area({CVector(0, 0, 0), CVector(6, 0, 0), CVector(6, 4, 0), CVector(4, 4, 0), CVector(4, 1, 0),
                      CVector(2, 1, 0), CVector(2, 4, 0), CVector(0, 4, 0)});
  ASSERT_EQ(load.ComputeDecomposition(1), 1);
  int acrossNotch = 0;
  for (const auto& strip : load.GetStrips())
    if (std::fabs(strip->GetPoint(0)->dY - 2.5) < 1e-9) ++acrossNotch;
  EXPECT_EQ(acrossNotch, 2);
  EXPECT_EQ(StripYs(load).front(), 0.5) << "one whole strip below the notch";
}

TEST(SLoadDistribution, ALargeContourIsCutFully) {
  // Ten units of height cut every 5 give strips at 2.5 and 7.5. Both have to reach from x = 0 to x
  // = 5000, so a cut that stopped short on a long contour would fail here.
  CSLoad load = Area({CVector(0, 0, 0), CVector(5000, 0, 0), CVector(5000, 10, 0), CVector(0, 10, 0)});
  ASSERT_EQ(load.ComputeDecomposition(5), 1);
  ASSERT_EQ(load.GetStrips().size(), 2u);
  for (const auto& strip : load.GetStrips()) {
    EXPECT_NEAR(strip->GetPoint(0)->dX, 0, 1e-6);
    EXPECT_NEAR(strip->GetPoint(strip->GetCount() - 1)->dX, 5000, 1e-6);
  }
  // A height of 1 cut every 1e-6 would need a million strips; the call answers 0 instead of making
  // them.
  CSLoad tiny = Area({CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 1, 0), CVector(0, 1, 0)});
  EXPECT_EQ(tiny.ComputeDecomposition(1e-6), 0) << "more strips than allowed";
}

TEST(SLoadDistribution, WhereAPointLies) {
  CSLoad area = Area({CVector(0, 0, 0), CVector(4, 0, 0), CVector(4, 2, 0), CVector(0, 2, 0)});
  CSLoad line(kUp, {CVector(0, 0, 0), CVector(4, 0, 0)}, false, 0);
  struct Case {
    const char* name;
    const CSLoad* load;
    CVector point;
    int place;
  };
  const Case cases[] = {
      {"a little off the plane", &area, CVector(1, 1, 2e-8), CSLoad::kOutside},
      {"inside the area", &area, CVector(1, 1, 0), CSLoad::kInsideArea},
      {"a vertex of the area", &area, CVector(4, 2, 0), CSLoad::kOnEdge},
      {"on the closing edge", &area, CVector(0, 1, 0), CSLoad::kOnEdge},
      {"outside the area", &area, CVector(5, 1, 0), CSLoad::kOutside},
      {"a vertex of the line", &line, CVector(4, 0, 0), CSLoad::kOnContourPoint},
      {"on the line", &line, CVector(2, 0.0009, 0), CSLoad::kOnEdge},
      {"beside the line", &line, CVector(2, 0.01, 0), CSLoad::kOutside},
  };
  for (const Case& c : cases) EXPECT_EQ(c.load->ClassifyPoint(c.point), c.place) << c.name;
}

TEST(SLoadDistribution, TheLoadAtAPoint) {
  CSLoad area = Area({CVector(0, 0, 0), CVector(4, 0, 0), CVector(4, 2, 0), CVector(0, 2, 0)});
  CVector load;
  ASSERT_EQ(area.GetLoadVectorAtPoint(CVector(4, 0, 0), load), 1);
  EXPECT_EQ(load, CVector(0, 0, -2)) << "direction times M1 at a contour point";
  // A point off the load answers 0, so the vector is meaningful only after a result of 1.
  EXPECT_EQ(area.GetLoadVectorAtPoint(CVector(9, 9, 0), load), 0);
  CSLoad point(kUp, {CVector(1, 1, 0)}, false, 0);
  point.SetLoad(CVector(0, 0, -1), 3, 3, 3);
  ASSERT_EQ(point.GetLoadVectorAtPoint(CVector(1, 1, 0), load), 1);
  EXPECT_EQ(load, CVector(0, 0, -3)) << "a vector, as every other kind";
  CSLoad sloped = Area({CVector(0, 0, 0), CVector(4, 0, 0), CVector(4, 2, 0), CVector(0, 2, 0)});
  // The values 1, 3 and 5 belong to the first three corners, (0,0), (4,0) and (4,2). The plane
  // through them is 1 + x/2 + y, which at (2,1) gives 1 + 1 + 1 = 3, pointing down.
  sloped.SetLoad(CVector(0, 0, -1), 1, 3, 5);
  ASSERT_EQ(sloped.GetLoadVectorAtPoint(CVector(2, 1, 0), load), 1);
  EXPECT_NEAR(load.z, -3, 1e-12) << "the plane of the first three top points";
}

TEST(SLoadDistribution, PointsOverTheSurface) {
  CSlabDouble slab;
  // The order of the pushes matters: a point's nReference is the negated, one-based position of
  // its line, so y = 1 is -1 and y = 0 is -2.
  slab.lines.push_back(new CLineSurface(-10, 1, 10, 1, 0));
  slab.lines.push_back(new CLineSurface(-10, 0, 10, 0, 0));
  CSLoad area = Area({CVector(0, 0, 0), CVector(4, 0, 0), CVector(4, 2, 0), CVector(0, 2, 0)});
  int count = -1;
  EXPECT_EQ(area.ComputeOverSurfacePoints(&slab, 0, count), 0);
  // The first edge lies on line 2; the two sides cross line 1; the closed contour does not repeat
  // its first point.
  ASSERT_EQ(count, 6);
  const CLineSurface& points = area.GetOverSurfaceList();
  // Walking the contour gives (0,0), (4,0), (4,1), (4,2), (0,2) and (0,1). The first two lie on
  // the line y = 0; the third is where the right side crosses y = 1.
  EXPECT_EQ(points.GetPoint(0)->nReference, -2);
  EXPECT_EQ(points.GetPoint(1)->nReference, -2);
  EXPECT_EQ(points.GetPoint(1)->dwFlags, 7u | 1u) << "the edge's end, and the next edge's start";
  EXPECT_EQ(points.GetPoint(2)->nReference, -1);
  EXPECT_EQ(points.GetPoint(2)->dwFlags, 2u);
  // Four calls, as many as the rectangle has edges; the first one, whose edge lies along a slab
  // line, carries 5 instead of 1.
  EXPECT_EQ(slab.supportFlags, (std::vector<DWORD>{5, 1, 1, 1}));

  // Room for eight points although only six exist. The loads are filled with 99 so that zeros in
  // the last slot, doubles 21 to 23, show that the call clears what it does not use.
  double xyz[3 * 8];
  double loads[3 * 8];
  for (double& v : loads) v = 99;
  EXPECT_EQ(area.GetOverSurfacePoints(xyz, loads, nullptr, nullptr, 8), 0);
  EXPECT_EQ(CVector(loads[0], loads[1], loads[2]), CVector(0, 0, -2));
  EXPECT_EQ(CVector(loads[21], loads[22], loads[23]), CVector(0, 0, 0)) << "past the count";
}

TEST(SLoadDistribution, ALineLoadGainsTheProjectionsOfItsEnds) {
  // This slab has no lines, so the points between the two ends, which have kind 1, come from the
  // load itself: one of kind 2 when perpendicular, two of kind 9 when slanted.
  CSlabDouble slab;
  struct Case {
    const char* name;
    CVector end;
    std::vector<DWORD> kinds;
  };
  const Case cases[] = {
      {"perpendicular to the axis", CVector(0, 4, 0), {1, 2, 1}},
      {"slanted", CVector(2, 4, 0), {1, 9, 9, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSLoad line(kUp, {CVector(0, 0, 0), c.end}, false, 0);
    int count = 0;
    line.ComputeOverSurfacePoints(&slab, 0, count);
    std::vector<DWORD> kinds;
    for (int i = 0; i < count; ++i) kinds.push_back(line.GetOverSurfaceList().GetPoint(i)->dwFlags);
    EXPECT_EQ(kinds, c.kinds);
  }
  CSLoad point(kUp, {CVector(1, 1, 0)}, false, 0);
  // The call still answers 0 for a point load but does not write the count; the -1 would show a
  // write.
  int untouched = -1;
  EXPECT_EQ(point.ComputeOverSurfacePoints(&slab, 0, untouched), 0);
  EXPECT_EQ(untouched, -1);
}

}  // namespace
