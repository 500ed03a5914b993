#pragma once
// Record fields written or read as the archive goes, and owned object arrays as the framework
// stores them: a count, then each object with its class.
#include <memory>
#include <vector>

#include "Platform/Core/Archive.h"

namespace cad {

inline constexpr ULONGLONG kBytesMinimosObjeto = 2;  // a null object tag

// One field of a record, written or read as the archive goes.
template <class T>
void Transfiere(CArchive& ar, T& valor) {
  if (ar.IsStoring()) ar << valor;
  else ar >> valor;
}

template <class T, std::size_t N>
void Transfiere(CArchive& ar, T (&valores)[N]) {
  for (T& valor : valores) Transfiere(ar, valor);
}

template <class T>
void EscribeObjetos(CArchive& ar, const std::vector<std::unique_ptr<T>>& objetos) {
  ar.WriteCount(objetos.size());
  for (const auto& objeto : objetos) ar.WriteObject(objeto.get());
}

// Null entries are dropped.
template <class T>
std::vector<std::unique_ptr<T>> LeeObjetos(CArchive& ar) {
  const ULONGLONG cuenta = ar.ReadCount();
  ar.CheckCount(cuenta, kBytesMinimosObjeto);
  std::vector<std::unique_ptr<T>> objetos;
  for (ULONGLONG i = 0; i < cuenta; ++i) {
    std::unique_ptr<T> objeto(static_cast<T*>(ar.ReadObject(T::GetThisClass())));
    if (objeto) objetos.push_back(std::move(objeto));
  }
  return objetos;
}

}  // namespace cad
