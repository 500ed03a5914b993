/*
 * Carries the behaviour that the element data dialogs inherit. A derived dialog passes its own
 * control ids to the constructor and calls IniciarMarco from its OnInitDialog, which moves the
 * members into the controls. From then on OnCommand answers the name check box and the label
 * button, and the protected helpers let the derived class enable, show or query as its own rules
 * ask. The members are the shared state that the caller reads back.
 */
#include "Kelvora/Catalogues/dialogs/DlgDatosElemento.h"

#include "Kelvora/Catalogues/ElementosProyecto.h"
#include "Kelvora/Catalogues/dialogs/DlgConsulta.h"
#include "Kelvora/Catalogues/dialogs/DlgPosicionaRotulacion.h"
#include "Kelvora/Catalogues/res/DialogosDatos.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/DataExchange.h"

CDlgDatosElemento::CDlgDatosElemento(UINT plantilla, UINT idNombre, UINT idRotulo, bool soloActivar, CWnd* parent)
    : CDialogEx(plantilla, parent), m_idNombre(idNombre), m_idRotulo(idRotulo), m_bSoloActivar(soloActivar) {
  m_btnImagen.m_dIncrementoZoom = 0.5;
}

void CDlgDatosElemento::DoDataExchange(CDataExchange* dx) {
  CDialogEx::DoDataExchange(dx);
  DDX_Control(dx, IDC_IMAGEN_ELEMENTO, m_btnImagen);
  DDX_Text(dx, IDC_NOMBRE, m_strNombre);
  DDX_Check(dx, m_idNombre, m_bNombreManual);
}

void CDlgDatosElemento::IniciarMarco() {
  // The base call runs the data exchange that attaches the controls, so it comes before any use of
  // them.
  CDialogEx::OnInitDialog();
  cuCompletarEtiquetas(m_hWnd);
  m_btnImagen.m_idEntidad = m_idEntidad;
}

// The two ids are known only at run time, so they are compared here instead of in a message map.
// Returning TRUE ends the handling of that click.
BOOL CDlgDatosElemento::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  if (HIWORD(wParam) == BN_CLICKED && id == m_idNombre) {
    m_bNombreManual = IsDlgButtonChecked(m_idNombre) ? 1 : 0;
    AplicarNombre();
    return TRUE;
  }
  if (HIWORD(wParam) == BN_CLICKED && id == m_idRotulo) {
    EditarRotulacion();
    return TRUE;
  }
  return CDialogEx::OnCommand(wParam, lParam);
}

void CDlgDatosElemento::AplicarNombre() {
  if (auto* nombre = static_cast<CEdit*>(GetDlgItem(IDC_NOMBRE))) nombre->SetReadOnly(!m_bNombreManual);
}

BOOL CDlgDatosElemento::AplicarCheck(UINT check, std::initializer_list<UINT> controles) {
  const BOOL activo = IsDlgButtonChecked(check) ? TRUE : FALSE;
  Habilitar(activo, controles);
  return activo;
}

void CDlgDatosElemento::Habilitar(BOOL activo, std::initializer_list<UINT> controles) {
  for (const UINT id : controles)
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(activo);
}

void CDlgDatosElemento::EditarRotulacion() {
  CDlgPosicionaRotulacion rotulo(this);
  rotulo.m_bRotular = m_bRotular;
  rotulo.m_nPosicion = m_nPosicionRotulo;
  rotulo.m_bSoloActivar = m_bSoloActivar ? 1 : 0;
  // Cancel leaves both label members as they were.
  if (rotulo.DoModal() != IDOK) return;
  m_bRotular = rotulo.m_bRotular;
  m_nPosicionRotulo = rotulo.m_nPosicion;
}

void CDlgDatosElemento::Mostrar(BOOL visible, std::initializer_list<UINT> controles) {
  for (const UINT id : controles) {
    CWnd* control = GetDlgItem(id);
    if (!control) continue;
    control->ShowWindow(visible ? SW_SHOW : SW_HIDE);
    // Hidden controls are disabled too, because the mnemonic of a hidden but enabled control still
    // works.
    control->EnableWindow(visible);
  }
}

void CDlgDatosElemento::ConsultarTamanos(int catalogo, const CString& modelo, int icono1, int icono2) {
  CDlgConsulta consulta(this);
  consulta.m_nTipo = catalogo;
  consulta.m_strModelo = modelo;
  consulta.m_nIcono1 = icono1;
  consulta.m_nIcono2 = icono2;
  consulta.DoModal();
}

void CDlgDatosElemento::ConsultarTamanosElemento(int catalogo, const CString& modelo) {
  // Both pictures stay 0, meaning none, when there are no project elements.
  int primero = 0, segundo = 0;
  if (const CElementosProyecto* elementos = DameElementosProyecto())
    elementos->DameTiposCatalogo(m_idEntidad, primero, segundo);
  ConsultarTamanos(catalogo, modelo, primero, segundo);
}

void LlenarComboFijo(CWnd& dialogo, UINT id, UINT primeraCadena, int cuantas) {
  auto* combo = static_cast<CComboBox*>(dialogo.GetDlgItem(id));
  combo->ResetContent();
  for (int i = 0; i < cuantas; ++i) {
    CString elemento;
    // The string ids must be consecutive: item 2 takes primeraCadena + 2.
    elemento.LoadString(primeraCadena + UINT(i));
    combo->AddString(elemento);
  }
}
