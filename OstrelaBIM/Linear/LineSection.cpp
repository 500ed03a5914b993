/*
 * Keeps the cross-section of a linear element as an outer contour with holes, and turns it into
 * rings of points at the two ends of the axis. A contour is a flat list of x, y pairs; a single
 * pair stands for a circle, with x as its radius. Storing points turns outer contours
 * anticlockwise and holes clockwise, the order that the side and cap faces rely on. The outer
 * contour has to be set before a hole, whose flags depend on the outer radius. Rings are derived
 * data: copying leaves them behind, and they must be built again before use.
 */
#include "OstrelaBIM/Linear/LineSection.h"

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Geometry/PolygonRoutines.h"
#include "OstrelaBIM/Linear/LineDirections.h"
#include "OstrelaBIM/Render/Primitives/RingPoints.h"

namespace {

void ReversePairs(double* points, int count) {
  for (int i = 0, j = count - 1; i < j; ++i, --j) {
    std::swap(points[2 * i], points[2 * j]);
    std::swap(points[2 * i + 1], points[2 * j + 1]);
  }
}

}  // namespace

// ---- Contour

CLineSectionContour& CLineSectionContour::operator=(const CLineSectionContour& other) {
  if (&other == this) return *this;
  Clear();
  m_pointCount = other.m_pointCount;
  m_startPoints = other.m_startPoints;
  m_endPoints = other.m_endPoints;
  m_flags = other.m_flags;
  return *this;
}

void CLineSectionContour::Clear() {
  FreeStartPoints();
  FreeEndPoints();
  FreeRenderRings();
  m_pointCount = 0;
}

void CLineSectionContour::FreeRenderRings() {
  m_startRing.reset();
  m_endRing.reset();
  m_ringVertexCount = 0;
}

// Writes one end's contour into own, while other is the opposite end. Both ends share
// m_pointCount, since the rings join them point by point. Empty input clears own alone and leaves
// the count as it was.
bool CLineSectionContour::SetPoints(std::vector<double>& own, std::vector<double>& other, const double* points,
                                    int count) {
  if (count <= 0 || !points) {
    own.clear();
    return false;
  }
  // Has to compare before the count is overwritten. Replacing 4 points by 6 drops the opposite
  // end's contour, whose 4 points no longer match.
  if (count != m_pointCount) other.clear();
  m_pointCount = count;
  own.assign(points, points + 2 * count);
  NormalizeOrientation(own.data(), count);
  return true;
}

// Adds up the trapezoids under the edges, so anticlockwise comes out negative: the unit square
// (0,0), (1,0), (1,1), (0,1) gives -1. One or two points enclose nothing and give 0.
double CLineSectionContour::SignedArea(const double* points, int count) {
  if (count <= 2) return 0;
  double area = 0;
  for (int i = 0; i < count; ++i) {
    const int next = (i + 1) % count;
    area += (points[2 * next] - points[2 * i]) * (points[2 * i + 1] + points[2 * next + 1]) * 0.5;
  }
  return area;
}

// An anticlockwise unit square, with its area of -1, is kept as an outer contour and reversed as a
// hole. Areas within kEpsilon of 0, a circle's single point among them, stay as given.
void CLineSectionContour::NormalizeOrientation(double* points, int count) const {
  const double area = SignedArea(points, count);
  if (IsHole() ? area < -kEpsilon : area > kEpsilon) ReversePairs(points, count);
}

int CLineSectionContour::GetMemorySize() const {
  int size = (m_startRing ? 32 * m_ringVertexCount + 8 : 8) + (m_endRing ? 32 * m_ringVertexCount + 4 : 4) + 12;
  for (const auto* points : {&m_startPoints, &m_endPoints})
    if (!points->empty()) size += 16 * m_pointCount;
  return size + 2;
}

bool CLineSectionContour::HasRadius(double radius) const {
  return !m_startPoints.empty() && IsWithin(m_startPoints[0], radius, kEpsilon);
}

bool CLineSectionContour::IsRectangle(double width, double height) const {
  // Empty points must be ruled out here, because GetLocalExtents would then leave the four extents
  // unset.
  if (m_pointCount != 4 || IsTapered() || m_startPoints.empty()) return false;
  double minX, maxY, maxX, minY;
  GetLocalExtents(true, minX, maxY, maxX, minY);
  return IsWithin(maxX - minX, width, kEpsilon) && IsWithin(maxY - minY, height, kEpsilon);
}

int CLineSectionContour::AllocateRenderRings(int circleDivisions) {
  const int count = GetVertexCount(circleDivisions);
  // Existing arrays are kept when the count fits; otherwise both are replaced, and ring pointers
  // fetched before this call are no longer valid.
  if (count != m_ringVertexCount || !m_startRing || !m_endRing) {
    m_ringVertexCount = count;
    m_startRing = count > 0 ? std::make_unique<CVector[]>(std::size_t(count)) : nullptr;
    m_endRing = count > 0 ? std::make_unique<CVector[]>(std::size_t(count)) : nullptr;
  }
  return count;
}

