// Contour lines in the GL view (plain, or smoothed as clamped B-splines drawn in batches), their
// labels in the model with the outline font, on a device context, and as polylines.
#include <GL/gl.h>

#include <cmath>
#include <new>

#include "OstrelaBIM/Exchange/PointsCloudLevel.h"
#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Geometry/PolygonRoutines.h"
#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Render/Primitives/GLTransformGuard.h"
#include "OstrelaBIM/Render/ViewFonts.h"
#include "Platform/Gdi/DC.h"

namespace {
constexpr int kSplineOrder = 3;
constexpr int kPointsPerSegment = 8;
// The outline font's characters are about 0.64 units high; a character is 0.7 of its height wide.
constexpr double kFontHeight = 0.64;
constexpr double kCharacterWidth = 0.7;
// Directions square to each other up to rounding count as not obtuse, so a label on such a segment
// keeps its side and reading direction instead of flipping with noise.
constexpr double kRightAngleBand = 1e-8;
// A fixed distance in model units, whatever the text height; strip labels are instead lifted by a
// quarter of their height.
constexpr double kSegmentLabelLift = 0.005;

void Vertex(const CVector& v) { glVertex3d(v.x, v.y, v.z); }

// The angle between a and b exceeds 90° outside the band around it.
bool IsObtuse(const CVector& a, const CVector& b) { return a.GetAngle(b) > kPi / 2 + kRightAngleBand; }

// The text along a → b, starting at `start`, in the plane of normal n, with the given height.
void DrawTextAlong(const CString& text, const CVector& start, const CVector& a, const CVector& b, const CVector& n,
                   double height, bool guarded) {
  // The reading angle is measured in the text's own plane: both points go into the frame set up
  // from `start` and n, and the inverse of that frame later carries the flat text back into the
  // model. If the frame cannot be inverted, nothing is drawn.
  CMat4x4 frame;
  frame.SetWorldToOCS(start, n);
  const CVector fa = a * frame, fb = b * frame;
  const double angle = std::atan2(fb.y - fa.y, fb.x - fa.x);
  CMat4x4 inverse = frame;
  if (!inverse.Invert()) return;
  CMat4x4 scale;
  // For height 1.28 the factor is 2 upwards and 2 * 0.7 = 1.4 along the text.
  scale.m[0][0] = height / kFontHeight * kCharacterWidth;
  scale.m[1][1] = scale.m[2][2] = height / kFontHeight;
  CMat4x4 rotation;
  rotation.SetRotationZ(angle);
  // Points multiply from the left, so the leftmost matrix acts first: the text is scaled and
  // turned about its own origin before it is moved into place. Another order would turn or scale
  // the offset too.
  const CMat4x4 placement = scale * rotation * inverse;
  if (guarded) {
    const CGLTransformGuard guard = CGLTransformGuard::InitFromMatrix(&placement);
    DrawStringWithOutlineFontLists(text.GetString());
    return;
  }
  // The push and pop must stay paired, or one label's placement would carry over to whatever is
  // drawn next.
  glPushMatrix();
  glMultMatrixd(&placement.m[0][0]);
  DrawStringWithOutlineFontLists(text.GetString());
  glPopMatrix();
}

CVector UnitOrSame(const CVector& v) {
  CVector u = v;
  u.Normalize();
  return u;
}

// An estimate from the character count, used for centring: 5 characters at height 2 take 2 * 0.7 *
// 5 = 7.
double TextWidth(const CString& text, double height) { return height * kCharacterWidth * text.GetLength(); }
}  // namespace

// ---- Strip

std::vector<CVector> CPointsCloudLevelStrip::SmoothedPoints() const {
  const int n = int(m_vertices.size());
  if (n <= 2) return {};
  try {
    std::vector<CVector> controls(static_cast<std::size_t>(n));
    // n vertices span n - 1 segments, so 5 vertices give 32 points.
    std::vector<CVector> out(static_cast<std::size_t>(kPointsPerSegment) * static_cast<std::size_t>(n - 1));
    for (int i = 0; i < n; ++i) controls[std::size_t(i)] = m_vertices[std::size_t(i)]->CopyAsPoint();
    if (!EvaluateBSpline(n - 1, kSplineOrder, controls.data(), out.data(), int(out.size()))) return {};
    return out;
  } catch (const std::bad_alloc&) {
    return {};  // a smoothed line that cannot be had is not drawn
  }
}

