#pragma once
// Keeps one of the calculation's indexes on the project while a step runs, when the project uses
// its indexes: the project's pointer to it is set, and cleared when the scope ends.
#include <utility>

template <typename Indice, typename Puntero = Indice*>
class CAmbitoIndice {
 public:
  template <typename Proyecto, typename... Argumentos>
  CAmbitoIndice(Proyecto& proyecto, Puntero Proyecto::*miembro, Argumentos&&... argumentos)
      : m_puntero(proyecto.*miembro), m_indice(std::forward<Argumentos>(argumentos)...) {
    if (proyecto.m_bIndicesCalculo) m_puntero = &m_indice;
  }
  ~CAmbitoIndice() {
    if (m_puntero == &m_indice) m_puntero = nullptr;
  }
  CAmbitoIndice(const CAmbitoIndice&) = delete;
  CAmbitoIndice& operator=(const CAmbitoIndice&) = delete;

 private:
  Puntero& m_puntero;
  Indice m_indice;
};
