// Entities of an associated document kept in step in one layer of this one: a copy carries its
// source's handle plus 0x8000000; a second call updates the copies in place, adds the new ones
// and removes the copies whose sources were not passed again.
#include <map>
#include <unordered_set>

#include "OstrelaBIM/Document/HostEventCatalogue.h"
#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/BlockDocument.h"
#include "OstrelaBIM/Model/NodeLinks.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "OstrelaBIM/Walls/WallOpening.h"

namespace {

// Block options of the call.
constexpr int kCopyBlockIntoCategory = 0x1, kImportBlock = 0x2;
// The host names the category of a copied block through its text event.
constexpr int kCategoryTextKind = 0x10000000;
// What an update keeps of the copy's own drawing flags.
constexpr DWORD kKeptOnUpdate = entity_flags::kAlwaysSolid | entity_flags::kAlwaysWireframe;
constexpr DWORD kSyncRedraw = 0x2e;

// LineQuery14 counts the end nodes that LineQuery15 lists, so this is true for linear elements
// that have them.
bool HasEndNodes(const CEntity& entity) { return entity.LineQuery14() > 0; }

// A copy of a linear element keeps no node of its source's model.
void ClearEndNodes(CEntity& element) {
  if (auto* ends = dynamic_cast<IElementEnds*>(&element))
    for (int end = 0; end < 2; ++end) ends->SetEndNode(end, 0);
}

// Compares point by point in order, so the same points in another order count as different. A
// point that cannot be read also counts as different, which costs a redraw and no more.
bool SameGeometry(const CEntity& a, const CEntity& b) {
  if (a.GetPointCount() != b.GetPointCount()) return false;
  CVector p, q;
  for (int i = 0; i < a.GetPointCount(); ++i)
    if (!a.GetPoint(i, p) || !b.GetPoint(i, q) || !(p == q)) return false;
  return true;
}

}  // namespace

// Finds the block a copy needs by trying, in this order, the document's own block of that name,
// the import through a classified table, and the plain copy into a category. elementCode goes both
// ways: the import replaces it with the host's classification, and the caller gives that code to
// the copy. Null means that no block could be provided.
CBlock* CIGDoc::ProvideSyncBlock(const CIGDoc& source, const CString& name, int options, int hostAnswer,
                                 int& elementCode) {
  if (CBlock* here = m_blocks.FindBlockByName(name)) return here;
  const CBlock* original = source.m_blocks.FindBlockByName(name);
  if (!original) return nullptr;
  // Imported through a table of its own, classified by the host's chapter and merged in: the
  // block must answer that chapter with a connection kind.
  if (options & kImportBlock && original->FindChapterItem(this, hostAnswer, 1) > 0) {
    CBlockTable incoming;
    incoming.Reset();
    auto duplicate = std::unique_ptr<CBlock>(static_cast<CBlock*>(original->Duplicate()));
    // The table owns the duplicate once AddBlock answers above zero; until then the unique_ptr
    // frees it.
    if (duplicate && incoming.AddBlock(duplicate.get()) > 0) {
      duplicate.release();
      incoming.UpdateBlocks(this);
      std::map<CString, int> classified;
      if (incoming.ClassifyBlocksByHost(this, hostAnswer, classified) && !classified.empty())
        elementCode = classified.begin()->second;
      m_blocks.MergeTable(incoming, 0, nullptr);
      // Looked up again by name because the merge went through another table. When nothing is
      // found, the copy below still gets its turn.
      if (CBlock* merged = m_blocks.FindBlockByName(name)) return merged;
    }
  }
  if (options & kCopyBlockIntoCategory) {
    // elementCode may already be the code from the import above, and then names the category for
    // that code.
    const CString category = GetHostText(elementCode, kCategoryTextKind);
    const int handle = m_blocks.AddBlockCopy(this, *original, category);
    if (handle > 0) return m_blocks.FindBlock(handle);
  }
  return nullptr;
}

