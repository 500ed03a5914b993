// The exports that create circles and arcs on the current layer with the current draw properties.
#include <cmath>
#include <memory>

#include "OstrelaCAD/Engine/Creacion.h"
#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/OstrelaCAD.h"

namespace {

DWORD CreaCurva(const cad::PuntoMundo& centro, double radio, double anguloInicial, double anguloFinal) {
  return cad::CreaEntidad([&] { return std::make_unique<CCurva>(centro, radio, anguloInicial, anguloFinal); });
}

}  // namespace

KV_EXPORT DWORD sgCirculo(double x, double y, double radio) { return CreaCurva({x, y, 0, 1}, radio, 0, 0); }

KV_EXPORT_CPP DWORD sgArco(double x, double y, double radio, double anguloInicial, double anguloFinal) {
  return CreaCurva({x, y, 0, 1}, radio, anguloInicial, anguloFinal);
}

KV_EXPORT_CPP DWORD sgArco(double x, double y, double xInicio, double yInicio, double xFin, double yFin) {
  // The start point gives the radius; the end point only its direction.
  return CreaCurva({x, y, 0, 1}, std::hypot(xInicio - x, yInicio - y), std::atan2(yInicio - y, xInicio - x),
                   std::atan2(yFin - y, xFin - x));
}
