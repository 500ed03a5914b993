/*
 * Builds, copies, measures and empties the cloud. Most constructors fill the points first and then
 * derive the value range, the level interval, the triangulation and the box, in that order. Edges
 * and triangles hold plain pointers to the cloud's points, and level segments to its triangles, so
 * copies must redirect them and deletion runs from the levels back to the points.
 */
#include "OstrelaBIM/Exchange/PointsCloud.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "OstrelaBIM/Exchange/PointCells.h"
#include "OstrelaBIM/Geometry/Geometry3D.h"

IMPLEMENT_SERIAL(CPointsCloud, CEntity, 0)

namespace {

// The exact test behind PointCells, which only narrows the candidates down to neighbouring cells.
bool IsSamePosition(const CVector& a, const CVector& b) { return a.CopyAsPoint().IsEqual(b.CopyAsPoint(), kEpsilon); }

// Used for labels: taken from the count before the point is appended, so the first point is "0".
CString Decimal(std::size_t n) {
  CString text;
  text.Format("%zu", n);
  return text;
}

// The height of every point along the direction, when that differs from z.
void SetValuesAlong(const CVector& direction, std::vector<std::unique_ptr<CPointsCloudPoint>>& points) {
  // In the rotated frame z runs along the direction: for direction +X the point (5, 2, 1) gets the
  // value 5. The early return relies on callers having stored z as the value already.
  CMat4x4 rotation;
  rotation.SetRotationToOCS(direction);
  if (rotation.IsIdentity()) return;
  for (auto& point : points) point->SetValue((point->CopyAsPoint() * rotation).z);
}

}  // namespace

CPointsCloud::CPointsCloud() = default;

CPointsCloud::CPointsCloud(const PointsCloudArrays& arrays) { InitFromArrays(arrays); }

CPointsCloud::CPointsCloud(std::vector<CVector*>& vectors, int) {
  for (CVector* v : vectors) {
    m_points.push_back(std::make_unique<CPointsCloudPoint>(v->x, v->y, v->z, Decimal(m_points.size()), v->z, 0));
    delete v;
  }
  // The vectors are deleted by now, so the caller's list must not keep their pointers.
  vectors.clear();
  m_valuesMinimum = m_valuesMaximum = 0;
  SetAllFlags(0);
  FinishPoints(kDefaultLevelCount);
}

CPointsCloud::CPointsCloud(std::vector<std::unique_ptr<CPointsCloudPoint>> points, DWORD entityFlags)
    : m_points(std::move(points)), m_valuesMinimum(0), m_valuesMaximum(0), m_referenceAxis(0, 0, 0) {
  SetAllFlags(entityFlags);
  FinishPoints(kDefaultLevelCount);
}

CPointsCloud::CPointsCloud(const CPointsCloud& source, const CMat4x4& m) : CEntity(source) {
  CopySettings(source);
  CopyGeometry(source);
  m_outline.clear();
  m_outlineOrigin = CVector();
  // An identity matrix leaves a plain copy, without the cost of a transform.
  if (!m.IsIdentity()) Transform(m);
}

CPointsCloud::~CPointsCloud() = default;

// The interval is worked out from the range, and Triangulate computes the levels with that
// interval, so the three steps cannot change places.
void CPointsCloud::FinishPoints(int levelCount) {
  UpdateValuesRange();
  m_levelInterval = GetDefaultLevelInterval(levelCount);
  Triangulate(nullptr, 0, 0);
  UpdateBoundingCube();
}

