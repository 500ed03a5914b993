// Edits and queries over sets of entities given by id (ids that name nothing are skipped), the
// scale of the whole drawing, and the draw order inside a layer.
#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaCAD/Engine/ConjuntosEntidades.h"
#include "OstrelaCAD/Engine/ExportsEntidad.h"
#include "OstrelaCAD/Engine/RectanguloMundo.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Extensiones.h"
#include "OstrelaCAD/OstrelaCAD.h"

using cad::ConEntidad;
using cad::g_motor;

namespace {

// The drawing's extents after a scale keep this margin around the entities.
constexpr double kMargenExtensionEscala = 0.005;

// The set's entities in order, each once however often its id is given: a move or a transform
// applies to an entity once.
std::vector<CEntidad*> Entidades(const std::vector<DWORD>& ids) {
  // The vector keeps the callers' order and the set only answers whether an entity was already
  // taken. Ids 5, 9, 5 give the entities 5 and 9. g_motor has to be checked by the caller.
  std::vector<CEntidad*> entidades;
  std::unordered_set<const CEntidad*> tomadas;
  for (DWORD id : ids)
    if (CEntidad* e = g_motor->BuscaEntidad(id); e && tomadas.insert(e).second) entidades.push_back(e);
  return entidades;
}

// The plain union of stored extents: smallest xmin and ymin, largest xmax and ymax.
bool ExtensionConjunto(const std::vector<CEntidad*>& entidades, double r[4]) {
  // The four values are xmin, ymax, xmax, ymin, which is why positions 1 and 2 take the maximum
  // and 0 and 3 the minimum: {0, 10, 5, 2} and {3, 12, 8, 4} give {0, 12, 8, 2}. An empty set
  // returns false and leaves r as it was.
  if (entidades.empty()) return false;
  // Starts from a real entity and not from zeros, which would pull the origin in: a set lying
  // between 10 and 20 would get an xmin of 0.
  std::copy(entidades.front()->m_extension, entidades.front()->m_extension + 4, r);
  for (const CEntidad* e : entidades) {
    const double* x = e->DameExtension();
    r[0] = std::min(r[0], x[0]), r[1] = std::max(r[1], x[1]);
    r[2] = std::max(r[2], x[2]), r[3] = std::min(r[3], x[3]);
  }
  return true;
}

// Each entity filed, changed, and the union of old and new areas repainted once; the frame
// redrawn when one was selected; WM_USER+34.
template <typename Cambio>
void EditaConjunto(const std::vector<CEntidad*>& entidades, Cambio&& cambio) {
  double antes[4] = {0, 0, 0, 0}, despues[4] = {0, 0, 0, 0};
  bool seleccionada = false;
  for (CEntidad* e : entidades) {
    // Filed before the change, so that the action holds the entity as it was; after cambio the old
    // state is gone.
    g_motor->ArchivaEnAccion(e, CAction::kModificada);
    // The stored extent is read on both sides of cambio, because the change moves it and the old
    // area has to be repainted too.
    cad::UnionExtensiones(antes, e->m_extension);
    cambio(*e);
    cad::UnionExtensiones(despues, e->m_extension);
    seleccionada = seleccionada || g_motor->EstaSeleccionada(e);
  }
  if (seleccionada) g_motor->RedibujaSeleccion();
  // One repaint for the whole set, after the last change: the old area loses the entities and the
  // new one shows them.
  g_motor->RedibujarAreas(antes, despues);
  g_motor->NotificaDibujoModificado();
}

// Returns 0 only without an engine or with an empty id list. Ids that name nothing still give 1.
int MueveConjunto(const std::vector<DWORD>& ids, double dx, double dy, double dz) {
  return cad::Exportacion(0, [&](int& resultado) {
    if (!g_motor || ids.empty()) return;
    const double delta[3] = {dx, dy, dz};
    EditaConjunto(Entidades(ids), [&](CEntidad& e) { e.Mover(delta); });
    resultado = 1;
  });
}

}  // namespace

