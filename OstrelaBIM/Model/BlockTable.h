#pragma once
// CBlockTable: the block definitions of one 3D model, keyed by handle (from 1000) and found by
// name, with the category tree they are filed in. Its archive image is the block part of a model
// file and the whole of a 3D symbol library (.sb3). Imports, the clipboard and the exports build
// temporary tables and merge them into the document's.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/CategoryTable.h"
#include "Platform/Core/Geometry.h"

class BTCImageData;
class CImageList;
class CListCtrl;
class CTreeCtrl;
class CWnd;
class IBlockDocument;
namespace kv {
class Profile;
}
struct BlockLibraryRequest;


// The kinds the block sheet creates, made by the entity types' own constructors.
class IBlockSheetFactory {
 public:
  virtual ~IBlockSheetFactory() = default;
  virtual CEntity* NewText(const CString& text, const CVector& at, const CVector& direction, double angle,
                           double further, double height, double width) = 0;
  virtual CEntity* NewPoint(const CVector& at, int shape) = 0;
  // A linear element through the points, closed when asked.
  virtual CEntity* NewLine(const std::vector<CVector>& points, bool closed) = 0;
  virtual CEntity* NewBlockRef(CBlock& block, const CMat4x4& insertion) = 0;
};

class CBlockTable : public CObject {
  DECLARE_SERIAL(CBlockTable)

 public:
  static constexpr int kFirstHandle = 1000;
  // Block handles lie in 1 to kMaxHandle, so the counter after the largest still fits.
  static constexpr int kMaxHandle = 0x7FFFFFFE;
  using BlockMap = std::map<int, std::unique_ptr<CBlock>>;

  CBlockTable();
  ~CBlockTable() override;
  CBlockTable(const CBlockTable&) = delete;
  // The reserved word, the categories and the next handle; blocks are not touched.
  CBlockTable& operator=(const CBlockTable& other);

  // ---- Life cycle and bulk operations
  int Reset();
  int DeleteAllBlocks();
  // Header copies of the blocks (and the categories) for the blocks dialog.
  int CopyTo(CBlockTable& dest) const;
  // Takes back an edited header copy: headers by handle, blocks missing from it deleted.
  int ApplyFrom(const CBlockTable& source, IBlockDocument* document);
  // Attaches the blocks to the document and resolves the references inside them.
  void UpdateBlocks(IBlockDocument* document);
  int GetMemorySize() const;

  // ---- Finding and adding
  CBlock* FindBlock(int handle) const;
  CBlock* FindBlockByName(const CString& name) const;
  int RebuildNameIndex();
  // The block's new handle, the table owning it; 0 (the caller keeps it) for a block without
  // entities or with a name taken.
  int AddBlock(CBlock* block);
  // The block of the handle deleted; false when the table holds none.
  bool RemoveBlock(int handle) { return m_blocks.erase(handle) > 0; }
  int AddBlockCopy(IBlockDocument* document, const CBlock& block, const CString& categoryName);
  void RecomputeNextHandle();
  int CollectBlocks(std::vector<CBlock*>& out) const;
  int CollectBlocksInCategory(int category, std::vector<CBlock*>& out) const;
  int ReassignCategory(int oldId, int newId);
  // Every block whose category is a key of the map takes the mapped id, all at once.
  void ReassignCategories(const std::map<int, int>& ids);
  int GetFirstBlockInCategory(int category) const;
  int GetNextBlockInCategory(int category, int handle) const;
  bool IsCategoryUsed(int category) const;
  int GetCount() const { return int(m_blocks.size()); }
  int GetNextHandle() const { return m_nextHandle; }
  const BlockMap& Blocks() const { return m_blocks; }
  CCategoryTable& Categories() { return m_categories; }
  const CCategoryTable& Categories() const { return m_categories; }
  const CString& GetCurrentBlockName() const { return m_currentBlockName; }
  void SetCurrentBlockName(const CString& name) { m_currentBlockName = name; }
  int GetCurrentCategory() const { return m_currentCategory; }
  void SetCurrentCategory(int category) { m_currentCategory = category; }
  // Takes the block out of the table without deleting it; null when the handle is not a key.
  std::unique_ptr<CBlock> Release(int handle);

  // ---- Files and archives
  // Loading reads a fresh table and takes it over only when the image reads whole; a handle
  // named twice, a null or foreign object is the archive's error, and the table stays as it was.
  void Serialize(CArchive& ar) override;
  // The image with only the named blocks that exist; nothing when loading.
  void StoreUsedBlocks(CArchive& ar, const std::vector<CString>& names) const;
  int ImportBlocks(const CString& path);
  // Written to a temporary file that replaces the path only when the whole image is written;
  // beforeReplace runs between the two (the old file is still in place).
  int ExportBlocks(const CString& path, const std::function<void()>& beforeReplace = {}) const;
  // Hands the named blocks to the export once every block they reference has been handed over.
  int WriteBlocksInOrder(const std::function<void(CBlock&)>& exportBlock, const std::vector<CString>& names) const;

