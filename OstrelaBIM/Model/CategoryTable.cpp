/*
 * Keeps the tree as a map from id to owned node, in which parent and child links are plain ids
 * resolved through Find. AddCategory gives a node its id and links it to its parent on both sides.
 * Deleting, copying and collecting a subtree go through WalkSubtree, which passes over child ids
 * without a category and ids it has already met. Questions that go upwards follow the parent ids
 * instead. Loading builds a separate table, repairs it and only then swaps it in. Names are looked
 * up in the whole table, not among siblings.
 */
#include "OstrelaBIM/Model/CategoryTable.h"

#include <algorithm>
#include <unordered_set>

#include "OstrelaBIM/Model/BlockTable.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/Exception.h"

IMPLEMENT_SERIAL(CCategoryTable, CObject, 0)

const char* const CCategoryTable::kRootName = "Categorías";

namespace {
// A flipped id: distinct from every id of a table that numbers from 1000.
int Flip(int id) { return 0x7fffffff - id; }
}  // namespace

CCategoryTable::CCategoryTable() = default;
CCategoryTable::~CCategoryTable() = default;

CCategoryTable& CCategoryTable::operator=(const CCategoryTable& other) {
  // Without this test DeleteAll would empty the source before it is copied.
  if (this == &other) return *this;
  m_reserved2 = other.m_reserved2;
  m_nextId = other.m_nextId;
  m_rootId = other.m_rootId;
  DeleteAll();
  // The copies keep their ids, so the parent and child links hold here without translation.
  for (const auto& [id, category] : other.m_categories) m_categories.emplace(id, std::make_unique<CCategory>(*category));
  return *this;
}

void CCategoryTable::WalkSubtree(const CCategory& top, const std::function<void(const CCategory&, int)>& visit) const {
  std::unordered_set<int> seen;
  const auto walk = [&](const auto& self, const CCategory& category, int depth) -> void {
    // The id is marked before its children are walked, so a loop 1000, 1001, 1000 ends at the
    // second 1000. The top has depth 0; a category at depth 256 is still visited, its children are
    // not.
    if (depth > kMaxDepth || !seen.insert(category.m_id).second) return;
    visit(category, depth);
    for (int child : category.m_children)
      if (const CCategory* found = Find(child)) self(self, *found, depth + 1);
  };
  walk(walk, top, 0);
}

// ---- Archive

void CCategoryTable::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteCount(m_categories.size());
    for (const auto& [id, category] : m_categories) {
      ar << id;
      ar.WriteObject(category.get());
    }
    ar << m_reserved1 << m_reserved2 << m_nextId << m_rootId;
    return;
  }
  // An exception anywhere in the load destroys only this local table and leaves the current one as
  // it was.
  CCategoryTable read;
  ar.RefuseObjectReferences();  // every object of the image has one owner
  const ULONGLONG count = ar.ReadCount();
  ar.CheckCount(count, sizeof(int) + sizeof(WORD));
  for (ULONGLONG i = 0; i < count; ++i) {
    int id = 0;
    ar >> id;
    // Owned at once, so that a record refused below is freed when the exception leaves the loop.
    std::unique_ptr<CCategory> category(static_cast<CCategory*>(ar.ReadObject(RUNTIME_CLASS(CCategory))));
    // A category is filed under its own id, once, and only ids a table can number are stored.
    if (!category || category->m_id != id || id < 1 || id > kMaxId || read.m_categories.contains(id))
      AfxThrowArchiveException(CArchiveException::badIndex);
    read.m_categories.emplace(id, std::move(category));
  }
  ar >> read.m_reserved1 >> read.m_reserved2 >> read.m_nextId >> read.m_rootId;
  read.Repair();
  m_reserved1 = read.m_reserved1;
  m_reserved2 = read.m_reserved2;
  m_nextId = read.m_nextId;
  m_rootId = read.m_rootId;
  m_categories.swap(read.m_categories);
}

void CCategoryTable::Repair() {
  // The next id first, so that a root made here takes no id in use.
  const int largest = m_categories.empty() ? 0 : m_categories.rbegin()->first;
  // A stored counter of 1000 with a largest id of 1200 becomes 1201; a counter already above the
  // largest id, and within the limit, stays.
  m_nextId = std::clamp(std::max(m_nextId, largest + 1), 1, kMaxId);
  // The new root starts without children: categories already in the table are not linked to it, so
  // CollectEvery reaches them and CollectAll does not.
  if (!Find(m_rootId)) CreateRoot();
}

