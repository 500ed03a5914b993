/*
 * Places a model or drawing from another file in the document and keeps the link to that file. The
 * content belongs to a CExternalModel: this class resolves the path, tracks the file's write time
 * and hands the model its placement, colours and filter for drawing, snapping and export. The
 * model works with the link's own m_Filter, so it has to be bound again whenever it changes hands.
 * Without a model, the export and extraction calls return 0. m_box is a stored result that must be
 * brought up to date after each change of placement.
 */
#include "OstrelaBIM/Entities/ExternalLink.h"

#include <GL/gl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <ctime>

#include "OstrelaBIM/Entities/OwnSystem.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Render/Primitives/FindRefPoint.h"
#include "OstrelaBIM/UiKit/Helpers.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/Path.h"

IMPLEMENT_SERIAL(CExternalLink, CEntity, 0)

namespace {

constexpr BYTE kUnloadedColour[3] = {255, 0, 0};
constexpr float kUnloadedWidth = 3.0f;
constexpr unsigned short kUnloadedStipple = 0xFF00;
// Seconds from 1601-01-01 to 1970-01-01, and file-time ticks per second.
constexpr std::uint64_t kEpochDifference = 11644473600ULL, kTicksPerSecond = 10000000ULL;

// The last-write time of a readable file as file-time ticks; false when it cannot be read. The
// path is only inspected, never opened by a shell.
bool ReadFileTime(const CString& path, std::uint64_t& ticks) {
  const std::string native = kv::NativePath(path);
  struct stat info {};
  if (native.empty() || ::access(native.c_str(), R_OK) != 0 || ::stat(native.c_str(), &info) != 0) return false;
  // One tick is 100 nanoseconds, hence the division of the nanoseconds by 100. A file written 1
  // second and 500 nanoseconds after the start of 1970 gives 11644473601 * 10000000 + 5.
  ticks = (std::uint64_t(info.st_mtim.tv_sec) + kEpochDifference) * kTicksPerSecond +
          std::uint64_t(info.st_mtim.tv_nsec) / 100;
  return true;
}

// The view option that asks for local axes, and how near a clipping box must come to the link.
constexpr DWORD kViewLocalAxesBit = 0x2;
constexpr double kClipTolerance = 0.01;

int ElapsedMilliseconds(std::chrono::steady_clock::time_point since) {
  // The steady clock is not affected by changes to the system time, so a measured span cannot come
  // out negative.
  return int(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - since).count());
}

}  // namespace

CExternalLink::CExternalLink() = default;

CExternalLink::CExternalLink(int kind, const CString& path) : m_nType(kind), m_csPathName(path) {}

CExternalLink::~CExternalLink() = default;

// ---- The model

std::unique_ptr<CExternalModel> CExternalLink::DetachModel() {
  if (!m_bLoaded || !m_pModel) return nullptr;
  // This has to come before the move: DeleteDisplayList reaches the model's graphics through
  // m_pModel and would skip them once the pointer is empty.
  DeleteDisplayList();
  m_bLoaded = false;
  return std::move(m_pModel);
}

void CExternalLink::AdoptModel(std::unique_ptr<CExternalModel> model) {
  m_pModel = std::move(model);
  if (!m_pModel) return;
  // The model may still be bound to the filter of the link it came from, so it gets this link's
  // filter before it is used.
  m_pModel->SetFilter(&m_Filter);
  m_bLoaded = true;
  UpdateBoundingCube();
}

