#pragma once
// The results table the main compressor leaves on the plan: rows of a label and a value, the labels
// in one column and the values right-aligned in another, framed.
#include <vector>

#include "Platform/Core/String.h"

// A message line as a table row: the label before its first tab and the value after it, both
// without the spaces, tabs and line breaks around them; a line without a tab is all label.
struct FilaTabla {
  CString etiqueta, valor;
};
FilaTabla PartirFilaTabla(const CString& linea);

// A drawn box, in drawing units.
struct Caja {
  double xmin = 0, ymax = 0, xmax = 0, ymin = 0;
};
// The box a text entity covers, by which the table lays out its rows.
Caja CajaTexto(DWORD id);

// Draws the rows on the current layer from (x, y) downward, each row one text box below the one
// before plus the spacing. The values' column starts two text heights past the widest label of a
// row with a value (a rule row spans what it spans): a drawing distance, which every output (view,
// print, SVG) keeps. Then frames the current layer's extents grown by the spacing. y comes back
// below the last row.
void DibujarTablaResultados(const std::vector<FilaTabla>& filas, double alto, double interlinea, double* x, double* y);
