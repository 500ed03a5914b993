/*
 * Keeps a portion of a torus as a centre, an axis, three radii and two angles, and samples it into
 * flat facets on demand. Points are worked out in the torus's own system by TubePoint and carried
 * to the world by the matrix of MakeLocalMatrix. The facet walk, the bounding box and the GL
 * drawing take their sampling from GetStationCount and GetSweepAngle, so they agree on where the
 * corners lie. The box is stored, not computed on request, so code that changes the shape has to
 * call UpdateBoundingCube afterwards.
 */
#include "OstrelaBIM/Entities/Torus.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "OstrelaBIM/Entities/OwnSystem.h"
#include "OstrelaBIM/Render/Primitives/FindRefPoint.h"
#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CTorus, CEntity, 0)

namespace {

constexpr double kSameTolerance = 1e-6;

// The tube's point at station phi and tube angle psi for the ring radius rho, in the torus's system.
CVector TubePoint(double torusRadius, double rho, double phi, double psi) {
  // Distance of the point from the axis: with torus radius 10 and rho 2 it is 12 at psi 0, 10 at a
  // quarter turn and 8 at half a turn. A rho of 0 gives the centre line whatever psi is.
  const double arm = torusRadius + rho * std::cos(psi);
  return CVector(arm * std::cos(phi), arm * std::sin(phi), rho * std::sin(psi));
}

}  // namespace

CTorus::CTorus() = default;

CTorus::CTorus(const CVector& axis, double torusRadius, double outerRadius, double innerRadius, double startAngle,
               double endAngle)
    : m_axis(axis),
      m_torusRadius(torusRadius),
      m_outerRadius(outerRadius),
      m_innerRadius(innerRadius),
      m_startAngle(startAngle),
      m_endAngle(endAngle) {
  m_axis.Normalize();
  UpdateBoundingCube();
}

// The CEntity part is copied by the base constructor and the torus part by AssignTorus, which must
// run first because Transform works on the fields already in place. Transform refreshes the box
// itself; the identity branch has to ask for it.
CTorus::CTorus(const CTorus& source, const CMat4x4& m) : CEntity(source) {
  AssignTorus(source);
  if (m.IsIdentity()) UpdateBoundingCube();
  else Transform(m);
}

CTorus::~CTorus() = default;

void CTorus::SetShape(const Shape& shape) {
  m_centre = shape.centre.CopyAsPoint();
  m_axis = shape.axis;
  m_torusRadius = shape.torusRadius;
  m_outerRadius = shape.outerRadius;
  m_innerRadius = shape.innerRadius;
  m_startAngle = shape.startAngle;
  m_endAngle = shape.endAngle;
  m_ringCount = shape.rings;
  m_divisions = shape.divisions;
}

// Only a negative difference is reduced by whole turns: from 3π/2 to π/2 gives −π, then π. Equal
// angles give 2π, so the result is not zero and callers may divide by it. A positive difference
// above 2π is returned as it is.
double CTorus::GetSweepAngle() const {
  double sweep = m_endAngle - m_startAngle;
  if (sweep < 0) sweep = std::fmod(sweep, 2 * kPi) + 2 * kPi;
  if (IsNearZero(sweep)) sweep += 2 * kPi;
  return sweep;
}

int CTorus::GetStationCount() const {
  if (m_ringCount <= 0 || m_divisions <= 0) return 0;
  // The ring count is meant for a full turn and is scaled to the sweep, then cut to a whole
  // number: 25 rings over a quarter turn give 6.25, so 6 stations. The floor of 1 keeps a very
  // short bend from vanishing.
  return int(std::max(1.0, m_ringCount * GetSweepAngle() / (2 * kPi)));
}

double CTorus::GetAngleOfPoint(const CVector& first, const CVector& second) const {
  // Only the orientation matters, since the two points are subtracted and any shift cancels out.
  // The result lies between −π and π, and coinciding points give 0.
  const CMat4x4 toOwn = own_system::FromWorld(m_axis);
  const CVector a = first.CopyAsPoint() * toOwn, b = second.CopyAsPoint() * toOwn;
  return std::atan2(b.y - a.y, b.x - a.x);
}

