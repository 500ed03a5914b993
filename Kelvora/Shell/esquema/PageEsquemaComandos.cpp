// The schema page's own commands and their update rules.
#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Kelvora/Network/CuadroIncidencias.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/plano/UtilidadesPlano.h"
#include "Kelvora/Shell/aplicacion/Kelvora.h"
#include "Kelvora/Shell/esquema/ComandosEsquema.h"
#include "Kelvora/Shell/esquema/PageEsquema.h"
#include "Kelvora/Shell/hoja/PropSheet.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "Platform/Ui/Clipboard.h"

namespace {

// AlternarHerramienta falls back to tool 1, while the pointer command selects tool 35, so
// kHerrPuntero and kHerrFlecha can't stand in for each other.
constexpr int kHerrPuntero = 1, kHerrZoomVentana = 10, kHerrEtiqueta = 14, kHerrPan = 31, kHerrFlecha = 35;
constexpr DWORD kCapaOculta = 2;

bool HaySeleccion() { return sgDameNumeroEntSel() > 0; }

// Reads only the project's flag, so it is false with no project open. Whether a template has been
// loaded at all is a separate question, which OnUpdateVerPlantilla puts to the layer.
bool PlantillaVisible() {
  const CProntuario* proyecto = DameProyecto();
  return proyecto && (proyecto->m_nFlags & kFlagPlantilla);
}

// A tool that toggles: the pointer again when it is current, else the tool.
void AlternarHerramienta(int herramienta) {
  if (!sgEsHerramientaActual(herramienta)) {
    sgSeleccionaHerramienta(herramienta);
    return;
  }
  // Flag 0x100 makes the vertices tool act as the pointer; Inicializar raises it too. It is raised
  // before tool 1 is selected, so the tool starts with it in force.
  sgModificaGFlag(0x100, 1);
  sgSeleccionaHerramienta(kHerrPuntero);
}

}  // namespace

void CPageEsquema::OnGuardar() {
  // The file path belongs to the application and not to the project, so both must exist before
  // anything is written.
  if (CProntuario* proyecto = DameProyecto(); proyecto && DameKelvora())
    proyecto->Guardar(DameKelvora()->m_strArchivo, 0);
}

void CPageEsquema::OnUpdateGuardar(CCmdUI* ui) {
  const CProntuario* proyecto = DameProyecto();
  ui->Enable(proyecto && proyecto->m_bModificado);
}

void CPageEsquema::OnPlantillaFondo() {
  if (CProntuario* proyecto = DameProyecto()) proyecto->InsertarPlantilla();
}

void CPageEsquema::OnDeshacer() {
  if (CProntuario* proyecto = DameProyecto()) proyecto->Deshacer();
}

void CPageEsquema::OnUpdateDeshacer(CCmdUI* ui) {
  CProntuario* proyecto = DameProyecto();
  ui->Enable(proyecto && proyecto->m_acciones.DameActual() != nullptr);
}

void CPageEsquema::OnRehacer() {
  if (CProntuario* proyecto = DameProyecto()) proyecto->Rehacer();
}

void CPageEsquema::OnUpdateRehacer(CCmdUI* ui) {
  const CProntuario* proyecto = DameProyecto();
  ui->Enable(proyecto && proyecto->PuedeRehacer());
}

void CPageEsquema::OnEditar() {
  // Noted before the selection is checked, so the command counts as the last one used even when
  // nothing was selected to edit.
  m_nUltimoComando = ID_EDITAR;
  const int seleccionadas = sgDameNumeroEntSel();
  if (CProntuario* proyecto = DameProyecto(); proyecto && seleccionadas > 0)
    proyecto->EditarPropiedadesSeleccion(&m_ctrlCad, seleccionadas);
}

void CPageEsquema::OnUpdateConSeleccion(CCmdUI* ui) { ui->Enable(HaySeleccion()); }

void CPageEsquema::OnCopiar() { sgCopiar(); }
// OstrelaCAD decides whether an operation applies to the present selection. Copy asks as function
// 20, cut as 10 and select all as 50, so each number must stay with its command.
void CPageEsquema::OnUpdateCopiar(CCmdUI* ui) { ui->Enable(sgPuedeAplicarFuncionASeleccion(20)); }
void CPageEsquema::OnCortar() { sgCortar(); }
void CPageEsquema::OnUpdateCortar(CCmdUI* ui) { ui->Enable(sgPuedeAplicarFuncionASeleccion(10)); }
void CPageEsquema::OnPegar() { sgPegar(); }

