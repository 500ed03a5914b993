#include "OstrelaCAD/Engine/Creacion.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"

namespace cad {

void AnadeEntidadCreada(CDatosGraficos& motor, std::unique_ptr<CEntidad> entidad, DWORD& resultado, bool redibujar) {
  const DWORD id = motor.AnadeEntidad(entidad.get());
  if (!id) return;  // no current layer
  const CEntidad* anadida = entidad.release();  // the layer owns it now
  resultado = id;
  if (redibujar) motor.RedibujaRectangulo(anadida->m_extension, 0);
}

}  // namespace cad
