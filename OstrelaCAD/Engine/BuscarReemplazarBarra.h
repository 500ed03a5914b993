#pragma once
// The property bar's find and replace of texts (command 33126, Ctrl+F): the bar installs its
// dialog's opener; without a bar, or before it installs one, nothing opens.
class CDatosGraficos;

namespace cad {

using AbridorBuscarReemplazar = void (*)(CDatosGraficos& motor);
// Installs the opener (null: none); answers the previous one.
AbridorBuscarReemplazar AsignaBuscarReemplazar(AbridorBuscarReemplazar abridor);
// 1 when the bar's dialog was opened, else 0.
int AbreBuscarReemplazar(CDatosGraficos& motor);

}  // namespace cad
