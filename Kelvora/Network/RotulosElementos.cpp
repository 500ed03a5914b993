/*
 * Copies the label ids of a list's elements into one flat array, filed under each element's
 * drawing entity, and later writes them back to whichever elements hold those entities then.
 * Because a record keeps entity ids and no pointers, it can be applied after elements were deleted
 * or made anew. A separate pass trims the label lists themselves before a layer is emptied.
 */
#include "Kelvora/Network/RotulosElementos.h"

#include <algorithm>

#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/calculo/EntidadesCalculo.h"
#include "OstrelaCAD/OstrelaCAD.h"

void CRotulosElementos::Tomar(const CListaElementos& elementos) {
  m_entradas.clear();
  m_ids.clear();
  for (const CElemento* elemento : elementos) {
    if (!elemento || elemento->m_arrRotulos.IsEmpty()) continue;
    const auto primero = std::uint32_t(m_ids.size());
    m_ids.insert(m_ids.end(), elemento->m_arrRotulos.begin(), elemento->m_arrRotulos.end());
    // With lists of 2 and 3 ids, the second entry gets primero 2 and cuenta 3.
    m_entradas.push_back({elemento->DameIdEntidad(), primero, std::uint32_t(m_ids.size()) - primero});
  }
  m_tomado = true;
}

void CRotulosElementos::Devolver(CProntuario& proyecto, const CRotulosElementos& otro) const {
  const CMapaElementos porEntidad(proyecto.m_arrElementos);  // not a search of the list per entry
  // Cleared first, so an element that only the other record names ends with no labels.
  for (const Entrada& entrada : otro.m_entradas)
    if (CElemento* elemento = porEntidad.Buscar(entrada.entidad)) elemento->m_arrRotulos.RemoveAll();
  for (const Entrada& entrada : m_entradas) {
    CElemento* elemento = porEntidad.Buscar(entrada.entidad);
    if (!elemento) continue;
    elemento->m_arrRotulos.RemoveAll();
    for (std::uint32_t i = 0; i < entrada.cuenta; ++i) elemento->m_arrRotulos.Add(m_ids[entrada.primero + i]);
  }
}

void OlvidarRotulosDeCapa(const CListaElementos& elementos, DWORD capa) {
  std::vector<DWORD> enCapa;
  sgObtenerEntidadesCapa(capa, enCapa);
  // The binary search below needs the ids in order.
  std::sort(enCapa.begin(), enCapa.end());
  for (CElemento* elemento : elementos) {
    if (!elemento || elemento->m_arrRotulos.IsEmpty()) continue;
    CDWordArray& rotulos = elemento->m_arrRotulos.Cambia();
    // Compacts in place: quedan never passes i, so no id is overwritten before it is read.
    INT_PTR quedan = 0;
    for (INT_PTR i = 0; i < rotulos.GetSize(); ++i)
      if (!std::binary_search(enCapa.begin(), enCapa.end(), rotulos[i]) && sgExisteEntidad(rotulos[i]))
        rotulos[quedan++] = rotulos[i];
    rotulos.SetSize(quedan);
  }
}
