/*
 * Checks what CPolygonsList stores when shapes are added to it, before any calculation is run.
 * Faces, segments, prisms, extrusions, meshes, tori and point grids all end up as polygons in one
 * list, in the order they were added. The tests count those polygons and read which of their sides
 * are marked to be drawn. The viewer looks from the positive z side, which decides the faces that
 * are kept and the sides that form a silhouette.
 */
#include <gtest/gtest.h>

#include <vector>

#include "OstrelaBIM/Exchange/tests/ProjectionModels.h"

namespace {

// The two arguments are what the tests vary: whether the shape is closed and whether faces turned
// away from the viewer are kept. The colour is fixed.
CProjectionStyle Style(int closed, int backFaces) {
  CProjectionStyle style;
  style.color = 4;
  style.closed = closed;
  style.backFaces = backFaces;
  return style;
}

// The drawn flags of polygon k's sides.
std::vector<int> DrawnSides(const CPolygonsList& job, int k) {
  std::vector<int> flags;
  const CPolygon& p = *job.GetPolygon(k);
  // The polygon reports sides that are not drawn, so the answer is inverted: 1 in the list means
  // drawn.
  for (int i = 0; i < p.GetVertexCount(); ++i) flags.push_back(p.IsSideNotDrawn(i) ? 0 : 1);
  return flags;
}

}  // namespace

TEST(ProjectionCapture, DegenerateFacesAndSegmentsLeaveNoTrace) {
  struct Case {
    const char* name;
    std::vector<CVector> vertices;
    int accepted;
  };
  // In the last case the first three vertices are in line and the fourth is not, so a face may be
  // refused as straight only after all its vertices are looked at.
  const Case cases[] = {
      {"two vertices", {CVector(0, 0, 0), CVector(1, 0, 0)}, 0},
      {"first two coincide", {CVector(0, 0, 0), CVector(0, 0, 0), CVector(1, 1, 0)}, 0},
      {"all on one line", {CVector(0, 0, 0), CVector(1, 1, 1), CVector(2, 2, 2), CVector(3, 3, 3)}, 0},
      {"a later vertex off the line", {CVector(0, 0, 0), CVector(1, 0, 0), CVector(2, 0, 0), CVector(2, 1, 0)}, 1},
  };
  for (const Case& c : cases) {
    CPolygonsList job;
    EXPECT_EQ(job.AddPolygon(1, c.vertices.data(), int(c.vertices.size()), CVector(0, 0, 1), Style(0, 0), 0),
              c.accepted)
        << c.name;
    EXPECT_EQ(job.GetPolygonCount(), c.accepted) << c.name;
    EXPECT_EQ(job.GetFaceCount(), c.accepted) << c.name;
    // Multiplying by accepted expects zero sides for a refused face, so nothing of it may be left
    // behind.
    EXPECT_EQ(job.GetSideCount(), c.accepted * int(c.vertices.size())) << c.name;
  }
  CPolygonsList job;
  // Ends 5e-9 apart count as one point. The next segment runs straight along the view and projects
  // to a point, yet it is accepted: length is measured in space.
  EXPECT_EQ(job.AddSegment(1, CVector(1, 2, 3), CVector(1, 2, 3 + 5e-9), 1), 0);
  EXPECT_EQ(job.AddSegment(1, CVector(1, 2, 3), CVector(1, 2, 4), 1), 1);
  EXPECT_EQ(job.GetFaceCount(), 1);
  // A segment is counted as a face with a single side, whereas a polygon counts one side per
  // vertex.
  EXPECT_EQ(job.GetSideCount(), 1);
}

TEST(ProjectionCapture, EntitiesReachTheJobThroughTheProjectorInterface) {
  CPolygonsList job;
  IHiddenLineProjector& projector = job;
  const CVector square[4] = {CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 1, 0), CVector(0, 1, 0)};
  // One flag per side, where side i starts at vertex i; a zero keeps the side in the polygon but
  // not drawn.
  const int edges[4] = {1, 0, 1, 0};
  projector.AddPolygonEdges(7, square, edges, 4, CVector(0, 0, 1), 3, 1);
  projector.AddPolygon(7, square, 4, CVector(0, 0, 1), 3, 0);
  projector.AddLine(8, CVector(0, 0, 0), CVector(2, 0, 0), 5);
  ASSERT_EQ(job.GetPolygonCount(), 3);
  EXPECT_EQ(DrawnSides(job, 0), (std::vector<int>{1, 0, 1, 0}));
  EXPECT_EQ(job.GetPolygon(0)->GetTransparent(), 1);
  EXPECT_EQ(DrawnSides(job, 1), (std::vector<int>{1, 1, 1, 1}));
  // A line is stored as a polygon of two vertices, so code that walks the polygons must not take
  // three for granted.
  EXPECT_EQ(job.GetPolygon(2)->GetVertexCount(), 2);
  EXPECT_EQ(job.GetPolygon(2)->GetColor(), 5);
}

