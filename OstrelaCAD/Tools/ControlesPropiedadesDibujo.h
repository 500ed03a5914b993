#pragma once
// The draw-value controls that several dialogs share: the four draw-property buttons, where
// "Varios" shows a value the edited objects do not share (-1), which stays -1 unless the user picks
// another; and the helpers of the text pages.
#include "OstrelaCAD/Entities/Entidad.h"
#include "OstrelaCAD/Tools/ChooseColorButton.h"
#include "OstrelaCAD/Tools/StyleButton.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/Icon.h"

class CDatosGraficos;
class CWnd;

namespace cad {

// The pen colour (1215), pen style (1217), fill colour (1216) and fill style (1218) buttons of a
// dialog, and the four values to and from them.
struct BotonesPropiedadesDibujo {
  CChooseColorButton colorPluma, colorRelleno;
  CPenStyleButton estiloPluma;
  CFillStyleButton estiloRelleno;

  // Both colour buttons on the engine's colour table and drawing.
  void Vincula(CDatosGraficos& motor);
  void Intercambia(CDataExchange* dx, tagLOGDRAWPROP& valores);
};

// A number shown in the user's format with fewer decimals than it has: the value read back is the
// original while its text was not changed, so that confirming a dialog does not round it.
double ValorConservado(double original, double leido, int decimales, LONG formato);
// A "given" box and its mark.
void IntercambiaMarca(CDataExchange* dx, int casilla, bool& marca);
// The pictures of the two readings of a text height (whole line, capital letters) beside their
// radios, held by the dialog in dibujos.
void MuestraDibujosAltura(CWnd& dialogo, kv::IconPtr (&dibujos)[2]);
// A click on a three-state box: checked when it was unchecked, else unchecked. Indeterminate comes
// only from values that disagree, never from a click.
void AlternaCasillaTresEstados(CWnd& dialogo, int casilla);

}  // namespace cad
