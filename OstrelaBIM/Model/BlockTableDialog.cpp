// What the symbol library dialog asks of the block table: opening it to manage or choose blocks,
// its list of thumbnails, the blocks behind the list, their editing and deletion in its header
// copy, and the block part of the model statistics tree.
#include <algorithm>
#include <unordered_set>

#include "OstrelaBIM/Geometry/NumberText.h"
#include "OstrelaBIM/Model/BlockDialogs.h"
#include "OstrelaBIM/Model/BlockDocument.h"
#include "OstrelaBIM/Model/BlockTable.h"
#include "OstrelaBIM/Model/ModelStrings.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Imaging/ImageData.h"

namespace {

constexpr const char* kDeleteQuestion = "Se dispone a eliminar los símbolos seleccionados. ¿ Desea continuar ?";
constexpr int kCategoryImage = 5;
constexpr int kMemoryImage = 69;
constexpr int kMaxListImages = 255;
// Room around a thumbnail in the icon view for its label.
constexpr int kIconSpacingX = 16;
constexpr int kIconSpacingY = 32;

// The positions hold only until an item is deleted, since the items after it then move up. The
// result is empty when nothing is selected.
std::vector<int> SelectedItems(const CListCtrl& list) {
  std::vector<int> items;
  for (POSITION pos = list.GetFirstSelectedItemPosition(); pos;) items.push_back(list.GetNextSelectedItem(pos));
  return items;
}

}  // namespace

// The dialog works on a copy of this table, so a cancelled dialog leaves the table as it was; an
// accepted one is brought back by ApplyFrom. With no dialogs installed it returns false and leaves
// the request untouched.
bool CBlockTable::RunLibraryDialog(CWnd* parent, IBlockDocument* document, BlockLibraryRequest& request) {
  if (!BlockDialogs()) return false;
  CBlockTable headers;
  CopyTo(headers);
  request.owner = this;
  request.headers = &headers;
  // Without a document the list of blocks in use stays as the request brought it.
  if (document) document->GetUsedBlocks(request.inUse);
  const bool ok = BlockDialogs()->ShowLibrary(parent, request);
  // The copy lives on this stack frame while the caller goes on reading the request, so the
  // pointer must not outlast the call.
  request.headers = nullptr;
  // The changes go in before returning because the callers then look up the chosen name in this
  // table, not in the copy.
  if (ok) ApplyFrom(headers, document);
  return ok;
}

bool CBlockTable::ShowBlocksDialog(CWnd* parent, IBlockDocument* document) {
  BlockLibraryRequest request;
  request.mode = BlockLibraryRequest::kManage;
  return RunLibraryDialog(parent, document, request);
}

// In choose mode a current block is returned without a dialog, provided that no current category
// is set or the block belongs to it; the category argument then stays unchanged. Otherwise the
// dialog runs. Null means that it was cancelled, that the mode was not choosing, or that the
// chosen name matches no block.
CBlock* CBlockTable::ChooseBlock(int& category, IBlockDocument* document, int& mode) {
  if (mode == BlockLibraryRequest::kChoose && !m_currentBlockName.IsEmpty())
    if (CBlock* current = FindBlockByName(m_currentBlockName);
        current && (m_currentCategory == 0 || current->GetCategory() == m_currentCategory))
      return current;
  if (m_currentCategory != 0) category = m_currentCategory;
  BlockLibraryRequest request;
  request.mode = mode;
  request.category = category;
  const bool ok = RunLibraryDialog(nullptr, document, request);
  // The category the dialog ended on is handed back even after a cancel.
  category = request.category;
  return ok && mode == BlockLibraryRequest::kChoose ? FindBlockByName(request.chosenName) : nullptr;
}

// Unlike ChooseBlock, this does not look at the current block and shows the dialog at each call.
// The handle is written only on success.
bool CBlockTable::ChooseBlockDialog(CWnd* parent, int category, int& handle, IBlockDocument* document) {
  BlockLibraryRequest request;
  request.mode = BlockLibraryRequest::kChoose;
  request.category = category;
  if (!RunLibraryDialog(parent, document, request)) return false;
  const CBlock* chosen = FindBlockByName(request.chosenName);
  // An accepted dialog can still end here when its chosen name matches no block; the changes made
  // in it have been applied all the same.
  if (!chosen) return false;
  handle = chosen->GetHandle();
  return true;
}

