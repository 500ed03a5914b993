/*
 * Breaks a bar's buttons into rows, measures the result and searches for the width that suits a
 * given length. The break marks live in the buttons themselves: EnvolverBotones clears and
 * rewrites them and MedirBotones reads them, so a measure belongs to the last wrap of that list.
 */
#include "OstrelaCAD/Tools/FilasBotones.h"

#include <algorithm>

namespace cad {

int EnvolverBotones(std::vector<BotonFila>& botones, int ancho) {
  for (BotonFila& b : botones) b.salto = false;
  int filas = botones.empty() ? 0 : 1;
  std::size_t inicio = 0;
  int x = 0, separador = -1;
  for (std::size_t i = 0; i < botones.size(); ++i) {
    if (!botones[i].separador && x + botones[i].ancho > ancho && i > inicio) {
      // Widths 20, 20, a separator of 6, 20 and 20 at ancho 70 reach 86 with the last button, so
      // the row ends at the separator and both buttons after it move down.
      const std::size_t corte = separador >= int(inicio) ? std::size_t(separador) : i - 1;
      botones[corte].salto = true;
      ++filas;
      inicio = corte + 1;
      x = 0;
      separador = -1;
      i = corte;  // the next row starts after the break
      continue;
    }
    if (botones[i].separador) separador = int(i);
    x += botones[i].ancho;
  }
  return filas;
}

CSize MedirBotones(const std::vector<BotonFila>& botones, int alto) {
  int ancho = 0, fila = 0, filas = botones.empty() ? 0 : 1;
  for (std::size_t i = 0; i < botones.size(); ++i) {
    if (!(botones[i].salto && botones[i].separador)) fila += botones[i].ancho;
    if (!botones[i].salto) continue;
    ancho = std::max(ancho, fila);
    fila = 0;
    if (i + 1 < botones.size()) ++filas;
  }
  return CSize(std::max(ancho, fila), filas * alto);
}

CSize AjustarBotones(std::vector<BotonFila>& botones, int alto, int largo, bool vertical) {
  constexpr int kSinLimite = 32767;
  // The narrowest width in [minimo, maximo] that still passes; maximo must pass.
  auto halvar = [&](int minimo, int maximo, auto pasa) {
    while (maximo - minimo > 1) {
      const int medio = (minimo + maximo) / 2;
      (pasa(medio) ? maximo : minimo) = medio;
    }
    return pasa(minimo) ? minimo : maximo;
  };
  int ancho = 0;
  if (vertical) {
    auto cabe = [&](int a) {
      EnvolverBotones(botones, a);
      return MedirBotones(botones, alto).cy <= largo;
    };
    ancho = cabe(kSinLimite) ? halvar(0, kSinLimite, cabe) : kSinLimite;
  } else {
    const int filas = EnvolverBotones(botones, largo);
    // Four buttons of 30 at length 100 take two rows; 60 is the narrowest width that still gives
    // two.
    ancho = halvar(0, std::max(largo, 0), [&](int a) { return EnvolverBotones(botones, a) == filas; });
  }
  // The last width tried may not be the one chosen, so the marks are written again.
  EnvolverBotones(botones, ancho);
  return MedirBotones(botones, alto);
}

}  // namespace cad
