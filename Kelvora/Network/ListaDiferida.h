#pragma once
// An array member that most elements leave empty (auxiliary fittings, compressors fed from, label
// entities, incidences, fixings): one pointer while empty instead of a whole array, made by the
// first change. A project opens by making and later freeing its elements by the hundred thousand,
// and each empty array was a cache line's third to write and read back for nothing. Reads see an
// absent array as an empty one; the archive record is the array's own.
#include <memory>
#include <utility>

#include "Platform/Core/Archive.h"
#include "Platform/Core/Array.h"

template <typename Lista>
class CListaDiferida {
 public:
  CListaDiferida() = default;
  CListaDiferida(const CListaDiferida&) = delete;
  CListaDiferida& operator=(const CListaDiferida&) = delete;

  const Lista& Lee() const { return m_lista ? *m_lista : Vacia(); }
  operator const Lista&() const { return Lee(); }
  // The array to change, made empty when absent.
  Lista& Cambia() {
    if (!m_lista) m_lista = std::make_unique<Lista>();
    return *m_lista;
  }

  INT_PTR GetSize() const { return m_lista ? m_lista->GetSize() : 0; }
  INT_PTR GetCount() const { return GetSize(); }
  bool IsEmpty() const { return GetSize() == 0; }
  decltype(auto) operator[](INT_PTR i) const { return Lee()[i]; }
  decltype(auto) operator[](INT_PTR i) { return Cambia()[i]; }
  // Pointers into the array, none for an absent one: a loop over an absent array (every freed
  // element walks its auxiliary fittings) reads nothing beyond the member.
  auto begin() const { return m_lista ? std::as_const(*m_lista).GetData() : nullptr; }
  auto end() const { return m_lista ? std::as_const(*m_lista).GetData() + m_lista->GetSize() : nullptr; }

  template <typename Valor>
  INT_PTR Add(Valor&& valor) {
    return Cambia().Add(std::forward<Valor>(valor));
  }
  // An array once made stays for the element's life: the calculation empties and fills the same
  // ones on every pass.
  void RemoveAll() {
    if (m_lista) m_lista->RemoveAll();
  }
  void Copy(const Lista& otra) {
    if (otra.IsEmpty()) RemoveAll();
    else if (&otra != m_lista.get()) Cambia().Copy(otra);
  }
  INT_PTR Append(const Lista& otra) { return otra.IsEmpty() ? GetSize() : Cambia().Append(otra); }

  // The bytes of the array's own record; a record of none leaves the member absent.
  void Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
      if (m_lista) m_lista->Serialize(ar);
      else ar.WriteCount(0);
      return;
    }
    // The array's own load, but an empty record (nearly every element's) is its count alone.
    const ULONGLONG cuenta = ar.ReadCount();
    if (!cuenta) {
      RemoveAll();
      return;
    }
    auto leida = std::make_unique<Lista>();
    leida->LoadElements(ar, cuenta);
    m_lista = std::move(leida);
  }

 private:
  static const Lista& Vacia() {
    static const Lista vacia;
    return vacia;
  }

  std::unique_ptr<Lista> m_lista;
};
