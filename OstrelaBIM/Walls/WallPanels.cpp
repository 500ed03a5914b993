// Questions about the wall's panels: end points, lengths, areas net of openings, normals, whether
// an opening fits, and the panel nearest to a point or a segment.
#include <cfloat>
#include <cmath>

#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Geometry/NumberText.h"
#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"

namespace {

CString FitNumber(double value) { return geo::FormatNumber(value, 3, 2); }

}  // namespace

// Points are stored as x, y pairs, so point k is at 2k and 2k + 1, and the last panel runs back to
// point 0. An index out of range leaves a and b as they were and still returns 1, so callers check
// the index or set the vectors first.
int CWall::GetPanelEndPoints(int panel, CVector& a, CVector& b) const {
  const int n = GetBasePointCount();
  if (panel < 0 || panel >= n) return 1;
  const int next = panel == n - 1 ? 0 : panel + 1;
  a = CVector(m_points[2 * panel], m_points[2 * panel + 1], m_elevation);
  b = CVector(m_points[2 * next], m_points[2 * next + 1], m_elevation);
  return 1;
}

// The panel from the last point to the first exists only in a closed wall: four points give panels
// 0 to 2 when open and 0 to 3 when closed.
bool CWall::IsValidPanel(int panel) const {
  const int n = GetBasePointCount();
  if (panel < 0 || panel > n - 1) return false;
  return panel < n - 1 || IsClosed();
}

double CWall::GetPanelLength(int panel) const {
  // An invalid panel counts as length 0, which makes its gross area 0 as well.
  if (!IsValidPanel(panel)) return 0;
  CVector a, b;
  GetPanelEndPoints(panel, a, b);
  return std::hypot(b.x - a.x, b.y - a.y);
}

double CWall::GetPanelGrossArea(int panel) const { return GetPanelLength(panel) * m_height; }

double CWall::GetPanelOpeningsArea(int panel) const {
  double area = 0;
  for (const CWallOpening* opening : m_openings)
    if (opening && opening->GetPanelIndex() == panel) area += opening->ComputeArea();
  return area;
}

double CWall::GetPanelArea(int panel) const { return GetPanelGrossArea(panel) - GetPanelOpeningsArea(panel); }

// Sums gross panel areas; openings are not deducted, unlike in GetPanelArea.
double CWall::GetTotalArea() const {
  double area = 0;
  for (int i = 0; i < GetPanelCount(); ++i) {
    const int n = GetBasePointCount(), j = (i + 1) % n;
    area += std::hypot(m_points[2 * j] - m_points[2 * i], m_points[2 * j + 1] - m_points[2 * i + 1]) * m_height;
  }
  return area;
}

CVector& CWall::GetPanelNormal(CVector& out, int panel) const {
  CVector a, b;
  if (panel < 0 || panel >= GetBasePointCount()) return out;
  GetPanelEndPoints(panel, a, b);
  CVector corners[] = {a, b, CVector(b.x, b.y, b.z + m_height), CVector(a.x, a.y, a.z + m_height)};
  // Panel points are in the wall's own plane, so for a wall that is not upright the corners are
  // taken to model space before the normal is computed.
  if (!IsUpright())
    for (CVector& corner : corners) corner = PlaneToModel(corner.x, corner.y, corner.z);
  out = GetPointsNormal(corners, 4);
  return out;
}

int CWall::CheckOpeningFits(int panel, double width, double elevation, double height, CString& message) const {
  const double top = elevation + height;
  // A head level with the wall's top is refused too: elevation 0.6 and height 2.1 do not fit in a
  // wall of 2.7. The width, by contrast, may equal the panel's length.
  if (top > m_height - kEpsilon) {
    message.Format("La altura del hueco (%s) supera la altura del cerramiento (%s).", FitNumber(top).GetString(),
                   FitNumber(m_height).GetString());
    return 0;
  }
  CVector a, b;
  GetPanelEndPoints(panel, a, b);
  const double length = a.Distance(b);
  if (width <= length + kEpsilon) return 1;
  message.Format("El ancho del hueco (%s) supera el ancho del paño de cerramiento (%s).", FitNumber(width).GetString(),
                 FitNumber(length).GetString());
  return 0;
}

