#pragma once
// A link to a file that is not there, as a drawing keeps one after its linked file went away.
#include <gtest/gtest.h>

#include <memory>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/EntidadVinculo.h"

namespace cadtest {

// Adds to the drawing's layer "0", made when missing, a link to `camino`, which must fail to load.
inline void AnadeVinculoRoto(CDatosGraficos& dibujo, const CString& camino) {
  static const double kEscalaUno[4] = {1, 1, 1, 1};
  CCapa* capa = dibujo.BuscaCapaPorNombre("0");
  if (!capa) capa = dibujo.NuevaCapa("0", kCFlagActual);
  auto vinculo = std::make_unique<CEntidadVinculo>(cad::PuntoMundo{}, 0.0, kEscalaUno);
  vinculo->m_motor = &dibujo;
  vinculo->m_camino = camino;
  EXPECT_FALSE(vinculo->CargarVinculo(vinculo->m_camino));
  dibujo.AnadeEntidad(vinculo.release(), capa);
}

}  // namespace cadtest