// A link that is already loaded keeps its model, and a null document ends the search. Otherwise
// the model is looked for in a matching link of the associated documents with the same path text,
// then, outside the main document, in the document's cache, and only after that is the file read
// through Reload.
void CExternalLink::SetDocument(IModelDocument* document) {
  CEntity::SetDocument(document);
  if (m_bLoaded || !document) return;
  std::unique_ptr<CExternalModel> model;
  auto* other = dynamic_cast<CExternalLink*>(document->FindLinkInAssociatedDocs(*this));
  if (other && other->m_bLoaded && other->m_pModel && other->m_csPathName == m_csPathName)
    model = std::move(other->m_pModel);
  if (!model && !document->IsMainDocument()) {
    std::unique_ptr<CObject> kept = document->TakeCachedLinkModel(*this);
    // The type is tested before the pointer is released, so a cached object of another class stays
    // in kept and is deleted with it.
    if (dynamic_cast<CExternalModel*>(kept.get())) model.reset(static_cast<CExternalModel*>(kept.release()));
  }
  if (model) {
    m_pModel = std::move(model);
    m_pModel->SetFilter(&m_Filter);
    m_bLoaded = true;
    return;
  }
  Reload();
}

int CExternalLink::Reload() {
  if (Load(m_csPathName, 0) && m_pModel) {
    m_pModel->OnLoaded();
    UpdateBoundingCube();
  }
  return m_bLoaded ? 1 : 0;
}

int CExternalLink::Load(const CString& path, int options) {
  const auto start = std::chrono::steady_clock::now();
  ReleaseModel();
  m_csPathName = path;
  const CString absolute = GetAbsolutePathName();
  std::uint64_t ticks = 0;
  // The time is noted before the content is read. If the file is saved again meanwhile, its time
  // is later than the noted one and IsOutOfDate reports it. An unreadable file leaves the former
  // time in place.
  if (ReadFileTime(absolute, ticks)) m_ftLastWrite = ticks;
  // A reader of ".ifc" (models) or ".dxf" and ".dwg" (drawings) would be made here for the
  // extension; none exists, so no model is made.
  if (!m_pModel) return m_bLoaded ? 1 : 0;
  m_bLoaded = m_pModel->Load(absolute, options) != 0;
  m_nLoadTime = ElapsedMilliseconds(start);
  return m_bLoaded ? 1 : 0;
}

// ---- Paths

bool CExternalLink::IsAbsolutePath(const CString& path) {
  const std::string native = kv::NativePath(path);
  // A path is absolute if its native form starts with a slash or has a colon in second place. What
  // follows the colon is not looked at, so "C:x.ifc" would pass as well as "C:/x.ifc".
  return (!native.empty() && native[0] == '/') || (native.size() >= 2 && native[1] == ':');
}

CString CExternalLink::GetProjectPath() const {
  return m_document ? m_document->GetCurrentFilePath() : CString();
}

CString CExternalLink::GetAbsolutePathName() const {
  return IsPathRelative() ? GetAbsolutePath(m_csPathName, GetProjectPath()) : m_csPathName;
}

CString CExternalLink::GetFolder() const {
  const CString absolute = GetAbsolutePathName();
  // Either separator may occur, even both in one path, so the later one counts: "C:\a/b.ifc" gives
  // "C:\a". With neither, both searches return -1 and the folder is empty.
  const int slash = std::max(absolute.ReverseFind('\\'), absolute.ReverseFind('/'));
  return slash < 0 ? CString() : absolute.Left(slash);
}

CString CExternalLink::GetFileName() const { return kv::PathFileName(m_csPathName); }

void CExternalLink::SetPathRelative(bool relative) {
  const CString project = GetProjectPath();
  // Without a project path there is nothing to be relative to, so both the path and its flag stay
  // as they are.
  if (project.IsEmpty()) return;
  // Both directions start from the absolute path, so asking twice for the same form changes
  // nothing the second time.
  const CString absolute = GetAbsolutePath(m_csPathName, project);
  m_csPathName = relative ? GetRelativePath(absolute, project) : absolute;
  // The flag is taken from the resulting path and not from the request: if no relative form could
  // be made and the path is still absolute, the link is not marked as relative.
  SetFlags(kPathRelative, !IsAbsolutePath(m_csPathName));
}

