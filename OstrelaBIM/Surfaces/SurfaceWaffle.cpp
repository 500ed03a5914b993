// What a waffle slab gives its cells: the plan rectangle on its grid, where a coffer may stand and
// the coffer parameters; and the cells' queries and crossings.
#include <cmath>

#include "OstrelaBIM/Geometry/Planar2D.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/SurfaceContained.h"

namespace {

// A coffer keeps this far from a support's axis.
constexpr double kAxisClearance2 = 0.0225;

double Sign(double t) { return t < 0 ? -1 : 1; }

// The grid line through o, spacing s apart, at or beyond the value seen from o.
double GridLineBeyond(double o, double value, double s) {
  return o - s * Sign(o - value) * std::ceil(std::fabs(o - value) / s);
}

}  // namespace

bool CSurface::SetCellInfo(double auxiliary, double zone, double depth, int countA, int countB, int hollow) {
  const int hollowFlag = hollow ? 1 : 0;
  if (m_cells.cofferCountA == countA && m_cells.HasSameCellInfo(auxiliary, zone, depth, countB, hollowFlag)) return false;
  m_cells.auxiliaryDimension = auxiliary;
  m_cells.cofferZoneSize = zone;
  m_cells.cofferDepth = depth;
  m_cells.cofferCountA = countA;
  m_cells.cofferCountB = countB;
  m_cells.hollowCoffers = hollowFlag;
  m_bLinesDirty = 1;
  return true;
}

int CSurface::GetCoffersCount(int cell) const {
  const CSurfaceCell* found = m_cells.GetCell(cell);
  return found ? found->GetCofferCount() : 0;
}

int CSurface::GetCoffer3D(int cell, int coffer, double* out, int capacity) const {
  const CSurfaceCell* found = m_cells.GetCell(cell);
  return found ? found->GetCoffer3D(coffer, 0, out, capacity) : 0;
}

bool CSurface::IsPointInCellZone(double x, double y, double tolerance) const {
  if (!IsInside2D(x, y) || IsOnBorder2D(x, y, tolerance)) return false;
  for (const CEntity* entity : m_aContained)
    if (const auto* panel = dynamic_cast<const CSurfaceContainedAbacus*>(entity))
      if (panel->IsPointInside(x, y) && !panel->IsOnContour2D(x, y, 0.001)) return false;
  for (const CLineSurface* line : m_aCellLines) {
    if (line->GetCount() < 2) continue;
    const CLineSurfacePt &a = *line->GetPoint(line->GetCount() - 1), &b = *line->GetPoint(0);
    const double dx = b.dX - a.dX, dy = b.dY - a.dY, length2 = dx * dx + dy * dy;
    if (IsNearZero(std::sqrt(length2))) continue;
    const double t = ((x - a.dX) * dx + (y - a.dY) * dy) / length2;
    const double fx = a.dX + t * dx, fy = a.dY + t * dy;
    if (!IsPointOnSegment2D(fx, fy, a.dX, a.dY, b.dX, b.dY, 0.001)) continue;
    const double d2 = (x - fx) * (x - fx) + (y - fy) * (y - fy);
    if (d2 < kAxisClearance2 - kEpsilon) return false;
  }
  return true;
}

void CSurface::GetPlanRectangle(double& l1, double& l2, double* corners) const {
  const double a = std::atan2(m_vAxisDir.y, m_vAxisDir.x);
  const double c = std::cos(-a), s = std::sin(-a);
  const auto turn = [&](double x, double y, double sine) { return CVector(x * c - y * sine, x * sine + y * c, 0); };
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (int i = 0; i < m_nPoints; ++i) {
    const CVector p = turn(m_pPoints[2 * i], m_pPoints[2 * i + 1], s);
    if (i == 0 || p.x < minX) minX = p.x;
    if (i == 0 || p.x > maxX) maxX = p.x;
    if (i == 0 || p.y < minY) minY = p.y;
    if (i == 0 || p.y > maxY) maxY = p.y;
  }
  const CVector o = turn(m_ptAxisOrigin.x, m_ptAxisOrigin.y, s);
  const double x0 = GridLineBeyond(o.x, minX, m_dSpacing1), x1 = GridLineBeyond(o.x, maxX, m_dSpacing1);
  const double y0 = GridLineBeyond(o.y, minY, m_dSpacing2), y1 = GridLineBeyond(o.y, maxY, m_dSpacing2);
  l1 = x1 - x0;
  l2 = y1 - y0;
  if (!corners) return;
  const CVector plan[4] = {turn(x0, y0, -s), turn(x1, y0, -s), turn(x1, y1, -s), turn(x0, y1, -s)};
  for (int i = 0; i < 4; ++i) {
    corners[2 * i] = plan[i].x;
    corners[2 * i + 1] = plan[i].y;
  }
}

void CSurface::AddCofferCrossings(const CSurfaceCellsTable& cells, const std::vector<CLineSurface*>& list) {
  for (int i = 0; i < cells.GetCellCount(); ++i) {
    const CSurfaceCell& cell = *cells.GetCell(i);
    for (int k = 0; k < cell.GetCofferCount(); ++k) {
      double quad[8];
      if (!cell.GetCoffer2D(k, quad)) continue;
      const CVector corners[4] = {{quad[0], quad[1], 0}, {quad[2], quad[3], 0}, {quad[4], quad[5], 0}, {quad[6], quad[7], 0}};
      for (CLineSurface* line : list) line->AddCofferCrossings(corners, 0, CLineSurfacePt::kCofferCrossing);
    }
  }
}

bool CSurface::IsPointInDropPanel(double x, double y, double tolerance) const {
  for (const CEntity* entity : m_aContained)
    if (const auto* panel = dynamic_cast<const CSurfaceContainedAbacus*>(entity))
      if (panel->IsPointInside(x, y) || panel->IsOnContour2D(x, y, tolerance)) return true;
  return false;
}

void CSurface::AddDropPanelCrossings(const std::vector<CLineSurface*>& list) const {
  for (const CEntity* entity : m_aContained)
    if (const auto* panel = dynamic_cast<const CSurfaceContainedAbacus*>(entity))
      for (CLineSurface* line : list) line->AddDropPanelCrossings(panel->GetContour2D().data(), panel->GetVertexCount());
}

void CSurface::BuildCells() {
  if (!m_cells.Build(*this)) return;
  const CMat4x4 toWorld = PlaneToWorld();
  if (HasThickness()) m_cells.BuildCofferBoxes(m_dPlaneD + std::min(m_dLevel1, m_dLevel2), toWorld);
  else m_cells.BuildFlatCoffers(m_dPlaneD, toWorld);
}
