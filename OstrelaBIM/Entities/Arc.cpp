/*
 * Holds an arc by centre, radius, angles and normal in its own coordinate system and turns it into
 * sampled points on demand. ComputePoints is the common source: the render arrays, the box, the
 * extents, the point lists, Explode and Transform work from its points. The box and the render
 * arrays are derived from the fields, so code that changes the geometry has to renew the first and
 * drop the second, as Transform does at its end.
 */
#include "OstrelaBIM/Entities/Arc.h"

#include "OstrelaBIM/Entities/OwnSystem.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "OstrelaBIM/Geometry/NumberText.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Render/Primitives/FindRefPoint.h"
#include "OstrelaBIM/Render/Primitives/RingPoints.h"
#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CArc, CEntity, 0)

namespace {

constexpr double kTwoPi = 2.0 * kPi;
constexpr double kSameTolerance = 1e-6;
constexpr int kSweepImage = 85;

using ArcPoints = std::array<CVector, CArc::kRenderCapacity>;

void ExtentsOf(const CVector* base, const CVector* top, int count, double extents[6]) {
  CBoundingCube box;
  box.SetFromPoints(base, top, count);
  const double values[6] = {box.m_min.x, box.m_max.x, box.m_min.y, box.m_max.y, box.m_min.z, box.m_max.z};
  std::copy(values, values + 6, extents);
}

}  // namespace

CArc::CArc() = default;

CArc::CArc(const CVector& centre, double radius, double startAngle, double endAngle, const CVector& normal,
           double thickness)
    : m_centre(centre.CopyAsPoint()),
      m_radius(radius),
      m_normal(normal.CopyAsPoint()),
      m_thickness(thickness),
      m_startAngle(startAngle),
      m_endAngle(endAngle) {
  m_normal.Normalize();
  UpdateBoundingCube();
}

CArc::~CArc() = default;

// From 350° to 10° the difference is -340°, and the added turn makes it 20°; equal angles give a
// whole circle. At most one turn is added, so the end must lie less than a whole turn below the
// start.
double CArc::GetSweepAngle() const {
  const double sweep = m_endAngle - m_startAngle;
  return sweep <= kEpsilon ? sweep + kTwoPi : sweep;
}

// Both points go through the same transform before they are subtracted, and the own z of the
// difference is ignored, so the angle is that of the direction projected on the arc's plane, from
// -π to π.
double CArc::GetDirectionAngle(const CVector& a, const CVector& b) const {
  const CMat4x4 toOwn = own_system::FromWorld(m_normal);
  const CVector d = b.CopyAsPoint() * toOwn - a.CopyAsPoint() * toOwn;
  return std::atan2(d.y, d.x);
}

void CArc::GetWorldEndPoints(CVector& centre, CVector& start, CVector& end, double lift) const {
  const CVector lifted(m_centre.x, m_centre.y, m_centre.z + lift);
  ComputeArcEndPoints3D(lifted, m_normal, &centre, &start, &end, m_radius, m_startAngle, m_endAngle);
}

// Without a thickness top is left unwritten, so callers test HasAnyThickness before they read it.
int CArc::ComputePoints(const CMat4x4* m, CVector* base, CVector* top) const {
  // Equal angles are a full turn, as the sweep says, not the single point of a zero sweep.
  const double end = m_startAngle + GetSweepAngle();
  const int count = ComputeArcPoints3D(m_normal, base, kRenderCapacity, m, m_centre.x, m_centre.y, m_centre.z,
                                       m_radius, m_startAngle, end);
  if (top && HasAnyThickness())
    ComputeArcPoints3D(m_normal, top, kRenderCapacity, m, m_centre.x, m_centre.y, m_centre.z + m_thickness, m_radius,
                       m_startAngle, end);
  return count;
}

int CArc::BuildRenderPoints(const CMat4x4* m) {
  FreeRenderArrays();
  m_baseOutline = std::make_unique<CVector[]>(kRenderCapacity);
  if (HasAnyThickness()) m_topOutline = std::make_unique<CVector[]>(kRenderCapacity);
  m_renderPointCount = ComputePoints(m, m_baseOutline.get(), m_topOutline.get());
  return m_renderPointCount;
}

void CArc::FreeRenderArrays() {
  CEntity::FreeRenderArrays();
  m_renderPointCount = 0;
}

// ---- Archive and copies

