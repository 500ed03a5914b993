#pragma once
// A library's symbols found by name without walking it: the place where a name's hash was last
// seen. A place answers only while the symbol there still has the name, so the list may change in
// any way beneath it (symbols added, taken out, renamed, the whole list replaced) and a look-up
// still answers what a walk would, names being unique in a library. The index keeps no names, and
// a look-up that finds its place allocates nothing.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "OstrelaCAD/Tools/Simbolo.h"

namespace cad {

class IndiceSimbolos {
 public:
  using Lista = std::vector<std::unique_ptr<CSimbolo>>;
  // The first symbol of the list with that name, or null. Inline to where the place answers:
  // every insertion read or bound asks.
  CSimbolo* Busca(const Lista& simbolos, std::string_view nombre) {
    // Insertions read or bound in a row mostly name the symbol the one before did.
    if (m_ultimo < simbolos.size())
      if (CSimbolo* simbolo = simbolos[m_ultimo].get(); simbolo->m_nombre.str() == nombre) return simbolo;
    const std::size_t clave = Clave(nombre);
    if (const Casilla* casilla = Sitio(clave); casilla && casilla->lugar < simbolos.size())
      if (CSimbolo* simbolo = simbolos[casilla->lugar].get(); simbolo->m_nombre.str() == nombre) {
        m_ultimo = casilla->lugar;
        return simbolo;
      }
    return BuscaDeNuevo(simbolos, nombre, clave);
  }

 private:
  static constexpr std::size_t kLibre = std::size_t(-1);
  struct Casilla {
    std::size_t clave = 0;       // the name's hash
    std::size_t lugar = kLibre;  // its place in the list
  };

  // Eight bytes at a time. Names that share a hash are still told apart, at the cost of a walk.
  static std::size_t Clave(std::string_view nombre) {
    const char* p = nombre.data();
    std::size_t n = nombre.size();
    if (n < 8) {
      std::uint64_t palabra = 0;
      for (std::size_t i = 0; i < n; ++i) palabra |= std::uint64_t(static_cast<unsigned char>(p[i])) << (8 * i);
      return Mezcla(n, palabra);
    }
    std::uint64_t mezcla = n;
    for (; n > 8; p += 8, n -= 8) mezcla = Mezcla(mezcla, Palabra(p));
    return Mezcla(mezcla, Palabra(p + n - 8));  // the last eight bytes, overlapping the word before
  }
  static std::uint64_t Palabra(const char* p) {
    std::uint64_t palabra;
    std::memcpy(&palabra, p, sizeof palabra);
    return palabra;
  }
  static std::uint64_t Mezcla(std::uint64_t h, std::uint64_t palabra) {
    h = (h ^ palabra) * 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 29);
  }
  // The slot of the hash, or the free one where it would go (null while there are no slots).
  Casilla* Sitio(std::size_t clave) {
    if (m_casillas.empty()) return nullptr;
    const std::size_t mascara = m_casillas.size() - 1;
    for (std::size_t i = clave >> m_desplazamiento;; i = (i + 1) & mascara) {
      Casilla& casilla = m_casillas[i];
      if (casilla.lugar == kLibre || casilla.clave == clave) return &casilla;
    }
  }
  // The name's place was not where it was filed, or was never filed.
  CSimbolo* BuscaDeNuevo(const Lista& simbolos, std::string_view nombre, std::size_t clave);
  // Files the place of a hash; a hash already filed keeps its place unless sustituye.
  void Archiva(std::size_t clave, std::size_t lugar, bool sustituye);
  void Dimensiona(std::size_t casillas);
  void Rehace(const Lista& simbolos);

  // Linear probing over a power-of-two table kept at most half full.
  std::vector<Casilla> m_casillas;
  std::size_t m_ocupadas = 0;
  int m_desplazamiento = 64;
  std::size_t m_ultimo = kLibre;  // the place of the last name answered
};

// The library read with a drawing, asked by name as the drawing's blocks are read, with the
// answers the engine's look-up (CDatosGraficos::BuscarSimbolo) gives once the engine takes it.
class BibliotecaLeida {
 public:
  explicit BibliotecaLeida(const IndiceSimbolos::Lista& simbolos) : m_simbolos(simbolos) {}
  CSimbolo* Busca(const char* nombre) { return m_indice.Busca(m_simbolos, nombre ? nombre : ""); }

 private:
  const IndiceSimbolos::Lista& m_simbolos;
  IndiceSimbolos m_indice;
};

}  // namespace cad
