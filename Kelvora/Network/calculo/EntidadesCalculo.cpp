/*
 * Gathers the entities of named layers into the shared work list, turns a check's offending ids
 * into a selection and a message, and empties layers while the project's elements follow. The map
 * at the end files each element under its entity and its mark in a single table, built once from
 * the list and only read afterwards, so it knows nothing of elements added later.
 */
#include "Kelvora/Network/calculo/EntidadesCalculo.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>

#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/calculo/HuecoAbierto.h"
#include "Kelvora/Network/calculo/IndiceElementos.h"
#include "OstrelaCAD/OstrelaCAD.h"

// The reference returned is the work list itself, so the next call replaces what the caller is
// reading. A layer name without an id adds nothing.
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
  // Open until the function returns, so the elements deleted with the layer are swept out of the
  // project after the engine has finished.
  std::optional<CAmbitoBorrados> borrados;
  if (CProntuario* proyecto = DameProyecto()) borrados.emplace(*proyecto, true);
  return sgBorraCapa(id, 0);
}

namespace {

std::size_t ContarIds(const CListaElementos& elementos) {
  std::size_t ids = 0;
  for (const CElemento* elemento : elementos)
    if (elemento) ids += elemento->DameIdEntidad2() ? 2 : 1;
  return ids;
}

}  // namespace

// Three ids ask for 8 slots and none for 2. At least one slot therefore stays empty, which is what
// ends the probe for an absent id.
CMapaElementos::CMapaElementos(const CListaElementos& elementos)
    : m_tabla(std::bit_ceil(2 * ContarIds(elementos) + 2)) {
  // Filed in list order, each element's entity before its mark, and an id keeps the first.
  auto archivar = [this](DWORD id, CElemento* elemento) {
    Entrada& entrada = m_tabla[Hueco(id)];
    if (!entrada.elemento) entrada = {id, elemento};
  };
  for (CElemento* elemento : elementos) {
    if (!elemento) continue;
    archivar(elemento->DameIdEntidad(), elemento);
    if (elemento->DameIdEntidad2()) archivar(elemento->DameIdEntidad2(), elemento);
  }
}

std::size_t CMapaElementos::Hueco(DWORD idEntidad) const {
  return HuecoAbierto(m_tabla, idEntidad, [idEntidad](const Entrada& e) { return !e.elemento || e.idEntidad == idEntidad; });
}

// An absent id lands on an empty slot, whose null element is the answer.
CElemento* CMapaElementos::Buscar(DWORD idEntidad) const { return m_tabla[Hueco(idEntidad)].elemento; }
