/*
 * Both readers go through one template, which uses the archive's created output to tell a newly
 * built object from one it had read before.
 */
#include "OstrelaBIM/Exchange/PointsCloudReferences.h"

#include <memory>

#include "OstrelaBIM/Exchange/PointsCloudPoint.h"

namespace points_cloud {
namespace {
template <typename T>
T* ReadReference(CArchive& ar, bool nullAllowed) {
  const CRuntimeClass* created = nullptr;
  CObject* object = ar.ReadObject(T::GetThisClass(), &created);
  // The throw does not return, so the new object has to be deleted first.
  if (created) {
    delete object;
    AfxThrowArchiveException(CArchiveException::badIndex);
  }
  if (!object && !nullAllowed) AfxThrowArchiveException(CArchiveException::badIndex);
  return static_cast<T*>(object);
}
}  // namespace

CPointsCloudPoint* ReadPointReference(CArchive& ar) { return ReadReference<CPointsCloudPoint>(ar, false); }
CPointsCloudTriangle* ReadTriangleReference(CArchive& ar) { return ReadReference<CPointsCloudTriangle>(ar, true); }
}  // namespace points_cloud