std::vector<std::pair<int, int>> CPointsCloudLevelStrip::BatchRanges(int n) {
  std::vector<std::pair<int, int>> ranges;
  // Each range after the first starts on the last point of the one before, so no gap shows between
  // batches. For n = 1200 the ranges are [0, 499], [499, 999] and [999, 1199]; for n = 0 there are
  // none.
  for (int k = 1; kBatchPoints * (k - 1) < n; ++k)
    ranges.emplace_back(std::max(0, kBatchPoints * k - kBatchPoints - 1), std::min(kBatchPoints * k - 1, n - 1));
  return ranges;
}

void CPointsCloudLevelStrip::Draw(const int& smooth) const {
  if (smooth && m_vertices.size() > 2) {
    const std::vector<CVector> points = SmoothedPoints();
    if (points.empty()) return;
    const int n = int(points.size());
    // Strips of up to 63 vertices (62 * 8 = 496 points) go out as one primitive, where the loop
    // closes what gap the tolerance leaves between the ends.
    if (n < kBatchPoints) {
      glBegin(IsClosed(kClosedTolerance) ? GL_LINE_LOOP : GL_LINE_STRIP);
      for (const CVector& p : points) Vertex(p);
      glEnd();
      return;
    }
    for (const auto& [first, last] : BatchRanges(n)) {
      glBegin(GL_LINE_STRIP);
      for (int i = first; i <= last; ++i) Vertex(points[std::size_t(i)]);
      glEnd();
    }
    return;
  }
  glBegin(GL_LINE_STRIP);
  for (const CPointsCloudPoint* v : m_vertices) Vertex(*v);
  glEnd();
}

void CPointsCloudLevelStrip::DrawLabel(const CString& text, double height, const CVector& direction) const {
  const double half = m_length / 2;
  double walked = 0;
  std::size_t at = 0;
  // `at` is also the found flag: it holds the index of the segment's second vertex, which is at
  // least 1, so 0 means not found. A strip without length gets no label.
  for (std::size_t i = 1; i < m_vertices.size() && !at; ++i) {
    walked += m_vertices[i - 1]->Distance(*m_vertices[i]);
    // Reaching exactly half does not count: with segments of 2, 2 and 4 half is 4, and the label
    // goes on the third.
    if (walked > half && !IsWithin(walked, half, kEpsilon)) at = i;
  }
  if (!at) return;
  CVector a = m_vertices[at - 1]->CopyAsPoint(), b = m_vertices[at]->CopyAsPoint();
  CVectorPtrArray polygon;
  for (CPointsCloudPoint* v : m_vertices) polygon.Add(v);
  CVector n = GetPolygonPlaneNormal(polygon);
  // When the vertices yield no plane normal, the given direction stands in for it.
  if (n.IsNull()) n = direction.CopyAsPoint();
  if (IsObtuse(n, direction)) n = n.Negated();
  if (IsObtuse(b - a, CVector::AxisZ)) std::swap(a, b);
  const CVector u = UnitOrSame(b - a);
  const CVector start = (a + b) * 0.5 - u * (TextWidth(text, height) / 2) + n * (height * 0.25);
  DrawTextAlong(text, start, a, b, n, height, false);
}

void CPointsCloudLevelStrip::Explode(CObArray& out) const {
  if (m_vertices.size() <= 2) return;
  CVectorPtrArray copies;
  for (const CPointsCloudPoint* v : m_vertices) {
    // The strip's vertices belong to the level's segments, so the polyline gets its own points.
    auto* copy = new CVector(v->x, v->y, v->z);
    copy->w = v->w;
    copies.Add(copy);
  }
  out.Add(new CLine(copies, IsClosed(kClosedTolerance)));
}

