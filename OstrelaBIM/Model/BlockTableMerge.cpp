// Merging a temporary block table into the document's: categories matched by name, moved blocks
// given new handles, replacements asked for, clashing pasted names made unique, and the smart
// import's filing by the host's categories.
#include <algorithm>
#include <set>

#include "OstrelaBIM/Model/BlockDocument.h"
#include "OstrelaBIM/Model/BlockTable.h"
#include "Platform/Core/Profile.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr const char* kReplaceQuestion =
    "Está intentando importar un símbolo ya existente en el proyecto:\n\t - Referencia: «%s».\n\t - Versión actual: "
    "%d.\n\t - Versión importada: %d.\n\n ¿ Desea sustituir el símbolo existente por el importado ?";

bool AskReplace(const CBlock& existing, const CBlock& imported) {
  CString text;
  text.Format(kReplaceQuestion, imported.GetName().GetString(), existing.GetVersion(), imported.GetVersion());
  return AfxMessageBox(text, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

}  // namespace

CString CBlockTable::GetGalleryCategoryName() {
  return kv::Profile("Ostrela", "OstrelaBIM").GetProfileString("Settings", "BlockGallery", "Galería de símbolos");
}

// Takes blocks out of the source, which is not meant to be used as before afterwards. The replaced
// list is also a switch: when it is null, blocks already here are kept without a question;
// otherwise it receives the handles of those replaced.
int CBlockTable::MergeTable(CBlockTable& source, int onlyUsed, std::vector<int>* replaced) {
  std::vector<CCategory*> categories;
  if (onlyUsed) source.CollectUsedCategories(categories);
  else source.m_categories.CollectAll(categories);
  // Source ids could equal target ids. If source 3 became target 5 and source 5 became target 8,
  // blocks just moved to 5 would be carried on to 8; flipping the source ids first keeps the two
  // sets apart.
  source.m_categories.FlipIds(source);
  // The list holds the categories themselves, so their ids are the flipped ones now.
  for (const CCategory* category : categories) {
    // The name alone decides a match, wherever the category stands in either tree.
    if (const CCategory* match = m_categories.FindByName(category->m_name)) {
      source.ReassignCategory(category->m_id, match->m_id);
      continue;
    }
    const CCategory* parent = source.m_categories.Find(category->m_parentId);
    // The parent is looked up here by name, so parents must come before their children in the
    // list; one just added is then found for its child.
    CCategory* targetParent = parent ? m_categories.FindByName(parent->m_name) : nullptr;
    if (!targetParent) continue;
    const int id = m_categories.AddCategory(std::make_unique<CCategory>(category->m_name, category->m_flags), targetParent);
    source.ReassignCategory(category->m_id, id);
  }
  std::vector<int> moved;
  std::set<std::string> movedNames;  // a library naming a block twice gives the target one of them
  // This loop only notes the handles to move, since releasing blocks would change the map it
  // walks.
  for (const auto& [handle, block] : source.m_blocks) {
    CBlock* existing = FindBlockByName(block->GetName());
    if (!existing) {
      // The sum is the handle this block would get: with 100 next and three blocks waiting, it
      // would be 103.
      if (block->IsEmpty() || m_nextHandle + int(moved.size()) > kMaxHandle) continue;
      if (movedNames.insert(block->GetName().str()).second) moved.push_back(handle);
      continue;
    }
    // The same version is taken as nothing to replace. The question comes last in the condition,
    // so it is asked only when the versions differ, whether the imported one is newer or older.
    if (!replaced || existing->GetVersion() == block->GetVersion() || !AskReplace(*existing, *block)) continue;
    const int keep = existing->GetHandle();
    existing->CopyBlock(*block);
    // The block stays filed in the map under its old handle, so that handle is put back after the
    // copy.
    existing->SetHandle(keep);
    existing->ResolveReferences(this, 0);
    replaced->push_back(keep);
  }
  for (int handle : moved) {
    std::unique_ptr<CBlock> block = source.Release(handle);
    const int newHandle = m_nextHandle++;
    block->SetHandle(newHandle);
    m_blocks[newHandle] = std::move(block);
  }
  // Moved blocks entered the map directly, so the index is brought up to date once at the end.
  RebuildNameIndex();
  return 1;
}

// Gathers the categories of the blocks with all their ancestors, one set per depth, which gives
// each id once and parents before children, as MergeTable needs. Paths 1-4-9 and 1-4 give 1, 4, 9.
int CBlockTable::CollectUsedCategories(std::vector<CCategory*>& out) const {
  std::vector<std::set<int>> depths;
  for (const auto& [handle, block] : m_blocks) {
    const std::vector<int> path = m_categories.PathFromRoot(block->GetCategory());
    if (path.size() > depths.size()) depths.resize(path.size());
    for (std::size_t depth = 0; depth < path.size(); ++depth) depths[depth].insert(path[depth]);
  }
  for (const std::set<int>& ids : depths)
    for (int id : ids)
      if (CCategory* category = m_categories.Find(id)) out.push_back(category);
  return 1;
}

// Tries _01, _02 and so on until neither table has the name: with "Puerta_01" taken, "Puerta"
// gives "Puerta_02". The blocks here are compared by their actual names, without relying on the
// name index.
CString CBlockTable::MakeUniqueName(const CString& base, const CBlockTable& other) const {
  CString name;
  for (int n = 1;; ++n) {
    name.Format("%s_%02d", base.GetString(), n);
    const bool here = std::any_of(m_blocks.begin(), m_blocks.end(), [&](const auto& entry) { return entry.second->GetName() == name; });
    if (!here && !other.FindBlockByName(name)) return name;
  }
}

int CBlockTable::RenameClashingBlocks(const CBlockTable& target, std::map<CString, CString>* renames) {
  for (const auto& [handle, block] : m_blocks) {
    const CBlock* existing = target.FindBlockByName(block->GetName());
    if (!existing) continue;
    // A block with the same count and parameter values passes for the same symbol and keeps its
    // name, so a later merge finds the existing one.
    if (existing->GetCount() == block->GetCount() && existing->GetParamTable().HasSameValues(block->GetParamTable()))
      continue;
    const CString old = block->GetName();
    const CString renamed = MakeUniqueName(old, target);
    block->SetName(renamed);
    if (renames) (*renames)[old] = renamed;
    // Another block of the same name may hold the index entry, so it is erased only when it points
    // to this block.
    if (const auto it = m_nameIndex.find(old.str()); it != m_nameIndex.end() && it->second == block.get())
      m_nameIndex.erase(it);
    m_nameIndex[renamed.str()] = block.get();
  }
  return 1;
}

// A name not found becomes a new category under the root. False means there is no root to put it
// under.
bool CBlockTable::SetBlockCategoryByName(CBlock& block, const CString& name) {
  CCategory* category = m_categories.FindByName(name);
  if (!category) {
    CCategory* root = m_categories.Find(m_categories.GetRootId());
    if (!root) return false;
    category = m_categories.Find(m_categories.AddCategory(std::make_unique<CCategory>(name, 0), root));
  }
  block.SetCategory(category->m_id);
  return true;
}

bool CBlockTable::ClassifyBlocksByHost(IBlockDocument* document, int& counter, std::map<CString, int>& classified) {
  if (counter < 0) return false;
  bool any = false;
  for (const auto& [handle, block] : m_blocks) {
    // The low 16 bits are the number of the text asked from the host, while the whole value is
    // recorded: 0x20005 asks for text 5 and stores 0x20005.
    const int kind = block->FindChapterItem(document, counter, 1);
    if (kind == 0 || (kind & 0xFFFF) == 0 || !document) continue;
    CString name;
    if (!document->AskHostText(name, short(kind & 0xFFFF)) || name.IsEmpty()) continue;
    if (!SetBlockCategoryByName(*block, name)) continue;
    classified[block->GetName()] = kind;
    any = true;
  }
  // The gallery is used only when not one block could be classified, and then for all of them,
  // with 0 recorded for each. After a partial success the others keep their category.
  if (!any) {
    const int gallery = m_categories.FindOrCreate(GetGalleryCategoryName(), 0, 0);
    for (const auto& [handle, block] : m_blocks) {
      block->SetCategory(gallery);
      classified[block->GetName()] = 0;
    }
  }
  return true;
}

// Deletes one category per pass and collects the list anew, because the old list still points to
// the deleted one and its parent may now be empty. An empty chain A > B > C goes from C up to A.
// Categories without a parent stay.
int CBlockTable::RemoveEmptyCategories() {
  for (bool removed = true; removed;) {
    removed = false;
    std::vector<CCategory*> all;
    m_categories.CollectEvery(all);
    for (CCategory* category : all) {
      if (category->m_parentId == 0 || !category->m_children.empty() || IsCategoryUsed(category->m_id)) continue;
      m_categories.DeleteCategory(category);
      removed = true;
      break;
    }
  }
  return 0;
}
