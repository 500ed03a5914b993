#pragma once
// The property bar's find and replace of texts (command 33126, Ctrl+F): without a bar nothing opens.
class CDatosGraficos;

namespace cad {

// 1 when the bar's dialog was opened or brought forward, else 0.
int AbreBuscarReemplazar(CDatosGraficos& motor);

}  // namespace cad
