#pragma once
// Coleccion: the records of one letter keyed by code, with the current record and a walk position.
// Files mostly list codes in order, so records sit in one vector sorted by code (24 bytes each,
// where a tree node took 56); a code that comes out of order waits in a small tree until the
// tree grows to an eighth of the vector, and the two are then merged. A record taken out of the
// middle leaves an empty slot until half the vector is empty.
#include <algorithm>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "OstrelaFIE/Fiebdc/Campo.h"
#include "OstrelaFIE/Fiebdc/Reserva.h"

namespace fie {

template <typename T>
class Coleccion {
 public:
  using Registro = std::pair<Campo, std::unique_ptr<T>>;
  using Mapa = std::vector<Registro, Asignador<Registro>>;

  T* Busca(const CString& key) const {
    const std::unique_ptr<T>* slot = Hueco(key);
    return slot ? slot->get() : nullptr;
  }
  // Adds the record under key and makes it current; a key already held discards it and leaves
  // no current record.
  T* Anade(const CString& key, std::unique_ptr<T> record) {
    auto [slot, added] = Sitio(key);
    if (added) *slot = std::move(record);
    actual = added ? slot->get() : nullptr;
    return actual;
  }
  // The record under key, an empty one added when there is none (then true). The current record
  // stays as it was.
  std::pair<T*, bool> Obtiene(const CString& key) {
    auto [slot, added] = Sitio(key);
    if (added) {
      try {
        *slot = std::make_unique<T>();
      } catch (...) {
        SueltaHueco(key);
        throw;
      }
    }
    return {slot->get(), added};
  }
  // Puts the record under key in place of any held one, and makes it current.
  T* Reemplaza(const CString& key, std::unique_ptr<T> record) {
    std::unique_ptr<T>& slot = *Sitio(key).first;
    if (slot.get() == actual) actual = nullptr;
    slot = std::move(record);
    actual = slot.get();
    return actual;
  }
  // Takes the record out of the collection, leaving it to the caller.
  std::unique_ptr<T> Extrae(const CString& key) {
    std::unique_ptr<T>* slot = Hueco(key);
    if (!slot) return nullptr;
    std::unique_ptr<T> record = std::move(*slot);
    SueltaHueco(key);
    if (actual == record.get()) actual = nullptr;
    return record;
  }
  bool Quita(const CString& key) { return Extrae(key) != nullptr; }
  // The key as the collection holds it, or null when no record is filed under it.
  const Campo* ClaveGuardada(const CString& key) const {
    const std::string_view text = key.str();
    auto found = std::lower_bound(m_records.begin(), m_records.end(), text, Antes());
    if (found != m_records.end() && found->first.str() == text && found->second) return &found->first;
    auto pending = m_pendientes.find(key);
    return pending == m_pendientes.end() ? nullptr : &pending->first;
  }
  // Removes the current record when it is the one filed under key.
  bool QuitaActual(const CString& key) {
    std::unique_ptr<T>* slot = Hueco(key);
    if (!actual || !slot || slot->get() != actual) return false;
    slot->reset();
    SueltaHueco(key);
    actual = nullptr;
    return true;
  }
  void Vacia() {
    m_records.clear();
    m_pendientes.clear();
    m_vacios = 0;
    actual = nullptr;
    m_walk = Paseo::ninguno;
  }
  std::size_t Cuantos() const { return m_records.size() - m_vacios + m_pendientes.size(); }
  // Every record in code order.
  const Mapa& Registros() const {
    Ordena();
    return m_records;
  }

  // The walk of the query functions: Inicial, then Siguiente until it gives null.
  const Campo* Inicial() {
    Ordena();
    m_walk = m_records.empty() ? Paseo::ninguno : Paseo::antes;
    return Siguiente();
  }
  const Campo* Siguiente() {
    if (m_walk == Paseo::ninguno) return nullptr;
    // Records added or removed during a walk may leave the tree and empty slots in place.
    auto next = m_walk == Paseo::antes
                    ? m_records.begin()
                    : std::upper_bound(m_records.begin(), m_records.end(), std::string_view(m_last.str()), DespuesDe());
    while (next != m_records.end() && !next->second) ++next;
    auto pending = m_walk == Paseo::antes ? m_pendientes.begin() : m_pendientes.upper_bound(m_last);
    const Campo* key = nullptr;
    T* record = nullptr;
    if (next != m_records.end() && (pending == m_pendientes.end() || next->first < pending->first)) {
      key = &next->first;
      record = next->second.get();
    } else if (pending != m_pendientes.end()) {
      key = &pending->first;
      record = pending->second.get();
    }
    if (!key) {
      m_walk = Paseo::ninguno;
      return nullptr;
    }
    m_walk = Paseo::en;
    m_last = CString(key->str());
    actual = record;
    return key;
  }

