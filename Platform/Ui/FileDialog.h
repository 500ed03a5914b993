#pragma once
// File open/save dialogs and the folder picker. Tests and unattended runs answer them through a
// hook; without one and without a person they are cancelled.
#include <functional>
#include <vector>

#include "Platform/Core/String.h"
#include "Platform/Ui/Window.h"

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_CREATEPROMPT = 0x00002000;
constexpr DWORD OFN_NOREADONLYRETURN = 0x00008000;
constexpr DWORD OFN_EXPLORER = 0x00080000;
constexpr DWORD OFN_ENABLESIZING = 0x00800000;

class CFileDialog {
 public:
  // filter: "Dibujos (*.sbl)|*.sbl|Todos los archivos (*.*)|*.*||"
  CFileDialog(BOOL openFileDialog, LPCTSTR defaultExtension = nullptr, LPCTSTR fileName = nullptr,
              DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR filter = nullptr, CWnd* parent = nullptr);
  virtual ~CFileDialog() = default;

  virtual INT_PTR DoModal();
  CString GetPathName() const;
  CString GetFileName() const;
  CString GetFileExt() const;
  CString GetFileTitle() const;
  CString GetFolderPath() const;
  // Several files (OFN_ALLOWMULTISELECT): iterate with a position as the framework does.
  POSITION GetStartPosition() const;
  CString GetNextPathName(POSITION& position) const;

  struct OpenFileName {
    DWORD Flags = 0;
    DWORD nFilterIndex = 1;  // 1-based
    LPCTSTR lpstrInitialDir = nullptr;
    LPCTSTR lpstrTitle = nullptr;
    LPCTSTR lpstrDefExt = nullptr;
  } m_ofn;

  // What the dialog offers, as (description, patterns) pairs from the filter.
  struct Filter {
    CString description;
    CString patterns;  // "*.sbl;*.sb3"
  };
  const std::vector<Filter>& Filters() const { return m_filters; }
  bool IsOpenDialog() const { return m_open; }
  // The path the dialog starts on (its folder opened when lpstrInitialDir is unset).
  const CString& InitialName() const { return m_initialName; }
  // The answer given (tests set it through the hook).
  void SetChosenPaths(std::vector<CString> paths) { m_paths = std::move(paths); }

 private:
  bool m_open;
  CString m_defaultExtension;
  CString m_initialName;
  std::vector<Filter> m_filters;
  std::vector<CString> m_paths;
  CWnd* m_parent;
};

class CFolderPickerDialog {
 public:
  // title: the caption of the picker; without one it reads "Seleccionar carpeta".
  explicit CFolderPickerDialog(LPCTSTR folder = nullptr, DWORD flags = 0, CWnd* parent = nullptr,
                               LPCTSTR title = nullptr);
  virtual ~CFolderPickerDialog() = default;
  virtual INT_PTR DoModal();
  CString GetPathName() const { return m_path; }
  CString GetFolderPath() const { return m_path; }
  void SetChosenPath(const CString& path) { m_path = path; }
  const CString& GetTitle() const { return m_title; }

 private:
  CString m_path;
  CWnd* m_parent;
  CString m_title;
};

namespace kv {
// Answers file dialogs (IDOK after SetChosenPaths, or IDCANCEL) instead of a person.
using FileDialogHook = std::function<INT_PTR(CFileDialog& dialog)>;
FileDialogHook SetFileDialogHook(FileDialogHook hook);
using FolderDialogHook = std::function<INT_PTR(CFolderPickerDialog& dialog)>;
FolderDialogHook SetFolderDialogHook(FolderDialogHook hook);
}  // namespace kv
