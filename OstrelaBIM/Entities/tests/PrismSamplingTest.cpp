// The prism's faces as sample points, and what a level sheet's samples tell about it: the mean
// level inside it, the sheet's contact with it and the slabs' share of its floor.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Geometry/Tolerance.h"

namespace {

const CVector kUp(0, 0, 1);
// 2 x 1, counter-clockwise.
const double kRectangle[] = {0, 0, 2, 0, 2, 1, 0, 1};

CVector At(double level) { return CVector(0, 0, level); }

// A level sheet over [0, size] x [0, size] at z, tilted by slope (z grows by slope per unit of x),
// sampled at the centres of square cells of the spacing.
class CSheet : public CEntity {
 public:
  CSheet(double size, double z, double slope = 0) : m_size(size), m_z(z), m_slope(slope) {
    m_box.m_min = CVector(0, 0, z);
    m_box.m_max = CVector(size, size, z + slope * size);
  }
  bool IsSurfaceKind() const override { return true; }
  int GetNormal(int, CVector& out) const override {
    out = CVector(-m_slope, 0, 1);
    return 1;
  }
  int GetPlane(CPlane& out, int) const override {
    CVector normal(-m_slope, 0, 1);
    normal.Normalize();
    out.SetFromPointNormal(CVector(0, 0, m_z), normal);
    return 1;
  }
  double GetBaseArea() const override { return m_size * m_size * std::hypot(1, m_slope); }
  int Discretize(int, double spacing, std::vector<CVector*>& points, CVector& normal, bool& borrowed,
                 int) override {
    borrowed = false;
    GetNormal(0, normal);
    const int cells = int(std::ceil(m_size / spacing));
    const double step = m_size / cells;
    for (int i = 0; i < cells; ++i)
      for (int j = 0; j < cells; ++j) {
        const double x = (i + 0.5) * step;
        points.push_back(new CVector(x, (j + 0.5) * step, m_z + m_slope * x));
      }
    return int(points.size());
  }

 private:
  double m_size, m_z, m_slope;
};

// Frees what Discretize handed out.
struct Owned {
  std::vector<CVector*> points;
  ~Owned() {
    for (CVector* p : points) delete p;
  }
};

}  // namespace

TEST(PrismSampling, FacesAsCellCentres) {
  const double lShape[] = {0, 0, 2, 0, 2, 1, 1, 1, 1, 2, 0, 2};
  struct Case {
    const char* name;
    const double* base;
    int n;
    double height;
    int face;
    int points;
    CVector normal;
  };
  const Case cases[] = {
      {"side 0: 2 x 3 in cells of 0.5", kRectangle, 4, 3, 0, 4 * 6, {0, -1, 0}},
      {"the closing side", kRectangle, 4, 3, 3, 2 * 6, {-1, 0, 0}},
      {"a side of a negative height", kRectangle, 4, -3, 1, 2 * 6, {1, 0, 0}},
      {"the rectangular base", kRectangle, 4, 3, 4, 4 * 2, {0, 0, -1}},
      {"the rectangular top", kRectangle, 4, 3, 5, 4 * 2, {0, 0, 1}},
      {"an L-shaped top: the cells inside it", lShape, 6, 1, 7, 12, {0, 0, 1}},
      {"no such face", kRectangle, 4, 3, 6, 0, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPrism prism(At(1), c.base, c.n, kUp, c.height);
    Owned samples;
    CVector normal;
    bool borrowed = true;
    EXPECT_EQ(prism.Discretize(c.face, 0.5, samples.points, normal, borrowed, 0), c.points);
    ASSERT_EQ(int(samples.points.size()), c.points);
    EXPECT_FALSE(borrowed);
    if (!c.points) continue;
    EXPECT_TRUE(normal.IsEqual(c.normal, 1e-12));
    for (const CVector* p : samples.points) {
      EXPECT_TRUE(prism.IsPointInside(*p)) << p->x << ", " << p->y << ", " << p->z;
    }
  }
  CPrism open(At(0), kRectangle, 4, kUp, 1);
  open.SetFlags(CPrism::kClosed, false);
  Owned none;
  CVector normal;
  bool borrowed = false;
  EXPECT_EQ(open.Discretize(3, 0.5, none.points, normal, borrowed, 0), 0) << "an open base has no closing side";
}

TEST(PrismSampling, MeanLevelOfASheetInside) {
  const CPrism prism(At(0), kRectangle, 4, kUp, 3);
  CSheet sloped(1, 1, 1);  // from z 1 at x 0 to z 2 at x 1
  EXPECT_NEAR(prism.GetMeanLevelInside(sloped, 0.1), 1.5, 1e-9);
  CSheet above(1, 5);
  EXPECT_EQ(prism.GetMeanLevelInside(above, 0.1), 0) << "the boxes miss";
  // A sliver at x 0.96 to 1, between the sheet's last cell centres and its edge.
  const double sliver[] = {0.96, 0, 1, 0, 1, 1};
  const CPrism between(At(0), sliver, 3, kUp, 2);
  CSheet level(1, 1);
  EXPECT_EQ(between.GetMeanLevelInside(level, 0.1), 0) << "no point inside";
}

TEST(PrismSampling, ContactOfASheetOnItsTop) {
  const CPrism prism(At(0), kRectangle, 4, kUp, 1);
  CSheet onTop(2, 1);  // half of it over the prism
  const CPrism::Contact contact = prism.ComputeSurfaceContact(onTop, 0.25, 0.05);
  EXPECT_TRUE(contact.normal.IsEqual(kUp, 1e-12));
  EXPECT_NEAR(contact.area, 2, 1e-9);
  CSheet apart(2, 1.2);
  EXPECT_EQ(prism.ComputeSurfaceContact(apart, 0.25, 0.05).area, 0) << "beyond the offset";
}

TEST(PrismSampling, FloorAreaWithTheSlabsInside) {
  const CPrism prism(At(0), kRectangle, 4, kUp, 3);
  CSheet slab(1, 1.5);  // a 1 x 1 mezzanine inside
  CSheet steep(1, 1.5, 2);  // over 60 degrees: no slab
  CSheet onTheFloor(1, 0);  // on its floor face
  EXPECT_NEAR(prism.GetFloorAreaWithSlabs({&slab}), 2 + 1, 1e-9);
  EXPECT_NEAR(prism.GetFloorAreaWithSlabs({&steep, &onTheFloor}), 2, 1e-9);
}
