#pragma once
// Symbols for tests: a 2 x 1 rectangle with a circle, and symbols that nest another by name.
#include <memory>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/Simbolo.h"

namespace cadtest {

inline const tagLOGDRAWPROP kPropsPrueba{3, 1, 5, 0};

// A 2 x 1 rectangle from the origin and a circle of radius 0.5 at (1, 0.5); connection points
// (0, 0), (2, 0) and (2, 1).
inline std::unique_ptr<CSimbolo> NuevoRectangulo(const char* nombre, WORD categoria = 3) {
  CLinea rectangulo(CLinea::Rectangulo{0, 1, 2, 0}, &kPropsPrueba);
  CCurva circulo({1, 0.5, 0, 1}, 0.5, 0, 0, &kPropsPrueba, 0);
  return std::make_unique<CSimbolo>(nombre, cad::PuntoMundo{0, 0, 0, 1}, categoria,
                                    std::vector<const CEntidad*>{&rectangulo, &circulo},
                                    std::vector<cad::PuntoMundo>{{2, 0, 0, 1}, {2, 1, 0, 1}});
}

// A rectangle symbol with a block at (3, 0) naming another symbol, bound or not.
inline std::unique_ptr<CSimbolo> NuevoAnidadoPorNombre(const char* nombre, const char* anidado) {
  auto simbolo = NuevoRectangulo(nombre);
  const double escala[2] = {1, 1};
  auto* bloque = new CBloque(nullptr, &kPropsPrueba, {3, 0, 0, 1}, 0, escala);
  bloque->m_nombre = anidado;
  simbolo->AnadirEntidad(bloque);
  return simbolo;
}

inline CSimbolo* AnadeRectangulo(CDatosGraficos& motor, const char* nombre, WORD categoria = 3) {
  return motor.AnadeSimbolo(NuevoRectangulo(nombre, categoria));
}

inline CSimbolo* AnadeAnidadoPorNombre(CDatosGraficos& motor, const char* nombre, const char* anidado) {
  return motor.AnadeSimbolo(NuevoAnidadoPorNombre(nombre, anidado));
}

inline CSimbolo* AnadeAnidado(CDatosGraficos& motor, const char* nombre, const CSimbolo* anidado) {
  return AnadeAnidadoPorNombre(motor, nombre, anidado->m_nombre);
}

}  // namespace cadtest