void CPageEsquema::OnUpdatePegar(CCmdUI* ui) {
  // Registering a format name again returns the same identifier within the session, so this can
  // run at each update and still match data placed under that name by another process.
  ui->Enable(DameProyecto() && IsClipboardFormatAvailable(RegisterClipboardFormat(kFormatoPortapapeles)));
}

void CPageEsquema::OnSeleccionarTodo() { sgSeleccionaTodoEx(0); }
void CPageEsquema::OnUpdateSeleccionarTodo(CCmdUI* ui) { ui->Enable(sgPuedeAplicarFuncionASeleccion(50)); }

void CPageEsquema::OnRotar() {
  m_nUltimoComando = ID_ROTAR;
  if (CProntuario* proyecto = DameProyecto()) proyecto->RotarSeleccion();
}

void CPageEsquema::OnVoltear() {
  m_nUltimoComando = ID_VOLTEAR;
  if (CProntuario* proyecto = DameProyecto()) proyecto->SimetriaSeleccion();
}

void CPageEsquema::OnUpdateSinUso(CCmdUI* ui) { ui->Enable(FALSE); }

void CPageEsquema::OnEliminar() {
  if (HaySeleccion()) sgBorraEntidadesSeleccionadas();
}

void CPageEsquema::OnCalcular() {
  CProntuario* proyecto = DameProyecto();
  if (!proyecto) return;
  proyecto->AsegurarCuadroIncidencias();
  // The calculated mark follows the result of Calcular, while the incident box below follows the
  // number of incidents. A calculation that succeeds with 2 incidents sets the mark to 1 and still
  // has its box ensured.
  proyecto->m_bCalculado = proyecto->Calcular() ? 1 : 0;
  CCuadroIncidencias* cuadro = proyecto->DameCuadroIncidencias();
  // Only a box that exists and is empty takes the first branch. With no box, or with one incident
  // or more, the box is ensured again.
  if (cuadro && cuadro->DameNumeroIncidencias() == 0) {
    if (proyecto->m_bCuadroIncidencias) cuadro->Mostrar(FALSE);
  } else {
    proyecto->AsegurarCuadroIncidencias();
  }
}

void CPageEsquema::OnRotulacion(UINT id) {
  CProntuario* proyecto = DameProyecto();
  if (!proyecto) return;
  // Two commands share one bit: the complete labelling sets it and the other id in the range
  // clears it. The rest of m_nFlags is left as it was.
  if (id == ID_ROTULACION_COMPLETA) proyecto->m_nFlags |= kFlagRotulacionCompleta;
  else proyecto->m_nFlags &= ~kFlagRotulacionCompleta;
}

void CPageEsquema::OnUpdateRotulacion(CCmdUI* ui) {
  const CProntuario* proyecto = DameProyecto();
  const bool completa = proyecto && (proyecto->m_nFlags & kFlagRotulacionCompleta);
  // The mark is right when "this is the complete command" equals "the bit is set". With the bit
  // clear, the complete command gives true == false and is unmarked, and the other gives false ==
  // false and is marked. With no project the bit counts as clear.
  ui->SetRadio((ui->m_nID == ID_ROTULACION_COMPLETA) == completa);
}

// The labelling, grid size and results table settings are still to come: their commands wait.
void CPageEsquema::OnConfigurarRotulacion() {
  if (CProntuario* proyecto = DameProyecto()) proyecto->ConfigurarRotulacion();
}

void CPageEsquema::OnConfigurarEntramado() {
  if (CProntuario* proyecto = DameProyecto()) proyecto->ConfigurarEntramado();
}

void CPageEsquema::OnConfigurarTabla() {
  if (CProntuario* proyecto = DameProyecto()) proyecto->ConfigurarTablaResultados();
}

void CPageEsquema::OnVerRejilla() {
  if (CProntuario* proyecto = DameProyecto()) proyecto->MostrarRejilla();
}

void CPageEsquema::OnUpdateVerRejilla(CCmdUI* ui) {
  const CProntuario* proyecto = DameProyecto();
  ui->SetCheck(proyecto && (proyecto->m_nFlags & kFlagRejilla) ? 1 : 0);
}