// The caller owns the picture. It is null for an unknown handle or an empty picture maker.
std::unique_ptr<BTCImageData> CBlockTable::CreateBlockThumbnail(int handle, const BlockPictureMaker& picture, int width,
                                                                int height) const {
  CBlock* block = FindBlock(handle);
  return block && picture ? picture(*block, width, height) : nullptr;
}

// This table supplies the headers, with their edited descriptions and categories, while the owner
// supplies the blocks that carry the thumbnails. The same handle joins the two, and a header with
// no block in the owner is left out.
int CBlockTable::FillBlockList(CListCtrl& list, CImageList& images, const CCategory& selected, CBlockTable& owner,
                               const BlockPictureMaker& picture, CSize thumbnail) const {
  list.DeleteAllItems();
  images.DeleteImageList();
  images.Create(thumbnail.cx, thumbnail.cy, ILC_COLOR32 | ILC_MASK, kMaxListImages, 0);
  list.SetImageList(&images, LVSIL_NORMAL);
  list.SetIconSpacing(thumbnail.cx + kIconSpacingX, thumbnail.cy + kIconSpacingY);
  const bool isRoot = selected.m_parentId == 0;
  for (const auto& [handle, header] : m_blocks) {
    const CCategory* category = m_categories.Find(header->GetCategory());
    // A block is listed only under its own category, not under the parents. The comparison is by
    // address, so the selected category must be an entry of this table's category list. A header
    // whose category id is no longer found gives null here and is shown under the root, where it
    // stays reachable.
    if (category ? category != &selected : !isRoot) continue;
    CBlock* block = owner.FindBlock(handle);
    if (!block) continue;
    // The picture is made once and kept in the block, so later fills of the list reuse it.
    if (!block->GetThumbnailBitmap() && picture) block->SetThumbnail(picture(*block, thumbnail.cx, thumbnail.cy));
    block->AddToListView(list.GetItemCount(), header->GetDescription(), list, images);
  }
  return 1;
}

// The item data is the listed block, and its handle leads to the header in this table, which is
// the one edited. It returns 0 unless exactly one item is selected and that header exists.
int CBlockTable::ModifySelectedBlock(CListCtrl& list, CWnd* parent) {
  if (list.GetSelectedCount() != 1) return 0;
  const std::vector<int> items = SelectedItems(list);
  auto* block = reinterpret_cast<CBlock*>(list.GetItemData(items.front()));
  CBlock* header = block ? FindBlock(block->GetHandle()) : nullptr;
  if (!header) return 0;
  // The category is noted before the edit so that a move to another one can be recognised
  // afterwards.
  const int category = header->GetCategory();
  const int result = header->EditDefinition(this, block, parent);
  if (!result) return result;
  list.SetItemText(items.front(), 0, header->GetDescription());
  // The list shows a single category, so a block moved elsewhere leaves it. This comes after the
  // text is set, because the index no longer means this item once it is deleted.
  if (header->GetCategory() != category) list.DeleteItem(items.front());
  return result;
}

// Works on the selected blocks, or on the whole list when none is selected, as GetListedBlocks
// decides. False means there was no block to turn.
bool CBlockTable::RotateBlockThumbnails(CListCtrl& list, int direction, const BlockPictureMaker& picture) const {
  std::vector<CBlock*> blocks;
  if (!GetListedBlocks(list, blocks)) return false;
  for (CBlock* block : blocks) block->RotateThumbnail(list, direction, picture);
  return true;
}

bool CBlockTable::RefreshBlockThumbnails(CListCtrl& list, const BlockPictureMaker& picture) const {
  std::vector<CBlock*> blocks;
  if (!GetListedBlocks(list, blocks)) return false;
  for (CBlock* block : blocks) {
    // The angles go back to zero before the redraw, which drops any turns made earlier; the
    // direction of 0 adds none.
    block->SetThumbnailAngles(0, 0);
    block->RotateThumbnail(list, 0, picture);
  }
  return true;
}

