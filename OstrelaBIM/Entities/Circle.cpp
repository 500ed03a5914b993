/*
 * Keeps a circle, optionally extruded along its normal, as a centre, a radius, a normal and a
 * signed height. The centre is stored in the circle's own system, whose z axis is the normal:
 * world points come out through own_system::ToWorld, and a new centre goes in through FromWorld
 * once the new normal is known. ComputePoints turns these fields into polygons of m_divisions
 * corners, which serve the box, the extents, snapping and exploding. SetHeight, Transform, Invert
 * and EditProperties finish through UpdateBoundingCube, which also refreshes the cached outlines
 * and world centres.
 */
#include "OstrelaBIM/Entities/Circle.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "OstrelaBIM/Entities/DlgTabCircle.h"
#include "OstrelaBIM/Entities/OwnSystem.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/EntitySheet.h"
#include "OstrelaBIM/Model/ModelDocument.h"
#include "OstrelaBIM/Render/Primitives/FindRefPoint.h"
#include "OstrelaBIM/Render/Primitives/RingPoints.h"
#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CCircle, CEntity, 0)

namespace {

constexpr double kSameTolerance = 1e-6;
constexpr DWORD kClosed = 0x10000000;
constexpr DWORD kPolylineKind = 0x10;

bool IsUpNormal(const CVector& n) { return n.IsEqual(CVector(0, 0, 1), kEpsilon); }

// Whether the segment a-b comes within r of c in the XY plane at c's level.
bool SegmentTouchesRing(const CVector& a, const CVector& b, const CVector& c, double r) {
  const CVector d = b - a;
  // Puts a + t * d into the circle's equation and solves qa * t² + qb * t + qc = 0. From (-10, 0)
  // to (10, 0) with c at the origin and r = 5, the terms are 400, -400 and 75, the root is 200 and
  // t is 0.25 and 0.75, that is x = -5 and x = 5.
  const double qa = d.x * d.x + d.y * d.y;
  const double qb = 2 * (d.x * (a.x - c.x) + d.y * (a.y - c.y));
  const double qc = (a.x - c.x) * (a.x - c.x) + (a.y - c.y) * (a.y - c.y) - r * r;
  // A segment parallel to the z axis has no length in the XY plane, and the divisions by 2 * qa
  // below would fail.
  if (IsNearZero(qa)) return false;
  const double discriminant = qb * qb - 4 * qa * qc;
  if (discriminant < 0) return false;
  const double root = std::sqrt(discriminant);
  // A solution counts only if it lies on the segment itself, t from 0 to 1, and if the segment is
  // at c's level at that point.
  for (const double t : {(-qb - root) / (2 * qa), (-qb + root) / (2 * qa)})
    if (IsWithinRange(t, 0, 1, 0) && IsWithin(a.z + t * d.z, c.z, kEpsilon)) return true;
  return false;
}

}  // namespace

CCircle::CCircle() = default;

// Takes the centre in the own system of the normal, not in world coordinates; FromPoints converts
// a world point first. The normal and the divisions must be set before UpdateBoundingCube, which
// builds the outline from them.
CCircle::CCircle(const CVector& centre, double radius, const CVector& normal, double height, int divisions)
    : m_centre(centre.CopyAsPoint()), m_radius(radius), m_normal(normal.CopyAsPoint()), m_height(height) {
  m_normal.Normalize();
  SetDrawDivisions(divisions);
  AddFlags(kClosed);
  UpdateBoundingCube();
}

CCircle CCircle::FromPoints(const CVector& base, const CVector& top, double radius, int divisions) {
  CVector normal = top.CopyAsPoint() - base.CopyAsPoint();
  // The length has to be read before Normalize reduces the vector to a direction. Base (0, 0, 0)
  // and top (0, 0, 3) give height 3 and normal (0, 0, 1).
  const double height = normal.Length();
  normal.Normalize();
  return CCircle(base.CopyAsPoint() * own_system::FromWorld(normal), radius, normal, height, divisions);
}

CCircle::CCircle(const CCircle& source, const CMat4x4& m) : CEntity(source) {
  AssignCircle(source);
  // AssignCircle leaves the world centres out, so they are copied here. They matter when m is the
  // identity, because then Transform does not run and nothing recomputes them.
  m_baseWorldCentre = source.m_baseWorldCentre;
  m_topWorldCentre = source.m_topWorldCentre;
  if (!m.IsIdentity()) Transform(m);
}

