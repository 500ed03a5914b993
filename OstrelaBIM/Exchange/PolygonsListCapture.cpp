// The capture operations of the projection job: faces, segments, quads, grids and meshes with
// their silhouettes, prisms, extrusions and tori, all in view space.
#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Exchange/PolygonsList.h"
#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Geometry/Mat4x4.h"

namespace {

// Shared tolerance of this code: normals facing the viewer, equal radii and equal angles are all
// judged against it.
constexpr double e = kProjectionTolerance;
constexpr double kTwoPi = 2 * kPi;

// Some vertex from the third on lies off the line through the first two.
bool SpansAPlane(const CVector* v, int count) {
  // Reads v[0] and v[1] unchecked, so AddFace must rule out counts below 3 before calling.
  const CVector along = v[1] - v[0];
  for (int k = 2; k < count; ++k)
    if (!along.CrossProduct(v[k] - v[0]).IsNull()) return true;
  return false;
}

// A side seen edge-on, with z within the tolerance of zero, counts as turned away.
bool FacesViewer(const CVector& normal) { return normal.z > e; }

// A vertical edge of a prism is drawn where one of its two sides faces the viewer and the other not.
int SilhouetteFlag(const CVector& a, const CVector& b) { return FacesViewer(a) != FacesViewer(b) ? 1 : 0; }

}  // namespace

// The other capture calls for faces end here. Returns 1 when the face is stored and 0 when it has
// fewer than three vertices or they all lie on one line. Null flags mean that all sides are drawn;
// otherwise flags needs count entries, where 0 marks a side that is not drawn.
int CPolygonsList::AddFace(long key, const CVector* vertices, const int* flags, int count, const CVector& normal,
                           short color, int transparent) {
  if (count <= 2 || !SpansAPlane(vertices, count)) return 0;
  m_polygons.push_back(std::make_unique<CPolygon>(key, vertices, flags, count, normal, color, transparent));
  // The list owns the polygon and the registration gets a plain pointer to it, so the polygon must
  // be in the list first. It stays valid when the list grows, because only the owning pointers
  // move.
  RegisterPolygon(key, m_polygons.back().get());
  ++m_faceCount;
  // Sides that are not drawn are counted too.
  m_sideCount += count;
  return 1;
}

int CPolygonsList::AddPolygonWithFlags(long key, const CVector* vertices, const int* flags, int count,
                                       const CVector& normal, const CProjectionStyle& style, int transparent) {
  return AddFace(key, vertices, flags, count, normal, style.color, transparent);
}

int CPolygonsList::AddPolygon(long key, const CVector* vertices, int count, const CVector& normal,
                              const CProjectionStyle& style, int transparent) {
  return AddFace(key, vertices, nullptr, count, normal, style.color, transparent);
}

// Stored as a polygon with two vertices. It counts as one face but only one side, although
// CPolygon keeps two side lists for it, the second not drawn.
int CPolygonsList::AddSegment(long key, const CVector& start, const CVector& end, short color) {
  if (start == end) return 0;
  m_polygons.push_back(std::make_unique<CPolygon>(key, start, end, color));
  RegisterPolygon(key, m_polygons.back().get());
  ++m_faceCount;
  ++m_sideCount;
  return 1;
}

// The flag is passed on as the transparent value. The result of AddFace is dropped, so the caller
// does not learn that a degenerate face was refused.
void CPolygonsList::AddPolygon(int handle, const CVector* points, int count, const CVector& normal, short colour,
                               int flag) {
  AddFace(handle, points, nullptr, count, normal, colour, flag);
}

void CPolygonsList::AddPolygonEdges(int handle, const CVector* points, const int* edges, int count,
                                    const CVector& normal, short colour, int flag) {
  AddFace(handle, points, edges, count, normal, colour, flag);
}

void CPolygonsList::AddLine(int handle, const CVector& a, const CVector& b, short colour) {
  AddSegment(handle, a, b, colour);
}