TEST(ProjectionCapture, PrismsAddTheSidesFacingTheViewerAndTheFacingCap) {
  // A unit square ring in the y-z plane, extruded along x: its axis is across the view.
  const CVector sideOnBottom[4] = {CVector(0, 0, 0), CVector(0, 1, 0), CVector(0, 1, 1), CVector(0, 0, 1)};
  const CVector sideOnTop[4] = {CVector(2, 0, 0), CVector(2, 1, 0), CVector(2, 1, 1), CVector(2, 0, 1)};
  // The same square in the x-y plane, extruded towards the viewer.
  const CVector upBottom[4] = {CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 1, 0), CVector(0, 1, 0)};
  const CVector upTop[4] = {CVector(0, 0, 2), CVector(1, 0, 2), CVector(1, 1, 2), CVector(0, 1, 2)};
  struct Case {
    const char* name;
    const CVector *bottom, *top;
    int backFaces;
    int faces;
  };
  // Side-on, the walls face up, down and to both sides, so just one faces the viewer, and the caps
  // are edge-on. Upright, the four walls are edge-on and only the cap at z = 2 faces the viewer.
  const Case cases[] = {
      {"side-on: one side faces the viewer, no cap", sideOnBottom, sideOnTop, 0, 1},
      {"side-on with back faces: every side, no cap", sideOnBottom, sideOnTop, 1, 4},
      {"towards the viewer: sides edge-on, the top cap", upBottom, upTop, 0, 1},
  };
  for (const Case& c : cases) {
    // For a simple ring both functions must give the same faces, so they share the expected
    // counts.
    for (const bool extrusion : {false, true}) {
      CPolygonsList job;
      const int added = extrusion ? job.AddExtrusion(1, c.bottom, c.top, 4, Style(1, c.backFaces))
                                  : job.AddPrism(1, c.bottom, c.top, 4, Style(1, c.backFaces));
      EXPECT_EQ(added, 1);
      EXPECT_EQ(job.GetPolygonCount(), c.faces) << c.name << (extrusion ? " (extrusion)" : " (prism)");
    }
  }
  CPolygonsList job;
  job.AddPrism(1, sideOnBottom, sideOnTop, 4, Style(1, 0));
  EXPECT_EQ(DrawnSides(job, 0), (std::vector<int>{1, 1, 1, 1})) << "both verticals on the silhouette";
  CPolygonsList cap;
  cap.AddPrism(1, upBottom, upTop, 4, Style(1, 0));
  EXPECT_DOUBLE_EQ(cap.GetPolygon(0)->GetVertex(0).z, 2);
  // A ring of two vertices encloses nothing, so it is refused with 0.
  EXPECT_EQ(cap.AddPrism(1, upBottom, upTop, 2, Style(1, 0)), 0);
}

TEST(ProjectionCapture, AnExtrusionSkipsTheFourSidesOfAZeroWidthSlit) {
  // In along the slit from X to Y and Z, back over Y to X, and on round the outline.
  const CVector x(0, 0, 0), y(1, 0, 0), z(1, 0, 1);
  // Nine vertices give nine sides. The first four, X-Y, Y-Z, Z-Y and Y-X, run in and back along
  // the slit; the second X-Y belongs to the outline, so five remain.
  const CVector ring[9] = {x, y, z, y, x, y, CVector(3, 0, 1), CVector(2, 0, 3), CVector(0, 0, 2)};
  CVector top[9];
  for (int i = 0; i < 9; ++i) top[i] = ring[i] + CVector(0, 1, 0);
  CPolygonsList job;
  // Back faces are kept and the shape is open, so neither facing nor caps affect the count; the
  // slit alone does.
  job.AddExtrusion(1, ring, top, 9, Style(0, 1));
  EXPECT_EQ(job.GetPolygonCount(), 5);
  // Z is touched by slit sides only, so a polygon with a corner there would come from one of them.
  for (int k = 0; k < job.GetPolygonCount(); ++k)
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(job.GetPolygon(k)->GetVertex(i) == z) << "a slit side was added";
}

