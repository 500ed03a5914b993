// Writes a shipped symbol library from its text source, through the drawing engine:
//   GeneradorBibliotecas fuente.txt biblioteca.sbl
// The source is a list of symbols, one command a line ('#' starts a comment):
//   simbolo NOMBRE categoría     a new symbol; its base point is the origin (connection point 0)
//   pluma n                      pen colour of the entities that follow (8 outline, 252 detail, 9 unprinted)
//   linea x1 y1 x2 y2
//   polilinea x y x y ...        open
//   poligono x y x y ...         closed, filled by block
//   circulo x y r
//   arco x y r desde hasta       counter-clockwise, degrees
//   texto x y altura texto...
//   punto x y                    the next connection point
//   fin
// Ends with 1 and a message naming the line when the source is wrong, 2 when a file cannot be
// read or written.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Tools/Simbolo.h"

namespace {

constexpr short kPorBloque = 257;
constexpr short kPlumaContorno = 8;

struct Error {
  int linea;
  std::string texto;
};

struct SimboloFuente {
  std::string nombre;
  unsigned short categoria = 0;
  std::vector<DWORD> entidades;
  std::vector<cad::PuntoMundo> puntos;
};

std::vector<double> Numeros(std::istringstream& campos, std::size_t minimo, bool pares, int linea) {
  std::vector<double> valores;
  for (double v; campos >> v;) valores.push_back(v);
  if (!campos.eof() || valores.size() < minimo || (pares && valores.size() % 2))
    throw Error{linea, "números que faltan o sobran"};
  return valores;
}

DWORD Poli(const std::vector<double>& xy, DWORD flags) {
  std::vector<double> puntos;
  for (std::size_t i = 0; i + 1 < xy.size(); i += 2) puntos.insert(puntos.end(), {xy[i], xy[i + 1], 0});
  return sgPolilinea(puntos.data(), int(puntos.size() / 3), flags);
}

void Cerrar(SimboloFuente& simbolo) {
  const double base[3] = {0, 0, 0};
  if (!sgConvertirEnBloque(simbolo.entidades, simbolo.nombre.c_str(), "", base, simbolo.categoria))
    throw Error{0, "«" + simbolo.nombre + "» no tiene entidades"};
  CSimbolo* definido = cad::g_motor->BuscarSimbolo(simbolo.nombre.c_str());
  // Points are kept as given, coincident ones too: a point-like symbol has all of them at its base.
  for (const cad::PuntoMundo& p : simbolo.puntos) definido->m_puntos.push_back(std::make_unique<CPunto>(p.x, p.y, p.z));
  definido->ComprobarPuntosDentro();
}

void Generar(std::istream& fuente) {
  std::unique_ptr<SimboloFuente> actual;
  std::string texto;
  for (int linea = 1; std::getline(fuente, texto); ++linea) {
    if (const auto comentario = texto.find('#'); comentario != std::string::npos) texto.erase(comentario);
    std::istringstream campos(texto);
    std::string orden;
    if (!(campos >> orden)) continue;
    if (orden == "simbolo") {
      if (actual) throw Error{linea, "falta «fin»"};
      actual = std::make_unique<SimboloFuente>();
      int categoria = -1;
      if (!(campos >> actual->nombre >> categoria) || categoria < 0) throw Error{linea, "nombre o categoría"};
      if (sgGetIdSimbolo(actual->nombre.c_str())) throw Error{linea, "nombre repetido"};
      actual->categoria = static_cast<unsigned short>(categoria);
      sgSetCurrentDrawProperties(kPlumaContorno, 0, kPorBloque, kPorBloque);
      continue;
    }
    if (!actual) throw Error{linea, "orden fuera de un símbolo"};
    if (orden == "fin") {
      try {
        Cerrar(*actual);
      } catch (Error& e) {
        e.linea = linea;
        throw;
      }
      actual.reset();
      continue;
    }
    DWORD id = 0;
    if (orden == "texto") {
      double x = 0, y = 0, altura = 0;
      std::string resto;
      if (!(campos >> x >> y >> altura) || !std::getline(campos >> std::ws, resto)) throw Error{linea, "texto"};
      id = sgTexto(x, y, resto.c_str(), altura, 0.0);
    } else if (orden == "pluma") {
      const auto v = Numeros(campos, 1, false, linea);
      sgSetCurrentDrawProperties(short(v[0]), 0, kPorBloque, kPorBloque);
      continue;
    } else if (orden == "punto") {
      const auto v = Numeros(campos, 2, true, linea);
      actual->puntos.push_back({v[0], v[1], 0, 1});
      continue;
    } else if (orden == "linea") {
      const auto v = Numeros(campos, 4, true, linea);
      id = sgLinea(v[0], v[1], v[2], v[3]);
    } else if (orden == "polilinea" || orden == "poligono") {
      id = Poli(Numeros(campos, 4, true, linea), orden == "poligono" ? kEFlagCerrada : 0);
    } else if (orden == "circulo") {
      const auto v = Numeros(campos, 3, false, linea);
      id = sgCirculo(v[0], v[1], v[2]);
    } else if (orden == "arco") {
      const auto v = Numeros(campos, 5, false, linea);
      const double grado = std::numbers::pi / 180;
      id = sgArco(v[0], v[1], v[2], v[3] * grado, v[4] * grado);
    } else {
      throw Error{linea, "orden desconocida «" + orden + "»"};
    }
    if (!id) throw Error{linea, "el motor no creó la entidad"};
    actual->entidades.push_back(id);
  }
  if (actual) throw Error{0, "falta «fin» de «" + actual->nombre + "»"};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Uso: %s fuente.txt biblioteca.sbl\n", argv[0]);
    return 2;
  }
  std::ifstream fuente(argv[1]);
  if (!fuente) {
    std::fprintf(stderr, "No se puede abrir %s\n", argv[1]);
    return 2;
  }
  CadApp().InitInstance();
  sgDeleteContents();
  sgOnNewDocument();
  int resultado = 0;
  try {
    Generar(fuente);
    if (!sgExportaSBL(argv[2])) {
      std::fprintf(stderr, "No se puede escribir %s\n", argv[2]);
      resultado = 2;
    }
  } catch (const Error& e) {
    std::fprintf(stderr, "%s:%d: %s\n", argv[1], e.linea, e.texto.c_str());
    resultado = 1;
  }
  CadApp().ExitInstance();
  return resultado;
}
