#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>

#include "OstrelaBIM/Render/IGPane.h"
#include "OstrelaBIM/Render/WorkPlane.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Imaging/ImageData.h"

namespace {

TEST(WorkPlaneGrid, NodesOfOneAxis) {
  struct Case {
    double size, step;
    std::size_t count;
    float first, last;
  };
  // The default 25 / 0.2 gives 125 steps, raised to 126; 10 / 3 gives 3, raised to 4; a size
  // below one step leaves the origin alone.
  for (const Case& c : {Case{25, 0.2, 127, -12.6f, 12.6f}, Case{10, 3, 5, -6, 6}, Case{0.1, 0.2, 1, 0, 0}}) {
    CWorkPlane plane;
    plane.m_sizeX = c.size;
    plane.m_stepX = c.step;
    const std::vector<float> nodes = plane.GridLineX();
    ASSERT_EQ(nodes.size(), c.count) << c.size << " / " << c.step;
    EXPECT_FLOAT_EQ(nodes.front(), c.first);
    EXPECT_FLOAT_EQ(nodes.back(), c.last);
    EXPECT_EQ(nodes[c.count / 2], 0.0f) << "the axis is a node of its own";
    for (std::size_t i = 1; i < nodes.size(); ++i) EXPECT_NEAR(nodes[i] - nodes[i - 1], c.step, 1e-5);
  }
}

// A null or negative step, or a grid of more than two million nodes, is neither drawn nor
// snapped to; the values stay as stored.
TEST(WorkPlaneGrid, UnusableGridsHaveNoNodes) {
  struct Case {
    double size, step;
  };
  for (const Case& c : {Case{25, 0}, Case{25, -0.2}, Case{1000, 0.5}, Case{1e300, 1e-300}}) {
    CWorkPlane plane;
    plane.m_sizeX = plane.m_sizeY = c.size;
    plane.m_stepX = plane.m_stepY = c.step;
    EXPECT_FALSE(plane.IsGridUsable()) << c.size << " / " << c.step;
    EXPECT_TRUE(plane.GridLineX().empty());
    CVector point(0.29, -0.31, 0);
    EXPECT_FALSE(plane.SnapPoint(point));
    EXPECT_EQ(point.x, 0.29);
    EXPECT_EQ(plane.m_stepX, c.step);
  }
  CWorkPlane dense;
  dense.m_sizeX = dense.m_sizeY = 1000;
  dense.m_stepX = dense.m_stepY = 0.8;  // 1251 x 1251 nodes
  EXPECT_TRUE(dense.IsGridUsable());
}

TEST(WorkPlaneGrid, PointsSnapToTheNearestNode) {
  CWorkPlane plane;
  CVector point(0.29, -0.31, 0);
  ASSERT_TRUE(plane.SnapPoint(point));
  EXPECT_NEAR(point.x, 0.2, 1e-12);
  EXPECT_NEAR(point.y, -0.4, 1e-12);
  EXPECT_NEAR(point.z, 0, 1e-12);
  // A grid moved to (1, 1) and turned a quarter turn: its X axis is the world's Y.
  CWorkPlane turned;
  turned.m_originX = turned.m_originY = 1;
  turned.m_rotation = std::acos(-1.0) / 2;
  turned.m_stepX = 0.5;
  turned.m_stepY = 2;
  CVector q(1.3, 2.2, 0);
  ASSERT_TRUE(turned.SnapPoint(q));
  EXPECT_NEAR(q.x, 1, 1e-9);
  EXPECT_NEAR(q.y, 2, 1e-9);
}

TEST(WorkPlane, SetPlaneNormalisesAndClassifies) {
  CWorkPlane plane;
  plane.SetPlane(0, 0, 2, -4);
  EXPECT_EQ(plane.m_mode, 0);
  EXPECT_DOUBLE_EQ(plane.m_normal.z, 1);
  EXPECT_DOUBLE_EQ(plane.m_offset, 2);
  EXPECT_DOUBLE_EQ(plane.m_plane[3], -2);
  plane.SetPlane(0, 3, 0, 0);
  EXPECT_EQ(plane.m_mode, 1);
  plane.SetPlane(1, 0, 0, 1);
  EXPECT_EQ(plane.m_mode, 2);
  plane.SetPlane(1, 1, 0, 0);
  EXPECT_EQ(plane.m_mode, 6);
  plane.SetPlane(0, 0, 0, 5);  // a null normal is kept
  EXPECT_EQ(plane.m_normal.z, 0);
  EXPECT_EQ(plane.m_offset, 0);
  EXPECT_EQ(plane.m_mode, 6);
}

TEST(WorkPlane, CopyTakesThePlaneAndTheGridButNotTheMatrices) {
  CWorkPlane source;
  source.SetPlane(0, 1, 0, -3);
  source.m_flags = CWorkPlane::kGridShown | CWorkPlane::kOrtho;
  source.m_stepZ = 0.7;
  source.m_sizeY = 4;
  source.m_referencePoint = CVector(5, 5, 5);
  source.UpdateMatrices();
  CWorkPlane copy;
  copy.Copy(source);
  EXPECT_EQ(copy.m_mode, 1);
  EXPECT_EQ(copy.m_offset, 3);
  EXPECT_EQ(copy.m_plane[3], -3);
  EXPECT_EQ(copy.m_flags, source.m_flags);
  EXPECT_EQ(copy.m_stepZ, 0.7);
  EXPECT_EQ(copy.m_sizeY, 4);
  EXPECT_EQ(copy.m_referencePoint.x, 0);
}

void ExpectPoint(const CVector& actual, double x, double y, double z) {
  EXPECT_NEAR(actual.x, x, 1e-9);
  EXPECT_NEAR(actual.y, y, 1e-9);
  EXPECT_NEAR(actual.z, z, 1e-9);
}

// Through (1, 2, 3) towards (2, 3, 7): the plane z = 3, the grid's origin there and its X axis
// at 45 degrees, the second point's height left out.
TEST(WorkPlane, ThroughPointsTheGridStartsAtTheFirstAndLooksAtTheSecond) {
  CWorkPlane plane;
  EXPECT_EQ(plane.SetThroughPoints(CVector(1, 2, 3), CVector(2, 3, 7)), 1);
  EXPECT_DOUBLE_EQ(plane.m_offset, 3);
  EXPECT_DOUBLE_EQ(plane.m_plane[3], -3);
  EXPECT_NEAR(plane.m_rotation, std::atan(1.0), 1e-12);
  ExpectPoint(CVector(0, 0, 3) * plane.m_gridToWorld, 1, 2, 3);
  const double half = std::sqrt(0.5);
  ExpectPoint(CVector(1, 0, 3) * plane.m_gridToWorld, 1 + half, 2 + half, 3);
  EXPECT_NEAR(plane.GetAngleInPlane(CVector(0, 0, 0), CVector(0, 1, 5)), std::acos(-1.0) / 2, 1e-12);
  // An object placed at (1, 0, 0) turns with the grid.
  const CMat4x4 placement = plane.GetPlacementMatrix(CVector(1, 0, 0), CVector());
  ExpectPoint(CVector(0, 0, 0) * placement, 1, 0, 0);
  ExpectPoint(CVector(1, 0, 0) * placement, 1 + half, half, 0);
}

// The grid drawn off screen, seen from above: red and green axes, nodes in the colour opposite to
// the background; a grid with a null step draws nothing and does not hang.
TEST(WorkPlaneGrid, TheListDrawsTheNodes) {
  kv::gl::COffscreenContext context;
  ASSERT_TRUE(context.Create(130, 130)) << context.LastError();
  auto draw = [&](CWorkPlane& plane, int& red, int& green, int& white) {
    plane.m_gridList = glGenLists(1);
    plane.BuildGridList();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-14, 14, -14, 14, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glCallList(plane.m_gridList);
    glDeleteLists(plane.m_gridList, 1);
    BTCImageData pixels;
    ASSERT_TRUE(context.ReadPixels(pixels));
    red = green = white = 0;
    for (int y = 0; y < pixels.GetHeight(); ++y)
      for (int x = 0; x < pixels.GetWidth(); ++x) {
        COLORREF colour = 0;
        pixels.GetColorFromPixel(x, y, colour);
        red += colour == RGB(255, 0, 0);
        green += GetRValue(colour) == 0 && GetGValue(colour) > 100 && GetBValue(colour) == 0;
        white += colour == RGB(255, 255, 255);
      }
  };
  CWorkPlane plane;
  plane.m_stepX = plane.m_stepY = 1;  // 27 nodes a line from -13 to 13, over 4 pixels apart
  int red = 0, green = 0, white = 0;
  draw(plane, red, green, white);
  EXPECT_GT(red, 20);
  EXPECT_GT(green, 20);
  EXPECT_EQ(white, 26 * 26) << "every node off the axes";
  CWorkPlane none;
  none.m_stepX = 0;
  draw(none, red, green, white);
  EXPECT_EQ(red + green + white, 0);
}

// The matrices of a view from above: x and y from -14 to 14 on 130 pixels.
void LoadPlanView() {
  glViewport(0, 0, 130, 130);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-14, 14, -14, 14, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

// A new point keeps to the nearer grid line through the previous one, snapped first when the grid
// snaps, its distance rounded to whole steps; the window point follows it.
TEST(WorkPlaneConstrain, KeepsToTheGridLines) {
  kv::gl::COffscreenContext context;
  ASSERT_TRUE(context.Create(130, 130)) << context.LastError();
  LoadPlanView();
  const CIGPane pane;
  const double half = std::sqrt(0.5);
  struct Case {
    const char* what;
    DWORD flags;
    double rotation;
    CVector previous, point, expected;
  } const cases[] = {
      {"nearer to the X line, 0.53 rounded to 0.6", CWorkPlane::kStepIncrements, 0, {1, 1, 0}, {1.53, 1.1, 0}, {1.6, 1, 0}},
      {"a tie goes to the Y line", CWorkPlane::kStepIncrements, 0, {1, 1, 0}, {1.3, 1.3, 0}, {1, 1.4, 0}},
      {"no rounding without increments", 0, 0, {1, 1, 0}, {1.53, 1.1, 0}, {1.53, 1, 0}},
      {"snapped on the parallel plane through the previous point first",
       CWorkPlane::kSnapToGrid | CWorkPlane::kStepIncrements, 0, {0.05, 0.05, 1}, {0.29, -0.31, 1}, {0.05, -0.35, 1}},
      {"along the turned grid's X axis", CWorkPlane::kStepIncrements, std::atan(1.0), {0, 0, 0}, {1, 1.2, 0},
       {1.6 * half, 1.6 * half, 0}},
  };
  for (const Case& c : cases) {
    CWorkPlane plane;
    plane.m_flags = c.flags;
    plane.m_rotation = c.rotation;
    CVector point = c.point;
    POINT window{0, 0};
    EXPECT_EQ(plane.ConstrainPoint(pane, c.previous, point, window, false), 1) << c.what;
    ExpectPoint(point, c.expected.x, c.expected.y, c.expected.z);
    POINT expected{0, 0};
    c.expected.ProjectToScreen(expected);
    EXPECT_EQ(window.x, expected.x) << c.what;
    EXPECT_EQ(window.y, expected.y) << c.what;
    EXPECT_EQ(plane.m_plane[3], 0) << "the plane itself stays";
  }
}

// Leaving the plane: along its normal to where the cursor is, rounded to step Z; not at all when
// the leave direction is the line of sight.
TEST(WorkPlaneConstrain, ShiftLeavesThePlane) {
  kv::gl::COffscreenContext context;
  ASSERT_TRUE(context.Create(130, 130)) << context.LastError();
  LoadPlanView();
  const CIGPane pane;
  CVector back;
  pane.GetViewDirection(back);
  ASSERT_NEAR(back.z, 1, 1e-12) << "the default pane looks down";
  CWorkPlane plane;
  plane.SetPlane(0, 1, 0, 0);  // the XZ plane, seen edge-on from above
  const CVector previous(1, 1, 0);
  POINT window{0, 0};
  CVector(3, 4, 0).ProjectToScreen(window);  // within a pixel of (3, 4)
  CVector point;
  EXPECT_EQ(plane.ConstrainPoint(pane, previous, point, window, true), 1);
  ExpectPoint(point, 1, 4, 0);
  plane.m_flags |= CWorkPlane::kLeaveVertically;
  plane.MoveOffPlane(pane, previous, point, window);
  ExpectPoint(point, 1, 1, 0);
  // A plane facing the viewer is never left: the point keeps to its grid lines.
  CWorkPlane facing;
  point = CVector(1.53, 1.1, 0);
  facing.ConstrainPoint(pane, previous, point, window, true);
  ExpectPoint(point, 1.6, 1, 0);
}

// The XY plane of a coordinate system: its normal, distance, and the grid at its origin along its
// X axis.
TEST(WorkPlane, FromMatrix) {
  struct Case {
    CVector origin, axisX, axisY, axisZ;
    short mode;
    double offset;
  } const cases[] = {
      {{2, 3, 4}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}, 2, 2},
      {{1, 2, 3}, {std::sqrt(0.75), 0.5, 0}, {-0.5, std::sqrt(0.75), 0}, {0, 0, 1}, 0, 3},
      {{0, 0, -1}, {1, 0, 0}, {0, std::sqrt(0.5), std::sqrt(0.5)}, {0, -std::sqrt(0.5), std::sqrt(0.5)}, 6,
       -std::sqrt(0.5)},
  };
  for (const Case& c : cases) {
    CMat4x4 m;
    const CVector* rows[] = {&c.axisX, &c.axisY, &c.axisZ, &c.origin};
    for (int i = 0; i < 4; ++i) {
      m.m[i][0] = rows[i]->x;
      m.m[i][1] = rows[i]->y;
      m.m[i][2] = rows[i]->z;
    }
    CWorkPlane plane;
    plane.SetFromMatrix(m);
    EXPECT_EQ(plane.m_mode, c.mode);
    EXPECT_NEAR(plane.m_offset, c.offset, 1e-12);
    EXPECT_NEAR(plane.m_plane[3], -c.offset, 1e-12);
    ExpectPoint(plane.m_normal, c.axisZ.x, c.axisZ.y, c.axisZ.z);
    const double z = c.offset;  // the grid's height above the world origin
    ExpectPoint(CVector(0, 0, z) * plane.m_gridToWorld, c.origin.x, c.origin.y, c.origin.z);
    const CVector x = c.origin + c.axisX;
    ExpectPoint(CVector(1, 0, z) * plane.m_gridToWorld, x.x, x.y, x.z);
  }
}

}  // namespace
