/*
 * Builds prisms from points given in three different frames, and copies, compares, archives and
 * lists them. Each constructor reduces its input to the same state: x, y pairs in the prism's own
 * system, a normal, an elevation along it and a height. The bounding box is derived from these, so
 * it is refreshed after they are set. AssignGeometry moves just those four between prisms; strata
 * travel separately, through Copy.
 */
#include "OstrelaBIM/Entities/Prism.h"

#include <cmath>
#include <memory>

#include "OstrelaBIM/Entities/OwnSystem.h"
#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Geometry/NumberText.h"
#include "OstrelaBIM/Model/EntityInfo.h"
#include "OstrelaBIM/Model/ModelDocument.h"
#include "OstrelaBIM/Model/OwnedArchive.h"
#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CPrism, CEntity, 0)

namespace {

// Also the limit below which a base counts as level; IsEqual holds elevation, height and normal to
// the tighter kEpsilon.
constexpr double kVertexTolerance = 0.001;
constexpr int kGeometryImage = 45, kNormalImage = 40, kElevationImage = 30, kHeightImage = 27;

}  // namespace

CPrism::CPrism() = default;

CPrism::CPrism(const CVector& origin, const double* points, int count, const CVector& normal, double height)
    : m_points(points, points + 2 * std::max(count, 0)), m_normal(normal.CopyAsPoint()), m_height(height) {
  m_normal.Normalize();
  CMat4x4 toLocal;
  toLocal.SetWorldToOCS(origin, normal);
  // Both origins in one frame: their difference is the given origin measured from the world's,
  // along the prism's axes. With normal +Z and origin (10, 5, 3) the vertices shift by (10, 5) and
  // the elevation is 3.
  const CVector a = CVector(0, 0, 0) * toLocal, b = origin.CopyAsPoint() * toLocal;
  m_elevation = b.z - a.z;
  for (size_t i = 0; i < m_points.size(); i += 2) {
    m_points[i] += b.x - a.x;
    m_points[i + 1] += b.y - a.y;
  }
  AddFlags(kClosed);
  // Inside a constructor this virtual call runs CPrism's own version, even while a derived object
  // is being built.
  UpdateBoundingCube();
}

CPrism::CPrism(const std::vector<CVector>& points, bool closed, double height) : m_height(height) {
  SetFlags(kClosed, closed);
  double low = 0, high = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    // The first point seeds both limits; starting from 0 would make a level base at z = 5 look 5
    // high.
    low = i ? std::min(low, points[i].z) : points[i].z;
    high = i ? std::max(high, points[i].z) : points[i].z;
  }
  // A level base skips this and keeps the member's default normal, +Z.
  if (high - low >= kVertexTolerance) {
    CVectorPtrArray pointers;
    for (const CVector& p : points) pointers.Add(const_cast<CVector*>(&p));
    m_normal = GetPolygonNormal(pointers).CopyAsPoint();
    // An inclined base always faces upwards.
    if (!IsNearZero(m_normal.z) && m_normal.z < 0) m_normal = m_normal.Negated();
  }
  // Must follow the flip above, as the sign depends on the normal. One point is enough for a
  // planar base: (2, 3, 5) with +Z gives 5.
  if (!points.empty()) m_elevation = points.front().Dot(m_normal);
  const CMat4x4 toOwn = own_system::FromWorld(m_normal);
  for (const CVector& p : points) {
    const CVector own = p.CopyAsPoint() * toOwn;
    m_points.push_back(own.x);
    m_points.push_back(own.y);
  }
  UpdateBoundingCube();
}

CPrism::CPrism(const double* points, int count, double elevation, double height)
    : m_points(points, points + 2 * std::max(count, 0)), m_elevation(elevation), m_height(height) {
  AddFlags(kClosed);
  UpdateBoundingCube();
}

CPrism::CPrism(const CPrism& source, const CMat4x4& m) : CEntity(source) {
  AssignGeometry(source);
  if (!m.IsIdentity()) Transform(m);
  else UpdateBoundingCube();
}

CPrism::~CPrism() = default;

// ---- Copies and comparison

void CPrism::AssignGeometry(const CPrism& other) {
  m_points = other.m_points;
  m_normal = other.m_normal;
  m_elevation = other.m_elevation;
  m_height = other.m_height;
}

// A source that is not a prism passes on only its entity part; the base and levels here stay as
// they were.
CEntity& CPrism::operator=(const CEntity& source) {
  if (&source == this) return *this;
  CEntity::operator=(source);
  if (const auto* prism = dynamic_cast<const CPrism*>(&source)) AssignGeometry(*prism);
  return *this;
}

