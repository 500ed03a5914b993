/*
 * Keeps entities filed by handle and loops over them to load, copy, draw, pick, edit, count and
 * collect. InsertEntity and LoadEntities file entities and note which are walls or surfaces, so
 * that CollectOfKinds can visit those alone. DeleteAll, the destructor and RemoveEntity free
 * entities, while the Detach methods only unfile them, so a set that merely borrows entities must
 * be detached before it dies. After a load, ResolveReferences or AttachLoaded has to run once, and
 * drops entities whose references fail. Collectors append to the caller's group, and their results
 * differ: some give the number collected, some the group's size, some only whether the set holds
 * anything.
 */
#include "OstrelaBIM/Model/EntitySet.h"

#include <GL/gl.h>

#include <algorithm>

#include "OstrelaBIM/Geometry/NumberText.h"
#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Geometry/ScreenNeighbourhood.h"
#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Model/EntityKinds.h"
#include "OstrelaBIM/Model/ModelStrings.h"
#include "OstrelaBIM/Model/PickMarkers.h"
#include "OstrelaBIM/Model/ViewTextLists.h"
#include "OstrelaBIM/Model/WallAdjacency.h"

// Gives the class a CreateObject, which Duplicate and DuplicateEmpty call through GetRuntimeClass.
// A derived class needs its own macro to be duplicated and archived as itself.
IMPLEMENT_SERIAL(CEntitySet, CObject, 0)

int CEntitySet::s_minPixelsToDrawVertices = 4;

namespace {

// Walls and surfaces: few in a model, and collected on every add and change of a calculation
// entity, so each set lists them apart. No entity's kind enters or leaves these while it is filed.
constexpr DWORD kListedKinds = entity_kinds::kWall | entity_kinds::kSurface;

// True when the kind has no bit outside the listed ones, so a kind of 0 passes too.
bool IsListed(const CEntity& entity) { return (entity.GetEntityType() & ~kListedKinds) == 0; }

}  // namespace

CEntitySet::CEntitySet() = default;

CEntitySet::CEntitySet(const CString& name) : m_name(name) {}

// The qualified call states that this class's DeleteAll runs, as a destructor never reaches an
// override in a derived class.
CEntitySet::~CEntitySet() { CEntitySet::DeleteAll(); }

template <typename Keep>
int CEntitySet::CollectIf(CEntsGroup& group, Keep&& keep) const {
  int collected = 0;
  for (const auto& [handle, entity] : m_entities) {
    if (!keep(entity)) continue;
    group.Add(entity);
    ++collected;
  }
  return collected;
}

// The listed mark is worked out here, at filing, and is not renewed if the entity's kind changes
// later.
void CEntitySet::File(int handle, CEntity* entity) {
  m_entities.Set(handle, entity, IsListed(*entity));
}

// ---- Archive

void CEntitySet::Serialize(CArchive& ar) {
  m_loadFailed = 0;
  try {
    if (ar.IsStoring()) {
      // LoadEntities and the loading branch read back exactly this order: attributes, count, then
      // a key before each object.
      ar << m_handle << m_name << m_color << m_flags[0] << m_flags[1] << m_flags[2];
      // A transient set stores its attributes and a count of 0, so it loads as an empty set with
      // its name, colour and flags.
      if (IsTransient()) {
        ar.WriteCount(0);
        return;
      }
      ar.WriteCount(m_entities.size());
      for (const auto& [handle, entity] : m_entities) {
        ar << handle;
        ar.WriteObject(entity);
      }
      return;
    }
    ar >> m_handle >> m_name >> m_color >> m_flags[0] >> m_flags[1] >> m_flags[2];
    LoadEntities(ar);
  } catch (...) {
    m_loadFailed = 1;
    // A load that broke off still leaves the entities read so far in the set, so their references
    // are marked unresolved before the exception goes on.
    if (ar.IsLoading()) AfterLoad();
    throw;
  }
  AfterLoad();
}

void CEntitySet::LoadEntities(CArchive& ar) {
  // An entity has one owner: a record naming one twice is malformed.
  ar.RefuseObjectReferences();
  const ULONGLONG count = ar.ReadCount();
  // Each record takes at least a key and the WORD tag that starts an object, 6 bytes in all. The
  // count is checked before Reserve, so that a damaged count is not used to request memory.
  ar.CheckCount(count, sizeof(int) + sizeof(WORD));
  // The entities already in the set are counted in, because loading adds to them and does not
  // clear them first.
  m_entities.Reserve(m_entities.size() + count);
  for (ULONGLONG i = 0; i < count; ++i) {
    int key = 0;
    ar >> key;
    auto* entity = static_cast<CEntity*>(ar.ReadObject(RUNTIME_CLASS(CEntity)));
    if (!entity) AfxThrowArchiveException(CArchiveException::badIndex);
    // A key that is already filed makes the record malformed. The entity has no owner yet at this
    // point, so it is deleted before the exception is thrown.
    if (!m_entities.TryAdd(key, entity, IsListed(*entity))) {
      delete entity;
      AfxThrowArchiveException(CArchiveException::badIndex);
    }
    // Owned as soon as filed, so a load that fails later leaves every entity read with its owner.
    entity->SetOwner(this);
  }
}

// Reopens the reference step, which ResolveReferences and AttachLoaded otherwise skip once it is
// done.
void CEntitySet::AfterLoad() { m_referencesResolved = false; }

// ---- Properties and copies

void CEntitySet::ResolveReferences(const CBlockTable* blocks, int options) {
  if (m_referencesResolved) return;
  // Failures are gathered first and removed after the loop, since RemoveEntity would change the
  // map while it is being walked.
  std::vector<CEntity*> failed;
  for (const auto& [handle, entity] : m_entities)
    if (!entity->ResolveReferences(blocks, options)) failed.push_back(entity);
  for (CEntity* entity : failed) RemoveEntity(entity);
  m_referencesResolved = true;
}

void CEntitySet::LinkEntities(const IEntityFinder& finder) {
  for (const auto& [handle, entity] : m_entities) entity->KindQuery45(finder);
}

void CEntitySet::SetDocument(IModelDocument* document) {
  m_document = document;
  for (const auto& [handle, entity] : m_entities) entity->SetDocument(document);
}

void CEntitySet::CacheRenderState(DWORD viewOptions) {
  for (const auto& [handle, entity] : m_entities) entity->CacheRenderState(viewOptions);
}

