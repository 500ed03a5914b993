// Connection trees and nodes: from a root entity, the entities of the calculation layers that
// touch at connection points become children, level by level, and every line below the root is
// turned to start at its parent. Walks keep their own stack, so a chain of any length is fine.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Capa.h"

namespace {

// A grid over the extents of the calculation entities. Candidates come back in drawing order, so
// the walks find the same children as a scan of every entity would.
class IndiceEspacial {
 public:
  explicit IndiceEspacial(const std::vector<CEntidad*>& entidades) : m_entidades(entidades) {
    double suma = 0;
    for (const CEntidad* e : entidades) suma += Ancho(e) + Alto(e);
    m_celda = entidades.empty() ? 1 : std::max(suma / double(entidades.size()), 1e-6);
    for (std::size_t i = 0; i < entidades.size(); ++i) {
      const double* x = entidades[i]->DameExtension();
      if (Celdas(x) > kMaximoCeldas) {
        m_grandes.push_back(i);
        continue;
      }
      Recorre(x, [&](long long cx, long long cy) { m_celdas[Clave(cx, cy)].push_back(i); });
    }
  }

  // Entities whose cells meet the rectangle (xmin, ymax, xmax, ymin), in drawing order.
  std::vector<CEntidad*> Candidatos(const double rect[4]) const {
    if (Celdas(rect) > kMaximoCeldas) return m_entidades;
    std::vector<std::size_t> indices = m_grandes;
    Recorre(rect, [&](long long cx, long long cy) {
      auto found = m_celdas.find(Clave(cx, cy));
      if (found != m_celdas.end()) indices.insert(indices.end(), found->second.begin(), found->second.end());
    });
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    std::vector<CEntidad*> out;
    out.reserve(indices.size());
    for (std::size_t i : indices) out.push_back(m_entidades[i]);
    return out;
  }

 private:
  static constexpr double kMaximoCeldas = 4096;
  static double Ancho(const CEntidad* e) { return std::fabs(e->DameExtension()[2] - e->DameExtension()[0]); }
  static double Alto(const CEntidad* e) { return std::fabs(e->DameExtension()[1] - e->DameExtension()[3]); }
  static unsigned long long Clave(long long cx, long long cy) {
    return (static_cast<unsigned long long>(cx) << 32) ^ static_cast<unsigned long long>(cy & 0xFFFFFFFF);
  }
  long long Celda(double v) const { return static_cast<long long>(std::floor(v / m_celda)); }
  double Celdas(const double r[4]) const {
    return double(Celda(r[2]) - Celda(r[0]) + 1) * double(Celda(r[1]) - Celda(r[3]) + 1);
  }
  template <typename F>
  void Recorre(const double r[4], F&& f) const {
    for (long long cx = Celda(std::min(r[0], r[2])); cx <= Celda(std::max(r[0], r[2])); ++cx)
      for (long long cy = Celda(std::min(r[3], r[1])); cy <= Celda(std::max(r[3], r[1])); ++cy) f(cx, cy);
  }

  const std::vector<CEntidad*>& m_entidades;
  double m_celda = 1;
  std::unordered_map<unsigned long long, std::vector<std::size_t>> m_celdas;
  std::vector<std::size_t> m_grandes;
};

// The search rectangle around an entity: its extents grown by 0.6 times their width plus height.
void RectanguloBusqueda(const CEntidad& entidad, double rect[4]) {
  const double* x = entidad.DameExtension();
  const double e = 0.6 * ((x[2] - x[0]) + (x[1] - x[3]));
  rect[0] = x[0] - e, rect[1] = x[1] + e, rect[2] = x[2] + e, rect[3] = x[3] - e;
}

bool EnCapaDeCalculo(const CEntidad& entidad) { return entidad.m_capa && (entidad.m_capa->m_flags & kCFlagCalculo); }

// Claims as children of the node every free entity that shares a connection point with it.
int BuscaHijos(CEntidad& nodo, const IndiceEspacial& indice) {
  double rect[4];
  RectanguloBusqueda(nodo, rect);
  int hijos = 0;
  for (CEntidad* e : indice.Candidatos(rect)) {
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
  const IndiceEspacial indice(entidades);
  // Depth first: all children of an entity are claimed before any grandchild is searched, and a
  // subtree is finished before the next sibling's.
  std::vector<CEntidad*> pila{&raiz};
  while (!pila.empty()) {
    CEntidad* nodo = pila.back();
    pila.pop_back();
    if (BuscaHijos(*nodo, indice) > 0) ApilaHijosInvertidos(*nodo, pila);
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
  m_nudos.clear();
  m_indiceNudos.clear();
  m_siguienteIdNudo = 1;
  const std::vector<CEntidad*> entidades = EntidadesDeCalculo();
  const IndiceEspacial indice(entidades);
  for (CEntidad* e : entidades) {
    e->m_nudos.RemoveAll();
    double rect[4];
    RectanguloBusqueda(*e, rect);
    for (CEntidad* f : indice.Candidatos(rect)) {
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
