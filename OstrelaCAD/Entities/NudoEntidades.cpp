// A connection node made into ordinary drawing entities through the engine's exported calls, so
// they go to the current layer with the current draw properties.
#include "OstrelaCAD/Entities/Nudo.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "Platform/Core/String.h"

namespace {

constexpr short kRellenoSolido = 1;
constexpr double kFraccionRadio = 0.25;  // of the size: the circle's radius and the text's offset

}  // namespace

int CNudo::CrearEntidades(const CNudo& nodo, double tamano) {
  short colorLinea = 0, estiloLinea = 0, colorRelleno = 0, estiloRelleno = 0;
  sgGetCurrentDrawProperties(&colorLinea, &estiloLinea, &colorRelleno, &estiloRelleno);
  sgSetCurrentDrawProperties(colorLinea, estiloLinea, colorRelleno, kRellenoSolido);
  const double r = tamano * kFraccionRadio;
  sgCirculo(nodo.m_x, nodo.m_y, r);
  sgSetCurrentDrawProperties(colorLinea, estiloLinea, colorRelleno, estiloRelleno);
  CString numero;
  numero.Format("%ld", long(nodo.m_numero));
  sgTexto(nodo.m_x + r, nodo.m_y - r, numero.GetString(), tamano, 0.0);
  return 1;
}