void CPageEsquema::OnCuadricula(UINT id) {
  CProntuario* proyecto = DameProyecto();
  if (!proyecto) return;
  // The fine grid bit is kept before CambiarEntramado can change it. Comparing it afterwards
  // avoids building the tool bar again when the user picks the grid already in use.
  const int antes = proyecto->m_nFlags & kFlagRejillaFina;
  proyecto->CambiarEntramado(&id);
  // The pipe button goes back to the plain pipe command whether or not the grid changed, so a
  // command from the earlier grid doesn't stay on it.
  MostrarComandoEnBoton(kBotonTuberias, ID_TUBERIA);
  if ((proyecto->m_nFlags & kFlagRejillaFina) != antes) ActualizarBarraHerramientas();
}

void CPageEsquema::OnUpdateCuadricula(CCmdUI* ui) {
  const CProntuario* proyecto = DameProyecto();
  const bool fina = proyecto && (proyecto->m_nFlags & kFlagRejillaFina);
  ui->SetRadio((ui->m_nID == ID_CUADRICULA_MEDIO_METRO) == fina);
  // The grid can be chosen only while the network has no elements; once the first is placed, both
  // choices are greyed.
  ui->Enable(proyecto && proyecto->m_arrElementos.IsEmpty());
}

void CPageEsquema::OnVerPlantilla() {
  if (CProntuario* proyecto = DameProyecto()) proyecto->MostrarPlantilla();
}

void CPageEsquema::OnUpdateVerPlantilla(CCmdUI* ui) {
  const DWORD capa = sgDameIdenCapa(kCapaPlantilla);
  ui->SetCheck(PlantillaVisible() ? 1 : 0);
  // Enabling depends on the layer having entities and not on the template being visible. A hidden
  // template thus keeps its command, the one that shows it again.
  ui->Enable(capa && sgDameNumeroEntidadesCapa(capa) > 0);
}

void CPageEsquema::OnEliminarPlantilla() {
  if (CProntuario* proyecto = DameProyecto()) proyecto->EliminarPlantilla();
}

void CPageEsquema::OnCalibrarPlantilla() {
  // Calibration and distance measuring start the same sgMedir tool, and this shared mode is what
  // tells them apart. It must be set before the tool starts, and both commands set it explicitly
  // so neither inherits the other's value.
  CProntuario::ModoCalibracion() = true;
  sgMedir(m_ctrlCad.m_hWnd);
}

void CPageEsquema::OnGirarPlantilla() {
  if (CProntuario* proyecto = DameProyecto()) proyecto->GirarPlantilla();
}

void CPageEsquema::OnBrilloPlantilla(UINT id) {
  if (CProntuario* proyecto = DameProyecto()) proyecto->AjustarBrilloPlantilla(&id);
}

void CPageEsquema::OnUpdateConPlantilla(CCmdUI* ui) { ui->Enable(PlantillaVisible()); }

void CPageEsquema::OnMoverPlantilla(UINT id) {
  if (CProntuario* proyecto = DameProyecto()) proyecto->MoverPlantilla(&id);
}

void CPageEsquema::OnMedirDistancia() {
  m_nUltimoComando = ID_MEDIR_DISTANCIA;
  CProntuario::ModoCalibracion() = false;
  sgMedir(m_ctrlCad.m_hWnd);
}

void CPageEsquema::OnMedirArea() {
  m_nUltimoComando = ID_MEDIR_AREA;
  sgModificaGFlag(0x10000, 1);
  sgMedirArea(m_ctrlCad.m_hWnd);
}

// The label and pointer commands select their tool outright, so choosing one twice keeps it, and
// they show as radio items. Zoom window and pan go through AlternarHerramienta instead and show as
// check items.
void CPageEsquema::OnEtiqueta() { sgSeleccionaHerramienta(kHerrEtiqueta); }
void CPageEsquema::OnUpdateEtiqueta(CCmdUI* ui) { ui->SetRadio(sgEsHerramientaActual(kHerrEtiqueta)); }
void CPageEsquema::OnPuntero() { sgSeleccionaHerramienta(kHerrFlecha); }
void CPageEsquema::OnUpdatePuntero(CCmdUI* ui) { ui->SetRadio(sgEsHerramientaActual(kHerrFlecha)); }

