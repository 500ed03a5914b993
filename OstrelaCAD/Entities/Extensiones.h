#pragma once
// Operations on extents rectangles (xmin, ymax, xmax, ymin), the boxes every entity, layer and
// view keeps. A rectangle whose four values all lie within 1e-6 of 0 counts as empty.

namespace cad {

// A rectangle whose four values all lie within 1e-6 of 0.
bool ExtensionVacia(const double rect[4]);
// True when ext, scaled, rotated (skipped within 1e-6 of 0) and translated, misses otra.
bool ExtensionFuera(const double ext[4], const double otra[4], const double traslacion[2], double angulo,
                    const double escala[2]);
// True when otra is absent or ext, transformed as above, lies inside it (sides may touch).
bool TransformarExtension(const double ext[4], const double traslacion[2], double angulo, const double escala[2],
                          const double* otra);
// The union of a and b, an empty one ignored; false (result untouched) when both are empty, and
// false with all zeros when the union comes out inverted.
bool UnionExtensiones(double resultado[4], const double a[4], const double b[4]);
// a := the union of a and b.
inline bool UnionExtensiones(double a[4], const double b[4]) {
  const double copia[4] = {a[0], a[1], a[2], a[3]};
  return UnionExtensiones(a, copia, b);
}

}  // namespace cad
