// Laying out a waffle slab's cells and their coffers, the coffers' boxes and the coffer queries.
#include "OstrelaBIM/Surfaces/SurfaceCells.h"

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Geometry/Planar2D.h"
#include "OstrelaBIM/Surfaces/Surface.h"

IMPLEMENT_SERIAL(CSurfaceCellCoffer, CObject, 0)
IMPLEMENT_SERIAL(CSurfaceCell, CObject, 0)
IMPLEMENT_SERIAL(CSurfaceCellsTable, CObject, 0)

namespace {

// Each coffer's quad shrinks by this share of its shorter side.
constexpr double kCofferInset = 0.01;

// A vector of almost no length is returned unchanged, since normalizing it would divide by nearly
// zero.
CVector UnitOrAsIs(const CVector& v) {
  CVector u = v;
  if (!IsNearZero(u.Length())) u.Normalize();
  return u;
}

// Replaces the plan point's own z with the given height. With w at 1 the matrix's translation
// applies as well as its rotation.
CVector World(const CVector& plan, double z, const CMat4x4& m) {
  CVector p(plan.x, plan.y, z);
  p.w = 1;
  return p * m;
}

}  // namespace

// Corners run round the quad, with p1 and p3 next to p0. The directions at p0 serve all four
// corners, which suits a parallelogram. A quad of 0.80 by 0.60 has an inset of 0.006 on each side
// and ends as 0.788 by 0.588.
CSurfaceCellCoffer::CSurfaceCellCoffer(const CVector& p0, const CVector& p1, const CVector& p2, const CVector& p3) {
  const double m = kCofferInset * std::min((p1 - p0).Length(), (p3 - p0).Length());
  const CVector e1 = UnitOrAsIs(p1 - p0) * m, e2 = UnitOrAsIs(p3 - p0) * m;
  corners = {p0 + e1 + e2, p1 - e1 + e2, p2 - e1 - e2, p3 + e1 - e2};
}

// ---- One cell

CSurfaceCell::CSurfaceCell(const CVector& origin, const CVector& u, const CVector& v)
    : m_corners{origin, origin + u, origin + u + v, origin + v} {}

// Copies the counts without the grid and mask they index, so callers must bring those over in the
// same step.
void CSurfaceCell::SetSizes(const CSurfaceCell& other) {
  m_corners = other.m_corners;
  m_cols = other.m_cols;
  m_rows = other.m_rows;
  m_cofferCount = other.m_cofferCount;
}

// The built coffers are dropped rather than copied; they have to be built again from the grid.
void CSurfaceCell::Assign(const CSurfaceCell& other) {
  SetSizes(other);
  m_grid = other.m_grid;
  m_mask = other.m_mask;
  m_coffers.clear();
}

// Moves the grid and mask out, leaving the other cell with counts that no longer match its
// vectors. It suits only a cell about to be discarded.
void CSurfaceCell::TakeLayout(CSurfaceCell& other) {
  SetSizes(other);
  m_grid = std::move(other.m_grid);
  m_mask = std::move(other.m_mask);
}

int CSurfaceCell::GetMemorySize() const {
  int size = 72 + 16 * int(m_grid.size()) + m_rows * m_cols + 20;
  size += m_bottom.empty() ? 0 : 32 * int(m_bottom.size());
  size += m_top.empty() ? 4 : 32 * int(m_top.size()) + 4;
  size += m_flat.empty() ? 8 : 32 * int(m_flat.size()) + 8;
  for (const CSurfaceCellCoffer& coffer : m_coffers) size += coffer.GetMemorySize();
  return size;
}

