#pragma once
// Automatic names: a kind's prefix and the next value of its counter of the project.
#include <charconv>
#include <string>

#include "Kelvora/Network/Elemento.h"

// What Format("<prefijo>%02d", valor) writes, without printf's parsing: every element of a
// calculation is named again.
inline CString NombreNumerado(const char* prefijo, int valor) {
  char cifras[16];
  char* const fin = std::to_chars(cifras, cifras + sizeof cifras, valor).ptr;
  std::string nombre(prefijo);
  if (fin - cifras < 2) nombre += '0';  // only 0 to 9 are shorter than the width; a sign counts in it
  nombre.append(cifras, std::size_t(fin - cifras));
  return CString(std::move(nombre));
}

// Increments contadores[indice] and names the element with its prefix and it; FALSE without counters.
inline BOOL NumerarCon(CElemento& elemento, int* contadores, int indice, const char* prefijo) {
  if (!contadores) return FALSE;
  elemento.m_strNombre = NombreNumerado(prefijo, ++contadores[indice]);
  return TRUE;
}
