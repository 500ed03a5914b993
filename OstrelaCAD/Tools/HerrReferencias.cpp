// The tool base's calls of the engine's object-snap searches.
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Tools/Herr.h"

int CHerr::BuscaReferenciaAutomatica() {
  return m_motor.BuscaPuntoRefEntAutomatico(m_puntosVista[0], m_puntos[1], m_puntos[0], (Comun().teclasRaton & MK_SHIFT) != 0);
}

int CHerr::BuscaReferenciaForzada() {
  return m_motor.BuscaPuntoRefEnt(m_puntosVista[0], m_puntos[1], m_puntos[0], (Comun().teclasRaton & MK_SHIFT) != 0);
}