void CPointsCloud::InitFromArrays(const PointsCloudArrays& arrays) {
  m_referenceAxis = CVector(0, 0, 0);
  // The kept point of each input index (null for a duplicate), for the triangle triples.
  std::vector<CPointsCloudPoint*> kept(std::size_t(std::max(arrays.count, 0)), nullptr);
  // Files indices into m_points, which hold because points are only appended here.
  PointCells cells;
  for (int i = 0; i < arrays.count; ++i) {
    // Multiplied as size_t: 3 * i in int would overflow from some 715 million points on.
    const double* xyz = arrays.points + 3 * std::size_t(i);
    const CVector p(xyz[0], xyz[1], xyz[2]);
    bool duplicate = false;
    cells.ForEachNear(p, [&](int j) {
      CPointsCloudPoint& existing = *m_points[std::size_t(j)];
      if (!IsSamePosition(existing, p)) return;
      // The first point at a position stays with its label and value; a later one only adds its
      // flags to it.
      duplicate = true;
      if (arrays.flags) existing.AddFlags(arrays.flags[i]);
    });
    if (duplicate) continue;
    const double value = arrays.values ? arrays.values[i] : p.z;
    // Filed before the push, while the size is still the index the new point will get. Labels
    // therefore count kept points, not input positions.
    cells.Add(p, int(m_points.size()));
    m_points.push_back(std::make_unique<CPointsCloudPoint>(p.x, p.y, p.z, Decimal(m_points.size()), value,
                                                           arrays.flags ? arrays.flags[i] : 0));
    kept[std::size_t(i)] = m_points.back().get();
  }
  if (arrays.direction) m_direction = CVector(arrays.direction[0], arrays.direction[1], arrays.direction[2]);
  // An absent direction keeps the member's +Z, and a null one is replaced by it.
  if (m_direction.IsNull()) m_direction = CVector(0, 0, 1);
  // Values handed in stand as they are; only those defaulted to z are measured again along the
  // direction.
  if (!arrays.values) SetValuesAlong(m_direction, m_points);
  m_cloudFlags = arrays.cloudFlags;
  AddFlags(arrays.entityFlags);
  m_tag = 0;
  m_valuesMinimum = arrays.minimum;
  m_valuesMaximum = arrays.maximum;
  m_caption = arrays.caption;
  UpdateValuesRange();
  m_levelInterval = GetDefaultLevelInterval(arrays.levelCount);
  // With no triangles, or just one, the cloud is triangulated instead. Given triangles skip
  // Triangulate, so normals and levels are computed here by hand.
  if (arrays.triangles && arrays.triangleCount > 1) {
    // An index out of range gives null, like a duplicate's. For inputs A, B, A the kept list is A,
    // B, null, and the triple (0, 1, 2) is dropped.
    const auto pointOf = [&](int index) {
      return index >= 0 && index < arrays.count ? kept[std::size_t(index)] : nullptr;
    };
    for (int t = 0; t < arrays.triangleCount; ++t) {
      const int* triple = arrays.triangles + 3 * std::size_t(t);
      CPointsCloudPoint *a = pointOf(triple[0]), *b = pointOf(triple[1]), *c = pointOf(triple[2]);
      if (a && b && c) m_triangles.push_back(std::make_unique<CPointsCloudTriangle>(a, b, c));
    }
    ComputePointNormals();
    ComputeLevels();
  } else {
    Triangulate(nullptr, 0, 0);
  }
  UpdateBoundingCube();
}

// Replaces the whole content, keeping coincident points, and does not call Triangulate. The order
// of the vectors matters, as the direction is the normal of the polygon they form.
int CPointsCloud::SetPoints(const std::vector<CVector>& vectors, const CVector& reference) {
  DeleteAll();
  for (const CVector& v : vectors)
    m_points.push_back(std::make_unique<CPointsCloudPoint>(v.x, v.y, v.z, Decimal(m_points.size()), v.z, 0));
  CVectorPtrArray polygon;
  for (auto& point : m_points) polygon.Add(point.get());
  m_direction = GetPolygonPlaneNormal(polygon);
  // The normal is turned to the reference's side: (0, 0, -1) against (0, 0, 1) is 180° away and
  // gets negated. With either one null it is left as found.
  if (!IsNearZero(m_direction.Length()) && !IsNearZero(reference.Length()) &&
      m_direction.GetAngle(reference) > kPi / 2 + kEpsilon)
    m_direction = m_direction.Negated();
  SetValuesAlong(m_direction, m_points);
  UpdateValuesRange();
  m_cloudFlags = cloud_flags::kSmoothLevels;
  // Ten intervals over the range: values from 2 to 7 give 0.5.
  m_levelInterval = (m_valuesMaximum - m_valuesMinimum) * 0.1;
  UpdateBoundingCube();
  return 1;
}

// ---- Copies

CEntity& CPointsCloud::operator=(const CEntity& source) {
  // A source of another kind, or the cloud itself, changes nothing.
  const auto* cloud = dynamic_cast<const CPointsCloud*>(&source);
  if (cloud && cloud != this) Assign(*cloud);
  return *this;
}

void CPointsCloud::Assign(const CPointsCloud& source) {
  CEntity::operator=(source);
  CopySettings(source);
  CopyGeometry(source);
}

void CPointsCloud::Copy(const CEntity& source) {
  // Unlike the assignment, the entity part is copied from any kind of source, the cloud part only
  // from another cloud.
  CEntity::Copy(source);
  if (const auto* cloud = dynamic_cast<const CPointsCloud*>(&source); cloud && cloud != this) {
    CopySettings(*cloud);
    CopyGeometry(*cloud);
  }
}