// Lays cols by rows coffers over a square zone of the given side, offset by a and b from the
// cell's first corner, and returns how many are laid. The grid holds the coffers' corners and the
// mask one flag per coffer, both row by row: 2 columns and 3 rows give 12 grid points and 6 flags.
// Coffer (j, k) starts at grid point j * (cols + 1) + k.
int CSurfaceCell::ComputeCoffers(const CSurface& surface, double zone, double spacing1, double spacing2,
                                 const CVector& u, const CVector& v, double a, double b, int cols, int rows,
                                 bool hollow, bool clear) {
  m_cofferCount = 0;
  if (cols < 1 || rows < 1) return 0;
  m_cols = cols;
  m_rows = rows;
  m_grid.clear();
  m_grid.reserve(std::size_t((rows + 1) * (cols + 1)));
  m_mask.assign(std::size_t(rows * cols), 0);
  const CVector stepU = u * (zone / cols), stepV = v * (zone / rows);
  const CVector origin = m_corners[0] + u * a + v * b;
  for (int j = 0; j <= rows; ++j)
    for (int k = 0; k <= cols; ++k) m_grid.push_back(origin + stepU * k + stepV * j);
  if (clear) {
    // Most cells of a slab: every point would pass, so every coffer is laid without a test.
    std::fill(m_mask.begin(), m_mask.end(), 1);
    m_cofferCount = rows * cols;
  } else {
    const double tolerance = std::max(spacing1, spacing2) * 0.5;
    // Scratch of the point tests, kept between cells.
    static thread_local std::vector<char> inside;
    inside.clear();
    for (const CVector& p : m_grid) inside.push_back(surface.IsPointInCellZone(p.x, p.y, tolerance));
    // The mask is still all zeros and the count 0 here, so the cell reads as having no coffers.
    if (std::none_of(inside.begin(), inside.end(), [](char in) { return in != 0; })) return 0;
    const auto in = [&](const CVector& p) { return surface.IsPointInCellZone(p.x, p.y, tolerance); };
    // Leads from the middle to the points a quarter and three quarters along one diagonal. With
    // the four corners, seven points must lie in the zone before a coffer is laid.
    const CVector quarter = (stepU + stepV) * 0.25;
    for (int j = 0; j < rows; ++j)
      for (int k = 0; k < cols; ++k) {
        const int e = j * (cols + 1) + k;
        const std::array<int, 4> at = CornerIndices(e);
        // Neighbouring coffers share corners, so these were tested once per grid point above; the
        // inner points are tested only for coffers whose corners all pass.
        if (!std::all_of(at.begin(), at.end(), [&](int i) { return bool(inside[std::size_t(i)]); })) continue;
        const CVector middle = m_grid[std::size_t(e)] + (stepU + stepV) * 0.5;
        if (!in(middle) || !in(middle - quarter) || !in(middle + quarter)) continue;
        m_mask[std::size_t(j * cols + k)] = 1;
        ++m_cofferCount;
      }
  }
  // Only a full layout merges into one coffer covering the whole zone; a partly filled cell keeps
  // its separate ones. The new grid keeps the row order, so the corner lookup works with one
  // column and one row.
  if (hollow && m_cofferCount == rows * cols) {
    m_cols = m_rows = m_cofferCount = 1;
    m_mask = {1};
    m_grid = {origin, origin + u * zone, origin + v * zone, origin + u * zone + v * zone};
  }
  return m_cofferCount;
}

// Expects one point per grid point, in the grid's order, because the corner indexes are computed
// for the grid.
void CSurfaceCell::BuildCoffersFrom(const std::vector<CVector>& points) {
  m_coffers.clear();
  m_coffers.reserve(std::size_t(m_cofferCount));
  for (int j = 0; j < m_rows; ++j)
    for (int k = 0; k < m_cols; ++k) {
      if (!m_mask[std::size_t(j * m_cols + k)]) continue;
      const std::array<int, 4> at = CornerIndices(j * (m_cols + 1) + k);
      m_coffers.emplace_back(points[std::size_t(at[0])], points[std::size_t(at[1])], points[std::size_t(at[2])],
                             points[std::size_t(at[3])]);
    }
}

// The top lies at zBase plus depth, and the coffers are made from the bottom points. A cell
// without coffers drops its earlier boxes, so none outlive a changed layout.
void CSurfaceCell::BuildCofferBoxes(double depth, double zBase, const CMat4x4& m) {
  if (m_cofferCount == 0) {
    m_bottom.clear();
    m_top.clear();
    m_coffers.clear();
    return;
  }
  m_bottom.resize(m_grid.size());
  m_top.resize(m_grid.size());
  for (std::size_t i = 0; i < m_grid.size(); ++i) {
    m_bottom[i] = World(m_grid[i], zBase, m);
    m_top[i] = World(m_grid[i], zBase + depth, m);
  }
  BuildCoffersFrom(m_bottom);
}

// Shares the coffer list with BuildCofferBoxes, so whichever ran last decides what the list holds.
void CSurfaceCell::BuildFlatCoffers(double z, const CMat4x4& m) {
  if (m_cofferCount == 0) {
    m_flat.clear();
    m_coffers.clear();
    return;
  }
  m_flat.resize(m_grid.size());
  for (std::size_t i = 0; i < m_grid.size(); ++i) m_flat[i] = World(m_grid[i], z, m);
  BuildCoffersFrom(m_flat);
}

// Starts the grid at the cell's corner instead of the centred zone. The number and order of points
// stay the same, so the mask still fits, but world points built earlier keep their old places
// until they are built again.
void CSurfaceCell::RebuildGridOverCell() {
  if (m_cols < 1 || m_rows < 1) return;
  const CVector c0 = m_corners[0];
  const double side = (m_corners[1] - c0).Length();
  const CVector stepU = UnitOrAsIs(m_corners[1] - c0) * (side / m_cols);
  const CVector stepV = UnitOrAsIs(m_corners[3] - c0) * (side / m_rows);
  m_grid.clear();
  for (int j = 0; j <= m_rows; ++j)
    for (int k = 0; k <= m_cols; ++k) m_grid.push_back(c0 + stepU * k + stepV * j);
}

