#pragma once
// The incidences a calculation's list already holds, so adding one does not search the whole list
// for a repeat. Rows appended to the list are read on the next question; a list that shrank is
// read again from the start.
#include <cstddef>
#include <unordered_map>

#include "Kelvora/Network/calculo/AmbitoIndice.h"
#include "Platform/Core/Array.h"

class CProntuario;

class CIndiceIncidencias {
 public:
  explicit CIndiceIncidencias(const CStringArray& lista) : m_lista(lista) {}
  bool EsDe(const CStringArray* lista) const { return lista == &m_lista; }
  // A row holds the text and the next row is the entity line; with no entity line, a row holds the
  // text and the next row is none.
  bool Contiene(const CString& texto, const CString& lineaEntidad);

 private:
  void LeerNuevas();
  static std::size_t Clave(const CString& texto, const CString& siguiente);
  // Whether the row holds the text followed by the entity line (none: no entity line follows).
  bool Coincide(INT_PTR fila, const CString& texto, const CString& lineaEntidad) const;

  const CStringArray& m_lista;
  INT_PTR m_leidas = 0;
  INT_PTR m_ultimaSinSiguiente = -1;  // the row read as the last one, filed with no row after it
  // Rows by the hash of their text and entity line; the rows themselves settle a question, so the
  // keys cost no copy of the texts.
  std::unordered_multimap<std::size_t, INT_PTR> m_filas;
};

// Keeps the index of the list on the project while a calculation runs, when the project uses its
// indexes.
class CAmbitoIndiceIncidencias : public CAmbitoIndice<CIndiceIncidencias> {
 public:
  CAmbitoIndiceIncidencias(CProntuario& proyecto, const CStringArray& lista);
};