int CLineSectionContour::BuildRenderRings(double offsetX, double offsetY, double angle, const CVector& start,
                                          const CVector& end, CVector* startRing, CVector* endRing, int count,
                                          int circleDivisions, const CMat4x4* m) {
  // A count that does not fit the divisions returns 0 with the rings untouched, rather than
  // filling arrays sized for another number of vertices.
  if (m_startPoints.empty() || count <= 0 || count != GetVertexCount(circleDivisions) || !startRing || !endRing)
    return 0;
  if (IsCircle()) {
    ComputeCylinderRings(start, end, angle, offsetX, offsetY, m_startPoints[0], startRing, endRing, count,
                         &m_startCenter, &m_endCenter, m);
    // The first pass gave both rings the start radius. A cone is finished by a second pass with
    // the end radius, which overwrites endRing; its start ring goes into a scratch array, and null
    // is passed for the centres already recorded.
    if (IsTapered()) {
      std::vector<CVector> unused(static_cast<std::size_t>(count));
      ComputeCylinderRings(start, end, angle, offsetX, offsetY, m_endPoints[0], unused.data(), endRing, count,
                           nullptr, nullptr, m);
    }
    // Hole rings run opposite to the outer rings, as polygon holes already do.
    if (IsHole()) {
      // A circle's one stored point has no direction for NormalizeOrientation to turn, so the
      // reversal is done on the built rings.
      ReverseVectorArray(startRing, count);
      ReverseVectorArray(endRing, count);
    }
    return count;
  }
  ComputeTwoSectionRings(start, end, m_startPoints.data(), IsTapered() ? m_endPoints.data() : m_startPoints.data(),
                         angle, offsetX, offsetY, startRing, endRing, count, m);
  return count;
}

const std::vector<double>& CLineSectionContour::ExtentPoints(bool useStart) const {
  return !useStart && !m_endPoints.empty() ? m_endPoints : m_startPoints;
}

bool CLineSectionContour::GetLocalExtents(bool useStart, double& minX, double& maxY, double& maxX,
                                          double& minY) const {
  const std::vector<double>& points = ExtentPoints(useStart);
  if (points.empty()) return false;
  if (IsCircle()) {
    const double r = points[0];
    minX = minY = -r;
    maxX = maxY = r;
    return true;
  }
  minX = maxX = points[0];
  minY = maxY = points[1];
  for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
    minX = std::min(minX, points[i]), maxX = std::max(maxX, points[i]);
    minY = std::min(minY, points[i + 1]), maxY = std::max(maxY, points[i + 1]);
  }
  return true;
}

bool CLineSectionContour::GetBoundingRectangle(double length, CVector corners[4], double position) const {
  if (m_startPoints.empty()) return false;
  double minX = 0, maxY = 0, maxX = 0, minY = 0;
  for (int i = 0; i < m_pointCount; ++i) {
    CVector point(m_startPoints[2 * i], m_startPoints[2 * i + 1], 0);
    // A tapered contour is measured where it has got to at the position.
    if (IsTapered()) point = point + UnitOrAsIs(CVector(m_endPoints[2 * i], m_endPoints[2 * i + 1], length) - point) * position;
    if (i == 0) minX = maxX = point.x, minY = maxY = point.y;
    minX = std::min(minX, point.x), maxX = std::max(maxX, point.x);
    minY = std::min(minY, point.y), maxY = std::max(maxY, point.y);
  }
  // The corners run anticlockwise from the one at greatest x and least y.
  corners[0] = CVector(maxX, minY, 0);
  corners[1] = CVector(maxX, maxY, 0);
  corners[2] = CVector(minX, maxY, 0);
  corners[3] = CVector(minX, minY, 0);
  return true;
}

bool CLineSectionContour::GetExtentVectors(double angle, bool useStart, const CVector& first, const CVector& second,
                                           CVector& x, CVector& y) const {
  const std::vector<double>& points = ExtentPoints(useStart);
  if (points.empty()) return false;
  // The reach is measured outward from the local origin and starts at 0, so a contour lying wholly
  // at negative x gives a zero x vector, not one pointing backwards.
  double a = 0, b = 0;
  if (IsCircle()) {
    // A round section reaches its radius along both axes.
    a = b = std::max(0.0, points[0]);
  } else {
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) a = std::max(a, points[i]), b = std::max(b, points[i + 1]);
  }
  CMat4x4 frame;
  frame.SetPlaneSystem(first, second, angle, 0, 0);
  const CVector origin = CVector(0, 0, 0) * frame;
  x = CVector(a, 0, 0) * frame - origin;
  y = CVector(0, b, 0) * frame - origin;
  return true;
}

// ---- Section

CLineSection& CLineSection::operator=(const CLineSection& other) {
  if (&other == this) return *this;
  Clear();
  m_outer = other.m_outer;
  for (const auto& hole : other.m_holes) {
    auto copy = std::make_unique<CLineSectionContour>();
    *copy = *hole;
    m_holes.push_back(std::move(copy));
  }
  return *this;
}

void CLineSection::Clear() {
  m_outer.Clear();
  DeleteHoles();
}