CMat4x4 CTorus::MakeLocalMatrix(const CVector& origin, const CVector& axis) {
  CMat4x4 m;
  // For an axis along +Z the own system is the world's, only shifted, so the translation goes
  // straight into the last row. Points are row vectors here (point * matrix), which is why it is
  // the row and not the column. An axis along −Z takes the general path below.
  if (IsNearZero(axis.x) && IsNearZero(axis.y) && IsWithin(axis.z, 1, kEpsilon)) {
    m.m[3][0] = origin.x;
    m.m[3][1] = origin.y;
    m.m[3][2] = origin.z;
    return m;
  }
  // This matrix leads from the world to the own system; the callers need the way back, hence the
  // inversion.
  m.SetWorldToOCS(origin, axis);
  m.Invert();
  return m;
}

CVector CTorus::AxisPointAt(double angle) const {
  return TubePoint(m_torusRadius, 0, angle, 0) * MakeLocalMatrix(m_centre, m_axis);
}

void CTorus::ForEachFacet(const FacetVisitor& visit, const CMat4x4* m) const {
  const int n = GetStationCount();
  if (n == 0) return;
  // With row vectors the left matrix acts first: own system to world, then m.
  const CMat4x4 local = m ? MakeLocalMatrix(m_centre, m_axis) * *m : MakeLocalMatrix(m_centre, m_axis);
  const short colour = facets::ResolvedColour(*this);
  const double stationStep = GetSweepAngle() / n, tubeStep = 2 * kPi / m_divisions;
  // Half a tube step turns the polygon so that flats, not corners, face along psi 0. With 12
  // divisions the step is 30° and the corners lie at 15°, 45°, 75° and so on.
  const double halfStep = GetRingStartAngle(tubeStep);
  const auto point = [&](double rho, double phi, double psi) { return TubePoint(m_torusRadius, rho, phi, psi) * local; };
  // Consecutive pairs of points [A, B] make a facet with the pair before them: [A, B, B', A'].
  const auto band = [&](auto pairAt, int count) {
    // The one array is reused for the whole band, so a visitor that needs the corners after its
    // call returns must copy them.
    CVector corners[4];
    for (int j = 0; j < count; ++j) {
      pairAt(j, corners[0], corners[1]);
      // The first pair has no predecessor and is only remembered, so count pairs give count − 1
      // facets. Passing m_divisions + 1 makes the last pair repeat the first one a turn later,
      // which closes the ring.
      if (j > 0) visit(corners, colour);
      corners[2] = corners[1];
      corners[3] = corners[0];
    }
  };
  const auto surface = [&](double rho, bool inner) {
    double previous = m_startAngle;
    for (int k = 0; k <= n; ++k) {
      const double current = m_startAngle + k * stationStep;
      band(
          [&](int j, CVector& a, CVector& b) {
            const double psi = halfStep + (j + 1) * tubeStep;
            // The inner surface swaps the two stations, so its facets wind opposite to those of
            // the outer one.
            a = point(rho, inner ? current : previous, psi);
            b = point(rho, inner ? previous : current, psi);
          },
          m_divisions + 1);
      previous = current;
    }
  };
  surface(m_outerRadius, false);
  if (IsHollow()) surface(m_innerRadius, true);
  // Equal angles stand for a full turn, which has no ends to close.
  if (IsWithin(m_startAngle, m_endAngle, kEpsilon)) return;
  for (const bool start : {true, false}) {
    const double phi = start ? m_startAngle : m_endAngle;
    band(
        [&](int j, CVector& a, CVector& b) {
          // Psi runs forwards at the start and backwards at the end, so the two caps wind in
          // opposite directions. Both still meet the tube's corners: with 12 divisions the start
          // begins at 15° and the end at 345°.
          const double psi = start ? halfStep + j * tubeStep : 2 * kPi - halfStep - j * tubeStep;
          a = point(m_innerRadius, phi, psi);
          b = point(m_outerRadius, phi, psi);
        },
        m_divisions + 1);
  }
}

FacetWalk CTorus::Walk() const {
  return [this](const FacetVisitor& visit, const CMat4x4* m) { ForEachFacet(visit, m); };
}

// ---- Archive and copies