CCircle::~CCircle() = default;

// At least one division, so that the outline arrays are never empty and the modulo by the count in
// CollectEdgeLines never divides by zero.
void CCircle::SetDrawDivisions(int n) { m_divisions = std::max(n, 1); }

// Area, length and volume use the true circle, so the number of divisions does not change them.
double CCircle::GetArea() const { return kPi * m_radius * m_radius; }
double CCircle::GetLength() const { return 2 * kPi * m_radius; }
double CCircle::GetVolume() const { return HasAnyHeight() ? GetArea() * m_height : 0; }

// Lifts along the normal by adding to z before the change to world coordinates: 0 gives the base
// centre and m_height the other end, also when the height is negative.
CVector CCircle::WorldCentreAt(double lift) const {
  return CVector(m_centre.x, m_centre.y, m_centre.z + lift) * own_system::ToWorld(m_normal);
}

// With centre z 5 and height -2, the base polygon lies at 3 and the top at 5, so baseCentre is
// then the far end of the extrusion and not WorldCentreAt(0). Without height, top and topCentre
// are left untouched, and callers must not use them. A null m gives world coordinates.
void CCircle::ComputePoints(const CMat4x4* m, CVector* base, CVector* top, CVector& baseCentre,
                            CVector& topCentre) const {
  double baseZ = m_centre.z, topZ = m_centre.z + m_height;
  // The base polygon is always the lower end along the normal.
  if (m_height < -kEpsilon) std::swap(baseZ, topZ);
  ComputeCirclePoints3D(m_normal, base, m_divisions, &baseCentre, m, m_centre.x, m_centre.y, baseZ, m_radius);
  if (top && HasAnyHeight())
    ComputeCirclePoints3D(m_normal, top, m_divisions, &topCentre, m, m_centre.x, m_centre.y, topZ, m_radius);
}

int CCircle::BuildRenderPoints(const CMat4x4* m) {
  // The arrays are kept while the division count stays the same and are replaced when it changes
  // or when a height now calls for a top outline that does not exist yet. The points themselves
  // are computed on every call.
  if (m_divisions != m_renderPointCount || !m_baseOutline || (HasAnyHeight() && !m_topOutline)) {
    FreeRenderArrays();
    m_baseOutline = std::make_unique<CVector[]>(m_divisions);
    if (HasAnyHeight()) m_topOutline = std::make_unique<CVector[]>(m_divisions);
    m_renderPointCount = m_divisions;
  }
  ComputePoints(m, m_baseOutline.get(), HasAnyHeight() ? m_topOutline.get() : nullptr, m_baseWorldCentre,
                m_topWorldCentre);
  return m_divisions;
}

// ---- Archive and copies

void CCircle::Serialize(CArchive& ar) {
  // Reading must follow the order of writing: the base class, radius, height, divisions, centre,
  // normal.
  CEntity::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_radius << m_height << m_divisions;
    m_centre.Serialize(ar);
    m_normal.Serialize(ar);
    return;
  }
  ar >> m_radius >> m_height;
  // Records from before kDivisionsVersion hold no division count. They keep the default, since
  // reading one would take bytes that belong to the centre.
  int divisions = kDefaultDivisions;
  if (ModelVersionInForce() >= kDivisionsVersion) ar >> divisions;
  // More divisions than any tool makes is a damaged record, not a polygon to allocate.
  if (divisions > kMaxDivisions) AfxThrowArchiveException(CArchiveException::badIndex);
  SetDrawDivisions(divisions);
  m_centre.Serialize(ar);
  m_normal.Serialize(ar);
  m_centre.w = m_normal.w = 1;
  // Comes last because the outline and the box need every field read above.
  UpdateBoundingCube();
}

// Copies the shape only. The outline arrays and the world centres of this circle stay as they were
// until BuildRenderPoints runs again.
void CCircle::AssignCircle(const CCircle& other) {
  m_centre = other.m_centre;
  m_radius = other.m_radius;
  m_normal = other.m_normal;
  m_height = other.m_height;
  m_divisions = other.m_divisions;
}

CEntity& CCircle::operator=(const CEntity& source) {
  CEntity::operator=(source);
  // A source that is not a circle passes on its CEntity part only, and assigning a circle to
  // itself skips the shape.
  if (const auto* circle = dynamic_cast<const CCircle*>(&source); circle && circle != this) AssignCircle(*circle);
  return *this;
}