// Does the work of SetDocument, ResolveReferences and CacheRenderState in a single pass. Each
// entity gets its document before its references are resolved, and its render state is cached
// last.
void CEntitySet::AttachLoaded(IModelDocument* document, const CBlockTable* blocks, DWORD viewOptions) {
  m_document = document;
  // Asked once: the entities' calls could change the flag for all the compiler knows.
  const bool resolve = !m_referencesResolved;
  std::vector<CEntity*> failed;
  for (const auto& [handle, entity] : m_entities) {
    entity->SetDocument(document);
    if (resolve && !entity->ResolveReferences(blocks, 0)) failed.push_back(entity);
    entity->CacheRenderState(viewOptions);
  }
  // As in ResolveReferences, removal waits until the walk over the map has ended. The removed
  // entities are deleted.
  for (CEntity* entity : failed) RemoveEntity(entity);
  m_referencesResolved = true;
}

CEntitySet& CEntitySet::operator=(const CEntitySet& source) {
  // Without this test a set assigned to itself would delete its entities before copying them.
  if (&source == this) return *this;
  CopyAttributes(source);
  DeleteAll();
  CPtrArray entities;
  source.GetEntities(entities);
  for (INT_PTR i = 0; i < entities.GetSize(); ++i) {
    CEntity* copy = static_cast<const CEntity*>(entities[i])->Duplicate();
    // AddEntity refuses a copy when another entity owned by this set already has the handle. A
    // refused copy belongs to nobody, so it is deleted here.
    if (!AddEntity(copy)) delete copy;
  }
  return *this;
}

// Copies the set's own data, including its handle, and leaves the entities alone. The colour table
// and the document are shared pointers to the same objects, not copies.
void CEntitySet::CopyAttributes(const CEntitySet& source) {
  if (&source == this) return;
  m_handle = source.m_handle;
  m_name = source.m_name;
  m_color = source.m_color;
  m_colorTable = source.m_colorTable;
  m_document = source.m_document;
  std::copy(std::begin(source.m_flags), std::end(source.m_flags), m_flags);
}

// The caller owns the new set, which holds duplicates of the entities and not the same pointers.
CEntitySet* CEntitySet::Duplicate() const {
  auto* copy = static_cast<CEntitySet*>(GetRuntimeClass()->CreateObject());
  *copy = *this;
  return copy;
}

CEntitySet* CEntitySet::DuplicateEmpty() const {
  auto* copy = static_cast<CEntitySet*>(GetRuntimeClass()->CreateObject());
  copy->AssignEmpty(*this);
  return copy;
}

void CEntitySet::AssignEmpty(const CEntitySet& source) {
  if (&source == this) return;
  CopyAttributes(source);
  m_entities.Clear();
}

int CEntitySet::GetMemorySize() const {
  int size = 0;
  for (const auto& [handle, entity] : m_entities) size += entity->GetMemorySize();
  return size;
}

CString CEntitySet::GetFlagText(DWORD mask, short pane, UINT idIfSet, UINT idIfClear) const {
  return ModelString((GetFlags(pane) & mask) ? idIfSet : idIfClear);
}

// The high 16 bits of a flag word are common to all panes, while the low 16 belong to one pane.
// Setting 0x00010004 for one pane gives 0x00010000 to every pane and 0x4 to that pane alone.
void CEntitySet::SetFlags(DWORD mask, bool on, short pane) {
  const DWORD shared = mask & 0xFFFF0000, own = mask & 0xFFFF;
  for (int i = 0; i < kPaneCount; ++i) {
    const DWORD bits = i == Pane(pane) ? shared | own : shared;
    m_flags[i] = on ? m_flags[i] | bits : m_flags[i] & ~bits;
  }
}

// Replaces the common half in every pane and the low half only in the chosen one. With the value
// 0x00020003, another pane holding 0x00010005 becomes 0x00020005.
void CEntitySet::SetAllFlags(DWORD value, short pane) {
  for (DWORD& word : m_flags) word = (word & 0xFFFF) | (value & 0xFFFF0000);
  m_flags[Pane(pane)] = value;
}

// Every bit of the mask must be set; a mask of 0 is therefore true.
bool CEntitySet::TestFlags(DWORD mask, short pane) const { return (GetFlags(pane) & mask) == mask; }

// Both indirect colours lead to the set's own colour. The result is not resolved again if m_color
// is itself one of them.
short CEntitySet::ResolveColor(short index) const {
  return index == kColorByBlock || index == kColorByLayer ? m_color : index;
}

void CEntitySet::SetGLColor(short index) {
  if (!m_colorTable || index < 0 || index > kColorByLayer) return;
  m_colorTable->ApplyColor(ResolveColor(index));
}

// Answers 0, which is black, when no colour table is attached.
COLORREF CEntitySet::GetRGB(short index) const { return m_colorTable ? m_colorTable->GetRGB(ResolveColor(index)) : 0; }

// ---- Whole-set tests

bool CEntitySet::StartsWithCalcEntity() const {
  if (m_entities.empty()) return false;
  // Only the first entity is looked at; the ones after it do not affect the answer.
  const CEntity* first = m_entities.front().second;
  return first->IsCalculationEntity() && first->IsInCalculationLayer(0);
}

// An empty set counts as all visible, and likewise as all selected in AreAllSelected.
bool CEntitySet::AreAllVisible() const {
  return std::all_of(m_entities.begin(), m_entities.end(),
                     [](const auto& item) { return item.second->IsVisible() && !item.second->IsOwnerHidden(0); });
}

bool CEntitySet::AreAllSelected() const {
  return std::all_of(m_entities.begin(), m_entities.end(), [](const auto& item) { return item.second->IsSelected(); });
}

void CEntitySet::CollectUsedColors(CColorMap& colors) const {
  for (const auto& [handle, entity] : m_entities) entity->CollectColor(colors);
}

// Leaves out synchronised entities and those shadowed by the main document.
// AddUnselectedToDrawBatch applies neither of these tests.
void CEntitySet::AddToDrawBatch(DWORD viewOptions, IDrawBatch& batch, const CMat4x4* m) {
  for (const auto& [handle, entity] : m_entities)
    if (entity->IsVisible() && !entity->IsSynchronised() && !entity->IsShadowedByMainDocument())
      entity->SortForDrawing(viewOptions, batch, m);
}

void CEntitySet::AddUnselectedToDrawBatch(DWORD viewOptions, IDrawBatch& batch, const CMat4x4* m) {
  for (const auto& [handle, entity] : m_entities)
    if (entity->IsVisible() && !entity->IsSelected()) entity->SortForDrawingEx(viewOptions, batch, m);
}

