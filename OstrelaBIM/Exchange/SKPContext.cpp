/*
 * Runs a SketchUp export from starting the API to saving the model, with helpers for groups,
 * materials and the default scene. WriteModel sets up the state and then hands control to the
 * document, which calls back into this context. The top of the entities stack decides where new
 * groups go: SetGroupMaterial pushes a group and LeaveGroup pops it. Model handle, stack and
 * material cache belong to a single run, so writer calls make sense only while WriteModel is
 * active.
 */
#include "OstrelaBIM/Exchange/SKPContext.h"

#include <filesystem>

#include "OstrelaBIM/Exchange/ExchangeStrings.h"
#include "Platform/Core/Path.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/ProgressDlg.h"
#include "Platform/Ui/Runtime.h"

using sketchup::Handle;

namespace {

// The fixed name of every exported model.
constexpr char kModelName[] = "Modelo 3D Ostrela";
constexpr char kDefaultSceneName[] = "Escena por defecto";

struct VersionRow {
  int requested, value;
};
constexpr VersionRow kVersions[] = {{3, 0}, {4, 1}, {5, 2}, {6, 3}, {7, 4}, {8, 5}, {2013, 6}, {2014, 7}, {2015, 8}};
constexpr int kVersion8 = 5;

}  // namespace

// Both a missing toolkit and a failed window give null, and the export goes on without progress;
// test the pointer before each use.
std::unique_ptr<kv::CProgressDlg> CSKPContext::OpenProgress(UINT caption) {
  if (!kv::ToolkitRunning()) return nullptr;
  auto dialog = std::make_unique<kv::CProgressDlg>();
  if (!dialog->Create(nullptr)) return nullptr;
  dialog->SetRange(0, 100);
  dialog->SetStep(1);
  dialog->SetCaption(caption);
  return dialog;
}

void CSKPContext::RemoveTemporary(const CString& path) {
  std::error_code error;
  // The error_code overload keeps a failed removal from throwing.
  if (!path.IsEmpty()) std::filesystem::remove(kv::NativePath(path), error);
}

CSKPContext::CSKPContext(sketchup::Api& api) : m_api(api) {}

CSKPContext::~CSKPContext() = default;

int CSKPContext::MapVersion(int requested) {
  // 2014 finds the value 7, while 2016 matches no row and falls through to 5, the same value as
  // version 8.
  for (const VersionRow& row : kVersions)
    if (row.requested == requested) return row.value;
  return kVersion8;
}

BOOL CSKPContext::WriteModel(const CString& path, int version, ISKPExportDocument& document) {
  m_lastFace = m_model = 0;
  // Cached handles belong to the model of the previous run and would be invalid in the new one.
  m_colorMaterials.clear();
  m_componentDefinitions.clear();
  m_entitiesStack.clear();
  m_api.SUInitialize();
  const int created = m_api.SUModelCreate(&m_model);
  if (created != sketchup::kNone || !m_model) {
    // Balances SUInitialize on this early way out. Only an unavailable API is reported to the
    // user; other failures just return FALSE.
    m_api.SUTerminate();
    if (created == sketchup::kUnavailable) AfxMessageBox(ExchangeString(exchange_ids::kSketchUpExportUnavailable));
    return FALSE;
  }
  std::unique_ptr<kv::CProgressDlg> progress = OpenProgress(exchange_ids::kExportingEntities);
  // Borrowed from the local owner, so it has to be reset before the function returns.
  m_pProgressDlg = progress.get();
  m_bCancel = 0;
  m_document = &document;
  m_api.SUModelSetName(m_model, kModelName);
  double latitude = 0, longitude = 0, altitude = 0;
  document.GetSite(latitude, longitude, altitude);
  m_api.SUModelSetGeoReference(m_model, latitude, longitude, altitude, false, false);
  WriteDefaultScene(document);
  Handle entities = 0;
  m_api.SUModelGetEntities(m_model, &entities);
  // Has to be on the stack before AddGroup, which attaches the new group to the current entities.
  // If the root group fails, this entry stays on top and the document writes straight into the
  // model.
  m_entitiesStack.push_back(entities);
  // Everything the document writes lands in one root group.
  Handle rootEntities = 0;
  const Handle rootGroup = AddGroup(&rootEntities);
  if (rootGroup) m_entitiesStack.push_back(rootEntities);
  document.WriteEntitiesToSKP(*this);
  if (rootGroup) m_entitiesStack.pop_back();
  if (rootGroup && AfxMessageBox(ExchangeString(exchange_ids::kCentreQuestion), MB_YESNO | MB_ICONQUESTION) == IDYES)
    CentreOnOrigin(rootGroup, rootEntities);
  m_entitiesStack.clear();
  if (m_pProgressDlg) m_pProgressDlg->SetCaption(exchange_ids::kSavingFile);
  // The result is held back because the model must be released and the API terminated whether or
  // not the save worked.
  const int saved = m_api.SUModelSaveToFileWithVersion(m_model, path.GetString(), MapVersion(version));
  m_api.SUModelRelease(&m_model);
  m_api.SUTerminate();
  m_pProgressDlg = nullptr;
  m_document = nullptr;
  return saved == sketchup::kNone ? TRUE : FALSE;
}

