/*
 * Keeps the model's layers in a map from handle to layer and runs edits, queries, drawing, storage
 * and export over them. A query pairs a layer filter with VisitLayers and leaves the work on
 * entities to the layers it visits. The table owns its layers; m_currentLayer and m_nodeLayer
 * point into the same map, so loading, copying, resetting and removing must set them again
 * whenever layers go. m_workingGroup holds the last computed set of entities between the call that
 * fills it and GetComputedHandles, so whatever deletes an entity or a layer has to clear it there
 * too.
 */
#include "OstrelaBIM/Model/LayerTable.h"

#include <algorithm>
#include <climits>
#include <unordered_set>
#include <vector>

#include "OstrelaBIM/Geometry/NumberText.h"
#include "OstrelaBIM/Model/BlockRefNodes.h"
#include "OstrelaBIM/Model/WallAdjacency.h"
#include "OstrelaBIM/Model/ModelStrings.h"
#include "Platform/Ui/ComboBoxEx.h"
#include "Platform/Ui/ListCtrl.h"

IMPLEMENT_SERIAL(CLayerTable, CObject, 0)

namespace {

// The layer filters of the table's queries; flags are read in pane 0 unless a pane is given.
bool AllLayers(const CLayer&) { return true; }
// The pane is captured by value, so the returned filter stays valid after this call has ended.
auto VisibleIn(short pane) {
  return [pane](const CLayer& layer) { return layer.IsVisible(pane); };
}
// Editable means visible and not locked, both read in the same pane: a layer locked in pane 1 only
// is still editable for pane 0.
auto EditableIn(short pane) {
  return [pane](const CLayer& layer) { return layer.IsVisible(pane) && !layer.IsLocked(pane); };
}
auto Carrying(DWORD flags) {
  return [flags](const CLayer& layer) { return layer.TestFlags(flags, 0); };
}
bool CalculationLayers(const CLayer& layer) { return layer.IsCalculationLayer(); }
auto VisibleCalculationIn(short pane) {
  return [pane](const CLayer& layer) { return layer.IsVisible(pane) && layer.IsCalculationLayer(); };
}
bool EditableCalculation(const CLayer& layer) { return EditableIn(0)(layer) && layer.IsCalculationLayer(); }

}  // namespace

CLayerTable::CLayerTable() = default;

// Layers filed in the map belong to the table and die with it.
CLayerTable::~CLayerTable() { DeleteAll(); }

// Walks the layers in the map's order, which is neither by handle nor by name. A visitor returns
// true to go on and false to end the walk; layers the filter rejects are passed over without
// ending it. Each entry is dereferenced, so the map must hold no null layer; Repair, which can
// meet one, runs its own loop.
template <typename Visit>
void CLayerTable::VisitLayers(const LayerFilter& filter, Visit&& visit) const {
  for (POSITION pos = m_layers.GetStartPosition(); pos;) {
    int handle = 0;
    CLayer* layer = nullptr;
    m_layers.GetNextAssoc(pos, handle, layer);
    if (filter(*layer) && !visit(*layer)) return;
  }
}

// Adds up what the layers return; no matching layer gives 0.
int CLayerTable::SumOver(const LayerFilter& filter, const std::function<int(CLayer&)>& value) const {
  int sum = 0;
  VisitLayers(filter, [&](CLayer& layer) {
    sum += value(layer);
    return true;
  });
  return sum;
}

// Ends the walk at the first layer that passes the test, so later layers may never be asked.
bool CLayerTable::AnyOf(const LayerFilter& filter, const std::function<bool(CLayer&)>& test) const {
  bool found = false;
  VisitLayers(filter, [&](CLayer& layer) {
    found = test(layer);
    return !found;
  });
  return found;
}

// ---- Archive

void CLayerTable::StoreRecord(CArchive& ar, const LayerMap& layers) const {
  // Record layout: the count, then a handle and an object for each layer, then the handle counter,
  // the current layer's handle (0 for none) and the node layer's handle. Serialize reads it back
  // in exactly this order, so a change here needs the same change there.
  ar.WriteCount(ULONGLONG(layers.GetCount()));
  for (POSITION pos = layers.GetStartPosition(); pos;) {
    int handle = 0;
    CLayer* layer = nullptr;
    layers.GetNextAssoc(pos, handle, layer);
    ar << handle;
    ar.WriteObject(layer);
  }
  ar << m_nextHandle << (m_currentLayer ? m_currentLayer->GetHandle() : 0) << GetNodeLayerHandle();
}

void CLayerTable::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    StoreRecord(ar, m_layers);
    return;
  }
  // Loading replaces the contents: the old layers are deleted before the first byte is read, so a
  // failed load doesn't bring them back.
  DeleteAll();
  // The map files each layer first in its bucket: filed in reverse, the layers walk in the order
  // they were read, so a table stored again after loading gives the same bytes.
  std::vector<CLayer*> read;
  // Clears the list after filing it, so the second call in the catch block adds nothing when the
  // failure came after the layers were already filed.
  const auto fileRead = [&] {
    for (auto it = read.rbegin(); it != read.rend(); ++it) m_layers[(*it)->GetHandle()] = *it;
    read.clear();
  };
  try {
    const ULONGLONG count = ar.ReadCount();
    // The smallest size of one layer in the archive is passed along with the count: a 4-byte
    // handle and a 2-byte WORD, 6 bytes together.
    ar.CheckCount(count, sizeof(int) + sizeof(WORD));
    std::unordered_set<int> handles;
    for (ULONGLONG i = 0; i < count; ++i) {
      int handle = 0;
      ar >> handle;
      auto* layer = static_cast<CLayer*>(ar.ReadObject(RUNTIME_CLASS(CLayer)));
      if (!layer) AfxThrowArchiveException(CArchiveException::badIndex);
      // Layers are filed under their own handle; a record that disagrees, or names one twice, is
      // malformed.
      if (layer->GetHandle() != handle || !handles.insert(handle).second) {
        delete layer;
        AfxThrowArchiveException(CArchiveException::badIndex);
      }
      layer->SetColorTable(m_colorTable);
      read.push_back(layer);
    }
    fileRead();
    int counter = 0, current = 0, node = 0;
    ar >> counter >> current >> node;
    m_nextHandle = counter;
    // With a stored counter of 5 and layers 5 and 6 on file, the call returns 7 and leaves the
    // counter on 8; assigning the result sets it back to 7, which is still free.
    m_nextHandle = NextLayerHandle();  // the counter ends on the first unused handle itself
    m_currentLayer = FindLayer(current);
    CLayer* nodeLayer = FindLayer(node);
    // The stored handle may name an ordinary layer, so the class is checked before the cast; a
    // mismatch counts as no node layer and leads to Repair.
    m_nodeLayer = nodeLayer && nodeLayer->IsKindOf(RUNTIME_CLASS(CNodeLayer)) ? static_cast<CNodeLayer*>(nodeLayer)
                                                                              : nullptr;
    if (!m_currentLayer || !m_nodeLayer) Repair();
  } catch (...) {
    // On a failed read the layers read so far are kept and Repair supplies a current and a node
    // layer, so the table is complete when the caller receives the rethrown exception.
    fileRead();
    Repair();
    throw;
  }
}