// The callback's result is ignored and it cannot stop the loop. It must not add entities to this
// set or remove them, since the map is being walked. Answers 0 only for an empty set.
int CEntitySet::ForEach(EntityCallback callback, void* user, void* first, void* second) {
  if (m_entities.empty()) return 0;
  for (const auto& [handle, entity] : m_entities) callback(user, entity, first, second);
  return 1;
}

// ---- Collections

int CEntitySet::CollectIntersecting(CEntsGroup& group, const CBoundingCube& box, const DWORD* mask) const {
  return CollectIf(group, [&](const CEntity* e) { return e->IsKindInMask(mask) && e->IntersectsBox(box); });
}

int CEntitySet::GetHandles(CDWordArray& handles) const {
  for (const auto& [handle, entity] : m_entities) handles.Add(DWORD(handle));
  return !m_entities.empty();
}

std::vector<int> CEntitySet::GetHandleOrder() const {
  std::vector<int> order;
  order.reserve(m_entities.size());
  for (const auto& [handle, entity] : m_entities) order.push_back(handle);
  return order;
}

int CEntitySet::CollectOfClass(CEntsGroup& group, const CRuntimeClass* runtimeClass) const {
  // The class must match exactly; entities of a derived class are not collected.
  CollectIf(group, [&](const CEntity* e) { return e->GetRuntimeClass() == runtimeClass; });
  return !m_entities.empty();
}

int CEntitySet::CollectOfKinds(CEntsGroup& group, DWORD mask) const {
  // When the mask asks for nothing but walls and surfaces, any entity that fits it is among the
  // listed ones, so the rest of the set need not be visited. One other kind in the mask forces the
  // full walk.
  if ((mask & ~kListedKinds) == 0) {
    m_entities.VisitListed([&](CEntity* e) {
      if (e->IsKindInMask(&mask)) group.Add(e);
      return true;
    });
    return !m_entities.empty();
  }
  CollectIf(group, [&](const CEntity* e) { return e->IsKindInMask(&mask); });
  return !m_entities.empty();
}

// The index is read and advanced, so several sets can fill one buffer in turn. With capacity 10
// and index 8, a set of five writes two handles and leaves the index at 10; the other three are
// dropped and the result is still 1.
int CEntitySet::CopyHandles(int* buffer, int capacity, int* index) const {
  for (const auto& [handle, entity] : m_entities) {
    if (*index >= capacity) break;
    buffer[(*index)++] = handle;
  }
  return 1;
}

int CEntitySet::CollectIntoVector(CEntityVector& out) const {
  for (const auto& [handle, entity] : m_entities) out.push_back(entity);
  return !m_entities.empty();
}

int CEntitySet::CollectAll(CEntsGroup& group) const {
  CollectIf(group, [](const CEntity*) { return true; });
  return !m_entities.empty();
}

bool CEntitySet::CollectIntoArray(CPtrArray& out) const { return GetEntities(out) > 0; }

// Answers 0 whatever was collected, so the caller has to look at the group.
int CEntitySet::CollectVisibleUnlocked(CEntsGroup& group) const {
  CollectIf(group, [](const CEntity* e) { return e->IsVisible() && !e->IsLocked(); });
  return 0;
}

int CEntitySet::GetEntities(CPtrArray& out) const {
  for (const auto& [handle, entity] : m_entities) out.Add(entity);
  return GetCount();
}

int CEntitySet::CollectShadowCasters(CEntsGroup& group) const {
  CollectIf(group, [](const CEntity* e) {
    // Outside the main document, an entity that is synchronised or has a counterpart there is
    // passed over, so that the same object does not cast its shadow twice.
    return e->IsVisible() && e->CastsNoShadowClear() &&
           (e->IsInMainDocument() || (!e->IsSynchronised() && !e->IsShadowedByMainDocument()));
  });
  return !m_entities.empty();
}

// Shared loop of the collectors that let the document decide on each bar. With claim set, the
// document is asked to claim the bar and the argument is not used; otherwise it is asked to accept
// it. A null argument means no further test.
int CEntitySet::CollectBarsAsked(CEntsGroup& group, IModelDocument& document, bool claim, const int* argument) const {
  for (const auto& [handle, entity] : m_entities) {
    if (!entity->IsBar()) continue;
    if (claim) {
      if (!document.FireClaimBar(handle)) continue;
      entity->SetFlags(entity_flags::kClaimedBar, false);
    } else if (!document.FireAcceptBar(handle) || (argument && !entity->LineQuery33(*argument))) {
      continue;
    }
    group.Add(entity);
  }
  return !m_entities.empty();
}

int CEntitySet::CollectBarsAccepted(CEntsGroup& group, IModelDocument& document) const {
  return CollectBarsAsked(group, document, false, nullptr);
}

int CEntitySet::CollectBarsClaimed(CEntsGroup& group, IModelDocument& document) const {
  return CollectBarsAsked(group, document, true, nullptr);
}

int CEntitySet::CollectBarsAcceptedMatching(int argument, CEntsGroup& group, IModelDocument& document) const {
  return CollectBarsAsked(group, document, false, &argument);
}

int CEntitySet::CollectBarsMatching(int argument, CEntsGroup& group) const {
  CollectIf(group, [&](const CEntity* e) { return e->IsBar() && e->LineQuery35(argument); });
  return !m_entities.empty();
}

int CEntitySet::CollectCalcOfKinds(CEntsGroup& group, DWORD mask) const {
  CollectIf(group, [&](const CEntity* e) { return e->IsInCalculationLayer(0) && e->IsKindInMask(&mask); });
  // This size includes whatever the group held before the call.
  return group.GetSize();
}

int CEntitySet::CollectCalcEntities(CEntsGroup& group) const {
  CollectIf(group, [](const CEntity* e) { return e->IsInCalculationLayer(0) && e->IsCalculationEntity(); });
  return !m_entities.empty();
}

int CEntitySet::CollectUnsynchronisedOfKinds(CEntsGroup& group, DWORD mask) const {
  CollectIf(group, [&](const CEntity* e) { return !e->IsSynchronised() && e->IsKindInMask(&mask); });
  return group.GetSize();
}

int CEntitySet::CollectParametric(CEntsGroup& group) const {
  CollectIf(group, [](const CEntity* e) { return e->IsParametricKind(); });
  return group.GetSize();
}