bool CBlockTable::RefreshBlockPreviews(CListCtrl& list, const BlockPictureMaker& picture) const {
  std::vector<CBlock*> blocks;
  if (!GetListedBlocks(list, blocks)) return false;
  CWaitCursor wait;
  for (CBlock* block : blocks) {
    // The bounds are computed anew before the picture is made, so that it is drawn from current
    // ones. The angles are not reset here, unlike in RefreshBlockThumbnails.
    block->ComputeBounds(nullptr, nullptr, nullptr);
    block->RotateThumbnail(list, 0, picture);
  }
  return true;
}

// Appends to the output in list order and returns how many blocks were added, not the size of the
// vector, which may already hold some.
int CBlockTable::GetListedBlocks(const CListCtrl& list, std::vector<CBlock*>& out) const {
  std::vector<int> items = SelectedItems(list);
  if (items.empty())
    for (int i = 0; i < list.GetItemCount(); ++i) items.push_back(i);
  std::sort(items.begin(), items.end());
  const std::size_t before = out.size();
  for (int item : items) {
    auto* object = reinterpret_cast<CObject*>(list.GetItemData(item));
    // The runtime class is checked before the cast, so items with no data or with another kind of
    // object are skipped.
    if (object && object->IsKindOf(RUNTIME_CLASS(CBlock))) out.push_back(static_cast<CBlock*>(object));
  }
  return int(out.size() - before);
}

// Fills two parallel lists, the blocks for finding their items and the handles for releasing their
// headers. Blocks in use are passed over without a message. Both lists should arrive empty, as the
// result tells only whether the first one holds anything.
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

// The question comes after the blocks in use are sorted out, so a selection made up only of those
// returns false without asking.
bool CBlockTable::DeleteSelectedBlocks(CListCtrl& list, const std::vector<int>& inUse) {
  if (list.GetSelectedCount() == 0) return false;
  std::vector<CBlock*> items;
  std::vector<int> handles;
  if (!CollectDeletableBlocks(list, inUse, items, handles)) return false;
  if (AfxMessageBox(kDeleteQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
  // Each block is searched for again by its item data because deletions shift the indices: with
  // items 2 and 5 selected, deleting 2 leaves the other at 4.
  for (const CBlock* block : items)
    for (int i = 0; i < list.GetItemCount(); ++i)
      if (list.GetItemData(i) == DWORD_PTR(block)) {
        list.DeleteItem(i);
        break;
      }
  // Release hands over ownership, and dropping its result destroys the entry of this table.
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
  // The lambda receives itself as an argument in order to recurse. Subcategories are inserted
  // before the blocks of their parent, and the returned item is the node of the starting category.
  const auto fill = [&](const auto& self, const CCategory& c, InfoTreeItem under, int depth) -> InfoTreeItem {
    std::vector<CBlock*> blocks;
    CollectBlocksInCategory(c.m_id, blocks);
    CString text;
    const bool isRoot = c.m_id == m_categories.GetRootId();
    // The root shows the count of the whole table, the other nodes the number of blocks collected
    // for their own id.
    if (isRoot) text.Format(ModelString(model_ids::kBlockTable), GetCount());
    else text.Format("%s (%d)", c.m_name.GetString(), int(blocks.size()));
    const InfoTreeItem item = tree.InsertItem(text, kCategoryImage, under);
    if (isRoot) {
      CString memory;
      memory.Format(ModelString(model_ids::kMemoryKB), geo::FormatNumber(GetMemorySize() / 1024, 0, 3).GetString());
      tree.InsertItem(memory, kMemoryImage, item);
    }
    // Marking the child as seen comes last in the condition, so one refused for depth is not
    // marked and can still appear where a shorter path reaches it.
    for (int child : c.m_children)
      if (const CCategory* found = m_categories.Find(child);
          found && depth < CCategoryTable::kMaxDepth && seen.insert(child).second)
        self(self, *found, item, depth + 1);
    for (const CBlock* block : blocks) block->AddInfoToTree(tree, item, 0);
    return item;
  };
  // The starting category is marked too, so a child list that leads back to it does not nest it in
  // itself.
  seen.insert(category.m_id);
  return fill(fill, category, parent, 0);
}
