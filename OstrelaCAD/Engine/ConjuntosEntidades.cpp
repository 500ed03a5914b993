#include "OstrelaCAD/Engine/ConjuntosEntidades.h"

#include <unordered_set>

#include "OstrelaCAD/Entities/Capa.h"

namespace {

bool EsSombreadoAsociativo(const CEntidad& e) { return e.EsSombreado() && e.DameAsociacionSombreado(); }

}  // namespace

int cad::DameEntidadesConectadas(const CDatosGraficos& motor, CEntidad& inicio, std::vector<CEntidad*>& conectadas) {
  std::unordered_set<DWORD> vistas{inicio.m_id};
  conectadas.assign({&inicio});
  std::vector<CEntidad*> candidatas;
  for (const auto& capa : motor.m_capas) {
    if (capa->m_flags & (kCFlagOculta | kCFlagBloqueada)) continue;
    for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;)
      candidatas.push_back(static_cast<CEntidad*>(capa->m_entidades.GetNext(pos)));
  }
  // Each entity found scans every candidate still left from the first before its finder goes on
  // past it: the walk of a recursion, kept on a stack of (entity, next candidate) so a long
  // network cannot exhaust the call stack.
  struct Paso {
    CEntidad* entidad;
    std::size_t siguiente;
  };
  double punto[4];
  std::vector<Paso> pila{{&inicio, 0}};
  while (!pila.empty()) {
    Paso& paso = pila.back();
    if (paso.siguiente == candidatas.size()) {
      pila.pop_back();
      continue;
    }
    CEntidad*& candidata = candidatas[paso.siguiente++];
    if (!candidata || vistas.count(candidata->m_id) || !paso.entidad->PuntoConexionComun(*candidata, punto)) continue;
    CEntidad* hallada = candidata;
    candidata = nullptr;
    vistas.insert(hallada->m_id);
    conectadas.push_back(hallada);
    pila.push_back({hallada, 0});
  }
  return int(conectadas.size());
}

int cad::DameEntidadesSeleccionadasLibres(const CDatosGraficos& motor, std::vector<CEntidad*>& entidades) {
  for (CEntidad* e : motor.m_seleccion)
    if (!EsSombreadoAsociativo(*e) || !e->ContornoEnLista(motor.m_seleccion)) entidades.push_back(e);
  return int(entidades.size());
}

int cad::DameEntidadesNoAsociadas(const CDatosGraficos& motor, std::vector<CEntidad*>& entidades) {
  for (const auto& capa : motor.m_capas)
    for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;) {
      auto* e = static_cast<CEntidad*>(capa->m_entidades.GetNext(pos));
      if (!EsSombreadoAsociativo(*e)) entidades.push_back(e);
    }
  return int(entidades.size());
}