// Sorts the walls that meet this one by the end they touch. A wall touching both ends goes into
// both groups but adds only 1 to the result. Closed walls, the wall itself and walls without
// IWallAdjacency are passed over.
int CEntitySet::FindWallsTouching(const CEntity& wall, CEntsGroup& atStart, CEntsGroup& atEnd) const {
  const auto* adjacency = dynamic_cast<const IWallAdjacency*>(&wall);
  if (!adjacency) return 0;
  const int first = 0;
  // The last vertex is the far end of the wall; a wall of two points gives index 1.
  const int last = wall.GetPointCount() - 1;
  int found = 0;
  for (const auto& [handle, entity] : m_entities) {
    if (entity == &wall || !entity->IsWall() || entity->IsClosed() || !dynamic_cast<IWallAdjacency*>(entity)) continue;
    const bool touchesStart = adjacency->TouchesAtVertex(*entity, &first);
    if (touchesStart) atStart.Add(entity);
    const bool touchesEnd = adjacency->TouchesAtVertex(*entity, &last);
    if (touchesEnd) atEnd.Add(entity);
    found += touchesStart || touchesEnd;
  }
  return found;
}

int CEntitySet::GroupByKind(CKindMap& kinds) const {
  for (const auto& [handle, entity] : m_entities) kinds[entity->GetEntityType64()].push_back(entity);
  return GetCount();
}

int CEntitySet::CollectUsedBlocks(CMapStringToPtr& blocks) const {
  for (const auto& [handle, entity] : m_entities) entity->PlacedQuery9(blocks);
  return 1;
}

// Adds each non-zero table once, also comparing with those the caller already had. If tables holds
// 7 and the entities give 7, 9, 9 and 0, only 9 is added and the result is 1.
int CEntitySet::CollectParameterTables(CDWordArray& tables) const {
  int added = 0;
  for (const auto& [handle, entity] : m_entities) {
    const DWORD table = DWORD(entity->ParametricQuery1());
    if (!table) continue;
    bool present = false;
    for (INT_PTR i = 0; i < tables.GetSize() && !present; ++i) present = tables[i] == table;
    if (present) continue;
    tables.Add(table);
    ++added;
  }
  return added;
}

// Null when two entities have different owners, and also for an empty set.
CEntitySet* CEntitySet::GetCommonOwner() const {
  CEntitySet* common = nullptr;
  for (const auto& [handle, entity] : m_entities) {
    if (common && entity->GetOwner() != common) return nullptr;
    common = entity->GetOwner();
  }
  return common;
}

// Answers -1 for an empty set as well as for mixed colours.
short CEntitySet::GetCommonColor() const {
  if (m_entities.empty()) return -1;
  const short common = m_entities.front().second->GetColor();
  for (const auto& [handle, entity] : m_entities)
    if (entity->GetColor() != common) return -1;
  return common;
}

bool CEntitySet::GetBoundingCube(CBoundingCube& box) const {
  bool first = true;
  for (const auto& [handle, entity] : m_entities) {
    // The first box replaces the caller's, so its old contents do not widen the result. An empty
    // set leaves the box untouched and answers false.
    if (first) box = entity->GetBox();
    else box.Add(entity->GetBox());
    first = false;
  }
  return !first;
}

// The entities recompute their boxes first, because GetBoundingCube merges only the stored ones.
bool CEntitySet::UpdateBoundingCube(CBoundingCube& box) {
  for (const auto& [handle, entity] : m_entities) entity->UpdateBoundingCube();
  return GetBoundingCube(box);
}

bool CEntitySet::GetExtents(int argument, const CMat4x4& m, double extents[6]) const {
  bool any = false;
  for (const auto& [handle, entity] : m_entities) {
    double own[6];
    // Hidden entities and those without extents are passed over; if none is left, the caller's
    // extents stay unchanged.
    if (!entity->IsVisible() || !entity->GetExtents(argument, m, own)) continue;
    for (int i = 0; i < 6; ++i) {
      if (!any) extents[i] = own[i];
      else extents[i] = i % 2 == 0 ? std::min(extents[i], own[i]) : std::max(extents[i], own[i]);
    }
    any = true;
  }
  return any;
}

// ---- Adding and removing

int CEntitySet::AddEntity(CEntity* entity) { return InsertEntity(entity); }

// Both sets then hold the same pointers and the owners do not change. One of the two must be
// detached before it is destroyed, or the entities would be freed twice. Refused entities are not
// reported.
int CEntitySet::AddEntitiesOf(const CEntitySet& other) {
  for (const auto& [handle, entity] : other.m_entities) AddEntity(entity);
  return 1;
}

int CEntitySet::AddEntitiesFromArray(const CPtrArray& entities) {
  for (INT_PTR i = 0; i < entities.GetSize(); ++i) AddEntity(static_cast<CEntity*>(entities[i]));
  return 1;
}

int CEntitySet::AddEntitiesFromGroup(const CEntsGroup& group) {
  for (CEntity* entity : group.Entities())
    if (entity) AddEntity(entity);
  return 1;
}

// Returns 0 when the entity is refused, and it then stays with the caller. An entity of another
// owner that loses its place is dropped from this set but not deleted.
int CEntitySet::InsertEntity(CEntity* entity) {
  // The new entity takes the handle, unless the one filed there is this set's own: unfiled, it would
  // name as its owner a set that no longer holds it, and nothing would free it.
  const CEntity* filed = Find(entity->GetHandle());
  if (filed && filed != entity && filed->GetOwner() == this) return 0;
  File(entity->GetHandle(), entity);
  return 1;
}

bool CEntitySet::AddEntityCompiled(CEntity* entity) { return InsertEntity(entity) != 0; }

// The entity is unfiled before it is deleted, so the map never keeps a dangling pointer. One that
// is not filed here is left alive and the answer is 0.
int CEntitySet::RemoveEntity(CEntity* entity) {
  if (!DetachEntity(entity)) return 0;
  delete entity;
  return 1;
}

void CEntitySet::DeleteAll() {
  // Until Clear runs, the map holds pointers to deleted entities, so an entity's destructor must
  // not look into this set.
  for (const auto& [handle, entity] : m_entities) delete entity;
  m_entities.Clear();
}

int CEntitySet::DetachEntity(CEntity* entity) {
  // The pointer is compared, not just the handle, so a different entity filed under the same
  // handle stays.
  if (m_entities.Find(entity->GetHandle()) != entity) return 0;
  m_entities.Erase(entity->GetHandle());
  return 1;
}

int CEntitySet::DetachAll() {
  m_entities.Clear();
  return 1;
}

