/*
 * Keeps a load as two end points, a start offset, a length and two vectors, and turns them into
 * arrows for OpenGL, a device context and the bounding box. SetLoadGeometry stores raw values and
 * ScaleDisplayVectors overwrites them with drawing lengths, so the magnitudes kept afterwards are
 * no longer the loads themselves. Each output then takes the same path: GetArrowLayout picks count
 * and step, ComputeArrowPoints places bases and tails, and ComputeCirclePoints supplies the arcs
 * of moments.
 */
#include "OstrelaBIM/Linear/Load.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Linear/DisplayListCompile.h"
#include "OstrelaBIM/Linear/LoadScale.h"
#include "OstrelaBIM/Render/Primitives/ArrowPrimitives.h"
#include "OstrelaBIM/Render/Primitives/ProjectedOutput.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "Platform/Core/Exception.h"
#include "Platform/Gdi/DC.h"

IMPLEMENT_SERIAL(CLoad, CEntity, 1)

using load_scale::DisplayLength;
using load_scale::Unit;

namespace {

// GetArrowLayout relies on this being a quarter: its factor 4 is the reciprocal, so both change
// together.
constexpr double kArrowSpacing = 0.25;
constexpr double kHeadSize = 0.04;
constexpr double kSamePoint = 0.001;
constexpr double kDistributedScale = 100;


bool IsFinite(const CVector& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool AreFinite(const CVector& p1, const CVector& p2, const CVector& force, const CVector& moment, double startOffset,
               double loadLength) {
  // NaN must be stopped here because it fails both length comparisons in GetArrowLayout and the
  // cap as well, and would reach the conversion to int, which is undefined for it.
  return IsFinite(p1) && IsFinite(p2) && IsFinite(force) && IsFinite(moment) && std::isfinite(startOffset) &&
         std::isfinite(loadLength);
}

bool IsLong(const CVector& v) { return v.Length() > kEpsilon; }

// An arrow whose tail lies on its base draws nothing.
bool IsDrawn(const CVector& tail, const CVector& base) { return !tail.IsEqual(base, kSamePoint); }

// Cosines and sines of the quarter turns exact, and near-zero ones zero.
void CircleCosSin(double theta, double& c, double& s) {
  if (IsNearZero(theta)) {
    c = 1, s = 0;
  } else if (IsNearZero(theta - kPi / 2)) {
    c = 0, s = 1;
  } else if (IsNearZero(theta - kPi)) {
    c = -1, s = 0;
  } else {
    c = std::cos(theta), s = std::sin(theta);
    if (IsNearZero(c)) c = 0;
    if (IsNearZero(s)) s = 0;
  }
}

POINT Projected(const CVector& p) {
  POINT at{0, 0};
  ProjectToWindow(p.x, p.y, p.z, at);
  return at;
}

}  // namespace

CLoad::CLoad(const CVector& p1, const CVector& p2, const CVector& force, const CVector& moment, DWORD flags,
             double startOffset, double loadLength) {
  SetLoadGeometry(p1, p2, startOffset, loadLength, force, moment, flags);
}

bool CLoad::HasFiniteValues() const {
  return AreFinite(m_p1, m_p2, m_force, m_moment, m_startOffset, m_loadLength);
}

// The finite test comes before the first assignment, so a refused call changes nothing. After that
// the order matters: ScaleDisplayVectors branches on the flag, and the box encloses the arrows as
// scaled. Of flags only the kVariable bit is taken.
int CLoad::SetLoadGeometry(const CVector& p1, const CVector& p2, double startOffset, double loadLength,
                           const CVector& force, const CVector& moment, DWORD flags) {
  if (!AreFinite(p1, p2, force, moment, startOffset, loadLength)) return 0;
  m_p1 = p1;
  m_p2 = p2;
  m_force = force;
  m_moment = moment;
  m_startOffset = startOffset;
  m_loadLength = loadLength;
  SetFlags(kVariable, (flags & kVariable) != 0);
  ScaleDisplayVectors();
  UpdateBoundingCube();
  UpdateDisplayList();
  return 1;
}

int CLoad::ChangeLoad(int /*element*/, const CVector* points, double first, double second, int option) {
  return SetLoadGeometry(points[0], points[1], first, second, points[2], points[3], DWORD(option));
}

bool CLoad::SetSectionRenderInfo(double angle) {
  m_sectionAngle = angle;
  return true;
}

bool CLoad::SetSectionOffsets(double x, double y) {
  m_sectionOffsetX = x;
  m_sectionOffsetY = y;
  return true;
}

// Works in place, so it must run exactly once per assignment. A distributed force of 50 becomes
// 5000 and then about 0.874; a second run would take that for a load and shrink it to about 0.26.
void CLoad::ScaleDisplayVectors() {
  if (m_loadLength > kEpsilon) {
    m_force = m_force * kDistributedScale;
    m_moment = m_moment * kDistributedScale;
  }
  if (IsVariable()) {
    // One factor for both ends keeps their ratio. With lengths 2000 and 6000 the average 4000 maps
    // to about 0.749, and the ends become about 0.375 and 1.124. Only the average is held to 0.25
    // to 1.5; a single end can be up to twice as long.
    const double average = (m_force.Length() + m_moment.Length()) / 2;
    if (average <= kEpsilon) return;
    const double factor = DisplayLength(average, 10, 10000) / average;
    m_force = m_force * factor;
    m_moment = m_moment * factor;
    return;
  }
  if (IsLong(m_force)) m_force = Unit(m_force) * DisplayLength(m_force.Length(), 10, 10000);
  if (IsLong(m_moment)) m_moment = Unit(m_moment) * DisplayLength(m_moment.Length(), 1000, 1000000);
}

// Both ends of the loaded length get an arrow, so there is one more arrow than gaps. A length of
// 1.1 gives k = 5, hence 6 arrows 0.22 apart. A length of zero or below is a point load with one
// arrow.
void CLoad::GetArrowLayout(int& count, double& step) const {
  if (m_loadLength <= kEpsilon) {
    count = 1;
    step = kArrowSpacing;
  } else if (m_loadLength < kArrowSpacing) {
    count = 2;
    step = m_loadLength;
  } else {
    const double k = std::ceil(4 * m_loadLength);
    // Compared as doubles, before the conversion, so a huge length cannot overflow the int. A
    // length of 2000 would need 8001 arrows; it gets 4000, about 0.5 apart.
    if (k + 1 > kMaxArrows) {
      count = kMaxArrows;
      step = m_loadLength / (kMaxArrows - 1);
    } else {
      count = int(k) + 1;
      step = m_loadLength / k;
    }
  }
}

// Tails lie at base minus vector, so an arrow points along the load and ends on the element. If a
// and b coincide, Unit yields a null vector and all bases fall on a.
CLoad::Arrows CLoad::ComputeArrowPoints(const CVector& a, const CVector& b, int count, double step) const {
  Arrows arrows;
  const CVector u = Unit(b - a);
  arrows.bases.resize(std::size_t(count));
  arrows.tails.resize(std::size_t(count));
  if (IsVariable()) {
    const CVector start = a + u * m_startOffset;
    const CVector end = a + u * (m_startOffset + m_loadLength);
    // These are the tails at the two ends; those between are spread evenly on the line joining
    // them. momentTails stays empty on this path, so callers must test IsVariable before indexing
    // it.
    const CVector t1 = start - m_force, t2 = end - m_moment;
    const CVector w = Unit(t2 - t1);
    const double s = count > 1 ? (t2 - t1).Length() / (count - 1) : 0;
    for (int i = 0; i < count; ++i) {
      arrows.bases[std::size_t(i)] = start + u * (i * step);
      arrows.tails[std::size_t(i)] = t1 + w * (i * s);
    }
    return arrows;
  }
  arrows.momentTails.resize(std::size_t(count));
  for (int i = 0; i < count; ++i) {
    const CVector base = a + u * (i * step + m_startOffset);
    arrows.bases[std::size_t(i)] = base;
    arrows.tails[std::size_t(i)] = base - m_force;
    arrows.momentTails[std::size_t(i)] = base - m_moment;
  }
  return arrows;
}

// Builds the circle in the local XY plane of a frame with its origin at centre and its Z axis
// along a - centre, then carries each point back to world space. The radius is the length of a -
// centre, so a larger display moment gives a bigger arc.
std::vector<CVector> CLoad::ComputeCirclePoints(const CVector& a, const CVector& centre, int count) {
  const double radius = (a - centre).Length();
  CMat4x4 toWorld;
  toWorld.SetWorldToOCS(centre, a - centre);
  toWorld.Invert();
  std::vector<CVector> points(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k) {
    double c = 0, s = 0;
    CircleCosSin(2 * kPi * k / count, c, s);
    CVector p = CVector(radius * c, radius * s, 0) * toWorld;
    if (!IsNearZero(p.w) && p.w != 1) p = CVector(p.x / p.w, p.y / p.w, p.z / p.w);
    p.w = 1;
    points[std::size_t(k)] = p;
  }
  return points;
}

int CLoad::BuildRenderPoints(const CMat4x4* m) {
  m_renderP1 = m ? m_p1 * *m : m_p1;
  m_renderP2 = m ? m_p2 * *m : m_p2;
  return 2;
}

// ---- Drawing

void CLoad::DrawMoment(const CVector& momentTail, const CVector& base, bool solid, bool lines) const {
  const std::vector<CVector> circle = ComputeCirclePoints(momentTail, base, kCirclePoints);
  if (lines) {
    glBegin(GL_LINE_STRIP);
    // Points 1 to 18 of the 20 are joined by 17 segments of 18 degrees, an open arc of 306 degrees
    // with its head at point 1. Index 18 needs kCirclePoints to be at least 19.
    for (int k = 1; k <= 18; ++k) glVertex3d(circle[std::size_t(k)].x, circle[std::size_t(k)].y, circle[std::size_t(k)].z);
    glEnd();
  }
  CVector head[5];
  ComputeArrowHeadPyramid(circle[2], circle[1], kHeadSize, head);
  DrawPyramidFromPoints(head, solid ? 1 : 0);
}

// Recomputes the layout on each call and rewrites m_renderP1 and m_renderP2 as a side effect. For
// forces, solid selects the marker glyphs and lines the shafts; with lines alone the heads are
// pyramids computed here.
void CLoad::DrawLoad(DWORD /*flags*/, const CMat4x4* m, bool solid, bool lines) {
  int count = 0;
  double step = 0;
  GetArrowLayout(count, step);
  BuildRenderPoints(m);
  const Arrows arrows = ComputeArrowPoints(m_renderP1, m_renderP2, count, step);
  // Covers the matrix mode and GL_NORMALIZE changed in the solid branch, so glPopAttrib gives the
  // caller its state back; an early return in between would leave the stack unbalanced.
  glPushAttrib(GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_TRANSFORM_BIT | GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT);
  if (solid) SetGLColor(m_color, 200);
  if (IsLong(m_force)) {
    if (lines) {
      glBegin(GL_LINES);
      for (int i = 0; i < count; ++i) {
        const CVector &tail = arrows.tails[std::size_t(i)], &base = arrows.bases[std::size_t(i)];
        if (!IsDrawn(tail, base)) continue;
        glVertex3d(tail.x, tail.y, tail.z);
        glVertex3d(base.x, base.y, base.z);
      }
      if (count > 1) {
        const CVector &first = arrows.tails.front(), &last = arrows.tails.back();
        glVertex3d(first.x, first.y, first.z);
        glVertex3d(last.x, last.y, last.z);
      }
      glEnd();
    }
    if (solid) {
      glMatrixMode(GL_MODELVIEW);
      glEnable(GL_NORMALIZE);
      for (int i = 0; i < count; ++i) {
        const CVector &tail = arrows.tails[std::size_t(i)], &base = arrows.bases[std::size_t(i)];
        if (!IsDrawn(tail, base)) continue;
        // The glyph's apex sits at the local origin, its body along local +Z: towards the tail.
        CMat4x4 placement;
        placement.SetWorldToOCS(base, tail - base);
        placement.Invert();
        glPushMatrix();
        glMultMatrixd(&placement.m[0][0]);
        CallFixedViewList(kMarkerList);
        glPopMatrix();
      }
    } else if (lines) {
      for (int i = 0; i < count; ++i) {
        const CVector &tail = arrows.tails[std::size_t(i)], &base = arrows.bases[std::size_t(i)];
        if (!IsDrawn(tail, base)) continue;
        CVector head[5];
        ComputeArrowHeadPyramid(tail, base, kHeadSize, head);
        DrawPyramidFromPoints(head, 0);
      }
    }
  }
  if (!IsVariable() && IsLong(m_moment))
    for (int i = 0; i < count; ++i) DrawMoment(arrows.momentTails[std::size_t(i)], arrows.bases[std::size_t(i)], solid, lines);
  glPopAttrib();
}

// The cast is needed because DrawLoad stores the render end points in the object.
void CLoad::DrawEdges(DWORD viewOptions) const { const_cast<CLoad*>(this)->DrawLoad(viewOptions, nullptr, false, true); }

void CLoad::DrawToDC(CDC* dc, int /*mode*/, const CMat4x4* m) const {
  int count = 0;
  double step = 0;
  GetArrowLayout(count, step);
  const CVector a = m ? m_p1 * *m : m_p1, b = m ? m_p2 * *m : m_p2;
  const Arrows arrows = ComputeArrowPoints(a, b, count, step);
  ReadProjectionState();
  if (IsLong(m_force)) {
    for (int i = 0; i < count; ++i) {
      const CVector &tail = arrows.tails[std::size_t(i)], &base = arrows.bases[std::size_t(i)];
      if (!IsDrawn(tail, base)) continue;
      dc->MoveTo(Projected(tail));
      dc->LineTo(Projected(base));
      DrawArrowHeadOnDC(*dc, tail, base, kHeadSize);
    }
    if (count > 1) {
      dc->MoveTo(Projected(arrows.tails.front()));
      dc->LineTo(Projected(arrows.tails.back()));
    }
  }
  if (IsVariable() || !IsLong(m_moment)) return;
  for (int i = 0; i < count; ++i) {
    const std::vector<CVector> circle =
        ComputeCirclePoints(arrows.momentTails[std::size_t(i)], arrows.bases[std::size_t(i)], kCirclePoints);
    // Holds points 1 to 18, the same arc as DrawMoment; array size, loop bound and Polyline count
    // must agree.
    POINT arc[18];
    for (int k = 1; k <= 18; ++k) arc[k - 1] = Projected(circle[std::size_t(k)]);
    dc->Polyline(arc, 18);
    DrawArrowHeadOnDC(*dc, circle[2], circle[1], kHeadSize);
  }
}

// ---- Box and extents

void CLoad::ExtentPoints(const CMat4x4& m, std::vector<CVector>& out) const {
  int count = 0;
  double step = 0;
  GetArrowLayout(count, step);
  const Arrows arrows = ComputeArrowPoints(m_p1, m_p2, count, step);
  if (IsLong(m_force))
    for (int i = 0; i < count; ++i) {
      out.push_back(arrows.tails[std::size_t(i)] * m);
      out.push_back(arrows.bases[std::size_t(i)] * m);
    }
  if (!IsVariable() && IsLong(m_moment))
    for (int i = 0; i < count; ++i)
      for (const CVector& p : ComputeCirclePoints(arrows.momentTails[std::size_t(i)], arrows.bases[std::size_t(i)], kCirclePoints))
        out.push_back(p * m);
}

// Without points the array keeps the caller's values and the result is still true.
bool CLoad::GetExtents(int, const CMat4x4& m, double extents[6]) const {
  std::vector<CVector> points;
  ExtentPoints(m, points);
  load_scale::Extents(points, extents);
  return true;
}

void CLoad::UpdateBoundingCube() {
  std::vector<CVector> points;
  ExtentPoints(CMat4x4::Identity, points);
  if (!points.empty()) m_box.SetFromPoints(points.data(), nullptr, int(points.size()));
}

// ---- Archive and copies

void CLoad::Serialize(CArchive& ar) {
  CEntity::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_startOffset << m_loadLength;
  } else {
    ar >> m_startOffset >> m_loadLength;
  }
  m_p1.Serialize(ar);
  m_p2.Serialize(ar);
  m_force.Serialize(ar);
  m_moment.Serialize(ar);
  if (ar.IsStoring()) return;
  // A damaged record: no arrows can be laid out from such values.
  if (!HasFiniteValues()) AfxThrowArchiveException(CArchiveException::badIndex);
  // A box whose corners coincide is taken as not filled in and is built from the values just read,
  // which is why the finite test comes first.
  if (m_box.m_min.IsEqual(m_box.m_max, kEpsilon)) UpdateBoundingCube();
}

