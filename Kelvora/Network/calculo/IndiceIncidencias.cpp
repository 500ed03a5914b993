#include "Kelvora/Network/calculo/IndiceIncidencias.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/calculo/HuecoAbierto.h"

namespace {

bool EsLineaEntidad(std::string_view fila) { return !fila.empty() && fila.front() == '@'; }

// Marker rows ("~E", "~W"...) and entity lines, two of every incidence's three rows, are not filed:
// no incidence's text is one, and a question about one reads the list.
bool SinArchivar(std::string_view fila) { return !fila.empty() && (fila.front() == '~' || fila.front() == '@'); }

std::uint64_t Hash(std::string_view texto) { return std::hash<std::string_view>()(texto); }

std::uint64_t ClaveDe(std::string_view texto, std::string_view siguiente) {
  return Hash(texto) ^ (Hash(siguiente) * 0x9e3779b97f4a7c15ull);
}

}  // namespace

bool CIndiceIncidencias::Coincide(int fila, std::string_view texto, std::string_view lineaEntidad) const {
  if (m_lista[fila].str() != texto) return false;
  const bool conEntidad = fila + 1 < m_lista.GetSize() && EsLineaEntidad(m_lista[fila + 1].str());
  return lineaEntidad.empty() ? !conEntidad : conEntidad && m_lista[fila + 1].str() == lineaEntidad;
}

std::size_t CIndiceIncidencias::HuecoDe(Clave clave) const {
  return HuecoAbierto(m_huecos, clave, [clave](const auto& h) { return h.fila < 0 || h.clave == clave; });
}

void CIndiceIncidencias::Archivar(Clave clave, int fila) {
  if (2 * (m_claves + 1) > m_huecos.size()) {
    std::vector<Hueco> anteriores(std::max<std::size_t>(64, 2 * m_huecos.size()));
    anteriores.swap(m_huecos);  // the table doubled; the old one's keys are filed again
    for (const Hueco& anterior : anteriores)
      if (anterior.fila >= 0) m_huecos[HuecoDe(anterior.clave)] = anterior;
  }
  Hueco& hueco = m_huecos[HuecoDe(clave)];
  if (hueco.fila < 0) ++m_claves;
  m_anterior.resize(std::size_t(fila) + 1, -1);
  m_anterior[std::size_t(fila)] = hueco.fila;
  hueco = {clave, fila};
}

void CIndiceIncidencias::LeerNuevas() {
  // Rows filed are all but the last: a list no longer than that lost rows.
  if (m_leidas > 0 && m_lista.GetSize() <= m_leidas) {
    m_huecos.clear();
    m_claves = 0;
    m_anterior.clear();
    m_leidas = 0;
  }
  // A row is filed once the row after it tells whether an entity line follows it.
  LeerHasta(int(m_lista.GetSize()) - 1);
}

void CIndiceIncidencias::LeerHasta(int hasta) {
  for (; m_leidas < hasta; ++m_leidas) {
    const std::string_view fila = m_lista[m_leidas].str();
    if (SinArchivar(fila)) continue;
    const std::string_view siguiente = m_lista[m_leidas + 1].str();
    Archivar(ClaveDe(fila, EsLineaEntidad(siguiente) ? siguiente : std::string_view()), m_leidas);
  }
}

bool CIndiceIncidencias::Contiene(std::string_view texto, std::string_view lineaEntidad) {
  m_claveNoHallada.reset();
  if (SinArchivar(texto)) {
    for (int fila = 0; fila < m_lista.GetSize(); ++fila)
      if (Coincide(fila, texto, lineaEntidad)) return true;
    return false;
  }
  LeerNuevas();
  if (m_leidas < m_lista.GetSize() && Coincide(m_leidas, texto, lineaEntidad)) return true;
  const Clave clave = ClaveDe(texto, lineaEntidad);
  if (!m_huecos.empty())
    for (int fila = m_huecos[HuecoDe(clave)].fila; fila >= 0; fila = m_anterior[std::size_t(fila)])
      if (Coincide(fila, texto, lineaEntidad)) return true;
  if (!lineaEntidad.empty()) m_claveNoHallada = clave;
  return false;
}

void CIndiceIncidencias::Anadida(int fila) {
  const std::optional<Clave> clave = std::exchange(m_claveNoHallada, std::nullopt);
  // Rows the question did not read (a list that shrank, or rows past the text) are read as any.
  if (!clave || fila < m_leidas || fila + 1 >= m_lista.GetSize() || m_lista.GetSize() <= m_leidas) return;
  LeerHasta(fila);
  Archivar(*clave, fila);
  m_leidas = fila + 1;
}

CAmbitoIndiceIncidencias::CAmbitoIndiceIncidencias(CProntuario& proyecto, const CStringArray& lista)
    : CAmbitoIndice(proyecto, &CProntuario::m_pIndiceIncidencias, lista) {}
