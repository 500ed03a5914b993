/*
 * Passes the polygons and lines of an entity on to a drawing writer, on the layer set last.
 * Polygons of three or four corners go through whole; larger ones are cut by
 * TriangulateFlatPolygon, whose indices refer to the caller's corners, so the writer receives the
 * original 3D points.
 */
#include "OstrelaBIM/Exchange/DrawingCapture.h"

#include <cmath>

namespace {

constexpr double kTolerance = 1e-12;

struct Flat {
  double u, v;
};

double Cross(const Flat& o, const Flat& a, const Flat& b) { return (a.u - o.u) * (b.v - o.v) - (a.v - o.v) * (b.u - o.u); }

bool Inside(const Flat& p, const Flat& a, const Flat& b, const Flat& c) {
  // Points on an edge count as inside. The corners must run counter-clockwise, or the signs turn
  // round.
  return Cross(a, b, p) >= -kTolerance && Cross(b, c, p) >= -kTolerance && Cross(c, a, p) >= -kTolerance;
}

}  // namespace

std::vector<int> TriangulateFlatPolygon(const CVector* points, int count, const CVector& normal) {
  std::vector<int> triangles;
  if (!points || count < 3) return triangles;
  // Drop the normal's largest coordinate: the polygon keeps its shape in the other two.
  const double nx = std::fabs(normal.x), ny = std::fabs(normal.y), nz = std::fabs(normal.z);
  std::vector<Flat> flat(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const CVector& p = points[i];
    // A normal of (0, 0.9, 0.1) has y as its largest coordinate, so z and x are kept.
    flat[std::size_t(i)] = nz >= nx && nz >= ny ? Flat{p.x, p.y} : nx >= ny ? Flat{p.y, p.z} : Flat{p.z, p.x};
  }
  // This sums to twice the signed area, of which only the sign is used.
  double area = 0;
  for (int i = 0; i < count; ++i) {
    const Flat& a = flat[std::size_t(i)];
    const Flat& b = flat[std::size_t((i + 1) % count)];
    area += a.u * b.v - b.u * a.v;
  }
  std::vector<int> left(static_cast<std::size_t>(count));
  // A clockwise outline is walked backwards, four corners as 3, 2, 1, 0, so that a convex corner
  // has a positive cross product below.
  for (int i = 0; i < count; ++i) left[std::size_t(i)] = area >= 0 ? i : count - 1 - i;
  while (left.size() > 3) {
    bool cut = false;
    const std::size_t n = left.size();
    for (std::size_t i = 0; i < n && !cut; ++i) {
      const int ia = left[(i + n - 1) % n], ib = left[i], ic = left[(i + 1) % n];
      const Flat &a = flat[std::size_t(ia)], &b = flat[std::size_t(ib)], &c = flat[std::size_t(ic)];
      // A reflex or straight corner is no ear.
      if (Cross(a, b, c) <= kTolerance) continue;
      bool empty = true;
      for (const int other : left)
        if (other != ia && other != ib && other != ic && Inside(flat[std::size_t(other)], a, b, c)) empty = false;
      if (!empty) continue;
      triangles.insert(triangles.end(), {ia, ib, ic});
      // The erasure makes n and the positions stale, so the search ends here and starts again on
      // the shorter list.
      left.erase(left.begin() + std::ptrdiff_t(i));
      cut = true;
    }
    if (!cut) return triangles;  // not simple: what was cut so far
  }
  // The last three corners need no search. A simple polygon of six corners thus gives four
  // triangles, or 12 indices.
  triangles.insert(triangles.end(), {left[0], left[1], left[2]});
  return triangles;
}

void CDrawingCapture::AddPolygon(int, const CVector* points, int count, const CVector& normal, short colour, int) {
  if (!points || count < 3) return;
  if (count <= 4) {
    m_writer.AddFace(points, count, colour, m_layer);
    return;
  }
  const std::vector<int> triangles = TriangulateFlatPolygon(points, count, normal);
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const CVector corners[] = {points[triangles[i]], points[triangles[i + 1]], points[triangles[i + 2]]};
    m_writer.AddFace(corners, 3, colour, m_layer);
  }
}

void CDrawingCapture::AddLine(int, const CVector& a, const CVector& b, short colour) {
  const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  // The squared length is compared, so lines of 1e-8 or shorter are dropped.
  if (dx * dx + dy * dy + dz * dz <= 1e-16) return;
  m_writer.AddLine(a, b, colour, m_layer);
}