void CLoad::CopyValues(const CLoad& other) {
  m_p1 = other.m_p1;
  m_p2 = other.m_p2;
  m_force = other.m_force;
  m_moment = other.m_moment;
  m_startOffset = other.m_startOffset;
  m_loadLength = other.m_loadLength;
  m_sectionOffsetX = other.m_sectionOffsetX;
  m_sectionOffsetY = other.m_sectionOffsetY;
  m_sectionAngle = other.m_sectionAngle;
}

CEntity& CLoad::operator=(const CEntity& source) {
  if (&source == this) return *this;
  CEntity::operator=(source);
  if (const auto* load = dynamic_cast<const CLoad*>(&source)) CopyValues(*load);
  return *this;
}

// Differs from assignment in also carrying over the render points.
void CLoad::Copy(const CEntity& source) {
  if (&source == this) return;
  CEntity::Copy(source);
  if (const auto* load = dynamic_cast<const CLoad*>(&source)) {
    CopyValues(*load);
    m_renderP1 = load->m_renderP1;
    m_renderP2 = load->m_renderP2;
  }
}

CString CLoad::GetTypeName() const { return "Carga"; }

void CLoad::BuildDisplayList() {
  const DWORD flags = m_solidState ? kViewSolid : 0;
  CompileDisplayList(m_displayList, [&] { Draw(flags, nullptr); });
}

// A null context counts as not stale. The rebuild has to come before CallOwnList so that the list
// called is the fresh one.
void CLoad::CallDisplayList(DWORD viewOptions, const int* context) {
  int stale = context && *context;
  SolidStateChanged(viewOptions, stale);
  if (stale || !HasDisplayList()) UpdateDisplayList();
  CallOwnList(viewOptions);
}