void CArc::Serialize(CArchive& ar) {
  CEntity::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_radius << m_thickness << m_startAngle << m_endAngle;
    m_centre.Serialize(ar);
    m_normal.Serialize(ar);
    return;
  }
  // Same order as the storing branch, since the archive holds bare values without names. The box
  // comes last because it is computed from the loaded fields.
  ar >> m_radius >> m_thickness >> m_startAngle >> m_endAngle;
  m_centre.Serialize(ar);
  m_normal.Serialize(ar);
  m_centre.w = m_normal.w = 1;
  UpdateBoundingCube();
}

void CArc::AssignArc(const CArc& other) {
  m_centre = other.m_centre;
  m_radius = other.m_radius;
  m_normal = other.m_normal;
  m_thickness = other.m_thickness;
  m_startAngle = other.m_startAngle;
  m_endAngle = other.m_endAngle;
}

CEntity& CArc::operator=(const CEntity& source) {
  CEntity::operator=(source);
  if (const auto* arc = dynamic_cast<const CArc*>(&source); arc && arc != this) AssignArc(*arc);
  return *this;
}

void CArc::Copy(const CEntity& source) {
  CEntity::Copy(source);
  if (const auto* arc = dynamic_cast<const CArc*>(&source); arc && arc != this) AssignArc(*arc);
}

int CArc::GetMemorySize() const {
  return CEntity::GetMemorySize() + 2 * int(sizeof(CVector)) + 4 * int(sizeof(double));
}

// ---- Queries

bool CArc::IsDegenerate() const {
  // A default-constructed arc has a zero normal and is degenerate. Equal angles do not make one
  // so, as they mean a full turn.
  return IsNearZero(m_radius) || (IsNearZero(m_normal.x) && IsNearZero(m_normal.y) && IsNearZero(m_normal.z));
}

bool CArc::IsFlat() const { return !HasAnyThickness(); }

int CArc::GetReferencePoint(CVector& out) const {
  out = m_centre.CopyAsPoint() * own_system::ToWorld(m_normal);
  return 1;
}

int CArc::GetNormal(int, CVector& out) const {
  out = m_normal.CopyAsPoint();
  return 1;
}

int CArc::IsInPlane(const CPlane& plane) const { return own_system::IsInPlane(m_normal, m_centre.z, plane); }

void CArc::UpdateBoundingCube() {
  ArcPoints base, top;
  const int count = ComputePoints(nullptr, base.data(), top.data());
  m_box.SetFromPoints(base.data(), HasAnyThickness() ? top.data() : nullptr, count);
}

// Transforms the points and not the finished box, whose turned corners could give wider extents.
bool CArc::GetExtents(int, const CMat4x4& m, double extents[6]) const {
  ArcPoints base, top;
  const int count = ComputePoints(&m, base.data(), top.data());
  ExtentsOf(base.data(), HasAnyThickness() ? top.data() : nullptr, count, extents);
  return count > 0;
}

// The maximum counts points, so xyz needs room for three doubles each; point 2 goes to elements 6,
// 7 and 8. Points beyond the maximum are dropped and the result is still true.
bool CArc::GetPoints(double* xyz, int maximum) const {
  ArcPoints base;
  const int count = std::min(ComputePoints(nullptr, base.data(), nullptr), maximum);
  for (int i = 0; i < count; ++i) {
    xyz[3 * i] = base[i].x;
    xyz[3 * i + 1] = base[i].y;
    xyz[3 * i + 2] = base[i].z;
  }
  return true;
}

int CArc::GetCurvePointCount() const {
  ArcPoints base;
  return ComputePoints(nullptr, base.data(), nullptr);
}

bool CArc::IsSameShape(const CEntity& other) const {
  const auto* arc = dynamic_cast<const CArc*>(&other);
  return arc && IsWithin(m_radius, arc->m_radius, kSameTolerance) &&
         IsWithin(m_thickness, arc->m_thickness, kSameTolerance) &&
         IsWithin(m_startAngle, arc->m_startAngle, kSameTolerance) &&
         IsWithin(m_endAngle, arc->m_endAngle, kSameTolerance) && m_normal.IsEqual(arc->m_normal, kSameTolerance);
}

int CArc::IsSameAs(const CEntity& other) const {
  // The cast relies on IsSameShape having established the type first. Centres are held in own
  // coordinates and can be compared directly because the normals already match.
  return IsSameShape(other) && m_centre.IsEqual(static_cast<const CArc&>(other).m_centre, kSameTolerance) ? 1 : 0;
}

