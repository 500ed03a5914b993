// Parts of the model projected into drawings: the hidden-line projection of chosen entities seen
// along the host's rotation, computed or written into drawing files, and the plan footprint of
// chosen entities written into a drawing file.
#include <memory>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Exchange/DxfWriter.h"
#include "OstrelaBIM/Exchange/PolygonsList.h"
#include "OstrelaBIM/Geometry/Quaternion.h"
#include "OstrelaBIM/Linear/Line.h"

namespace {

constexpr DWORD kKeepProjectionOptions = 0x10, kProjectionOption = 0x20;

}  // namespace

CMat4x4 CIGDoc::ProjectionViewMatrix(const CQuaternion& q) {
  const double s = 2 / (q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  CMat4x4 m;
  m.m[0][0] = 1 - s * (q.y * q.y + q.z * q.z), m.m[0][1] = s * (q.x * q.y + q.w * q.z);
  m.m[0][2] = s * (q.x * q.z - q.w * q.y);
  m.m[1][0] = s * (q.x * q.y - q.w * q.z), m.m[1][1] = 1 - s * (q.x * q.x + q.z * q.z);
  m.m[1][2] = s * (q.y * q.z + q.w * q.x);
  m.m[2][0] = s * (q.x * q.z + q.w * q.y), m.m[2][1] = s * (q.y * q.z - q.w * q.x);
  m.m[2][2] = 1 - s * (q.x * q.x + q.y * q.y);
  m.Invert();
  return m;
}

CPolygonsList& CIGDoc::PrepareProjection() {
  if (!m_polygons) m_polygons = std::make_shared<CPolygonsList>();
  m_polygons->Clear();
  if (!HasDocFlags(kKeepProjectionOptions)) {
    m_polygons->SetSkipOptimization(HasDocFlags(kProjectionOption) ? 1 : 0);
    m_polygons->BeginCapture(m_control);
  }
  return *m_polygons;
}

std::vector<CEntity*> CIGDoc::ProjectedEntities(const int* handles, int count) const {
  std::vector<CEntity*> entities;
  for (int i = 0; handles && i < count; ++i)
    if (CEntity* entity = m_layers.FindEntity(handles[i]); entity && entity->IsUsedInProjectionDetails())
      entities.push_back(entity);
  return entities;
}

int CIGDoc::ComputeProjection(const int* handles, int count, const CQuaternion& rotation, int a, int b, int c) {
  CPolygonsList& engine = PrepareProjection();
  const CMat4x4 view = ProjectionViewMatrix(rotation);
  for (const CEntity* entity : ProjectedEntities(handles, count)) entity->AddToProjection(engine, &view);
  return engine.CalculateSegments(a, b, c);
}

int CIGDoc::CreateProjectionInDrawingFiles(const int* handles, int count, const CQuaternion& rotation,
                                           const CProjectionFile& first, const CProjectionFile& second, int option,
                                           BOOL dwg, short version) {
  CPolygonsList& engine = PrepareProjection();
  const CMat4x4 view = ProjectionViewMatrix(rotation);
  // Nodes first, then block references, straight bars with a rendering, and the rest.
  std::vector<CEntity*> lists[4];
  for (CEntity* entity : ProjectedEntities(handles, count)) {
    const auto* line = dynamic_cast<const CLine*>(entity);
    const bool renderedBar = line && line->GetPointCount() == 2 && line->GetRenderInfo();
    lists[entity->IsNode() ? 0 : entity->IsBlockRef() ? 1 : renderedBar ? 2 : 3].push_back(entity);
  }
  for (const std::vector<CEntity*>& list : lists)
    for (const CEntity* entity : list) entity->AddToProjection(engine, &view);
  const int fileVersion = version;
  return engine.WriteDrawingFiles(first.path, &first.color, &first.style, second.path, &second.color, &second.style,
                                  &option, &dwg, &fileVersion);
}

bool CIGDoc::CreateEntitiesFootprintInDrawingFile(const int* handles, int count, const CString& path, int value) {
  if (count <= 0 || path.IsEmpty()) return false;
  std::vector<CEntity*> entities;
  for (int i = 0; handles && i < count; ++i)
    if (CEntity* entity = m_layers.FindEntity(handles[i])) entities.push_back(entity);
  if (entities.empty()) return false;
  CDxfWriter writer(path);
  for (CEntity* entity : entities) entity->WriteFootprint(writer, CString(), value, nullptr);
  return writer.Save();
}