// Goes through the entity's assignment, where Clone goes through its Copy; in both the caller owns
// the result.
CEntity* CPointsCloud::Duplicate() const {
  auto* copy = new CPointsCloud;
  copy->Assign(*this);
  return copy;
}

CEntity* CPointsCloud::Clone() const {
  auto* copy = new CPointsCloud;
  copy->Copy(*this);
  return copy;
}

int CPointsCloud::CloneTransformed(CObArray& out, const CMat4x4& m) const {
  // The array does not delete its items, so whoever receives it owns the new cloud.
  out.Add(new CPointsCloud(*this, m));
  return 1;
}

void CPointsCloud::CopySettings(const CPointsCloud& source) {
  m_levelInterval = source.m_levelInterval;
  m_cloudFlags = source.m_cloudFlags;
  m_tag = source.m_tag;
  m_direction = source.m_direction;
  m_valuesMaximum = source.m_valuesMaximum;
  m_valuesMinimum = source.m_valuesMinimum;
  m_valueScale = source.m_valueScale;
  m_caption = source.m_caption;
  m_referenceAxis = source.m_referenceAxis;
  std::copy(std::begin(source.m_integers), std::end(source.m_integers), m_integers);
}

void CPointsCloud::CopyGeometry(const CPointsCloud& source) {
  // DeleteAll below would destroy the source itself.
  if (&source == this) return;
  DeleteAll();
  // Maps each source point to its copy, so that edges and triangles are rebuilt on this cloud's
  // own points. The outline is not copied, and DeleteAll has emptied the one here.
  std::unordered_map<const CPointsCloudPoint*, CPointsCloudPoint*> points;
  for (const auto& point : source.m_points) {
    m_points.push_back(std::make_unique<CPointsCloudPoint>(*point));
    points[point.get()] = m_points.back().get();
  }
  // at() throws if an edge names a point outside the source, rather than linking to a null one.
  for (const auto& edge : source.m_distances)
    m_distances.push_back(std::make_unique<CPointsCloudDistance>(points.at(edge->GetA()), points.at(edge->GetB())));
  std::unordered_map<const CPointsCloudTriangle*, CPointsCloudTriangle*> triangles;
  for (const auto& triangle : source.m_triangles) {
    m_triangles.push_back(std::make_unique<CPointsCloudTriangle>(
        points.at(triangle->GetPoint(0)), points.at(triangle->GetPoint(1)), points.at(triangle->GetPoint(2))));
    triangles[triangle.get()] = m_triangles.back().get();
  }
  for (const auto& level : source.m_levels) {
    auto copy = std::make_unique<CPointsCloudLevel>(*level);
    for (int i = 0; i < copy->GetSegmentCount(); ++i) {
      CPointsCloudLevelSegment* segment = copy->GetSegment(i);
      // The copied level's segments still name the source's triangles and would dangle once that
      // cloud goes.
      segment->SetTriangle(segment->GetTriangle() ? triangles.at(segment->GetTriangle()) : nullptr);
    }
    m_levels.push_back(std::move(copy));
  }
}

// ---- Measures and queries

int CPointsCloud::GetMemorySize() const {
  int size = CEntity::GetMemorySize() + 32 * GetPointCount();
  for (const auto& edge : m_distances) size += edge->GetMemorySize();
  for (const auto& triangle : m_triangles) size += triangle->GetMemorySize();
  for (const auto& level : m_levels) size += level->GetMemorySize();
  return size + 32 * int(m_outline.size()) + m_caption.GetLength() + 32 * 3 + 52;
}

bool CPointsCloud::GetPoint(int index, CVector& out) const {
  const CPointsCloudPoint* point = GetPointAt(index);
  if (!point) return false;
  out = CVector(point->x, point->y, point->z);
  // The constructor takes only three coordinates, so w is carried over separately.
  out.w = point->w;
  return true;
}

CPointsCloudPoint* CPointsCloud::GetPointAt(int index) const {
  return index >= 0 && index < GetPointCount() ? m_points[std::size_t(index)].get() : nullptr;
}

// One direction serves the whole cloud, whatever the index.
int CPointsCloud::GetNormal(int, CVector& out) const {
  out = m_direction;
  return 1;
}

