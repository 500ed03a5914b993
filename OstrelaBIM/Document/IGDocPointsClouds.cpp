// The document's point clouds made from the host's arrays, and the fixed colour range a host sets
// on one.
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Exchange/PointsCloud.h"

namespace {
// A cloud needs two points; fewer make none and add nothing.
constexpr int kMinimumPoints = 2;
}  // namespace

int CIGDoc::CreatePointsCloud(const double* points, int count, const double* direction, DWORD entityFlags,
                              bool notify) {
  return CreatePointsCloud3(points, nullptr, nullptr, count, nullptr, 0, direction,
                            CPointsCloud::kDefaultLevelCount, entityFlags, 0, 0, 0, CString(), notify);
}

int CIGDoc::CreatePointsCloud2(const double* points, const double* values, const int* flags, int count,
                               const double* direction, int levelCount, DWORD entityFlags, int cloudFlags,
                               double minimum, double maximum, const CString& caption, bool notify) {
  return CreatePointsCloud3(points, values, flags, count, nullptr, 0, direction, levelCount, entityFlags, cloudFlags,
                            minimum, maximum, caption, notify);
}

int CIGDoc::CreatePointsCloud3(const double* points, const double* values, const int* flags, int count,
                               const int* triangles, int triangleCount, const double* direction, int levelCount,
                               DWORD entityFlags, int cloudFlags, double minimum, double maximum,
                               const CString& caption, bool notify) {
  if (!points || count < kMinimumPoints) return 0;
  PointsCloudArrays arrays;
  arrays.points = points;
  arrays.values = values;
  arrays.flags = flags;
  arrays.count = count;
  arrays.triangles = triangles;
  arrays.triangleCount = triangles ? triangleCount : 0;
  arrays.direction = direction;
  arrays.levelCount = levelCount;
  arrays.entityFlags = entityFlags;
  arrays.cloudFlags = cloudFlags;
  arrays.minimum = minimum;
  arrays.maximum = maximum;
  arrays.caption = caption;
  auto cloud = std::make_unique<CPointsCloud>(arrays);
  const int handle = AddEntity(cloud.get(), notify, nullptr, 0);
  if (handle) (void)cloud.release();
  return handle;
}

BOOL CIGDoc::SetPointsCloudValuesRange(int handle, double minimum, double maximum) {
  auto* cloud = dynamic_cast<CPointsCloud*>(FindEntity(handle));
  return cloud ? cloud->SetValuesRange(minimum, maximum) : FALSE;
}