int CWall::IsOpeningWithinHeight(const CWallOpening& opening, double tolerance) const {
  // The sill is measured from the mean level of the opening's two ends, and the tolerance widens
  // the allowed range both at the base and at the top.
  const double sill = (opening.GetStartPoint().z + opening.GetEndPoint().z) / 2 + opening.GetElevation();
  return sill >= m_elevation - tolerance - kEpsilon &&
                 sill + opening.GetHeight() <= m_elevation + m_height + tolerance + kEpsilon
             ? 1
             : 0;
}

// Rebuilds the axis outline, replacing whatever the render arrays held. If no panel qualifies, the
// result is DBL_MAX with panel -1 and a foot at the origin.
double CWall::FindNearestPanel(const CVector& point, int* panel, CVector* foot, double* height) {
  double best = DBL_MAX, bestHeight = 0;
  int bestPanel = -1;
  CVector bestFoot(0, 0, 0);
  const int n = BuildAxis(nullptr);
  const int panels = IsClosed() ? n : n - 1;
  for (int i = 0; i < panels; ++i) {
    const int j = (i + 1) % n;
    const CVector& b0 = m_baseOutline[i];
    const CVector& b1 = m_baseOutline[j];
    CVector projection, lineFoot;
    auto take = [&](double d, const CVector& f, double h) {
      // A distance equal to the best within kEpsilon does not replace it, so of two panels equally
      // near, as at a shared corner, the earlier one wins.
      if (d < best && !IsWithin(d, best, kEpsilon)) best = d, bestPanel = i, bestFoot = f, bestHeight = h;
    };
    // Over the panel's face, the distance is measured to the face and the height from the base
    // line: a point 0.5 in front and 1.2 up gives 0.5 and 1.2. Elsewhere the distance goes to the
    // foot on the base line, with height 0.
    if (point.IsInQuad3D(b0, b1, m_topOutline[j], m_topOutline[i], projection)) {
      if (GetPerpendicularFoot(projection, b0, b1, lineFoot, false) && IsPointOnSegment(lineFoot, b0, b1, true))
        take(point.Distance(projection), lineFoot, lineFoot.Distance(projection));
      continue;
    }
    if (GetPerpendicularFoot(point, b0, b1, lineFoot, false) && IsPointOnSegment(lineFoot, b0, b1, true))
      take(point.Distance(lineFoot), lineFoot, 0);
  }
  if (panel) *panel = bestPanel;
  if (foot) *foot = bestFoot;
  if (height) *height = bestHeight;
  return best;
}

// Writes the outputs only when a panel is found; otherwise they keep the caller's values and
// DBL_MAX is returned. FindPanelAgain depends on this to keep its panel.
double CWall::ProjectSegmentOntoPanel(const CVector& a, const CVector& b, CVector& footA, CVector& footB, int& panel,
                                      double& distance) {
  const CVector mid = (a + b) * 0.5;
  const int n = BuildAxis(nullptr);
  const int panels = IsClosed() ? n : n - 1;
  double best = DBL_MAX;
  for (int i = 0; i < panels; ++i) {
    const int j = (i + 1) % n;
    const CVector& b0 = m_baseOutline[i];
    const CVector& b1 = m_baseOutline[j];
    const CPlane plane(b0, b1, m_topOutline[j]);
    CVector feet[3];
    const CVector* points[] = {&mid, &a, &b};
    // The middle and both ends must all have their feet on the panel, so a segment reaching past a
    // corner does not match it. The loop stops at the first miss.
    bool onPanel = true;
    for (int k = 0; k < 3 && onPanel; ++k)
      onPanel = GetPerpendicularFoot(plane.ProjectPoint(*points[k]), b0, b1, feet[k], false) &&
                IsPointOnSegment(feet[k], b0, b1, true);
    if (!onPanel) continue;
    // Measured from the segment's middle to its foot on the base line, so height above the base
    // adds to the distance.
    const double d = mid.Distance(feet[0]);
    if (d < best && !IsWithin(d, best, kEpsilon)) best = distance = d, footA = feet[1], footB = feet[2], panel = i;
  }
  return best;
}
