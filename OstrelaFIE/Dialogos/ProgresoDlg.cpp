/*
 * Shows a modeless progress window and keeps the owner's top-level window disabled meanwhile.
 * SetPos drives it: it pumps pending messages, so the window repaints and Cancel can be pressed,
 * then moves the bar and the percentage. With mostrarProgreso at 0 no window is made and the calls
 * do nothing.
 */
#include "OstrelaFIE/Dialogos/ProgresoDlg.h"

#include "OstrelaFIE/Dialogos/Recursos.h"
#include "OstrelaFIE/Fiebdc/Servicios.h"
#include "OstrelaFIE/res/Cadenas.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/MessageBox.h"

using namespace fie;

CProgresoDlg::~CProgresoDlg() {
  if (m_hWnd) DestroyWindow();
}

BOOL CProgresoDlg::Create(CWnd* parent) {
  if (!mostrarProgreso) return TRUE;
  m_owner = parent ? parent->GetTopLevelParent() : nullptr;
  // Disabled just if it was enabled, and noted in padreDeshabilitado, so a window that something
  // else had disabled is not enabled by mistake later.
  if (m_owner && m_owner->IsWindowEnabled()) {
    m_owner->EnableWindow(FALSE);
    padreDeshabilitado = 1;
  }
  const kv::DialogTemplate* dialogTemplate = PlantillaDialogo(IDD_PROGRESO);
  if (!dialogTemplate || !CreateIndirect(*dialogTemplate, parent)) {
    if (padreDeshabilitado) m_owner->EnableWindow(TRUE);
    padreDeshabilitado = 0;
    return FALSE;
  }
  ShowWindow(SW_SHOW);
  return TRUE;
}

BOOL CProgresoDlg::DestroyWindow() {
  if (!m_hWnd) return TRUE;
  // The owner is enabled before this window goes, so that Windows can activate it next. Clearing
  // the flag keeps a second call from enabling it again.
  if (padreDeshabilitado && m_owner) m_owner->EnableWindow(TRUE);
  padreDeshabilitado = 0;
  return CDialog::DestroyWindow();
}

BOOL CProgresoDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (auto* bar = static_cast<CProgressCtrl*>(GetDlgItem(IDC_BARRA))) {
    // The range, step and title are read once here, so they must be set before Create.
    bar->SetRange32(minimo, maximo);
    bar->SetStep(paso);
    bar->SetPos(minimo);
  }
  SetWindowText(DameCadena(UINT(idTitulo)));
  return TRUE;
}

void CProgresoDlg::SetFichero(const CString& path) {
  if (m_hWnd) SetDlgItemText(IDC_FICHERO, path);
}

int CProgresoDlg::SetPos(int position) {
  if (!mostrarProgreso || !m_hWnd) return 0;
  PumpMessages();
  auto* bar = static_cast<CProgressCtrl*>(GetDlgItem(IDC_BARRA));
  int previous = bar ? bar->SetPos(position) : 0;
  UpdatePercent(position);
  return previous;
}

int CProgresoDlg::PumpMessages() {
  if (mostrarProgreso) kv::PumpPostedMessages();
  return 0;
}

void CProgresoDlg::UpdatePercent(int position) {
  // An empty range would divide by zero below.
  if (!mostrarProgreso || !m_hWnd || maximo == minimo) return;
  int percent = (position - minimo) * 100 / (maximo - minimo);
  // 100 is kept and higher values wrap: over a range of 0 to 250, position 50 gives 20, 250 gives
  // 100, and 300 gives 120, shown as 20.
  if (percent != 100) percent %= 100;
  CString text;
  text.Format("%d%c", percent, '%');
  CString shown;
  GetDlgItemText(IDC_PORCENTAJE, shown);
  // Written just when the text changes, which spares a redraw on calls within the same percent.
  if (shown != text) SetDlgItemText(IDC_PORCENTAJE, text);
}

void CProgresoDlg::OnCancel() {
  // No is the default button, and anything but Yes lets the work go on.
  if (::MessageBox(m_hWnd, "¿Confirma la cancelación.?", "OstrelaFIE", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return;
  cancelado = 1;
  CDialog::OnCancel();
}
