// The CSG solid of a rendered linear element: a round bar or tube as one closed solid facing out,
// a tube without wall as a bar, any other section as the prism with its holes cut through, and
// only elements the clip box's faces cut.
#include <gtest/gtest.h>

#include <cmath>

#include "OstrelaBIM/Geometry/BoundingCube.h"
#include "OstrelaBIM/Geometry/CSGPolygon.h"
#include "OstrelaBIM/Linear/tests/LineTestSupport.h"

using line_test::Path;

namespace {

// A bar counts 12 side faces and 2 caps, 14 polygons. A tube counts 4 * 12 = 48: outer side, bore,
// and a ring of 12 faces at either end.
constexpr int kDivisions = 12;

// The axis runs along x from 0 to 3 and the outer radius stays 0.1, numbers the tests below rely
// on. An inner radius of 0 asks for a bar, and 0.1 leaves no wall.
std::unique_ptr<CLine> Tube(double inner) {
  auto tube = Path({CVector(0, 0, 0), CVector(3, 0, 0)});
  PipeRenderInfo pipe;
  pipe.outerRadius = 0.1;
  pipe.innerRadius = inner;
  pipe.circleDivisions = kDivisions;
  tube->SetPipeRenderInfo(pipe);
  return tube;
}

CVector Position(const CCSGPolygon& polygon, std::size_t i) {
  const CCSGVector& p = *polygon.m_vertices[i]->position;
  return CVector(p.x, p.y, p.z);
}

// Reads the plane stored with the polygon rather than working the normal out from its vertices, so
// a plane that disagrees with the expected facing shows up in the tests.
CVector Normal(const CCSGPolygon& polygon) {
  const CCSGVector& n = polygon.m_plane->Normal();
  return CVector(n.x, n.y, n.z);
}

// The area of the solid's faces that face along +x: the end cap.
double EndCapArea(const CCSG& solid) {
  double area = 0;
  for (const auto& polygon : solid.m_polygons) {
    // Sides and the start cap drop out here. What remains is summed, so the result does not depend
    // on how many pieces the cutting leaves the cap in.
    if (Normal(*polygon).x < 1 - 1e-9) continue;
    CCSGVectorList outline;
    for (const auto& v : polygon->m_vertices) outline.push_back(v->position);
    // The Newell vector of a flat outline is twice its area long, hence the half in the next line.
    const CCSGVector n = CSGNewellVector(outline);
    area += 0.5 * std::sqrt(n.Dot(n));
  }
  return area;
}

}  // namespace

