/*
 * Keeps the blocks in a map that owns them by handle, with a name index of plain pointers beside
 * it. Handles come from a counter that AddBlock advances, and walks over the map run in ascending
 * handle order. The index is a shortcut that AddBlock does not fill, so name lookups fall back on
 * a scan, and operations that replace or drop blocks in bulk clear or rebuild it. One image layout
 * serves the archive, the partial store, import and export; loading builds a separate table first
 * and swaps it in at the end.
 */
#include "OstrelaBIM/Model/BlockTable.h"

#include <algorithm>

#include "OstrelaBIM/Model/BlockDocument.h"
#include "Platform/Core/AtomicFile.h"
#include "Platform/Core/Exception.h"
#include "Platform/Core/Map.h"

IMPLEMENT_SERIAL(CBlockTable, CObject, 0)

CBlockTable::CBlockTable() = default;

CBlockTable::~CBlockTable() { DeleteAllBlocks(); }

CBlockTable& CBlockTable::operator=(const CBlockTable& other) {
  if (this == &other) return *this;
  m_reserved = other.m_reserved;
  m_categories = other.m_categories;
  m_nextHandle = other.m_nextHandle;
  return *this;
}

// ---- Life cycle

int CBlockTable::Reset() {
  DeleteAllBlocks();
  m_categories.Reset();
  m_nextHandle = kFirstHandle;
  m_currentCategory = 0;
  m_currentBlockName.Empty();
  return 1;
}

// The handle counter stays, so blocks added afterwards do not reuse the deleted handles. Reset is
// the one that starts again at 1000.
int CBlockTable::DeleteAllBlocks() {
  m_blocks.clear();
  m_nameIndex.clear();
  m_categories.DeleteAll();
  return 1;
}

// The copies sit under the same handles, which ApplyFrom later matches on. The name index of dest
// is not filled, so lookups there use the scan.
int CBlockTable::CopyTo(CBlockTable& dest) const {
  dest = *this;
  for (const auto& [handle, block] : m_blocks) {
    auto header = std::make_unique<CBlock>();
    header->CopyHeader(*block);
    dest.m_blocks[handle] = std::move(header);
  }
  return 1;
}

// With blocks 1000, 1001 and 1002 here and 1000 and 1002 in the source, 1001 is deleted. Blocks
// that exist only in the source are not added.
int CBlockTable::ApplyFrom(const CBlockTable& source, IBlockDocument* document) {
  m_categories = source.m_categories;
  m_reserved = source.m_reserved;
  m_nextHandle = source.m_nextHandle;
  std::vector<int> removed;
  for (const auto& [handle, block] : m_blocks) {
    if (const CBlock* edited = source.FindBlock(handle)) {
      // The header copy carries no document: the block keeps its own.
      IBlockDocument* own = block->GetBlockDocument();
      block->CopyHeader(*edited);
      if (own) block->SetDocument(dynamic_cast<IModelDocument*>(own));
    } else {
      // Collected now and erased after the loop, since erasing the current entry would invalidate
      // the loop's iterator.
      removed.push_back(handle);
    }
  }
  for (int handle : removed) m_blocks.erase(handle);
  // Headers may have brought new names and the erased blocks are gone, so the index is rebuilt
  // before the document relinks its references against this table.
  RebuildNameIndex();
  if (document) document->RelinkBlockReferences(*this);
  return 1;
}

// Two loops, so that every block has its document and colour table before the first one resolves
// references through this table. A null document clears both.
void CBlockTable::UpdateBlocks(IBlockDocument* document) {
  for (const auto& [handle, block] : m_blocks) {
    block->SetDocument(dynamic_cast<IModelDocument*>(document));
    block->SetColorTable(document ? document->GetColorTable() : nullptr);
  }
  const int rebuild = document && document->IsMainDocument() ? 1 : 0;
  for (const auto& [handle, block] : m_blocks) block->ResolveReferences(this, rebuild);
}

int CBlockTable::GetMemorySize() const {
  int size = m_categories.GetMemorySize() + m_currentBlockName.GetLength() + 12;
  for (const auto& [handle, block] : m_blocks) size += block->GetMemorySize();
  return size;
}

// ---- Finding and adding

CBlock* CBlockTable::FindBlock(int handle) const {
  const auto it = m_blocks.find(handle);
  return it != m_blocks.end() ? it->second.get() : nullptr;
}

CBlock* CBlockTable::FindBlockByName(const CString& name) const {
  if (const auto it = m_nameIndex.find(name.str()); it != m_nameIndex.end()) return it->second;
  // Reaches blocks added since the index was last built.
  for (const auto& [handle, block] : m_blocks)
    if (block->GetName() == name) return block.get();
  return nullptr;
}

