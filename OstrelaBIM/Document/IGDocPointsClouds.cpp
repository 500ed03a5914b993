// The document's point clouds made from the host's arrays, the fixed colour range a host sets on
// one, the outline of the working cloud the host reads, and the selected scanner clouds coloured
// from a map service.
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Exchange/PointsCloud.h"
#include "OstrelaBIM/Exchange/ScannerPointsCloud.h"
#include "OstrelaBIM/Render/IGView.h"
#include "Platform/Ui/ProgressDlg.h"

namespace {
// A cloud needs two points; fewer make none and add nothing.
constexpr int kMinimumPoints = 2;
}  // namespace

// The shortest form: no values, flags or triangles, the default level count, a range of 0 to 0 and
// an empty caption, all handed to CreatePointsCloud3.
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
  // Answers 0, the same as a failed add, before anything is built.
  if (!points || count < kMinimumPoints) return 0;
  PointsCloudArrays arrays;
  arrays.points = points;
  arrays.values = values;
  arrays.flags = flags;
  arrays.count = count;
  arrays.triangles = triangles;
  // The count holds only with its array: a null array with a count of 12 becomes 0 triangles.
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
  // AddEntity answering a handle means the document holds the cloud, so the pointer lets go of it.
  // On 0 the pointer still owns the cloud and deletes it on return.
  if (handle) (void)cloud.release();
  return handle;
}

BOOL CIGDoc::SetPointsCloudValuesRange(int handle, double minimum, double maximum) {
  // The cast gives null for an unknown handle as well as for an entity of another kind, so both
  // answer FALSE.
  auto* cloud = dynamic_cast<CPointsCloud*>(FindEntity(handle));
  return cloud ? cloud->SetValuesRange(minimum, maximum) : FALSE;
}

int CIGDoc::GetDiscretizedPointsRelations(double* origin, double* rotation, double* tilt, double* xy, int count) {
  if (!m_pointsCloud || !origin || !rotation || !tilt || !xy) return 0;
  CVector at;
  const int written = m_pointsCloud->GetOutline2D(at, *rotation, *tilt, xy, count);
  // Origin needs room for three doubles and is written whatever the outline returned.
  origin[0] = at.x, origin[1] = at.y, origin[2] = at.z;
  return written;
}

int CIGDoc::GetDiscretizedPointsRelations3DPts(double* xyz, int count) {
  return m_pointsCloud && xyz ? m_pointsCloud->GetOutline3D(xyz, count) : 0;
}

// The pointers are borrowed from the selection and keep its order. The array holds untyped
// pointers, so the cast relies on GetEntities storing CEntity pointers.
std::vector<CEntity*> CIGDoc::SelectedScannerClouds() const {
  CPtrArray selected;
  m_selection.GetEntities(selected);
  std::vector<CEntity*> clouds;
  for (INT_PTR i = 0; i < selected.GetSize(); ++i)
    if (auto* entity = static_cast<CEntity*>(selected[i]); entity && entity->IsScannerPointsCloud()) clouds.push_back(entity);
  return clouds;
}

// Answers true once a scanner cloud is selected, even when colouring failed or was cancelled;
// false means there was nothing to colour.
bool CIGDoc::ColorSelectedCloudsFromMap(const int* service) {
  const std::vector<CEntity*> clouds = SelectedScannerClouds();
  if (clouds.empty()) return false;
  kv::CProgressDlg progress;
  progress.Create(GetView());
  // Each cloud steps four times.
  progress.SetRange(0, 4 * int(clouds.size()));
  progress.SetStep(1);
  for (CEntity* entity : clouds) {
    auto* cloud = dynamic_cast<CScannerPointsCloud*>(entity);
    const bool coloured = cloud && cloud->ColorFromMap(*service, GetWorldLocation(), &progress);
    // Pending messages are handled before the test below, so that a press of the cancel button is
    // seen before the next cloud starts.
    progress.PumpMessages();
    // The first failure or a cancel ends the run; clouds coloured before it keep their colours.
    if (!coloured || progress.IsCancelled()) break;
  }
  // Set after an early stop too, as earlier clouds may already have changed.
  SetModifiedFlag();
  progress.DestroyWindow();
  return true;
}