void CPageEsquema::OnZoomTodo() {
  // A selection comes first, and zooming to it ends the command. Otherwise the schema's layers are
  // framed, and sgZoom(1) is the fallback for each condition or call below that fails.
  if (HaySeleccion()) {
    sgZoom(3);
    return;
  }
  // In schema mode the plan's layers with a tenth of their size around them.
  const CPropSheet* hoja = dynamic_cast<CPropSheet*>(GetSheet());
  const CProntuario* proyecto = DameProyecto();
  if (proyecto && hoja && hoja->m_nModoDibujoPedido == 1 && hoja->m_nModoDibujoActual == 1) {
    CDWordArray capas;
    // DameCapasEsquema takes its options by address, hence the named constants.
    const int sinRejilla = 0, soloVisibles = 1;
    proyecto->DameCapasEsquema(capas, &sinRejilla, &soloVisibles);
    double xmin = 0, ymax = 0, xmax = 0, ymin = 0;
    if (DameExtensionCapas(capas, xmin, ymax, xmax, ymin)) {
      // A plan from x 0 to 20 and y 0 to 10 gets margins of 2 and 1, so the window runs from -2 to
      // 22 and from -1 to 11. The corners go as left, top, right, bottom, with the top being the
      // larger y.
      const double margenX = (xmax - xmin) * 0.1, margenY = (ymax - ymin) * 0.1;
      if (sgZoomVentana(xmin - margenX, ymax + margenY, xmax + margenX, ymin - margenY)) return;
    }
  }
  sgZoom(1);
}

void CPageEsquema::OnZoomVentana() { AlternarHerramienta(kHerrZoomVentana); }
void CPageEsquema::OnUpdateZoomVentana(CCmdUI* ui) { ui->SetCheck(sgEsHerramientaActual(kHerrZoomVentana)); }
void CPageEsquema::OnZoomPrevio() { sgZoom(2); }
void CPageEsquema::OnEncuadre() { AlternarHerramienta(kHerrPan); }
void CPageEsquema::OnUpdateEncuadre(CCmdUI* ui) { ui->SetCheck(sgEsHerramientaActual(kHerrPan)); }

void CPageEsquema::OnVerTooltips() {
  // Only a view setting: the project stays as modified and calculated as it was.
  CProntuario* proyecto = DameProyecto();
  // Both marks are read before the flag is inverted, since they are put back afterwards. Without a
  // project the flag is still inverted and there is nothing to restore.
  const int modificado = proyecto ? proyecto->m_bModificado : 0, calculado = proyecto ? proyecto->m_bCalculado : 0;
  sgInvierteGFlag(0x8000);
  if (proyecto) {
    proyecto->m_bModificado = modificado;
    proyecto->m_bCalculado = calculado;
  }
}

// The page keeps no copy of this setting: the check mark is read from OstrelaCAD's flag, which
// Inicializar starts as on.
void CPageEsquema::OnUpdateVerTooltips(CCmdUI* ui) { ui->SetCheck(sgEstadoGFlag(0x8000) ? 1 : 0); }

void CPageEsquema::OnVerAvisos() {
  const DWORD capa = sgDameIdenCapa(kCapaError);
  if (!capa) return;
  // The layer flag means hidden, so inverting it swaps shown and hidden, and the update rule below
  // negates it to check the item while the warnings are visible.
  sgModificaCFlag(capa, kCapaOculta, !sgEstadoCFlag(capa, kCapaOculta));
  sgRedibuja();
}

void CPageEsquema::OnUpdateVerAvisos(CCmdUI* ui) {
  const DWORD capa = sgDameIdenCapa(kCapaError);
  ui->SetCheck(capa && !sgEstadoCFlag(capa, kCapaOculta) ? 1 : 0);
}

void CPageEsquema::OnVistaImpresion() {
  m_bVistaImpresion = !m_bVistaImpresion;
  sgSetScreenAsPrinting(m_bVistaImpresion);
}

void CPageEsquema::OnUpdateVistaImpresion(CCmdUI* ui) { ui->SetCheck(m_bVistaImpresion); }

void CPageEsquema::OnUpdateIndicadorLongitud(CCmdUI* ui) {
  // The page's pane shows the length with its unit; the drawing window's own handler asks for the
  // same reading without it. A disabled pane draws no text, so each indicator enables itself on
  // every update.
  ui->SetText(TextoLongitudAngulo(true));
  ui->Enable(TRUE);
}

void CPageEsquema::OnUpdateIndicadorX(CCmdUI* ui) {
  ui->SetText(TextoCoordenadaCursor(0));
  ui->Enable(TRUE);
}

void CPageEsquema::OnUpdateIndicadorY(CCmdUI* ui) {
  ui->SetText(TextoCoordenadaCursor(1));
  ui->Enable(TRUE);
}