// If two blocks share a name, the one with the larger handle keeps the entry, because it is
// written later.
int CBlockTable::RebuildNameIndex() {
  m_nameIndex.clear();
  for (const auto& [handle, block] : m_blocks) m_nameIndex[block->GetName().str()] = block.get();
  return 1;
}

// Ownership passes only on a nonzero result. Handle 0x7FFFFFFE can still be given out and leaves
// the counter at 0x7FFFFFFF; the next call is refused before the increment could overflow.
int CBlockTable::AddBlock(CBlock* block) {
  if (!block || block->IsEmpty() || FindBlockByName(block->GetName()) || m_nextHandle > kMaxHandle) return 0;
  const int handle = m_nextHandle++;
  block->SetHandle(handle);
  m_blocks[handle].reset(block);
  return handle;
}

int CBlockTable::AddBlockCopy(IBlockDocument* document, const CBlock& block, const CString& categoryName) {
  if (block.IsEmpty() || FindBlockByName(block.GetName())) return 0;
  const CCategory* category = m_categories.FindByName(categoryName);
  if (!category) return 0;
  auto copy = std::make_unique<CBlock>();
  copy->CopyBlock(block);
  copy->SetDocument(dynamic_cast<IModelDocument*>(document));
  copy->SetColorTable(document ? document->GetColorTable() : nullptr);
  copy->SetCategory(category->m_id);
  // The copy stays with the unique_ptr until the table has accepted it: a refusal deletes it here,
  // and release on success prevents a second delete.
  const int handle = AddBlock(copy.get());
  if (handle) copy.release();
  return handle;
}

// Only ever raises the counter. A largest handle of 1500 with the counter at 1200 gives 1501;
// handles all below 1000, or no blocks, give at least 1001.
void CBlockTable::RecomputeNextHandle() {
  const int largest = m_blocks.empty() ? kFirstHandle : std::max(kFirstHandle, m_blocks.rbegin()->first);
  m_nextHandle = std::max(m_nextHandle, largest + 1);
}

// Appends to out without clearing it; the result counts this table's blocks, not the length of
// out.
int CBlockTable::CollectBlocks(std::vector<CBlock*>& out) const {
  for (const auto& [handle, block] : m_blocks) out.push_back(block.get());
  return int(m_blocks.size());
}

int CBlockTable::CollectBlocksInCategory(int category, std::vector<CBlock*>& out) const {
  int count = 0;
  for (const auto& [handle, block] : m_blocks)
    if (block->IsInCategory(category)) out.push_back(block.get()), ++count;
  return count;
}

int CBlockTable::ReassignCategory(int oldId, int newId) {
  for (const auto& [handle, block] : m_blocks)
    if (block->IsInCategory(oldId)) block->SetCategory(newId);
  return 1;
}

// Each block is looked up once by its old category, so a swap works: with 3 to 4 and 4 to 3 the
// two groups change places. Two ReassignCategory calls in a row would put both into 3.
void CBlockTable::ReassignCategories(const std::map<int, int>& ids) {
  for (const auto& [handle, block] : m_blocks)
    if (const auto it = ids.find(block->GetCategory()); it != ids.end()) block->SetCategory(it->second);
}

int CBlockTable::GetFirstBlockInCategory(int category) const {
  for (const auto& [handle, block] : m_blocks)
    if (block->IsInCategory(category)) return handle;
  return 0;
}

// Zero ends the walk, which is unambiguous because handles start at 1. The given handle must still
// be in the table, so a caller deleting blocks has to fetch the next one first.
int CBlockTable::GetNextBlockInCategory(int category, int handle) const {
  auto it = m_blocks.find(handle);
  if (it == m_blocks.end()) return 0;
  for (++it; it != m_blocks.end(); ++it)
    if (it->second->IsInCategory(category)) return it->first;
  return 0;
}

bool CBlockTable::IsCategoryUsed(int category) const { return GetFirstBlockInCategory(category) != 0; }

std::unique_ptr<CBlock> CBlockTable::Release(int handle) {
  const auto it = m_blocks.find(handle);
  if (it == m_blocks.end()) return nullptr;
  std::unique_ptr<CBlock> block = std::move(it->second);
  m_blocks.erase(it);
  // The index entry goes only if it points at this very block; a namesake's entry stays.
  if (const auto named = m_nameIndex.find(block->GetName().str()); named != m_nameIndex.end() && named->second == block.get())
    m_nameIndex.erase(named);
  return block;
}

// ---- Archive

void CBlockTable::StoreImage(CArchive& ar, const std::vector<const CBlock*>& blocks) const {
  ar.WriteCount(blocks.size());
  for (const CBlock* block : blocks) {
    ar << block->GetHandle();
    ar.WriteObject(block);
  }
  ar << int(1) << m_reserved << m_nextHandle;
  const_cast<CCategoryTable&>(m_categories).Serialize(ar);  // storing changes nothing
}

