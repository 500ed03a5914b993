/*
 * Keeps a pyramid or frustum as a flat 2D base in the system of its normal, plus elevation, height
 * and a world-space apex, and derives all world points from these. ComputePoints is the one path
 * from that data to the base and top rings: const queries take them in temporary arrays through
 * ComputeRings, while BuildRenderPoints writes them to the shared outlines. Code that changes the
 * geometry must finish with UpdateBoundingCube, which refreshes both those outlines and the box.
 * Archive, copies and Transform work on the stored data, not on the rings.
 */
#include "OstrelaBIM/Entities/Pyramid.h"

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Entities/BasePolygon.h"
#include "OstrelaBIM/Entities/FacetWalk.h"
#include "OstrelaBIM/Entities/OwnSystem.h"
#include "OstrelaBIM/Entities/RingSolid.h"
#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Geometry/PolygonRoutines.h"
#include "OstrelaBIM/Render/Primitives/FindRefPoint.h"
#include "OstrelaBIM/Render/Primitives/RingPoints.h"
#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CPyramid, CEntity, 0)

CPyramid::CPyramid() = default;

std::unique_ptr<CPyramid> CPyramid::FromData(const std::vector<CVector>& points, bool closed, const CVector& apex,
                                             double height) {
  if (points.size() < 3) return nullptr;
  auto pyramid = std::make_unique<CPyramid>();
  pyramid->SetFlags(kClosed, closed);
  CVectorPtrArray pointers;
  // The array wants non-const pointers; it refers to the caller's points without copying them.
  for (const CVector& p : points) pointers.Add(const_cast<CVector*>(&p));
  CVector normal = GetPolygonNormal(pointers);
  // A normal pointing down is reversed, (0, 0, -1) becoming (0, 0, 1). For a vertical base, with z
  // near 0, neither side is up and the normal stays as computed.
  if (normal.z < 0 && !IsNearZero(normal.z)) normal = normal.Negated();
  pyramid->m_normal = normal.CopyAsPoint();
  // The plane's signed distance from the origin along the normal: a level base at z = 3 gives 3.
  // The first point serves for all since the base is planar, and the own z of each point can be
  // dropped below.
  pyramid->m_elevation = points[0].Dot(normal);
  const CMat4x4 toOwn = own_system::FromWorld(normal);
  for (const CVector& p : points) {
    const CVector own = p.CopyAsPoint() * toOwn;
    pyramid->m_points.insert(pyramid->m_points.end(), {own.x, own.y});
  }
  pyramid->m_height = height;
  // The apex stays in world coordinates, unlike the base points, so whatever moves the pyramid
  // must move it separately, as Transform does.
  pyramid->m_apex = apex;
  pyramid->UpdateBoundingCube();
  return pyramid;
}

CPyramid::~CPyramid() = default;

void CPyramid::ComputePoints(const CMat4x4* m, CVector* base, CVector* top) const {
  ComputePyramidPoints(m_points.data(), GetVertexCount(), m_normal, m_apex, base, top, m, m_elevation, m_height);
}

CPyramid::Rings CPyramid::ComputeRings(const CMat4x4* m) const {
  const size_t n = size_t(GetVertexCount());
  Rings rings{std::vector<CVector>(n), std::vector<CVector>(n)};
  ComputePoints(m, rings.base.data(), rings.top.data());
  return rings;
}

int CPyramid::BuildRenderPoints(const CMat4x4* m) {
  const int n = GetVertexCount();
  // The arrays are reallocated when the vertex count changes but refilled on each call. After a
  // call with a matrix they hold the transformed points until the next one.
  if (m_renderPointCount != n || !m_baseOutline || !m_topOutline) {
    FreeRenderArrays();
    m_baseOutline = std::make_unique<CVector[]>(std::max(n, 1));
    m_topOutline = std::make_unique<CVector[]>(std::max(n, 1));
    m_renderPointCount = n;
  }
  ComputePoints(m, m_baseOutline.get(), m_topOutline.get());
  return n;
}

bool CPyramid::GetVertexAtLevel(int index, int level, CVector& out) {
  if (index < 0 || index >= GetVertexCount()) return false;
  // Rebuilt without a matrix, as the outlines may still hold points from a transformed pass.
  BuildRenderPoints(nullptr);
  if (level == 0) out = m_baseOutline[index];
  else if (level == 1) out = m_topOutline[index];
  else if (level == 2) out = m_apex;
  return true;
}

// ---- Archive and copies