void CPrism::Copy(const CEntity& source) {
  if (&source == this) return;
  CEntity::Copy(source);
  if (const auto* prism = dynamic_cast<const CPrism*>(&source)) {
    AssignGeometry(*prism);
    m_strata = prism->m_strata;
  }
}

// The array receives a plain pointer to a new prism and does not delete it.
int CPrism::CloneTransformed(CObArray& out, const CMat4x4& m) const {
  out.Add(new CPrism(*this, m));
  return 1;
}

int CPrism::GetMemorySize() const {
  return CEntity::GetMemorySize() + int(sizeof(int)) + 2 * int(sizeof(double)) + int(sizeof(CVector)) +
         int(m_points.size() * sizeof(double)) + int(m_strata.size() * sizeof(Stratum));
}

// Vertices are compared index by index, so the same square stored from its second corner is
// unequal. The size test comes first to keep that loop in range. Neither strata nor the closed
// flag is compared directly.
bool CPrism::IsEqual(const CEntity& other) const {
  const auto* prism = dynamic_cast<const CPrism*>(&other);
  if (!prism || other.GetColor() != m_color || prism->m_points.size() != m_points.size()) return false;
  if (!IsWithin(prism->m_elevation, m_elevation, kEpsilon) || !IsWithin(prism->m_height, m_height, kEpsilon) ||
      !prism->m_normal.IsEqual(m_normal, kEpsilon))
    return false;
  for (size_t i = 0; i < m_points.size(); ++i)
    if (!IsWithin(prism->m_points[i], m_points[i], kVertexTolerance)) return false;
  return true;
}

// ---- Archive

void CPrism::Serialize(CArchive& ar) {
  CEntity::Serialize(ar);
  if (ar.IsStoring()) {
    const int count = GetVertexCount();
    ar << count;
    if (count > 0) ar.Write(m_points.data(), UINT(m_points.size() * sizeof(double)));
    ar << m_height << m_elevation;
    m_normal.Serialize(ar);
    return;
  }
  // Read into locals, so an exception part way leaves the previous geometry in place, though the
  // entity part has already been read.
  std::vector<double> points;
  double height = 0, elevation = 0;
  if (ModelVersionInForce() >= kRawPointsVersion) {
    int count = 0;
    ar >> count;
    // Checked before the resize, where a negative count would turn into a huge unsigned size. Each
    // vertex takes 16 bytes.
    if (count < 0) AfxThrowArchiveException(CArchiveException::badIndex);
    ar.CheckCount(ULONGLONG(count), 2 * sizeof(double));
    points.resize(size_t(count) * 2);
    if (count > 0 && ar.Read(points.data(), UINT(points.size() * sizeof(double))) != points.size() * sizeof(double))
      AfxThrowArchiveException(CArchiveException::endOfFile);
    ar >> height >> elevation;
  } else {
    // In older records the levels come before the vertices, and each vertex's z is dropped because
    // the elevation stands for it.
    ar >> height >> elevation;
    for (const auto& vertex : kv::archive::LoadOwned<CVector>(ar)) {
      points.push_back(vertex->x);
      points.push_back(vertex->y);
    }
  }
  CVector normal;
  normal.Serialize(ar);
  m_points = std::move(points);
  m_height = height;
  m_elevation = elevation;
  m_normal = normal.CopyAsPoint();
  // The record holds no strata, so any left from before would otherwise sit on the newly read
  // base.
  m_strata.clear();
  UpdateBoundingCube();
}

// ---- Information tree

InfoTreeItem CPrism::GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const {
  const InfoTreeItem item = CEntity::GetInfoText(tree, parent);
  const InfoTreeItem geometry = tree.InsertItem("Geometría", kGeometryImage, item);
  m_normal.FormatLabeled("Vector normal", kNormalImage, tree, geometry);
  CString text;
  // The cast is needed because a variadic call does not convert the string object to the character
  // pointer %s expects.
  text.Format("Distancia al origen = %s", static_cast<const char*>(geo::FormatNumber(m_elevation, 15, 3)));
  tree.InsertItem(text, kElevationImage, geometry);
  text.Format("Altura = %s", static_cast<const char*>(geo::FormatNumber(m_height, 15, 3)));
  tree.InsertItem(text, kHeightImage, geometry);
  AddPolygonVerticesInfo(GetVertexCount(), m_points.data(), IsClosed(), tree, geometry);
  return item;
}