  T* actual = nullptr;

 private:
  enum class Paseo { ninguno, antes, en };
  using Pendientes =
      std::map<Campo, std::unique_ptr<T>, std::less<>, Asignador<std::pair<const Campo, std::unique_ptr<T>>>>;

  // Orders of a vector entry and a code, as objects the searches inline.
  struct Antes {
    bool operator()(const Registro& entry, std::string_view key) const { return entry.first.str() < key; }
  };
  struct DespuesDe {
    bool operator()(std::string_view key, const Registro& entry) const { return key < entry.first.str(); }
  };

  // The slot of key in the vector, an empty one included, or null.
  std::unique_ptr<T>* EnVector(const CString& key) const {
    const std::string_view text = key.str();
    auto found = std::lower_bound(m_records.begin(), m_records.end(), text, Antes());
    if (found == m_records.end() || found->first.str() != text) return nullptr;
    return const_cast<std::unique_ptr<T>*>(&found->second);
  }
  // The slot holding the record of key, or null.
  std::unique_ptr<T>* Hueco(const CString& key) const {
    if (std::unique_ptr<T>* slot = EnVector(key)) return *slot ? slot : nullptr;
    auto pending = m_pendientes.find(key);
    return pending == m_pendientes.end() ? nullptr : const_cast<std::unique_ptr<T>*>(&pending->second);
  }
  // The slot of key, made empty when there was none (then true).
  std::pair<std::unique_ptr<T>*, bool> Sitio(const CString& key) {
    if ((m_records.empty() || m_records.back().first < key) && !m_pendientes.count(key)) {
      m_records.emplace_back(Campo(key), nullptr);
      return {&m_records.back().second, true};
    }
    if (std::unique_ptr<T>* slot = EnVector(key)) {
      if (*slot) return {slot, false};
      --m_vacios;
      return {slot, true};
    }
    auto pending = m_pendientes.lower_bound(key);
    if (pending != m_pendientes.end() && pending->first == key) return {&pending->second, false};
    if (m_pendientes.size() >= std::max<std::size_t>(kPendientesMinimo, m_records.size() / 8)) {
      Ordena();
      return Sitio(key);  // the merge put no slot of key in place
    }
    return {&m_pendientes.emplace_hint(pending, Campo(key), nullptr)->second, true};
  }
  // The slot of key, emptied, leaves the collection.
  void SueltaHueco(const CString& key) {
    if (auto pending = m_pendientes.find(key); pending != m_pendientes.end()) {
      m_pendientes.erase(pending);
      return;
    }
    ++m_vacios;
    while (!m_records.empty() && !m_records.back().second) {
      m_records.pop_back();
      --m_vacios;
    }
    if (m_vacios > m_records.size() / 2) Ordena();
  }
  // Merges the tree into the vector and drops the empty slots.
  void Ordena() const {
    if (m_pendientes.empty() && m_vacios == 0) return;
    Mapa merged;
    merged.reserve(Cuantos());
    auto pending = m_pendientes.begin();
    for (Registro& entry : m_records) {
      if (!entry.second) continue;
      for (; pending != m_pendientes.end() && pending->first < entry.first; ++pending)
        merged.emplace_back(pending->first, std::move(pending->second));
      merged.push_back(std::move(entry));
    }
    for (; pending != m_pendientes.end(); ++pending) merged.emplace_back(pending->first, std::move(pending->second));
    m_records.swap(merged);
    m_pendientes.clear();
    m_vacios = 0;
  }

  static constexpr std::size_t kPendientesMinimo = 64;

  // Reorganised by the const Registros: the records and their order stay the same.
  mutable Mapa m_records;
  mutable Pendientes m_pendientes;
  mutable std::size_t m_vacios = 0;
  Paseo m_walk = Paseo::ninguno;
  CString m_last;
};

}  // namespace fie