int CEntitySet::DetachDegenerate() {
  // Handles are gathered first because erasing would disturb the walk. The degenerate entities are
  // not deleted here.
  std::vector<int> degenerate;
  for (const auto& [handle, entity] : m_entities)
    if (entity->IsDegenerate()) degenerate.push_back(handle);
  for (int handle : degenerate) m_entities.Erase(handle);
  return 1;
}

// Goes by handle alone, unlike DetachEntity, so a different entity with the same handle is unfiled
// too. The other set must not be this one, as its map is walked during the erasing.
int CEntitySet::DetachEntitiesOf(const CEntitySet& other) {
  for (const auto& [handle, entity] : other.m_entities) m_entities.Erase(entity->GetHandle());
  return 1;
}

int CEntitySet::SetEntityFlags(DWORD mask, bool on) {
  for (const auto& [handle, entity] : m_entities) entity->SetFlags(mask, on);
  return 1;
}

// ---- Queries

int CEntitySet::CollectFiltered(CEntsGroup& group, const DWORD* mask, int argument, bool visibleOnly) const {
  return CollectIf(group, [&](const CEntity* e) {
    return e->IsKindInMask(mask) && (!visibleOnly || e->IsVisible()) && e->SurfaceWallQuery8(argument);
  });
}

int CEntitySet::CollectVisibleMatching(int first, int second, CEntsGroup& group) const {
  return CollectIf(group, [&](const CEntity* e) { return e->IsVisible() && e->SurfaceWallQuery11(first, second); });
}

bool CEntitySet::ContainsHandle(const int* handle) const { return m_entities.Contains(*handle); }

CEntity* CEntitySet::LookupHandle(const int* handle) const { return Find(*handle); }

CEntity* CEntitySet::FindByLabel(const char* text) const {
  for (const auto& [handle, entity] : m_entities)
    if (*entity->GetLabel() == text) return entity;
  return nullptr;
}

bool CEntitySet::CollectHitOnScreen(int argument, POINT point, CEntsGroup& group) const {
  CollectIf(group, [&](const CEntity* e) { return e->IsDrawable() && e->HitTestScreen(argument, point); });
  return true;
}

bool CEntitySet::CollectInsideRect(int argument, const RECT& rect, CEntsGroup& group) const {
  return CollectIf(group, [&](const CEntity* e) { return e->IsVisible() && e->IsInsideRect(argument, rect); }) > 0;
}

// Finds the bar whose point lies nearest to the mean of all bars' points. With points at x = 0, 4
// and 10 the mean is about 4.67, so the bar at 4 is chosen. At equal distances the earlier bar
// stays.
CEntity* CEntitySet::FindCentralBar() const {
  std::vector<std::pair<CEntity*, CVector>> bars;
  CVector sum(0, 0, 0);
  for (const auto& [handle, entity] : m_entities) {
    CVector point;
    if (!entity->IsBar() || !entity->LineQuery26(point)) continue;
    bars.emplace_back(entity, point);
    sum = sum + point;
  }
  if (bars.empty()) return nullptr;
  const CVector mean = sum / double(bars.size());
  CEntity* nearest = nullptr;
  double best = 0;
  for (const auto& [bar, point] : bars) {
    const double distance = point.Distance(mean);
    if (nearest && distance >= best) continue;
    nearest = bar;
    best = distance;
  }
  return nearest;
}

namespace {

RECT SquareAround(const CVector& point, int half) {
  POINT p{};
  point.ProjectToScreen(p);
  return RECT{p.x - half, p.y - half, p.x + half, p.y + half};
}

bool ShowsMovableMarker(const CEntity* e) { return e->CanBeModified() && e->HasMarker(); }

}  // namespace

bool CEntitySet::IsAnyMarkerNear(const CVector& point, const int* size) const {
  // A size of 10 gives a half of 4, so a square 8 pixels wide around the projected point.
  const RECT rect = SquareAround(point, *size / 2 - 1);
  return std::any_of(m_entities.begin(), m_entities.end(), [&](const auto& item) {
    // FindPointInRect may write the marker it finds, so each entity gets a fresh copy of the
    // point.
    CVector found = point;
    return ShowsMovableMarker(item.second) && item.second->FindPointInRect(found, rect);
  });
}

bool CEntitySet::CollectMarkersNear(CEntsGroup& group, const CVector& point) const {
  const RECT rect = SquareAround(point, 4);
  CollectIf(group, [&](const CEntity* e) {
    CVector found = point;
    return ShowsMovableMarker(e) && e->FindPointInRect(found, rect);
  });
  return group.GetSize() > 0;
}

int CEntitySet::DragMarkerAt(const CVector& point, const CVector& target, int argument, const int* options) const {
  if (m_entities.empty()) return 0;
  const RECT rect = SquareAround(point, 3);
  // The preview moves the marker the entity found, which the point only lies near.
  for (const auto& [handle, entity] : m_entities) {
    CVector found = point;
    if (ShowsMovableMarker(entity) && entity->FindPointInRect(found, rect))
      entity->DrawWithPointMoved(found, target, argument, *options);
  }
  return 1;
}

bool CEntitySet::ContainsSomeButNotAll(const CEntityVector& entities) const {
  // Entities are matched by handle. With three given, one or two filed make the answer true; none,
  // all three or an empty list make it false.
  const auto filed = std::count_if(entities.begin(), entities.end(),
                                   [&](const CEntity* e) { return m_entities.Contains(e->GetHandle()); });
  return filed > 0 && filed < std::ssize(entities);
}

bool CEntitySet::ContainsAllExcept(const CEntityVector& entities, const CEntity* exempt) const {
  return std::all_of(entities.begin(), entities.end(),
                     [&](const CEntity* e) { return e == exempt || m_entities.Contains(e->GetHandle()); });
}

// Handle 0 stands for an empty set.
int CEntitySet::GetFirstHandle() const { return m_entities.empty() ? 0 : m_entities.begin()->first; }

int CEntitySet::GetNextHandle(int handle) const {
  return m_entities.Next(handle);
}

void CEntitySet::DrawToDC(CDC* dc, int mode) const {
  for (const auto& [handle, entity] : m_entities) entity->DrawToDC(dc, mode, nullptr);
}

void CEntitySet::DrawToDCTransformed(CDC* dc, int mode, const CMat4x4& m) const {
  for (const auto& [handle, entity] : m_entities) entity->DrawToDC(dc, mode, &m);
}

// ---- Vertex markers

