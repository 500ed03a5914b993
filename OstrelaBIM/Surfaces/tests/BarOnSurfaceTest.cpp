// Where a bar lies against a real slab and a real prism: on an edge, in the area, standing on the
// slab or rising from it, and how much of it lies inside.
#include <gtest/gtest.h>

#include <cmath>

#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/tests/SurfaceTestSupport.h"

using surface_test::Horizontal;
using surface_test::Rectangle;

namespace {

// A 2 x 2 slab at z = 0 with a shaft from (1.2, 1.2) to (1.6, 1.6).
class BarOnSurface : public ::testing::Test {
 protected:
  // The slab member is built before this body runs, so the shaft is cut into a finished outline.
  BarOnSurface() { slab.AddShaftFromLocalPoints(Rectangle(1.2, 1.2, 1.6, 1.6).data(), 4); }
  CSurface slab = Horizontal(Rectangle(0, 0, 2, 2));
};

// A pillar from (0.5, 0.5, 0) up 3, leaning by the angle in degrees.
CLine Leaning(double degrees) {
  // The top stays at height 3 and only moves sideways: 10.05 degrees give about 0.53 and 11
  // degrees about 0.58, so the top is still over the slab in both.
  const double d = 3 * std::tan(degrees * M_PI / 180);
  return CLine(CVector(0.5, 0.5, 0), CVector(0.5 + d, 0.5, 3));
}

// Asks each bar four questions at once, so a row also shows which answers exclude one another: a
// bar lying on the slab neither stands on it nor rises from it. The two leaning rows enclose the
// largest lean accepted, between 10.05 and 11 degrees.
TEST_F(BarOnSurface, EdgeAreaStandingAndRising) {
  struct Case {
    const char* what;
    CLine bar;
    bool onEdge, on, stands, rises;
  };
  // The hanging pillar stands but does not rise, while the one drawn from the top down does both:
  // what counts is the side of the slab the bar is on, not the order of its ends.
  const Case cases[] = {
      {"along the outline", CLine(CVector(0, 0, 0), CVector(2, 0, 0)), true, true, false, false},
      {"along a shaft's side", CLine(CVector(1.2, 1.2, 0), CVector(1.6, 1.2, 0)), true, true, false, false},
      {"across the area", CLine(CVector(0.5, 0.5, 0), CVector(1, 0.5, 0)), false, true, false, false},
      {"in the plane, outside", CLine(CVector(3, 0, 0), CVector(4, 0, 0)), false, false, false, false},
      {"0.1 above", CLine(CVector(0.5, 0.5, 0.1), CVector(1, 0.5, 0.1)), false, false, false, false},
      {"of no length", CLine(CVector(0.5, 0.5, 0), CVector(0.5, 0.5, 0)), false, false, false, false},
      {"a pillar standing on it", Leaning(0), false, false, true, true},
      {"a pillar hanging from it", CLine(CVector(0.5, 0.5, 0), CVector(0.5, 0.5, -3)), false, false, true, false},
      {"a pillar from above to its face", CLine(CVector(0.5, 0.5, 3), CVector(0.5, 0.5, 0)), false, false, true, true},
      {"leaning 10.05 degrees", Leaning(10.05), false, false, true, true},
      {"leaning 11 degrees", Leaning(11), false, false, false, false},
      {"a pillar in the shaft", CLine(CVector(1.4, 1.4, 0), CVector(1.4, 1.4, 3)), false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.bar.LiesOnSurfaceEdge(slab), c.onEdge);
    EXPECT_EQ(c.bar.LiesOnSurface(slab), c.on);
    // The same question from the slab's side has to give the same answer in each row.
    EXPECT_EQ(slab.LiesOnSurface(c.bar), c.on) << "the slab asks the bar";
    EXPECT_EQ(c.bar.StandsOnSurface(slab), c.stands);
    EXPECT_EQ(c.bar.RisesFromSurface(slab), c.rises);
  }
}

// The path's first leg runs along the slab's edge and would pass as a bar; its third vertex alone
// turns the answers to false. The second half puts a line where a surface is expected, even one
// that coincides with the bar.
TEST_F(BarOnSurface, OnlyTwoVertexElementsAgainstSurfacesAnswer) {
  CLine path(CVector(0, 0, 0), CVector(2, 0, 0));
  path.AddPointXYZ(2, 2, 0);
  EXPECT_FALSE(path.LiesOnSurfaceEdge(slab));
  EXPECT_FALSE(path.LiesOnSurface(slab));
  EXPECT_FALSE(slab.LiesOnSurface(path));
  const CLine notASurface(CVector(0, 0, 0), CVector(2, 0, 0));
  const CLine bar(CVector(0, 0, 0), CVector(2, 0, 0));
  EXPECT_FALSE(bar.LiesOnSurfaceEdge(notASurface));
  EXPECT_FALSE(bar.LiesOnSurface(notASurface));
  EXPECT_FALSE(Leaning(0).StandsOnSurface(notASurface));
  EXPECT_FALSE(Leaning(0).RisesFromSurface(notASurface));
}

// The codes as the rows show them: 2 when both ends are inside, 3 when one is, 1 when none is, and
// 0 for an entity that is neither slab nor prism. The sampled test answers a different question,
// how much of the bar lies inside, and so can disagree with a code of 3.
TEST_F(BarOnSurface, VerticesAndSamplesInsideASlabOrAPrism) {
  const double base[] = {0, 0, 2, 0, 2, 2, 0, 2};
  // The box stands on the slab's outline and reaches from z = 0 to z = 2.
  const CPrism box(base, 4, 0, 2);
  struct Case {
    const char* what;
    CLine bar;
    int inSlab, inBox;
    bool sampledInBox;
  };
  // In the last two rows the eleven samples are 0.1 apart. From 1.85 the samples at 1.85 and 1.95
  // are below the top at 2, which is enough; from 1.95 only the first is, which is not. Both bars
  // have one end inside, so their code is 3 either way.
  const Case cases[] = {
      // The prism takes points on its bottom face as inside.
      {"both ends on the slab, in the box", CLine(CVector(0.5, 0.5, 0), CVector(1, 0.5, 0)), 2, 2, true},
      {"one end on the slab", CLine(CVector(0.5, 0.5, 0), CVector(3, 0.5, 0)), 3, 3, true},
      {"off both", CLine(CVector(3, 3, 0), CVector(4, 4, 0)), 1, 1, false},
      {"through the box's middle", CLine(CVector(1, 1, 0.5), CVector(1, 1, 1.5)), 1, 2, true},
      {"two of eleven samples inside", CLine(CVector(1, 1, 1.85), CVector(1, 1, 2.85)), 1, 3, true},
      {"one of eleven samples inside", CLine(CVector(1, 1, 1.95), CVector(1, 1, 2.95)), 1, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.bar.ClassifyInside(slab), c.inSlab);
    EXPECT_EQ(c.bar.ClassifyInside(box), c.inBox);
    // Through the base class the two-argument call returns the code, whereas the one-argument call
    // below returns the sampled yes or no.
    EXPECT_EQ(static_cast<const CEntity&>(c.bar).IsInsideEntity(box, 0), c.inBox) << "the automation's";
    EXPECT_EQ(c.bar.IsInsideEntity(box), c.sampledInBox);
  }
  const CLine other(CVector(0, 0, 0), CVector(1, 0, 0));
  EXPECT_EQ(other.ClassifyInside(other), 0) << "neither a surface nor a prism";
  // All three vertices are in the box, so the polyline gets 2 from the vertex test although the
  // sampled test turns it down.
  CLine path(CVector(1, 1, 0.5), CVector(1, 1, 1));
  path.AddPointXYZ(1, 1.5, 1);
  EXPECT_EQ(path.ClassifyInside(box), 2) << "every vertex of a polyline";
  EXPECT_FALSE(path.IsInsideEntity(box)) << "only bars are sampled";
}

}  // namespace