// ---- Table maintenance

int CCategoryTable::Reset() {
  DeleteAll();
  // Set before the root is made, so that the root of a reset table gets id 1000.
  m_nextId = kFirstId;
  return CreateRoot();
}

int CCategoryTable::CreateRoot() {
  m_rootId = 0;
  // The null parent leaves the root's parent id at 0, the mark by which the tree and the combo box
  // choose the root image.
  m_rootId = AddCategory(std::make_unique<CCategory>(kRootName, category_flags::kRoot), nullptr);
  return m_rootId;
}

int CCategoryTable::DeleteAll() {
  // Only the map is emptied. The root id and the counter keep their values, so a caller sets them
  // itself, as Reset and operator= do.
  m_categories.clear();
  return 1;
}

int CCategoryTable::GetMemorySize() const {
  int size = m_emptyName.GetLength() + 16;
  for (const auto& [id, category] : m_categories) size += category->GetMemorySize();
  return size;
}

int CCategoryTable::AddCategory(std::unique_ptr<CCategory> category, CCategory* parent) {
  // A counter that a file or a subtree copy left on a taken id moves past it.
  while (m_categories.contains(m_nextId)) ++m_nextId;
  // With the counter at 1000 and the ids 1000 and 1001 taken, the new category gets 1002 and the
  // counter ends at 1003.
  const int id = m_nextId++;
  category->m_id = id;
  if (parent) {
    parent->m_children.push_back(id);
    category->m_parentId = parent->m_id;
  }
  m_categories[id] = std::move(category);
  return id;
}

int CCategoryTable::DeleteCategory(CCategory* category) {
  // The parent's link goes first, while the category can still be read. After the call the
  // caller's pointer is dangling.
  if (CCategory* parent = Find(category->m_parentId)) parent->RemoveChild(category->m_id);
  // The ids are collected before anything is erased, because the walk is still iterating the child
  // lists of the nodes that erasing destroys.
  std::vector<int> doomed;
  WalkSubtree(*category, [&](const CCategory& c, int) { doomed.push_back(c.m_id); });
  for (int id : doomed) m_categories.erase(id);
  return 1;
}

CCategory* CCategoryTable::FindByName(const CString& name) const {
  // When several categories share a name, the one with the lowest id is found.
  for (const auto& [id, category] : m_categories)
    if (category->m_name == name) return category.get();
  return nullptr;
}

CCategory* CCategoryTable::Find(int id) const {
  const auto it = m_categories.find(id);
  return it != m_categories.end() ? it->second.get() : nullptr;
}

int CCategoryTable::FindOrCreate(const CString& name, int flags, int parentId) {
  // A match anywhere in the table wins, and its flags and parent stay as they are, whatever the
  // caller passes.
  if (const CCategory* found = FindByName(name)) return found->m_id;
  CCategory* parent = Find(parentId);
  if (!parent) parent = Find(m_rootId);
  return AddCategory(std::make_unique<CCategory>(name, flags), parent);
}

int CCategoryTable::FindIdByName(const CString& name) const {
  const CCategory* found = FindByName(name);
  return found ? found->m_id : 0;
}

int CCategoryTable::GetNextChild(int parentId, int childId) const {
  const CCategory* parent = Find(parentId);
  if (!parent || parent->m_children.empty()) return 0;
  const std::vector<int>& children = parent->m_children;
  // Child id 0 starts the iteration. With children 1001 and 1004 the calls give 1001, then 1004,
  // then 0; an id that is not a child also gives 0.
  if (childId == 0) return children.front();
  const auto it = std::find(children.begin(), children.end(), childId);
  return it != children.end() && it + 1 != children.end() ? *(it + 1) : 0;
}

int CCategoryTable::GetParentId(int id) const {
  const CCategory* category = Find(id);
  return category ? category->m_parentId : 0;
}

const CString& CCategoryTable::GetName(int id) const {
  const CCategory* category = Find(id);
  // The result is a reference into the table, or to the empty name for an unknown id; it must not
  // be kept past a deletion of the category.
  return category ? category->m_name : m_emptyName;
}

bool CCategoryTable::Rename(int id, const CString& name) {
  CCategory* category = Find(id);
  // The search includes the category itself, so giving it the name it already has also returns
  // false.
  if (!category || FindByName(name)) return false;
  category->m_name = name;
  return true;
}