WORD CLineSection::HoleFlags(int count, const double* points) const {
  // A round hole of the outer radius is the bore of an open tube: no caps at either end.
  const bool bore = m_outer.IsCircle() && count == 1 && points && m_outer.HasRadius(points[0]);
  return bore ? CLineSectionContour::kHole | CLineSectionContour::kNoStartCap | CLineSectionContour::kNoEndCap
              : CLineSectionContour::kHole;
}

// The flags go in at construction, before the points, because the direction given to the points
// depends on whether the contour is a hole.
bool CLineSection::AddHole(int count, const double* points, const double* endPoints) {
  auto hole = std::make_unique<CLineSectionContour>(HoleFlags(count, points));
  hole->SetStartPoints(points, count);
  if (endPoints) hole->SetEndPoints(endPoints, count);
  m_holes.push_back(std::move(hole));
  return true;
}

bool CLineSection::SetOnlyHole(int count, const double* points) {
  if (m_holes.size() != 1 || count <= 0 || !points) {
    DeleteHoles();
    return AddHole(count, points, nullptr);
  }
  CLineSectionContour& hole = *m_holes.front();
  // An end contour left from a taper would otherwise keep the hole tapered.
  hole.FreeEndPoints();
  // Worked out again, since the hole or the outer radius may have changed: a hole of 0.05 loses
  // its caps in an outer circle of 0.05 but not in one of 0.06.
  hole.SetFlags(HoleFlags(count, points));
  hole.SetStartPoints(points, count);
  return true;
}

// The inner contour is added to the holes already there, so a caller who wants just one must
// delete them first.
bool CLineSection::SetContours(int outerCount, const double* outer, int innerCount, const double* inner) {
  m_outer.SetStartPoints(outer, outerCount);
  if (innerCount > 0 && inner) AddHole(innerCount, inner, nullptr);
  return true;
}

bool CLineSection::SetEndContours(int outerCount, const double* outer, int innerCount, const double* inner) {
  m_outer.SetEndPoints(outer, outerCount);
  if (innerCount > 0 && inner && HasHoles()) m_holes.front()->SetEndPoints(inner, innerCount);
  return true;
}

double CLineSection::GetWallThickness() const {
  if (m_holes.size() != 1) return 0;
  return m_outer.GetRadius() - m_holes.front()->GetRadius();
}

bool CLineSection::IsSameCircularSection(double outerRadius, double innerRadius) const {
  if (!m_outer.IsCircle() || !m_outer.HasRadius(outerRadius)) return false;
  if (IsWithin(innerRadius, outerRadius, kEpsilon)) return true;
  // No bore is what a tube of no inner radius was given.
  if (innerRadius <= kEpsilon) return m_holes.empty();
  return m_holes.size() == 1 && m_holes.front()->IsCircle() && m_holes.front()->HasRadius(innerRadius);
}

// True for a plain round bar too; a caller who needs a bore must look at the holes as well.
bool CLineSection::IsCircularTube() const {
  if (!m_outer.IsCircle() || m_outer.IsTapered()) return false;
  return m_holes.empty() ||
         (m_holes.size() == 1 && m_holes.front()->IsCircle() && !m_holes.front()->IsTapered());
}

bool CLineSection::IsSameRectangularSection(double width, double height, double thickness) const {
  if (!m_outer.IsRectangle(width, height)) return false;
  if (IsNearZero(thickness)) return true;
  return m_holes.size() == 1 && m_holes.front()->IsRectangle(width - 2 * thickness, height - 2 * thickness);
}

// Tests the number of corners, not right angles, which is enough for the cap strip in
// OutputAnnulusCap, where each outer vertex needs one inner partner.
bool CLineSection::IsRectangularDuct() const {
  if (m_outer.GetPointCount() != 4 || m_outer.IsTapered()) return false;
  return m_holes.empty() ||
         (m_holes.size() == 1 && m_holes.front()->GetPointCount() == 4 && !m_holes.front()->IsTapered());
}

int CLineSection::GetMemorySize() const {
  int size = m_outer.GetMemorySize();
  for (const auto& hole : m_holes) size += hole->GetMemorySize();
  return size;
}

// The outer rings go into the caller's arrays and each hole's into its own. The result counts the
// outer ring alone; a 0 there does not stop the holes from being built.
int CLineSection::BuildRenderRings(double offsetX, double offsetY, double angle, const CVector& start,
                                   const CVector& end, CVector* startRing, CVector* endRing, int count,
                                   int circleDivisions, const CMat4x4* m) {
  const int built =
      m_outer.BuildRenderRings(offsetX, offsetY, angle, start, end, startRing, endRing, count, circleDivisions, m);
  for (const auto& hole : m_holes) {
    // Comes before the ring getters are called, as it may replace the arrays they point to.
    const int holeCount = hole->AllocateRenderRings(circleDivisions);
    hole->BuildRenderRings(offsetX, offsetY, angle, start, end, hole->GetStartRing(), hole->GetEndRing(), holeCount,
                           circleDivisions, m);
  }
  return built;
}
