// The exports that create circles and arcs on the current layer with the current draw properties.
#include <cmath>
#include <memory>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/OstrelaCAD.h"

using cad::g_motor;

namespace {

// The creation path: the entity goes to the current layer, its area is redrawn, and the result
// holds the new id as soon as the engine has filed it (a failed redraw still returns it).
DWORD CreaCurva(const cad::PuntoMundo& centro, double radio, double anguloInicial, double anguloFinal) {
  return cad::Exportacion<DWORD>(0, [&](DWORD& resultado) {
    if (!g_motor) return;
    auto curva = std::make_unique<CCurva>(centro, radio, anguloInicial, anguloFinal);
    const DWORD id = g_motor->AnadeEntidad(curva.get());
    if (!id) return;  // no current layer: nothing is created
    CCurva* anadida = curva.release();  // the layer owns it now
    resultado = id;
    g_motor->RedibujaRectangulo(anadida->m_extension, 0);
  });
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
