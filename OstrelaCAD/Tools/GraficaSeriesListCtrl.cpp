#include "OstrelaCAD/Tools/GraficaSeriesListCtrl.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/GraficaSerie.h"

namespace {

constexpr short kPrimerColor = 1, kUltimoColor = 255;

}  // namespace

CGraficaSerie* CGraficaSeriesListCtrl::SerieDeFila(int fila) const {
  return fila >= 0 && fila < GetItemCount() ? reinterpret_cast<CGraficaSerie*>(GetItemData(fila)) : nullptr;
}

int CGraficaSeriesListCtrl::FilaDeSerie(const CGraficaSerie* serie) const {
  for (int fila = 0; fila < GetItemCount(); ++fila)
    if (SerieDeFila(fila) == serie) return fila;
  return -1;
}

COLORREF CGraficaSeriesListCtrl::ColorFondoCelda(int fila, int columna) const {
  const CGraficaSerie* serie = columna == kColumnaColor ? SerieDeFila(fila) : nullptr;
  if (!serie || !m_motor) return CLR_DEFAULT;
  const short color = serie->propiedades.colorLinea;
  return color >= kPrimerColor && color <= kUltimoColor ? m_motor->DameColor(color) : CLR_DEFAULT;
}

void CGraficaSeriesListCtrl::MuestraSerie(int fila) {
  const CGraficaSerie* serie = SerieDeFila(fila);
  if (!serie) return;
  SetItemText(fila, 0, serie->nombre);
  SetItemText(fila, 1, serie->titulo);
  SetItemImage(fila, serie->estiloPunto > 0 ? serie->estiloPunto : -1);
  SetCheck(fila, (serie->opciones & kSerieVisible) ? TRUE : FALSE);
  SetCellBkColor(fila, kColumnaColor, ColorFondoCelda(fila, kColumnaColor));
}
