// Input that leaves nothing to compute: the union run twice, a projection along the plane and
// outlines without area. Each gives no result instead of a repeated, stale or flat one.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "OstrelaBIM/Geometry/CSG.h"
#include "OstrelaBIM/Geometry/PolygonClipper.h"
#include "OstrelaBIM/Geometry/PolygonUnion.h"
#include "TestSupport.h"

TEST(DegenerateInput, GivesNoResult) {
  const Polygon square = {0, 0, 2, 0, 2, 2, 0, 2};
  const Polygon collinear = {0, 0, 1, 0, 3, 0};
  const Polygon repeated = {1, 1, 1, 1, 1, 1, 1, 1};
  // This outline runs out to 2, back to 1 and out again, so its sides cover one another and
  // enclose nothing.
  const Polygon spike = {0, 0, 2, 0, 1, 0, 2, 0};

  struct Case {
    const char* name;
    std::function<void()> check;
  } const cases[] = {
      {"a second Compute of the union answers the first count and keeps the outlines",
       [&] {
         C2DPolygonUnion u;
         const Polygon other = {1, 1, 3, 1, 3, 3, 1, 3};
         u.AddContour(square.data(), 4, u.m_plane);
         u.AddContour(other.data(), 4, u.m_plane);
         // The squares share the area from (1, 1) to (2, 2), so they merge into one outline.
         ASSERT_EQ(u.Compute(), 1);
         const int size = u.GetContourSize(0);
         EXPECT_EQ(u.Compute(), 1);
         EXPECT_EQ(u.GetContourSize(0), size);
         // Index 1 is past the only outline and has size 0; a second run that appended its result
         // would fill it.
         EXPECT_EQ(u.GetContourSize(1), 0);
       }},
      {"a projection parallel to the plane splits nothing",
       [&] {
         CVector a(-1, 1, 5), b(3, 1, 7);
         CVectorPtrArray subject;
         subject.Add(&a);
         subject.Add(&b);
         const bool open = false, closed = true;
         const double offset = 0;
         // The plane's normal is the z axis, so these directions have no part along it, a
         // negligible one of 1e-9, and no length at all.
         const CVector directions[] = {CVector(1, 0, 0), CVector(0, 1, 1e-9), CVector(0, 0, 0)};
         for (const CVector& direction : directions) {
           // A new clipper for each direction keeps pieces of an earlier one from being counted.
           C2DPolygonClipper clipper;
           EXPECT_EQ(clipper.Compute(direction, subject, &open, square.data(), 4, CVector(0, 0, 1), &offset, &closed),
                     0);
           EXPECT_EQ(clipper.GetPieceCount(), 0);
         }
       }},
      {"prisms and lofts of outlines without area are no solids",
       [&] {
         for (const Polygon* outline : {&collinear, &repeated, &spike}) {
           // Outlines hold x and y in turn, so the eight numbers of the spike are four points.
           const int count = int(outline->size() / 2);
           EXPECT_FALSE(MakeCSGPrism(outline->data(), count, CVector::AxisZ, 0, 1, nullptr));
           EXPECT_FALSE(MakeCSGPrism(outline->data(), count, CVector(1, 1, 0), 0, 1, nullptr));
           std::vector<CVector> ringA, ringB;
           for (int i = 0; i < count; ++i) {
             ringA.emplace_back((*outline)[2 * i], (*outline)[2 * i + 1], 0);
             ringB.emplace_back((*outline)[2 * i], (*outline)[2 * i + 1], 1);
           }
           EXPECT_FALSE(MakeCSGLoft(ringA.data(), ringB.data(), count));
         }
         // Without this check, a function that refused every outline would pass the cases above.
         EXPECT_TRUE(MakeCSGPrism(square.data(), 4, CVector::AxisZ, 0, 1, nullptr)) << "a real outline still builds";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An ASSERT that fails inside a case leaves only its lambda, so the remaining cases still run,
    // and the trace names the one that failed.
    c.check();
  }
}
