// Textured bands and sections: texture coordinates read back through GL feedback.
#include <gtest/gtest.h>

#include <GL/glu.h>

#include <cmath>
#include <functional>
#include <vector>

#include "GlCapture.h"
#include "OstrelaBIM/Geometry/tests/OrthoView.h"
#include "OstrelaBIM/Render/Primitives/SweptPrimitives.h"

namespace {

struct CTexturedVertex {
  double x, y, z, s, t;
};

// Every vertex of every polygon with its texture coordinates, in model units (+-8 as GlCapture).
std::vector<CTexturedVertex> CaptureTexCoords(const std::function<void()>& draw) {
  std::vector<GLfloat> buffer(1 << 20);
  // 2048 pixels span 16 units, 128 to a unit, which the reading below undoes: window x 1280 gives
  // 1280 / 128 - 8 = 2. Depth runs from 0 to 1 against z, so 0.4375 gives z = 1.
  LoadOrthoView(2048, -8, 8, -8, 8, -8, 8);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  const unsigned char white[4] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glFeedbackBuffer(GLsizei(buffer.size()), GL_4D_COLOR_TEXTURE, buffer.data());
  glRenderMode(GL_FEEDBACK);
  draw();
  // A negative result means the buffer overflowed; the loop then does not run and the list comes
  // back empty, which the callers' counts reject.
  const int size = glRenderMode(GL_RENDER);
  glDeleteTextures(1, &texture);
  std::vector<CTexturedVertex> vertices;
  for (int i = 0; i < size;) {
    const int token = int(buffer[std::size_t(i++)]);
    // Points and lines are not skipped: the first one ends the reading, and polygons after it are
    // lost.
    if (token != GL_POLYGON_TOKEN) break;
    const int count = int(buffer[std::size_t(i++)]);
    // Twelve floats a vertex: four of position, four of colour and four of texture, so s and t are
    // at 8 and 9.
    for (int k = 0; k < count; ++k, i += 12) {
      const GLfloat* v = &buffer[std::size_t(i)];
      vertices.push_back({v[0] / 128.0 - 8, v[1] / 128.0 - 8, -(v[2] * 2 - 1) * 8, v[8], v[9]});
    }
  }
  return vertices;
}

class TexturedPrimitives : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(EnsureGlContext()); }
};

// A square ring of edges 2 on the floor and its copy one unit up.
const CVector kBase[] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
const CVector kTop[] = {{0, 0, 1}, {2, 0, 1}, {2, 2, 1}, {0, 2, 1}};

TEST_F(TexturedPrimitives, ClosedStripRunsSAlongTheRing) {
  const auto vertices = CaptureTexCoords([] { DrawClosedStripTextured(4, 1, 0, 0.5, 3, kBase, kTop); });
  ASSERT_EQ(vertices.size(), 4u * 2 * 3);
  // Rungs 0, 1, 2, 3 and the closing one at s = 0, 1, 2, 3, 4; t = 0 below and 3 above.
  for (const CTexturedVertex& v : vertices) {
    EXPECT_NEAR(v.t, v.z * 3, 1e-5);
    // Distance walked from (0, 0) round the ring of length 8, found from the position alone: (2,
    // 2) is at 4 and (0, 2) at 6.
    const double walked = v.y < 1e-6 ? v.x : v.x > 2 - 1e-6 ? 2 + v.y : v.y > 2 - 1e-6 ? 6 - v.x : 8 - v.y;
    // The first corner carries both the opening rung and the closing one, and its position cannot
    // tell s = 0 from s = 4.
    if (std::fabs(v.x) < 1e-6 && std::fabs(v.y) < 1e-6) EXPECT_TRUE(std::fabs(v.s) < 1e-5 || std::fabs(v.s - 4) < 1e-5);
    else EXPECT_NEAR(v.s, walked * 0.5, 1e-5) << v.x << "," << v.y;
  }
}

TEST_F(TexturedPrimitives, TextureZeroDrawsTheUntexturedSection) {
  const CCapture plain = CaptureDrawing([] { DrawSweptSection(nullptr, kBase, kTop, 4, 1); });
  const CCapture fallback = CaptureDrawing([] { DrawSweptSectionTextured(nullptr, kBase, kTop, 4, 0, 1, 1, 1); });
  ASSERT_EQ(plain.size(), fallback.size());
  for (std::size_t p = 0; p < plain.size(); ++p)
    for (std::size_t k = 0; k < plain[p].vertices.size(); ++k) {
      EXPECT_EQ(plain[p].vertices[k].x, fallback[p].vertices[k].x);
      EXPECT_EQ(plain[p].vertices[k].nx, fallback[p].vertices[k].nx);
    }
  const CCapture strip = CaptureDrawing([] { DrawSideStrip(kBase, kTop, 2); });
  const CCapture stripFallback = CaptureDrawing([] { DrawSideStripTextured(2, 0, 1, 1, kBase, kTop); });
  EXPECT_EQ(strip.size(), stripFallback.size());
}

TEST_F(TexturedPrimitives, TexturedCapsCarryTheTopsCoordinates) {
  GLUtesselator* tessellator = gluNewTess();
  using Callback = void (*)();
  gluTessCallback(tessellator, GLU_TESS_BEGIN, reinterpret_cast<Callback>(&glBegin));
  // Each vertex record is five doubles: x, y, z, s, t. The texture coordinate is set first because
  // glVertex takes the current one with it. No combine callback is needed, as the edges of a
  // square do not cross.
  gluTessCallback(tessellator, GLU_TESS_VERTEX, reinterpret_cast<Callback>(+[](void* data) {
                    const auto* record = static_cast<const double*>(data);
                    glTexCoord2d(record[3], record[4]);
                    glVertex3dv(record);
                  }));
  gluTessCallback(tessellator, GLU_TESS_END, reinterpret_cast<Callback>(&glEnd));
  const auto vertices = CaptureTexCoords([&] { DrawSweptSectionTextured(tessellator, kBase, kTop, 4, 1, 0, 1, 1); });
  gluDeleteTess(tessellator);
  // The caps are the triangles flat in z. Both take the top ring's coordinates: s along the first
  // edge (+X) and t across it in the cap (+Y), from the first corner.
  ASSERT_EQ(vertices.size() % 3, 0u);
  int capTriangles = 0;
  for (std::size_t i = 0; i < vertices.size(); i += 3) {
    // A side triangle has corners at both z = 0 and z = 1, so it fails this test.
    const bool flat = std::fabs(vertices[i].z - vertices[i + 1].z) < 1e-6 &&
                      std::fabs(vertices[i].z - vertices[i + 2].z) < 1e-6;
    if (!flat) continue;
    ++capTriangles;
    for (std::size_t k = i; k < i + 3; ++k) {
      // With scales of 1 and the ring starting at the origin, s and t equal x and y on the bottom
      // cap as well: its corner (2, 2, 0) has s = 2 and t = 2, not mirrored.
      EXPECT_NEAR(vertices[k].s, vertices[k].x, 1e-5);
      EXPECT_NEAR(vertices[k].t, vertices[k].y, 1e-5);
    }
  }
  // Two caps of two triangles each.
  EXPECT_EQ(capTriangles, 4);
}

}  // namespace
