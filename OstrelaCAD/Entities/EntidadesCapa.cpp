#include "OstrelaCAD/Entities/EntidadesCapa.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace {
// A block holds at most this many nodes, so a layer grown one entity at a time wastes little.
constexpr std::size_t kNodosBloqueMaximo = 16384;
constexpr std::size_t kNodosBloqueMinimo = 16;
constexpr std::size_t kCasillasMinimas = 16;
}  // namespace

POSITION CEntidadesCapa::FindIndex(INT_PTR index) const {
  if (index < 0 || index >= m_cuenta) return nullptr;
  Nodo* n = m_cabeza;
  while (index--) n = n->siguiente;
  return P(n);
}

POSITION CEntidadesCapa::Find(const CEntidad* entidad) const {
  auto* lista = const_cast<CEntidadesCapa*>(this);
  lista->Indexa();
  const Sitio* sitio = lista->Busca(entidad);
  return sitio ? P(sitio->primera) : nullptr;
}

POSITION CEntidadesCapa::AddHead(CEntidad* entidad) {
  Indexa();
  Nodo* n = NuevoNodo(entidad, nullptr, m_cabeza);
  Anota(entidad, n).primera = n;  // the new head comes before any other place it has
  return P(n);
}

void CEntidadesCapa::AddTail(const CList<CEntidad*>* otra) {
  for (POSITION pos = otra->GetHeadPosition(); pos;) AddTail(otra->GetNext(pos));
}

void CEntidadesCapa::RemoveAt(POSITION pos) {
  Indexa();
  Nodo* n = N(pos);
  (n->anterior ? n->anterior->siguiente : m_cabeza) = n->siguiente;
  (n->siguiente ? n->siguiente->anterior : m_cola) = n->anterior;
  --m_cuenta;
  Olvida(n->entidad, n);
  n->siguiente = m_libres;
  m_libres = n;
  ++m_cuantosLibres;
}

CEntidad* CEntidadesCapa::RemoveHead() {
  CEntidad* entidad = GetHead();
  RemoveAt(GetHeadPosition());
  return entidad;
}

void CEntidadesCapa::RemoveAll() {
  m_cabeza = m_cola = nullptr;
  m_cuenta = 0;
  m_bloques.clear();
  m_libres = m_nuevos = nullptr;
  m_cuantosLibres = m_quedan = m_capacidad = 0;
  m_sitios = {};
  m_ocupados = 0;
  m_desplazamiento = 64;
  m_diferido = false;
  m_sinIndice = nullptr;
}

void CEntidadesCapa::SetAt(POSITION pos, CEntidad* entidad) {
  Indexa();
  Nodo* n = N(pos);
  CEntidad* anterior = n->entidad;
  if (anterior == entidad) return;
  n->entidad = entidad;
  Olvida(anterior, n);
  Sitio& sitio = Anota(entidad, n);
  if (sitio.veces > 1) sitio.primera = Primera(entidad);  // the earlier of its places
}

void CEntidadesCapa::Reserva(std::size_t n) {
  if (m_cuantosLibres + m_quedan < n) NuevoBloque(n - m_cuantosLibres - m_quedan);
  if (!m_cuenta) m_diferido = true;
  else if ((m_ocupados + n) * 2 > m_sitios.size()) Rehace(std::max(kCasillasMinimas, std::bit_ceil((m_ocupados + n) * 2)));
}

void CEntidadesCapa::Indexa() {
  m_diferido = false;
  if (!m_sinIndice) return;
  if (std::size_t(m_cuenta) * 2 > m_sitios.size()) Rehace(std::max(kCasillasMinimas, std::bit_ceil(std::size_t(m_cuenta) * 2)));
  for (Nodo* n = m_sinIndice; n; n = n->siguiente) Anota(n->entidad, n);
  m_sinIndice = nullptr;
}

void CEntidadesCapa::NuevoBloque() { NuevoBloque(std::clamp(m_capacidad, kNodosBloqueMinimo, kNodosBloqueMaximo)); }

