// Connection trees and nodes: from a root entity, the entities of the calculation layers that
// touch at connection points become children, level by level, and every line below the root is
// turned to start at its parent. Walks keep their own stack, so a chain of any length is fine.
#include <algorithm>
#include <cmath>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/IndiceEspacial.h"
#include "OstrelaCAD/Entities/Capa.h"

namespace {

// The search rectangle around an entity: its extents grown by 0.6 times their width plus height.
void RectanguloBusqueda(const CEntidad& entidad, double rect[4]) {
  const double* x = entidad.DameExtension();
  const double e = 0.6 * ((x[2] - x[0]) + (x[1] - x[3]));
  rect[0] = x[0] - e, rect[1] = x[1] + e, rect[2] = x[2] + e, rect[3] = x[3] - e;
}

bool EnCapaDeCalculo(const CEntidad& entidad) { return entidad.m_capa && (entidad.m_capa->m_flags & kCFlagCalculo); }

// Claims as children of the node every free entity that shares a connection point with it.
int BuscaHijos(CEntidad& nodo, const CIndiceEspacial& indice, std::vector<CEntidad*>& candidatos) {
  double rect[4];
  RectanguloBusqueda(nodo, rect);
  indice.Candidatos(rect, candidatos);
  int hijos = 0;
  for (CEntidad* e : candidatos) {
    if (e->EsNula() || e == &nodo || e->m_padre || e == nodo.m_padre) continue;
    if (!e->ExtensionSolapa(rect) || !nodo.MarcarConexionComun(*e)) continue;
    nodo.m_hijos.AddTail(e);
    e->m_padre = &nodo;
    ++hijos;
  }
  return hijos;
}

// The children of an entity in child order, for a stack that pops them first to last.
void ApilaHijosInvertidos(const CEntidad& padre, std::vector<CEntidad*>& pila) {
  const std::size_t base = pila.size();
  POSITION pos = padre.m_hijos.GetHeadPosition();
  while (pos) pila.push_back(padre.m_hijos.GetNext(pos));
  std::reverse(pila.begin() + std::ptrdiff_t(base), pila.end());
}

}  // namespace

std::vector<CEntidad*> CDatosGraficos::EntidadesDeCalculo() const {
  std::vector<CEntidad*> entidades;
  std::size_t cuenta = 0;
  for (const auto& capa : m_capas)
    if (capa->m_flags & kCFlagCalculo) cuenta += std::size_t(capa->m_entidades.GetCount());
  entidades.reserve(cuenta);
  for (const auto& capa : m_capas) {
    if (!(capa->m_flags & kCFlagCalculo)) continue;
    POSITION pos = capa->m_entidades.GetHeadPosition();
    while (pos)
      if (CEntidad* e = capa->m_entidades.GetNext(pos)) entidades.push_back(e);
  }
  return entidades;
}

CEntidad* CDatosGraficos::PreparaArbol(WORD categoria) {
  CEntidad* raiz = nullptr;
  for (CEntidad* e : EntidadesDeCalculo()) {
    e->m_hijos.RemoveAll();
    e->m_padre = nullptr;
    if (!raiz && e->EsDeClase(kClaseBloque) && e->DameCategoria() == categoria) raiz = e;
  }
  return raiz;
}

void CDatosGraficos::ConstruyeArbol(CEntidad& raiz) {
  raiz.m_padre = nullptr;
  raiz.m_hijos.RemoveAll();
  const std::vector<CEntidad*> entidades = EntidadesDeCalculo();
  const CIndiceEspacial indice(entidades);
  std::vector<CEntidad*> candidatos;
  // Depth first: all children of an entity are claimed before any grandchild is searched, and a
  // subtree is finished before the next sibling's.
  std::vector<CEntidad*> pila{&raiz};
  while (!pila.empty()) {
    CEntidad* nodo = pila.back();
    pila.pop_back();
    if (BuscaHijos(*nodo, indice, candidatos) > 0) ApilaHijosInvertidos(*nodo, pila);
  }
}