// Finds both special layers again from the layers themselves: the node layer by its class, the
// current one by being the default layer. If several qualify, the last one in the walk wins.
// Layers that are null or failed to load are dropped, and a special layer that is still missing is
// created.
void CLayerTable::Repair() {
  m_currentLayer = nullptr;
  m_nodeLayer = nullptr;
  // Bad layers are only noted during the walk and removed afterwards, so the map doesn't change
  // under the position being walked.
  std::vector<int> failed;
  for (POSITION pos = m_layers.GetStartPosition(); pos;) {
    int handle = 0;
    CLayer* layer = nullptr;
    m_layers.GetNextAssoc(pos, handle, layer);
    if (!layer || layer->HasLoadFailed()) {
      failed.push_back(handle);
      continue;
    }
    if (layer->IsKindOf(RUNTIME_CLASS(CNodeLayer))) m_nodeLayer = static_cast<CNodeLayer*>(layer);
    if (layer->IsDefaultLayer()) m_currentLayer = layer;
  }
  for (int handle : failed) {
    CLayer* layer = nullptr;
    m_layers.Lookup(handle, layer);
    m_layers.RemoveKey(handle);
    delete layer;
  }
  // Must come after the removal above: CreateDefaultLayer searches by name through VisitLayers,
  // which would dereference a null layer left in the map.
  if (!m_nodeLayer) m_nodeLayer = CreateNodeLayer();
  if (!m_currentLayer) m_currentLayer = CreateDefaultLayer();
  // Makes the layers' current flags agree with the pointer, since the default layer chosen here
  // need not be the one that carried the flag.
  SetCurrentLayer(m_currentLayer->GetHandle());
}

// Writes just the given entities, grouped under empty duplicates of their layers, in the same
// record layout as a whole table. The duplicates only borrow the entities. The array must hold no
// null entry; an archive that is loading is left alone.
void CLayerTable::StoreLayersOfEntities(CArchive& ar, const CPtrArray& entities) const {
  if (!ar.IsStoring()) return;
  LayerMap copies;
  for (INT_PTR i = 0; i < entities.GetSize(); ++i) {
    auto* entity = static_cast<CEntity*>(entities[i]);
    const CEntitySet* owner = entity->GetOwner();
    // Only entities of this table's layers have a layer to go with.
    if (!owner || FindLayer(owner->GetHandle()) != owner) continue;
    // The first entity of a layer makes the map add a null entry, which the next line fills; later
    // entities of that layer reuse the duplicate. Ten entities from two layers thus give two
    // records.
    CLayer*& copy = copies[owner->GetHandle()];
    if (!copy) copy = static_cast<CLayer*>(owner->DuplicateEmpty());
    copy->InsertEntity(entity);
  }
  // Runs on leaving the function, also when writing throws. DetachAll has to come before the
  // delete, so that the borrowed entities don't go with the duplicate.
  struct Cleanup {
    LayerMap& copies;
    ~Cleanup() {
      for (POSITION pos = copies.GetStartPosition(); pos;) {
        int handle = 0;
        CLayer* copy = nullptr;
        copies.GetNextAssoc(pos, handle, copy);
        copy->DetachAll();
        delete copy;
      }
    }
  } cleanup{copies};
  // The counter and the current and node handles written are this table's own, even if those
  // layers are not among the duplicates. A load that then can't find one of them goes through
  // Repair.
  StoreRecord(ar, copies);
}

// ---- Lifecycle

void CLayerTable::CopyFrom(const CLayerTable& source) {
  if (&source == this) return;
  m_layers.RemoveAll();
  m_nextHandle = source.m_nextHandle;
  m_colorTable = source.m_colorTable;
  // Layers come over as empty duplicates under their old handles, so a layer of the copy can be
  // matched with its source by handle. The entities stay behind, and the document pointer is not
  // taken over.
  source.VisitLayers(AllLayers, [&](CLayer& layer) {
    m_layers[layer.GetHandle()] = static_cast<CLayer*>(layer.DuplicateEmpty());
    return true;
  });
  // The source's pointers lead to its own layers, so both special layers are looked up again among
  // the duplicates: the current one by its flag, the node layer by its handle and class.
  FindCurrentLayerByFlag();
  CLayer* node = FindLayer(source.GetNodeLayerHandle());
  m_nodeLayer = node && node->IsKindOf(RUNTIME_CLASS(CNodeLayer)) ? static_cast<CNodeLayer*>(node) : nullptr;
}

// Layers are matched by name, not by handle, so the entities may come from another table where the
// same name has another handle. Entities with no owner, or whose layer name is unknown here, are
// skipped; the result is 1 in every case.
int CLayerTable::AddEntityCopiesByLayerName(const CEntsGroup& entities) {
  for (const CEntity* entity : entities.Entities()) {
    if (!entity || !entity->GetOwner()) continue;
    CLayer* layer = FindLayerByName(entity->GetOwner()->GetName());
    if (!layer) continue;
    CEntity* copy = entity->Clone();
    copy->SetOwner(layer);
    // The layer takes over the copy only if the insertion succeeds; a refused copy is still ours
    // and is deleted.
    if (!layer->InsertEntity(copy)) delete copy;
  }
  return 1;
}

// The counter is set back before any layer is created, so the default layer gets kFirstHandle and
// the node layer the handle after it.
void CLayerTable::Reset() {
  DeleteAll();
  m_nextHandle = kFirstHandle;
  m_currentLayer = CreateDefaultLayer();
  m_nodeLayer = CreateNodeLayer();
}

