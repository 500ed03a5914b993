/*
 * Swaps the symbol behind a block in place, for one entity or for the selected blocks of one
 * category. The lines that meet the block are gathered while it still has its old connection
 * points; then the symbol changes and each line's touching end moves to a point of the new one.
 * Extents are collected before and after each change, so one repaint at the end covers both areas.
 * The selection command takes the name from a dialog and runs the single swap per block, between a
 * start message and a done or cancelled message to the host.
 */
#include "OstrelaCAD/Engine/SimboloAsociado.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaCAD/Engine/DialogosMotor.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Extensiones.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/SymbolInsertDialog.h"
#include "OstrelaCAD/res/Strings.h"

namespace {

bool EnCapaDeCalculo(const CEntidad& e) { return e.m_capa && (e.m_capa->m_flags & kCFlagCalculo); }

// A calculation line touching the block, and which of its ends does (0 the first, 1 the last).
struct LineaConectada {
  CLinea* linea;
  int extremo;
};

std::vector<LineaConectada> LineasConectadas(const CDatosGraficos& motor, const CBloque& bloque) {
  std::vector<LineaConectada> lineas;
  for (const auto& capa : motor.m_capas) {
    if (!(capa->m_flags & kCFlagCalculo)) continue;
    for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;) {
      auto* e = static_cast<CEntidad*>(capa->m_entidades.GetNext(pos));
      int extremo = 0;
      if (e->EsDeClase(kClaseLinea) && e->IndiceConexionComun(bloque, &extremo))
        lineas.push_back({static_cast<CLinea*>(e), extremo});
    }
  }
  return lineas;
}

// The block's connection point nearest to p in the plane; a later one wins only when nearer by
// more than 1e-6. False when the block has none.
bool ConexionMasCercana(const CBloque& bloque, const double* p, double punto[4]) {
  // punto is written only when a point is found, so test the result before using it. With points
  // (0,0) and (10,0) and p at (30,0), the distances are 30 and 20 and (10,0) wins.
  double mejor = DBL_MAX;
  bool hallado = false;
  for (int i = 0; i < bloque.DameNumeroPuntosConexion(); ++i) {
    double q[4] = {0, 0, 0, 1};
    if (!bloque.DamePuntoConexion(q, i)) continue;
    const double d = std::hypot(q[0] - p[0], q[1] - p[1]);
    if (hallado && d >= mejor - cad::kTolerancia) continue;
    mejor = d, hallado = true;
    std::copy(q, q + 4, punto);
  }
  return hallado;
}

}  // namespace

bool cad::CambiaSimboloAsociado(CDatosGraficos& motor, CEntidad& entidad, const CString& nombre, bool usarEscala,
                                double sx, double sy, bool mantenerConexiones) {
  CSimbolo* simbolo = motor.BuscarSimbolo(nombre);
  if (!entidad.EsDeClase(kClaseBloque) || !simbolo) return false;
  auto& bloque = static_cast<CBloque&>(entidad);
  double antes[4], despues[4] = {0, 0, 0, 0};
  std::copy(bloque.m_extension, bloque.m_extension + 4, antes);
  motor.ArchivaEnAccion(&bloque, CAction::kModificada);
  const bool calculo = EnCapaDeCalculo(bloque);
  // This has to run before m_simbolo changes, because the match is made against the connection
  // points the block has now.
  const std::vector<LineaConectada> lineas =
      mantenerConexiones && calculo ? LineasConectadas(motor, bloque) : std::vector<LineaConectada>{};

  bloque.m_simbolo = simbolo;
  bloque.m_nombre = simbolo->m_nombre;
  if (usarEscala) bloque.m_escala.x = sx, bloque.m_escala.y = sy;
  bloque.ActualizarExtension();
  // Only a block on a calculation layer whose new symbol has a category other than 0 marks the
  // calculation as changed.
  if (calculo && simbolo->m_categoria != 0) motor.ModificaGFlag(kGFlagCalculationChanged, 1);
  UnionExtensiones(despues, bloque.m_extension);

  for (const LineaConectada& l : lineas) {
    // The far end of the line, 1 - extremo, picks the connection point, so the line attaches on
    // the side it comes from. A line without that end, or a symbol without points, leaves the line
    // as it was.
    double otroExtremo[4], destino[4];
    if (!l.linea->DamePuntoConexion(otroExtremo, 1 - l.extremo) || !ConexionMasCercana(bloque, otroExtremo, destino))
      continue;
    motor.ArchivaEnAccion(l.linea, CAction::kModificada);
    // The old extents must join antes before AsignarExtremo moves the line; the new ones join
    // despues after it.
    UnionExtensiones(antes, l.linea->m_extension);
    l.linea->AsignarExtremo(l.extremo == 0, {destino[0], destino[1], destino[2], 1});
    UnionExtensiones(despues, l.linea->m_extension);
  }

  motor.RedibujaSeleccion();
  motor.NotificaDibujoModificado();
  if (motor.EstaSeleccionada(&bloque)) motor.RedibujaSeleccion();
  motor.RedibujarAreas(antes, despues);
  return true;
}

int cad::CambiaSimboloAsociadoSeleccion(CDatosGraficos& motor) {
  const auto primero = std::find_if(motor.m_seleccion.begin(), motor.m_seleccion.end(),
                                    [](const CEntidad* e) { return e->EsDeClase(kClaseBloque); });
  if (primero == motor.m_seleccion.end()) return 0;
  const auto& modelo = static_cast<const CBloque&>(**primero);
  const WORD categoria = modelo.DameCategoria();

  CSymbolInsertDialog dialogo(motor, CWnd::FromHandle(motor.m_hWndFrame));
  dialogo.m_nombre = modelo.NombreSimbolo();
  dialogo.m_categorias = {categoria};
  dialogo.m_ocultarCategorias = dialogo.m_ocultarEscala = dialogo.m_ocultarCapa = true;
  {
    // The guard lives only in this inner block, so it is released before the question about
    // connections is asked.
    const DialogoMotorAbierto abierto(motor, dialogo, true);
    if (!abierto.Abierto() || dialogo.DoModal() != IDOK) return 0;
  }
  CString pregunta;
  pregunta.LoadString(cad::IDS_MANTENER_CONEXIONES);
  const bool mantener = motor.PreguntaSiNo(pregunta) != 0;

  DWORD primerId = 0;
  bool cambiado = false;
  // The loop walks a copy of the selection, so a change to m_seleccion during a swap cannot
  // invalidate the iteration.
  for (CEntidad* e : std::vector<CEntidad*>(motor.m_seleccion)) {
    if (!e->EsDeClase(kClaseBloque) || e->DameCategoria() != categoria) continue;
    if (!primerId) {
      primerId = e->m_id;
      motor.NotificaInicioOperacion(kOpEntityEdit, LPARAM(primerId));
    }
    // With usarEscala false the two 1.0 values are ignored and each block keeps its own scale. The
    // |= still makes the call for every block, where a short-circuiting || would stop after the
    // first success.
    cambiado |= CambiaSimboloAsociado(motor, *e, dialogo.m_nombre, false, 1.0, 1.0, mantener);
  }
  if (cambiado) motor.EnviaMensajeVista(kMsgOperationDone, kOpEntityEdit, LPARAM(primerId));
  else motor.EnviaMensajeVista(kMsgOperationCancelled, kOpEntityEdit, 0);
  return 0;
}
