#pragma once
// The draw-value and font controls that several dialogs share: colour buttons showing the colour's
// name, pen and fill style lists, the face list; "Varios" shows a value the edited objects do not
// share (-1), which stays -1 unless the user picks another.
#include "OstrelaCAD/Entities/Entidad.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/Icon.h"

class CWnd;

namespace cad {

// Fills the two style lists of the dialog (ids 1217 and 1218, "Varios" offered).
void PreparaControlesDibujo(CWnd& dialogo);
// The four values to and from the controls of those ids (colours on buttons 1215 and 1216).
void IntercambiaPropiedadesDibujo(CDataExchange* dx, CWnd& dialogo, tagLOGDRAWPROP& valores);
// The colour chooser from the button's value; the button shows the chosen colour.
void EligeColorDibujo(CWnd& dialogo, short& valor, int boton);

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