// Returns a handle under which no layer is filed, starting at the counter and skipping those in
// use.
int CLayerTable::NextLayerHandle() {
  // A counter at the end of the int range (a file can hold one) goes on from the first handle.
  const auto after = [](int handle) { return handle == INT_MAX ? kFirstHandle : handle + 1; };
  int handle = m_nextHandle;
  while (m_layers.PLookup(handle)) handle = after(handle);
  // The counter moves past the handle given out, even if the caller never files a layer under it.
  // After INT_MAX it stands on kFirstHandle again, and handles in use are then skipped by the loop
  // above.
  m_nextHandle = after(handle);
  return handle;
}

void CLayerTable::AttachDocument(IModelDocument* document) {
  // Kept because NewLayer gives it to layers created later. A null document detaches the layers
  // but leaves them their colour table.
  m_document = document;
  VisitLayers(AllLayers, [&](CLayer& layer) {
    layer.SetColorTable(m_colorTable);
    // A model of many entities is walked once, not once for each of the three.
    if (document) layer.AttachLoaded(document, document->GetBlockTable(), document->GetViewOptions(0));
    else layer.SetDocument(nullptr);
    return true;
  });
}

void CLayerTable::UpdateAllEntityRelationships() {
  VisitLayers(AllLayers, [&](CLayer& layer) {
    layer.LinkEntities(*this);
    return true;
  });
}

// Empties the working group as well, since its entities may belong to the layers just deleted. The
// handle counter, the document and the colour table stay; Reset is what starts the handles afresh.
void CLayerTable::DeleteAll() {
  for (POSITION pos = m_layers.GetStartPosition(); pos;) {
    int handle = 0;
    CLayer* layer = nullptr;
    m_layers.GetNextAssoc(pos, handle, layer);
    delete layer;
  }
  m_layers.RemoveAll();
  m_currentLayer = nullptr;
  m_nodeLayer = nullptr;
  m_workingGroup.RemoveAll();
}

int CLayerTable::GetMemorySize() const {
  // Each computed entity counts 4 bytes, or 8 when the group also has its handle array. Layers of
  // 1000 bytes and 10 entities with handles give 1000 + 24 + 80 = 1104.
  const int perEntity = m_workingGroup.GetHandleArray() ? 8 : 4;
  return SumOver(AllLayers, [](const CLayer& layer) { return layer.GetMemorySize(); }) + 24 +
         perEntity * m_workingGroup.GetSize();
}

InfoTreeItem CLayerTable::FillInfoTree(IInfoTreeSink& tree, InfoTreeItem parent) const {
  CString text;
  text.Format(ModelString(model_ids::kLayerTable), GetLayerCount());
  const InfoTreeItem item = tree.InsertItem(text, 5, parent);
  text.Format(ModelString(model_ids::kEntityCount), long(GetEntityCount()));
  tree.InsertItem(text, 63, item);
  // Whole kilobytes by integer division: 1535 bytes show as 1, and anything under 1024 as 0.
  text.Format(ModelString(model_ids::kMemoryKB), geo::FormatNumber(GetMemorySize() / 1024, 0, 3).GetString());
  tree.InsertItem(text, 69, item);
  VisitLayers(AllLayers, [&](CLayer& layer) {
    layer.FillInfoTree(tree, item);
    return true;
  });
  return item;
}

// ---- Draw batches, display lists, device contexts

void CLayerTable::FillDrawBatchForPane(DWORD viewOptions, IDrawBatch& batch, const CMat4x4* m, short pane) {
  VisitLayers(VisibleIn(pane), [&](CLayer& layer) {
    layer.AddToDrawBatch(viewOptions, batch, m);
    return true;
  });
}

void CLayerTable::FillUnlockedDrawBatchForPane(DWORD viewOptions, IDrawBatch& batch, short pane) {
  // Visibility is read in the pane being drawn but the lock in pane 0, so EditableIn(pane) would
  // select other layers whenever the lock differs between panes.
  const auto unlockedVisible = [pane](const CLayer& layer) { return layer.IsVisible(pane) && !layer.IsLocked(0); };
  VisitLayers(unlockedVisible, [&](CLayer& layer) {
    layer.AddToDrawBatch(viewOptions, batch, nullptr);
    return true;
  });
}

void CLayerTable::FillEditableDrawBatch(DWORD viewOptions, IDrawBatch& batch, const CMat4x4* m) {
  VisitLayers(EditableIn(0), [&](CLayer& layer) {
    layer.AddUnselectedToDrawBatch(viewOptions, batch, m);
    return true;
  });
}

// Complements FillEditableDrawBatch: both use pane 0 and leave out selected entities, and each
// visible layer is either locked or not, so the two together cover every visible layer exactly
// once.
void CLayerTable::FillLockedDrawBatch(DWORD viewOptions, IDrawBatch& batch) {
  const auto lockedVisible = [](const CLayer& layer) { return layer.IsVisible(0) && layer.IsLocked(0); };
  VisitLayers(lockedVisible, [&](CLayer& layer) {
    layer.AddUnselectedToDrawBatch(viewOptions, batch, nullptr);
    return true;
  });
}

void CLayerTable::DeleteAllDisplayLists() {
  VisitLayers(AllLayers, [](CLayer& layer) {
    layer.DeleteDisplayLists();
    return true;
  });
}

void CLayerTable::BuildAllDisplayLists() {
  VisitLayers(AllLayers, [](CLayer& layer) {
    layer.BuildDisplayLists();
    return true;
  });
}

void CLayerTable::UpdateAllDisplayLists() {
  VisitLayers(AllLayers, [](CLayer& layer) {
    layer.UpdateDisplayLists();
    return true;
  });
}

void CLayerTable::DrawToDC(CDC* dc, short pane, int mode) const {
  VisitLayers(VisibleIn(pane), [&](CLayer& layer) {
    layer.DrawToDC(dc, mode);
    return true;
  });
}

void CLayerTable::DrawCalculationToDC(CDC* dc, short pane, int mode) const {
  VisitLayers(VisibleCalculationIn(pane), [&](CLayer& layer) {
    layer.DrawToDC(dc, mode);
    return true;
  });
}

// Visits the same layers as DrawSelectedCalculationToDC; only the part of each layer that is drawn
// differs, so the filters of the two must stay the same.
void CLayerTable::DrawUnselectedCalculationToDC(CDC* dc, short pane, int mode) const {
  VisitLayers(VisibleCalculationIn(pane), [&](CLayer& layer) {
    layer.DrawUnselectedToDC(dc, mode);
    return true;
  });
}