void CTorus::Serialize(CArchive& ar) {
  CEntity::Serialize(ar);
  if (ar.IsStoring()) {
    ar << int(1) << m_torusRadius << m_outerRadius << m_innerRadius << m_startAngle << m_endAngle << m_ringCount
       << m_divisions;
  } else {
    int version = 0;
    // The fields must be read in the order they are written above. The check that follows tests
    // for finite angles before it asks for the station count, and it has to pass before
    // UpdateBoundingCube walks the points.
    ar >> version >> m_torusRadius >> m_outerRadius >> m_innerRadius >> m_startAngle >> m_endAngle >> m_ringCount >>
        m_divisions;
    // Angles beyond two turns, or more tube points than any tool makes, are a damaged record, not
    // billions of points to walk.
    if (!std::isfinite(m_startAngle) || !std::isfinite(m_endAngle) || std::abs(m_endAngle - m_startAngle) > 4 * kPi ||
        double(GetStationCount() + 1) * std::max<int>(m_divisions, 0) > kMaxTubePoints)
      AfxThrowArchiveException(CArchiveException::badIndex);
  }
  m_centre.Serialize(ar);
  m_axis.Serialize(ar);
  if (!ar.IsStoring()) {
    m_centre.w = m_axis.w = 1;
    UpdateBoundingCube();
  }
}

// Copies the torus's own fields only; the callers have the CEntity part copied before this.
void CTorus::AssignTorus(const CTorus& other) {
  m_centre = other.m_centre;
  m_axis = other.m_axis;
  m_torusRadius = other.m_torusRadius;
  m_outerRadius = other.m_outerRadius;
  m_innerRadius = other.m_innerRadius;
  m_startAngle = other.m_startAngle;
  m_endAngle = other.m_endAngle;
  m_ringCount = other.m_ringCount;
  m_divisions = other.m_divisions;
}

CEntity& CTorus::operator=(const CEntity& source) {
  if (&source == this) return *this;
  CEntity::operator=(source);
  // A source of another kind still passes on its CEntity part, and the shape here stays as it was.
  if (const auto* torus = dynamic_cast<const CTorus*>(&source)) AssignTorus(*torus);
  return *this;
}

void CTorus::Copy(const CEntity& source) {
  if (&source == this) return;
  CEntity::Copy(source);
  if (const auto* torus = dynamic_cast<const CTorus*>(&source)) AssignTorus(*torus);
}

int CTorus::CloneTransformed(CObArray& out, const CMat4x4& m) const {
  out.Add(new CTorus(*this, m));
  return 1;
}

int CTorus::GetMemorySize() const { return CEntity::GetMemorySize() + 2 * 32 + 44; }

// ---- Queries

int CTorus::GetReferencePoint(CVector& out) const {
  out = m_centre;
  return 1;
}

int CTorus::GetNormal(int, CVector& out) const {
  out = m_axis;
  return 1;
}

int CTorus::IsInPlane(const CPlane& plane) const {
  // Works on a normalised copy, because SetShape stores the axis at whatever length it is given.
  // Centre · axis is then the plane's distance from the origin.
  CVector axis = m_axis.CopyAsPoint();
  axis.Normalize();
  return own_system::IsInPlane(axis, m_centre.CopyAsPoint().Dot(axis), plane);
}

void CTorus::UpdateBoundingCube() {
  const CMat4x4 local = MakeLocalMatrix(m_centre, m_axis);
  // One point of the centre line goes in first, so the box has something to hold even when there
  // are no stations. Over a quarter turn with 25 rings and 12 divisions there follow 7 × 12 points
  // of the outer surface.
  std::vector<CVector> points{TubePoint(m_torusRadius, 0, m_startAngle, 0) * local};
  const int n = GetStationCount();
  if (n > 0) {
    const double stationStep = GetSweepAngle() / n, tubeStep = 2 * kPi / m_divisions;
    for (int k = 0; k <= n; ++k)
      for (int j = 0; j < m_divisions; ++j)
        points.push_back(TubePoint(m_torusRadius, m_outerRadius, m_startAngle + k * stationStep,
                                   GetRingStartAngle(tubeStep) + (j + 1) * tubeStep) *
                         local);
  }
  m_box.SetFromPoints(points.data(), nullptr, int(points.size()));
}

