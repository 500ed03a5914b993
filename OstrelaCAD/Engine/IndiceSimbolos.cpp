#include "OstrelaCAD/Engine/IndiceSimbolos.h"

#include <algorithm>
#include <bit>

namespace cad {

namespace {
constexpr std::size_t kCasillasMinimas = 16;
}  // namespace

CSimbolo* IndiceSimbolos::BuscaDeNuevo(const Lista& simbolos, std::string_view nombre, std::size_t clave) {
  // A place that no longer holds its name: the list moved, likely under the other names too, so
  // all are filed again at once.
  if (const Casilla* casilla = Sitio(clave); casilla && casilla->lugar != kLibre) {
    Rehace(simbolos);
    casilla = Sitio(clave);
    if (casilla->lugar != kLibre && simbolos[casilla->lugar]->m_nombre.str() == nombre)
      return simbolos[casilla->lugar].get();
  }
  // A name added since, or one sharing its hash with another: the walk answers and files it. A
  // name no symbol has is not filed, so a symbol given it later is found.
  for (std::size_t i = 0; i < simbolos.size(); ++i) {
    if (simbolos[i]->m_nombre.str() != nombre) continue;
    Archiva(clave, i, true);
    return simbolos[i].get();
  }
  return nullptr;
}

void IndiceSimbolos::Archiva(std::size_t clave, std::size_t lugar, bool sustituye) {
  if ((m_ocupadas + 1) * 2 > m_casillas.size()) {
    std::vector<Casilla> anteriores(std::move(m_casillas));
    Dimensiona(std::max(kCasillasMinimas, anteriores.size() * 2));
    for (const Casilla& casilla : anteriores)
      if (casilla.lugar != kLibre) Archiva(casilla.clave, casilla.lugar, false);
  }
  Casilla* casilla = Sitio(clave);
  if (casilla->lugar == kLibre) ++m_ocupadas;
  else if (!sustituye) return;
  *casilla = {clave, lugar};
}

void IndiceSimbolos::Dimensiona(std::size_t casillas) {
  m_casillas.assign(casillas, Casilla{});
  m_ocupadas = 0;
  m_desplazamiento = 64 - std::countr_zero(casillas);
}

void IndiceSimbolos::Rehace(const Lista& simbolos) {
  Dimensiona(std::max(kCasillasMinimas, std::bit_ceil(simbolos.size() * 2)));
  // The first of a name keeps its place, as a walk finds it.
  for (std::size_t i = 0; i < simbolos.size(); ++i) Archiva(Clave(simbolos[i]->m_nombre.str()), i, false);
}

}  // namespace cad