void CLayerTable::DrawSelectedCalculationToDC(CDC* dc, short pane, int mode) const {
  VisitLayers(VisibleCalculationIn(pane), [&](CLayer& layer) {
    layer.DrawSelectedToDC(dc, mode);
    return true;
  });
}

// ---- Queries

bool CLayerTable::HasEntities() const {
  return AnyOf(AllLayers, [](const CLayer& layer) { return !layer.IsEmpty(); });
}

int CLayerTable::GetEntityCount() const {
  return SumOver(AllLayers, [](const CLayer& layer) { return layer.GetCount(); });
}

int CLayerTable::CountVisibleEntitiesOfKind(DWORD mask) const {
  return SumOver(VisibleIn(0), [&](CLayer& layer) { return layer.CountVisibleOfKinds(&mask); });
}

bool CLayerTable::AnyEntityReferencesName(const char* name) const {
  return AnyOf(AllLayers, [&](CLayer& layer) { return layer.UsesBlock(name); });
}

bool CLayerTable::AnyEntityUsesTexture(int id) const {
  return AnyOf(AllLayers, [&](CLayer& layer) { return layer.UsesTexture(id); });
}

bool CLayerTable::HasCalculationEntities() const {
  const std::uint64_t anyKind = 0;
  // Asks every layer, whether or not it is marked for calculation; it is the entities' kinds that
  // count here.
  return AnyOf(AllLayers, [&](CLayer& layer) { return layer.HasCalcKinds64(&anyKind); });
}

// Counts whole layers: an entity hidden by itself still counts, as only the layer's state is
// tested. CountVisibleEntitiesOfKind is the one that asks the layers for visible entities.
int CLayerTable::CountEditableEntities(short pane) const {
  return SumOver(EditableIn(pane), [](const CLayer& layer) { return layer.GetCount(); });
}

int CLayerTable::CountVisibleLayerEntities(short pane) const {
  return SumOver(VisibleIn(pane), [](const CLayer& layer) { return layer.GetCount(); });
}

// Shared body of the callback walks below, which differ only in their filter. The three pointers
// go to the layers untouched, and the result is 1 whatever the callbacks return.
int CLayerTable::ForEachIn(const LayerFilter& filter, EntityCallback callback, void* user, void* context, void* extra) {
  VisitLayers(filter, [&](CLayer& layer) {
    layer.ForEach(callback, user, context, extra);
    return true;
  });
  return 1;
}

int CLayerTable::ForEachEntityOfFlaggedLayers(EntityCallback callback, void* user, void* context, void* extra,
                                              DWORD flags) {
  return ForEachIn(Carrying(flags), callback, user, context, extra);
}

int CLayerTable::ForEachEditableEntity(EntityCallback callback, void* user, void* context, void* extra) {
  return ForEachIn(EditableIn(0), callback, user, context, extra);
}

int CLayerTable::ForEachVisibleCalcEntity(EntityCallback callback, void* user, void* context, void* extra) {
  return ForEachIn(VisibleCalculationIn(0), callback, user, context, extra);
}

int CLayerTable::ForEachEditableCalcEntity(EntityCallback callback, void* user, void* context, void* extra) {
  return ForEachIn(EditableCalculation, callback, user, context, extra);
}

int CLayerTable::CollectEntitiesOfKind(CEntsGroup& group, DWORD mask) const {
  return CollectEntitiesOfKindInFlaggedLayers(group, mask, 0);
}

// The group isn't emptied first, so what the caller left in it counts in the result: 3 entities
// before and 2 added give 5. Most simple collectors below return the group's size in the same way.
int CLayerTable::CollectEntitiesOfKindInFlaggedLayers(CEntsGroup& group, DWORD mask, DWORD flags) const {
  // The comma drops the layer's own result and returns true, so a layer that finds nothing doesn't
  // end the walk.
  VisitLayers(Carrying(flags), [&](CLayer& layer) { return layer.CollectOfKinds(group, mask), true; });
  return group.GetSize();
}

bool CLayerTable::CollectEntitiesOfFlaggedLayers(CPtrArray& out, DWORD flags) const {
  VisitLayers(Carrying(flags), [&](CLayer& layer) { return layer.GetEntities(out), true; });
  // Tells whether the array holds anything at all, including entries it had before the call.
  return out.GetSize() > 0;
}

int CLayerTable::CollectAllEntities(CPtrArray& out) const {
  VisitLayers(AllLayers, [&](CLayer& layer) { return layer.GetEntities(out), true; });
  return int(out.GetSize());
}

int CLayerTable::GetEntityHandles(int* out, int count) const {
  // One index runs on through all layers, so each continues where the last one stopped. With room
  // for 5 and layers of 3 and 4 entities, the index goes 0, 3, 5 and the walk ends. The result of
  // 1 doesn't say how many handles were written.
  int index = 0;
  VisitLayers(AllLayers, [&](CLayer& layer) { return layer.CopyHandles(out, count, &index), index < count; });
  return 1;
}

int CLayerTable::CollectEntitiesOfClass(CEntsGroup& group, const CRuntimeClass* runtimeClass) const {
  VisitLayers(AllLayers, [&](CLayer& layer) { return layer.CollectOfClass(group, runtimeClass), true; });
  return group.GetSize();
}

int CLayerTable::CollectSelectableEntities(CEntsGroup& group) const {
  VisitLayers(EditableIn(0), [&](CLayer& layer) { return layer.CollectVisibleUnlocked(group), true; });
  return group.GetSize();
}

int CLayerTable::CollectUnsyncedEntitiesOfKind(CEntsGroup& group, DWORD mask, DWORD flags) const {
  VisitLayers(Carrying(flags), [&](CLayer& layer) { return layer.CollectUnsynchronisedOfKinds(group, mask), true; });
  return group.GetSize();
}

int CLayerTable::CollectShadowCasters(CEntsGroup& group) const {
  VisitLayers(VisibleIn(0), [&](CLayer& layer) { return layer.CollectShadowCasters(group), true; });
  return group.GetSize();
}

int CLayerTable::CollectHostApprovedLines(CEntsGroup& group, IModelDocument& document) const {
  VisitLayers(CalculationLayers, [&](CLayer& layer) { return layer.CollectBarsAccepted(group, document), true; });
  return group.GetSize();
}

int CLayerTable::CollectHostApprovedLinesClearing(CEntsGroup& group, IModelDocument& document) const {
  VisitLayers(CalculationLayers, [&](CLayer& layer) { return layer.CollectBarsClaimed(group, document), true; });
  return group.GetSize();
}

