/*
 * Runs the file and folder dialogs, through the toolkit or through a hook that answers for the
 * person. Each DoModal tries the hook first, then cancels if no toolkit runs or the run is
 * unattended, and only then shows a dialog. The answer ends up in m_paths or m_path, where a hook
 * can also put it, and the getters work out names, extension and folder from there. Paths cross to
 * the toolkit by the file-name conversion, while captions and filters go through ToWx.
 */
#include "Platform/Ui/FileDialog.h"

#include <cstdio>

#include "Platform/Core/Path.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/DialogCaptions.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/UiState.h"
#include "Platform/Ui/WxPch.h"
#include "Platform/Ui/WxText.h"

namespace kv {

FileDialogHook SetFileDialogHook(FileDialogHook hook) {
  // The hook in force is handed back so that the caller can restore it later.
  FileDialogHook previous = std::move(State().fileDialogHook);
  State().fileDialogHook = std::move(hook);
  return previous;
}

FolderDialogHook SetFolderDialogHook(FolderDialogHook hook) {
  FolderDialogHook previous = std::move(State().folderDialogHook);
  State().folderDialogHook = std::move(hook);
  return previous;
}

}  // namespace kv

namespace {

// Paths to and from the toolkit by its file-name conversion, which keeps a name's bytes whether or
// not they are UTF-8.
wxString NativeWx(const CString& path) { return wxString(kv::NativePath(path).c_str(), *wxConvFileName); }
CString FromNativeWx(const wxString& path) { return kv::FromNativePath(std::string(path.fn_str())); }

}  // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, LPCTSTR defaultExtension, LPCTSTR fileName, DWORD flags,
                         LPCTSTR filter, CWnd* parent)
    : m_open(openFileDialog != 0),
      m_defaultExtension(defaultExtension ? defaultExtension : ""),
      m_initialName(fileName ? fileName : ""),
      m_parent(parent) {
  m_ofn.Flags = flags;
  // "description|patterns|description|patterns||"
  const CString all(filter ? filter : "");
  // Tokenize moves start along the string. "Drawings|*.sbl|All|*.*||" yields two pairs, and the
  // next description comes back empty, which ends the loop.
  int start = 0;
  for (;;) {
    const CString description = all.Tokenize("|", start);
    if (description.IsEmpty() || start < 0) break;
    const CString patterns = all.Tokenize("|", start);
    m_filters.push_back(Filter{description, patterns});
    if (start < 0) break;
  }
}

INT_PTR CFileDialog::DoModal() {
  // Paths from an earlier run must not survive a cancelled one.
  m_paths.clear();
  if (auto& hook = kv::State().fileDialogHook) {
    // Called through a copy, because the hook may replace itself with SetFileDialogHook while it
    // runs, which would destroy the function being executed.
    auto answer = hook;
    return answer(*this);
  }
  if (!kv::ToolkitRunning() || kv::Unattended()) {
    std::fprintf(stderr, "File dialog cancelled: nobody to answer it\n");
    return IDCANCEL;
  }
  // The pairs are joined again without the closing bars, as in "Drawings|*.sbl|All|*.*", which is
  // the form the toolkit expects.
  wxString wildcard;
  for (const Filter& f : m_filters) {
    if (!wildcard.empty()) wildcard += "|";
    wildcard += kv::ToWx(f.description) + "|" + kv::ToWx(f.patterns);
  }
  long style = m_open ? wxFD_OPEN : wxFD_SAVE;
  if (m_open && (m_ofn.Flags & OFN_FILEMUSTEXIST)) style |= wxFD_FILE_MUST_EXIST;
  if (!m_open && (m_ofn.Flags & OFN_OVERWRITEPROMPT)) style |= wxFD_OVERWRITE_PROMPT;
  if (m_ofn.Flags & OFN_ALLOWMULTISELECT) style |= wxFD_MULTIPLE;
  // An initial folder set by the caller wins over the folder part of the initial name.
  const CString folder = m_ofn.lpstrInitialDir ? CString(m_ofn.lpstrInitialDir) : kv::PathFolder(m_initialName);
  wxFileDialog dialog(m_parent ? m_parent->GetWidget() : nullptr,
                      kv::ToWx(kv::DialogCaption(m_ofn.lpstrTitle, m_open ? AFX_IDS_OPENFILE : AFX_IDS_SAVEFILE)),
                      NativeWx(folder), NativeWx(kv::PathFileName(m_initialName)),
                      wildcard.empty() ? wxString("*") : wildcard, style);
  // The framework counts filters from 1 and the toolkit from 0, so 2 selects index 1. Zero or a
  // number past the last filter leaves the toolkit's own choice.
  if (m_ofn.nFilterIndex >= 1 && m_ofn.nFilterIndex <= m_filters.size()) dialog.SetFilterIndex(int(m_ofn.nFilterIndex - 1));
  if (dialog.ShowModal() != wxID_OK) return IDCANCEL;
  // Written back counting from 1, so the caller can see which filter the user picked; a cancelled
  // dialog leaves it as it was.
  m_ofn.nFilterIndex = DWORD(dialog.GetFilterIndex() + 1);
  wxArrayString chosen;
  if (style & wxFD_MULTIPLE) dialog.GetPaths(chosen);
  else chosen.Add(dialog.GetPath());
  // With default extension "sbl", a saved "plan" becomes "plan.sbl", while "plan.v2" stays because
  // its name already has a dot. Dots in folder names do not count.
  for (const wxString& path : chosen) {
    CString p = FromNativeWx(path);
    // A saved name without an extension gets the default one, as the original dialog does.
    if (!m_open && !m_defaultExtension.IsEmpty() && kv::PathFileName(p).Find('.') < 0) p += "." + m_defaultExtension;
    m_paths.push_back(p);
  }
  return IDOK;
}