namespace {

const BYTE kSmallSquare[6] = {0xFC, 0xFC, 0xFC, 0xFC, 0xFC, 0xFC};
const BYTE kFilledSquare[8] = {0x00, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x00};
const BYTE kHollowSquare[8] = {0xFF, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0xFF};
const BYTE kFullSquare[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
constexpr BYTE kGrey = 127;

// The GL state of marker drawing, restored on every exit.
class CMarkerState {
 public:
  CMarkerState() {
    // Pixel storage is client state that glPushAttrib does not save, so the alignment is read and
    // put back by hand. The current colour is not pushed either, so the last glColor stays in
    // force afterwards.
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &m_alignment);
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_VIEWPORT_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT |
                 GL_LIGHTING_BIT | GL_POLYGON_STIPPLE_BIT | GL_LINE_BIT | GL_POINT_BIT);
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    // The marker bitmaps hold one byte per row with no padding; an alignment of 4 would make GL
    // skip bytes between the rows.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  }
  ~CMarkerState() {
    glPopAttrib();
    glPixelStorei(GL_UNPACK_ALIGNMENT, m_restoreAlignment ? m_alignment : 4);
  }
  // A copy would pop the attribute stack a second time.
  CMarkerState(const CMarkerState&) = delete;
  CMarkerState& operator=(const CMarkerState&) = delete;
  void LeaveAlignmentAtFour() { m_restoreAlignment = false; }

 private:
  GLint m_alignment = 4;
  bool m_restoreAlignment = true;
};

void DrawSmallMarkers(const std::vector<const CEntity*>& entities) {
  for (const CEntity* entity : entities) entity->DrawMarker(6, 6, 3.0f, 3.0f, kSmallSquare, 0);
}

void DrawLargeMarkers(const std::vector<const CEntity*>& entities, const BYTE* bitmap, int kind) {
  for (const CEntity* entity : entities) entity->DrawMarker(8, 8, 4.0f, 4.0f, bitmap, kind);
}

}  // namespace

int CEntitySet::DrawMarkers(const BYTE color[3]) const {
  if (m_entities.empty()) return 0;
  // Sorting into two lists first lets the colour be set once for each list.
  std::vector<const CEntity*> modifiable, readOnly;
  for (const auto& [handle, entity] : m_entities)
    if (entity->HasMarker() && entity->IsLargerOnScreen(&s_minPixelsToDrawVertices))
      (entity->CanBeModified() ? modifiable : readOnly).push_back(entity);
  CMarkerState state;
  glColor3ub(color[0], color[1], color[2]);
  DrawSmallMarkers(modifiable);
  glColor3ub(kGrey, kGrey, kGrey);
  DrawSmallMarkers(readOnly);
  return 1;
}

int CEntitySet::DrawMarkersStyled(const BYTE color[3]) const {
  std::vector<const CEntity*> modifiable, readOnly;
  for (const auto& [handle, entity] : m_entities)
    if (entity->HasMarker() && entity->IsLargerOnScreen(&s_minPixelsToDrawVertices))
      (entity->CanBeModified() ? modifiable : readOnly).push_back(entity);
  // Leaves before any GL state is touched when there is nothing to draw.
  if (modifiable.empty() && readOnly.empty()) return 0;
  CMarkerState state;
  state.LeaveAlignmentAtFour();
  struct Pass {
    int kind;
    BYTE red, green, blue;
  } const passes[] = {{3, 0, 255, 0}, {2, 0, 0, 255}, {1, 255, 0, 0}};
  // Depth testing is off, so where markers meet, a later pass lies over an earlier one. The hollow
  // squares in the caller's colour come last on the modifiable entities.
  for (const Pass& pass : passes) {
    glColor4ub(pass.red, pass.green, pass.blue, 200);
    DrawLargeMarkers(modifiable, kFilledSquare, pass.kind);
  }
  glColor3ub(color[0], color[1], color[2]);
  DrawLargeMarkers(modifiable, kHollowSquare, 0);
  glColor3ub(kGrey, kGrey, kGrey);
  DrawSmallMarkers(readOnly);
  return 1;
}

namespace {

void DrawMarkerForPicking(const CEntity& entity) {
  // The handle becomes the name reported in the hit record. The caller must already have pushed a
  // name, since glLoadName fails on an empty name stack.
  glLoadName(GLuint(entity.GetHandle()));
  entity.DrawMarker(8, 8, 4.0f, 4.0f, kFullSquare, 0);
}

}  // namespace

// The pick window rules out an entity only if the entity is picked within its box; any other is
// drawn wherever its box lies. The alignment is left at 4, whatever it was before.
bool CEntitySet::DrawMarkersForPicking(const CScreenNeighbourhood& pickWindow) const {
  if (m_entities.empty()) return false;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (const auto& [handle, entity] : m_entities)
    if (ShowsMovableMarker(entity) && (!entity->IsPickedWithinBox() || pickWindow.MayMeet(entity->GetBox())))
      DrawMarkerForPicking(*entity);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  return true;
}

// Does the same for a plain list of entities, without testing their boxes against a pick window.
bool DrawMarkersForPicking(const std::vector<CEntity*>& selected) {
  if (selected.empty()) return false;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (const CEntity* entity : selected)
    if (ShowsMovableMarker(entity)) DrawMarkerForPicking(*entity);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  return true;
}

// ---- Node labels

namespace {

constexpr DWORD kExtraNode = 0x40;
constexpr DWORD kLabelAllNodes = 0x10000;

// Width (the advances) and height (the tallest glyph) of a text in the outline font.
void OutlineExtent(const IViewTextLists& lists, const CString& text, double& width, double& height) {
  width = height = 0;
  for (int i = 0; i < text.GetLength(); ++i) {
    // The cast keeps characters above 127 from becoming negative where char is signed; without it
    // the test for 255 could not match.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == 255) continue;
    float advance = 0, glyphHeight = 0;
    lists.GetOutlineGlyph(c, advance, glyphHeight);
    width += advance;
    height = std::max(height, double(glyphHeight));
  }
}

CVector NodePoint(const CEntity& node) {
  CVector point;
  node.GetPoint(0, point);
  return point;
}

}  // namespace

// Nodes carrying the flag 0x40 are labelled only when the options contain 0x10000; hidden nodes
// never are.
std::vector<const CEntity*> CEntitySet::LabelledNodes(DWORD labelOptions) const {
  std::vector<const CEntity*> nodes;
  for (const auto& [handle, entity] : m_entities)
    if (entity->IsNode() && entity->IsVisible() && ((labelOptions & kLabelAllNodes) || !entity->TestFlags(kExtraNode)))
      nodes.push_back(entity);
  return nodes;
}