// The normal comes from the four corners themselves, so their order decides which way the face
// looks.
int CPolygonsList::AddQuad(long key, const CVector& p0, const CVector& p1, const CVector& p2, const CVector& p3,
                           const CProjectionStyle& style) {
  const CVector quad[4] = {p0, p1, p2, p3};
  return AddPolygon(key, quad, 4, GetPointsNormal(quad, 4), style, style.transparent);
}

// The points lie row by row, and total may end inside a row; a quad with a missing corner is left
// out. For 3 rows of 4 columns with 10 points and nothing closed, row 0 gives 3 quads and row 1
// gives one, since indices 10 and 11 do not exist. Returns 1 even when nothing was added.
int CPolygonsList::AddPointGrid(long key, const CVector* points, int total, int rows, int columns, int closeRows,
                                int closeColumns, const CProjectionStyle& style) {
  const auto at = [&](int row, int column) -> const CVector* {
    // Widened before multiplying, so a large grid cannot overflow int.
    const long long index = (long long)row * columns + column;
    return index >= 0 && index < total ? &points[index] : nullptr;
  };
  const auto quad = [&](int e0, int c0, int i0, int c1) {
    const CVector *a = at(e0, c0), *b = at(i0, c0), *c = at(i0, c1), *d = at(e0, c1);
    if (a && b && c && d) AddQuad(key, *a, *b, *c, *d, style);
  };
  for (int i = 0; i < rows; ++i) {
    const bool last = i == rows - 1;
    if (last && !closeRows) break;
    // With closeRows the last row is joined to row 0; without it the loop has already ended.
    const int e0 = last ? 0 : i + 1;
    for (int k = 1; k < columns && (long long)i * columns + k < total; ++k) quad(e0, k - 1, i, k);
    // Joins the last column back to column 0 of the same two rows.
    if (closeColumns) quad(e0, columns - 1, i, 0);
  }
  return 1;
}

// Adds each cell that has a normal, whichever way it faces, and draws a side at an open border or
// where the surface turns from the viewer. Columns wrap round in any case, rows only when closed
// is set. The transparent value is taken from the cell, not from the style.
int CPolygonsList::AddQuadMesh(const CProjectionGrid& grid, int closed, long key, const CProjectionStyle& style) {
  const int rows = int(grid.size());
  // The cell across a side, or null at an open border.
  const auto cellAt = [&](int row, int column) -> const CProjectionCell* {
    if (row < 0 || row >= rows) {
      if (!closed || rows == 0) return nullptr;
      row = (row + rows) % rows;
    }
    const auto& cells = grid[std::size_t(row)];
    if (cells.empty()) return nullptr;
    const int n = int(cells.size());
    // The double remainder keeps negative columns in range: column -1 in a row of 8 becomes 7.
    const CProjectionCell& cell = cells[std::size_t(((column % n) + n) % n)];
    return cell.hasNormal ? &cell : nullptr;
  };
  for (int r = 0; r < rows; ++r) {
    const int n = int(grid[std::size_t(r)].size());
    for (int c = 0; c < n; ++c) {
      const CProjectionCell& cell = grid[std::size_t(r)][std::size_t(c)];
      if (!cell.hasNormal) continue;
      // The neighbours stand in the order of the cell's sides: side 0 (corners 0 to 1) borders the
      // previous row, side 1 the next column, side 2 the next row, side 3 the previous column.
      // Cells built with another corner order would get their flags on the wrong sides.
      const CProjectionCell* across[4] = {cellAt(r - 1, c), cellAt(r, c + 1), cellAt(r + 1, c), cellAt(r, c - 1)};
      int flags[4];
      for (int s = 0; s < 4; ++s) {
        // Normals with z of 0.8 and 0.5 give 0.4, so the side between them is left out; 0.8 and
        // -0.3 give -0.24, so it is an outline and is drawn.
        const double turn = across[s] ? cell.normal.z * across[s]->normal.z : 0;
        flags[s] = !across[s] || turn <= e ? 1 : 0;
      }
      AddPolygonWithFlags(key, cell.corners, flags, 4, cell.normal, style, cell.transparent);
    }
  }
  return 1;
}