int CTorus::IsSameAs(const CEntity& other) const {
  const auto* torus = dynamic_cast<const CTorus*>(&other);
  if (!torus) return 0;
  // Angles are compared as stored, not modulo a turn: 0 to π and 2π to 3π count as different.
  const double mine[] = {m_torusRadius, m_outerRadius, m_innerRadius, m_startAngle, m_endAngle};
  const double theirs[] = {torus->m_torusRadius, torus->m_outerRadius, torus->m_innerRadius, torus->m_startAngle,
                           torus->m_endAngle};
  for (int i = 0; i < 5; ++i)
    if (!IsWithin(mine[i], theirs[i], kSameTolerance)) return 0;
  return m_ringCount == torus->m_ringCount && m_divisions == torus->m_divisions &&
                 m_centre.IsEqual(torus->m_centre, kSameTolerance) && m_axis.IsEqual(torus->m_axis, kSameTolerance)
             ? 1
             : 0;
}

int CTorus::GetLocalAxes(CMat4x4& out) const {
  out.SetWorldToOCS(m_centre, m_axis);
  out.Invert();
  return 1;
}

// ---- Edits

int CTorus::Transform(const CMat4x4& m) {
  // The old sweep and the world points must be taken before the fields are overwritten, since the
  // mirror test and the new radii depend on them.
  const double oldSweep = GetSweepAngle();
  const CMat4x4 local = MakeLocalMatrix(m_centre, m_axis);
  const auto world = [&](double radius, double angle) { return CVector(radius * std::cos(angle), radius * std::sin(angle), 0) * local * m; };
  // These points lie in the ring's plane at the given distance from the centre, not on the tube.
  // Their distance from the moved centre is the new radius, so a scale of 2 turns 5 into 10.
  const CVector outer = world(m_outerRadius, m_startAngle), inner = world(m_innerRadius, m_startAngle);
  const CVector start = world(m_torusRadius, m_startAngle), end = world(m_torusRadius, m_endAngle);
  const CVector tip = (m_centre.CopyAsPoint() + m_axis.CopyAsPoint()) * m;
  m_centre = m_centre.CopyAsPoint() * m;
  m_axis = tip - m_centre;
  // If m collapses the axis to nothing it is left unnormalised, since it has no direction to keep.
  if (!IsNearZero(m_axis.Length())) m_axis.Normalize();
  m_torusRadius = start.Distance(m_centre);
  m_outerRadius = outer.Distance(m_centre);
  m_innerRadius = inner.Distance(m_centre);
  CMat4x4 toOwn;
  toOwn.SetWorldToOCS(m_centre, m_axis);
  const CVector s = start * toOwn, e = end * toOwn;
  // The angles come back between −π and π, so a start of 3π/2 may return as −π/2. For a mirror in
  // y, 0 to π/2 becomes 0 to −π/2, a sweep of 3π/2; the swap below makes it −π/2 to 0, again π/2.
  m_startAngle = std::atan2(s.y, s.x);
  m_endAngle = std::atan2(e.y, e.x);
  // A mirror turns the direction of rotation round: the same sweep runs from the other end.
  if (!IsWithin(GetSweepAngle(), oldSweep, kEpsilon)) std::swap(m_startAngle, m_endAngle);
  ScaleTextureFactor(m.GetScale());
  UpdateBoundingCube();
  return 1;
}

int CTorus::MovePoint(const CVector& point, const CVector& target) {
  return Transform(own_system::Translation(point, target));
}

// The first candidate inside wins, so the centre goes before the start and the start before the
// end.
int CTorus::FindPointInRect(CVector& point, const RECT& rect) const {
  for (const CVector& candidate : {m_centre.CopyAsPoint(), AxisPointAt(m_startAngle), AxisPointAt(m_endAngle)})
    if (candidate.IsInScreenRect(point, rect)) return 1;
  return 0;
}

int CTorus::CollectReferencePoints(void* context) const {
  // The cast is unchecked: context must point to a CFindRefPoint.
  auto& finder = *static_cast<CFindRefPoint*>(context);
  if (!(finder.m_snapFlags & 0x4)) return 0;
  auto* self = const_cast<CTorus*>(this);
  for (const CVector& candidate : {m_centre.CopyAsPoint(), AxisPointAt(m_startAngle), AxisPointAt(m_endAngle)})
    finder.TestPoint(candidate, kRefCentre, self);
  return 1;
}
