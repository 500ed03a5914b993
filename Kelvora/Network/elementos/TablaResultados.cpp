/*
 * Splits message lines into label and value and draws such rows as a framed two-column table on
 * the current layer. Drawing takes two passes, because the place of the values depends on the
 * widest label: the first sets and measures the texts through CajaTexto, the second shifts the
 * values. The frame comes last, from the layer's extents, so it also encloses whatever the layer
 * held before.
 */
#include "Kelvora/Network/elementos/TablaResultados.h"

#include <algorithm>

#include "OstrelaCAD/OstrelaCAD.h"

namespace {

constexpr int kIzquierda = 0, kDerecha = 2;  // text justification codes
constexpr double kHuecoColumnas = 2.0;       // text heights between the labels and the values

}  // namespace

Caja CajaTexto(DWORD id) {
  Caja caja;
  sgDameExtensionTexto(id, &caja.xmin, &caja.ymax, &caja.xmax, &caja.ymin);
  return caja;
}

FilaTabla PartirFilaTabla(const CString& linea) {
  FilaTabla fila;
  const int tabulador = linea.Find('\t');
  fila.etiqueta = tabulador < 0 ? linea : linea.Left(tabulador);
  // The copy starts at the tab itself, which the trim then removes; a second tab further along
  // stays inside the value.
  if (tabulador >= 0) fila.valor = linea.Mid(tabulador);
  fila.etiqueta.Trim();
  fila.valor.Trim();
  return fila;
}

void DibujarTablaResultados(const std::vector<FilaTabla>& filas, double alto, double interlinea, double* x, double* y) {
  // The values are first set right-aligned on x and measured, then moved as one column.
  double anchoEtiquetas = 0, anchoValores = 0;
  std::vector<DWORD> valores;
  for (const FilaTabla& fila : filas) {
    const DWORD etiqueta = sgTexto(*x, *y, kIzquierda, fila.etiqueta, alto, 0.0);
    const Caja caja = CajaTexto(etiqueta);
    if (!fila.valor.IsEmpty()) {
      anchoEtiquetas = std::max(anchoEtiquetas, caja.xmax - caja.xmin);
      const DWORD valor = sgTexto(*x, *y, kDerecha, fila.valor, alto, 0.0);
      const Caja medida = CajaTexto(valor);
      anchoValores = std::max(anchoValores, medida.xmax - medida.xmin);
      valores.push_back(valor);
    }
    *y -= std::max(caja.ymax - caja.ymin, alto) + interlinea;  // read top-down, the totals last
  }
  // Values hang from their right edge at x, so the shift includes their own width: labels 30 wide,
  // text height 2 and values 10 wide give 30 + 4 + 10 = 44, and the widest value starts at x + 34.
  const double columna = anchoEtiquetas + kHuecoColumnas * alto + anchoValores;
  for (const DWORD valor : valores) sgMover(valor, columna, 0);
  Caja marco;
  sgDameExtensionMinimaCapa(sgDameCapaActual(), &marco.xmin, &marco.ymax, &marco.xmax, &marco.ymin);
  marco.xmin -= interlinea;
  marco.ymin -= interlinea;
  marco.xmax += interlinea;
  marco.ymax += interlinea;
  sgLinea(marco.xmin, marco.ymin, marco.xmax, marco.ymin);
  sgLinea(marco.xmax, marco.ymin, marco.xmax, marco.ymax);
  sgLinea(marco.xmax, marco.ymax, marco.xmin, marco.ymax);
  sgLinea(marco.xmin, marco.ymax, marco.xmin, marco.ymin);
}
