// The engine's side of the entity property sheet: the sheet for a list of entities, for the
// selection, and for one entity; the values come back into the entities only after OK.
#include <optional>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/DialogoInformacion.h"
#include "OstrelaCAD/Engine/DialogosMotor.h"
#include "OstrelaCAD/Engine/EdicionSeleccion.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Tools/DrawPropertiesDialog.h"
#include "OstrelaCAD/Tools/EntityDialog.h"
#include "OstrelaCAD/Tools/EntityDialogPaginas.h"
#include "OstrelaCAD/Tools/EntityDialogValores.h"

// Returns 1 after OK and 0 when cancelled or turned away. The same lists and pages serve two
// passes: the first builds the pages, the second writes their values back.
int CDatosGraficos::DialogoEntidad(const std::vector<CEntidad*>& entidades, CWnd* propietario) {
  // Only a sheet without an owner yields to an engine dialog already open.
  if (!propietario && m_dialogoAbierto) {
    EntraDialogo(nullptr);
    return 0;
  }
  const cad::ListasPorTipo listas = cad::OrdenaPorTipo(entidades);
  // Owns the kind pages. It is declared before the sheet, so it is destroyed after it and the
  // sheet's page pointers stay valid.
  cad::PaginasHoja paginas;
  cad::PaginasPropiedades(listas, paginas, 0, *this);
  std::vector<CPropertyPage*> adicionales;
  for (const auto& pagina : paginas.paginas) adicionales.push_back(pagina.get());

  CEntityDialog hoja(propietario ? propietario : CWnd::FromHandle(m_hWndFrame), *this, adicionales);
  std::optional<cad::DialogoMotorAbierto> abierto;
  if (!propietario) abierto.emplace(*this, hoja, false);
  cad::ValoresHojaEntidad valores;
  cad::LlenaValoresHoja(entidades, *this, valores);
  hoja.AsignaValores(entidades, valores);
  const int resultado = hoja.DoModal() == IDOK ? 1 : 0;
  // Ends the registration on both outcomes, before any entity is changed.
  abierto.reset();
  if (!resultado) return 0;

  hoja.DameValores(valores);
  // Goes before the kind pages' pass because it archives the entities, and their archived state
  // must precede all changes. Notifications wait until both passes have finished.
  const bool hipervinculoCambiado = cad::AplicaValoresHoja(entidades, valores, *this);
  cad::PaginasPropiedades(listas, paginas, 1, *this);
  cad::NotificaEntidadesMarcadas(entidades);
  if (hipervinculoCambiado) ActualizaHipervinculosBarra();
  if (m_barraPropiedades && IsWindow(m_barraPropiedades->GetSafeHwnd())) m_barraPropiedades->ActualizarControles(*this);
  RefrescaPanelHerramientas();
  InvalidaVista(true);
  NotificaDibujoModificado();
  return 1;
}

int cad::EditaSeleccion(CDatosGraficos& motor) {
  motor.NotificaInicioOperacion(kOpEntityEdit, 0);
  // A copy, so the list being edited stays the same even if the selection changes while the dialog
  // runs.
  const std::vector<CEntidad*> seleccion = motor.m_seleccion;
  const int resultado = motor.DialogoEntidad(seleccion, nullptr);
  // The operation start is matched by a done or cancelled message on either result, including when
  // the sheet never opened.
  motor.EnviaMensajeVista(resultado ? kMsgOperationDone : kMsgOperationCancelled, kOpEntityEdit, 0);
  return resultado;
}

int CDatosGraficos::DialogoPropiedades() {
  return m_seleccion.empty() ? cad::DialogoInformacion(*this) : cad::EditaSeleccion(*this);
}

int CEntidad::MostrarDialogo(const int* pagina, CWnd* padre) {
  CDatosGraficos* motor = Motor();
  if (!motor) return 0;
  // A null pointer or -1 keeps the remembered page; 0 asks for the general page. An index the
  // sheet lacks falls back to page 0.
  if (pagina && *pagina != -1) CEntityDialog::s_ultimaPagina = *pagina;
  return motor->DialogoEntidad({this}, padre);
}
