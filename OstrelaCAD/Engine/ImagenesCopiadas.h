#pragma once
// The pictures of a copy, drawn when the clipboard is asked for them: from the copy's private
// block, read back into objects of its own, so that what the drawing does meanwhile does not show.
#include <memory>
#include <vector>

#include "OstrelaCAD/Engine/RectanguloMundo.h"
#include "Platform/Core/Geometry.h"
#include "Platform/Core/Types.h"

class CDC;
class CDatosGraficos;
class CEntidad;

namespace cad {

class ImagenesCopiadas {
 public:
  // Null when the block lacks an entity the pictures draw (a connector, an entity without a layer
  // or in a layer of transient contents): such a selection is drawn at once instead.
  static std::shared_ptr<const ImagenesCopiadas> Crea(CDatosGraficos& motor, const std::vector<CEntidad*>& seleccion,
                                                      const std::vector<CEntidad*>& copiadas, std::vector<BYTE> bloque);

  // Draws the copied entities in selection order, as cad::DibujaImagen does the selection.
  void Dibuja(CDC& dc, const RectanguloMundo& area, double escala, CSize extension, bool plumasSimples) const;

  ImagenesCopiadas(CDatosGraficos& motor, std::vector<BYTE> bloque, std::vector<int> orden);

 private:
  CDatosGraficos& m_motor;
  std::vector<BYTE> m_bloque;
  std::vector<int> m_orden;  // the selection place of each entity in block order
};

}  // namespace cad
