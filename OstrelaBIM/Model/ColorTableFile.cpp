// Colour table files (.tcl) and their open and save dialogs.
#include "OstrelaBIM/Model/ColorTable.h"

#include "Platform/Core/Archive.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/FileDialog.h"

namespace {

constexpr DWORD kFileVersion = 1;
constexpr const char* kFilter = "Tabla de colores (*.tcl)|*.tcl||";
constexpr const char* kExtension = "tcl";

}  // namespace

int CColorTable::ImportFile(const char* path) {
  CFile file(path, CFile::modeRead | CFile::typeBinary);
  CArchive ar(&file, CArchive::load);
  // The read moves the archive past the leading number, so that the entries start at byte 4.
  DWORD version = 0;  // written as 1; older writers are not told apart
  ar >> version;
  CColorTable loaded(*this);
  loaded.Serialize(ar);
  ar.Close();
  // Only the entries are taken over, so this table keeps its own background, and it counts as
  // modified even when the file held the same colours.
  for (int i = 0; i < kCount; ++i) m_colors[i] = loaded.m_colors[i];
  m_modified = 1;
  return 1;
}

int CColorTable::ExportFile(const char* path) const {
  CMemFile memory;
  {
    CArchive ar(&memory, CArchive::store);
    ar << kFileVersion;
    // Serialize is not const, so a const export stores through a copy.
    CColorTable copy(*this);
    copy.Serialize(ar);
    // Closing flushes the archive into the memory file before Detach hands over the bytes: 4 for
    // the number plus 3584 for the entries, 3588 in all.
    ar.Close();
  }
  if (!kv::WriteFileAtomically(path, memory.Detach())) AfxThrowFileException(CFileException::accessDenied, 0, path);
  return 1;
}

bool CColorTable::Import(CWnd* parent) {
  CFileDialog dialog(TRUE, kExtension, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kFilter, parent);
  // False means a cancelled dialog.
  if (dialog.DoModal() != IDOK) return false;
  return ImportFile(dialog.GetPathName()) != 0;
}

bool CColorTable::Export(CWnd* parent) const {
  CFileDialog dialog(FALSE, kExtension, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter, parent);
  if (dialog.DoModal() != IDOK) return false;
  return ExportFile(dialog.GetPathName()) != 0;
}
