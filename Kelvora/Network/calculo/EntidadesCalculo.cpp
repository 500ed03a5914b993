#include "Kelvora/Network/calculo/EntidadesCalculo.h"

#include <algorithm>
#include <bit>
#include <cstdint>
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

BOOL SenalarEntidades(const CDWordArray& ids, UINT mensaje, CStringArray* lista) {
  if (ids.IsEmpty()) return TRUE;
  SeleccionarEntidades(ids);
  CString texto;
  texto.Format(CargarCadena(mensaje).GetString(), int(ids.GetSize()));
  if (lista) lista->Add(texto);
  return FALSE;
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

std::size_t CElementosVistos::Hueco(const CElemento* elemento) const {
  const std::size_t mascara = m_tabla.size() - 1;
  // Fibonacci hashing of the address: its high bits mix all of it.
  std::size_t hueco = std::size_t((std::uint64_t(reinterpret_cast<std::uintptr_t>(elemento)) * 0x9E3779B97F4A7C15ULL) >>
                                  (64 - std::bit_width(mascara)));
  while (m_tabla[hueco] && m_tabla[hueco] != elemento) hueco = (hueco + 1) & mascara;
  return hueco;
}

bool CElementosVistos::Anadir(const CElemento* elemento) {
  if (m_tabla[Hueco(elemento)] == elemento) return false;
  if (2 * (m_cuantos + 1) > m_tabla.size()) {
    // Kept at most half full, so that a search ends at an empty slot within a few steps.
    std::vector<const CElemento*> anteriores(2 * m_tabla.size());
    anteriores.swap(m_tabla);
    for (const CElemento* anterior : anteriores)
      if (anterior) m_tabla[Hueco(anterior)] = anterior;
  }
  m_tabla[Hueco(elemento)] = elemento;
  ++m_cuantos;
  return true;
}
