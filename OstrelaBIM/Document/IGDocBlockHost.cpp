// What the block code asks of the model: the host's chapters and items for the smart blocks, and
// the layers, entities and views for the block sheet and the blocks dialog.
#include "OstrelaBIM/Document/IGDoc.h"

#include <unordered_set>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Model/Block.h"

namespace {

// The block sheet announces itself to the host as the block-insertion operation.
constexpr SHORT kBlockSheetCode = 14;

bool IsChapterKind(int kind) { return kind >= 1 && kind <= 32; }
bool IsValidKey(int key) {
  return key != 0 && IsChapterKind(connection_key::Chapter(key)) && connection_key::Item(key) != 0;
}

}  // namespace

bool CIGDoc::AskHostText(CString& out, short number) {
  CString text;
  const CComVariant args[] = {LONG(number), &text};
  FireEvent(host_event::kItemText, args);
  if (text.IsEmpty()) return false;
  out = text;
  return true;
}

int CIGDoc::AskHostChapterItem(int zeroBasedChapter, int key) {
  LONG answer = 0;
  const CComVariant args[] = {LONG(zeroBasedChapter), LONG(key), &answer};
  FireEvent(host_event::kChapterItemExists, args);
  return answer > 0 ? int(answer) : 0;
}

bool CIGDoc::AskHostItemExists(int kind, int id, int& answer) {
  if (!IsChapterKind(kind)) return false;
  const int item = AskHostChapterItem(kind - 1, id);
  if (item <= 0) return false;
  answer = item;
  return true;
}

bool CIGDoc::IsValidChapterItem(int key) {
  if (!IsValidKey(key)) return false;
  // The document's own chapter kinds are a mask, bit k - 1 for kind k.
  if (unsigned(m_chapterKind) >> (connection_key::Chapter(key) - 1) & 1) return true;
  int answer = 0;
  return AskHostItemExists(connection_key::Chapter(key), key, answer);
}

CString CIGDoc::AskHostChapterName(int key) {
  CString name;
  if (key <= 0 || !IsChapterKind(connection_key::Chapter(key))) return name;
  const CComVariant args[] = {LONG(connection_key::Chapter(key) - 1), &name};
  FireEvent(host_event::kChapterName, args);
  return name;
}

CString CIGDoc::AskHostChapterItemText(int key) {
  CString text;
  if (IsValidKey(key)) AskHostText(text, short(connection_key::Item(key)));
  return text;
}

void CIGDoc::FireBlockSheetStarting() {
  SHORT answer = 1;
  const CComVariant args[] = {kBlockSheetCode, &answer};
  FireEvent(host_event::kToolStarting, args);
}

void CIGDoc::FireBlockSheetDone() {
  const CComVariant args[] = {kBlockSheetCode};
  FireEvent(host_event::kOperationDone, args);
}

CLayer* CIGDoc::ProvideLayer(const CString& name, short color, DWORD state) {
  return FindOrCreateLayer(name, color, state);
}

void CIGDoc::AddEntity(CEntity* entity, CLayer* layer) { AddEntity(entity, false, layer, 0); }

void CIGDoc::InsertEntitiesFromSet(const std::vector<CEntity*>& references) {
  // The sheet's references came in one by one; any that did not are registered now.
  std::vector<CEntity*> strays;
  for (CEntity* reference : references)
    if (reference && !m_layers.FindEntity(reference->GetHandle())) strays.push_back(reference);
  if (!strays.empty()) AddEntities(strays, true);
}

void CIGDoc::ClearSelection() { ClearSelection(1); }

void CIGDoc::RedrawViews() { UpdateAllViews(nullptr); }

void CIGDoc::RelinkBlockReferences(const CBlockTable& blocks) {
  std::vector<CBlock*> held;
  blocks.CollectBlocks(held);
  const std::unordered_set<const CBlock*> kept(held.begin(), held.end());
  for (CLayer* layer : m_layers.GetLayersInOrder())
    layer->VisitEntities([&](CEntity* entity) {
      auto* reference = dynamic_cast<CBlockRef*>(entity);
      // Compared by address only: a block the dialog deleted is gone.
      if (reference && kept.count(reference->GetBlock())) {
        reference->SetBlockName(reference->GetBlock()->GetName());
        reference->ResolveReferences(&m_blocks, 0);
      }
      return true;
    });
}
