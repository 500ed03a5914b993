#include "Kelvora/Network/calculo/EntidadesCalculo.h"

#include <algorithm>
#include <optional>

#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/calculo/IndiceElementos.h"
#include "OstrelaCAD/OstrelaCAD.h"

const CDWordArray& ListarEntidadesCapas(std::initializer_list<const char*> capas) {
  DameListaEntidades().RemoveAll();
  for (const char* capa : capas)
    if (const DWORD id = sgDameIdenCapa(capa)) sgEnumLayerEntities(id, AnadirEntidadLista);
  return DameListaEntidades();
}

void SeleccionarEntidades(const CDWordArray& ids) {
  sgAnularSeleccion();
  for (DWORD id : ids)
    if (!sgEstaSeleccionada(id)) sgSeleccionaEntidad(id, 0, 0);
}

bool VaciarCapa(const char* capa) {
  const DWORD id = sgDameIdenCapa(capa);
  if (!id) return false;
  std::optional<CAmbitoBorrados> borrados;
  if (CProntuario* proyecto = DameProyecto()) borrados.emplace(*proyecto, true);
  return sgBorraCapa(id, 0);
}

CMapaElementos::CMapaElementos(const CListaElementos& elementos) {
  m_entradas.reserve(std::size_t(elementos.GetSize()) * 2);
  for (CElemento* elemento : elementos) {
    if (!elemento) continue;
    m_entradas.push_back({elemento->DameIdEntidad(), elemento});
    if (elemento->DameIdEntidad2()) m_entradas.push_back({elemento->DameIdEntidad2(), elemento});
  }
  std::stable_sort(m_entradas.begin(), m_entradas.end(),
                   [](const Entrada& a, const Entrada& b) { return a.idEntidad < b.idEntidad; });
}

CElemento* CMapaElementos::Buscar(DWORD idEntidad) const {
  const auto encontrada = std::lower_bound(m_entradas.begin(), m_entradas.end(), idEntidad,
                                           [](const Entrada& e, DWORD id) { return e.idEntidad < id; });
  return encontrada != m_entradas.end() && encontrada->idEntidad == idEntidad ? encontrada->elemento : nullptr;
}
