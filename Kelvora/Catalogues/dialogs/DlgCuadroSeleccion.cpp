/*
 * Asks which kind of element to edit when several are selected. The caller supplies the texts of
 * the kinds present; OnInitDialog shows one button for each, records the first selected element of
 * each kind and packs those ids to the front. Button i and m_aidPrimeros[i] then mean the same
 * kind, so OnOK needs only an index.
 */
#include "Kelvora/Catalogues/dialogs/DlgCuadroSeleccion.h"

#include "Kelvora/Catalogues/ElementosProyecto.h"
#include "Kelvora/Catalogues/res/DialogosDatos.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "Platform/Ui/DataExchange.h"

// m_aidPrimeros is indexed by kind, so it needs exactly one place for each.
static_assert(CDlgCuadroSeleccion::kMaximoTipos == kClasesElemento);

CDlgCuadroSeleccion::CDlgCuadroSeleccion(CWnd* parent) : CDialogEx(IDD_CUADRO_SELECCION, parent) {}

void CDlgCuadroSeleccion::DoDataExchange(CDataExchange* dx) {
  CDialogEx::DoDataExchange(dx);
  DDX_Radio(dx, IDC_OPCION_PRIMERA, m_nOpcion);
  // Twelve kinds exist, so twelve choices: the twelfth button is the template's own.
  DDV_MinMaxInt(dx, m_nOpcion, 0, kMaximoTipos - 1);
}

BOOL CDlgCuadroSeleccion::OnInitDialog() {
  CDialogEx::OnInitDialog();
  for (int i = 0; i < m_nTipos && i < kMaximoTipos; ++i) {
    CWnd* opcion = GetDlgItem(IDC_OPCION_PRIMERA + UINT(i));
    opcion->EnableWindow(TRUE);
    opcion->ShowWindow(SW_SHOW);
    opcion->SetWindowText(m_astrTipos[i]);
  }
  if (sgDameNumeroEntSel() > 0) RecorrerSeleccion();
  EmpaquetarPrimeros();
  return TRUE;
}

void CDlgCuadroSeleccion::RecorrerSeleccion() {
  const CElementosProyecto* elementos = DameElementosProyecto();
  if (!elementos) return;
  for (DWORD id = sgDamePrimeraEntSel(); id; id = sgDameSiguienteEntSel(id)) {
    const ClaseElemento clase = elementos->DameClase(id);
    // The no-kind value is ruled out before it can serve as an index, and a place already filled
    // keeps its earlier element.
    if (clase == kClaseNinguna || m_aidPrimeros[clase]) continue;
    m_aidPrimeros[clase] = id;
  }
}

void CDlgCuadroSeleccion::EmpaquetarPrimeros() {
  int destino = 0;
  for (int origen = 0; origen < kMaximoTipos; ++origen) {
    if (!m_aidPrimeros[origen]) continue;
    const DWORD id = m_aidPrimeros[origen];
    // Clearing before storing matters when both indexes are equal, or the id would be lost. For
    // example, 0, 7, 0, 9 becomes 7, 9, 0, 0.
    m_aidPrimeros[origen] = 0;
    m_aidPrimeros[destino++] = id;
  }
}

void CDlgCuadroSeleccion::OnOK() {
  if (!UpdateData(TRUE)) return;
  m_idResultado = m_aidPrimeros[m_nOpcion];
  EndDialog(IDOK);
}
