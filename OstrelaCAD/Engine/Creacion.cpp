#include "OstrelaCAD/Engine/Creacion.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"

namespace cad {

void AnadeEntidadCreada(CDatosGraficos& motor, std::unique_ptr<CEntidad> entidad, DWORD& resultado, bool redibujar) {
  DWORD id = 0;
  try {
    id = motor.AnadeEntidad(entidad.get());
  } catch (...) {
    // A host that fails while it is told of the new entity leaves it with its layer, its owner now.
    if (entidad->m_capa) entidad.release();
    throw;
  }
  if (!id) return;  // no current layer
  const CEntidad* anadida = entidad.release();  // the layer owns it now
  resultado = id;
  if (redibujar) motor.RedibujaRectangulo(anadida->m_extension, 0);
}

DWORD AnadeEntidadCreada(CDatosGraficos& motor, std::unique_ptr<CEntidad> entidad) {
  DWORD id = 0;
  try {
    AnadeEntidadCreada(motor, std::move(entidad), id);
  } catch (const CException&) {  // once filed the entity stays: a failed redraw does not undo it
    if (!id) throw;
  }
  return id;
}

}  // namespace cad
