/*
 * Holds a solid sphere as two points, so moving or scaling it means passing both through one
 * matrix and measuring the radius again. Where flat faces are needed, a single generator hands
 * quads to a visitor; exploding, edge collection, KML output and hidden line projection reach it
 * through Walk and so work on the same mesh. The bounding box is derived from the points and has
 * to be refreshed after they change. Snapping, KML output and projection first test IsShown and
 * pass over a connection point inside a block.
 */
#include "OstrelaBIM/Entities/Sphere.h"

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Entities/OwnSystem.h"
#include "OstrelaBIM/Geometry/NumberText.h"
#include "OstrelaBIM/Model/ConnectionKinds.h"
#include "OstrelaBIM/Render/Primitives/FindRefPoint.h"
#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CSphere, CEntity, 0)

namespace {
constexpr int kGeometryImage = 45, kCentreImage = 39, kRadiusImage = 85;
constexpr double kBandStep = kPi / CSphere::kStacks, kAzimuthStep = 2 * kPi / CSphere::kSlices;
}  // namespace

CSphere::CSphere() = default;

CSphere::CSphere(const CVector& centre, const CVector& radiusPoint) : m_centre(centre), m_radiusPoint(radiusPoint) {
  AddFlags(entity_flags::kHighlightEdges);
  UpdateBoundingCube();
}

// The radius follows from the two moved points. A uniform scale of 2 doubles it; a matrix that
// stretches only X doubles it when the radius point lies along X and leaves it alone when that
// point lies along Y. The result is a true sphere in both cases.
CSphere::CSphere(const CSphere& source, const CMat4x4& m)
    : CEntity(source),
      m_connectionCode(source.m_connectionCode),
      m_centre(source.m_centre.CopyAsPoint() * m),
      m_radiusPoint(source.m_radiusPoint.CopyAsPoint() * m) {
  m_centre.w = m_radiusPoint.w = 1;
  UpdateBoundingCube();
}

CSphere::~CSphere() = default;

// The flag decides, not the code: a sphere can carry a connection code with the flag off and still
// gives -1.
int CSphere::GetConnectionKindIndex() const {
  return TestBit16() ? FindConnectionKindIndex(m_connectionCode) : -1;
}

// Emits 8 x 14 = 112 quads in model space, or moved by m when it is given. The azimuth starts at
// +Y and turns towards +X, since x takes the sine and y the cosine. For r = 2 the first band runs
// from height 2 with ring radius 0 to height 1.848 with ring radius 0.765.
void CSphere::ForEachFacet(const FacetVisitor& visit, const CMat4x4* m) const {
  const short colour = facets::ResolvedColour(*this);
  const double r = GetRadius();
  const auto corner = [&](double phi, double rho, double z) {
    CVector p(m_centre.x + std::sin(phi) * rho, m_centre.y + std::cos(phi) * rho, z);
    return m ? p * *m : p;
  };
  for (int band = 0; band < kStacks; ++band) {
    const double theta0 = band * kBandStep, theta1 = theta0 + kBandStep;
    const double h0 = r * std::cos(theta0), h1 = r * std::cos(theta1);
    const double z0 = m_centre.z + h0, z1 = m_centre.z + h1;
    // Ring radius by Pythagoras from the height. At the poles rounding can make the difference
    // slightly negative, and without the clamp sqrt would return NaN corners.
    const double rho0 = std::sqrt(std::max(0.0, r * r - h0 * h0)), rho1 = std::sqrt(std::max(0.0, r * r - h1 * h1));
    for (int step = 0; step < kSlices; ++step) {
      const double phi0 = step * kAzimuthStep, phi1 = phi0 + kAzimuthStep;
      const CVector corners[4] = {corner(phi1, rho0, z0), corner(phi1, rho1, z1), corner(phi0, rho1, z1),
                                  corner(phi0, rho0, z0)};
      visit(corners, colour);
    }
  }
}

// The walk captures this sphere by pointer, not a copy of it: it must not be used after the sphere
// is gone.
FacetWalk CSphere::Walk() const {
  return [this](const FacetVisitor& visit, const CMat4x4* m) { ForEachFacet(visit, m); };
}

// ---- Archive and copies

void CSphere::Serialize(CArchive& ar) {
  CEntity::Serialize(ar);
  if (ar.IsStoring()) {
    ar << int(1) << m_connectionCode;
  } else {
    int version = 0;
    ar >> version >> m_connectionCode;
  }
  // Both directions share these calls, so the archive order is base, version, code, centre, radius
  // point; a change on the storing side needs the same change in loading.
  m_centre.Serialize(ar);
  m_radiusPoint.Serialize(ar);
  if (!ar.IsStoring()) {
    m_centre.w = m_radiusPoint.w = 1;
    UpdateBoundingCube();
  }
}

void CSphere::AssignSphere(const CSphere& other) {
  m_connectionCode = other.m_connectionCode;
  m_centre = other.m_centre;
  m_radiusPoint = other.m_radiusPoint;
}

CEntity& CSphere::operator=(const CEntity& source) {
  if (&source == this) return *this;
  CEntity::operator=(source);
  // A source of another entity type passes on only its CEntity part; the two points and the code
  // stay as they are.
  if (const auto* sphere = dynamic_cast<const CSphere*>(&source)) AssignSphere(*sphere);
  return *this;
}