void CEntitySet::DrawNodeLabels(DWORD labelOptions, short pane) const {
  IViewTextLists* lists = GetViewTextLists();
  if (!lists || !IsVisible(pane)) return;
  glPushAttrib(GL_CURRENT_BIT | GL_DEPTH_BUFFER_BIT | GL_LIGHTING_BIT | GL_LIST_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
  // glRasterPos latches the current colour for bitmaps, so the colour has to be set before the
  // first position.
  glColor3f(0.0f, 0.0f, 0.5f);
  for (const CEntity* node : LabelledNodes(labelOptions)) {
    const CVector point = NodePoint(*node);
    // If this point is clipped, the raster position becomes invalid and GL draws none of the
    // label's bitmaps.
    glRasterPos3d(point.x, point.y, point.z);
    lists->DrawBitmapString(*node->GetLabel());
  }
  glPopAttrib();
}

void CEntitySet::DrawNodeLabels3D(DWORD labelOptions, short pane) const {
  IViewTextLists* lists = GetViewTextLists();
  if (!lists || !IsVisible(pane)) return;
  glPushAttrib(GL_CURRENT_BIT | GL_DEPTH_BUFFER_BIT | GL_LIGHTING_BIT | GL_LIST_BIT | GL_TRANSFORM_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
  glMatrixMode(GL_MODELVIEW);
  GLdouble m[16];
  // The matrix is read once, before the loops replace it, and is stored by columns: m[12] to m[14]
  // hold the translation.
  glGetDoublev(GL_MODELVIEW_MATRIX, m);
  const double scale = lists->GetPointSize() * 0.1;
  // Each label stands in eye coordinates, so that it faces the viewer.
  std::vector<std::pair<const CEntity*, CVector>> labels;
  for (const CEntity* node : LabelledNodes(labelOptions)) {
    const CVector p = NodePoint(*node);
    labels.emplace_back(node, CVector(m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
                                      m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                                      m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]));
  }
  glColor3ub(147, 6, 152);
  // All discs are drawn before any text. With depth testing off, a disc drawn later would cover a
  // neighbouring label.
  for (const auto& [node, eye] : labels) {
    glPushMatrix();
    // The points are already in eye coordinates, so the view matrix must not act on them again.
    glLoadIdentity();
    glTranslated(eye.x, eye.y, eye.z);
    lists->CallNodeDisc();
    glPopMatrix();
  }
  glColor3ub(239, 203, 245);
  for (const auto& [node, eye] : labels) {
    double width = 0, height = 0;
    OutlineExtent(*lists, *node->GetLabel(), width, height);
    glPushMatrix();
    glLoadIdentity();
    glTranslated(eye.x, eye.y, eye.z);
    glScaled(scale, scale, scale);
    // GL applies the last transform first, so the text is centred in font units, then scaled, then
    // moved to the node. A text 2 wide and 1 high shifts by -1 and -0.5; the 0.1 lifts it towards
    // the viewer.
    glTranslated(-width / 2, -height / 2, 0.1);
    lists->DrawOutlineString(*node->GetLabel());
    glPopMatrix();
  }
  glPopAttrib();
}

void CEntitySet::DrawOverlays(int argument) {
  glPushAttrib(GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  const int minimum = 64;
  for (const auto& [handle, entity] : m_entities) {
    if (!entity->IsLargerOnScreen(&minimum)) continue;
    // The hook receives a pointer, so each entity gets its own copy and a change made by one does
    // not reach the next.
    int copy = argument;
    entity->PlacedHook2(&copy);
  }
  glPopAttrib();
}

// ---- Edits and counts

int CEntitySet::Transform(const CMat4x4& m) {
  if (m_entities.empty()) return 0;
  // Entities that cannot be modified stay where they are, and a display list is renewed only after
  // a transform that succeeded. The result is 1 even if nothing moved.
  for (const auto& [handle, entity] : m_entities)
    if (entity->CanBeModified() && entity->Transform(m)) entity->UpdateDisplayList();
  return 1;
}

int CEntitySet::CountVisibleOfKinds(const DWORD* mask) const {
  return int(std::count_if(m_entities.begin(), m_entities.end(), [&](const auto& item) {
    // One shared bit is enough here, whereas IsWithinMask64 needs the whole kind inside the mask.
    return item.second->IsVisible() && (item.second->GetEntityType() & *mask) != 0;
  }));
}

bool CEntitySet::UsesBlock(const char* blockName) const {
  return std::any_of(m_entities.begin(), m_entities.end(),
                     [&](const auto& item) { return item.second->PlacedQuery8(blockName); });
}

bool CEntitySet::UsesTexture(int id) const {
  return std::any_of(m_entities.begin(), m_entities.end(), [&](const auto& item) { return item.second->HasTexture(id); });
}

bool CEntitySet::HasAllKinds(DWORD mask) const {
  DWORD found = 0;
  for (const auto& [handle, entity] : m_entities) {
    if (found == mask) break;
    const DWORD kind = entity->GetEntityType();
    // Kinds with a bit outside the mask are ignored. For the mask 0x6, entities of kinds 0x2 and
    // 0x4 together give true, while 0xA adds nothing because of its bit 0x8. A mask of 0 is true
    // even for an empty set.
    if ((kind & mask) == kind) found |= kind;
  }
  return found == mask;
}

namespace {
bool IsWithinMask64(std::uint64_t kind, std::uint64_t mask) { return (kind & mask) == kind; }
}  // namespace

bool CEntitySet::HasKinds64(const std::uint64_t* mask) const {
  return std::any_of(m_entities.begin(), m_entities.end(),
                     [&](const auto& item) { return IsWithinMask64(item.second->GetEntityType64(), *mask); });
}

// Counts entities and not different kinds, so two of the same kind are enough. It stops at the
// second.
bool CEntitySet::HasSeveralKinds64(const std::uint64_t* mask) const {
  int found = 0;
  for (const auto& [handle, entity] : m_entities)
    if (IsWithinMask64(entity->GetEntityType64(), *mask) && ++found > 1) return true;
  return false;
}

bool CEntitySet::HasCalcKinds64(const std::uint64_t* mask) const {
  return std::any_of(m_entities.begin(), m_entities.end(), [&](const auto& item) {
    const CEntity* e = item.second;
    // A mask of 0 accepts every kind; any other needs only one bit in common.
    return e->IsCalculationEntity() && e->IsInCalculationLayer(0) && (*mask == 0 || (e->GetEntityType64() & *mask));
  });
}

bool CEntitySet::HasEntityInLockedOwner() const {
  return std::any_of(m_entities.begin(), m_entities.end(), [](const auto& item) { return item.second->IsOwnerLocked(0); });
}

int CEntitySet::CollectInPlane(CEntsGroup& group, const CPlane& plane, bool calculationOnly) const {
  return CollectIf(group, [&](const CEntity* e) {
    return e->IsInPlane(plane) && (!calculationOnly || e->IsCalculationEntity());
  });
}

int CEntitySet::CollectNearPoint(CEntsGroup& group, const CVector& point, int calculationOnly) const {
  const CVector at = point.CopyAsPoint();
  return CollectIf(group, [&](const CEntity* e) {
    // Only the low byte of calculationOnly is read, so a value such as 0x100 counts as no.
    return e->KindQuery49(at, 0.001) && (!(calculationOnly & 0xFF) || e->IsCalculationEntity());
  });
}

double CEntitySet::GetTotalLength() const {
  double total = 0;
  for (const auto& [handle, entity] : m_entities) total += entity->GetLength();
  return total;
}

// ---- Planes

int CEntitySet::GatherPoints(CVector points[3], int wanted, double plane[4]) const {
  // Gathers up to wanted distinct points, at most 3, and returns how many it holds. It returns -1
  // instead if an entity reached on the way has a plane of its own, which is then written to
  // plane; a null plane switches that search off.
  int held = 0;
  for (const auto& [handle, entity] : m_entities) {
    if (plane) {
      CPlane own;
      if (entity->GetPlane(own)) {
        own.GetCoefficients(plane);
        return -1;
      }
    }
    CVector q;
    for (int i = 0; held < wanted && entity->GetPoint(i, q); ++i) {
      if (held == 0) {
        points[held++] = q;
        continue;
      }
      bool distinct = true;
      for (int k = 0; k < held && distinct; ++k) distinct = !points[k].IsEqual(q, kEpsilon);
      if (!distinct) continue;
      // A third point in line with the first two spans no plane. After (0,0,0) and (1,0,0), the
      // point (2,0,0) is dropped and (0,1,0) is taken.
      if (held == 2 && (points[1] - points[0]).CrossProduct(q - points[0]).IsNull()) continue;
      points[held++] = q;
    }
    if (held == wanted) break;
  }
  return held;
}

bool CEntitySet::GetPlane(double plane[4]) const {
  CVector points[3];
  const int held = GatherPoints(points, 3, plane);
  if (held < 0) return true;
  if (held == 3) {
    // The normal is not brought to unit length. The points (0,0,2), (1,0,2) and (0,1,2) give
    // (0,0,1) and a last coefficient of -2, the plane z = 2.
    const CVector n = (points[1] - points[0]).CrossProduct(points[2] - points[1]);
    plane[0] = n.x;
    plane[1] = n.y;
    plane[2] = n.z;
    plane[3] = -n.Dot(points[0]);
    return true;
  }
  // Too few points: the first bar and its local axis span the plane.
  for (const auto& [handle, entity] : m_entities) {
    CVector a, b;
    CMat4x4 axes;
    // Bars lacking either end point cannot give a direction, so the search goes on to the next
    // one.
    if (!entity->IsBar() || !entity->GetPoint(0, a) || !entity->GetPoint(1, b)) continue;
    entity->GetLocalAxes(axes);
    const CVector axis(axes.m[1][0], axes.m[1][1], axes.m[1][2]);
    const CVector n = (b - a).CrossProduct(axis);
    plane[0] = n.x;
    plane[1] = n.y;
    plane[2] = n.z;
    plane[3] = -n.Dot(a);
    return true;
  }
  return false;
}

// Gives the plane through the first point, square to the line to the second distinct one. Points
// (1,0,0) and (4,0,0) give 1, 0, 0, -1, the plane x = 1. Fewer than two distinct points answer
// false.
bool CEntitySet::GetNormalPlane(double plane[4]) const {
  CVector points[3];
  if (GatherPoints(points, 2, nullptr) < 2) return false;
  CVector d = points[1] - points[0];
  if (!IsNearZero(d.Length())) d.Normalize();
  plane[0] = d.x;
  plane[1] = d.y;
  plane[2] = d.z;
  plane[3] = -d.Dot(points[0]);
  return true;
}

// ---- Information

namespace {
// The integer division drops the remainder, so 2047 bytes show as 1.
CString MemoryText(int bytes) { return geo::FormatNumber(bytes / 1024, 0, 3); }
}  // namespace

InfoTreeItem CEntitySet::FillInfoTree(IInfoTreeSink& tree, InfoTreeItem parent, bool perEntity) const {
  CString count, text;
  count.Format(ModelString(model_ids::kEntityCount), long(GetCount()));
  text.Format("%s (%s kB)", count.GetString(), MemoryText(GetMemorySize()).GetString());
  const InfoTreeItem item = tree.InsertItem(text, 63, parent);
  std::map<DWORD, std::pair<const CEntity*, int>> kinds;
  for (const auto& [handle, entity] : m_entities) {
    // try_emplace stores the entity only when its kind is new, so the first of each kind supplies
    // the name and image while the number counts them all. The map orders the lines by kind, not
    // by the set's order.
    auto& [first, number] = kinds.try_emplace(entity->GetEntityType(), entity, 0).first->second;
    ++number;
  }
  for (const auto& [kind, firstAndCount] : kinds) {
    if (perEntity) {
      // The set is walked again for each kind, so that entities of one kind stand together under
      // the item.
      for (const auto& [handle, entity] : m_entities)
        if (entity->GetEntityType() == kind) entity->GetInfoText(tree, item);
      continue;
    }
    CString line;
    line.Format("%s (%d)", firstAndCount.first->GetTypeName().GetString(), firstAndCount.second);
    tree.InsertItem(line, firstAndCount.first->GetImageIndex(), item);
  }
  return item;
}

int CEntitySet::AppendInfoText(CString& text) const {
  CString count, memory;
  count.Format(ModelString(model_ids::kEntityCount), long(GetCount()));
  memory.Format(ModelString(model_ids::kMemoryKB), MemoryText(GetMemorySize()).GetString());
  // The text is added after what the caller already has, with no line break before the name or
  // after the memory line.
  text += m_name + "\r\n" + count + "\r\n" + memory;
  return 1;
}