// The index counts laid coffers only, skipping empty places. With 2 columns, 2 rows and a mask of
// 1, 0, 1, 1, index 1 is the first coffer of the second row, whose corner is grid point 1 * 3 + 0
// = 3.
int CSurfaceCell::FindCofferCorner(int index) const {
  if (index < 0 || index >= m_cofferCount) return -1;
  int seen = 0;
  for (int j = 0; j < m_rows; ++j)
    for (int k = 0; k < m_cols; ++k)
      if (m_mask[std::size_t(j * m_cols + k)] && seen++ == index) return j * (m_cols + 1) + k;
  return -1;
}

// Writes eight values, x and y of each corner, from the plan grid, so the quad lacks the inset of
// the built coffers. On a return of 0 the buffer is untouched.
int CSurfaceCell::GetCoffer2D(int index, double* out) const {
  const int e = FindCofferCorner(index);
  if (e < 0) return 0;
  const std::array<int, 4> at = CornerIndices(e);
  for (int i = 0; i < 4; ++i) {
    out[2 * i] = m_grid[std::size_t(at[std::size_t(i)])].x;
    out[2 * i + 1] = m_grid[std::size_t(at[std::size_t(i)])].y;
  }
  return 1;
}

int CSurfaceCell::GetCellGeometry(double* /*points*/, int* /*counts*/, int /*capacity*/) const { return 1; }

int CSurfaceCell::GetCoffer3D(int index, int /*spare*/, double* out, int capacity) const {
  if (capacity < 12 || index >= m_cofferCount) return 0;
  const int e = FindCofferCorner(index);
  // A flat slab's coffers have only their points at the plane.
  const std::vector<CVector>& points = m_bottom.size() == m_grid.size() ? m_bottom : m_flat;
  // A size that differs from the grid's means the world points have not been built for this
  // layout.
  if (e < 0 || points.size() != m_grid.size()) return 0;
  const std::array<int, 4> at = CornerIndices(e);
  for (int i = 0; i < 4; ++i) {
    const CVector& p = points[std::size_t(at[std::size_t(i)])];
    out[3 * i] = p.x;
    out[3 * i + 1] = p.y;
    out[3 * i + 2] = p.z;
  }
  return 1;
}

// ---- The table

CSurfaceCellsTable& CSurfaceCellsTable::operator=(const CSurfaceCellsTable& other) {
  // Without this test, clearing the cells below would destroy the very ones to be copied.
  if (this == &other) return *this;
  m_rectangle = other.m_rectangle;
  m_spacing1 = other.m_spacing1;
  m_spacing2 = other.m_spacing2;
  m_axisU = other.m_axisU;
  m_axisV = other.m_axisV;
  cofferCountA = other.cofferCountA;
  cofferCountB = other.cofferCountB;
  hollowCoffers = other.hollowCoffers;
  auxiliaryDimension = other.auxiliaryDimension;
  cofferZoneSize = other.cofferZoneSize;
  cofferDepth = other.cofferDepth;
  m_cells.clear();
  // Each cell is copied into a new one, so the tables share nothing. Built coffers do not come
  // along and must be built again here.
  for (const auto& cell : other.m_cells) {
    auto copy = std::make_unique<CSurfaceCell>();
    copy->Assign(*cell);
    m_cells.push_back(std::move(copy));
  }
  return *this;
}

int CSurfaceCellsTable::GetMemorySize() const {
  int size = 116 + 32 + 32;
  for (const auto& cell : m_cells) size += cell->GetMemorySize();
  return size;
}

// Old cells go first, so a spacing near zero, which would break the divisions below, returns false
// with an empty table.
bool CSurfaceCellsTable::Build(const CSurface& surface) {
  DeleteCells();
  m_spacing1 = surface.GetSpacing(0);
  m_spacing2 = surface.GetSpacing(1);
  if (IsNearZero(m_spacing1) || IsNearZero(m_spacing2)) return false;
  double l1 = 0, l2 = 0;
  double corners[8];
  surface.GetPlanRectangle(l1, l2, corners);
  for (int i = 0; i < 4; ++i) m_rectangle[std::size_t(i)] = CVector(corners[2 * i], corners[2 * i + 1], 0);
  // Cells measure spacing2 along axisU and spacing1 along axisV, hence the crossed divisions.
  // Rounding up covers the remainder: a length of 10 with a spacing of 0.8 gives 13 cells spanning
  // 10.4.
  const int count1 = int(std::ceil(l1 / m_spacing2)), count2 = int(std::ceil(l2 / m_spacing1));
  m_axisU = UnitOrAsIs(m_rectangle[1] - m_rectangle[0]);
  m_axisV = UnitOrAsIs(m_rectangle[2] - m_rectangle[1]);
  const CVector u = m_axisU * m_spacing2, v = m_axisV * m_spacing1;
  for (int i = 0; i < count2; ++i)
    for (int j = 0; j < count1; ++j) AddCell(surface, m_rectangle[0], j, i, u, v);
  return true;
}