// Adds at most one end, the one that faces the viewer, with the direction from bottom[0] to top[0]
// as its normal. Seen edge-on, neither end is added.
void CPolygonsList::AddCap(long key, const CVector* bottom, const CVector* top, int count,
                           const CProjectionStyle& style) {
  CVector axis = top[0] - bottom[0];
  // A prism without height keeps a z within the tolerance, so it gets no cap and nothing is
  // divided by a zero length.
  if (axis.Length() > e) axis.Normalize();
  if (axis.z > e) AddPolygon(key, top, count, axis, style, style.transparent);
  else if (axis.z < -e) AddPolygon(key, bottom, count, axis.Negated(), style, style.transparent);
}

// Both contours hold count points, with bottom[i] below top[i]. Sides turned away are added only
// when the style asks for back faces, with their normal reversed.
int CPolygonsList::AddPrism(long key, const CVector* bottom, const CVector* top, int count,
                            const CProjectionStyle& style) {
  if (count < 3) return 0;
  // Wraps in both directions, because the side before side 0 is asked for as -1.
  const auto at = [count](int i) { return std::size_t(((i % count) + count) % count); };
  const auto sideNormal = [&](int i) { return bottom[at(i)].GetNormal(bottom[at(i + 1)], top[at(i + 1)]); };
  for (int i = 0; i < count; ++i) {
    const CVector normal = sideNormal(i);
    const CVector quad[4] = {bottom[at(i)], bottom[at(i + 1)], top[at(i + 1)], top[at(i)]};
    // The bottom and top edges are always drawn, the two vertical ones by comparison with the next
    // and the previous side. If four sides have normals with z 0.7, 0.7, -0.7 and -0.7, side 0
    // gets 0 towards side 1 and 1 towards side 3.
    const int flags[4] = {1, SilhouetteFlag(normal, sideNormal(i + 1)), 1, SilhouetteFlag(normal, sideNormal(i - 1))};
    if (FacesViewer(normal)) AddPolygonWithFlags(key, quad, flags, 4, normal, style, style.transparent);
    else if (style.backFaces) AddPolygonWithFlags(key, quad, flags, 4, normal.Negated(), style, style.transparent);
  }
  if (style.closed) AddCap(key, bottom, top, count, style);
  return 1;
}

// Unlike AddPrism it passes no flags, so all four edges of a side are drawn. Repeated contour
// points give a null normal, and that side is skipped.
int CPolygonsList::AddExtrusion(long key, const CVector* bottom, const CVector* top, int count,
                                const CProjectionStyle& style) {
  if (count < 3) return 0;
  const auto at = [count](int i) { return std::size_t(i % count); };
  int slits = 0;
  for (int d = 0; d < count && slits < count;) {
    // A zero-width slit runs in and back out over the same points: its four sides make no face.
    if (count > 4 && bottom[at(d + 4)] == bottom[at(d)] && top[at(d + 4)] == top[at(d)] &&
        bottom[at(d + 1)] == bottom[at(d + 5)] && top[at(d + 1)] == top[at(d + 5)]) {
      ++slits;
      d += 4;
      continue;
    }
    const CVector &b0 = bottom[at(d)], &b1 = bottom[at(d + 1)], &t0 = top[at(d)], &t1 = top[at(d + 1)];
    const CVector normal = b0.GetNormal(b1, t1);
    if (!normal.IsNull()) {
      if (FacesViewer(normal)) {
        const CVector quad[4] = {b0, b1, t1, t0};
        AddPolygon(key, quad, 4, normal, style, style.transparent);
      } else if (style.backFaces) {
        // The corners are reversed together with the normal, so that order and normal still agree.
        const CVector quad[4] = {b1, b0, t0, t1};
        AddPolygon(key, quad, 4, normal.Negated(), style, style.transparent);
      }
    }
    ++d;
  }
  if (style.closed) AddCap(key, bottom, top, count, style);
  return 1;
}

