// A lit scene of primitives rendered off screen: its picture is written for a person to look at
// (bin/screenshots/primitives.png) and its regions checked.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include "LitScene.h"
#include "OstrelaBIM/Render/Primitives/ArrowPrimitives.h"
#include "OstrelaBIM/Render/Primitives/LinePrimitives.h"
#include "OstrelaBIM/Render/Primitives/SolidPrimitives.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Imaging/ImageData.h"

namespace {

void SetUpScene(int width, int height) {
  SetUpLitScene(width, height, CVector(6, -9, 6), CVector(0, 0, 0.5), true);
  glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
}

COLORREF ColourAt(const BTCImageData& picture, int x, int y) {
  COLORREF c = 0;
  picture.GetColorFromPixel(x, y, c);
  return c;
}

TEST(PrimitivesPicture, LitSceneOfSolidsAndOutlines) {
  kv::gl::COffscreenContext context;
  ASSERT_TRUE(context.Create(480, 320)) << context.LastError();
  SetUpScene(480, 320);
  // A red cylinder, a green box, a blue torus, black outlines and a load of arrows.
  glColor3ub(200, 40, 40);
  DrawCylinderSolid(CVector(-2, 0, 0), 1, 2, 25, 1, GL_SMOOTH);
  const CVector b[] = {{1, -1, 0}, {3, -1, 0}, {3, 1, 0}, {1, 1, 0}};
  const CVector t[] = {{1, -1, 1}, {3, -1, 1}, {3, 1, 1}, {1, 1, 1}};
  glColor3ub(40, 170, 60);
  DrawHexahedronSolid(b[0], b[1], b[2], b[3], t[0], t[1], t[2], t[3], 1, 1, 1);
  glPushMatrix();
  glTranslated(0, 2.5, 0.3);
  glColor3ub(50, 80, 200);
  DrawTorusArc(0.25, 1.0, 0, 0);
  glPopMatrix();
  glDisable(GL_LIGHTING);
  glColor3ub(0, 0, 0);
  DrawCylinderOutline(CVector(-2, 0, 0), 1.02, 2, 25, 0);
  DrawHexahedronEdges(b[0], b[1], b[2], b[3], t[0], t[1], t[2], t[3]);
  glColor3ub(160, 0, 160);
  DrawArrowsAlongSegment(CVector(-3, -3, 0), CVector(3, -3, 0), CVector(-3, -3, 1.5), CVector(3, -3, 1.5), 0, 1, 0.1);
  BTCImageData picture;
  ASSERT_TRUE(context.ReadPixels(picture));

  EXPECT_TRUE(SaveScreenshot(picture, "primitives.png"));

  // Each solid shows where the camera sees it, lit in its own colour; the corners stay white.
  auto project = [](double x, double y, double z, int& px, int& py) {
    double model[16], projection[16], wx, wy, wz;
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    gluProject(x, y, z, model, projection, viewport, &wx, &wy, &wz);
    px = int(wx);
    py = viewport[3] - 1 - int(wy);
  };
  int x = 0, y = 0;
  project(-2, -0.5, 1, x, y);
  const COLORREF cylinder = ColourAt(picture, x, y);
  EXPECT_GT(GetRValue(cylinder), 2 * GetGValue(cylinder)) << x << "," << y;
  project(2, 0, 1, x, y);  // the box's top
  const COLORREF box = ColourAt(picture, x, y);
  EXPECT_GT(GetGValue(box), 2 * GetRValue(box)) << x << "," << y;
  project(0, 2.5 - 1, 0.3 + 0.25, x, y);  // the torus's near side, on top of its tube
  const COLORREF torus = ColourAt(picture, x, y);
  EXPECT_GT(GetBValue(torus), GetRValue(torus)) << x << "," << y;
  EXPECT_EQ(ColourAt(picture, 2, 2), RGB(255, 255, 255));
}

}  // namespace
