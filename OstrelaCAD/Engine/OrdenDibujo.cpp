// The draw-order commands on the first selected entity: the entity moved within its layer's list,
// or its layer moved within the drawing's layer list.
#include <algorithm>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Capa.h"

namespace {

using Capas = std::vector<std::unique_ptr<CCapa>>;

// Compares the raw pointer with each owner's, and returns end() when the layer is not in the list.
Capas::iterator BuscaCapaEn(Capas& capas, const CCapa* capa) {
  return std::find_if(capas.begin(), capas.end(), [capa](const auto& c) { return c.get() == capa; });
}

// The layer to the end (or the start) of the list; 0 when it is missing or already there.
int MueveCapaAExtremo(Capas& capas, const CCapa* capa, bool alFinal) {
  const auto donde = BuscaCapaEn(capas, capa);
  // The missing case is tested first, so end() - 1 is not formed on an empty list.
  if (donde == capas.end() || donde == (alFinal ? capas.end() - 1 : capas.begin())) return 0;
  // Rotating moves the owners without copying and keeps the order of the other layers. From A B C
  // D, sending B to the end gives A C D B, and sending C to the start gives C A B D.
  if (alFinal) std::rotate(donde, donde + 1, capas.end());
  else std::rotate(capas.begin(), donde, donde + 1);
  return 1;
}

bool CapaEsUltima(const Capas& capas, const CCapa* capa) { return !capas.empty() && capas.back().get() == capa; }
// Like its counterpart, it is false for an empty list and for a null layer, so the availability
// test must rule out an entity without a layer by itself.
bool CapaEsPrimera(const Capas& capas, const CCapa* capa) { return !capas.empty() && capas.front().get() == capa; }

// One command: what it does to the entity and when it applies.
struct OrdenDibujoFila {
  UINT comando;
  // Returns nonzero when something moved; OrdenDibujo relies on that to decide whether to repaint
  // and notify.
  int (*ejecuta)(CDatosGraficos& motor, CEntidad& entidad);
  bool (*disponible)(const CDatosGraficos& motor, const CEntidad& entidad);
};

// The lambdas capture nothing, so they convert to plain function pointers. Each row gets the
// engine as well as the entity, because the layer commands work on the engine's list and the
// entity commands do not need it.
constexpr OrdenDibujoFila kOrdenes[] = {
    {40135, [](CDatosGraficos&, CEntidad& e) { return e.MoverAlFinal(); },
     [](const CDatosGraficos&, const CEntidad& e) { return e.PuedeMoverAlFinal() != 0; }},
    {40136, [](CDatosGraficos&, CEntidad& e) { return e.MoverAlInicio(); },
     [](const CDatosGraficos&, const CEntidad& e) { return e.PuedeMoverAlInicio() != 0; }},
    {40137, [](CDatosGraficos&, CEntidad& e) { return e.MoverAbajo(); },
     [](const CDatosGraficos&, const CEntidad& e) { return e.PuedeMoverAbajo() != 0; }},
    {40138, [](CDatosGraficos&, CEntidad& e) { return e.MoverArriba(); },
     [](const CDatosGraficos&, const CEntidad& e) { return e.PuedeMoverArriba() != 0; }},
    {40131, [](CDatosGraficos& m, CEntidad& e) { return MueveCapaAExtremo(m.m_capas, e.m_capa, true); },
     [](const CDatosGraficos& m, const CEntidad& e) { return !CapaEsUltima(m.m_capas, e.m_capa); }},
    {40133, [](CDatosGraficos& m, CEntidad& e) { return e.m_capa ? m.MueveCapaAbajo(e.m_capa->m_id) : 0; },
     [](const CDatosGraficos& m, const CEntidad& e) { return !CapaEsUltima(m.m_capas, e.m_capa); }},
    {40132, [](CDatosGraficos& m, CEntidad& e) { return MueveCapaAExtremo(m.m_capas, e.m_capa, false); },
     [](const CDatosGraficos& m, const CEntidad& e) { return !CapaEsPrimera(m.m_capas, e.m_capa); }},
    {40134, [](CDatosGraficos& m, CEntidad& e) { return e.m_capa ? m.MueveCapaArriba(e.m_capa->m_id) : 0; },
     [](const CDatosGraficos& m, const CEntidad& e) { return !CapaEsPrimera(m.m_capas, e.m_capa); }},
};

// The table lives as long as the program, so the returned pointer stays valid; an unknown command
// gives null.
const OrdenDibujoFila* BuscaOrden(UINT comando) {
  const auto fila = std::find_if(std::begin(kOrdenes), std::end(kOrdenes), [comando](const auto& f) { return f.comando == comando; });
  return fila == std::end(kOrdenes) ? nullptr : fila;
}

}  // namespace

int CDatosGraficos::OrdenDibujo(UINT comando) {
  const OrdenDibujoFila* fila = BuscaOrden(comando);
  // The entity is looked up again by its id, and an unknown command or an empty selection gives
  // null without touching front().
  CEntidad* entidad = fila && !m_seleccion.empty() ? BuscaEntidad(m_seleccion.front()->m_id) : nullptr;
  // A non-null entity implies a non-null row, so fila can be used here unchecked. A command that
  // moves nothing returns 0 with no repaint and no notice.
  if (!entidad || !fila->ejecuta(*this, *entidad)) return 0;
  InvalidaVista(false);
  MarcaPanelHerramientas();
  NotificaDibujoModificado();
  return 1;
}

bool CDatosGraficos::OrdenDibujoDisponible(UINT comando) const {
  const OrdenDibujoFila* fila = BuscaOrden(comando);
  // Stricter than OrdenDibujo, which takes the first of several selected entities: here exactly
  // one must be selected and it must have a layer. The order of the tests protects front() and the
  // layer pointer.
  return fila && m_seleccion.size() == 1 && m_seleccion.front()->m_capa && fila->disponible(*this, *m_seleccion.front());
}
