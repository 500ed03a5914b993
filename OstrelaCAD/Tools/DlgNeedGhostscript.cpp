/*
 * Shows a warning icon and the download address for Ghostscript, and opens that address when its
 * control is clicked.
 */
#include "OstrelaCAD/Tools/DlgNeedGhostscript.h"

#include "OstrelaCAD/res/Dialogs.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/DataExchange.h"

using namespace cad;

// The same constant is shown and opened, so the two cannot differ.
const char* const CDlgNeedGhostscript::kDireccionDescarga = "https://www.ghostscript.com/releases/gsdnld.html";

BEGIN_MESSAGE_MAP(CDlgNeedGhostscript, CDialogEx)
  ON_BN_CLICKED(IDC_DIRECCION_GHOSTSCRIPT, &CDlgNeedGhostscript::OnDireccion)
END_MESSAGE_MAP()

CDlgNeedGhostscript::CDlgNeedGhostscript(CWnd* parent) : CDialogEx(IDD_NECESITA_GHOSTSCRIPT, parent) {}

void CDlgNeedGhostscript::DoDataExchange(CDataExchange* dx) {
  CDialogEx::DoDataExchange(dx);
  DDX_Control(dx, IDC_ICONO_AVISO, m_icono);
}

BOOL CDlgNeedGhostscript::OnInitDialog() {
  // The base call attaches m_icono, which must happen before SetIcon.
  CDialogEx::OnInitDialog();
  // The member owns the icon and keeps it alive while the control shows it.
  m_iconoAviso.reset(kv::LoadSystemIcon(kv::SystemIcon::Warning));
  m_icono.SetIcon(m_iconoAviso.get());
  SetDlgItemText(IDC_DIRECCION_GHOSTSCRIPT, kDireccionDescarga);
  return TRUE;
}

// The user's browser shows the page.
void CDlgNeedGhostscript::OnDireccion() { kv::RunProcess({"xdg-open", kDireccionDescarga}, false); }