int CCategoryTable::CollectAll(std::vector<CCategory*>& out) const {
  const CCategory* root = Find(m_rootId);
  return root ? CollectSubtree(*root, out) : 0;
}

int CCategoryTable::CollectSubtree(const CCategory& category, std::vector<CCategory*>& out) const {
  // The walk hands out const references, but the table owns the nodes as non-const, so the cast is
  // valid.
  WalkSubtree(category, [&](const CCategory& c, int) { out.push_back(const_cast<CCategory*>(&c)); });
  return 1;
}

int CCategoryTable::CollectEvery(std::vector<CCategory*>& out) const {
  for (const auto& [id, category] : m_categories) out.push_back(category.get());
  return GetCount();
}

bool CCategoryTable::IsAncestor(int ancestorId, int id) const {
  std::unordered_set<int> seen;
  // The test starts at id itself, so a category counts as its own ancestor. The walk ends at
  // parent id 0 or at an id already met.
  for (int current = id; current > 0 && seen.insert(current).second; current = GetParentId(current))
    if (current == ancestorId) return true;
  return false;
}

std::vector<int> CCategoryTable::PathFromRoot(int id) const {
  std::vector<int> path;
  std::unordered_set<int> seen;
  // Collected from id upwards and reversed afterwards. An unknown positive id gives a path of just
  // that id.
  for (int current = id; current > 0 && seen.insert(current).second; current = GetParentId(current))
    path.push_back(current);
  std::reverse(path.begin(), path.end());
  return path;
}

// Id 1000 becomes 0x7ffffc17, and a second flip brings it back. Ids from 1 to kMaxId all land at
// 0x40000000 or above, so flipped ids cannot meet stored ones. The next id is left as it is.
int CCategoryTable::FlipIds(CBlockTable& blocks) {
  std::map<int, int> flipped;
  std::map<int, std::unique_ptr<CCategory>> categories;
  for (auto& [id, category] : m_categories) {
    flipped[id] = Flip(id);
    category->m_id = Flip(id);
    // Parent id 0 means no parent and must stay 0, or the root would point to a category that does
    // not exist.
    if (category->m_parentId != 0) category->m_parentId = Flip(category->m_parentId);
    for (int& child : category->m_children) child = Flip(child);
    categories.emplace(category->m_id, std::move(category));
  }
  m_categories.swap(categories);
  m_rootId = Flip(m_rootId);
  // All at once: one block moved to a flipped id must not be moved again by an id that flips back.
  blocks.ReassignCategories(flipped);
  return 1;
}

int CCategoryTable::CopySubtree(const CCategory& category, CCategoryTable& dest, const CCategory& top) const {
  std::vector<CCategory*> subtree;
  CollectSubtree(category, subtree);
  // The copies keep their ids, and a category that dest holds under the same id is replaced and
  // destroyed.
  for (const CCategory* c : subtree) dest.m_categories[c->m_id] = std::make_unique<CCategory>(*c);
  CCategory* copiedTop = dest.Find(top.m_id);
  if (!copiedTop) return 1;
  // A top without parent becomes the root of dest itself; the root id dest had before is
  // overwritten.
  if (top.m_parentId == 0) {
    copiedTop->m_parentId = 0;
    dest.m_rootId = top.m_id;
  } else {
    // Made after the copies, so that the fresh root takes none of their ids.
    CCategory* root = dest.Find(dest.CreateRoot());
    // Both directions are set: the copied top still carries the parent id it had in the source
    // table.
    root->m_children.push_back(top.m_id);
    copiedTop->m_parentId = root->m_id;
  }
  return 1;
}

int CCategoryTable::CopySubtreeTo(CCategoryTable& dest, const CCategory& category) const {
  return CopySubtree(category, dest, category);
}

CString CCategoryTable::MakeUniqueName(const CString& base) const {
  CString name;
  for (int n = 1;; ++n) {
    // With "Categoria 1" taken and "Categoria 2" free, the second pass returns "Categoria 2".
    name.Format("%s %d", static_cast<const char*>(base), n);
    if (!FindByName(name)) return name;
  }
}

bool CCategoryTable::CanMoveTo(const CCategory& category, const CCategory& target) const {
  if (category.HasFlag(category_flags::kNoMove) || &target == &category) return false;
  // Moving a category below one of its own descendants would close a loop and cut the branch off
  // the root. Its current parent is an allowed target.
  return !IsAncestor(category.m_id, target.m_id);
}
