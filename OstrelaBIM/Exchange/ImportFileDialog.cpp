/*
 * Runs the modal open dialog and hands its files, folder and filter back through the caller's
 * choice, which stays as it was on a cancel.
 */
#include "OstrelaBIM/Exchange/ImportFileDialog.h"

#include "OstrelaBIM/Model/ModelStrings.h"
#include "Platform/Ui/MultiExtFilterFileDialog.h"

bool ChooseImportFiles(CWnd* parent, unsigned long flags, const char* filter, int filterIndex,
                       const CString& initialFolder, ImportFileChoice& choice) {
  CMultiExtFilterFileDialog dialog(TRUE, nullptr, nullptr, DWORD(flags), filter, parent);
  CString title;
  title.LoadString(model_ids::kImportCaption);
  // The structure keeps only the pointer, so the title must live until DoModal returns.
  dialog.m_ofn.lpstrTitle = title;
  if (filterIndex > 0) dialog.m_ofn.nFilterIndex = DWORD(filterIndex);
  if (!initialFolder.IsEmpty()) dialog.m_ofn.lpstrInitialDir = initialFolder;
  if (dialog.DoModal() != IDOK) return false;
  // Emptied only after OK, so a reused choice never mixes two selections.
  choice.paths.clear();
  for (POSITION position = dialog.GetStartPosition(); position;) choice.paths.push_back(dialog.GetNextPathName(position));
  choice.folder = dialog.GetFolderPath();
  choice.filterIndex = int(dialog.m_ofn.nFilterIndex);
  return true;
}