int CLayerTable::CollectParametricEntities(CEntsGroup& group) const {
  VisitLayers(AllLayers, [&](CLayer& layer) { return layer.CollectParametric(group), true; });
  return group.GetSize();
}

void CLayerTable::FindWallConnections(const CEntity& wall, CEntsGroup& atStart, CEntsGroup& atEnd) const {
  VisitLayers(VisibleIn(0), [&](CLayer& layer) { return layer.FindWallsTouching(wall, atStart, atEnd), true; });
}

int CLayerTable::CollectVisibleWallsAndSurfaces(CEntsGroup& group) const {
  constexpr DWORD kWallsAndSurfaces = 0x100100;
  VisitLayers(VisibleIn(0), [&](CLayer& layer) { return layer.CollectOfKinds(group, kWallsAndSurfaces), true; });
  return group.GetSize();
}

int CLayerTable::CountAdjacentWalls(const CEntity& wall, int first, int second) const {
  // The wall does the counting itself, layer by layer; an entity that doesn't implement
  // IWallAdjacency has no neighbours to count and gives 0.
  const auto* adjacency = dynamic_cast<const IWallAdjacency*>(&wall);
  if (!adjacency) return 0;
  return SumOver(CalculationLayers, [&](const CLayer& layer) { return adjacency->CountAdjacentWalls(layer, first, second); });
}

void CLayerTable::ListLayers(CObArray& out) const {
  VisitLayers(AllLayers, [&](CLayer& layer) { return out.Add(&layer), true; });
}

// Inserts each layer at its place in an array kept in name order. The comparison is strcmp's, by
// byte: "Zapata" comes before "acero". The array must be empty on entry or hold layers already in
// this order.
void CLayerTable::ListLayersByName(CObArray& out) const {
  VisitLayers(AllLayers, [&](CLayer& layer) {
    INT_PTR at = 0;
    const auto nameAt = [&](INT_PTR i) -> const CString& { return static_cast<CLayer*>(out[i])->GetName(); };
    while (at < out.GetSize() && strcmp(nameAt(at), layer.GetName()) < 0) ++at;
    // Of several layers with the same name, only the first one met in the walk is listed.
    if (at < out.GetSize() && nameAt(at) == layer.GetName()) return true;
    out.InsertAt(at, &layer);
    return true;
  });
}

int CLayerTable::ForEachEntityRelation(CMapStringToPtr& argument) const {
  VisitLayers(AllLayers, [&](CLayer& layer) { return layer.CollectUsedBlocks(argument), true; });
  return 1;
}

// The first layer with a box overwrites the caller's and later ones extend it, so the box needs no
// preparation and its old contents don't count. If no layer has one, it is left as it was and the
// result is false.
bool CLayerTable::GetBoundingCube(CBoundingCube& box, DWORD flags) const {
  bool any = false;
  VisitLayers(Carrying(flags), [&](CLayer& layer) {
    CBoundingCube own;
    if (!layer.GetBoundingCube(own)) return true;
    if (any) box.Add(own);
    else box = own;
    any = true;
    return true;
  });
  return any;
}

// The box holds a minimum and a maximum for each axis in turn: even indexes take the smaller
// value, odd ones the larger. The count is in and out: 0 on entry lets the first layer overwrite
// the box, a higher one extends extents already there, so several calls can share a box.
bool CLayerTable::GetViewBox(int argument, const CMat4x4& m, double box[6], short pane, int& count) const {
  VisitLayers(VisibleIn(pane), [&](CLayer& layer) {
    double own[6];
    if (!layer.GetExtents(argument, m, own)) return true;
    for (int i = 0; i < 6; ++i)
      box[i] = count == 0 ? own[i] : i % 2 == 0 ? std::min(box[i], own[i]) : std::max(box[i], own[i]);
    ++count;
    return true;
  });
  if (count < 1) return false;
  // False only if the box is flat along both of the first two axes. Extents 0 to 10 by 5 to 5
  // still pass; a single point doesn't.
  return !IsNearZero(box[1] - box[0]) || !IsNearZero(box[3] - box[2]);
}

// Leaves its result in the working group for GetComputedHandles and returns the size that call
// needs. Each new computation, by plane or by point, discards the previous one.
int CLayerTable::ComputeEntitiesInPlane(const CPlane& plane, bool calculationOnly) {
  m_workingGroup.RemoveAll();
  const LayerFilter filter = calculationOnly ? LayerFilter(CalculationLayers) : LayerFilter(AllLayers);
  VisitLayers(filter, [&](CLayer& layer) { return layer.CollectInPlane(m_workingGroup, plane, false), true; });
  return m_workingGroup.GetSize();
}

int CLayerTable::ComputeEntitiesInPoint(const CVector& point, bool calculationOnly) {
  m_workingGroup.RemoveAll();
  const LayerFilter filter = calculationOnly ? LayerFilter(CalculationLayers) : LayerFilter(AllLayers);
  VisitLayers(filter, [&](CLayer& layer) { return layer.CollectNearPoint(m_workingGroup, point, 0), true; });
  return m_workingGroup.GetSize();
}

bool CLayerTable::GetComputedHandles(int* out, int size) const {
  // Too small an array gets nothing, not a part: 12 computed entities and room for 10 give false
  // with the array untouched.
  if (size < m_workingGroup.GetSize()) return false;
  m_workingGroup.GetHandles(out, size);
  return true;
}

int CLayerTable::CollectColors(CColorMap& colors) const {
  VisitLayers(AllLayers, [&](CLayer& layer) { return layer.CollectUsedColors(colors), true; });
  return 1;
}

int CLayerTable::CountFlaggedLayerQuery(const CBoundingCube& box, DWORD mask, int, DWORD flags) const {
  return SumOver(Carrying(flags), [&](CLayer& layer) {
    // The group exists only because the layer needs somewhere to collect; it is dropped after each
    // layer and just the count is kept.
    CEntsGroup found;
    return layer.CollectIntersecting(found, box, &mask);
  });
}

int CLayerTable::CollectKindMatches(CEntsGroup& group, DWORD mask, int argument, bool visibleOnly) const {
  // Both arms are wrapped in LayerFilter because a capturing lambda and a plain function have no
  // common type for the conditional operator.
  const LayerFilter filter = visibleOnly ? LayerFilter(VisibleIn(0)) : LayerFilter(AllLayers);
  // visibleOnly works twice: it limits the layers here and is passed on for the entities within
  // them. The result is the sum of what the layers report, not the group's size.
  return SumOver(filter, [&](CLayer& layer) { return layer.CollectFiltered(group, &mask, argument, visibleOnly); });
}

