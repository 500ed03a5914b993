/*
 * Cuts entities against a polygon and drops what lies on the side the mode removes. A boundary
 * entity is first turned into points, four doubles each, and the candidates are gathered from the
 * layers. The clipping routine then works in two phases: it collects the new pieces and the ids to
 * delete, and only afterwards adds, deletes and notifies the host.
 */
#include "OstrelaCAD/Engine/Recorte.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>
#include <unordered_set>

#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Extensiones.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/res/Strings.h"

namespace {

constexpr UINT kOpRecorte = 10104;
constexpr int kPuntosCirculo = 25;

// The piece is owned here until the engine accepts it; origen is only borrowed and must still
// exist when the piece is added.
struct Pieza {
  std::unique_ptr<CEntidad> entidad;
  CEntidad* origen;
};

// Whether an entity (or a piece) lies on the side the mode removes.
bool EnLadoQuitado(const CEntidad& e, const double* puntos, int n, int modo, bool porCentro) {
  const bool dentro = porCentro ? e.CentroEnPoligono(puntos, n) : e.DentroDePoligono(puntos, n);
  // Neither test holds in split mode, so nothing counts as removed there.
  return modo == cad::kRecorteQuitaDentro ? dentro : modo == cad::kRecorteQuitaFuera && !dentro;
}

}  // namespace

int cad::RecortarEntidades(CDatosGraficos& motor, const std::vector<CEntidad*>& entidades, const double* puntos,
                           int n, int /*cerrado*/, int modo) {
  if (entidades.empty() || !puntos || n < (modo == kRecorteSoloParte ? 2 : 3)) return 0;
  // Left, top, right, bottom with y upwards, started inside out so that the first point sets all
  // four: (0,0), (10,0), (10,5) give 0, 5, 10, 0.
  double caja[4] = {DBL_MAX, -DBL_MAX, -DBL_MAX, DBL_MAX};
  for (int i = 0; i < n; ++i) {
    caja[0] = std::min(caja[0], puntos[4 * i]), caja[2] = std::max(caja[2], puntos[4 * i]);
    caja[3] = std::min(caja[3], puntos[4 * i + 1]), caja[1] = std::max(caja[1], puntos[4 * i + 1]);
  }
  std::vector<DWORD> borrar;
  std::vector<Pieza> piezas;
  std::unordered_set<const CEntidad*> examinadas;  // an entity listed twice is cut once
  for (CEntidad* e : entidades) {
    if (!e || !examinadas.insert(e).second) continue;
    if (!ExtensionesSolapadas(e->DameExtension(), caja) || !e->CortaPoligono(puntos, n)) {
      if (EnLadoQuitado(*e, puntos, n, modo, false)) borrar.push_back(e->m_id);
      continue;
    }
    // Splitting alone breaks nothing down: only lines and polylines cut themselves, the rest stay
    // whole (a symbol keeps its insertion).
    if (modo == kRecorteSoloParte && !e->EsDeClase(kClaseLinea)) continue;
    ListaEntidades trozos;
    if (e->Recortar(puntos, n, modo, caja, trozos) && !trozos.empty()) {
      for (auto& trozo : trozos)
        if (!EnLadoQuitado(*trozo, puntos, n, modo, true)) piezas.push_back({std::move(trozo), e});
      borrar.push_back(e->m_id);
    } else if (modo != kRecorteSoloParte && (!e->EsDeClase(kClaseLinea) || EnLadoQuitado(*e, puntos, n, modo, true))) {
      // It meets the polygon but gave no pieces: a non-line goes whole, a line only if its centre
      // is on the removed side.
      borrar.push_back(e->m_id);
    }
  }
  if (borrar.empty()) return 0;
  motor.NotificaInicioOperacion(kOpRecorte, LPARAM(borrar.size()));
  std::vector<CEntidad*> anadidas;
  // Pieces go in before their sources are deleted, because adding needs origen. A refused piece is
  // still owned here and is deleted.
  for (Pieza& pieza : piezas) {
    CEntidad* nueva = pieza.entidad.release();
    if (motor.AnadeEntidadDuplicada(pieza.origen, nueva)) anadidas.push_back(nueva);
    else delete nueva;
  }
  for (DWORD id : borrar)
    if (CEntidad* e = motor.BuscaEntidad(id)) motor.EliminaEntidad(e, true);
  if (!motor.m_seleccion.empty()) {
    motor.VaciaSeleccion();
    motor.MarcaPanelHerramientas();
    motor.ActualizaPaneles();
  }
  motor.InvalidaVista(true);
  motor.NotificaDibujoModificado();
  if (modo == kRecorteSoloParte) motor.AlternaSeleccionEntidades(anadidas);
  motor.EnviaMensajeVista(kMsgOperationDone, kOpRecorte, LPARAM(borrar.size()));
  return 1;
}

