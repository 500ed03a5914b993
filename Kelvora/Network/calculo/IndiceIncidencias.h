#pragma once
// The incidences a calculation's list already holds, so adding one does not search the whole list
// for a repeat. Rows appended to the list are read on the next question; a list that shrank is
// read again from the start.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "Kelvora/Network/calculo/AmbitoIndice.h"
#include "Platform/Core/Array.h"

class CProntuario;

class CIndiceIncidencias {
 public:
  explicit CIndiceIncidencias(const CStringArray& lista) : m_lista(lista) {}
  bool EsDe(const CStringArray* lista) const { return lista == &m_lista; }
  // A row holds the text and the next row is the entity line; with no entity line (empty), a row
  // holds the text and the next row is none.
  bool Contiene(std::string_view texto, std::string_view lineaEntidad);
  // The incidence last asked about, not found, was appended with an entity line: its text at the
  // row given, the entity line next. Its key, worked out for the question, files the text row, which
  // is not hashed again when read.
  void Anadida(int fila);

 private:
  using Clave = std::uint64_t;
  struct Hueco {
    Clave clave = 0;
    int fila = -1;  // the last row filed under the key; -1: a free slot
  };
  void LeerNuevas();
  // Files the rows up to the one before `hasta`, which follows them.
  void LeerHasta(int hasta);
  void Archivar(Clave clave, int fila);
  // The slot of the key: its own, or the free one where it would go.
  std::size_t HuecoDe(Clave clave) const;
  // Whether the row holds the text followed by the entity line (none: no entity line follows).
  bool Coincide(int fila, std::string_view texto, std::string_view lineaEntidad) const;

  const CStringArray& m_lista;
  // The rows read: all but the last, whose key waits for the row after it (an entity line or not).
  int m_leidas = 0;
  // Keys by the hash of a row's text and entity line, open-addressed, at most half full; rows under
  // one key are chained from the last filed back through m_anterior. The rows settle a question,
  // so the keys cost no copy of the texts.
  std::vector<Hueco> m_huecos;
  std::size_t m_claves = 0;
  std::vector<int> m_anterior;  // by row: the row filed before it under its key, or -1
  // The key of the last question not found, with an entity line; none after any other question.
  std::optional<Clave> m_claveNoHallada;
};

// Keeps the index of the list on the project while a calculation runs, when the project uses its
// indexes.
class CAmbitoIndiceIncidencias : public CAmbitoIndice<CIndiceIncidencias> {
 public:
  CAmbitoIndiceIncidencias(CProntuario& proyecto, const CStringArray& lista);
};
