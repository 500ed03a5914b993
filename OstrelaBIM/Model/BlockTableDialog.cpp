// What the symbol library dialog asks of the block table: the blocks behind its list, their
// deletion from its header copy, and the block part of the model statistics tree.
#include <algorithm>
#include <unordered_set>

#include "OstrelaBIM/Geometry/NumberText.h"
#include "OstrelaBIM/Model/BlockTable.h"
#include "OstrelaBIM/Model/ModelStrings.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr const char* kDeleteQuestion = "Se dispone a eliminar los símbolos seleccionados. ¿ Desea continuar ?";
constexpr int kCategoryImage = 5;
constexpr int kMemoryImage = 69;

std::vector<int> SelectedItems(const CListCtrl& list) {
  std::vector<int> items;
  for (POSITION pos = list.GetFirstSelectedItemPosition(); pos;) items.push_back(list.GetNextSelectedItem(pos));
  return items;
}

}  // namespace

int CBlockTable::GetListedBlocks(const CListCtrl& list, std::vector<CBlock*>& out) const {
  std::vector<int> items = SelectedItems(list);
  if (items.empty())
    for (int i = 0; i < list.GetItemCount(); ++i) items.push_back(i);
  std::sort(items.begin(), items.end());
  const std::size_t before = out.size();
  for (int item : items) {
    auto* object = reinterpret_cast<CObject*>(list.GetItemData(item));
    if (object && object->IsKindOf(RUNTIME_CLASS(CBlock))) out.push_back(static_cast<CBlock*>(object));
  }
  return int(out.size() - before);
}

bool CBlockTable::CollectDeletableBlocks(const CListCtrl& list, const std::vector<int>& inUse,
                                         std::vector<CBlock*>& items, std::vector<int>& handles) const {
  for (int item : SelectedItems(list)) {
    auto* block = reinterpret_cast<CBlock*>(list.GetItemData(item));
    if (!block || std::find(inUse.begin(), inUse.end(), block->GetHandle()) != inUse.end()) continue;
    items.push_back(block);
    handles.push_back(block->GetHandle());
  }
  return !items.empty();
}

bool CBlockTable::DeleteSelectedBlocks(CListCtrl& list, const std::vector<int>& inUse) {
  if (list.GetSelectedCount() == 0) return false;
  std::vector<CBlock*> items;
  std::vector<int> handles;
  if (!CollectDeletableBlocks(list, inUse, items, handles)) return false;
  if (AfxMessageBox(kDeleteQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
  for (const CBlock* block : items)
    for (int i = 0; i < list.GetItemCount(); ++i)
      if (list.GetItemData(i) == DWORD_PTR(block)) {
        list.DeleteItem(i);
        break;
      }
  for (int handle : handles) Release(handle);
  return true;
}

InfoTreeItem CBlockTable::FillInfoTree(IInfoTreeSink& tree, InfoTreeItem parent) const {
  const CCategory* root = m_categories.Find(m_categories.GetRootId());
  return root ? FillInfoTreeCategory(*root, tree, parent) : 0;
}

InfoTreeItem CBlockTable::FillInfoTreeCategory(const CCategory& category, IInfoTreeSink& tree, InfoTreeItem parent) const {
  // Each category once, down to the tree's depth limit, whatever ids a file left in the lists.
  std::unordered_set<int> seen;
  const auto fill = [&](const auto& self, const CCategory& c, InfoTreeItem under, int depth) -> InfoTreeItem {
    std::vector<CBlock*> blocks;
    CollectBlocksInCategory(c.m_id, blocks);
    CString text;
    const bool isRoot = c.m_id == m_categories.GetRootId();
    if (isRoot) text.Format(ModelString(model_ids::kBlockTable), GetCount());
    else text.Format("%s (%d)", c.m_name.GetString(), int(blocks.size()));
    const InfoTreeItem item = tree.InsertItem(text, kCategoryImage, under);
    if (isRoot) {
      CString memory;
      memory.Format(ModelString(model_ids::kMemoryKB), geo::FormatNumber(GetMemorySize() / 1024, 0, 3).GetString());
      tree.InsertItem(memory, kMemoryImage, item);
    }
    for (int child : c.m_children)
      if (const CCategory* found = m_categories.Find(child);
          found && depth < CCategoryTable::kMaxDepth && seen.insert(child).second)
        self(self, *found, item, depth + 1);
    for (const CBlock* block : blocks) block->AddInfoToTree(tree, item, 0);
    return item;
  };
  seen.insert(category.m_id);
  return fill(fill, category, parent, 0);
}