int cad::DamePoligonoRecorte(const CEntidad& contorno, std::vector<double>& puntos) {
  puntos.clear();
  if (contorno.EsDeClase(kClaseLinea)) {
    const auto& vertices = static_cast<const CLinea&>(contorno).Vertices();
    if (vertices.size() < 2) return 0;
    for (const auto& v : vertices) puntos.insert(puntos.end(), {v.x, v.y, v.z, 1});
    return int(vertices.size());
  }
  double centro[4], radio = 0, inicio = 0, fin = 0;
  // A curve counts as a full circle only when its start and end angles are equal; an arc gives 0
  // points.
  if (!contorno.EsDeClase(kClaseCurva) || !contorno.DameCentro(centro) || !contorno.DameRadio(&radio) ||
      !contorno.DameAnguloInicial(&inicio) || !contorno.DameAnguloFinal(&fin) || std::fabs(fin - inicio) > 1e-100)
    return 0;
  constexpr double kVuelta = 2 * 3.14159265358979323846;
  for (int i = 0; i < kPuntosCirculo; ++i) {
    // Steps of 14.4 degrees, without repeating the first point at the end. With radius 10 the
    // second point is (9.69, 2.49) from the centre, and the chords run up to 0.08 inside the
    // circle.
    const double a = i * kVuelta / kPuntosCirculo;
    puntos.insert(puntos.end(), {centro[0] + radio * std::cos(a), centro[1] + radio * std::sin(a), centro[2], 1});
  }
  return kPuntosCirculo;
}

int cad::DameEntidadesRecortables(const CDatosGraficos& motor, std::vector<CEntidad*>& entidades) {
  const std::size_t antes = entidades.size();
  for (const auto& capa : motor.m_capas) {
    if (capa->m_flags & (kCFlagOculta | kCFlagBloqueada)) continue;
    for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;) {
      auto* e = static_cast<CEntidad*>(capa->m_entidades.GetNext(pos));
      if (!(e->m_flags & (kEFlagOculta | kEFlagNoSeleccionable))) entidades.push_back(e);
    }
  }
  // The list may arrive with entries; only those added here are counted.
  return int(entidades.size() - antes);
}

int cad::RecortarConEntidad(CDatosGraficos& motor, CEntidad& contorno, int modo, bool preguntar) {
  std::vector<double> puntos;
  const int n = DamePoligonoRecorte(contorno, puntos);
  if (n == 0) return 1;
  std::vector<CEntidad*> candidatas;
  DameEntidadesRecortables(motor, candidatas);
  // Keeps the boundary from being cut or deleted by its own outline.
  std::erase(candidatas, &contorno);
  // Two points enclose no area, so there is no side to remove and only splitting goes ahead.
  if (n < 3) {
    if (modo == kRecorteSoloParte) RecortarEntidades(motor, candidatas, puntos.data(), n, contorno.m_flags & kEFlagCerrada, modo);
    return 1;
  }
  if (preguntar && modo != kRecorteSoloParte) {
    CString pregunta;
    pregunta.LoadString(modo == kRecorteQuitaFuera ? cad::IDS_RECORTAR_FUERA : cad::IDS_RECORTAR_DENTRO);
    if (!motor.PreguntaSiNo(pregunta)) return 1;
  }
  RecortarEntidades(motor, candidatas, puntos.data(), n, 1, modo);
  return 1;
}

int cad::RecortaConSeleccion(CDatosGraficos& motor, int modo, bool preguntar) {
  if (motor.m_seleccion.size() != 1) return 0;
  return RecortarConEntidad(motor, *motor.m_seleccion.front(), modo, preguntar);
}
