#pragma once
// Hatch patterns as families of parallel dashed lines, and the clipping of a pattern to a
// boundary of closed outlines (even-odd: an outline inside another makes a hole).
#include <cstddef>
#include <span>
#include <vector>

namespace cad {

// One family: lines at an angle (degrees) through the origin, each next line moved by `avance`
// along the line and `separacion` across it; a dash pattern in drawing units at scale 1 (positive
// drawn, negative gap, 0 a dot), or none for continuous lines.
struct FamiliaLineas {
  double angulo;
  double origen[2];
  double avance;
  double separacion;
  std::span<const double> trazos;
};

// The families of a pattern name ("ANSI31", "NET"...); empty for the solid pattern and unknown names.
std::span<const FamiliaLineas> FamiliasPatron(const char* nombre);

struct Segmento2D {
  double x0, y0, x1, y1;
};
using Contorno2D = std::vector<std::pair<double, double>>;  // a closed outline, last vertex not repeated

// A dot of a dash pattern is drawn as a dash this long at scale 1.
inline constexpr double kLongitudPunto = 0.02;
// The most segments a hatch makes: a pattern far too fine for its area stops there.
inline constexpr std::size_t kMaximoSegmentosSombreado = 200000;

// The outlines as rings to fill even-odd: each outline that is not a hole, followed by the holes
// directly inside it, each reached from the outline's first vertex and left back to it (the way
// there and back cancels out under the even-odd rule).
std::vector<Contorno2D> AnillosConHuecos(const std::vector<Contorno2D>& contornos);

// The pattern's segments inside the outlines, at a scale (> 0) and an added angle in degrees;
// none for a scale not above 0 or not finite. Stops at `maximo` segments.
std::vector<Segmento2D> SegmentosPatron(std::span<const FamiliaLineas> familias, const std::vector<Contorno2D>& contornos,
                                        double escala, double angulo,
                                        std::size_t maximo = kMaximoSegmentosSombreado);

}  // namespace cad
