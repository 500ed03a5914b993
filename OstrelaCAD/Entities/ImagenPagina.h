#pragma once
// The values of the image page of the entity property sheet for a set of raster images: corner,
// size in drawing units or by resolution, and the alpha and smoothing states; the partner value a
// typed size or resolution implies; and how the values chosen go back to the images.
#include <vector>

class CQ4Img;

namespace cad {

inline constexpr int kCasillaIndeterminada = 2;  // three-state boxes of images that disagree

struct ValoresPaginaImagen {
  double x = 0, y = 0, ancho = 0, alto = 0;
  double resolucionX = 0, resolucionY = 0;  // pixels per drawing unit
  int pixelesAncho = 0, pixelesAlto = 0;
  bool xDada = true, yDada = true, anchoDado = true, altoDado = true;
  int anchoPorResolucion = 0, altoPorResolucion = 0;  // radio index: 0 by units, 1 by resolution
  int alfa = kCasillaIndeterminada, suavizado = kCasillaIndeterminada;
  int varias = 0;
};

// The edits whose leaving recomputes their partner.
enum EditImagen { kEditAncho, kEditResolucionX, kEditAlto, kEditResolucionY };

// The first image's values (resolutions and pixel sizes stay its own), a value's mark cleared and
// a box indeterminate where a further image differs; false for no images.
bool LlenaPaginaImagen(const std::vector<CQ4Img*>& imagenes, ValoresPaginaImagen& valores);
// After an edit is left: a width gives the resolution along x (pixel width / width), a resolution
// the width, and likewise along y; nothing for a value not above 1e-6.
void RecalculaPareja(ValoresPaginaImagen& valores, EditImagen edit);
// The given values on every image that differs; 0 for no images.
int AplicaPaginaImagen(const std::vector<CQ4Img*>& imagenes, const ValoresPaginaImagen& valores);

}  // namespace cad