void CPyramid::Serialize(CArchive& ar) {
  CEntity::Serialize(ar);
  if (ar.IsStoring()) {
    const int n = GetVertexCount();
    // The reading branch must take the fields in exactly this order: version, reserved value,
    // count, coordinate pairs, elevation, height, normal, apex. A triangle's pairs fill 3 x 2 x 8
    // = 48 bytes.
    ar << int(1) << m_reserved << n;
    if (n > 0) ar.Write(m_points.data(), UINT(m_points.size() * sizeof(double)));
    ar << m_elevation << m_height;
    m_normal.Serialize(ar);
    m_apex.Serialize(ar);
    return;
  }
  // All is read into locals first, so an archive exception on a short file leaves the pyramid's
  // own members as they were.
  int version = 0, reserved = 0, n = 0;
  ar >> version >> reserved >> n;
  std::vector<double> points;
  if (n > 0) {
    // The count comes from the file, so it is checked at 16 bytes a point before it sizes the
    // array.
    ar.CheckCount(ULONGLONG(n), 2 * sizeof(double));
    points.resize(size_t(n) * 2);
    if (ar.Read(points.data(), UINT(points.size() * sizeof(double))) != points.size() * sizeof(double))
      AfxThrowArchiveException(CArchiveException::endOfFile);
  }
  double elevation = 0, height = 0;
  ar >> elevation >> height;
  CVector normal, apex;
  normal.Serialize(ar);
  apex.Serialize(ar);
  m_reserved = reserved;
  m_points = std::move(points);
  m_elevation = elevation;
  m_height = height;
  m_normal = normal.CopyAsPoint();
  m_apex = apex.CopyAsPoint();
  // Comes last because the box is recomputed from all the members just set.
  UpdateBoundingCube();
}

// The render outlines are left out: they are derived data, and BuildRenderPoints refills them on
// its next call.
void CPyramid::AssignPyramid(const CPyramid& other) {
  m_reserved = other.m_reserved;
  m_points = other.m_points;
  m_normal = other.m_normal;
  m_elevation = other.m_elevation;
  m_apex = other.m_apex;
  m_height = other.m_height;
}

CEntity& CPyramid::operator=(const CEntity& source) {
  if (&source == this) return *this;
  CEntity::operator=(source);
  // A source of another kind passes on its CEntity part alone and this pyramid's geometry stays.
  if (const auto* pyramid = dynamic_cast<const CPyramid*>(&source)) AssignPyramid(*pyramid);
  return *this;
}

void CPyramid::Copy(const CEntity& source) {
  if (&source == this) return;
  CEntity::Copy(source);
  if (const auto* pyramid = dynamic_cast<const CPyramid*>(&source)) AssignPyramid(*pyramid);
}

int CPyramid::GetMemorySize() const {
  // A square base adds 8 doubles, 64 bytes, to the fixed 88; the render outlines are not counted.
  return CEntity::GetMemorySize() + int(m_points.size() * sizeof(double)) + 2 * 32 + 2 * 8 + 8;
}

// ---- Queries

bool CPyramid::GetPoint(int index, CVector& out) const {
  if (index < 0 || index >= GetVertexCount()) return false;
  // The elevation is the z that the base points share in the own system, so it completes each x, y
  // pair before the turn to the world.
  out = CVector(m_points[2 * size_t(index)], m_points[2 * size_t(index) + 1], m_elevation) *
        own_system::ToWorld(m_normal);
  out.w = 1;
  return true;
}

int CPyramid::IsInPlane(const CPlane& plane) const { return own_system::IsInPlane(m_normal, m_elevation, plane); }

double CPyramid::GetLength() const { return base_polygon::Perimeter(m_points, IsClosed()); }

double CPyramid::GetBaseArea() const { return IsClosed() ? base_polygon::Area(m_points) : 0; }

int CPyramid::GetNormal(int, CVector& out) const {
  out = m_normal;
  return 1;
}

int CPyramid::SetHeight(double height) {
  m_height = height;
  // SetHeightValue skips this step; here the box and the top outline follow the new height at
  // once.
  UpdateBoundingCube();
  return 1;
}

void CPyramid::UpdateBoundingCube() {
  const int n = BuildRenderPoints(nullptr);
  if (n == 0) {
    m_box.SetEmpty();
    return;
  }
  // The box spans the rings, not the apex: a frustum's ends at its top ring, and a flat pyramid's
  // covers the base alone.
  m_box.SetFromPoints(m_baseOutline.get(), HasThickness() ? m_topOutline.get() : nullptr, n);
}

bool CPyramid::GetExtents(int, const CMat4x4& m, double extents[6]) const {
  const int n = GetVertexCount();
  // Without vertices the result is true but extents keeps the caller's values.
  if (n == 0) return true;
  const auto [base, top] = ComputeRings(&m);
  // The box is built from the points after m, not by transforming the stored box, so it stays
  // tight under a rotation.
  const CBoundingCube box(base.data(), HasThickness() ? top.data() : nullptr, n);
  const double values[6] = {box.m_min.x, box.m_max.x, box.m_min.y, box.m_max.y, box.m_min.z, box.m_max.z};
  std::copy(values, values + 6, extents);
  return true;
}

