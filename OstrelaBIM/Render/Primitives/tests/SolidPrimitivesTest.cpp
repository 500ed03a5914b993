// Faces and solids read back through GL feedback, normals through lighting.
#include <gtest/gtest.h>

#include <GL/glu.h>

#include <cmath>

#include "GlCapture.h"
#include "OstrelaBIM/Render/Primitives/FacePrimitives.h"
#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"
#include "OstrelaBIM/Render/Primitives/SolidPrimitives.h"
#include "OstrelaBIM/Render/Primitives/SweptPrimitives.h"

namespace {

constexpr double kH = 0.7071067811865476;

class SolidPrimitives : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(EnsureGlContext()); }
};

struct Normal {
  double x, y, z;
  int triangles;
};

// The four outward side normals of a box or an n = 4 cylinder.
const Normal kSides[] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {-1, 0, 0, 0}, {0, -1, 0, 0}};

void ExpectNormals(const CCapture& capture, std::initializer_list<Normal> normals, const char* name) {
  int total = 0;
  for (const Normal& n : normals) {
    EXPECT_EQ(CountTrianglesWithNormal(capture, n.x, n.y, n.z), n.triangles)
        << name << ": normal (" << n.x << ", " << n.y << ", " << n.z << ")";
    total += n.triangles;
  }
  EXPECT_EQ(CountPolygons(capture), total) << name;
}

TEST_F(SolidPrimitives, CylinderNormalsFlatSmoothAndOpen) {
  const CVector origin(0, 0, 0);
  // n = 4: each side face is two triangles, each cap a fan of two.
  ExpectNormals(CaptureDrawing([&] { DrawCylinderSolid(origin, 1, 1, 4, 1, GL_FLAT); }),
                {{1, 0, 0, 2}, {0, 1, 0, 2}, {-1, 0, 0, 2}, {0, -1, 0, 2}, {0, 0, -1, 2}, {0, 0, 1, 2}},
                "flat with caps");
  ExpectNormals(CaptureDrawing([&] { DrawCylinderSolid(origin, 1, 1, 4, 1, GL_SMOOTH); }),
                {{kH, kH, 0, 2}, {-kH, kH, 0, 2}, {-kH, -kH, 0, 2}, {kH, -kH, 0, 2}, {0, 0, -1, 2}, {0, 0, 1, 2}},
                "smooth with caps");
  // Without caps the inner faces follow in the same strip: 8 faces, 4 facing in, so each axis
  // is the normal of one outer face and of the inner side of the opposite one.
  ExpectNormals(CaptureDrawing([&] { DrawCylinderSolid(origin, 1, 1, 4, 0, GL_FLAT); }),
                {{1, 0, 0, 4}, {0, 1, 0, 4}, {-1, 0, 0, 4}, {0, -1, 0, 4}}, "flat without caps");
  // A height of -1 puts the bottom at cz - 1.
  const auto points = DistinctPoints(CaptureDrawing([&] { DrawCylinderSolid(origin, 1, -1, 4, 1, GL_FLAT); }));
  double low = 1, high = -1;
  for (const CCapturedVertex& v : points) {
    low = std::min(low, v.z);
    high = std::max(high, v.z);
  }
  EXPECT_NEAR(low, -1, 1e-5);
  EXPECT_NEAR(high, 0, 1e-5);
}

