/*
 * Projects world points to window pixels and strokes them with GDI calls. The polyline routines
 * project their whole rows before drawing, while the arrow routine projects shaft by shaft and
 * hands each head on to the pyramid routines. The mesh and pyramid edge routines take points that
 * are already projected. The GL matrices must be in place before a projecting call, and drawing
 * moves the current position of the device context.
 */
#include "OstrelaBIM/Render/Primitives/ProjectedOutput.h"

#include <vector>

#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Render/Primitives/ArrowPrimitives.h"
#include "Platform/Gdi/DC.h"

namespace {

// The matrices are read again for every point, so a caller may change them between points.
POINT Project(const CVector& p, POINT point = {0, 0}) {
  ReadProjectionState();
  ProjectToWindow(p.x, p.y, p.z, point);
  return point;
}

bool operator!=(const POINT& a, const POINT& b) { return a.x != b.x || a.y != b.y; }

void Outline(CDC& dc, const std::vector<POINT>& points, char closed) {
  if (closed) dc.Polygon(points.data(), int(points.size()));
  else dc.Polyline(points.data(), int(points.size()));
}

}  // namespace

void DrawProjectedPolylineOnDC(CDC& dc, const CVector* points, int count, char closed) {
  if (!points || count <= 0) return;
  std::vector<POINT> projected(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) projected[std::size_t(i)] = Project(points[i]);
  Outline(dc, projected, closed);
}

void DrawProjectedPolylineOnDCEx(CDC& dc, const CVector* rowA, const CVector* rowB, int count, char closed) {
  if (!rowA || !rowB || count <= 0) return;
  if (count == 1) {
    dc.MoveTo(Project(rowA[0]));
    dc.LineTo(Project(rowB[0]));
    return;
  }
  // A pair is kept only when both its points differ from the last kept pair. Dropping whole pairs
  // keeps a and b equally long, so the rungs below can join them by index. If row A projects to
  // (5,5), (5,5), (9,5), the second pair goes, whatever row B holds.
  std::vector<POINT> a, b;
  for (int i = 0; i < count; ++i) {
    const POINT pa = Project(rowA[i]), pb = Project(rowB[i]);
    if (i == 0 || (pa != a.back() && pb != b.back())) {
      a.push_back(pa);
      b.push_back(pb);
    }
  }
  Outline(dc, a, closed);
  const bool apart = b.front() != a.front();
  if (!apart) return;
  Outline(dc, b, closed);
  for (std::size_t k = 0; k < a.size(); ++k) {
    dc.MoveTo(a[k]);
    dc.LineTo(b[k]);
  }
}

void DrawMeshGridLinesOnDC(CDC& dc, const POINT* points, int rows, int columns, char closeColumns, char closeRows) {
  if (!points || rows <= 0 || columns <= 0) return;
  for (int i = 0; i < rows; ++i) {
    const POINT* row = points + i * columns;
    dc.MoveTo(row[0]);
    for (int j = 1; j < columns; ++j) dc.LineTo(row[j]);
    // Joins the last column back to the first; closeColumns below does the same for the last and
    // first rows.
    if (closeRows) dc.LineTo(row[0]);
  }
  for (int j = 0; j < columns; ++j) {
    dc.MoveTo(points[j]);
    for (int i = 1; i < rows; ++i) dc.LineTo(points[i * columns + j]);
    if (closeColumns) dc.LineTo(points[j]);
  }
}

void DrawArrowsAlongSegmentOnDC(CDC& dc, const CVector& s0, const CVector& s1, const CVector& t0, const CVector& t1,
                                double spacing, double size) {
  const CArrowStations stations = DivideArrowSegments(s0, s1, t0, t1, spacing);
  // Stations 0 and n get no arrow: n = 4 leaves 1, 2 and 3.
  for (int i = 1; i < stations.n; ++i) {
    const CVector tip = stations.Tip(i), tail = stations.Tail(i);
    if (!IsArrowDrawn(tail, tip, size)) continue;
    dc.MoveTo(Project(tail));
    dc.LineTo(Project(tip));
    DrawArrowHeadOnDC(dc, tail, tip, size);
  }
}

void DrawArrowHeadOnDC(CDC& dc, const CVector& tail, const CVector& tip, double size) {
  CVector pyramid[5];
  ComputeArrowHeadPyramid(tail, tip, size, pyramid);
  POINT points[5];
  for (int k = 0; k < 5; ++k) points[k] = Project(pyramid[k]);
  DrawPyramidEdgesOnDC(dc, points);
}

void DrawPyramidEdgesOnDC(CDC& dc, const POINT points[5]) {
  const POINT &apex = points[0], &b1 = points[1], &b2 = points[2], &b3 = points[3], &b4 = points[4];
  // One stroke runs b2, b1, apex, b2, b3, apex, b4, b3 and covers seven of the eight edges once
  // each; b1 to b4 needs a stroke of its own.
  dc.MoveTo(b2);
  for (const POINT* p : {&b1, &apex, &b2, &b3, &apex, &b4, &b3}) dc.LineTo(*p);
  dc.MoveTo(b1);
  dc.LineTo(b4);
}
