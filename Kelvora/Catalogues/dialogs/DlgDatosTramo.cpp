/*
 * Keeps the pipe series, size and fixing controls in step with the members for the dialogs that
 * share them. IniciarTramo fills the controls from the members, OnCommand and OnNotify route the
 * user's actions, and the OK helpers bring the choices back. The size list depends on the series
 * and its model, so a change of series refills the sizes. IniciarTramo needs the controls that
 * IniciarMarco attaches, so it must be called after it.
 */
#include "Kelvora/Catalogues/dialogs/DlgDatosTramo.h"

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/dialogs/BotonImagen.h"
#include "Kelvora/Catalogues/dialogs/DlgConsulta.h"
#include "Kelvora/Catalogues/dialogs/ListaFijaciones.h"
#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Kelvora/Catalogues/res/DialogosDatos.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/MessageBox.h"

namespace {
constexpr UINT kSerieForzada = IDC_CHECK_1360, kTamanoForzado = IDC_CHECK_1361;
constexpr UINT kSerie = IDC_COMBO_1029, kTamano = IDC_COMBO_1030;
}  // namespace

// The base is built before m_controles, so it takes its ids from the parameter.
CDlgDatosTramo::CDlgDatosTramo(UINT plantilla, const Controles& controles, bool soloActivar, CWnd* parent)
    : CDlgDatosElemento(plantilla, controles.nombre, controles.rotulo, soloActivar, parent), m_controles(controles) {}

void CDlgDatosTramo::DoDataExchange(CDataExchange* dx) {
  CDlgDatosElemento::DoDataExchange(dx);
  DDX_Control(dx, kSerie, m_comboSerie);
  DDX_Control(dx, kTamano, m_comboTamano);
  DDX_Control(dx, IDC_LISTA_ELEMENTO, m_listaFijaciones);
  DDX_Check(dx, kSerieForzada, m_bSerieForzada);
  DDX_Check(dx, kTamanoForzado, m_bTamanoForzado);
  DDX_Check(dx, m_controles.fijacion, m_bFijacion);
}

// The ids in m_controles vary with the dialog, so they are compared here. What is not handled goes
// on to the frame and then to the message map of the derived class, which therefore gets no click
// on the ids caught here.
BOOL CDlgDatosTramo::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  const UINT codigo = HIWORD(wParam);
  if (codigo == BN_CLICKED && (id == kSerieForzada || id == kTamanoForzado || id == m_controles.fijacion)) {
    OnChecks();
    return TRUE;
  }
  if (codigo == BN_CLICKED && id == m_controles.editarFijacion) {
    EditarFijacionesElegidas(this, m_listaFijaciones);
    return TRUE;
  }
  // An id of 0 means the dialog has no such button, so it is ruled out before comparing.
  if (codigo == BN_CLICKED && m_controles.consultaFijacion && id == m_controles.consultaFijacion) {
    ConsultarTamanosFijaciones(this, m_listaFijaciones);
    return TRUE;
  }
  if (codigo == BN_CLICKED && id == m_controles.consulta) {
    OnConsultar();
    return TRUE;
  }
  if (codigo == CBN_SELCHANGE && id == kSerie) {
    OnSerie();
    return TRUE;
  }
  if (codigo == CBN_SELCHANGE && id == kTamano) {
    OnTamano();
    return TRUE;
  }
  return CDlgDatosElemento::OnCommand(wParam, lParam);
}

BOOL CDlgDatosTramo::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* resultado) {
  const auto* cabecera = reinterpret_cast<const NMHDR*>(lParam);
  // A double click on the fixing list does the same as the edit button.
  if (cabecera->idFrom == IDC_LISTA_ELEMENTO && cabecera->code == NM_DBLCLK) {
    EditarFijacionesElegidas(this, m_listaFijaciones);
    *resultado = 0;
    return TRUE;
  }
  return CDlgDatosElemento::OnNotify(wParam, lParam, resultado);
}