void CSphere::Copy(const CEntity& source) {
  if (&source == this) return;
  CEntity::Copy(source);
  if (const auto* sphere = dynamic_cast<const CSphere*>(&source)) AssignSphere(*sphere);
}

int CSphere::CopyAttributesDetached(const CEntity& source) {
  CEntity::CopyAttributesDetached(source);
  // Takes the connection code but not the points, so the sphere keeps its own place and size.
  if (const auto* sphere = dynamic_cast<const CSphere*>(&source)) m_connectionCode = sphere->m_connectionCode;
  return 1;
}

int CSphere::CloneTransformed(CObArray& out, const CMat4x4& m) const {
  // The copy is handed over as a raw pointer in out; nothing here keeps or deletes it.
  out.Add(new CSphere(*this, m));
  return 1;
}

int CSphere::GetMemorySize() const { return CEntity::GetMemorySize() + 2 * 32 + 8; }

// ---- Queries

bool CSphere::GetPoint(int index, CVector& out) const {
  if (index != 0) return false;
  out = m_centre;
  return true;
}

double CSphere::GetVolume() const {
  const double r = GetRadius();
  return 4 * kPi * r * r * r / 3;
}

// Needed after each change of either point. The inline setters SetCentre and SetRadiusPoint do not
// call it, so their callers must.
void CSphere::UpdateBoundingCube() {
  const double r = GetRadius();
  const CVector half(r, r, r);
  m_box.m_min = m_centre.CopyAsPoint() - half;
  m_box.m_max = m_centre.CopyAsPoint() + half;
}

// Order is min and max per axis: centre (1, 2, 3) with radius 2 gives -1, 3, 0, 4, 1, 5. The
// radius is measured after the matrix, so its scale is included.
bool CSphere::GetExtents(int, const CMat4x4& m, double extents[6]) const {
  const CVector c = m_centre.CopyAsPoint() * m, p = m_radiusPoint.CopyAsPoint() * m;
  const double r = c.Distance(p);
  const double values[6] = {c.x - r, c.x + r, c.y - r, c.y + r, c.z - r, c.z + r};
  std::copy(values, values + 6, extents);
  return true;
}

bool CSphere::IsInsideRect(int, const RECT& rect) const {
  return own_system::AxisPointsInRect(m_centre, GetRadius(), rect);
}

InfoTreeItem CSphere::GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const {
  const InfoTreeItem item = CEntity::GetInfoText(tree, parent);
  const InfoTreeItem geometry = tree.InsertItem("Geometría", kGeometryImage, item);
  m_centre.FormatLabeled("Centro", kCentreImage, tree, geometry);
  CString text;
  text.Format("Radio: %s", geo::FormatNumber(GetRadius(), 4, 2).GetString());
  tree.InsertItem(text, kRadiusImage, geometry);
  return item;
}

// ---- Edits

int CSphere::Transform(const CMat4x4& m) {
  m_centre = m_centre.CopyAsPoint() * m;
  m_radiusPoint = m_radiusPoint.CopyAsPoint() * m;
  m_centre.w = m_radiusPoint.w = 1;
  UpdateBoundingCube();
  return 1;
}

int CSphere::MovePoint(const CVector& point, const CVector& target) {
  // The centre is tested first, so it wins when both points coincide. With centre (0, 0, 0),
  // radius point (0, 3, 0) and target (5, 0, 0), the radius point ends at (5, 3, 0).
  if (point.IsEqual(m_centre, kEpsilon)) {
    CVector direction = m_radiusPoint - m_centre;
    // The length has to be read before Normalize discards it.
    const double r = direction.Length();
    direction.Normalize();
    m_centre = target.CopyAsPoint();
    m_radiusPoint = m_centre + direction * r;
  } else if (point.IsEqual(m_radiusPoint, kEpsilon) && !target.IsEqual(m_centre, kEpsilon)) {
    m_radiusPoint = target.CopyAsPoint();
  } else {
    return 0;
  }
  UpdateBoundingCube();
  return 1;
}

int CSphere::FindPointInRect(CVector& point, const RECT& rect) const {
  for (const CVector* candidate : {&m_centre, &m_radiusPoint})
    if (candidate->IsInScreenRect(point, rect)) return 1;
  return 0;
}

int CSphere::CollectReferencePoints(void* context) const {
  auto& finder = *static_cast<CFindRefPoint*>(context);
  const WORD flags = finder.m_snapFlags;
  if (!(flags & (0x1 | 0x4)) || !IsShown()) return 0;
  auto* self = const_cast<CSphere*>(this);
  // With both flags set the centre is offered once, as a centre; with 0x1 alone it counts as an
  // end point, like the radius point.
  finder.TestPoint(m_centre, (flags & 0x4) ? kRefCentre : kRefEnd, self);
  if (flags & 0x1) finder.TestPoint(m_radiusPoint, kRefEnd, self);
  return 1;
}

int CSphere::Explode(CObArray& out) const { return facets::ExplodeToFaces(*this, Walk(), out); }

int CSphere::CollectEdgeLines(CObArray& out) const { return facets::CollectEdges(Walk(), out); }

int CSphere::WriteKML(CKmlWriter& file, const CMat4x4* m) const {
  return IsShown() ? facets::WriteKML(*this, Walk(), file, m) : 1;
}

int CSphere::AddToProjection(IHiddenLineProjector& projector, const CMat4x4* m, DWORD) const {
  return IsShown() ? facets::AddToProjection(*this, Walk(), projector, m) : 1;
}