TEST(LineSolid, RoundSectionsAreOneClosedSolidFacingOut) {
  const struct {
    const char* what;
    double inner;
    std::size_t polygons;
  } cases[] = {{"bar", 0, kDivisions + 2}, {"tube", 0.08, 4 * kDivisions}, {"tube without wall", 0.1, kDivisions + 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<CCSGPtr> solids;
    EXPECT_EQ(Tube(c.inner)->BuildSolid(solids, nullptr, nullptr), 1);
    ASSERT_EQ(solids.size(), 1u);
    ASSERT_EQ(solids[0]->m_polygons.size(), c.polygons);
    for (const auto& polygon : solids[0]->m_polygons) {
      const CVector n = Normal(*polygon);
      const CVector p = Position(*polygon, 0);
      // Caps have an x component of 1 or -1 and sides one near 0, so 0.5 separates them.
      if (std::fabs(n.x) > 0.5) {
        EXPECT_NEAR(std::fabs(n.x), 1, 1e-9);
        EXPECT_NEAR(p.x, n.x > 0 ? 3 : 0, 1e-9) << "each cap faces away from the other end";
        continue;
      }
      // The y and z of a vertex are its offset from the axis, so the sign of this product tells
      // whether the face looks away from the axis or towards it.
      const double radial = n.y * p.y + n.z * p.z;
      const double r = std::hypot(p.y, p.z);
      // 0.09 lies between the two radii, 0.08 and 0.1. One vertex is enough, as a side face has
      // its corners at one radius.
      if (r > 0.09) EXPECT_GT(radial, 0) << "the outer side faces out";
      else EXPECT_LT(radial, 0) << "the bore's side faces into the bore";
    }
  }
}

TEST(LineSolid, TheMatrixCarriesTheWholeTube) {
  // Points multiply from the left: x goes to y, y to -x, and z rises by 5. The tube's end (3, 0,
  // 0) therefore lands at (0, 3, 5).
  CMat4x4 quarterTurn;
  quarterTurn.m[0][0] = quarterTurn.m[1][1] = 0;
  quarterTurn.m[0][1] = 1;
  quarterTurn.m[1][0] = -1;
  quarterTurn.m[3][2] = 5;
  std::vector<CCSGPtr> solids;
  ASSERT_EQ(Tube(0.08)->BuildSolid(solids, nullptr, &quarterTurn), 1);
  ASSERT_EQ(solids.size(), 1u);
  for (const auto& polygon : solids[0]->m_polygons)
    for (std::size_t i = 0; i < polygon->m_vertices.size(); ++i) {
      const CVector p = Position(*polygon, i);
      EXPECT_LE(std::fabs(p.x), 0.1 + 1e-9);
      EXPECT_GE(p.y, -1e-9);
      EXPECT_LE(p.y, 3 + 1e-9) << "the end circle lies where the matrix puts the end";
      EXPECT_NEAR(p.z, 5, 0.1 + 1e-9);
    }
}

TEST(LineSolid, HolesAreCutThroughOtherSections) {
  const double square[] = {-1, -1, 1, -1, 1, 1, -1, 1};
  const double triangle[] = {0, 0.5, -0.5, -0.5, 0.5, -0.5};
  // The slot starts at y = 0.6, above the triangle's tip at 0.5, so the holes do not overlap and
  // their areas simply subtract: 4 - 0.5 - 0.32 = 3.18. Its corners run the other way round from
  // those of the square and the triangle.
  const double slot[] = {-0.8, 0.6, -0.8, 0.8, 0.8, 0.8, 0.8, 0.6};
  const struct {
    const char* what;
    int holes;
    double area;
  } cases[] = {{"no hole", 0, 4}, {"a triangle", 1, 4 - 0.5}, {"a triangle and a slot", 2, 4 - 0.5 - 1.6 * 0.2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto bar = Path({CVector(0, 0, 0), CVector(2, 0, 0)});
    ASSERT_TRUE(bar->SetSectionRenderInfo(4, square, c.holes ? 3 : 0, triangle, 0, 7));
    if (c.holes == 2) {
      ASSERT_EQ(bar->AddRenderHole(4, slot, nullptr), 1);
    }
    std::vector<CCSGPtr> solids;
    EXPECT_EQ(bar->BuildSolid(solids, nullptr, nullptr), 1);
    ASSERT_EQ(solids.size(), 1u);
    EXPECT_NEAR(EndCapArea(*solids[0]), c.area, 1e-9);
  }
}

TEST(LineSolid, OnlyRenderedElementsTheBoxFacesCutGetASolid) {
  auto eaten = Tube(0);
  // The trims add up to 3.5 on an element 3 long, so nothing is left to build. The answer is still
  // 1, which is why answer and solid count are checked apart.
  ASSERT_EQ(eaten->SetRenderOffsets(2, 1.5), 1);
  CBoundingCube around, across;
  const CVector aroundCorners[] = {CVector(-1, -1, -1), CVector(4, 1, 1)};
  // This box begins at x = 1, so that face cuts the tube, while the other box holds the tube
  // entirely.
  const CVector acrossCorners[] = {CVector(1, -1, -1), CVector(4, 1, 1)};
  around.SetFromPoints(aroundCorners, nullptr, 2);
  across.SetFromPoints(acrossCorners, nullptr, 2);
  const struct {
    const char* what;
    std::unique_ptr<CLine> line;
    const CBoundingCube* clip;
    int answer;
    std::size_t solids;
  } cases[] = {{"wire element", Path({CVector(0, 0, 0), CVector(3, 0, 0)}), nullptr, 0, 0},
               {"eaten by its trims", std::move(eaten), nullptr, 1, 0},
               {"inside the box, off its faces", Tube(0), &around, 0, 0},
               {"crossing a face", Tube(0), &across, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<CCSGPtr> solids;
    EXPECT_EQ(c.line->BuildSolid(solids, c.clip, nullptr), c.answer);
    EXPECT_EQ(solids.size(), c.solids);
  }
}
