// What the measuring tools report once the points are picked: a distance with its angles, the
// area of a polygon with its plane, and a point's coordinates. The dialogs show only while
// document flag 4 is set; the host hears of distances and points in any case.
#include <cmath>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaBIM/UiKit/MeasureDialogs.h"
#include "OstrelaBIM/UiKit/SmallInputDialogs.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr DWORD kShowMeasures = 0x4;
constexpr DISPID kDistanceMeasured = 8, kPointIdentified = 44;
constexpr double kHalfTurn = 3.141592653589793, kRightAngle = 1.570796326794897;
constexpr double kTolerance = 1e-8;

double Degrees(double radians) { return radians * 180 / kHalfTurn; }

// The unit normal of the plane through the first three points that are not in line; none: null.
CVector PolygonNormal(const std::vector<CVector>& points) {
  for (std::size_t j = 1; j < points.size(); ++j)
    for (std::size_t k = j + 1; k < points.size(); ++k) {
      const CVector normal = (points[j] - points[0]).CrossProduct(points[k] - points[0]);
      const double length = normal.Length();
      if (length > kTolerance) return normal / length;
    }
  return CVector();
}

}  // namespace

bool CIGDoc::MeasureDistance(CWnd* parent, const CVector& first, const CVector& second) {
  const CVector d = second - first;
  const double distance = d.Length();
  const double rotation = std::atan2(d.y, d.x);
  const double inclination = std::atan2(d.z, std::sqrt(d.x * d.x + d.y * d.y));
  if (HasDocFlags(kShowMeasures)) {
    CDistanceDialog dialog(parent);
    dialog.SetPoints(first, second);
    dialog.DoModal();
  }
  double p1[3] = {first.x, first.y, first.z}, p2[3] = {second.x, second.y, second.z};
  const CComVariant args[] = {CComVariant(p1), CComVariant(p2), distance, rotation, inclination, d.x, d.y, d.z};
  FireEvent(kDistanceMeasured, args);
  return true;
}

bool CIGDoc::MeasureArea(CWnd* parent, const std::vector<CVector>& points) {
  if (points.size() < 3) return false;
  CVector normal = PolygonNormal(points);
  if (std::abs(normal.z) > kTolerance && normal.z < 0) normal = normal.Negated();
  CMat4x4 rotation;
  rotation.SetOCSRotation(normal);
  std::vector<CVector> plane;
  for (const CVector& point : points) {
    double p[3] = {point.x, point.y, point.z};
    rotation.TransformPoint3(p);
    plane.emplace_back(p[0], p[1], 0);
  }
  const std::size_t n = plane.size();
  double area = 0, perimeter = 0;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    area += 0.5 * (plane[i + 1].x - plane[i].x) * (plane[i + 1].y + plane[i].y);
    perimeter += plane[i].Distance(plane[i + 1]);
  }
  area += 0.5 * (plane[n - 1].y + plane[0].y) * (plane[0].x - plane[n - 1].x);
  perimeter += plane[n - 1].Distance(plane[0]);
  double inclination = kRightAngle;
  if (std::abs(normal.x) > kTolerance || std::abs(normal.y) > kTolerance) {
    const double q = std::sqrt(normal.x * normal.x + normal.y * normal.y) / normal.Length();
    inclination = q > 1 ? 0 : q < -1 ? kHalfTurn : std::acos(q);
  }
  if (HasDocFlags(kShowMeasures)) {
    CAreaDialog dialog(parent);
    dialog.m_dArea = std::abs(area);
    dialog.m_dPerimeter = perimeter;
    dialog.m_dInclination = Degrees(inclination);
    dialog.m_dA = normal.x, dialog.m_dB = normal.y, dialog.m_dC = normal.z;
    dialog.m_dD = -normal.Dot(points[0]);
    dialog.DoModal();
  }
  return true;
}

bool CIGDoc::ShowPointCoordinates(const CVector& point) {
  if (HasDocFlags(kShowMeasures)) {
    CString text;
    text.Format("X = %s\nY = %s\nZ = %s", nuConvertFltToIntlStr(point.x, 6, 3).GetString(),
                nuConvertFltToIntlStr(point.y, 6, 3).GetString(), nuConvertFltToIntlStr(point.z, 6, 3).GetString());
    AfxMessageBox(text, MB_OK);
  }
  double xyz[3] = {point.x, point.y, point.z};
  const CComVariant args[] = {CComVariant(xyz)};
  FireEvent(kPointIdentified, args);
  return true;
}
