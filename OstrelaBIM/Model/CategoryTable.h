#pragma once
// CCategoryTable: the category tree of one block table, keyed by id (from 1000), with its root
// "Categorías". Every walk over the tree visits each id once and stops at a depth limit, so ids
// that a stored file makes loop can neither hang a walk nor delete a category twice.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "OstrelaBIM/Model/Category.h"

class CBlockTable;
class CComboBoxEx;
class CMenu;
class CTreeCtrl;
struct NMTVDISPINFO;

// The category styles dialog: shows the protection flags and edits them; false when cancelled.
using CategoryStylesEditor = std::function<bool(int& flags)>;

class CCategoryTable : public CObject {
  DECLARE_SERIAL(CCategoryTable)

 public:
  static constexpr int kFirstId = 1000;
  // Stored ids lie in 1 to kMaxId; the ids above it are the flipped ids of a merge.
  static constexpr int kMaxId = 0x3FFFFFFF;
  static constexpr int kMaxDepth = 256;
  static const char* const kRootName;

  CCategoryTable();
  ~CCategoryTable() override;
  CCategoryTable(const CCategoryTable&) = delete;
  // Copies reserved word 2, the next id, the root id and every category (without tree items).
  CCategoryTable& operator=(const CCategoryTable& other);

  // The categories (each under its id), the reserved words, the next id and the root id. A load
  // fills a fresh table and takes it over only when it reads whole; the next id is then raised
  // above every id, and a missing root is created after that.
  void Serialize(CArchive& ar) override;

  int Reset();
  // A new root "Categorías" (flags 0xb0000) without parent; its id.
  int CreateRoot();
  int DeleteAll();
  int GetMemorySize() const;
  // Takes the category, gives it the next free id and files it under the parent when one is given.
  int AddCategory(std::unique_ptr<CCategory> category, CCategory* parent);
  // The category and its whole subtree; blocks keep their ids.
  int DeleteCategory(CCategory* category);
  CCategory* FindByName(const CString& name) const;
  CCategory* Find(int id) const;
  int FindOrCreate(const CString& name, int flags, int parentId);
  int FindIdByName(const CString& name) const;
  int GetNextChild(int parentId, int childId) const;
  int GetParentId(int id) const;
  const CString& GetName(int id) const;
  bool Rename(int id, const CString& name);
  // Pre-order from the root; nothing without a root.
  int CollectAll(std::vector<CCategory*>& out) const;
  int CollectSubtree(const CCategory& category, std::vector<CCategory*>& out) const;
  // Every category in id order, reachable from the root or not.
  int CollectEvery(std::vector<CCategory*>& out) const;
  int GetRootId() const { return m_rootId; }
  void SetRootId(int id) { m_rootId = id; }
  // Every id becomes 0x7fffffff - id; the blocks of the table follow their categories.
  int FlipIds(CBlockTable& blocks);
  // Copies the category's subtree into dest; a top that has a parent goes under a fresh root.
  int CopySubtree(const CCategory& category, CCategoryTable& dest, const CCategory& top) const;
  int CopySubtreeTo(CCategoryTable& dest, const CCategory& category) const;
  int GetCount() const { return int(m_categories.size()); }
  // "base 1", "base 2" ...: the first that no category has.
  CString MakeUniqueName(const CString& base) const;
  // True when the chain of parents from id reaches ancestorId.
  bool IsAncestor(int ancestorId, int id) const;
  // The ids from the root down to id, through the parents.
  std::vector<int> PathFromRoot(int id) const;
  int GetNextId() const { return m_nextId; }

  // ---- The blocks dialog's tree, combo box and menus
  int FillTree(CTreeCtrl& tree);
  HTREEITEM InsertTree(CTreeCtrl& tree, CCategory& category, HTREEITEM parent);
  void ExpandAll(CTreeCtrl& tree, const CCategory& category) const;
  int FillCombo(CComboBoxEx& combo) const;
  int InsertIntoCombo(CComboBoxEx& combo, const CCategory& category, int& index, int& indent) const;
  int NewSubcategory(CTreeCtrl& tree);
  int RenameSelected(CTreeCtrl& tree) const;
  int DeleteSelected(CTreeCtrl& tree);
  int EditSelectedStyles(CTreeCtrl& tree, const CategoryStylesEditor& editor) const;
  bool CanNewSubcategory(const CTreeCtrl& tree) const;
  bool CanRename(const CTreeCtrl& tree) const;
  bool CanDelete(const CTreeCtrl& tree) const;
  bool CanExport(const CTreeCtrl& tree) const;
  bool CanEditStyles(const CTreeCtrl& tree) const;
  // Result 1 refuses the edit.
  void OnBeginLabelEdit(const NMTVDISPINFO& info, long& result) const;
  // Result 1 takes the new text.
  void OnEndLabelEdit(CTreeCtrl& tree, const NMTVDISPINFO& info, long& result);
  void BuildMenu(CMenu& menu, const CCategory& category) const;
  void BuildRootMenu(CMenu& menu) const;
  // Moves the category under target (refused for protected moves and into its own subtree).
  bool CanMoveTo(const CCategory& category, const CCategory& target) const;
  int MoveTo(CTreeCtrl& tree, CCategory& category, CCategory& target);

 private:
  // Calls visit(category, depth) in pre-order, each id once, down to kMaxDepth.
  void WalkSubtree(const CCategory& top, const std::function<void(const CCategory&, int)>& visit) const;
  void Repair();
  static CCategory* SelectedCategory(const CTreeCtrl& tree);

  int m_reserved1 = 1;
  int m_reserved2 = 0;
  int m_nextId = kFirstId;
  std::map<int, std::unique_ptr<CCategory>> m_categories;
  int m_rootId = 0;
  CString m_emptyName;
};