int CExternalLink::SetFolder(const CString& folder, bool relative) {
  const CString path = folder + "\\" + GetFileName();
  // The texts are compared, not the files they lead to. A path stored as relative differs from the
  // same file under an absolute folder, so that case reloads too.
  const bool changed = path != m_csPathName;
  if (changed) m_csPathName = path;
  // The path's form and flag are settled before the reload, because Load uses them to resolve the
  // absolute name.
  SetPathRelative(relative);
  if (changed) {
    Reload();
    UpdateDisplayList();
  }
  return 1;
}

CString CExternalLink::GetLastWriteTimeText() const {
  if (m_ftLastWrite == 0) return CString();
  // This undoes the sum in ReadFileTime: 116444736010000000 ticks divide to 11644473601 seconds,
  // which is 1 second after the start of 1970. Fractions of a second are dropped.
  const std::time_t seconds = std::time_t(m_ftLastWrite / kTicksPerSecond - kEpochDifference);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  std::strftime(text, sizeof text, "%d/%m/%y %H:%M", &local);
  return text;
}

bool CExternalLink::IsOutOfDate() const {
  std::uint64_t ticks = 0;
  // A file that cannot be read counts as out of date, while one with exactly the noted time does
  // not.
  return !ReadFileTime(GetAbsolutePathName(), ticks) || ticks > m_ftLastWrite;
}

bool CExternalLink::IsFileMissing() const {
  const std::string native = kv::NativePath(GetAbsolutePathName());
  // Only existence is tested. A file that is there but cannot be read is not missing, although
  // IsOutOfDate reports it.
  return native.empty() || ::access(native.c_str(), F_OK) != 0;
}

// ---- Site and placement

CMat4x4 CExternalLink::GetSiteMatrix() const {
  const CVector axis = GetSiteAxis();
  CMat4x4 m;
  // The third argument is the site's y axis: with the axis (0,0,1) and the reference direction
  // (1,0,0) the cross product is (0,1,0).
  m.SetFromAxes(GetSiteLocation(), axis, axis.CrossProduct(GetSiteRefDirection()));
  return m;
}

bool CExternalLink::CoordinateWith(const CExternalLink& other) {
  // The site matrices take model points into their sites: this model into its site, then out of
  // the other's site into the other model and its placement.
  const CMat4x4 site = GetSiteMatrix();
  CMat4x4 otherSiteToModel = other.GetSiteMatrix();
  // If the other site's matrix cannot be inverted, the link returns before its placement is
  // touched.
  if (!otherSiteToModel.Invert()) return false;
  // Points are multiplied from the left, so the leftmost matrix acts first; swapping the factors
  // would give another placement.
  m_mPlacement = site * otherSiteToModel * other.m_mPlacement;
  UpdateBoundingCube();
  return true;
}

CVector CExternalLink::PlacedOrigin() const { return GetModelOrigin().CopyAsPoint() * m_mPlacement; }

int CExternalLink::GetReferencePoint(CVector& out) const {
  // This is the image of the coordinate origin, whereas PlacedOrigin starts from the model's own
  // origin; the two differ when that origin is not zero.
  out = CVector::Origin * m_mPlacement;
  return 1;
}

int CExternalLink::GetLocalAxes(CMat4x4& out) const {
  out = m_mPlacement;
  return 1;
}

CMat4x4 CExternalLink::GetLocalAxesRotated(double angle) const {
  if (IsNearZero(angle)) return m_mPlacement;
  CMat4x4 turn;
  turn.SetRotationZ(angle);
  // The turn acts before the placement, so it is about the link's own Z axis and not the
  // document's.
  return turn * m_mPlacement;
}

void CExternalLink::UpdateBoundingCube() {
  // Without a model, or with the file gone, the last box is kept. Draw and DrawEdges outline that
  // box while the link is not loaded.
  if (m_pModel && !IsFileMissing()) {
    m_box = m_pModel->GetBox().Transformed(m_mPlacement);
  }
}

int CExternalLink::Transform(const CMat4x4& m) {
  // The new transformation goes on the right and so acts after the placement so far, in document
  // coordinates. MovePoint relies on this as well.
  m_mPlacement = m_mPlacement * m;
  UpdateBoundingCube();
  return 1;
}