KV_EXPORT int sgEscalar(double x, double y, double factor) {
  return cad::Exportacion(0, [&](int& resultado) {
    if (!g_motor) return;
    g_motor->VaciaSeleccion();
    // The z factor stays 1, so the drawing is scaled in the plane only, about the point x, y.
    const double base[3] = {x, y, 0}, factores[3] = {factor, factor, 1};
    std::vector<CEntidad*> entidades;
    cad::DameEntidadesNoAsociadas(*g_motor, entidades);
    for (CEntidad* e : entidades) {
      // As in EditaConjunto, each entity is filed before it is changed.
      g_motor->ArchivaEnAccion(e, CAction::kModificada);
      e->Escalar(base, factores);
    }
    g_motor->NotificaDibujoModificado();
    double extension[4];
    // Measured once all entities have their new size. When no extent can be given, the drawing
    // keeps the one it had and the call still succeeds.
    if (g_motor->DameExtensionDibujo(extension, false))
      g_motor->AsignaExtensionDibujo(RectanguloMundo::De(extension), kMargenExtensionEscala);
    resultado = 1;
  });
}

KV_EXPORT_CPP int sgCalcularExtensionEntidades(const std::vector<DWORD>& ids, double& xmin, double& ymax,
                                               double& xmax, double& ymin) {
  return cad::Exportacion(0, [&](int& resultado) {
    // Left uninitialised on purpose of the test below: it is read only after ExtensionConjunto has
    // returned true and filled it.
    double r[4];
    if (!g_motor || !ExtensionConjunto(Entidades(ids), r)) return;
    xmin = r[0], ymax = r[1], xmax = r[2], ymin = r[3];
    resultado = 1;
  });
}

