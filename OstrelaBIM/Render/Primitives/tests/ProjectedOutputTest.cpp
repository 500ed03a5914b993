// Pictures on a device context: model points projected through the current GL matrices, drawn
// into an image and read back by pixel. The view maps model (x, y) to window (x, 100 - y).
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "GlCapture.h"
#include "OstrelaBIM/Geometry/tests/OrthoView.h"
#include "OstrelaBIM/Render/Primitives/ProjectedOutput.h"
#include "Platform/Gdi/DC.h"

namespace {

class ProjectedOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(EnsureGlContext());
    LoadOrthoView(100, 0, 100, 0, 100, -10, 10);
    CRect all(0, 0, 100, 100);
    CBrush white;
    white.CreateSolidBrush(RGB(255, 255, 255));
    m_dc.FillRect(&all, &white);
    m_dc.SelectStockObject(NULL_BRUSH);
  }
  // Model point (x, y) is window pixel (x, 100 - y).
  bool Inked(int x, int y) const { return m_dc.GetPixel(x, 100 - y) != RGB(255, 255, 255); }

  CImageDC m_dc{100, 100};
};

const CVector kSquare[] = {{10, 10, 0}, {90, 10, 0}, {90, 90, 0}, {10, 90, 0}};

TEST_F(ProjectedOutput, PolylineOrPolygon) {
  DrawProjectedPolylineOnDC(m_dc, kSquare, 4, 0);
  EXPECT_TRUE(Inked(50, 10));
  EXPECT_FALSE(Inked(10, 50)) << "open: no closing edge";
  DrawProjectedPolylineOnDC(m_dc, kSquare, 4, 1);
  EXPECT_TRUE(Inked(10, 50));
}

TEST_F(ProjectedOutput, RowsThatCoincideDrawOnceWithoutRungs) {
  // A second row at another depth projects onto the first: one outline, no rungs.
  const CVector deeper[] = {{10, 10, 5}, {90, 10, 5}, {90, 90, 5}, {10, 90, 5}};
  const CVector inner[] = {{30, 30, 0}, {70, 30, 0}, {70, 70, 0}, {30, 70, 0}};
  DrawProjectedPolylineOnDCEx(m_dc, kSquare, deeper, 4, 1);
  EXPECT_TRUE(Inked(10, 50));
  EXPECT_FALSE(Inked(20, 20)) << "no rung";
  DrawProjectedPolylineOnDCEx(m_dc, kSquare, inner, 4, 1);
  EXPECT_TRUE(Inked(30, 50));
  EXPECT_TRUE(Inked(20, 20)) << "the rung from corner to corner";
}

TEST_F(ProjectedOutput, RepeatedProjectionsDropOut) {
  // The second point projects where the first does: its pair is left out, with its rung.
  const CVector a[] = {{10, 10, 0}, {10, 10, 3}, {90, 10, 0}};
  const CVector b[] = {{10, 50, 0}, {50, 90, 0}, {90, 50, 0}};
  DrawProjectedPolylineOnDCEx(m_dc, a, b, 3, 0);
  EXPECT_FALSE(Inked(30, 70)) << "no line through the dropped pair's point of the second row";
  EXPECT_TRUE(Inked(50, 50)) << "the second row goes straight from its first to its last kept point";
}

TEST_F(ProjectedOutput, MeshGridLinesClosed) {
  const POINT grid[] = {{10, 90}, {50, 90}, {90, 90}, {10, 50}, {50, 50}, {90, 50}};
  DrawMeshGridLinesOnDC(m_dc, grid, 2, 3, 1, 1);
  // Each row back to its first point along itself; the columns there and back.
  EXPECT_TRUE(Inked(30, 10));
  EXPECT_TRUE(Inked(50, 30));
  EXPECT_FALSE(Inked(30, 30));
}

TEST_F(ProjectedOutput, ArrowsAtTheSameStationsAsInGl) {
  // Too short a shaft for its head: nothing.
  DrawArrowsAlongSegmentOnDC(m_dc, CVector(0, 20, 0), CVector(100, 20, 0), CVector(0, 22, 0), CVector(100, 22, 0), 25,
                             2);
  EXPECT_FALSE(Inked(50, 21));
  DrawArrowsAlongSegmentOnDC(m_dc, CVector(0, 20, 0), CVector(100, 20, 0), CVector(0, 80, 0), CVector(100, 80, 0), 25,
                             2);
  for (int x : {25, 50, 75}) EXPECT_TRUE(Inked(x, 50)) << x;
  EXPECT_FALSE(Inked(12, 50));
}

}  // namespace
