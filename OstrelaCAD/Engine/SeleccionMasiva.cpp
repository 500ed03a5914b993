// Selections of many entities at once: select all (with or without the filter dialog), the symbol
// blocks, the inverse and the entities connected to the first selected one. Each replaces the
// selection with one count message for the whole change.
#include <unordered_set>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/FiltroSeleccion.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Tools/DlgSeleccionarTodo.h"

namespace {

// The entities of the visible unlocked layers that pass the test, layers and entities in order.
template <class Prueba>
std::vector<CEntidad*> EntidadesLibres(const CDatosGraficos& motor, Prueba prueba) {
  std::vector<CEntidad*> lista;
  std::size_t todas = 0;
  for (const auto& capa : motor.m_capas) todas += std::size_t(capa->m_entidades.GetCount());
  lista.reserve(todas);  // select all takes them all: no regrowing on the way
  for (const auto& capa : motor.m_capas) {
    if (!capa->VisibleYLibre()) continue;
    for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;)
      if (CEntidad* e = capa->m_entidades.GetNext(pos); prueba(*e)) lista.push_back(e);
  }
  return lista;
}

bool Seleccionable(const CEntidad& e) { return !(e.m_flags & (kEFlagOculta | kEFlagNoSeleccionable)); }

DWORD IdCapa(const CEntidad& e) { return e.m_capa ? e.m_capa->m_id : 0; }

}  // namespace

int CDatosGraficos::SeleccionaTodoEx(int conDialogo) {
  if (conDialogo) return SeleccionaTodoConFiltro();
  ReemplazaSeleccion(EntidadesLibres(*this, Seleccionable), true);
  return 1;
}

int CDatosGraficos::SeleccionaTodoConFiltro() {
  if (!EntraDialogo(nullptr)) return 0;
  const std::size_t antes = m_seleccion.size();
  cad::FiltroSeleccion& filtro = cad::FiltroSeleccionActual();
  cad::LeeFiltroSeleccion(filtro);
  filtro.soloSeleccion = false;
  const int aceptado =
      m_dialogoSeleccionarTodo ? m_dialogoSeleccionarTodo(filtro) : cad::EjecutaDialogoSeleccionarTodo(*this, filtro);
  SaleDialogo();
  if (!aceptado) return 0;
  auto elegida = [&](const CEntidad& e) {
    return filtro.capas.contains(IdCapa(e)) && cad::PasaFiltroSeleccion(e, filtro);
  };
  std::vector<CEntidad*> nueva;
  if (filtro.soloSeleccion) {
    for (CEntidad* e : m_seleccion)
      if (elegida(*e)) nueva.push_back(e);
  } else {
    nueva = EntidadesLibres(*this, elegida);
  }
  m_seleccion.AsignaDistintas(nueva);  // the host hears of the whole change once, below
  cad::GuardaFiltroSeleccion(filtro);
  if (!m_seleccion.empty()) {
    if (filtro.zoom) {
      ZoomExtension();
      ActualizaPuntosHerramientas();
    }
    TrasCambioSeleccion(1);
    if (filtro.zoom) {
      ZoomSeleccion();
      ActualizaPuntosHerramientas();
    }
  }
  EnviaMensajeVista(cad::kMsgSelectionCount, WPARAM(antes), LPARAM(m_seleccion.size()));
  return 1;
}

void CDatosGraficos::SeleccionaBloques() {
  ReemplazaSeleccion(EntidadesLibres(*this, [](const CEntidad& e) { return Seleccionable(e) && e.EsDeClase(kClaseBloque); }));
}

// Every entity of the visible unlocked layers that was not selected, whatever its flags.
int CDatosGraficos::InvierteSeleccion() {
  ReemplazaSeleccion(EntidadesLibres(*this, [this](const CEntidad& e) { return !m_seleccion.Contiene(&e); }));
  return 1;
}

// From the first selected entity, depth first through shared connection points (or a connector
// joining two entities), over the entities of the visible unlocked layers, in discovery order.
int CDatosGraficos::SeleccionaEntidadesConectadas() {
  if (m_seleccion.empty()) return 1;
  CEntidad* inicio = m_seleccion.front();
  const std::vector<CEntidad*> candidatas = EntidadesLibres(*this, [inicio](const CEntidad& e) { return &e != inicio; });
  std::vector<char> tomada(candidatas.size(), 0);
  std::vector<CEntidad*> conectadas{inicio};
  struct Paso {
    CEntidad* entidad;
    std::size_t siguiente;  // the next candidate it tries
  };
  std::vector<Paso> pila{{inicio, 0}};
  double punto[4];
  while (!pila.empty()) {
    Paso& paso = pila.back();
    CEntidad* hallada = nullptr;
    for (; paso.siguiente < candidatas.size() && !hallada; ++paso.siguiente) {
      CEntidad* c = candidatas[paso.siguiente];
      // Touching entities have touching extents: the cheap test first.
      if (tomada[paso.siguiente] || !cad::ExtensionesSolapadas(paso.entidad->m_extension, c->m_extension) ||
          !paso.entidad->PuntoConexionComun(*c, punto))
        continue;
      tomada[paso.siguiente] = 1;
      hallada = c;
    }
    if (!hallada) {
      pila.pop_back();
      continue;
    }
    conectadas.push_back(hallada);
    pila.push_back({hallada, 0});
  }
  ReemplazaSeleccion(conectadas);
  InvalidaVista(false);
  return 1;
}