  // ---- Exports (this is the blocks dialog's header copy; the blocks are the document's)
  // The selected blocks, edited as in this copy, to an SB3 file, each with a 512 x 512 PNG picture
  // and an XML description beside it; the blocks keep their own headers whatever fails.
  int ExportSelectedBlocks(const std::vector<CBlock*>& selected, const CString& path,
                           const BlockPictureMaker& picture) const;
  // The dialog's "Exportar SB3..." of the list: the selected blocks to the file the user chooses
  // (a single block's name proposed); 0 without a selection or when cancelled.
  int ExportListedBlocks(CWnd* dialog, const CListCtrl& list, const BlockPictureMaker& picture,
                         const kv::Profile& profile) const;
  // The tree's "Exportar SB3...": the selected category's branch to the file the user chooses.
  int ExportSelectedBranch(CWnd* dialog, const CTreeCtrl& tree, const CBlockTable& documentBlocks,
                           const kv::Profile& profile) const;
  // Full copies of the document's blocks of this copy's categories that dest has by name.
  int CopyBranchBlocks(CBlockTable& dest, const CBlockTable& documentBlocks) const;
  // The category's branch with its blocks to an SB3 file; 0 for a category that may not be exported.
  int ExportBranch(const CCategory& category, const CBlockTable& documentBlocks, const CString& path) const;
  // Every block laid out on the six "BLOCKS: " layers, labelled for the automatic block definition;
  // false, with nothing drawn, for a table without blocks.
  bool DrawBlockSheet(IBlockDocument& document, IBlockSheetFactory& factory);
  // Asks whether to draw the block sheet (Shift+H of the 3D tools) and draws it on yes.
  bool OfferBlockSheet(IBlockDocument& document, IBlockSheetFactory& factory);

  // ---- The symbol library dialog (through BlockDialogs())
  // Manages the blocks (mode 1, first category 0); on OK the edited copy comes back; true then.
  bool ShowBlocksDialog(CWnd* parent, IBlockDocument* document);
  // The block for the insertion tool: the current block when choosing and it fits the current
  // category, else the one chosen in the dialog (null on Cancel); category takes the one shown last.
  CBlock* ChooseBlock(int& category, IBlockDocument* document, int& mode);
  // Chooses a block (mode 0) from that category; true with its handle when OK named one.
  bool ChooseBlockDialog(CWnd* parent, int category, int& handle, IBlockDocument* document);
  // A thumbnail of the block of that handle at that size on the window colour; null for an unknown handle.
  std::unique_ptr<BTCImageData> CreateBlockThumbnail(int handle, const BlockPictureMaker& picture, int width,
                                                     int height) const;

  // ---- The blocks dialog's list (this is the header copy) and the statistics tree
  static constexpr int kThumbnailSide = 96;
  // The list emptied and given a new picture list of the thumbnail size; then the owner's blocks
  // of the selected category (or, for the root, of a category that is missing), each with a
  // thumbnail made when it has none and the description edited here.
  int FillBlockList(CListCtrl& list, CImageList& images, const CCategory& selected, CBlockTable& owner,
                    const BlockPictureMaker& picture, CSize thumbnail = CSize(kThumbnailSide, kThumbnailSide)) const;
  // The block-definition dialog on the single selected item's header; its item takes the new
  // description, or leaves the list when the block changed category. The dialog's answer; 0
  // unless exactly one item is selected.
  int ModifySelectedBlock(CListCtrl& list, CWnd* parent);
  // The listed blocks' thumbnails turned by the direction (RotateThumbnail); false without blocks.
  bool RotateBlockThumbnails(CListCtrl& list, int direction, const BlockPictureMaker& picture) const;
  // The listed blocks' thumbnails drawn again from the first view; false without blocks.
  bool RefreshBlockThumbnails(CListCtrl& list, const BlockPictureMaker& picture) const;
  // The listed blocks' boxes computed again from their entities and their thumbnails drawn again
  // at the angles each has, under the wait cursor; false without blocks.
  bool RefreshBlockPreviews(CListCtrl& list, const BlockPictureMaker& picture) const;
  // The blocks of the selected items in list order, or of all items when none is selected.
  int GetListedBlocks(const CListCtrl& list, std::vector<CBlock*>& out) const;
  // The selected items whose blocks the model does not use, with their handles; false when none.
  bool CollectDeletableBlocks(const CListCtrl& list, const std::vector<int>& inUse, std::vector<CBlock*>& items,
                              std::vector<int>& handles) const;
  // Asks once, then removes the deletable selected blocks from the list and from this copy.
  bool DeleteSelectedBlocks(CListCtrl& list, const std::vector<int>& inUse);
  InfoTreeItem FillInfoTree(IInfoTreeSink& tree, InfoTreeItem parent) const;
  InfoTreeItem FillInfoTreeCategory(const CCategory& category, IInfoTreeSink& tree, InfoTreeItem parent) const;

  // ---- Merge and import
  int MergeTable(CBlockTable& source, int onlyUsed, std::vector<int>* replaced);
  int CollectUsedCategories(std::vector<CCategory*>& out) const;
  int RenameClashingBlocks(const CBlockTable& target, std::map<CString, CString>* renames);
  CString MakeUniqueName(const CString& base, const CBlockTable& other) const;
  // The smart import: files the blocks into the categories the host names for their connections,
  // else into the gallery category.
  bool ClassifyBlocksByHost(IBlockDocument* document, int& counter, std::map<CString, int>& classified);
  bool SetBlockCategoryByName(CBlock& block, const CString& name);
  int RemoveEmptyCategories();
  // The gallery category's name, from the settings.
  static CString GetGalleryCategoryName();

 private:
  void StoreImage(CArchive& ar, const std::vector<const CBlock*>& blocks) const;
  // The symbol library dialog on a header copy of this table; on OK the copy is applied.
  bool RunLibraryDialog(CWnd* parent, IBlockDocument* document, BlockLibraryRequest& request);
  void TakeOver(CBlockTable& loaded);

  int m_reserved = 0;
  CCategoryTable m_categories;
  int m_nextHandle = kFirstHandle;
  BlockMap m_blocks;
  std::unordered_map<std::string, CBlock*> m_nameIndex;
  CString m_currentBlockName;
  int m_currentCategory = 0;
};