void CBlockTable::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    std::vector<const CBlock*> blocks;
    for (const auto& [handle, block] : m_blocks) blocks.push_back(block.get());
    StoreImage(ar, blocks);
    return;
  }
  CBlockTable loaded;
  ar.RefuseObjectReferences();  // every object of the image has one owner
  const ULONGLONG count = ar.ReadCount();
  // Each block takes at least its handle and a WORD, so an impossible count is refused before the
  // loop.
  ar.CheckCount(count, sizeof(int) + sizeof(WORD));
  for (ULONGLONG i = 0; i < count; ++i) {
    int handle = 0;
    ar >> handle;
    std::unique_ptr<CBlock> block(static_cast<CBlock*>(ar.ReadObject(RUNTIME_CLASS(CBlock))));
    // One block per handle, of a handle the counter can pass.
    if (!block || handle < 1 || handle > kMaxHandle || loaded.m_blocks.contains(handle))
      AfxThrowArchiveException(CArchiveException::badIndex);
    block->SetHandle(handle);
    loaded.m_blocks.emplace(handle, std::move(block));
  }
  int version = 0;
  ar >> version >> loaded.m_reserved >> loaded.m_nextHandle;
  loaded.m_categories.Serialize(ar);
  // Reached only when everything above was read without an exception; until here this table is
  // unchanged.
  TakeOver(loaded);
}

// The swap leaves the old blocks in loaded, to be destroyed with it. The name index still points
// at them, so it has to be rebuilt here.
void CBlockTable::TakeOver(CBlockTable& loaded) {
  m_blocks.swap(loaded.m_blocks);
  m_categories = loaded.m_categories;
  m_reserved = loaded.m_reserved;
  m_nextHandle = loaded.m_nextHandle;
  RebuildNameIndex();
}

void CBlockTable::StoreUsedBlocks(CArchive& ar, const std::vector<CString>& names) const {
  if (!ar.IsStoring()) return;
  std::vector<const CBlock*> blocks;
  std::set<int> stored;
  for (const CString& name : names)
    if (const CBlock* block = FindBlockByName(name); block && stored.insert(block->GetHandle()).second)
      blocks.push_back(block);
  // Makes the image independent of the order of names: names for 1003, 1001 and 1003 again store
  // 1001, then 1003.
  std::sort(blocks.begin(), blocks.end(), [](const CBlock* a, const CBlock* b) { return a->GetHandle() < b->GetHandle(); });
  StoreImage(ar, blocks);
}

// The file's blocks replace those in the table; nothing is merged. The counter is taken as stored,
// so it is then raised past the largest handle.
int CBlockTable::ImportBlocks(const CString& path) {
  CFile file(path, CFile::modeRead | CFile::typeBinary);
  CArchive ar(&file, CArchive::load, 4096);
  Serialize(ar);
  ar.Close();
  RecomputeNextHandle();
  return 1;
}

int CBlockTable::ExportBlocks(const CString& path, const std::function<void()>& beforeReplace) const {
  CAtomicFile file(path);
  CArchive ar(&file, CArchive::store, 4096);
  const_cast<CBlockTable*>(this)->Serialize(ar);
  // Closing flushes the archive's buffer into the file, so it has to come before Commit. An
  // exception up to that point skips the replacement.
  ar.Close();
  if (beforeReplace) beforeReplace();
  file.Commit();
  return 1;
}

// Works in rounds: if A uses B and B uses C, the names A, B, C export C, then B, then A.
int CBlockTable::WriteBlocksInOrder(const std::function<void(CBlock&)>& exportBlock,
                                    const std::vector<CString>& names) const {
  std::vector<CBlock*> pending;
  for (const CString& name : names)
    if (CBlock* block = FindBlockByName(name)) pending.push_back(block);
  std::set<std::string> processed;
  while (!pending.empty()) {
    std::vector<CBlock*> next;
    for (CBlock* block : pending) {
      CMapStringToPtr used;
      block->CollectUsedBlocks(used);
      bool ready = true;
      for (POSITION pos = used.GetStartPosition(); pos && ready;) {
        CString name;
        void* value = nullptr;
        used.GetNextAssoc(pos, name, value);
        ready = processed.contains(name.str());
      }
      if (!ready) {
        next.push_back(block);
        continue;
      }
      exportBlock(*block);
      processed.insert(block->GetName().str());
    }
    // A round without progress ends the loop. Blocks that use each other in a circle, or use a
    // block not among the names, are left out and the result is still 1.
    if (next.size() == pending.size()) break;
    pending.swap(next);
  }
  return 1;
}
