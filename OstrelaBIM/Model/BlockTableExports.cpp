// The block libraries that leave the model: the selected blocks or a category branch as SB3 files,
// with a picture and a description per block.
#include <sys/stat.h>

#include "OstrelaBIM/Model/BlockTable.h"
#include "OstrelaBIM/Model/ModelStrings.h"
#include "Platform/Core/Path.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/SelectExportFile.h"
#include "Platform/Ui/TreeCtrl.h"

namespace {

constexpr int kPictureSize = 512;
constexpr const char* kReplacePicture = "El fichero de imagen «%s» ya existe. ¿ Desea reemplazarlo ?";

// A block name as one file name: no folder separators, control characters or leading dots.
CString SafeFileTitle(const CString& name) {
  // Leading dots are counted before anything is replaced, and dots further on are kept: "../a"
  // becomes "___a", while "a.b" stays as it is. An empty name becomes "_".
  CString title = name;
  int leadingDots = 0;
  while (leadingDots < title.GetLength() && title[leadingDots] == '.') ++leadingDots;
  for (int i = 0; i < title.GetLength(); ++i) {
    // Where char is signed, accented letters have negative values and would fall below 0x20; the
    // cast keeps them out of the control characters.
    const unsigned char c = static_cast<unsigned char>(title[i]);
    if (i < leadingDots || c < 0x20 || c == 0x7F || c == '/' || c == '\\') title.SetAt(i, '_');
  }
  return title.IsEmpty() ? CString("_") : title;
}

// The SB3 file the user chooses, starting from the proposed name; false when cancelled.
bool ChooseLibraryFile(CWnd* dialog, const CString& proposed, const kv::Profile& profile, CString& path) {
  int type = 0;
  return kv::SelectExportFile(dialog, kv::kFamiliaSB3, proposed, model_ids::kExport, path, type, profile);
}

bool FileExists(const CString& path) {
  struct stat info {};
  return ::stat(kv::NativePath(path).c_str(), &info) == 0;
}

// A picture that cannot be made is skipped silently. Answering No keeps the existing file, and the
// caller goes on with the rest of the export.
void SavePicture(CBlock& block, const CString& path, const BlockPictureMaker& picture) {
  std::unique_ptr<BTCImageData> image = picture ? picture(block, kPictureSize, kPictureSize) : nullptr;
  if (!image || !image->IsLoaded()) return;
  if (FileExists(path)) {
    CString question;
    question.Format(kReplacePicture, path.GetString());
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  }
  BTCImageObject object;
  object.Attach(std::move(image));
  object.Save(path, BTCODEC_PNG);
}

// Lends the document's blocks to a temporary table under the dialog's headers; on leaving, by
// any path, the blocks take their own headers back and the table lets them go undeleted.
class CLentBlocks {
 public:
  explicit CLentBlocks(CBlockTable& table) : m_table(table) {}
  ~CLentBlocks() {
    for (auto& [block, header] : m_saved) {
      // The original header returns first, then the table gives up its pointer without deleting
      // the block, which belongs to the document.
      block->CopyHeader(*header);
      m_table.Release(block->GetHandle()).release();
    }
  }
  CLentBlocks(const CLentBlocks&) = delete;
  CLentBlocks& operator=(const CLentBlocks&) = delete;

  // False for a block whose handle the table holds already.
  bool Lend(CBlock& block, const CBlock* edited, CBlockTable::BlockMap& into) {
    // Lending the same block twice would make the reset below delete it, and would save the edited
    // header as if it were the original.
    if (into.contains(block.GetHandle())) return false;
    auto saved = std::make_unique<CBlock>();
    // The saved copy must be taken before the edited header is laid over the block. Without an
    // edited header the block keeps its own.
    saved->CopyHeader(block);
    m_saved.emplace_back(&block, std::move(saved));
    if (edited) block.CopyHeader(*edited);
    into[block.GetHandle()].reset(&block);
    return true;
  }

 private:
  CBlockTable& m_table;
  std::vector<std::pair<CBlock*, std::unique_ptr<CBlock>>> m_saved;
};

}  // namespace