int CExternalLink::MovePoint(const CVector& point, const CVector& target) {
  return Transform(own_system::Translation(point, target));
}

int CExternalLink::FindPointInRect(CVector& point, const RECT& rect) const {
  return PlacedOrigin().IsInScreenRect(point, rect) ? 1 : 0;
}

int CExternalLink::CollectReferencePoints(void* context) const {
  auto& finder = *static_cast<CFindRefPoint*>(context);
  // The insertion point is offered even when there is no model. The returned value speaks for the
  // model's own points only.
  if (finder.m_snapFlags & 0x8) finder.TestPoint(PlacedOrigin(), kRefInsertion, const_cast<CExternalLink*>(this));
  return m_pModel ? m_pModel->AddSnapPoints(finder, m_mPlacement) : 0;
}

// ---- Visibility of the content

int CExternalLink::SetItemVisibilityByGuid(const CString& guid, bool visible) {
  if (m_nType != kModel) return 0;
  auto& hidden = m_Filter.m_mapHiddenGuids;
  const bool isHidden = hidden.count(guid) != 0;
  // The filter lists only what is hidden, so there is work to do just when the two flags agree.
  // Showing a hidden item has both true and erases its entry; showing a visible one has false
  // against true and returns 0. The display list is not rebuilt here.
  if (isHidden != visible) return 0;
  if (visible) hidden.erase(guid);
  else hidden[guid] = CString();
  return 1;
}

int CExternalLink::SetItemClassVisibility(int code, bool visible) {
  if (code < 0 || code >= kClassCodeLimit) return 0;
  // Without a model no class can be ruled out, so any code within the range is accepted and takes
  // effect on the model bound later.
  if (m_pModel && !m_pModel->IsClassFilterable(code)) return 0;
  auto& hidden = m_Filter.m_mapHiddenClasses;
  const auto key = std::uint16_t(code);
  const bool isHidden = hidden.count(key) != 0;
  if (isHidden != visible) return 0;
  if (visible) hidden.erase(key);
  else hidden[key] = nullptr;
  return 1;
}

// ---- Drawing

void CExternalLink::Draw(DWORD viewOptions, const CMat4x4* m) {
  if (!m_bLoaded) {
    m_box.DrawEdges(kUnloadedColour, kUnloadedWidth, kUnloadedStipple);
    return;
  }
  if (m_pModel) m_pModel->Draw(GetModelColours(), viewOptions, PlacementThrough(m));
  if (AreLocalAxesShown(viewOptions)) DrawLocalAxes();
}

void CExternalLink::DrawWireframe(DWORD) {
  // Only a drawing adds its outline; a model is represented here by the box alone.
  if (m_nType == kDrawing && m_pModel) m_pModel->DrawOutline(m_mPlacement);
  m_box.Draw(CBoundingCube::kCurrentColor, 0);
}

void CExternalLink::DrawWithPointMoved(const CVector& point, const CVector& target, int, int) const {
  auto* self = const_cast<CExternalLink*>(this);
  const CVector offset = target - point;
  if (IsNearZero(offset.x) && IsNearZero(offset.y) && IsNearZero(offset.z)) {
    self->Draw(0, nullptr);
    return;
  }
  glPushMatrix();
  // The move is made on the matrix stack alone, so m_mPlacement and the box stay as they were and
  // the preview leaves no trace after the pop.
  glTranslated(offset.x, offset.y, offset.z);
  self->Draw(0, nullptr);
  glPopMatrix();
}

int CExternalLink::DrawAsShadowCaster(const CVector& light, DWORD viewOptions, const CMat4x4* m) {
  return m_pModel ? m_pModel->DrawShadowVolume(light, viewOptions, PlacementThrough(m)) : 0;
}

void CExternalLink::DeleteDisplayList() {
  CEntity::DeleteDisplayList();
  if (m_pModel) m_pModel->ReleaseGraphics();
}