void CSKPContext::WriteDefaultScene(const ISKPExportDocument& document) {
  if (!document.HasVisibleView()) return;
  Handle scene = 0;
  if (m_api.SUSceneCreate(&scene) != sketchup::kNone) return;
  m_api.SUSceneSetName(scene, kDefaultSceneName);
  Handle camera = 0;
  if (m_api.SUSceneGetCamera(scene, &camera) == sketchup::kNone) {
    // Looks from (1,1,1) towards the origin with z up, an isometric direction.
    m_api.SUCameraSetOrientation(camera, {1, 1, 1}, {0, 0, 0}, {0, 0, 1});
    m_api.SUCameraSetPerspective(camera, true);
    double height = 0;
    if (document.GetOrthographicHeight(height)) m_api.SUCameraSetOrthographicFrustumHeight(camera, height);
  }
  m_api.SUModelAddScenes(m_model, 1, &scene);
  Handle options = 0;
  if (m_api.SUSceneGetRenderingOptions(scene, &options) == sketchup::kNone)
    m_api.SURenderingOptionsSetValue(options, "EdgeColorMode", 0);
}

void CSKPContext::CentreOnOrigin(Handle rootGroup, Handle entities) {
  sketchup::BoundingBox3D box;
  if (m_api.SUEntitiesGetBoundingBox(entities, &box) != sketchup::kNone) return;
  sketchup::Transformation move = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  // Elements 12 and 13 hold the x and y translation. A box from x 10 to 30 gives -20, which brings
  // its middle to 0.
  move[12] = -(box.min.x + box.max.x) / 2;
  move[13] = -(box.min.y + box.max.y) / 2;
  m_api.SUGroupSetTransform(rootGroup, move);
}

BOOL CSKPContext::GetColorMaterial(DWORD rgba, Handle& material) {
  if (material) return TRUE;
  if (const auto it = m_colorMaterials.find(rgba); it != m_colorMaterials.end()) {
    material = it->second;
    return TRUE;
  }
  if (m_api.SUMaterialCreate(&material) != sketchup::kNone || !material) {
    material = 0;
    return FALSE;
  }
  // The lowest byte comes first: 0x80332211 gives 0x11, 0x22, 0x33 and 0x80.
  const sketchup::Color color{std::uint8_t(rgba), std::uint8_t(rgba >> 8), std::uint8_t(rgba >> 16),
                              std::uint8_t(rgba >> 24)};
  m_api.SUMaterialSetColor(material, color);
  m_api.SUMaterialSetUseOpacity(material, false);
  m_api.SUModelAddMaterials(m_model, 1, &material);
  // Stored only after the material was created and added, so a failed attempt is tried again on
  // the next request.
  m_colorMaterials[rgba] = material;
  return TRUE;
}

Handle CSKPContext::AddGroup(Handle* entities) {
  Handle group = 0;
  if (m_api.SUGroupCreate(&group) != sketchup::kNone || !group) return 0;
  if (m_api.SUGroupGetEntities(group, entities) != sketchup::kNone || !*entities) return 0;
  m_api.SUEntitiesAddGroup(CurrentEntities(), group);
  return group;
}

// TRUE means that a group is open and needs a matching LeaveGroup; on FALSE nothing was pushed. A
// material that cannot be made does not count as failure, and the group then stays without one.
BOOL CSKPContext::SetGroupMaterial(DWORD rgba, int materialFlag) {
  Handle entities = 0;
  const Handle group = AddGroup(&entities);
  if (!group) return FALSE;
  m_entitiesStack.push_back(entities);
  Handle material = 0;
  if (materialFlag && GetColorMaterial(rgba, material))
    m_api.SUDrawingElementSetMaterial(m_api.SUGroupToDrawingElement(group), material);
  return TRUE;
}

void CSKPContext::LeaveGroup() {
  if (!m_entitiesStack.empty()) m_entitiesStack.pop_back();
}