void CCircle::Copy(const CEntity& source) {
  CEntity::Copy(source);
  if (const auto* circle = dynamic_cast<const CCircle*>(&source); circle && circle != this) AssignCircle(*circle);
}

// The outline arrays are not counted.
int CCircle::GetMemorySize() const {
  return CEntity::GetMemorySize() + 4 * int(sizeof(CVector)) + 2 * int(sizeof(double)) + int(sizeof(int));
}

// ---- Queries

bool CCircle::IsDegenerate() const {
  return IsNearZero(m_radius) || (IsNearZero(m_normal.x) && IsNearZero(m_normal.y) && IsNearZero(m_normal.z));
}

// Index 0 is the base centre and 1 the centre at m_height; the two coincide when the height is
// zero. False past the last index is what ends loops such as the one in TouchesEntity.
bool CCircle::GetPoint(int index, CVector& out) const {
  if (index < 0 || index > 1) return false;
  out = WorldCentreAt(index == 1 ? m_height : 0);
  return true;
}

int CCircle::GetReferencePoint(CVector& out) const {
  out = WorldCentreAt(0);
  return 1;
}

// In the own system the whole base lies at z = m_centre.z, so the normal and that one value
// describe its plane. The height plays no part.
int CCircle::IsInPlane(const CPlane& plane) const { return own_system::IsInPlane(m_normal, m_centre.z, plane); }

int CCircle::GetNormal(int, CVector& out) const {
  out = m_normal.CopyAsPoint();
  return 1;
}

int CCircle::SetHeight(double height) {
  m_height = height;
  UpdateBoundingCube();
  return 1;
}

bool CCircle::GetVertexAtLevel(int index, int level, CVector& out) const {
  if (index == 0) {
    out = WorldCentreAt(level != 0 ? m_height : 0);
    return true;
  }
  if (index == 1) {
    out = CVector(m_radius, m_radius, m_height);
    return true;
  }
  return false;
}

// Also the way to refresh the cached outlines and world centres, so call it after changing the
// centre, normal, radius, height or divisions.
void CCircle::UpdateBoundingCube() {
  BuildRenderPoints(nullptr);
  m_box.SetFromPoints(m_baseOutline.get(), m_topOutline.get(), m_divisions);
}

bool CCircle::GetExtents(int, const CMat4x4& m, double extents[6]) const {
  // Works on local arrays, so asking for extents under some matrix leaves the cached outlines
  // alone.
  std::vector<CVector> base(m_divisions), top(m_divisions);
  CVector baseCentre, topCentre;
  ComputePoints(&m, base.data(), top.data(), baseCentre, topCentre);
  CBoundingCube box;
  // Without height the top array was never filled, so it must not take part in the box.
  box.SetFromPoints(base.data(), HasAnyHeight() ? top.data() : nullptr, m_divisions);
  const double values[6] = {box.m_min.x, box.m_max.x, box.m_min.y, box.m_max.y, box.m_min.z, box.m_max.z};
  std::copy(values, values + 6, extents);
  return true;
}

// Writes the base polygon only, as x, y, z triples, and stops at maximum points, so xyz needs room
// for three times that many doubles. The result is true even when points were cut off.
bool CCircle::GetPoints(double* xyz, int maximum) const {
  std::vector<CVector> base(m_divisions);
  CVector baseCentre, topCentre;
  ComputePoints(nullptr, base.data(), nullptr, baseCentre, topCentre);
  for (int i = 0; i < std::min(m_divisions, maximum); ++i) {
    xyz[3 * i] = base[i].x;
    xyz[3 * i + 1] = base[i].y;
    xyz[3 * i + 2] = base[i].z;
  }
  return true;
}

// Position is ignored, but direction counts: heights 3 and -3 differ, and so do opposite normals.
bool CCircle::IsSameShape(const CEntity& other) const {
  const auto* circle = dynamic_cast<const CCircle*>(&other);
  return circle && IsWithin(m_radius, circle->m_radius, kSameTolerance) &&
         IsWithin(m_height, circle->m_height, kSameTolerance) && m_divisions == circle->m_divisions &&
         m_normal.IsEqual(circle->m_normal, kSameTolerance);
}

