// The drawing options the schema page sets through their dialogs: the grid's size, the results
// table's text and the labels.
#include <cmath>

#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Kelvora/Network/DialogosProyecto.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/plano/UtilidadesPlano.h"
#include "OstrelaCAD/OstrelaCAD.h"

namespace {
constexpr int kZoomTodo = 1;
}  // namespace

int CProntuario::ConfigurarEntramado() {
  const auto dialogo = DameDialogosProyecto().configurarEntramado;
  UINT ancho = UINT(m_dRejillaAncho), alto = UINT(m_dRejillaAlto);
  if (!dialogo || !dialogo(ancho, alto, (m_nFlags & kFlagRejillaFina) ? 1 : 0)) return 0;
  CDWordArray tuberias;
  if (const DWORD capa = sgDameIdenCapa(kCapaTuberia)) tuberias.Add(capa);
  double xmin = 0, ymax = 0, xmax = 0, ymin = 0;
  if (DameExtensionCapas(tuberias, xmin, ymax, xmax, ymin)) AnclarRejilla(xmin, ymin);
  m_dRejillaAncho = ancho;
  m_dRejillaAlto = alto;
  CrearRejilla();
  sgZoom(kZoomTodo);
  // The grid is kept in the project file: a new size left unmarked would be lost at closing.
  m_bModificado = 1;
  return 1;
}

int CProntuario::ConfigurarTablaResultados() {
  const auto dialogo = DameDialogosProyecto().configurarTablaResultados;
  if (!dialogo || !dialogo(m_arrFuentes[1], m_dTablaAltura, m_dTablaInterlinea)) return 0;
  GuardarOpcionesEnRegistro({"TablaT1", "TablaL1", "TablaF1"});
  m_bModificado = 1;
  m_bCalculado = 0;
  return 1;
}

int CProntuario::ConfigurarRotulacion() {
  const auto dialogo = DameDialogosProyecto().configurarRotulacion;
  // Each grid keeps its own label size: the one in use is edited.
  double& tamano = (m_nFlags & kFlagRejillaFina) ? m_dAlturaRotuloFina : m_dAlturaRotulo;
  int completa = (m_nFlags & kFlagRotulacionCompleta) ? 1 : 0;
  if (!dialogo || !dialogo(m_arrFuentes[0], tamano, m_nFondoRotulos, completa)) return 0;
  m_nFlags = completa ? (m_nFlags | kFlagRotulacionCompleta) : (m_nFlags & ~kFlagRotulacionCompleta);
  GuardarOpcionesEnRegistro({"RotulaT1", "RotulaTF1", "RotulaF1"});
  m_bModificado = 1;
  m_bCalculado = 0;
  return 1;
}