void CExternalLink::DrawEdges(DWORD) const {
  if (!m_bLoaded) {
    m_box.DrawEdges(kUnloadedColour, kUnloadedWidth, kUnloadedStipple);
    return;
  }
  if (m_pModel) m_pModel->DrawOutline(m_mPlacement);
}

int CExternalLink::DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap,
                              int kind) const {
  if (kind != 0 && kind != 1) return 0;
  PlacedOrigin().DrawBitmap(width, height, originX, originY, bitmap);
  return 1;
}

void CExternalLink::BuildDisplayList() {
  const auto start = std::chrono::steady_clock::now();
  // OpenGL does not allow one display list to be opened inside another, so whatever the model has
  // to build comes before CompileDisplayList. The noted time covers both steps.
  if (m_pModel) m_pModel->PrepareDraw(GetModelColours(), kViewSolid | (m_axesState ? kViewLocalAxesBit : 0));
  own_system::CompileDisplayList(*this);
  m_nListTime = ElapsedMilliseconds(start);
}

// ---- Content handed on

ExternalModelColours CExternalLink::GetModelColours() const {
  ExternalModelColours colours;
  // A link without an owner has no colour table, and one without a document gets background 0. The
  // set is gathered afresh on each call, so a change of colour reaches the next use.
  colours.table = m_owner ? m_owner->GetColorTable() : nullptr;
  colours.background = m_document ? m_document->GetBackgroundColour() : 0;
  colours.entityRGBA = GetRGBA(m_color);
  colours.colorMode = m_nColorMode;
  return colours;
}

int CExternalLink::TakeContent(int answer, const CObArray& blocks, const CObArray& entities, CObArray& blocksOut,
                               CObArray& entitiesOut) {
  // What is not handed on is deleted here: the model gave it up.
  for (INT_PTR i = 0; i < blocks.GetSize(); ++i) {
    auto* block = dynamic_cast<CBlock*>(blocks[i]);
    // Adding passes the bare pointer on, and the array does not delete its elements, so the caller
    // owns the block from here. With a zero answer even valid blocks are deleted.
    if (answer && block) blocksOut.Add(block);
    else delete blocks[i];
  }
  for (INT_PTR i = 0; i < entities.GetSize(); ++i) {
    auto* entity = dynamic_cast<CEntity*>(entities[i]);
    if (!answer || !entity) {
      delete entities[i];
      continue;
    }
    // The new entity joins the link's owner and loses any link handle, so it stands on its own in
    // the document.
    entity->SetOwner(m_owner);
    entity->SetLinkHandle(0);
    entitiesOut.Add(entity);
  }
  return answer ? 1 : 0;
}

int CExternalLink::ExplodeContent(CObArray& blocks, CObArray& entities) {
  if (!m_pModel) return 0;
  // The model fills local arrays, so TakeContent can delete the results of a failed call without
  // touching what the caller's arrays already held.
  CObArray newBlocks, newEntities;
  const int answer = m_pModel->Explode(newBlocks, newEntities, GetModelColours(), m_mPlacement);
  return TakeContent(answer, newBlocks, newEntities, blocks, entities);
}

int CExternalLink::ExtractEntities(int selector, CObArray& blocks, CObArray& entities) {
  if (!m_pModel) return 0;
  CObArray newBlocks, newEntities;
  const int answer = m_pModel->ExtractEntities(selector, newBlocks, newEntities, GetModelColours(), m_mPlacement);
  return TakeContent(answer, newBlocks, newEntities, blocks, entities);
}

int CExternalLink::CreateEntities(int lookingFor, int convertTo, const CString& guid, CObArray& entities,
                                  CObArray& others) {
  // Here the model adds straight to the caller's arrays. Nothing goes through TakeContent, so this
  // call neither filters the results nor sets their owner.
  return m_pModel ? m_pModel->CreateEntities(lookingFor, convertTo, guid, m_mPlacement, entities, others) : 0;
}