int CLayerTable::CollectVisibleMatches(int first, int second, CEntsGroup& group) const {
  return SumOver(VisibleIn(0), [&](CLayer& layer) { return layer.CollectVisibleMatching(first, second, group); });
}

int CLayerTable::CollectApprovedLinesPassingTest(int argument, CEntsGroup& group, IModelDocument& document) const {
  // Unlike the collectors that add to a group, this one and CollectLinesPassingTest start from an
  // empty one, so the size returned is this call's result alone.
  group.RemoveAll();
  VisitLayers(CalculationLayers,
              [&](CLayer& layer) { return layer.CollectBarsAcceptedMatching(argument, group, document), true; });
  return group.GetSize();
}

int CLayerTable::CollectLinesPassingTest(int argument, CEntsGroup& group) const {
  group.RemoveAll();
  VisitLayers(CalculationLayers, [&](CLayer& layer) { return layer.CollectBarsMatching(argument, group), true; });
  return group.GetSize();
}

int CLayerTable::CollectEditableEntities(CEntitySet& target) const {
  VisitLayers(EditableIn(0), [&](CLayer& layer) { return layer.CollectEntities(target), true; });
  return 1;
}

bool CLayerTable::CollectEntitiesInRegion(short pane, POINT point, CEntsGroup& group, bool calculationOnly) const {
  // The active pane must be turned into a real index before the view options and the layers' flags
  // are read with it. Without a document it becomes pane 0, with render mode 0.
  if (pane == kActivePane) pane = m_document ? short(m_document->GetActivePane()) : 0;
  const int renderMode = m_document ? int(m_document->GetViewOptions(pane)) : 0;
  // Locked layers are hit as well; only visibility, and on request the calculation mark, limits
  // the search. CollectEntitiesInsideRect leaves locked layers out.
  VisitLayers(
      [&](const CLayer& layer) { return layer.IsVisible(pane) && (!calculationOnly || layer.IsCalculationLayer()); },
      [&](CLayer& layer) { return layer.CollectHitOnScreen(renderMode, point, group), true; });
  return group.GetSize() > 0;
}

bool CLayerTable::CollectEntitiesInsideRect(int argument, const RECT& rect, CEntsGroup& group) const {
  VisitLayers(EditableIn(0), [&](CLayer& layer) { return layer.CollectInsideRect(argument, rect, group), true; });
  return group.GetSize() > 0;
}

int CLayerTable::RemoveEntityReferences(const int* handles, int count) {
  constexpr DWORD kWallsAndSurfaces = 0x100100;
  CEntsGroup hosts;
  VisitLayers(CalculationLayers, [&](CLayer& layer) { return layer.CollectOfKinds(hosts, kWallsAndSurfaces), true; });
  // Every host is called once for every handle: 200 hosts and 3 handles make 600 calls.
  for (CEntity* host : hosts.Entities())
    for (int i = 0; i < count; ++i) host->SurfaceWallQuery25(handles[i]);
  return 1;
}

// ---- Layers

CLayer* CLayerTable::NewLayer(CLayer* layer, short color, DWORD flags) {
  // Takes over a freshly made layer, sets the same flags in every pane and files it. The handle is
  // set on the layer before filing, so the map's key and the layer's own handle agree, as
  // Serialize demands when loading; being unused, it can't displace another layer.
  layer->SetColorTable(m_colorTable);
  layer->SetDocument(m_document);
  layer->SetColor(color);
  for (short pane = 0; pane < kPaneCount; ++pane) layer->SetAllFlags(flags, pane);
  layer->SetHandle(NextLayerHandle());
  m_layers[layer->GetHandle()] = layer;
  return layer;
}

CLayer* CLayerTable::CreateLayer(const CString& name, short color, DWORD flags) {
  // A layer that already has the name is returned as it is, and the colour and flags passed in are
  // ignored. This keeps names unique among layers created here.
  if (CLayer* existing = FindLayerByName(name)) return existing;
  return NewLayer(new CLayer(name), color, flags);
}

CLayer* CLayerTable::CreateDefaultLayer() {
  return CreateLayer(kDefaultLayerName, 7, layer_flags::kDefaultLayer);
}

// Doesn't look for the name first, since a plain layer that had it couldn't serve as a CNodeLayer.
// Callers make sure that there is no node layer yet.
CNodeLayer* CLayerTable::CreateNodeLayer() {
  return static_cast<CNodeLayer*>(NewLayer(new CNodeLayer(kNodeLayerName), 7, layer_flags::kNodeLayer));
}

int CLayerTable::AddLayer(CLayer* layer) {
  CLayer* filed = FindLayer(layer->GetHandle());
  // A handle held by another layer is refused with 0 and the caller keeps its layer; adding the
  // same layer again is harmless. Once filed, the layer belongs to the table. The counter isn't
  // moved, as NextLayerHandle skips handles in use anyway.
  if (filed && filed != layer) return 0;
  m_layers[layer->GetHandle()] = layer;
  return 1;
}

// On success the layer is deleted and the caller's pointer is dead; on 0 nothing has changed.
int CLayerTable::RemoveLayer(CLayer* layer) {
  // The node layer stays: the node services rely on it.
  if (!layer || layer == m_nodeLayer || FindLayer(layer->GetHandle()) != layer) return 0;
  // The layer must leave the map before a fallback is sought: when the default layer itself is
  // removed, CreateDefaultLayer would otherwise find it by name and make current the very layer
  // about to be deleted.
  m_layers.RemoveKey(layer->GetHandle());
  if (layer == m_currentLayer) {
    m_currentLayer = nullptr;
    if (CLayer* fallback = CreateDefaultLayer()) SetCurrentLayer(fallback->GetHandle());
  }
  // Walks a copy of the list because Remove changes the original, and runs before the delete,
  // while the entities can still be asked for their owner.
  for (CEntity* entity : std::vector<CEntity*>(m_workingGroup.Entities()))
    if (entity && entity->GetOwner() == layer) m_workingGroup.Remove(entity);
  delete layer;
  return 1;
}

// Without a flagged layer the pointer stays as it was and the result is 0.
int CLayerTable::FindCurrentLayerByFlag() {
  CLayer* flagged = FindFlaggedCurrentLayer();
  if (!flagged) return 0;
  m_currentLayer = flagged;
  return 1;
}