double CPointsCloud::GetAreaValue() const {
  double area = 0;
  for (const auto& triangle : m_triangles) {
    CVector p[3];
    triangle->GetVertices(p[0], p[1], p[2], nullptr);
    const double a = p[0].Distance(p[1]), b = p[1].Distance(p[2]), c = p[2].Distance(p[0]);
    // Half the perimeter: sides 3, 4 and 5 give s = 6 and an area of √(6·3·2·1) = 6.
    const double s = (a + b + c) / 2;
    area += std::sqrt(s * (s - a) * (s - b) * (s - c));
  }
  return area;
}

bool CPointsCloud::IsAlwaysSolid() const {
  return CEntity::IsAlwaysSolid() || (m_cloudFlags & cloud_flags::kAlwaysSolid);
}

void CPointsCloud::UpdateBoundingCube() {
  // Without points the previous box stays.
  if (m_points.empty()) return;
  m_box.m_min = m_box.m_max = m_points.front()->CopyAsPoint();
  const auto grow = [&](const CVector& p) {
    m_box.m_min = CVector(std::min(m_box.m_min.x, p.x), std::min(m_box.m_min.y, p.y), std::min(m_box.m_min.z, p.z));
    m_box.m_max = CVector(std::max(m_box.m_max.x, p.x), std::max(m_box.m_max.y, p.y), std::max(m_box.m_max.z, p.z));
  };
  for (const auto& point : m_points) grow(*point);
  if (m_outline.empty()) return;
  // Outline vertices are kept in the frame of the outline origin and direction; the inverse brings
  // them back to the model before they widen the box.
  CMat4x4 toModel;
  toModel.SetWorldToOCS(m_outlineOrigin, m_direction);
  toModel.Invert();
  for (const auto& vertex : m_outline) grow(*vertex * toModel);
}

bool CPointsCloud::GetExtents(int, const CMat4x4& m, double extents[6]) const {
  bool first = true;
  for (const auto& point : m_points) {
    const CVector p = point->CopyAsPoint() * m;
    const double xyz[3] = {p.x, p.y, p.z};
    for (int axis = 0; axis < 3; ++axis) {
      // Laid out as low and high per axis: x in 0 and 1, y in 2 and 3, z in 4 and 5. The first
      // point overwrites whatever the caller left there; without points nothing is written.
      double& low = extents[2 * axis];
      double& high = extents[2 * axis + 1];
      low = first ? xyz[axis] : std::min(low, xyz[axis]);
      high = first ? xyz[axis] : std::max(high, xyz[axis]);
    }
    first = false;
  }
  return true;
}

// ---- Own operations

void CPointsCloud::DeleteAll() {
  // What refers to the points goes first.
  DeleteLevels();
  DeleteDistances();
  DeleteTriangles();
  DeletePoints();
  DeleteOutline();
}

// The first match, or -1.
int CPointsCloud::IndexOf(const std::vector<int>& values, int value) {
  const auto found = std::find(values.begin(), values.end(), value);
  return found == values.end() ? -1 : int(found - values.begin());
}

// The pointers are borrowed: the cloud still owns the points.
void CPointsCloud::AppendPointsTo(std::vector<CPointsCloudPoint*>& out) const {
  for (const auto& point : m_points) out.push_back(point.get());
}

void CPointsCloud::RemoveAllPoints() {
  // Released, not deleted, so another owner must hold them already, for instance through
  // AppendPointsTo. Edges and triangles are left alone and still refer to them.
  for (auto& point : m_points) (void)point.release();
  m_points.clear();
}

void CPointsCloud::AppendPoints(std::vector<std::unique_ptr<CPointsCloudPoint>> points) {
  // Only the owning pointers move, so references to points already here stay valid. Nothing is
  // triangulated again.
  for (auto& point : points) m_points.push_back(std::move(point));
}

int CPointsCloud::GetPointValuesRange(double& minimum, double& maximum) const {
  // Returns 0 with both outputs untouched; the stored range is not changed in either case.
  if (m_points.empty()) return 0;
  minimum = maximum = m_points.front()->GetValue();
  for (const auto& point : m_points) {
    minimum = std::min(minimum, point->GetValue());
    maximum = std::max(maximum, point->GetValue());
  }
  return 1;
}

CVector CPointsCloud::GetCentroid() const {
  if (m_points.empty()) return CVector(0, 0, 0);
  CVector sum(0, 0, 0);
  for (const auto& point : m_points) sum = sum + point->CopyAsPoint();
  // The plain mean of the points, not weighted by the triangles' areas.
  return sum / double(m_points.size());
}