// Runs in two passes: the first creates or updates a copy for each handle and records it in
// touched, the second removes the synchronised entities of the layer that were not touched. Null
// handles or a count of 0 therefore clear the layer of its copies. False means that the associated
// document or the layer was not found; handles that were skipped do not change the answer.
bool CIGDoc::SyncEntities(int documentId, int layerHandle, const int* handles, int count, int blockOptions,
                          int elementCode, short report) {
  CIGDoc* source = FindAssociatedDoc(documentId);
  CLayer* target = m_layers.FindLayer(layerHandle);
  if (!source || !target) return false;
  // Asked once for the whole call, and the answer serves each block provided below.
  LONG hostAnswer = host_event::Preset(host_event::kBlockImportAnswer);
  {
    const CComVariant args[] = {&hostAnswer};
    FireEvent(host_event::kBlockImportAnswer, args);
  }

  std::unordered_set<CEntity*> touched;
  for (int i = 0; handles && i < count; ++i) {
    CEntity* original = source->m_layers.FindEntity(handles[i]);
    // Copies are not copied again, and a handle above the offset could not be shifted without
    // leaving the scheme. A source skipped here or below is not touched, so a copy it had from an
    // earlier call is removed at the end.
    if (!original || original->TestFlags(entity_flags::kSynchronised) || original->GetHandle() > kSyncHandleOffset)
      continue;
    // A fresh code for each entity, since ProvideSyncBlock may change it for one block and the
    // next must start from the caller's.
    int code = elementCode;
    CBlock* block = nullptr;
    if (original->IsBlockRef()) {
      const CString name = original->GetBlockName();
      if (name.IsEmpty() || !(block = ProvideSyncBlock(*source, name, blockOptions, hostAnswer, code))) continue;
    }
    if (original->IsWallOpening()) {
      const CString name = original->GetBlockName();
      // An opening's block is duplicated as it is, without category or host classification, and a
      // failure here does not stop the opening from being copied.
      if (!name.IsEmpty() && !m_blocks.FindBlockByName(name))
        if (const CBlock* filler = source->m_blocks.FindBlockByName(name)) {
          auto duplicate = std::unique_ptr<CBlock>(static_cast<CBlock*>(filler->Duplicate()));
          if (duplicate && m_blocks.AddBlock(duplicate.get()) > 0) duplicate.release();
        }
    }

    // Source handle 5 gives 0x8000005, and the same sum on a later call finds that copy again.
    const int handle = original->GetHandle() + kSyncHandleOffset;
    CEntity* copy = target->LookupHandle(&handle);
    if (copy) {
      // An element's points are its vertices, which the entity base does not list: it is redrawn.
      const bool sameGeometry = !HasEndNodes(*copy) && SameGeometry(*copy, *original);
      if (copy->IsBlockRef() && original->IsBlockRef()) {
        auto* reference = static_cast<CBlockRef*>(copy);
        const auto& from = static_cast<const CBlockRef&>(*original);
        reference->CopyPlacementFrom(from);
        // Values are carried over only between parameter lists with the same names; otherwise the
        // copy keeps its own.
        if (reference->GetParams().HasSameNames(from.GetParams())) reference->SetParameterValues(from.GetParams());
      } else if (HasEndNodes(*copy)) {
        // Read before Copy overwrites them with the node handles of the source document, which
        // mean nothing here.
        const int ends[] = {copy->LineQuery15(0), copy->LineQuery15(1)};
        copy->Copy(*original);
        for (const int old : ends)
          if (auto* node = dynamic_cast<INodeElements*>(m_layers.FindNode(old))) node->RemoveElement(handle);
        ClearEndNodes(*copy);
        // Connects the element to nodes of this document, after the old nodes have let go of it
        // and the source's ends are cleared.
        ConnectEntityToNodes(*copy, report != 0, nullptr);
        for (const int old : ends)
          if (CEntity* node = m_layers.FindNode(old); node && node->NodeQuery8() == 0) RemoveEntityByHandle(old);
      } else {
        const DWORD kept = copy->GetFlags() & kKeptOnUpdate;
        copy->Copy(*original);
        // Copy brought the source's flags, so both kept bits are cleared before the copy's own go
        // back. A copy shown as wireframe stays so even if its source is always solid.
        copy->SetFlags(kKeptOnUpdate, false);
        copy->AddFlags(kept);
      }
      // Set again after Copy, which may have brought the source's layer, document and handle
      // along.
      copy->SetOwner(target);
      copy->SetDocument(this);
      copy->SetHandle(handle);
      copy->SetElementCode(code);
      if (!sameGeometry) copy->UpdateDisplayList();
    } else {
      copy = original->Clone();
      if (!copy) continue;
      // New prisms start as wireframe. Later updates keep whatever the copy has by then.
      if (copy->IsPrism()) {
        copy->RemoveFlags(entity_flags::kAlwaysSolid);
        copy->AddFlags(entity_flags::kAlwaysWireframe);
      }
      // Handle, owner and document are in place before the layer takes the clone, and the
      // references are resolved against this document's blocks.
      copy->SetHandle(handle);
      copy->SetElementCode(code);
      copy->SetOwner(target);
      copy->SetDocument(this);
      if (block) copy->ResolveReferences(&m_blocks, 1);
      target->AddEntity(copy);
      if (report) m_createdEntities.push_back(copy);
      // Nodes are joined once the element is in the layer.
      if (HasEndNodes(*copy)) {
        ClearEndNodes(*copy);
        ConnectEntityToNodes(*copy, report != 0, nullptr);
      }
    }
    // Done for new and updated copies alike, since both have just taken over the source's data.
    if (auto* opening = dynamic_cast<CWallOpening*>(copy)) {
      opening->DetachFromWall();
      opening->ResolveReferences(&m_blocks, 1);
    }
    copy->RemoveFlags(entity_flags::kHidden | entity_flags::kKeepDisplayList);
    // kSynchronised is what the removal below looks for, and what keeps this copy from being
    // copied on when this document is itself a source.
    copy->AddFlags(entity_flags::kReadOnly | entity_flags::kSynchronised);
    touched.insert(copy);
  }
  FlushCreatedEntities(false);

  std::vector<int> gone, kept;
  // Handles are gathered first and removed after the visit, so the layer does not change while it
  // is walked. Entities without the flag were not made here and stay.
  target->VisitEntities([&](CEntity* entity) {
    if (entity->TestFlags(entity_flags::kSynchronised))
      (touched.count(entity) ? kept : gone).push_back(entity->GetHandle());
    return true;
  });
  if (!gone.empty()) RemoveEntityList(gone.data(), int(gone.size()));
  // Only the copies that stay are reported, new and updated ones together.
  if (report) {
    const CComVariant where[] = {LONG(documentId), LONG(layerHandle)};
    FireHandles(host_event::kEntitiesSynchronised, std::move(kept), where);
  }
  ViewListsDirty() |= kSyncRedraw;
  return true;
}
