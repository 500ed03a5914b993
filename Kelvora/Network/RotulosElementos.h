#pragma once
// Which labels each element lists at one moment. An action that deletes labels (a calculation, a
// relabelling) keeps the lists from before and after it: undone or redone, each element lists the
// labels the drawing then holds, so no list gathers the ids of labels long gone.
#include <cstdint>
#include <vector>

#include "Kelvora/Network/Elemento.h"

class CProntuario;

class CRotulosElementos {
 public:
  // The lists of the elements that have labels.
  void Tomar(const CListaElementos& elementos);
  // Every element this record or `otro` names gets the ids this record holds for it (none when it
  // names none). An element not found is left alone.
  void Devolver(CProntuario& proyecto, const CRotulosElementos& otro) const;
  bool Tomado() const { return m_tomado; }

 private:
  struct Entrada {
    DWORD entidad;
    std::uint32_t primero, cuenta;  // in m_ids
  };
  std::vector<Entrada> m_entradas;
  std::vector<DWORD> m_ids;
  bool m_tomado = false;
};

// The labels of the layer of id `capa`, about to be emptied, and those the drawing no longer holds
// (a file may list them) go from every element's list; a label the user moved to another layer
// stays listed.
void OlvidarRotulosDeCapa(const CListaElementos& elementos, DWORD capa);