int CCircle::IsSameAs(const CEntity& other) const {
  // IsSameShape must come first: it proves that the cast is valid, and that the normals agree,
  // without which centres stored in two own systems could not be compared.
  return IsSameShape(other) && m_centre.IsEqual(static_cast<const CCircle&>(other).m_centre, kSameTolerance) ? 1
                                                                                                               : 0;
}

int CCircle::TouchesEntity(const CEntity& other, double distance) const {
  const bool polyline = other.GetEntityType() == kPolylineKind;
  // Anything but a bar or a polyline is compared by bounding boxes alone, and distance is not
  // used.
  if (!other.IsBar() && !polyline) return IntersectsBox(other.GetBox()) ? 1 : 0;
  // The other's points in the circle's own system, centred on the stored centre.
  CMat4x4 toOwn;
  // For a tilted circle the matrix moves the world centre to the origin, hence the centre (0, 0,
  // 0) below. With an upward normal the points stay in world coordinates and the stored centre
  // serves directly.
  if (!IsUpNormal(m_normal)) toOwn.SetWorldToOCS(WorldCentreAt(0), m_normal);
  const CVector centre = IsUpNormal(m_normal) ? m_centre.CopyAsPoint() : CVector(0, 0, 0);
  std::vector<CVector> points;
  CVector p;
  for (int i = 0; other.GetPoint(i, p); ++i) points.push_back(p.CopyAsPoint() * toOwn);
  const int count = int(points.size());
  // A closed polyline has one side more, from its last point back to the first: four points give
  // four sides when closed and three when open.
  const int sides = polyline && other.IsClosed() ? count : count - 1;
  for (int i = 0; i < sides; ++i)
    if (SegmentTouchesRing(points[i], points[(i + 1) % count], centre, m_radius + distance)) return 1;
  return 0;
}

// ---- Edits

int CCircle::Transform(const CMat4x4& m) {
  // Takes the old own system straight to the transformed world. The centre, the far end and the
  // ends of the own x and y radii go through it, and the new fields are measured from the results.
  const CMat4x4 c = own_system::ToWorld(m_normal) * m;
  const CVector p0 = m_centre.CopyAsPoint() * c;
  const CVector p1 = CVector(m_centre.x, m_centre.y, m_centre.z + m_height) * c;
  const CVector p2 = CVector(m_centre.x + m_radius, m_centre.y, m_centre.z) * c;
  const CVector p3 = CVector(m_centre.x, m_centre.y + m_radius, m_centre.z) * c;
  CVector normal;
  // With no radius, p2 and p3 coincide with p0 and their cross product is null. The own z axis is
  // transformed instead, with the translation row cleared because a direction must not be shifted.
  if (IsNearZero(m_radius)) {
    CMat4x4 rotation = c;
    rotation.m[3][0] = rotation.m[3][1] = rotation.m[3][2] = 0;
    normal = CVector(0, 0, 1) * rotation;
  } else {
    normal = (p2 - p0).CrossProduct(p3 - p0);
  }
  normal.Normalize();
  m_normal = normal.CopyAsPoint();
  // The radius is measured along the own x axis alone. Scaling evenly by 2 turns a radius of 5
  // into 10.
  m_radius = (p2 - p0).Length();
  // Needs the new normal already in m_normal, since the centre is stored in the system which that
  // normal defines.
  m_centre = p0 * own_system::FromWorld(m_normal);
  const CVector axis = p1 - p0;
  m_height = axis.Length();
  // Extruded against the new normal (a mirror) keeps its side by a negative height.
  if (!IsNearZero(m_height) && axis.GetAngle(m_normal) > 0.001) m_height = -m_height;
  UpdateBoundingCube();
  return 1;
}

bool CCircle::Invert() {
  // The far end has to be taken before the normal is turned. It becomes the new base, and the
  // unchanged height then leads back to the old one: a circle at z 0 with height 3 starts at z 3
  // and runs down to 0.
  const CVector top = WorldCentreAt(m_height);
  m_normal = m_normal.Negated();
  m_centre = top * own_system::FromWorld(m_normal);
  UpdateBoundingCube();
  UpdateDisplayList();
  return true;
}