int CExternalLink::AddToCSG(std::vector<CCSGPtr>& solids, const CBoundingCube* clip, const CMat4x4* m) const {
  if (!m_pModel) return 0;
  if (clip && !clip->IntersectsTol(m_box, kClipTolerance)) return 0;
  return m_pModel->AddToCSG(solids, clip, PlacementThrough(m));
}

int CExternalLink::WriteFootprint(bim::COpenDWG& writer, const CString& storeyGuid, int options,
                                  const CMat4x4* m) const {
  return m_pModel ? m_pModel->WriteFootprint(writer, storeyGuid, options, GetModelColours(), PlacementThrough(m)) : 0;
}

int CExternalLink::WriteSKP(CSKP& skp, const CMat4x4* m) const {
  return m_pModel ? m_pModel->WriteSKP(skp, 0, GetModelColours(), PlacementThrough(m)) : 0;
}

int CExternalLink::AddToProjection(IHiddenLineProjector& projector, const CMat4x4* m, DWORD) const {
  return m_pModel ? m_pModel->AddToProjection(projector, GetModelColours(), PlacementThrough(m)) : 0;
}

int CExternalLink::WriteToXML(const CString& path, int options) {
  return m_pModel ? m_pModel->WriteToXML(path, options) : 0;
}

int CExternalLink::FillPropertyPage(CMFCPropertyGridCtrl& grid) {
  if (m_pModel) m_pModel->FillPropertyPage(grid, m_nType, m_csPathName, IsPathRelative(), m_nColorMode, m_Filter);
  return 1;
}

// ---- Archive and copies

void CExternalLink::Serialize(CArchive& ar) {
  CEntity::Serialize(ar);
  if (ar.IsStoring()) {
    ar << int(1) << m_nType << m_csPathName << m_nColorMode;
  } else {
    int version = 0;
    // The reads must follow the order of the writes above, and the filter and placement come next
    // in both directions. The model itself is not stored: a link read back obtains one through
    // SetDocument.
    ar >> version >> m_nType >> m_csPathName >> m_nColorMode;
  }
  m_Filter.Serialize(ar);
  m_mPlacement.Serialize(ar);
}

void CExternalLink::AssignLink(const CExternalLink& other) {
  m_nType = other.m_nType;
  m_csPathName = other.m_csPathName;
  m_bLoaded = other.m_bLoaded;
  m_nColorMode = other.m_nColorMode;
  m_Filter = other.m_Filter;
  m_mPlacement = other.m_mPlacement;
  ReleaseModel();
  // A copy gets a model of its own, bound to its own filter.
  if (other.m_pModel) {
    m_pModel.reset(other.m_pModel->Clone());
    m_pModel->SetFilter(&m_Filter);
  }
}

CEntity& CExternalLink::operator=(const CEntity& source) {
  // Assigning a link to itself would release its model in AssignLink before it could be cloned.
  if (&source == this) return *this;
  CEntity::operator=(source);
  // A source of another entity class passes on only what CEntity copies; the link's own fields
  // stay unchanged.
  if (const auto* link = dynamic_cast<const CExternalLink*>(&source)) AssignLink(*link);
  return *this;
}

void CExternalLink::Copy(const CEntity& source) {
  if (&source == this) return;
  CEntity::Copy(source);
  if (const auto* link = dynamic_cast<const CExternalLink*>(&source)) AssignLink(*link);
}

InfoTreeItem CExternalLink::GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const {
  const InfoTreeItem item = CEntity::GetInfoText(tree, parent);
  m_mPlacement.GetInfoText("Matriz de transformación", tree, item);
  // The node is added with or without a model, and the two times appear under it in either case.
  const InfoTreeItem model = tree.InsertItem("Modelo", 63, item);
  if (m_pModel) m_pModel->GetInfoText(tree, model);
  CString text;
  text.Format("Load: %d ms", m_nLoadTime);
  tree.InsertItem(text, 20, model);
  text.Format("Display Lists Creation: %d ms", m_nListTime);
  tree.InsertItem(text, 20, model);
  return item;
}