InfoTreeItem CArc::GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const {
  const InfoTreeItem item = CEntity::GetInfoText(tree, parent);
  CString text;
  text.Format("Ángulo (%s°)", static_cast<const char*>(geo::FormatNumber(GetSweepAngle() * 180.0 / kPi, 2, 2)));
  tree.InsertItem(text, kSweepImage, item);
  return item;
}

// ---- Edits

int CArc::Transform(const CMat4x4& m) {
  // What depends on the old fields, the points and the world centre, is taken before any field
  // changes.
  ArcPoints base, top;
  const int count = ComputePoints(&m, base.data(), top.data());
  const CVector worldCentre = m_centre.CopyAsPoint() * (own_system::ToWorld(m_normal) * m);
  CVector normal;
  if (HasAnyThickness()) {
    normal = top[0] - base[0];
    m_thickness = normal.Length();
  } else if (count < 3) {
    // Two points fix no plane by themselves, so the centre serves as the third.
    normal = (base[0] - worldCentre).CrossProduct(base[count - 1] - worldCentre);
  } else {
    // Two successive segments give the side about which the points run counter-clockwise: (1, 0),
    // (0, 1) and (-1, 0) give (1, -1) x (1, 1) = 2 along +z. A flat arc mirrored within its plane
    // thus gets the opposite normal.
    normal = (base[0] - base[1]).CrossProduct(base[1] - base[2]);
  }
  normal.Normalize();
  m_normal = normal.CopyAsPoint();
  m_radius = base[0].Distance(worldCentre);
  const CMat4x4 toOwn = own_system::FromWorld(m_normal);
  // The own axes follow from the normal, so the centre and both end points go through the system
  // of the new normal, not the old one.
  m_centre = worldCentre * toOwn;
  const CVector first = base[0].CopyAsPoint() * toOwn, last = base[count - 1].CopyAsPoint() * toOwn;
  m_startAngle = std::atan2(first.y - m_centre.y, first.x - m_centre.x);
  m_endAngle = std::atan2(last.y - m_centre.y, last.x - m_centre.x);
  FreeRenderArrays();
  UpdateBoundingCube();
  return 1;
}

int CArc::MovePoint(const CVector& point, const CVector& target) {
  return Transform(own_system::Translation(point, target));
}

int CArc::FindPointInRect(CVector& point, const RECT& rect) const {
  CVector centre, start, end, topCentre, unused;
  GetWorldEndPoints(centre, start, end, 0);
  GetWorldEndPoints(topCentre, unused, unused, m_thickness);
  // The first hit wins, so a centre is preferred to an end in the same rectangle. Without a
  // thickness the top centre repeats the base one; the ends are tested on the base only.
  for (const CVector* candidate : {&centre, &topCentre, &start, &end})
    if (candidate->IsInScreenRect(point, rect)) return 1;
  return 0;
}

int CArc::CollectReferencePoints(void* context) const {
  // The context must point to a CFindRefPoint, as the cast is unchecked. Bit 0x4 asks for centres
  // and 0x1 for end points; without either nothing is tested.
  auto& finder = *static_cast<CFindRefPoint*>(context);
  const WORD flags = finder.m_snapFlags;
  if (!(flags & (0x1 | 0x4))) return 0;
  auto* self = const_cast<CArc*>(this);
  const int levels = HasAnyThickness() ? 2 : 1;
  for (int level = 0; level < levels; ++level) {
    CVector centre, start, end;
    GetWorldEndPoints(centre, start, end, level * m_thickness);
    if (flags & 0x4) finder.TestPoint(centre, kRefCentre, self);
    if (flags & 0x1) {
      finder.TestPoint(start, kRefEnd, self);
      finder.TestPoint(end, kRefEnd, self);
    }
  }
  return 1;
}

int CArc::Explode(CObArray& out) const {
  ArcPoints base;
  const int count = ComputePoints(nullptr, base.data(), nullptr);
  std::vector<double> xyz;
  for (int i = 0; i < count; ++i) xyz.insert(xyz.end(), {base[i].x, base[i].y, base[i].z});
  auto line = std::make_unique<CLine>(xyz.data(), count, 0);
  line->CopyAttributes(*this);
  line->SetLinkHandle(0);
  line->RemoveFlags(entity_flags::kClosed);
  // The array stores a bare pointer, so whoever holds it takes over the line.
  out.Add(line.release());
  return 1;
}