KV_EXPORT_CPP int sgTransformarEntidades(const std::vector<DWORD>& ids, double* const matriz) {
  static constexpr double kIdentidad[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  return cad::Exportacion(0, [&](int& resultado) {
    if (!g_motor || ids.empty()) return;
    // A null matrix stands for the identity, and the entities still go through the whole edit:
    // filed, repainted and reported as modified.
    EditaConjunto(Entidades(ids), [&](CEntidad& e) { e.AplicarMatriz(matriz ? matriz : kIdentidad); });
    resultado = 1;
  });
}

KV_EXPORT_CPP int sgMoverEntidades(const std::vector<DWORD>& ids, const double& dx, const double& dy,
                                   const double& dz) {
  return MueveConjunto(ids, dx, dy, dz);
}

// Moves the second set as one block until the centre of its extent falls on the centre of the
// first set's; distances inside the set do not change, nor does z.
KV_EXPORT_CPP int sgCentrarEntidades(const std::vector<DWORD>& referencia,
                                     const std::vector<DWORD>& movidas) {
  return cad::Exportacion(0, [&](int& resultado) {
    if (!g_motor || movidas.empty()) return;
    // The zeros matter because the results of the two calls below are not tested: a reference set
    // without entities leaves r at zero, and the moved set is then centred on the origin.
    double r[4] = {0, 0, 0, 0}, m[4] = {0, 0, 0, 0};
    ExtensionConjunto(Entidades(referencia), r);
    ExtensionConjunto(Entidades(movidas), m);
    // Half the difference in width plus the distance between the left edges. With the reference
    // from 0 to 10 and the set from 2 to 6, that is (10 - 4) / 2 + 0 - 2 = 1, and the set ends at
    // 3 to 7, centred on 5.
    const double dx = ((r[2] - r[0]) - (m[2] - m[0])) / 2 + r[0] - m[0];
    const double dy = ((r[1] - r[3]) - (m[1] - m[3])) / 2 + r[3] - m[3];
    // A set already centred within the tolerance on both axes is not edited, so it leaves no filed
    // action and no message, yet the result is 1.
    if (std::fabs(dx) > cad::kTolerancia || std::fabs(dy) > cad::kTolerancia) MueveConjunto(movidas, dx, dy, 0);
    resultado = 1;
  });
}

KV_EXPORT_CPP int sgObtenerEntidadesCapa(const DWORD& capa, std::vector<DWORD>& ids) {
  return cad::Exportacion(0, [&](int& resultado) {
    const CCapa* c = g_motor ? g_motor->BuscarCapa(capa) : nullptr;
    if (!c) return;
    // GetNext returns the entity at pos and moves pos on, so the loop has no step of its own; pos
    // turns null after the last one. The ids are added behind what the vector already holds, and
    // an empty layer still gives 1.
    for (POSITION pos = c->m_entidades.GetHeadPosition(); pos;)
      ids.push_back(static_cast<const CEntidad*>(c->m_entidades.GetNext(pos))->m_id);
    resultado = 1;
  });
}

KV_EXPORT_CPP int sgObtenerEntidadesSeleccionadas(std::vector<DWORD>& ids, const int& tipo) {
  return cad::Exportacion(0, [&](int& resultado) {
    if (!g_motor || g_motor->m_seleccion.empty()) return;
    // A tipo of -1 takes the whole selection. The result looks at the whole vector, so it tells
    // whether something matched only if the caller passes it in empty.
    for (const CEntidad* e : g_motor->m_seleccion)
      if (tipo == -1 || e->DameTipo() == tipo) ids.push_back(e->m_id);
    resultado = ids.empty() ? 0 : 1;
  });
}

KV_EXPORT_CPP int sgObtenerSimbolosCategoria(std::vector<DWORD>& ids, const unsigned short& categoria) {
  constexpr unsigned short kTodas = 0xFFFF;
  return cad::Exportacion(0, [&](int& resultado) {
    if (!g_motor || g_motor->m_simbolos.empty()) return;
    // 0xFFFF matches each symbol whatever its category; another value has to be equal to the
    // symbol's own.
    for (const auto& simbolo : g_motor->m_simbolos)
      if (categoria == kTodas || simbolo->m_categoria == categoria) ids.push_back(simbolo->m_id);
    resultado = ids.empty() ? 0 : 1;
  });
}

// Draw order inside a layer: no undo record, no repaint, no message.
KV_EXPORT_CPP int sgMoverEntidadAlInicio(const DWORD& id) {
  // The entity's own answer is passed on as the result, here and in the seven exports that follow.
  return ConEntidad<int>(id, [](CEntidad& e) { return e.MoverAlInicio(); });
}
KV_EXPORT_CPP int sgMoverEntidadAlFinal(const DWORD& id) {
  return ConEntidad<int>(id, [](CEntidad& e) { return e.MoverAlFinal(); });
}
KV_EXPORT_CPP int sgMoverEntidadArriba(const DWORD& id) {
  return ConEntidad<int>(id, [](CEntidad& e) { return e.MoverArriba(); });
}
KV_EXPORT_CPP int sgMoverEntidadAbajo(const DWORD& id) {
  return ConEntidad<int>(id, [](CEntidad& e) { return e.MoverAbajo(); });
}
KV_EXPORT int sgPuedeMoverEntidadAlInicio(DWORD id) {
  return ConEntidad<int>(id, [](CEntidad& e) { return e.PuedeMoverAlInicio(); });
}
KV_EXPORT int sgPuedeMoverEntidadArriba(DWORD id) {
  return ConEntidad<int>(id, [](CEntidad& e) { return e.PuedeMoverArriba(); });
}
KV_EXPORT int sgPuedeMoverEntidadAlFinal(DWORD id) {
  return ConEntidad<int>(id, [](CEntidad& e) { return e.PuedeMoverAlFinal(); });
}
KV_EXPORT int sgPuedeMoverEntidadAbajo(DWORD id) {
  return ConEntidad<int>(id, [](CEntidad& e) { return e.PuedeMoverAbajo(); });
}

// Joining lines into polylines: the selection with the message boxes, or a layer's entities.
KV_EXPORT_CPP int sgConvierteLineasEnPolilinea() {
  return cad::Exportacion(0, [](int& resultado) {
    if (g_motor) resultado = g_motor->UneLineas(nullptr, true);
  });
}

KV_EXPORT_CPP int sgConvierteLineasEnPolilinea(DWORD capa, int mensajes) {
  return cad::Exportacion(0, [&](int& resultado) {
    const CCapa* c = g_motor ? g_motor->BuscarCapa(capa) : nullptr;
    if (!c) return;
    // The pointers are copied out first, so that UneLineas works on a list of its own and not on
    // the layer's, whose positions would not survive the removal of an entity.
    std::vector<CEntidad*> entidades;
    for (POSITION pos = c->m_entidades.GetHeadPosition(); pos;)
      entidades.push_back(static_cast<CEntidad*>(c->m_entidades.GetNext(pos)));
    resultado = g_motor->UneLineas(&entidades, mensajes != 0);
  });
}

// Simplifies the selected polylines, asking for the tolerance (command 33118).
KV_EXPORT int sgSimplificarEntidadesSeleccionadas() {
  return cad::Exportacion(0, [](int& resultado) {
    if (!g_motor) return;
    // The result only says that the engine was there, not that a polyline lost points.
    g_motor->SimplificaSeleccion(0);
    resultado = 1;
  });
}