bool CPyramid::IsInsideRect(int, const RECT& rect) const {
  const auto [base, top] = ComputeRings(nullptr);
  return ring_solid::RingsInRect(base.data(), HasThickness() ? top.data() : nullptr, GetVertexCount(), rect);
}

bool CPyramid::GetPoints(double* xyz, int maximum) const {
  const int n = GetVertexCount();
  // The count must match exactly; a larger buffer is refused too. The caller provides 3 doubles
  // for each vertex.
  if (maximum != n) return false;
  const auto [base, top] = ComputeRings(nullptr);
  for (int i = 0; i < n; ++i) {
    xyz[3 * i] = base[size_t(i)].x;
    xyz[3 * i + 1] = base[size_t(i)].y;
    xyz[3 * i + 2] = base[size_t(i)].z;
  }
  return true;
}

// ---- Edits

int CPyramid::Transform(const CMat4x4& m) {
  // Must run before any member changes: it leaves the moved base in m_baseOutline, which the steps
  // below read to rebuild the stored 2D points.
  const int n = BuildRenderPoints(&m);
  m_apex = m_apex.CopyAsPoint() * m;
  if (n < 3) {
    UpdateBoundingCube();
    return 1;
  }
  CVector normal;
  if (HasThickness()) {
    // Subtracting the origin's image removes the translation, so the height vector is just turned
    // and scaled. Height 3 along +Z under a scale of 2 gives (0, 0, 6), thus height 6; height -3
    // under no change gives height 3 with the normal at -Z.
    normal = (m_normal * m_height).CopyAsPoint() * m - CVector::Origin * m;
    m_height = normal.Length();
    if (!IsNearZero(m_height)) normal.Normalize();
  } else {
    // A flat pyramid has no height vector to carry the direction, so the normal is taken from the
    // moved base.
    normal = GetPointsNormal(m_baseOutline.get(), n);
  }
  m_normal = normal.CopyAsPoint();
  // The own system follows from the normal, so the base has to be expressed again in the new one,
  // after m_normal is set.
  const CMat4x4 toOwn = own_system::FromWorld(m_normal);
  for (int i = 0; i < n; ++i) {
    const CVector own = m_baseOutline[i].CopyAsPoint() * toOwn;
    m_points[2 * size_t(i)] = own.x;
    m_points[2 * size_t(i) + 1] = own.y;
    // One point is enough for the elevation, as the base points share their own z.
    if (i == 0) m_elevation = own.z;
  }
  ScaleTextureFactor(m.GetScale());
  // Also brings the outlines, filled under m from the old data, back in line with the new members.
  UpdateBoundingCube();
  return 1;
}

int CPyramid::RemoveClosePoints(double tolerance) {
  const int n = RemoveRepeatedPoints2D(m_points.data(), GetVertexCount(), tolerance);
  // The kept points stand at the front; resizing cuts off the leftover tail so that GetVertexCount
  // agrees with n.
  m_points.resize(size_t(n) * 2);
  return n;
}

int CPyramid::CollectReferencePoints(void* context) const {
  // The cast is unchecked: the context must point to a CFindRefPoint.
  auto& finder = *static_cast<CFindRefPoint*>(context);
  const int n = GetVertexCount();
  const auto [base, top] = ComputeRings(nullptr);
  const WORD flags = finder.m_snapFlags;
  const bool closed = IsClosed(), solid = HasThickness();
  // The flag bits are independent, so 0x03 tests end points and then midpoints. With thickness
  // both rings take part; a flat pyramid offers its base alone.
  if (flags & 0x01) {
    if (solid) finder.TestPolylineEndPoints(base.data(), top.data(), n);
    else finder.TestPoints(base.data(), n);
  }
  if (flags & 0x02) {
    if (solid) finder.TestExtrusionMidPoints(base.data(), top.data(), n, closed);
    else finder.TestPolylineMidPoints(base.data(), n, closed);
  }
  if (flags & 0x80) {
    if (solid) finder.TestExtrusionEdges(base.data(), top.data(), n, closed);
    else finder.TestPolylineSegments(base.data(), n, closed);
  }
  return 1;
}

int CPyramid::AddToProjection(IHiddenLineProjector& projector, const CMat4x4* m, DWORD) const {
  const int n = GetVertexCount();
  // Fewer than three base points bound no face, so nothing reaches the projector.
  if (n < 3) return 0;
  const auto [base, top] = ComputeRings(m);
  return ring_solid::AddToProjection(*this, base.data(), top.data(), n, IsClosed(), HasThickness(), projector);
}
