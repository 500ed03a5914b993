// What the solids write to a SketchUp export: the circle and the prism their polygons (as a solid
// with a height), the mesh its quads, moved by the export's matrix.
#include <gtest/gtest.h>

#include <vector>

#include "OstrelaBIM/Entities/Circle.h"
#include "OstrelaBIM/Entities/PolygonMesh.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Model/SKP.h"

namespace {

struct CRecordingSKP : CSKP {
  struct Solid {
    std::vector<CVector> first, second;
    int solid, soft;
  };
  void WriteFace(const CVector* points, DWORD, int count, int) override { faces.emplace_back(points, points + count); }
  void WritePolygonSolid(const CVector* first, const CVector* second, int count, COLORREF, int solid,
                         int softEdges) override {
    // The points are copied because the caller's arrays need not outlive the call. A null second
    // polygon, as a flat shape passes, is kept as an empty vector.
    solids.push_back({std::vector<CVector>(first, first + count),
                      second ? std::vector<CVector>(second, second + count) : std::vector<CVector>(), solid, softEdges});
  }
  std::vector<std::vector<CVector>> faces;
  std::vector<Solid> solids;
};

TEST(SketchUpOutput, CirclesAndPrismsAsPolygonSolids) {
  CMat4x4 up;
  // Lifts everything by 10, so a shape written without the matrix shows in its lowest z.
  up.m[3][2] = 10;
  struct Case {
    const char* name;
    const CEntity* entity;
    size_t first, second;
    int solid, soft;
    double lowZ;
  };
  // The circle's last two arguments are its height and number of sides: 25 sides without height
  // give one polygon, 8 sides with height 2 give two of eight points.
  const CCircle flat(CVector(0, 0, 0), 1, CVector(0, 0, 1), 0, 25), cylinder(CVector(0, 0, 0), 1, CVector(0, 0, 1), 2, 8);
  const double square[] = {0, 0, 1, 0, 1, 1, 0, 1};
  const CPrism prism(square, 4, 1, 3);
  const Case cases[] = {
      {"a flat circle", &flat, 25, 0, 0, 1, 10},
      {"a faceted cylinder", &cylinder, 8, 8, 1, 0, 10},
      {"a prism", &prism, 4, 4, 1, 0, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CRecordingSKP skp;
    EXPECT_EQ(c.entity->WriteSKP(skp, &up), 1);
    // Stops here on a wrong count, since the lines below index the first solid.
    ASSERT_EQ(skp.solids.size(), 1u);
    EXPECT_EQ(skp.solids[0].first.size(), c.first);
    EXPECT_EQ(skp.solids[0].second.size(), c.second);
    EXPECT_EQ(skp.solids[0].solid, c.solid);
    EXPECT_EQ(skp.solids[0].soft, c.soft);
    // The first polygon is the lower one: the circles start at z = 0 and give 10, the prism starts
    // at 1 and gives 11.
    EXPECT_NEAR(skp.solids[0].first[0].z, c.lowZ, 1e-12);
  }
}

TEST(SketchUpOutput, MeshWritesItsQuadsAndSaysSo) {
  // Three profile points, three coordinates each, turned in 4 steps: 2 segments x 4 steps = 8
  // quads.
  const double profile[] = {1, 0, 0, 2, 0, 1, 1, 0, 2};
  const CPolygonMesh mesh = CPolygonMesh::Revolution(CVector(0, 0, 0), CVector(0, 0, 1), profile, 3, 4);
  CRecordingSKP skp;
  // A null matrix writes the mesh where it stands. The result tells whether anything was written,
  // so the empty mesh below returns 0.
  EXPECT_EQ(mesh.WriteSKP(skp, nullptr), 1);
  EXPECT_EQ(skp.faces.size(), 8u);
  CRecordingSKP none;
  EXPECT_EQ(CPolygonMesh().WriteSKP(none, nullptr), 0);
  EXPECT_TRUE(none.faces.empty());
}

}  // namespace
