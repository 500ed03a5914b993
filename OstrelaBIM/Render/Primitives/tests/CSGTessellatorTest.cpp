// Contours tessellated into CSG polygons.
#include <gtest/gtest.h>

#include <GL/glu.h>

#include <vector>

#include "OstrelaBIM/Render/Primitives/CSGTessellator.h"

namespace {

// Each contour is a flat run of x, y, z, and an incomplete triple at its end is ignored. The same
// pointer serves as position and as the vertex data GLU hands back to the callbacks, so the
// contours must stay alive and unmoved until gluTessEndPolygon.
void Tessellate(CCSGTessellator& t, const std::vector<std::vector<double>>& contours) {
  // Fixes the projection and the positive side, so GLU does not derive a normal from the points
  // and the triangles face +z.
  gluTessNormal(t.m_tessellator, 0, 0, 1);
  gluTessBeginPolygon(t.m_tessellator, &t);
  for (const std::vector<double>& contour : contours) {
    gluTessBeginContour(t.m_tessellator);
    for (std::size_t i = 0; i + 2 < contour.size(); i += 3) {
      auto* p = const_cast<double*>(&contour[i]);
      gluTessVertex(t.m_tessellator, p, p);
    }
    gluTessEndContour(t.m_tessellator);
  }
  gluTessEndPolygon(t.m_tessellator);
}

TEST(CSGTessellator, ContoursBecomeTriangles) {
  struct Case {
    const char* name;
    std::vector<std::vector<double>> contours;
    std::size_t triangles;
  };
  // A simple outline of n points gives n - 2 triangles, and a hole adds its own points plus 2: 8 +
  // 2 - 2 = 8. The hole runs the same way round as the outline, so its winding number is 2, which
  // is outside under GLU's default odd rule.
  const Case cases[] = {
      {"square", {{0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}}, 2},
      {"two points", {{0, 0, 0, 1, 0, 0}}, 0},
      {"square with a square hole", {{0, 0, 0, 3, 0, 0, 3, 3, 0, 0, 3, 0}, {1, 1, 0, 2, 1, 0, 2, 2, 0, 1, 2, 0}}, 8},
  };
  for (const Case& c : cases) {
    // A new tessellator for each case, so that the polygon count holds that case alone.
    CCSGTessellator t;
    ASSERT_NE(t.m_tessellator, nullptr);
    Tessellate(t, c.contours);
    EXPECT_EQ(t.m_polygons.size(), c.triangles) << c.name;
    for (const CCSGPolygonPtr& p : t.m_polygons) {
      ASSERT_EQ(p->m_vertices.size(), 3u) << c.name;
      EXPECT_NEAR(p->m_plane->Normal().z, 1, 1e-9) << c.name;
    }
  }
}

TEST(CSGTessellator, CrossingContourKeepsItsNewVertexUntilRelease) {
  // A bow tie: the two edges cross at (1, 1), which GLU asks the combine callback for.
  CCSGTessellator t;
  Tessellate(t, {{0, 0, 0, 2, 2, 0, 2, 0, 0, 0, 2, 0}});
  ASSERT_EQ(t.m_combined.size(), 1u);
  // A copy of the shared pointer keeps the vertex alive past Release, so that its owners can still
  // be counted.
  const CCSGVectorPtr crossing = t.m_combined[0];
  EXPECT_NEAR(crossing->x, 1, 1e-12);
  EXPECT_NEAR(crossing->y, 1, 1e-12);
  EXPECT_EQ(t.m_polygons.size(), 2u);
  // One owner is this local copy and one is m_combined. After Release the count of 1 shows that
  // neither the list nor a polygon still holds the vertex.
  EXPECT_GE(crossing.use_count(), 2);
  t.Release();
  EXPECT_EQ(crossing.use_count(), 1);
  EXPECT_EQ(t.m_tessellator, nullptr);
  EXPECT_TRUE(t.m_polygons.empty());
}

TEST(CSGTessellator, StripsAndFansByTheTrianglesOnlyFlag) {
  // Without the edge-flag callback GLU reports fans and strips: one outline polygon, or
  // triangles when asked.
  for (int trianglesOnly : {0, 1}) {
    CCSGTessellator t;
    t.m_trianglesOnly = trianglesOnly;
    // While an edge-flag callback is registered GLU reports separate triangles only. It has to be
    // removed before the polygon begins, or the flag under test would make no difference.
    gluTessCallback(t.m_tessellator, GLU_TESS_EDGE_FLAG_DATA, nullptr);
    Tessellate(t, {{0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}});
    if (trianglesOnly) {
      EXPECT_EQ(t.m_polygons.size(), 2u);
    } else {
      ASSERT_EQ(t.m_polygons.size(), 1u);
      EXPECT_EQ(t.m_polygons[0]->m_vertices.size(), 4u);
    }
  }
}

}  // namespace