TEST_F(SolidPrimitives, HexahedronFacesByBits) {
  const CVector b[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  const CVector t[] = {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  ExpectNormals(CaptureDrawing([&] { DrawHexahedronFaces(b, t, 2 | 8); }), {{0, 0, 1, 2}, {0, 0, -1, 2}},
                "top and bottom");
  ExpectNormals(CaptureDrawing([&] { DrawHexahedronFaces(b, t, 1 | 4); }), {{-1, 0, 0, 2}, {1, 0, 0, 2}}, "sides");
}

TEST_F(SolidPrimitives, SweptCubeFacesOutAndIn) {
  const CVector base[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  const CVector top[] = {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  GLUtesselator* tessellator = gluNewTess();
  using Callback = void (*)();
  gluTessCallback(tessellator, GLU_TESS_BEGIN_DATA, reinterpret_cast<Callback>(+[](GLenum type, void* normal) {
                    glBegin(type);
                    if (normal) glNormal3dv(static_cast<const double*>(normal));
                  }));
  gluTessCallback(tessellator, GLU_TESS_VERTEX, reinterpret_cast<Callback>(&glVertex3dv));
  gluTessCallback(tessellator, GLU_TESS_END, reinterpret_cast<Callback>(&glEnd));
  const CCapture solid = CaptureDrawing([&] { DrawSweptSection(tessellator, base, top, 4, 0); });
  ExpectNormals(solid, {{0, 0, 1, 2}, {0, 0, -1, 2}, {0, -1, 0, 2}, {1, 0, 0, 2}, {0, 1, 0, 2}, {-1, 0, 0, 2}},
                "swept cube");
  const CCapture inner = CaptureDrawing([&] { DrawSweptSection(tessellator, base, top, 4, 1); });
  for (const Normal& n : kSides)
    EXPECT_EQ(CountTrianglesWithNormal(inner, n.x, n.y, n.z), 4) << "inner band";
  gluDeleteTess(tessellator);
  // Two points of an open strip: one quadrilateral on both faces.
  const CCapture strip = CaptureDrawing([&] { DrawSideStrip(base, top, 2); });
  ExpectNormals(strip, {{0, -1, 0, 2}, {0, 1, 0, 2}}, "side strip");
}

TEST_F(SolidPrimitives, TubesMeshesAndTorus) {
  const CVector r0[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  const CVector r1[] = {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  // Caps 0: no end faces and an inner band.
  const CCapture open = CaptureDrawing([&] { DrawTubeBetweenRings({r0, r1, 4, 0}, CVector(0.5, 0.5, 0), CVector(0.5, 0.5, 1)); });
  EXPECT_EQ(CountTrianglesWithNormal(open, 0, 0, 1) + CountTrianglesWithNormal(open, 0, 0, -1), 0);
  EXPECT_EQ(CountTrianglesWithNormal(open, 0, 1, 0), 4);
  const CCapture capped = CaptureDrawing([&] { DrawTubeBetweenRings({r0, r1, 4, 1}, CVector(0.5, 0.5, 0), CVector(0.5, 0.5, 1)); });
  EXPECT_EQ(CountTrianglesWithNormal(capped, 0, 0, -1), 2);
  EXPECT_EQ(CountTrianglesWithNormal(capped, 0, 0, 1), 2);
  // A flat 2 x 2 grid, B - A along +x and j along +y: front (0, 0, 1), back (0, 0, -1).
  const CVector grid[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
  const CCapture mesh = CaptureDrawing([&] { DrawMeshStrips(grid, 2, 2, 0, 0); });
  EXPECT_EQ(CountPolygons(mesh), 4);
  EXPECT_EQ(CountTrianglesWithNormal(mesh, 0, 0, 1) + CountTrianglesWithNormal(mesh, 0, 0, -1), 4);
  EXPECT_GE(CountTrianglesWithNormal(mesh, 0, 0, -1), 1);
  EXPECT_GE(CountTrianglesWithNormal(mesh, 0, 0, 1), 1);
  // Forty segments a full turn, ten a quarter: 21 quads each, two triangles a quad.
  EXPECT_EQ(CountPolygons(CaptureDrawing([] { DrawTorusArc(0.1, 1, 0, 0); })), 40 * 20 * 2);
  EXPECT_EQ(CountPolygons(CaptureDrawing([] { DrawTorusArc(0.1, 1, 0, kPi / 2); })), 10 * 20 * 2);
}

TEST_F(SolidPrimitives, PrismOfProfileEitherWay) {
  const double square[] = {0, 0, 1, 0, 1, 1, 0, 1};
  const double clockwise[] = {0, 1, 1, 1, 1, 0, 0, 0};
  for (const double* profile : {square, clockwise}) {
    ExpectNormals(CaptureDrawing([&] { DrawExtruded2DPolygon(profile, 4, 0, 2, 1); }),
                  {{0, 0, -1, 2}, {0, 0, 1, 2}, {0, -1, 0, 2}, {1, 0, 0, 2}, {0, 1, 0, 2}, {-1, 0, 0, 2}}, "prism");
  }
  // Without caps: an open band of three walls, on both faces.
  const CCapture open = CaptureDrawing([&] { DrawExtruded2DPolygon(square, 4, 0, 2, 0); });
  EXPECT_EQ(CountTrianglesWithNormal(open, 0, 0, 1) + CountTrianglesWithNormal(open, 0, 0, -1), 0);
  EXPECT_EQ(CountTrianglesWithNormal(open, 1, 0, 0), 2);
  EXPECT_EQ(CountTrianglesWithNormal(open, -1, 0, 0), 2);
  // A height of -2: bottom -2, top 0.
  double low = 1;
  for (const CCapturedVertex& v : DistinctPoints(CaptureDrawing([&] { DrawExtruded2DPolygon(square, 4, 0, -2, 1); })))
    low = std::min(low, v.z);
  EXPECT_NEAR(low, -2, 1e-5);
}

TEST_F(SolidPrimitives, BothSidedFaces) {
  const CVector c0(0, 0, 0), c1(1, 0, 0), c2(1, 1, 0), c3(0, 1, 0);
  ExpectNormals(CaptureDrawing([&] { DrawTriangleOrQuadBothSides(c0, c1, c2, c3, 1); }), {{0, 0, 1, 2}, {0, 0, -1, 2}},
                "quadrilateral");
  ExpectNormals(CaptureDrawing([&] { DrawTriangleOrQuadBothSides(c0, c1, c2, c3, 0); }), {{0, 0, 1, 1}, {0, 0, -1, 1}},
                "triangle");
  // Two normals on one quadrilateral light its two triangles differently, on each face.
  ExpectNormals(CaptureDrawing([&] { DrawFace3DBothSides(c0, c1, c2, c3, CVector(0, 0, 1), CVector(1, 0, 0), 1); }),
                {{0, 0, 1, 1}, {1, 0, 0, 1}, {-1, 0, 0, 1}, {0, 0, -1, 1}}, "two normals");
  // 300 points forward and back: each side a polygon of 300 vertices, split into triangles.
  std::vector<double> ring;
  for (int i = 0; i < 300; ++i) {
    ring.push_back(std::cos(i * 2 * kPi / 300));
    ring.push_back(std::sin(i * 2 * kPi / 300));
  }
  const CCapture disc = CaptureDrawing([&] { Draw2DPolygonBothSides(ring.data(), 300); });
  EXPECT_EQ(CountTrianglesWithNormal(disc, 0, 0, 1), CountTrianglesWithNormal(disc, 0, 0, -1));
  EXPECT_GE(CountTrianglesWithNormal(disc, 0, 0, 1), 1);
}

TEST_F(SolidPrimitives, OctahedronAlternatesColours) {
  const double red[3] = {1, 0, 0}, blue[3] = {0, 0, 1};
  const CCapture capture = CaptureDrawing([&] { DrawGizmoOctahedron(1, red, blue); });
  EXPECT_EQ(CountPolygons(capture), 8);
  const double k = 0.5773502691896258;
  for (double sx : {-k, k})
    for (double sy : {-k, k})
      for (double sz : {-k, k}) EXPECT_EQ(CountTrianglesWithNormal(capture, sx, sy, sz), 1);
}

}  // namespace
