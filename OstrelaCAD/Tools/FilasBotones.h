#pragma once
// Tool bar buttons broken into rows: the layout of the bars that lay themselves out.
#include <vector>

#include "Platform/Core/Geometry.h"

namespace cad {
// One button of a bar in a row: its width, whether it is a separator, whether its row ends after it.
struct BotonFila {
  int ancho = 0;
  bool separador = false;
  bool salto = false;
};
// Breaks the buttons into rows no wider than ancho (each row holds at least one button): a row
// that would grow too wide ends at its last separator when it has one, else before the button that
// does not fit. Returns the number of rows.
int EnvolverBotones(std::vector<BotonFila>& botones, int ancho);
// The buttons as broken: the widest row (a separator ending a row takes no room) by the rows.
CSize MedirBotones(const std::vector<BotonFila>& botones, int alto);
// The buttons broken for a length by halving the widths between none and the most: across, the
// narrowest width with as many rows as breaking at the length; down (vertical), the narrowest
// width whose height is at most the length. Returns their size.
CSize AjustarBotones(std::vector<BotonFila>& botones, int alto, int largo, bool vertical);

}  // namespace cad
