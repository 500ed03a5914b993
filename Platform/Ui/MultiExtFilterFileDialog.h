#pragma once
// The file dialog with several extensions per filter. In an open dialog a name typed without an
// extension finds the existing file with the first extension of the chosen filter that has one.
#include "Platform/Ui/FileDialog.h"

class CMultiExtFilterFileDialog : public CFileDialog {
 public:
  using CFileDialog::CFileDialog;

  // The must-exist check is the dialog's own: it applies after the name has been completed.
  INT_PTR DoModal() override;

  // The typed path completed with an extension of the patterns ("*.bmp;*.png") when it names no
  // file, has no extension of its own and one of them makes an existing file's name; else as typed.
  static CString CompletaExtension(const CString& ruta, const CString& patrones);

  BOOL m_bFileMustExistWanted = FALSE;
};
