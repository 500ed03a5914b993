#pragma once
// The property bar's tool bar resources: each bar's buttons (0 a separator) and the full-colour strip
// that replaces its 16-colour pictures on deeper screens.
#include <span>

#include "Platform/Ui/ToolBar.h"

namespace cad {

struct BarraRecurso {
  UINT id;            // the tool bar resource
  UINT mapaColor;     // its full-colour strip (the bitmap the 16-colour one stands beside: the bar's id)
  std::span<const UINT> botones;
  kv::ToolBarTemplate Plantilla() const { return {16, 16, botones}; }
};

inline constexpr UINT IDR_BARRA_CAPAS = 34, IDR_BARRA_HIPERVINCULOS = 43;
// The bar's twelve bars: 43 first, then the rows' eleven in tab order.
std::span<const BarraRecurso> BarrasPropiedades();
const BarraRecurso* BuscaBarra(UINT id);
const BarraRecurso& BarraCapas();

}  // namespace cad
