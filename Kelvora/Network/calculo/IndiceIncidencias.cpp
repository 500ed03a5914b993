#include "Kelvora/Network/calculo/IndiceIncidencias.h"

#include <functional>
#include <string_view>

#include "Kelvora/Network/Prontuario.h"

namespace {

bool EsLineaEntidad(const CString& fila) { return !fila.IsEmpty() && fila.GetString()[0] == '@'; }

std::size_t Hash(const CString& texto) { return std::hash<std::string_view>()(texto.str()); }

}  // namespace

std::size_t CIndiceIncidencias::Clave(const CString& texto, const CString& siguiente) {
  return Hash(texto) ^ (Hash(siguiente) * 0x9e3779b97f4a7c15ull);
}

bool CIndiceIncidencias::Coincide(INT_PTR fila, const CString& texto, const CString& lineaEntidad) const {
  if (m_lista[fila] != texto) return false;
  const bool conEntidad = fila + 1 < m_lista.GetSize() && EsLineaEntidad(m_lista[fila + 1]);
  return lineaEntidad.IsEmpty() ? !conEntidad : conEntidad && m_lista[fila + 1] == lineaEntidad;
}

void CIndiceIncidencias::LeerNuevas() {
  if (m_lista.GetSize() < m_leidas) {
    m_filas.clear();
    m_leidas = 0;
    m_ultimaSinSiguiente = -1;
  }
  const INT_PTR filas = m_lista.GetSize();
  for (; m_leidas < filas; ++m_leidas) {
    const CString& fila = m_lista[m_leidas];
    if (m_leidas > 0 && m_leidas - 1 == m_ultimaSinSiguiente && EsLineaEntidad(fila)) {
      // The row before, read as the last, now has an entity line: it is filed under both again.
      const INT_PTR anterior = m_leidas - 1;
      const auto [desde, hasta] = m_filas.equal_range(Clave(m_lista[anterior], CString()));
      for (auto archivada = desde; archivada != hasta; ++archivada)
        if (archivada->second == anterior) {
          m_filas.erase(archivada);
          break;
        }
      m_filas.emplace(Clave(m_lista[anterior], fila), anterior);
    }
    // A row with its entity line already after it is filed under both at once.
    static const CString kNinguna;
    const bool conEntidad = m_leidas + 1 < filas && EsLineaEntidad(m_lista[m_leidas + 1]);
    m_filas.emplace(Clave(fila, conEntidad ? m_lista[m_leidas + 1] : kNinguna), m_leidas);
    if (m_leidas + 1 == filas) m_ultimaSinSiguiente = m_leidas;
  }
}

bool CIndiceIncidencias::Contiene(const CString& texto, const CString& lineaEntidad) {
  LeerNuevas();
  const auto [desde, hasta] = m_filas.equal_range(Clave(texto, lineaEntidad));
  for (auto archivada = desde; archivada != hasta; ++archivada)
    if (Coincide(archivada->second, texto, lineaEntidad)) return true;
  return false;
}

CAmbitoIndiceIncidencias::CAmbitoIndiceIncidencias(CProntuario& proyecto, const CStringArray& lista)
    : CAmbitoIndice(proyecto, &CProntuario::m_pIndiceIncidencias, lista) {}
