/*
 * Opens the two modal dialogs for the block code: each method copies the caller's values into a
 * dialog, runs it and copies the results back only after OK. The library edits the caller's header
 * table in place, so even a cancelled run may leave that table changed.
 */
#include "OstrelaBIM/Ui/BlockDialogsImpl.h"

#include <utility>

#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Ui/BlockDefDialog.h"
#include "OstrelaBIM/Ui/BlockLibraryDialog.h"

namespace {

// The view the preview draws for: the parent, or the nearest of its owners that is a view.
CIGView* ViewOf(CWnd* window) {
  for (; window; window = window->GetParent())
    if (auto* view = dynamic_cast<CIGView*>(window)) return view;
  return nullptr;
}

}  // namespace

bool CInterfaceBlockDialogs::EditDefinition(CWnd* parent, CBlockTable* categories, CBlock& shown,
                                            BlockDefinitionFields& fields) {
  CBlockDefDialog dialog(parent);
  dialog.m_pView = ViewOf(parent);
  dialog.m_pTable = categories;
  dialog.m_pEditedBlock = &shown;
  dialog.m_pBlock = &shown;
  dialog.m_strReference = fields.name;
  dialog.m_strDescription = fields.description;
  dialog.m_nCategory = fields.category;
  dialog.m_nVersion = fields.version;
  if (dialog.DoModal() != IDOK) return false;
  fields.name = dialog.m_strReference;
  fields.description = dialog.m_strDescription;
  fields.category = dialog.m_nCategory;
  fields.version = dialog.m_nVersion;
  return true;
}

bool CInterfaceBlockDialogs::ShowLibrary(CWnd* parent, BlockLibraryRequest& request) {
  CBlockRefInsertDialog dialog(parent);
  // Any mode other than kManage makes the library a chooser, where a double click picks a block
  // instead of opening it for changes.
  dialog.m_bBrowse = request.mode == BlockLibraryRequest::kManage ? 1 : 0;
  dialog.m_nCategory = request.category;
  dialog.m_pDocTable = request.owner;
  dialog.m_pTable = request.headers;
  dialog.m_aUsedBlocks = request.inUse;
  if (dialog.DoModal() != IDOK) return false;
  request.category = dialog.m_nCategory;
  request.chosenName = dialog.m_strChosen;
  return true;
}

IBlockDialogs* InstallInterfaceBlockDialogs() {
  // Static because BlockDialogs() keeps this address after the call ends. The old pointer goes
  // back to the caller, who can put it in place again.
  static CInterfaceBlockDialogs dialogs;
  return std::exchange(BlockDialogs(), &dialogs);
}