bool CCircle::EditProperties(int) {
  CDlgTabCircle page;
  page.m_direction = m_normal.CopyAsPoint();
  page.m_height = m_height;
  // The page works with the world centre, so the centre is converted on the way in and again on
  // the way out, by then with the normal the user entered. Nothing is written back unless the
  // sheet returns IDOK.
  page.m_origin = WorldCentreAt(0);
  page.m_radius = m_radius;
  page.m_divisions = m_divisions;
  page.m_open = IsOpen();
  EntitySheet sheet;
  sheet.pages = {&page};
  if (RunEntitySheet(*this, sheet) != IDOK) return false;
  CVector normal = page.m_direction;
  // A null direction keeps the world system, as a null normal does everywhere.
  if (!IsNearZero(normal.Length())) normal.Normalize();
  m_normal = normal.CopyAsPoint();
  m_centre = page.m_origin.CopyAsPoint() * own_system::FromWorld(m_normal);
  SetDrawDivisions(page.m_divisions);
  m_height = page.m_height;
  m_radius = page.m_radius;
  SetFlags(kOpen, page.m_open != FALSE);
  UpdateBoundingCube();
  UpdateDisplayList();
  return true;
}

// Dragging either centre shifts the whole circle; it does not stretch the height.
int CCircle::MovePoint(const CVector& point, const CVector& target) {
  return Transform(own_system::Translation(point, target));
}

int CCircle::FindPointInRect(CVector& point, const RECT& rect) const {
  // The base centre is tried first, so it wins when both centres lie in the rectangle.
  for (const CVector& candidate : {WorldCentreAt(0), WorldCentreAt(m_height)})
    if (candidate.IsInScreenRect(point, rect)) return 1;
  return 0;
}

int CCircle::CollectReferencePoints(void* context) const {
  // The context has to be a CFindRefPoint, as the cast is unchecked.
  auto& finder = *static_cast<CFindRefPoint*>(context);
  const WORD flags = finder.m_snapFlags;
  // A smooth circle offers no polygon corners or edges, only its centres, which are governed by
  // flag 0x4 below.
  if (!IsSmooth() && (flags & (0x1 | 0x2 | 0x80))) {
    std::vector<CVector> base(m_divisions), top(m_divisions);
    CVector baseCentre, topCentre;
    ComputePoints(nullptr, base.data(), top.data(), baseCentre, topCentre);
    if (HasAnyHeight()) finder.TestExtrusion(base.data(), top.data(), m_divisions, true);
    else finder.TestPolyline(base.data(), m_divisions, true);
  }
  if (!(flags & 0x4)) return 0;
  auto* self = const_cast<CCircle*>(this);
  finder.TestPoint(WorldCentreAt(0), kRefCentre, self);
  if (HasAnyHeight()) finder.TestPoint(WorldCentreAt(m_height), kRefCentre, self);
  return 1;
}

int CCircle::Explode(CObArray& out) const {
  const int n = m_divisions;
  std::vector<CVector> base(static_cast<size_t>(n)), top(static_cast<size_t>(n));
  CVector baseCentre, topCentre;
  ComputePoints(nullptr, base.data(), top.data(), baseCentre, topCentre);
  // The new lines go into out as raw pointers, so whoever owns the array must delete them. Each
  // takes this circle's attributes, but its link handle is reset to 0.
  const auto add = [&](CLine* line) {
    line->CopyAttributes(*this);
    line->SetLinkHandle(0);
    out.Add(line);
  };
  const auto polygon = [&](const std::vector<CVector>& ring) {
    std::vector<double> xyz;
    for (const CVector& p : ring) xyz.insert(xyz.end(), {p.x, p.y, p.z});
    add(new CLine(xyz.data(), n, 1));
  };
  polygon(base);
  if (!HasAnyHeight()) return 1;
  polygon(top);
  // Joins the corners of equal index. With four divisions and a height, the result is two polygons
  // and four lines, six entities in all.
  for (int i = 0; i < n; ++i) add(new CLine(base[size_t(i)], top[size_t(i)]));
  return 1;
}

int CCircle::CollectEdgeLines(CObArray& out) const {
  const int n = m_divisions;
  const auto [base, top] = ComputeRings(nullptr);
  int added = 0;
  // Offers each side as a separate line, where Explode makes whole polygons. The modulo closes the
  // ring, and with four divisions there are 4 edges without height and 12 with it.
  for (int i = 0; i < n; ++i) {
    const size_t a = size_t(i), b = size_t((i + 1) % n);
    added += AddUniqueTwoPointLine(base[a], base[b], out);
    if (!HasAnyHeight()) continue;
    added += AddUniqueTwoPointLine(top[a], top[b], out);
    added += AddUniqueTwoPointLine(base[a], top[a], out);
  }
  return added;
}