// Visits every layer without stopping at the match, so that the flag is cleared on all the others.
// The handle should be that of a filed layer.
bool CLayerTable::SetCurrentLayer(int handle) {
  bool matched = false;
  VisitLayers(AllLayers, [&](CLayer& layer) {
    layer.SetCurrentFlag(layer.GetHandle() == handle);
    if (layer.GetHandle() == handle) {
      m_currentLayer = &layer;
      matched = true;
    }
    return true;
  });
  return matched;
}

int CLayerTable::SetLayerName(int handle, const CString& name) {
  CLayer* layer = FindLayer(handle);
  if (!layer) return 0;
  const CLayer* holder = FindLayerByName(name);
  // Giving a layer the name it already has is allowed; a name held by another layer is refused
  // with 0.
  if (holder && holder != layer) return 0;
  layer->SetName(name);
  return 1;
}

CLayer* CLayerTable::FindLayer(int handle) const {
  CLayer* layer = nullptr;
  // Lookup only reads, whereas the map's index operator would add an entry for an unknown handle.
  return m_layers.Lookup(handle, layer) ? layer : nullptr;
}

CLayer* CLayerTable::FindLayerByName(const char* name) const {
  CLayer* found = nullptr;
  VisitLayers(AllLayers, [&](CLayer& layer) {
    if (layer.HasName(name)) found = &layer;
    return !found;
  });
  return found;
}

CLayer* CLayerTable::GetFirstLayer() const {
  CLayer* first = nullptr;
  // Returning false ends the walk on the first layer; an empty table gives null.
  VisitLayers(AllLayers, [&](CLayer& layer) { return first = &layer, false; });
  return first;
}

// Finds its place again from the start on each call, so the caller keeps a handle and no map
// position. A loop over 100 layers therefore makes about 5,000 visits. Null follows the last layer
// and also an unknown handle.
CLayer* CLayerTable::GetNextLayer(int handle) const {
  CLayer* next = nullptr;
  bool passed = false;
  VisitLayers(AllLayers, [&](CLayer& layer) {
    if (passed) {
      next = &layer;
      return false;
    }
    passed = layer.GetHandle() == handle;
    return true;
  });
  return next;
}

CLayer* CLayerTable::FindFlaggedCurrentLayer() const {
  CLayer* found = nullptr;
  VisitLayers(AllLayers, [&](CLayer& layer) {
    if (layer.IsCurrent()) found = &layer;
    return !found;
  });
  return found;
}

CEntity* CLayerTable::FindNodeAtPoint(const CVector& point, double tolerance) const {
  // The leading :: picks the free function; without it the name would mean this method, which
  // hides it.
  return m_nodeLayer ? ::FindNodeAtPoint(*m_nodeLayer, tolerance, point) : nullptr;
}

CEntity* CLayerTable::FindNode(int handle) const {
  CEntity* entity = m_nodeLayer ? m_nodeLayer->Find(handle) : nullptr;
  // The node layer can answer with an entity that isn't a node; that counts as not found.
  return entity && entity->IsNode() ? entity : nullptr;
}

CEntity* CLayerTable::FindOtherNodeAt(const CEntity* node, const CVector& point) const {
  return m_nodeLayer ? m_nodeLayer->FindOtherNodeAt(point, node) : nullptr;
}

short CLayerTable::SortNodes(int options) {
  // The renumbering function is fetched at each call and may not be set; then, as without a node
  // layer, the result is 0.
  const NodeRenumbering renumber = GetNodeRenumbering();
  return m_nodeLayer && renumber ? renumber(*this, options) : 0;
}

void CLayerTable::AssignNodeIndexes() {
  // Numbers the nodes only while a renumbering is pending, so repeated calls cost nothing; the
  // mark is cleared after the numbering is done.
  if (!m_nodeLayer || !m_nodeLayer->m_renumberingPending) return;
  m_nodeLayer->NumberNodesInOrder();
  m_nodeLayer->m_renumberingPending = 0;
}

void CLayerTable::RegenerateNodeLabels() {
  if (m_nodeLayer) m_nodeLayer->RegenerateNodeLabels();
}

// ---- Block references and nodes

IBlockRefNodes* CLayerTable::FindBlockRef(int handle) const {
  // Requires the node layer although the search covers all layers, because FindFirstNodeOfBlockRef
  // dereferences it on the strength of this result.
  return m_nodeLayer ? dynamic_cast<IBlockRefNodes*>(FindEntity(handle)) : nullptr;
}

INodeEntity* CLayerTable::FindNodeEntity(int handle) const { return dynamic_cast<INodeEntity*>(FindNode(handle)); }

// Rebuilds the list of connected nodes inside the block reference, then reads from it. It has to
// run before FindNextNodeOfBlockRef, which goes on through the same list with the caller's key and
// doesn't rebuild it. The result is 0 if the handle isn't a block reference's.
int CLayerTable::FindFirstNodeOfBlockRef(int blockRefHandle, int* key) {
  IBlockRefNodes* blockRef = FindBlockRef(blockRefHandle);
  if (!blockRef) return 0;
  blockRef->ClearConnectedNodes();
  blockRef->FindConnectedNodes(*m_nodeLayer);
  return blockRef->GetNextConnectedNode(key);
}

int CLayerTable::FindNextNodeOfBlockRef(int blockRefHandle, int* key) {
  IBlockRefNodes* blockRef = FindBlockRef(blockRefHandle);
  return blockRef ? blockRef->GetNextConnectedNode(key) : 0;
}

// The same pattern from the node's side: the node's links are cleared, each block reference on a
// calculation layer is offered to it, and FindNextBlockRefByNode reads on without gathering them
// again.
int CLayerTable::FindFirstBlockRefByNode(int nodeHandle, int* key) {
  INodeEntity* node = FindNodeEntity(nodeHandle);
  if (!node) return 0;
  node->ClearBlockRefLinks();
  constexpr DWORD kBlockRefKind = 0x800;
  CEntsGroup blockRefs;
  VisitLayers(CalculationLayers, [&](CLayer& layer) { return layer.CollectOfKinds(blockRefs, kBlockRefKind), true; });
  for (const CEntity* blockRef : blockRefs.Entities()) node->AddBlockRefLink(*blockRef);
  return node->GetNextBlockRefLink(key);
}

int CLayerTable::FindNextBlockRefByNode(int nodeHandle, int* key) {
  INodeEntity* node = FindNodeEntity(nodeHandle);
  return node ? node->GetNextBlockRefLink(key) : 0;
}