CNudo* CDatosGraficos::BuscaOCreaNudo(const double* punto) {
  // Cells ten times the coincidence window: a coinciding node lies in this cell or a neighbour.
  constexpr double kCelda = 1e-5;
  long long c[3];
  for (int k = 0; k < 3; ++k) c[k] = static_cast<long long>(std::floor(punto[k] / kCelda));
  std::size_t mejor = m_nudos.size();
  for (long long dx = -1; dx <= 1; ++dx)
    for (long long dy = -1; dy <= 1; ++dy)
      for (long long dz = -1; dz <= 1; ++dz) {
        auto found = m_indiceNudos.find({c[0] + dx, c[1] + dy, c[2] + dz});
        if (found == m_indiceNudos.end()) continue;
        for (std::size_t i : found->second)
          if (i < mejor && m_nudos[i]->Coincide(punto)) mejor = i;
      }
  if (mejor < m_nudos.size()) return m_nudos[mejor].get();
  m_nudos.push_back(std::make_unique<CNudo>(LONG(m_siguienteIdNudo++), punto[0], punto[1], punto[2]));
  m_indiceNudos[{c[0], c[1], c[2]}].push_back(m_nudos.size() - 1);
  return m_nudos.back().get();
}

int CDatosGraficos::BuscaNudos() {
  // Entities off the calculation layers keep no reference to the nodes that go now.
  std::vector<CEntidad*> todas;
  ObtieneEntidadesDibujo(todas);
  for (CEntidad* e : todas) e->m_nudos.RemoveAll();
  m_nudos.clear();
  m_indiceNudos.clear();
  m_siguienteIdNudo = 1;
  const std::vector<CEntidad*> entidades = EntidadesDeCalculo();
  const CIndiceEspacial indice(entidades);
  std::vector<CEntidad*> candidatos;
  for (CEntidad* e : entidades) {
    double rect[4];
    RectanguloBusqueda(*e, rect);
    indice.Candidatos(rect, candidatos);
    for (CEntidad* f : candidatos) {
      if (f == e || !f->ExtensionSolapa(rect)) continue;
      double punto[4] = {0, 0, 0, 1};
      if (e->PuntoConexionComun(*f, punto)) e->AnadirNudoUnico(BuscaOCreaNudo(punto));
    }
  }
  RenumeraNudos();
  return 1;
}

void CDatosGraficos::RenumeraNudos() {
  const std::vector<CEntidad*> entidades = EntidadesDeCalculo();
  auto raiz = std::find_if(entidades.begin(), entidades.end(),
                           [](const CEntidad* e) { return !e->m_padre && !e->m_hijos.IsEmpty(); });
  if (raiz == entidades.end()) return;  // no tree: the nodes keep their creation order
  for (const auto& nudo : m_nudos) nudo->m_numero = 0;
  m_siguienteIdNudo = 1;
  // (parent, child) pairs popped in the order of a depth-first walk of the tree.
  std::vector<std::pair<CEntidad*, CEntidad*>> pila;
  auto apila = [&pila](CEntidad& padre) {
    std::vector<CEntidad*> hijos;
    ApilaHijosInvertidos(padre, hijos);
    for (CEntidad* hijo : hijos) pila.emplace_back(&padre, hijo);
  };
  apila(**raiz);
  while (!pila.empty()) {
    auto [padre, hijo] = pila.back();
    pila.pop_back();
    double punto[4] = {0, 0, 0, 1};
    if (!EnCapaDeCalculo(*hijo) || !padre->PuntoConexionComun(*hijo, punto)) continue;
    CNudo* nudo = BuscaOCreaNudo(punto);
    if (nudo->m_numero == 0) nudo->m_numero = LONG(m_siguienteIdNudo++);
    apila(*hijo);
  }
  for (const auto& nudo : m_nudos)
    if (nudo->m_numero == 0) nudo->m_numero = LONG(m_siguienteIdNudo++);
}
