#include "Kelvora/Network/calculo/IndiceIncidencias.h"

#include "Kelvora/Network/Prontuario.h"

namespace {

bool EsLineaEntidad(const CString& fila) { return fila.Left(1) == "@"; }

}  // namespace

std::string CIndiceIncidencias::Clave(const CString& texto, const CString& siguiente) {
  std::string clave(texto.GetString(), std::size_t(texto.GetLength()));
  clave += '\0';
  return clave.append(siguiente.GetString(), std::size_t(siguiente.GetLength()));
}

void CIndiceIncidencias::LeerNuevas() {
  if (m_lista.GetSize() < m_leidas) {
    m_cuentas.clear();
    m_leidas = 0;
  }
  for (; m_leidas < m_lista.GetSize(); ++m_leidas) {
    const CString& fila = m_lista[m_leidas];
    if (m_leidas > 0 && EsLineaEntidad(fila)) {
      // The row before now has an entity line.
      const CString& anterior = m_lista[m_leidas - 1];
      if (const auto sola = m_cuentas.find(Clave(anterior, CString())); sola != m_cuentas.end() && !--sola->second)
        m_cuentas.erase(sola);
      ++m_cuentas[Clave(anterior, fila)];
    }
    ++m_cuentas[Clave(fila, CString())];
  }
}

bool CIndiceIncidencias::Contiene(const CString& texto, const CString& lineaEntidad) {
  LeerNuevas();
  return m_cuentas.count(Clave(texto, lineaEntidad)) > 0;
}

CAmbitoIndiceIncidencias::CAmbitoIndiceIncidencias(CProntuario& proyecto, const CStringArray& lista)
    : CAmbitoIndice(proyecto, &CProntuario::m_pIndiceIncidencias, lista) {}
