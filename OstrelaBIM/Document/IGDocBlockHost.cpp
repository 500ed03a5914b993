// What the block code asks of the model: the host's chapters and items for the smart blocks, and
// the layers, entities and views for the block sheet and the blocks dialog.
#include "OstrelaBIM/Document/IGDoc.h"

#include <unordered_set>

#include "OstrelaBIM/Document/HostEventCatalogue.h"
#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Model/Block.h"
#include "Platform/Ui/ComboBoxEx.h"

namespace {

// The block sheet announces itself to the host as the block-insertion operation.
constexpr SHORT kBlockSheetCode = 14;

// The host's chapters and the items of one chapter are at most this many.
constexpr int kHostListCapacity = 32;
constexpr int kHostChapters = 31;
// The host's list code for the items of a chapter.
constexpr LONG kChapterItemsCode = 14;
constexpr int kHostIconSide = 16;

// An empty list with room for the host's icons, given to the combo when the host has entries.
void PrepareHostImages(CComboBoxEx& combo, CImageList& images, LONG count) {
  combo.ResetContent();
  images.DeleteImageList();
  if (count <= 0) return;
  images.Create(kHostIconSide, kHostIconSide, ILC_COLOR32 | ILC_MASK, int(count), 0);
  combo.SetImageList(&images);
}

void AddHostEntry(CComboBoxEx& combo, const CString& text, int data, int image) {
  COMBOBOXEXITEM item;
  item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_LPARAM;
  item.iItem = -1;
  item.pszText = text;
  item.iImage = item.iSelectedImage = image;
  item.lParam = data;
  combo.InsertItem(&item);
}

// The entry of the data selected (for chapters the first when none has it); enabled with entries.
void FinishHostCombo(CComboBoxEx& combo, int selected, bool firstByDefault) {
  int selection = firstByDefault ? 0 : -1;
  for (int i = 0; i < combo.GetCount(); ++i)
    if (int(combo.GetItemData(i)) == selected) selection = i;
  combo.SetCurSel(selection);
  combo.EnableWindow(combo.GetCount() > 0);
}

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

void CIGDoc::FillComboFromHost(CComboBoxEx* combo, CImageList* images, int selected) {
  if (!m_eventSink) return;
  LONG count = host_event::Preset(host_event::kChapterCount);
  const CComVariant countArgs[] = {&count};
  FireEvent(host_event::kChapterCount, countArgs);
  PrepareHostImages(*combo, *images, count);
  AddHostEntry(*combo, "No asignado", 0, -1);
  for (int i = 0; i < kHostChapters; ++i) {
    CString name;
    const CComVariant args[] = {LONG(i), &name};
    FireEvent(host_event::kChapterName, args);
    if (!name.IsEmpty()) AddHostEntry(*combo, name, i + 1, i);
  }
  FinishHostCombo(*combo, selected, true);
}

void CIGDoc::FillComboFromHostChapter(int chapter, CComboBoxEx* combo, CImageList* images, int selected) {
  if (!m_eventSink) return;
  LONG count = 0;
  LONG ids[kHostListCapacity] = {};
  if (IsChapterKind(chapter)) {
    const CComVariant args[] = {LONG(chapter - 1), kChapterItemsCode, &count, ids, LONG(kHostListCapacity)};
    FireEvent(host_event::kChapterItems, args);
  }
  PrepareHostImages(*combo, *images, count);
  for (int i = 0; i < kHostListCapacity && IsChapterKind(chapter) && ids[i] >= 1; ++i) {
    CString text;
    if (AskHostText(text, short(ids[i]))) AddHostEntry(*combo, text, int(ids[i]), i);
  }
  FinishHostCombo(*combo, selected, false);
}

int CIGDoc::AskHostChapterItem(int zeroBasedChapter, int key) {
  LONG answer = host_event::Preset(host_event::kChapterItemExists);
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