// ---- Presentation

void CLayerTable::FillListCtrl(CListCtrl& list, bool onlyNonEmpty) const {
  int position = 0;
  VisitLayers(AllLayers, [&](CLayer& layer) {
    // The position advances only for inserted layers, so the rows have no gaps: of three layers
    // with the second one empty, the others get 0 and 1.
    if (!onlyNonEmpty || !layer.IsEmpty()) layer.InsertIntoListCtrl(list, position++);
    return true;
  });
}

void CLayerTable::FillComboBox(CComboBoxEx* combo) const {
  // An empty table leaves the combo's old items in place, as the return comes before ResetContent.
  if (!combo || m_layers.IsEmpty()) return;
  combo->ResetContent();
  CObArray layers;
  ListLayersByName(layers);
  for (INT_PTR i = 0; i < layers.GetSize(); ++i) {
    const auto* layer = static_cast<const CLayer*>(layers[i]);
    COMBOBOXEXITEM item{};
    item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_LPARAM;
    item.iItem = i;
    // The structure's text pointer is not const, though inserting an item only reads the text.
    item.pszText = const_cast<char*>(layer->GetName().GetString());
    item.iImage = item.iSelectedImage = layer->GetListImage();
    // The item carries the layer's handle, not its pointer, so a choice can be looked up with
    // FindLayer and comes back null if the layer has gone.
    item.lParam = LPARAM(layer->GetHandle());
    combo->InsertItem(&item);
  }
}

// ---- Entity edits

CEntity* CLayerTable::FindEntity(int handle) const {
  // Asks layer after layer and returns the first match, so a handle is expected to be unique
  // across the table.
  for (POSITION pos = m_layers.GetStartPosition(); pos;) {
    int key = 0;
    CLayer* layer = nullptr;
    m_layers.GetNextAssoc(pos, key, layer);
    if (CEntity* entity = layer->Find(handle)) return entity;
  }
  return nullptr;
}

// A snapshot for looking up many handles through FindEntityIn without walking the map each time.
// Both keep the walk's order and so give FindEntity's answer, as long as no layer is added or
// removed in the meantime.
std::vector<CLayer*> CLayerTable::GetLayersInOrder() const {
  std::vector<CLayer*> layers;
  VisitLayers(AllLayers, [&](CLayer& layer) { return layers.push_back(&layer), true; });
  return layers;
}

CEntity* CLayerTable::FindEntityIn(const std::vector<CLayer*>& layers, int handle) {
  for (const CLayer* layer : layers)
    if (CEntity* entity = layer->Find(handle)) return entity;
  return nullptr;
}

int CLayerTable::DeleteEntity(CEntity* entity) {
  // The computed buffer hands out what it holds: never an entity that is gone.
  m_workingGroup.Remove(entity);
  // An entity without an owner leaves the computed buffer but isn't deleted; the result is then 0.
  CEntitySet* owner = entity ? entity->GetOwner() : nullptr;
  return owner ? owner->RemoveEntity(entity) : 0;
}

bool CLayerTable::MoveEntityToLayer(CEntity* entity, CLayer* target, bool respectFixedLayers) {
  auto* source = static_cast<CLayer*>(entity->GetOwner());
  if (!target || source == target) return false;
  // Both ends count: entities may neither enter nor leave a layer whose entities are fixed.
  if (respectFixedLayers && (target->AreEntitiesFixed() || (source && source->IsLayer() && source->AreEntitiesFixed())))
    return false;
  // Checked before anything is detached, so a refused move leaves the entity where it was.
  const CEntity* filed = target->Find(entity->GetHandle());
  if (filed && filed != entity) return false;  // the target would lose the entity filed there
  if (source) source->DetachEntity(entity);
  entity->SetOwner(target);
  target->AddEntity(entity);
  // The display list is redone only when the layer colour changes: a move between two layers of
  // colour 7 skips it, while an entity that had no layer always gets it.
  if (!source || source->GetColor() != target->GetColor()) entity->UpdateDisplayList();
  return true;
}

bool CLayerTable::SetEntitiesOfCalcLayerState(DWORD mask, bool on) {
  bool any = false;
  VisitLayers(CalculationLayers, [&](CLayer& layer) {
    // The result says whether some calculation layer holds entities, not whether a flag changed.
    // It only records this; the flags are set on every calculation layer.
    any = any || !layer.IsEmpty();
    return layer.SetEntityFlags(mask, on), true;
  });
  return any;
}

int CLayerTable::SetEntitiesInLayerState(int layerHandle, DWORD mask, bool on) {
  CLayer* layer = FindLayer(layerHandle);
  return layer ? layer->SetEntityFlags(mask, on) : 0;
}

void CLayerTable::TransformAll(const CMat4x4& m) {
  VisitLayers(AllLayers, [&](CLayer& layer) { return layer.Transform(m), true; });
}

void CLayerTable::RefreshEntity(CEntity* entity) {
  // An entity without an owner, or held by a set that is no layer, is left alone.
  if (CEntitySet* owner = entity->GetOwner(); owner && owner->IsLayer()) owner->AddEntityCompiled(entity);
}

// ---- Export

int CLayerTable::ExportFirstPass(bim::COpenDWG* target, IProgressDisplay* progress) const {
  const int count = GetLayerCount();
  int done = 0, result = 1;
  VisitLayers(AllLayers, [&](CLayer& layer) {
    // The comma sets the result to 0 and returns false, so the first layer that fails ends the
    // pass.
    if (!layer.PrepareExport(target, 0)) return result = 0, false;
    // This pass covers the first 10 percent: four layers report 2, 5, 7 and 10. The division is
    // reached only from within a visit, so an empty table can't divide by zero.
    if (progress) progress->SetProgress(++done * 10 / count);
    return true;
  });
  return result;
}

int CLayerTable::ExportSecondPass(bim::COpenDWG* target, int options, bool onlyVisible,
                                  IProgressDisplay* progress) const {
  const int count = GetLayerCount();
  int done = 0, result = 1;
  const LayerFilter filter = onlyVisible ? LayerFilter(VisibleIn(0)) : LayerFilter(AllLayers);
  VisitLayers(filter, [&](CLayer& layer) {
    if (!layer.ExportEntities(target, options)) return result = 0, false;
    // Fills the upper half of the progress: with four layers exported the values are 62, 75, 87
    // and 100.
    if (progress) progress->SetProgress(++done * 50 / count + 50);
    return true;
  });
  return result;
}