// Keeps a cell only if at least one coffer fits. With unequal counts and a zone that is not clear,
// both orientations are tried and the one with more coffers stays.
void CSurfaceCellsTable::AddCell(const CSurface& surface, const CVector& r0, int j, int i, const CVector& u,
                                 const CVector& v) {
  const CSurfaceCell cell(r0 + u * j + v * i, u, v);
  // The zone centred in the cell's span along each axis: spacing2 along axisU, spacing1 along axisV.
  const double a = (m_spacing2 - cofferZoneSize) / 2, b = (m_spacing1 - cofferZoneSize) / 2;
  const CVector origin = cell.GetCorners()[0] + m_axisU * a + m_axisV * b;
  const CVector side1 = m_axisU * cofferZoneSize, side2 = m_axisV * cofferZoneSize;
  // The tolerance equals the one ComputeCoffers uses for its point tests; the two must agree,
  // since a clear zone skips those tests.
  const bool clear = surface.IsCellZoneClear({origin, origin + side1, origin + side1 + side2, origin + side2},
                                             std::max(m_spacing1, m_spacing2) * 0.5);
  // Starts each trial from the bare cell, so nothing of an earlier layout is carried into it.
  const auto trial = [&](CSurfaceCell& laid, int cols, int rows) {
    laid.Assign(cell);
    return laid.ComputeCoffers(surface, cofferZoneSize, m_spacing1, m_spacing2, m_axisU, m_axisV, a, b, cols, rows,
                               hollowCoffers != 0, clear);
  };
  const auto keep = [&](CSurfaceCell& laid) {
    m_cells.push_back(std::make_unique<CSurfaceCell>());
    m_cells.back()->TakeLayout(laid);
  };
  CSurfaceCell first;
  if (cofferCountA == cofferCountB) {
    if (trial(first, cofferCountA, cofferCountB) > 0) keep(first);
    return;
  }
  // Counts of 2 and 3 give a first layout of 2 columns by 3 rows and a second of 3 columns by 2
  // rows.
  const int small = std::min(cofferCountA, cofferCountB), large = std::max(cofferCountA, cofferCountB);
  // A clear zone takes every coffer either way round, and the tie keeps the first layout.
  if (clear) {
    if (trial(first, small, large) > 0) keep(first);
    return;
  }
  CSurfaceCell second;
  const int inFirst = trial(first, small, large), inSecond = trial(second, large, small);
  // Counts of 4 and 4 keep the first layout, 4 and 5 the second, and 0 and 0 add no cell.
  if (inFirst >= inSecond && inFirst > 0) keep(first);
  else if (inSecond > inFirst) keep(second);
}

int CSurfaceCellsTable::BuildCofferBoxes(double zBase, const CMat4x4& m) {
  for (const auto& cell : m_cells) cell->BuildCofferBoxes(cofferDepth, zBase, m);
  return 1;
}

int CSurfaceCellsTable::BuildFlatCoffers(double z, const CMat4x4& m) {
  for (const auto& cell : m_cells) cell->BuildFlatCoffers(z, m);
  return 1;
}

int CSurfaceCellsTable::RebuildGridsOverCells() {
  for (const auto& cell : m_cells) cell->RebuildGridOverCell();
  return 1;
}

// Tests plan coordinates against the grid quads, so it needs no built boxes, and a point in the
// thin margin left by the inset still counts as inside.
bool CSurfaceCellsTable::IsPointInAnyCoffer(double x, double y) const {
  for (const auto& cell : m_cells)
    for (int i = 0; i < cell->GetCofferCount(); ++i) {
      double quad[8];
      if (cell->GetCoffer2D(i, quad) && IsPointInPolygon2D(x, y, quad, 4)) return true;
    }
  return false;
}

bool CSurfaceCellsTable::HasSameCellInfo(double auxiliary, double zone, double depth, int countB, int hollow) const {
  return cofferCountB == countB && hollowCoffers == hollow && IsWithin(auxiliaryDimension, auxiliary, kEpsilon) &&
         IsWithin(cofferZoneSize, zone, kEpsilon) && IsWithin(cofferDepth, depth, kEpsilon);
}
