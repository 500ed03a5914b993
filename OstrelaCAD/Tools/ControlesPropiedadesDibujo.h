#pragma once
// The four draw-value controls that several dialogs share: pen and fill colour buttons showing the
// colour's name, pen and fill style lists; "Varios" shows a value the edited objects do not share
// (-1), which stays -1 unless the user picks another.
#include "OstrelaCAD/Entities/Entidad.h"
#include "Platform/Ui/DataExchange.h"

class CWnd;

namespace cad {

// Fills the two style lists of the dialog.
void PreparaControlesDibujo(CWnd& dialogo);
// The four values to and from the controls.
void IntercambiaPropiedadesDibujo(CDataExchange* dx, CWnd& dialogo, tagLOGDRAWPROP& valores);
// The colour chooser from the button's value; the button shows the chosen colour.
void EligeColorDibujo(CWnd& dialogo, short& valor, int boton);

}  // namespace cad