// ---- Segment

void CPointsCloudLevelSegment::DrawLabel(const CVector& at, double height, const CString& text) const {
  CVector a = m_start.CopyAsPoint(), b = m_end.CopyAsPoint();
  CVector n = CVector::AxisZ;
  double lift = 0;
  if (m_triangle) {
    m_triangle->GetNormal(n);
    lift = kSegmentLabelLift;
  }
  // The ends are swapped before u is taken, so that the text runs towards growing X.
  if (IsObtuse(b - a, CVector::AxisX)) std::swap(a, b);
  const CVector u = UnitOrSame(b - a);
  const CVector start = at.CopyAsPoint() - u * (TextWidth(text, height) / 2) + n * lift;
  DrawTextAlong(text, start, a, b, n, height, true);
}

// ---- Level

void CPointsCloudLevel::Draw(const int& smooth) const {
  // Smoothing applies to strips only; while none are built the bare segments are drawn.
  if (!m_strips.empty()) {
    for (const auto& strip : m_strips) strip->Draw(smooth);
    return;
  }
  for (const auto& segment : m_segments) {
    glBegin(GL_LINES);
    Vertex(segment->Start());
    Vertex(segment->End());
    glEnd();
  }
}

namespace {
// Where the segment's line meets the plane, when that point lies on the segment and is not its end.
bool LabelPointOnPlane(const CPointsCloudLevelSegment& segment, const double plane[4], CVector& out) {
  const CVector start = segment.Start().CopyAsPoint(), end = segment.End().CopyAsPoint();
  if (!out.SetLinePlaneIntersection(start, end, plane)) return false;
  // The start counts but the end does not, so a plane through the joint of two segments running
  // the same way labels just one of them.
  return IsPointOnSegment(out, start, end, true) && !out.IsEqual(end, kEpsilon);
}
}  // namespace

void CPointsCloudLevel::DrawLabels(double height, const CVector& direction, const double plane1[4],
                                   const double plane2[4]) const {
  if (m_segments.empty()) return;
  const CString text = LabelText(m_value);
  if (!m_strips.empty()) {
    for (const auto& strip : m_strips) strip->DrawLabel(text, height, direction);
    return;
  }
  bool labelled = false;
  for (const auto& segment : m_segments) {
    CVector at;
    // The second plane is tried only when the first misses, so a segment gets at most one label.
    if (LabelPointOnPlane(*segment, plane1, at) || LabelPointOnPlane(*segment, plane2, at)) {
      segment->DrawLabel(at, height, text);
      labelled = true;
    }
  }
  if (labelled) return;
  // With no plane crossed, one segment near the middle of the list is labelled: index 0 of 2,
  // index 1 of 5. A single segment is handled apart because 1 / 2 - 1 would wrap around in an
  // unsigned type.
  const std::size_t middle = m_segments.size() == 1 ? 0 : m_segments.size() / 2 - 1;
  const CPointsCloudLevelSegment& segment = *m_segments[middle];
  segment.DrawLabel((segment.Start().CopyAsPoint() + segment.End().CopyAsPoint()) * 0.5, height, text);
}

void CPointsCloudLevel::DrawOnDC(CDC& dc, const CMat4x4* m) const {
  ReadProjectionState();
  // Segments are drawn here even when strips exist, so smoothing has no effect on a device
  // context.
  for (const auto& segment : m_segments) {
    CVector ends[2] = {segment->Start().CopyAsPoint(), segment->End().CopyAsPoint()};
    POINT window[2];
    for (int i = 0; i < 2; ++i) {
      // The matrix moves local copies of the ends; the level itself stays unchanged.
      if (m) ends[i] = ends[i] * *m;
      ProjectToWindow(ends[i].x, ends[i].y, ends[i].z, window[i]);
    }
    dc.MoveTo(window[0]);
    dc.LineTo(window[1].x, window[1].y);
  }
}