void CDlgDatosTramo::IniciarTramo() {
  ConfigurarBotonImagen(GetDlgItem(m_controles.consulta), IDB_CONSULTAR, IDS_TIP_CONSULTAR, m_iconos[0]);
  ConfigurarBotonImagen(GetDlgItem(m_controles.editarFijacion), IDB_EDITAR, IDS_TIP_EDITAR, m_iconos[1]);
  if (CContextoAplicacion* aplicacion = DameAplicacion()) aplicacion->m_baseTuberia.LlenarComboFamilias(m_comboSerie, &m_strSerie);
  // The sizes come after the series, since they are listed for m_strSerie and m_strModelo.
  RellenarTamanos();
  IniciarListaFijaciones(m_listaFijaciones);
  MarcarFijaciones(m_listaFijaciones, m_astrFijacion);
  // Comes last to set the enabled state from the check boxes that the data exchange has already
  // set.
  OnChecks();
}

void CDlgDatosTramo::RellenarTamanos() {
  if (CContextoAplicacion* aplicacion = DameAplicacion())
    aplicacion->m_baseTuberia.LlenarComboDiametros(m_comboTamano, m_strSerie, m_strModelo, &m_strTamano);
}

// Reads the boxes straight into the members, so a click takes effect without a full data exchange.
void CDlgDatosTramo::OnChecks() {
  m_bSerieForzada = AplicarCheck(kSerieForzada, {kSerie});
  m_bTamanoForzado = AplicarCheck(kTamanoForzado, {kTamano});
  m_bFijacion = AplicarCheck(m_controles.fijacion, {IDC_LISTA_ELEMENTO, m_controles.editarFijacion});
  if (m_controles.consultaFijacion) Habilitar(m_bFijacion, {m_controles.consultaFijacion});
}

bool CDlgDatosTramo::TomarSerieElegida() {
  const int elegida = m_comboSerie.GetCurSel();
  if (elegida < 0) return false;
  m_comboSerie.GetLBText(elegida, m_strSerie);
  if (CContextoAplicacion* aplicacion = DameAplicacion())
    m_strModelo = aplicacion->m_baseTuberia.DamePrimerModeloFamilia(m_strSerie);
  return true;
}

void CDlgDatosTramo::OnSerie() {
  if (TomarSerieElegida()) RellenarTamanos();
}

void CDlgDatosTramo::OnTamano() {
  const int elegido = m_comboTamano.GetCurSel();
  if (elegido >= 0) m_comboTamano.GetLBText(elegido, m_strTamano);
}

void CDlgDatosTramo::OnConsultar() {
  // With m_nImagenConsulta at 1 the query gets pictures 1 and 0; with 0 they are found through the
  // element's entity.
  if (m_nImagenConsulta) ConsultarTamanos(CDlgConsulta::kTuberias, m_strModelo, m_nImagenConsulta, 0);
  else ConsultarTamanosElemento(CDlgConsulta::kTuberias, m_strModelo);
}

void CDlgDatosTramo::TomarSerieYTamano() {
  // An unforced series or size keeps the value the caller gave. TomarSerieElegida is used instead
  // of OnSerie, which would refill the size combo before its selection is read.
  if (m_comboSerie.GetCount() > 0 && m_bSerieForzada) TomarSerieElegida();
  if (m_comboTamano.GetCount() > 0 && m_bTamanoForzado) OnTamano();
}

BOOL CDlgDatosTramo::TomarFijacionesElegidas() { return TomarFijaciones(m_listaFijaciones, m_astrFijacion); }

// Expects the data exchange to be done already. With noComprobar 1 and no forced size it shows the
// message and stays open; with the size forced, or noComprobar 0, it goes on to the fixing checks.
void CDlgDatosTramo::AceptarTramo(int noComprobar) {
  TomarSerieYTamano();
  if (noComprobar && !m_bTamanoForzado) {
    CString formato, mensaje;
    formato.LoadString(IDS_TRAMO_SIN_TAMANO);
    mensaje.Format(formato.GetString(), m_strNombre.GetString());
    AfxMessageBox(mensaje, MB_OK);
    return;
  }
  if (TomarFijacionesElegidas()) EndDialog(IDOK);
}
