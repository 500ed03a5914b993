#pragma once
// CGraficaSeriesListCtrl: the chart data page's list of series; each row carries its series as
// item data, and the "Color" cell is painted in the series' pen colour.
#include "Platform/Ui/ListCtrl.h"

class CDatosGraficos;
class CGraficaSerie;

class CGraficaSeriesListCtrl : public CListCtrl {
 public:
  static constexpr int kColumnaColor = 2;

  // The background of a cell: for the colour column of a row whose series has a pen colour index
  // 1 to 255, that colour as the engine draws it; CLR_DEFAULT (the list's) for every other cell.
  COLORREF ColorFondoCelda(int fila, int columna) const;
  // The row's texts, marker picture, check box and colour cell from its series.
  void MuestraSerie(int fila);
  CGraficaSerie* SerieDeFila(int fila) const;
  // The row carrying the series; -1 when none does.
  int FilaDeSerie(const CGraficaSerie* serie) const;

  const CDatosGraficos* m_motor = nullptr;
};
