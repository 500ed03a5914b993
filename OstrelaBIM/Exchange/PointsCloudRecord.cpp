// The cloud's archive record. A load reads every array into objects of its own before any of it
// becomes the cloud's, checks each count against the bytes left, accepts only the records' own
// classes, and refuses references to points or triangles that are not the cloud's: a damaged
// record ends in the archive's error and the cloud stays as it was.
#include <unordered_set>

#include "OstrelaBIM/Exchange/PointsCloud.h"
#include "OstrelaBIM/Exchange/PointsCloudArchive.h"

namespace {

constexpr int kIntervalVersion = 2;
constexpr int kRangeVersion = 3;
constexpr int kDirectionVersion = 4;
constexpr int kCaptionVersion = 5;

template <typename T>
void StoreArray(CArchive& ar, const std::vector<std::unique_ptr<T>>& items) {
  ar.WriteCount(items.size());
  for (const auto& item : items) ar.WriteObject(item.get());
}

// Each element a new object of T (a reference or a null is a damaged record).
template <typename T>
std::vector<std::unique_ptr<T>> LoadArray(CArchive& ar) {
  const ULONGLONG count = ar.ReadCount();
  ar.CheckCount(count, sizeof(WORD));
  std::vector<std::unique_ptr<T>> items;
  for (ULONGLONG i = 0; i < count; ++i) {
    const CRuntimeClass* created = nullptr;
    CObject* object = ar.ReadObject(T::GetThisClass(), &created);
    if (!created) AfxThrowArchiveException(CArchiveException::badIndex);
    items.emplace_back(static_cast<T*>(object));
  }
  return items;
}

template <typename T>
std::unordered_set<const T*> Members(const std::vector<std::unique_ptr<T>>& items) {
  std::unordered_set<const T*> members;
  for (const auto& item : items) members.insert(item.get());
  return members;
}

void Require(bool condition) {
  if (!condition) AfxThrowArchiveException(CArchiveException::badIndex);
}

}  // namespace

void CPointsCloud::Serialize(CArchive& ar) {
  CEntity::Serialize(ar);
  // The edges, triangles and contour segments name the cloud's own points and triangles, also
  // where the model's entity sets refuse references.
  CArchive::SharedObjectsScope shared(ar);
  if (ar.IsStoring()) {
    const points_cloud::RecordVersionScope scope(ar, points_cloud::kRecordVersion);
    ar << points_cloud::kRecordVersion << m_levelInterval << m_cloudFlags << m_valuesMaximum << m_valuesMinimum
       << m_valueScale;
    m_direction.Serialize(ar);
    ar << m_caption;
    StoreArray(ar, m_points);
    StoreArray(ar, m_distances);
    StoreArray(ar, m_triangles);
    StoreArray(ar, m_levels);
    return;
  }
  int version = 0;
  ar >> version;
  const points_cloud::RecordVersionScope scope(ar, version);
  LoadRecords(ar, version);
  ComputePointNormals();
  UpdateBoundingCube();
}

void CPointsCloud::LoadRecords(CArchive& ar, int version) {
  CPointsCloud loaded;
  if (version >= kIntervalVersion) ar >> loaded.m_levelInterval >> loaded.m_cloudFlags;
  if (version >= kRangeVersion) ar >> loaded.m_valuesMaximum >> loaded.m_valuesMinimum >> loaded.m_valueScale;
  if (version >= kDirectionVersion) loaded.m_direction.Serialize(ar);
  loaded.m_direction.w = 1;
  if (version >= kCaptionVersion) ar >> loaded.m_caption;
  loaded.m_points = LoadArray<CPointsCloudPoint>(ar);
  loaded.m_distances = LoadArray<CPointsCloudDistance>(ar);
  loaded.m_triangles = LoadArray<CPointsCloudTriangle>(ar);
  if (version >= kIntervalVersion) loaded.m_levels = LoadArray<CPointsCloudLevel>(ar);

  // Points of another cloud of the same archive would be deleted with that cloud.
  const auto points = Members(loaded.m_points);
  for (const auto& edge : loaded.m_distances) Require(points.count(edge->GetA()) && points.count(edge->GetB()));
  for (const auto& triangle : loaded.m_triangles)
    for (int i = 0; i < 3; ++i) Require(points.count(triangle->GetPoint(i)) != 0);
  const auto triangles = Members(loaded.m_triangles);
  for (const auto& level : loaded.m_levels)
    for (int i = 0; i < level->GetSegmentCount(); ++i) {
      const CPointsCloudTriangle* crossed = level->GetSegment(i)->GetTriangle();
      Require(!crossed || triangles.count(crossed));
    }

  DeleteAll();
  m_levelInterval = loaded.m_levelInterval;
  m_cloudFlags = loaded.m_cloudFlags;
  m_valuesMaximum = loaded.m_valuesMaximum;
  m_valuesMinimum = loaded.m_valuesMinimum;
  m_valueScale = loaded.m_valueScale;
  m_direction = loaded.m_direction;
  m_caption = loaded.m_caption;
  m_points = std::move(loaded.m_points);
  m_distances = std::move(loaded.m_distances);
  m_triangles = std::move(loaded.m_triangles);
  m_levels = std::move(loaded.m_levels);
}
