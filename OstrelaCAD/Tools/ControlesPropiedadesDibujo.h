#pragma once
// The draw-value and font controls that several dialogs share: colour buttons showing the colour's
// name, pen and fill style lists, the face list; "Varios" shows a value the edited objects do not
// share (-1), which stays -1 unless the user picks another.
#include "OstrelaCAD/Entities/Entidad.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/Icon.h"

class CComboBox;
class CWnd;

namespace cad {

// Fills the two style lists of the dialog (ids 1217 and 1218, "Varios" offered).
void PreparaControlesDibujo(CWnd& dialogo);
// The four values to and from the controls of those ids (colours on buttons 1215 and 1216).
void IntercambiaPropiedadesDibujo(CDataExchange* dx, CWnd& dialogo, tagLOGDRAWPROP& valores);
// The colour chooser from the button's value; the button shows the chosen colour.
void EligeColorDibujo(CWnd& dialogo, short& valor, int boton);

// One control at a time: a style list of the pen (0-4) or fill styles (0-7) followed by the values
// by layer and by block, each item carrying its value; "Varios" first when asked for.
void LlenaEstilosPluma(CWnd& dialogo, int lista, bool conVarios);
void LlenaEstilosRelleno(CWnd& dialogo, int lista, bool conVarios);
void IntercambiaEstilo(CDataExchange* dx, int lista, short& valor);
// The colour's name on its button (only when loading the controls).
void IntercambiaColor(CDataExchange* dx, CWnd& dialogo, int boton, short valor);

// A number shown in the user's format with fewer decimals than it has: the value read back is the
// original while its text was not changed, so that confirming a dialog does not round it.
double ValorConservado(double original, double leido, int decimales, LONG formato);
// A "given" box and its mark.
void IntercambiaMarca(CDataExchange* dx, int casilla, bool& marca);
// The faces on offer: the given one first (unless empty), then those our font aliases stand for.
void LlenaFuentes(CComboBox& combo, const CString& primera);
// The pictures of the two readings of a text height (whole line, capital letters) beside their
// radios, held by the dialog in dibujos.
void MuestraDibujosAltura(CWnd& dialogo, kv::IconPtr (&dibujos)[2]);
// A click on a three-state box: checked when it was unchecked, else unchecked. Indeterminate comes
// only from values that disagree, never from a click.
void AlternaCasillaTresEstados(CWnd& dialogo, int casilla);

}  // namespace cad