TEST(ProjectionCapture, QuadMeshFlagsBordersAndSilhouettes) {
  // Row 0: two cells facing the viewer; row 1: one facing away, one facing the viewer.
  const auto cell = [](double x, double y, double nz) {
    // The corner order fixes the side numbers: side 0 borders the previous row, 1 the next cell, 2
    // the next row and 3 the previous cell.
    CProjectionCell c;
    c.corners[0] = CVector(x, y, 0), c.corners[1] = CVector(x + 1, y, 0);
    c.corners[2] = CVector(x + 1, y + 1, 0), c.corners[3] = CVector(x, y + 1, 0);
    c.normal = CVector(0, 0, nz);
    return c;
  };
  // The facing comes from the normal given with the cell: the cell with -1 has the same corner
  // order as the others.
  const CProjectionGrid grid = {{cell(0, 0, 1), cell(1, 0, 1)}, {cell(0, 1, -1), cell(1, 1, 1)}};
  struct Case {
    int closed;
    std::vector<std::vector<int>> flags;  // per cell: previous row, next cell, next row, previous cell
  };
  // A side is drawn at a border or where the facing changes. Cells wrap round within a row, so
  // cell 0 of row 0 has no border on side 3. With closed rows, row 0 follows row 1: its cell 1
  // then meets a cell that also faces the viewer and side 0 is no longer drawn, while cell 0 meets
  // the one facing away and keeps it.
  const Case cases[] = {
      {0, {{1, 0, 1, 0}, {1, 0, 0, 0}, {1, 1, 1, 1}, {0, 1, 1, 1}}},
      {1, {{1, 0, 1, 0}, {0, 0, 0, 0}, {1, 1, 1, 1}, {0, 1, 0, 1}}},
  };
  for (const Case& c : cases) {
    CPolygonsList job;
    EXPECT_EQ(job.AddQuadMesh(grid, c.closed, 1, Style(0, 0)), 1);
    ASSERT_EQ(job.GetPolygonCount(), 4);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(DrawnSides(job, k), c.flags[std::size_t(k)]) << "closed " << c.closed << " cell " << k;
  }
}

TEST(ProjectionCapture, ToriHaveCapsOnlyWhenHollowAndOpen) {
  struct Case {
    const char* name;
    double inner, start, end;
    int faces;
  };
  constexpr int around = 6, along = 8;
  // One surface of a full turn has 6 * 8 = 48 faces, and half a turn uses 4 of the 8 steps, so 24.
  // The hollow half has 2 * 24 and two caps of 6, 60 in all. Equal start and end angles mean a
  // full turn.
  const Case cases[] = {
      {"full and hollow: two surfaces, no caps", 0.1, 0, 0, 2 * around * along},
      {"inner equal to outer: one surface", 0.2, 0, 0, around * along},
      {"half a turn, hollow: two surfaces and both caps", 0.1, 0, kPi, 2 * around * 4 + 2 * around},
      {"half a turn, solid: no caps", 0.2, 0, kPi, around * 4},
  };
  for (const Case& c : cases) {
    CPolygonsList job;
    EXPECT_EQ(job.AddTorus(1, CVector(0, 0, 0), CVector(0, 0, 1), 1, 0.2, c.inner, c.start, c.end, around, along,
                           nullptr, Style(1, 0)),
              1);
    EXPECT_EQ(job.GetPolygonCount(), c.faces) << c.name;
  }
  // Seen along its axis, a full torus draws no circle where its sweep starts: the rows meet there.
  CPolygonsList full, half;
  full.AddTorus(1, CVector(0, 0, 0), CVector(0, 0, 1), 1, 0.2, 0.2, 0, 0, around, along, nullptr, Style(1, 0));
  half.AddTorus(1, CVector(0, 0, 0), CVector(0, 0, 1), 1, 0.2, 0.2, 0, kPi, around, 8, nullptr, Style(1, 0));
  const auto startRingDrawn = [](const CPolygonsList& job) {
    int drawn = 0;
    // The first row of faces is stored first, and side 0 of each lies on the circle where the
    // sweep starts.
    for (int k = 0; k < around; ++k) drawn += job.GetPolygon(k)->IsSideNotDrawn(0) ? 0 : 1;
    return drawn;
  };
  // On the open half that circle is a border and is drawn all round; on the full torus it can
  // appear only where it is a silhouette, so fewer sides are expected.
  EXPECT_EQ(startRingDrawn(half), around);
  EXPECT_LT(startRingDrawn(full), around);
}

TEST(ProjectionCapture, PointGridsMakeQuadsBetweenRowsAndColumns) {
  std::vector<CVector> points;
  // Points go row by row, and the height 0.1 * i * k twists the grid so that its quads are not
  // flat.
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) points.emplace_back(k, i, 0.1 * i * k);
  struct Case {
    int closeRows, closeColumns, total, quads;
  };
  // Three rows and columns leave 2 * 2 quads; closing one direction makes it 3 * 2 and closing
  // both 3 * 3. With 5 points the second row has two of its three, so only the quad of points 0,
  // 1, 3 and 4 has all its corners.
  const Case cases[] = {{0, 0, 9, 4}, {1, 0, 9, 6}, {0, 1, 9, 6}, {1, 1, 9, 9}, {0, 0, 5, 1}};
  for (const Case& c : cases) {
    CPolygonsList job;
    EXPECT_EQ(job.AddPointGrid(1, points.data(), c.total, 3, 3, c.closeRows, c.closeColumns, Style(0, 0)), 1);
    EXPECT_EQ(job.GetPolygonCount(), c.quads) << c.closeRows << c.closeColumns << " of " << c.total;
  }
}
