/*
 * Connects the library's notice and dialog interfaces to real windows. Each choice is made in a
 * modal dialog whose result is handed back through reference parameters, and a false or 0 result
 * means that there is no choice to use. Progress works differently: the caller owns a modeless
 * window, feeds it percentages and polls it for cancellation, and that poll also handles the
 * window's messages.
 */
#include "OstrelaFIE/Dialogos/ServiciosUi.h"

#include "OstrelaFIE/Dialogos/DlgTipoPrograma.h"
#include "OstrelaFIE/Dialogos/ProgresoDlg.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/MessageBox.h"

namespace fie {
namespace {

class CProgresoVentana : public IProgreso {
 public:
  CProgresoVentana(const char* caption, const CString& file) {
    // Without a window there is no title or file name to set, but the object is still handed to
    // the caller.
    if (!m_dialog.Create() || !m_dialog.m_hWnd) return;
    m_dialog.SetWindowText(caption);
    m_dialog.SetFichero(file);
  }
  // The fraction is cut off, not rounded: 99.9 shows as 99.
  void Posicion(double percent) override { m_dialog.SetPos(int(percent)); }
  // Messages are pumped before the flag is read, so a click still waiting in the queue can count
  // in this call. Clearing the flag afterwards reports each cancellation once.
  bool TomaCancelacion() override {
    m_dialog.PumpMessages();
    bool cancelled = m_dialog.cancelado != 0;
    m_dialog.cancelado = 0;
    return cancelled;
  }

 private:
  CProgresoDlg m_dialog;
};

}  // namespace

void CAvisosUi::Muestra(const CString& text) { MessageBox(nullptr, text, "OstrelaFIE", MB_OK); }

// Any result other than IDYES counts as no.
bool CAvisosUi::PreguntaSiNo(const CString& text) {
  return MessageBox(nullptr, text, "OstrelaFIE", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

std::unique_ptr<IProgreso> CAvisosUi::CreaProgreso(const char* caption, const CString& file) {
  return std::make_unique<CProgresoVentana>(caption, file);
}

bool CDialogosUi::AbrirFicheros(const char* initialName, const char* filter, bool several, std::vector<CString>& paths) {
  DWORD flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | (several ? OFN_ALLOWMULTISELECT : 0);
  CFileDialog dialog(TRUE, nullptr, initialName, flags, filter);
  if (dialog.DoModal() != IDOK) return false;
  // Cleared only after OK, so a cancelled dialog leaves the caller's list as it was.
  paths.clear();
  for (POSITION position = dialog.GetStartPosition(); position;) paths.push_back(dialog.GetNextPathName(position));
  return !paths.empty();
}

// The dialog itself asks before accepting an existing file. Cancelling leaves path unchanged.
bool CDialogosUi::GuardarFichero(const char* initialName, const char* filter, CString& path) {
  CFileDialog dialog(FALSE, nullptr, initialName, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR, filter);
  if (dialog.DoModal() != IDOK) return false;
  path = dialog.GetPathName();
  return !path.IsEmpty();
}

int SeleccionaCarpeta(const CString& title, const CString& initial, CString& folder) {
  bool usable = !initial.IsEmpty() && kv::FolderExists(initial);
  CFolderPickerDialog dialog(usable ? initial.GetString() : nullptr, 0, nullptr, title);
  if (dialog.DoModal() != IDOK) return 0;
  CString chosen = dialog.GetPathName();
  if (chosen.IsEmpty()) return 0;
  folder = chosen;
  return 1;
}

// formato goes in as the initial choice and comes back as the final one, while destino is only
// written. Cancelling changes neither.
bool CDialogosUi::TipoPrograma(int& destino, CString& formato) {
  CDlgTipoPrograma dialog;
  dialog.formato = formato;
  if (dialog.DoModal() != IDOK) return false;
  destino = dialog.destino;
  formato = dialog.formato;
  return true;
}

}  // namespace fie
