// Two-colour drawing read back through GL feedback: positions and the colours given to them.
#include <gtest/gtest.h>

#include <GL/glu.h>

#include <cmath>

#include "GlCapture.h"
#include "OstrelaBIM/Render/Primitives/GradientPrimitives.h"

namespace {

const CVector kBase[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
const CVector kTop[] = {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
constexpr uint32_t kRed = 0x0000FF, kBlue = 0xFF0000;

class GradientPrimitives : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(EnsureGlContext()); }
};

bool Near(double a, double b) { return std::fabs(a - b) < 1e-3; }

// The gradient tessellator's stand-in: draws what GLU gives, in the record's second colour.
GLUtesselator* PlainTessellator() {
  GLUtesselator* t = gluNewTess();
  using Callback = void (*)();
  gluTessCallback(t, GLU_TESS_BEGIN_DATA, reinterpret_cast<Callback>(+[](GLenum type, void* data) {
                    const auto* record = static_cast<const CGradientRecord*>(data);
                    glBegin(type);
                    glNormal3dv(record->normal);
                    glColor3dv(record->second);
                  }));
  gluTessCallback(t, GLU_TESS_VERTEX, reinterpret_cast<Callback>(&glVertex3dv));
  gluTessCallback(t, GLU_TESS_END, reinterpret_cast<Callback>(&glEnd));
  return t;
}

TEST_F(GradientPrimitives, CubeSidesRedAtTheRingsBlueInTheMiddle) {
  GLUtesselator* tessellator = PlainTessellator();
  const CCapture capture =
      CaptureColours([&] { DrawColouredExtrusion(tessellator, kBase, kTop, 4, 0, kRed, kBlue); });
  int sideVertices = 0, capTriangles = 0;
  for (const CCapturedPrimitive& p : capture) {
    bool cap = true;
    for (const CCapturedVertex& v : p.vertices) cap = cap && (Near(v.z, 0) || Near(v.z, 1)) && Near(v.nx, 1) &&
                                                       Near(v.ny, 1);  // yellow, the caps' second colour
    if (cap) {
      ++capTriangles;
      continue;
    }
    for (const CCapturedVertex& v : p.vertices) {
      ++sideVertices;
      if (Near(v.z, 0.5)) EXPECT_TRUE(Near(v.nz, 1) && Near(v.nx, 0)) << "blue through the middle";
      else EXPECT_TRUE(Near(v.nx, 1) && Near(v.nz, 0)) << "red along the rings at z " << v.z;
    }
  }
  EXPECT_EQ(sideVertices, 4 * 4 * 3);
  EXPECT_GT(capTriangles, 0);
  gluDeleteTess(tessellator);
  // With edges: the rings and rungs as lines in the second colour.
  const CCapture edged = CaptureColours([&] { DrawColouredExtrusion(nullptr, kBase, kTop, 4, 1, kRed, kBlue); });
  int blueLines = 0;
  for (const CCapturedPrimitive& p : edged)
    if (p.token == GL_LINE_TOKEN || p.token == GL_LINE_RESET_TOKEN) blueLines += Near(p.vertices[0].nz, 1);
  EXPECT_EQ(blueLines, 4 * 4);  // each side face outlined, its rungs shared with its neighbours
}

TEST_F(GradientPrimitives, PolygonSecondColourAlongItsMiddle) {
  const uint8_t red[3] = {255, 0, 0}, blue[3] = {0, 0, 255};
  const CVector p0(0, 0, 0), p1(1, 0, 0), p2(1, 1, 0), p3(0, 1, 0);
  const CCapture capture = CaptureColours([&] { DrawColouredPolygon(p0, p1, p2, p3, 0, red, blue); });
  EXPECT_EQ(CountPolygons(capture), 8);
  for (const CCapturedPrimitive& p : capture)
    for (const CCapturedVertex& v : p.vertices) {
      if (Near(v.y, 0.5)) EXPECT_TRUE(Near(v.nz, 1)) << v.x << "," << v.y;
      else EXPECT_TRUE(Near(v.nx, 1)) << v.x << "," << v.y;
    }
  // Front (0, 0, 1), back (0, 0, -1).
  const CCapture lit = CaptureDrawing([&] { DrawColouredPolygon(p0, p1, p2, p3, 0, red, blue); });
  EXPECT_EQ(CountTrianglesWithNormal(lit, 0, 0, 1), 4);
  EXPECT_EQ(CountTrianglesWithNormal(lit, 0, 0, -1), 4);
}

TEST_F(GradientPrimitives, PolylinesAndSegments) {
  // Two points closed: one segment per row, no closing one; halves per segment, plus the rung.
  const CCapture two = CaptureColours([&] { DrawColouredPolyline(kBase, kTop, 2, 1, kRed, kBlue); });
  EXPECT_EQ(CountLines(two), 2 * 2 + 2 * 2);
  const CCapture four = CaptureColours([&] { DrawColouredPolyline(kBase, kTop, 4, 1, kRed, kBlue); });
  EXPECT_EQ(CountLines(four), 2 * 4 * 2 + 4 * 2);
  EXPECT_EQ(CountLines(CaptureColours([&] { DrawColouredPolyline(kBase, kTop, 1, 1, kRed, kBlue); })), 0);
  const CCapture segment = CaptureColours([&] { DrawColouredSegment(kRed, kBlue, kBase[0], kBase[1]); });
  ASSERT_EQ(CountLines(segment), 2);
  EXPECT_TRUE(Near(segment[0].vertices[0].nx, 1));
  EXPECT_TRUE(Near(segment[0].vertices[1].nz, 1));
}

TEST_F(GradientPrimitives, QuadMeshOnBothFaces) {
  const uint8_t red[3] = {255, 0, 0}, blue[3] = {0, 0, 255};
  const CCapture lit = CaptureDrawing([&] { DrawColouredQuadMesh(kBase, kTop, 4, 0, red, blue); });
  EXPECT_EQ(CountPolygons(lit), 2 * 4 * 4);
  // Each side's outside and, facing the same way, the inside of the opposite side.
  EXPECT_EQ(CountTrianglesWithNormal(lit, 0, -1, 0), 4 + 4);
  EXPECT_EQ(CountTrianglesWithNormal(lit, 0, 1, 0), 4 + 4);
}

}  // namespace
