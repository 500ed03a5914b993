// Strips joined into one (CTriangleArrays::JoinStrip) hold the triangles of the strips drawn one by
// one, each with the same facing, and between them only triangles of no area: strips of even and
// odd lengths, so that the join must and must not pad the new strip onto an even vertex.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "OstrelaBIM/Render/Primitives/TriangleArrays.h"

namespace {

using Point = std::array<float, 3>;
using Triangle = std::array<Point, 3>;

// Vertex v of strip s: distinct points for every vertex of every strip.
CVector StripVertex(int s, int v) { return CVector(s, v, v % 2); }

Point PointAt(const std::vector<float>& floats, int vertex) {
  return {floats[std::size_t(3 * vertex)], floats[std::size_t(3 * vertex + 1)], floats[std::size_t(3 * vertex + 2)]};
}

// The triangles GL draws from the strip of count vertices at first, in the facing it gives them,
// rotated to start at the least vertex so that equal triangles of equal facing compare equal; those
// with a repeated vertex left out.
std::vector<Triangle> TrianglesOfStrip(const std::vector<float>& floats, int first, int count) {
  std::vector<Triangle> triangles;
  for (int i = 0; i + 2 < count; ++i) {
    const int a = first + i, b = first + i + 1, c = first + i + 2;
    Triangle t = i % 2 ? Triangle{PointAt(floats, b), PointAt(floats, a), PointAt(floats, c)}
                       : Triangle{PointAt(floats, a), PointAt(floats, b), PointAt(floats, c)};
    if (t[0] == t[1] || t[1] == t[2] || t[0] == t[2]) continue;
    std::rotate(t.begin(), std::min_element(t.begin(), t.end()), t.end());
    triangles.push_back(t);
  }
  return triangles;
}

void Write(CTriangleArrays::CStripFloats at, int s, int count) {
  for (int v = 0; v < count; ++v) {
    const CVector p = StripVertex(s, v);
    for (const double x : {p.x, p.y, p.z}) *at.vertices++ = float(x);
    for (int k = 0; k < 3; ++k) *at.normals++ = float(s);
  }
}

TEST(TriangleArraysJoin, JoinedStripsDrawTheSeparateStripsTrianglesInTheirFacing) {
  const std::vector<int> cases[] = {{4, 4}, {3, 4}, {5, 3, 6}, {3, 3, 3}, {6}};
  for (const std::vector<int>& counts : cases) {
    SCOPED_TRACE(testing::Message() << counts.size() << " strips, the first of " << counts.front());
    CTriangleArrays separate, joined;
    for (int s = 0; s < int(counts.size()); ++s) {
      const int count = counts[std::size_t(s)];
      Write(separate.AddStrip(count), s, count);
      Write(joined.JoinStrip(count, StripVertex(s, 0)), s, count);
    }
    std::vector<Triangle> expected;
    for (std::size_t s = 0; s < counts.size(); ++s) {
      const std::vector<Triangle> own = TrianglesOfStrip(separate.stripVertices, separate.stripFirsts[s], counts[s]);
      expected.insert(expected.end(), own.begin(), own.end());
    }
    ASSERT_EQ(joined.stripCounts.size(), 1u);
    EXPECT_EQ(joined.GetStripVertexCount(), joined.stripCounts.front());
    EXPECT_EQ(TrianglesOfStrip(joined.stripVertices, 0, joined.stripCounts.front()), expected);
    EXPECT_EQ(joined.stripNormals.size(), joined.stripVertices.size());
  }
}

}  // namespace
