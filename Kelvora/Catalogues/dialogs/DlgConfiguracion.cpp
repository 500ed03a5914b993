/*
 * Lets the user choose four project defaults from combo boxes. The caller sets the public strings
 * before showing the dialog, OnInitDialog fills each combo with its string as the current value,
 * and OnOK copies the choices back, so a cancelled dialog leaves the strings as they were.
 */
#include "Kelvora/Catalogues/dialogs/DlgConfiguracion.h"

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/dialogs/CombosOpciones.h"
#include "Kelvora/Catalogues/res/Dialogos.h"
#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaUnd/OstrelaUnd.h"

CDlgConfiguracion::CDlgConfiguracion(CWnd* parent) : CDialogEx(IDD_CONFIGURACION, parent) {}

void CDlgConfiguracion::DoDataExchange(CDataExchange* dx) {
  CDialogEx::DoDataExchange(dx);
  DDX_Control(dx, IDC_SERIE_TUBERIAS, m_comboSerie);
  DDX_Control(dx, IDC_VALVULAS_CORTE, m_comboCorte);
  DDX_Control(dx, IDC_VALVULAS_REGULADORAS, m_comboReguladoras);
  DDX_Control(dx, IDC_CONFIGURACION_BAJANTE, m_comboConfiguraciones);
}

BOOL CDlgConfiguracion::OnInitDialog() {
  CDialogEx::OnInitDialog();
  cuCompletarEtiquetas(m_hWnd);
  if (CContextoAplicacion* aplicacion = DameAplicacion()) {
    aplicacion->m_baseTuberia.LlenarComboFamilias(m_comboSerie, &m_strSerieTuberias);
    // Both valve combos draw on the same catalogue; the flag selects shut-off valves with FALSE
    // and regulating valves with TRUE.
    aplicacion->m_baseValvulas.LlenarComboModelos(m_comboCorte, FALSE, &m_strValvulasCorte);
    aplicacion->m_baseValvulas.LlenarComboModelos(m_comboReguladoras, TRUE, &m_strValvulasReguladoras);
  }
  // Stands outside the block above because it takes nothing from the application pointer tested
  // there.
  LlenarComboConfiguraciones(m_comboConfiguraciones, m_strConfBajante);
  nuAjustarEtiquetas(this);
  return TRUE;
}

void CDlgConfiguracion::OnOK() {
  // A failed exchange keeps the dialog open with the strings unchanged.
  if (!UpdateData(TRUE)) return;
  TextoElegido(m_comboSerie, m_strSerieTuberias);
  // The valve combos show the models' names; the project keeps their references.
  ModeloElegido(m_comboCorte, m_strValvulasCorte);
  ModeloElegido(m_comboReguladoras, m_strValvulasReguladoras);
  TextoElegido(m_comboConfiguraciones, m_strConfBajante);
  EndDialog(IDOK);
}
