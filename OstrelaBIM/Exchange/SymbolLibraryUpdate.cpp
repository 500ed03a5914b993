/*
 * Reads block tables from disk and merges them in two directions: the update into the model's
 * table, then the old library into a second load of the update.
 */
#include "OstrelaBIM/Exchange/SymbolLibraryUpdate.h"

#include "OstrelaBIM/Model/BlockTable.h"
#include "OstrelaBIM/UiKit/Helpers.h"
#include "Platform/Core/Exception.h"
#include "Platform/Core/File.h"

bool LoadSymbolLibrary(const CString& path, CBlockTable& table) {
  try {
    table.ImportBlocks(path);
  } catch (const CException&) {
    return false;
  }
  return true;
}

void ApplySymbolLibraryUpdate(CBlockTable& blocks, const CString& libraryPath, const CString& updatePath) {
  if (updatePath.IsEmpty() || !CFile::Exists(updatePath)) return;
  CBlockTable update;
  if (!LoadSymbolLibrary(updatePath, update)) return;
  blocks.MergeTable(update, 0, nullptr);

  // The merge above took blocks out of `update`: the rewrite starts from fresh loads of both files.
  CBlockTable rewrite, library;
  if (!LoadSymbolLibrary(updatePath, rewrite) || !LoadSymbolLibrary(libraryPath, library)) return;
  // The names already in `rewrite` win: with A and B in the update and B and C in the library, the
  // file gets the update's A and B and the library's C.
  rewrite.MergeTable(library, 0, nullptr);
  rewrite.ExportBlocks(libraryPath, [&] {
    MoveFileToRecycleBin(updatePath);
    MoveFileToRecycleBin(libraryPath);
  });
}