CString CFileDialog::GetPathName() const { return m_paths.empty() ? CString() : m_paths.front(); }
CString CFileDialog::GetFileName() const { return kv::PathFileName(GetPathName()); }
CString CFileDialog::GetFileTitle() const { return kv::PathFileTitle(GetPathName()); }

CString CFileDialog::GetFileExt() const {
  const CString name = GetFileName();
  // The last dot decides: "a.tar.gz" gives "gz", and a name without a dot gives an empty string.
  const int dot = name.ReverseFind('.');
  return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFolderPath() const {
  CString folder = kv::PathFolder(GetPathName());
  // Without its trailing separator, as the framework answers.
  if (folder.GetLength() > 1 && (folder.Right(1) == "\\" || folder.Right(1) == "/")) folder = folder.Left(folder.GetLength() - 1);
  return folder;
}

// A position is the index of the next path plus one, so that null can mean the end.
POSITION CFileDialog::GetStartPosition() const {
  return m_paths.empty() ? nullptr : reinterpret_cast<POSITION>(std::uintptr_t(1));
}

CString CFileDialog::GetNextPathName(POSITION& position) const {
  const auto index = reinterpret_cast<std::uintptr_t>(position);
  if (index == 0 || index > m_paths.size()) {
    position = nullptr;
    return CString();
  }
  // With two paths, position 1 returns the first and becomes 2; position 2 returns the second and
  // becomes null.
  position = index < m_paths.size() ? reinterpret_cast<POSITION>(index + 1) : nullptr;
  return m_paths[index - 1];
}

// Only a null title falls back to the string table; an empty one is kept as an empty caption.
CString kv::DialogCaption(LPCTSTR title, UINT captionId) { return title ? title : kv::LoadUiString(captionId); }

// An empty title is turned into null here, so for the picker it also means the default caption.
CFolderPickerDialog::CFolderPickerDialog(LPCTSTR folder, DWORD, CWnd* parent, LPCTSTR title)
    : m_path(folder ? folder : ""),
      m_parent(parent),
      m_title(kv::DialogCaption(title && *title ? title : nullptr, AFX_IDS_SELECTFOLDER)) {}

INT_PTR CFolderPickerDialog::DoModal() {
  if (auto& hook = kv::State().folderDialogHook) {
    auto answer = hook;
    return answer(*this);
  }
  if (!kv::ToolkitRunning() || kv::Unattended()) {
    std::fprintf(stderr, "Folder dialog cancelled: nobody to answer it\n");
    return IDCANCEL;
  }
  wxDirDialog dialog(m_parent ? m_parent->GetWidget() : nullptr, kv::ToWx(m_title),
                     NativeWx(m_path), wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
  // m_path is not cleared beforehand, so after a cancel the getters still answer the starting
  // folder.
  if (dialog.ShowModal() != wxID_OK) return IDCANCEL;
  m_path = FromNativeWx(dialog.GetPath());
  return IDOK;
}