// Builds rings of points across the tube, turns neighbouring rings into a grid of cells and leaves
// the side flags to AddQuadMesh. Angles are in radians. Fewer than one segment around adds nothing
// but still returns 1.
int CPolygonsList::AddTorus(long key, const CVector& center, const CVector& axis, double bendRadius,
                            double outerRadius, double innerRadius, double startAngle, double endAngle,
                            int segmentsAround, int segmentsAlong, const CMat4x4* transform,
                            const CProjectionStyle& style) {
  if (segmentsAround < 1) return 1;
  CMat4x4 placement;
  placement.SetWorldToOCS(center, axis);
  // The rings are computed about the origin with z as the axis, so the inverse is needed to carry
  // them to the torus's place. The caller's transform is multiplied on afterwards.
  placement.Invert();
  if (transform) placement *= *transform;
  const bool hollow = !IsWithin(outerRadius, innerRadius, e);
  // Equal angles stand for a full ring: the sweep of 0 then grows to a whole turn below. A sweep
  // from 270 to 90 degrees becomes 180 in the same way.
  const bool closed = IsWithin(endAngle, startAngle, e);
  double sweep = endAngle - startAngle;
  while (sweep <= e) sweep += kTwoPi;
  // segmentsAlong is meant for a full turn and is scaled to the sweep, rounded down and at least
  // 1: 10 segments over a quarter turn give 2.5, so 2 steps.
  const int steps = int(std::max(1.0, segmentsAlong * sweep / kTwoPi));
  const double around = kTwoPi / segmentsAround;
  using Ring = std::vector<CVector>;
  const auto ring = [&](double theta, double radius) {
    Ring points;
    for (int k = 0; k < segmentsAround; ++k) {
      // The half step puts flat sides, not corners, at the extremes: 4 segments give points at 45,
      // 135, 225 and 315 degrees.
      const double phi = (k + 0.5) * around;
      const double rho = bendRadius + radius * std::cos(phi);
      CVector p(rho * std::cos(theta), rho * std::sin(theta), radius * std::sin(phi));
      p.TransformPoint(placement);
      points.push_back(p);
    }
    return points;
  };
  std::vector<Ring> outer, inner;
  // One ring more than steps. In a closed torus the last ring repeats the place of the first, and
  // the grid's rows are joined by wrapping.
  for (int i = 0; i <= steps; ++i) {
    const double theta = startAngle + i * sweep / steps;
    outer.push_back(ring(theta, outerRadius));
    if (hollow) inner.push_back(ring(theta, innerRadius));
  }
  const auto mesh = [&](const std::vector<Ring>& rings) {
    CProjectionGrid grid;
    // Written as i + 1 so that no rings give no rows; for a torus that is not hollow, the inner
    // mesh is then empty and adds nothing.
    for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
      std::vector<CProjectionCell>& row = grid.emplace_back();
      for (int k = 0; k < segmentsAround; ++k) {
        const std::size_t next = std::size_t((k + 1) % segmentsAround);
        CProjectionCell& cell = row.emplace_back();
        cell.corners[0] = rings[i][std::size_t(k)];
        cell.corners[1] = rings[i][next];
        cell.corners[2] = rings[i + 1][next];
        cell.corners[3] = rings[i + 1][std::size_t(k)];
        cell.normal = cell.corners[0].GetNormal(cell.corners[1], cell.corners[2]);
        cell.transparent = style.transparent;
      }
    }
    return grid;
  };
  AddQuadMesh(mesh(outer), closed, key, style);
  AddQuadMesh(mesh(inner), closed, key, style);
  if (!hollow || closed) return 1;
  static constexpr int kCapFlags[4] = {1, 0, 1, 0};  // only the two circles are drawn
  // Only an open hollow tube gets here: its first and last rings are closed by quads between the
  // outer and the inner circle.
  for (const std::size_t end : {std::size_t(0), outer.size() - 1}) {
    for (int k = 0; k < segmentsAround; ++k) {
      const std::size_t next = std::size_t((k + 1) % segmentsAround);
      const CVector quad[4] = {outer[end][std::size_t(k)], outer[end][next], inner[end][next], inner[end][std::size_t(k)]};
      AddPolygonWithFlags(key, quad, kCapFlags, 4, GetVectorArrayNormal(quad, 4), style, style.transparent);
    }
  }
  return 1;
}
