#pragma once
// Automatic names: a kind's prefix and the next value of its counter of the project.
#include "Kelvora/Network/Elemento.h"

// Increments contadores[indice] and formats the element's name with it; FALSE without counters.
inline BOOL NumerarCon(CElemento& elemento, int* contadores, int indice, const char* formato) {
  if (!contadores) return FALSE;
  elemento.m_strNombre.Format(formato, ++contadores[indice]);
  return TRUE;
}