void CEntidadesCapa::NuevoBloque(std::size_t nodos) {
  // What is left of the last block is kept as free nodes.
  for (; m_quedan; --m_quedan) {
    m_nuevos->siguiente = m_libres;
    m_libres = m_nuevos++;
    ++m_cuantosLibres;
  }
  m_bloques.emplace_back(new Nodo[nodos]);
  m_nuevos = m_bloques.back().get();
  m_quedan = nodos;
  m_capacidad += nodos;
}

CEntidadesCapa::Nodo* CEntidadesCapa::Primera(const CEntidad* entidad) const {
  for (Nodo* n = m_cabeza; n; n = n->siguiente)
    if (n->entidad == entidad) return n;
  return nullptr;
}

std::size_t CEntidadesCapa::Casilla(const CEntidad* entidad) const {
  // Fibonacci hashing: the top bits of the product spread aligned addresses over the table.
  return std::size_t((std::uint64_t(reinterpret_cast<std::uintptr_t>(entidad)) * 0x9E3779B97F4A7C15ull) >>
                     m_desplazamiento);
}

CEntidadesCapa::Sitio* CEntidadesCapa::Busca(const CEntidad* entidad) {
  if (m_sitios.empty()) return nullptr;
  const std::size_t mascara = m_sitios.size() - 1;
  for (std::size_t i = Casilla(entidad);; i = (i + 1) & mascara) {
    Sitio& sitio = m_sitios[i];
    if (sitio.entidad == entidad) return &sitio;
    if (!sitio.entidad) return nullptr;
  }
}

CEntidadesCapa::Sitio& CEntidadesCapa::Anota(const CEntidad* entidad, Nodo* n) {
  if ((m_ocupados + 1) * 2 > m_sitios.size()) Rehace(std::max(kCasillasMinimas, m_sitios.size() * 2));
  const std::size_t mascara = m_sitios.size() - 1;
  std::size_t i = Casilla(entidad);
  while (m_sitios[i].entidad && m_sitios[i].entidad != entidad) i = (i + 1) & mascara;
  Sitio& sitio = m_sitios[i];
  if (!sitio.entidad) {
    sitio = Sitio{entidad, n, 0};
    ++m_ocupados;
  }
  ++sitio.veces;
  return sitio;
}

void CEntidadesCapa::Olvida(const CEntidad* entidad, const Nodo* n) {
  Sitio* sitio = Busca(entidad);
  if (!sitio) return;
  if (!--sitio->veces) Borra(sitio);
  else if (sitio->primera == n) sitio->primera = Primera(entidad);
}

void CEntidadesCapa::Borra(Sitio* sitio) {
  // Backward-shift deletion: every later entry of the run that may move into the hole does, so
  // probes never meet a hole before their entry and no tombstones build up.
  const std::size_t mascara = m_sitios.size() - 1;
  std::size_t hueco = std::size_t(sitio - m_sitios.data());
  for (std::size_t j = (hueco + 1) & mascara; m_sitios[j].entidad; j = (j + 1) & mascara) {
    const std::size_t casa = Casilla(m_sitios[j].entidad);
    // The entry at j stays when its home lies cyclically in (hueco, j].
    const bool queda = hueco <= j ? (casa > hueco && casa <= j) : (casa > hueco || casa <= j);
    if (queda) continue;
    m_sitios[hueco] = m_sitios[j];
    hueco = j;
  }
  m_sitios[hueco] = Sitio{};
  --m_ocupados;
}

void CEntidadesCapa::Rehace(std::size_t casillas) {
  std::vector<Sitio> anteriores(casillas, Sitio{});
  anteriores.swap(m_sitios);
  m_desplazamiento = 64 - std::countr_zero(casillas);
  const std::size_t mascara = casillas - 1;
  for (const Sitio& sitio : anteriores) {
    if (!sitio.entidad) continue;
    std::size_t i = Casilla(sitio.entidad);
    while (m_sitios[i].entidad) i = (i + 1) & mascara;
    m_sitios[i] = sitio;
  }
}
