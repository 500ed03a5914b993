// 3D symbol libraries (.sb3): merged into the document's blocks, with an update library, after
// asking the host and the user, and the document's blocks written out as one.
#include <map>
#include <vector>

#include "OstrelaBIM/Document/HostEventCatalogue.h"
#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/RedrawBits.h"
#include "OstrelaBIM/Exchange/ImportFileDialog.h"
#include "OstrelaBIM/Exchange/SymbolLibraryUpdate.h"
#include "OstrelaBIM/Model/BlockDocument.h"
#include "OstrelaBIM/Model/ModelStrings.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "Platform/Ui/SelectExportFile.h"

namespace {

// Brings symbol libraries into the document's block table and writes that table out. Both import
// paths load the file into a table of their own first and merge it into m_blocks afterwards.
// ImportSB3 merges directly, once per chosen file, while SmartImportSB3 lets the host classify the
// blocks, redraws the references to replaced ones and may start the insertion tool. After a merge
// the blocks are updated against the document and the modified flag is set.
constexpr const char* kLibraryFilter = "Librería de símbolos 3D (*.sb3)|*.sb3||";
constexpr const char* kSettings = "Settings";
constexpr const char* kLibraryFolder = "SB3ImportFolder";
// The block-reference insertion tool.
constexpr int kBlockRefTool = 14;

}  // namespace

BOOL CIGDoc::ImportSB3(const CString& path, CWnd* parent) {
  // A given path skips the dialog and leaves the remembered folder as it was.
  if (!path.IsEmpty()) return ImportSB3File(path, CString());
  ImportFileChoice choice;
  if (!ChooseImportFiles(parent, kImportOneFile, kLibraryFilter, 0,
                         m_profile.GetProfileString(kSettings, kLibraryFolder, ""), choice))
    return FALSE;
  for (const CString& chosen : choice.paths) ImportSB3File(chosen, CString());
  // Written after the loop, so a library that throws leaves the old folder in the profile.
  m_profile.WriteProfileString(kSettings, kLibraryFolder, choice.folder);
  return TRUE;
}

BOOL CIGDoc::ImportSB3File(const CString& libraryPath, const CString& updatePath) {
  // Loaded whole before anything changes: a damaged library throws here, the document untouched.
  CBlockTable library;
  library.ImportBlocks(libraryPath);
  // The update works on the document's own blocks and comes before the merge. Both calls from
  // ImportSB3 pass no update path.
  ApplySymbolLibraryUpdate(m_blocks, libraryPath, updatePath);
  m_blocks.MergeTable(library, 0, nullptr);
  m_blocks.UpdateBlocks(this);
  // Added to the bits already waiting, so that redraws asked for earlier are not lost.
  ViewListsDirty() |= redraw::kModel;
  SetModifiedFlag(TRUE);
  return TRUE;
}

BOOL CIGDoc::SmartImportSB3(const CString& path) {
  LONG answer = host_event::Preset(host_event::kBlockImportAnswer);
  {
    // The event carries the address of answer, so a handler can overwrite the preset, which is
    // read again below.
    const CComVariant args[] = {&answer};
    FireEvent(host_event::kBlockImportAnswer, args);
  }
  CBlockTable library;
  library.ImportBlocks(path);
  library.UpdateBlocks(this);
  int hostAnswer = int(answer);
  std::map<CString, int> classified;
  library.ClassifyBlocksByHost(this, hostAnswer, classified);
  library.RemoveEmptyCategories();

  // Filled by the merge with the handles of the blocks it replaced; references to them still show
  // the old drawing.
  std::vector<int> replaced;
  if (!m_blocks.MergeTable(library, 0, &replaced)) return FALSE;
  if (!replaced.empty()) {
    CPtrArray entities;
    m_layers.CollectAllEntities(entities);
    for (const int handle : replaced) {
      const CBlock* block = m_blocks.FindBlock(handle);
      if (!block) continue;
      for (INT_PTR i = 0; i < entities.GetSize(); ++i) {
        auto* entity = static_cast<CEntity*>(entities[i]);
        // References are matched by block name, not by handle.
        if (entity->GetBlockName() == block->GetName()) entity->UpdateDisplayList();
      }
    }
    ViewListsDirty() = ~DWORD(0);
  }
  m_blocks.UpdateBlocks(this);

  // Just one classified block leaves no doubt about what to insert. Its name, category and tool
  // data are set before the tool is made current; with two or more blocks the current tool stays.
  if (classified.size() == 1) {
    const auto& [name, value] = *classified.begin();
    m_blocks.SetCurrentBlockName(name);
    m_blocks.SetCurrentCategory(0);
    SetToolData(kBlockRefTool, value);
    SetCurrentTool(kBlockRefTool, 1);
  }
  SetModifiedFlag(TRUE);
  return TRUE;
}

BOOL CIGDoc::ExportSB3(const CString& path, CWnd* parent) {
  CString target = path;
  // An empty path asks the user, and a cancelled dialog writes nothing.
  if (target.IsEmpty()) {
    int type = 0;
    if (!kv::SelectExportFile(parent, kv::kFamiliaSB3, CString(), model_ids::kExport, target, type, m_profile))
      return FALSE;
  }
  return m_blocks.ExportBlocks(target) != 0;
}