// The selected blocks are the document's, while this table holds their headers as edited in the
// dialog. It returns 0 only for an empty selection; 1 does not report whether the files were
// written.
int CBlockTable::ExportSelectedBlocks(const std::vector<CBlock*>& selected, const CString& path,
                                      const BlockPictureMaker& picture) const {
  if (selected.empty()) return 0;
  const CString folder = kv::PathFolder(path);
  CBlockTable library;
  // The category of the first block stands for the whole selection: its subtree becomes the
  // category tree of the library.
  if (const CBlock* first = FindBlock(selected.front()->GetHandle()))
    if (const CCategory* category = m_categories.Find(first->GetCategory())) m_categories.CopySubtreeTo(library.m_categories, *category);
  {
    // This scope ends the loan before the library is destroyed, so the library does not delete the
    // document's blocks. Everything written with the edited headers must be written inside it.
    CLentBlocks lent(library);
    for (CBlock* block : selected) {
      if (!lent.Lend(*block, FindBlock(block->GetHandle()), library.m_blocks)) continue;
      // A single block takes the title of the chosen file, so "door.sb3" comes with "door.png" and
      // "door.xml"; several blocks each take their own name, made fit for a file.
      const CString title = selected.size() == 1 ? kv::PathFileTitle(path) : SafeFileTitle(block->GetName());
      SavePicture(*block, folder + title + ".png", picture);
      block->WriteLibraryXml(folder + title + ".xml");
    }
    // The blocks were put straight into the map, so the name index has to be built before the
    // export.
    library.RebuildNameIndex();
    library.m_nextHandle = m_nextHandle;
    library.ExportBlocks(path);
  }
  // The index holds plain pointers to blocks that have gone back to the document.
  library.m_nameIndex.clear();
  return 1;
}

// The category tree already in the destination decides which blocks are taken. Categories are
// matched by name, and each block is copied, so the destination owns what it gets.
int CBlockTable::CopyBranchBlocks(CBlockTable& dest, const CBlockTable& documentBlocks) const {
  for (const auto& [handle, header] : m_blocks) {
    const CCategory* category = m_categories.Find(header->GetCategory());
    const CBlock* block = documentBlocks.FindBlock(handle);
    if (!category || !block || !dest.m_categories.FindByName(category->m_name)) continue;
    auto copy = std::make_unique<CBlock>();
    copy->CopyBlock(*block);
    // The header is copied after the block so that the values edited in this table win over the
    // document's.
    copy->CopyHeader(*header);
    dest.m_blocks[handle] = std::move(copy);
  }
  dest.RebuildNameIndex();
  return 1;
}

// The categories must be copied first, since CopyBranchBlocks tests the blocks against them. The
// next handle is worked out last because the blocks enter the map under their old handles without
// moving the counter.
int CBlockTable::ExportBranch(const CCategory& category, const CBlockTable& documentBlocks, const CString& path) const {
  if (category.HasFlag(category_flags::kNoExport)) return 0;
  CBlockTable branch;
  m_categories.CopySubtreeTo(branch.m_categories, category);
  CopyBranchBlocks(branch, documentBlocks);
  branch.RecomputeNextHandle();
  return branch.ExportBlocks(path);
}

int CBlockTable::ExportListedBlocks(CWnd* dialog, const CListCtrl& list, const BlockPictureMaker& picture,
                                    const kv::Profile& profile) const {
  std::vector<CBlock*> selected;
  // The selection is checked first because GetListedBlocks would otherwise take the whole list.
  if (list.GetSelectedCount() == 0 || !GetListedBlocks(list, selected)) return 0;
  CString path;
  if (!ChooseLibraryFile(dialog, selected.size() == 1 ? selected.front()->GetName() : CString(), profile, path)) return 0;
  return ExportSelectedBlocks(selected, path, picture);
}

int CBlockTable::ExportSelectedBranch(CWnd* dialog, const CTreeCtrl& tree, const CBlockTable& documentBlocks,
                                      const kv::Profile& profile) const {
  const HTREEITEM item = tree.GetSelectedItem();
  const auto* category = item ? reinterpret_cast<const CCategory*>(tree.GetItemData(item)) : nullptr;
  // A category barred from export is turned away before the user is asked for a file.
  if (!category || category->HasFlag(category_flags::kNoExport)) return 0;
  CString path;
  if (!ChooseLibraryFile(dialog, CString(), profile, path)) return 0;
  return ExportBranch(*category, documentBlocks, path);
}
