#pragma once
// The fixing system list of the pipe, level change and riser dialogs: a ticked row per fixing
// accessory of the fittings catalogue, with its metres of pipe per unit, size and price code.
#include "Platform/Core/Array.h"
#include "Platform/Core/String.h"

class CListCtrl;
class CWnd;

// The columns and one row per fixing accessory, in the catalogue's order.
void IniciarListaFijaciones(CListCtrl& lista);
// Ticks the row of each entry (matched by the accessory's text) and shows its values.
void MarcarFijaciones(CListCtrl& lista, const CStringArray& entradas);
// Opens the fixing accessory dialog on the row; on OK the row shows its values and is ticked
// exactly when the metres per unit are above 0. FALSE when cancelled or the row holds no model.
BOOL EditarFilaFijacion(CWnd* padre, CListCtrl& lista, int fila);
// Every selected row in list order through EditarFilaFijacion.
void EditarFijacionesElegidas(CWnd* padre, CListCtrl& lista);
// The fittings size query on each selected row's model, in list order; on OK the row takes the
// chosen size and code.
void ConsultarTamanosFijaciones(CWnd* padre, CListCtrl& lista);
// The entries of the ticked rows, in list order. A row without metres asks (OK goes on, Cancel
// stops); a row past the first two without size and code is refused. FALSE when stopped or
// refused: the entries then hold the rows before it.
BOOL TomarFijaciones(const CListCtrl& lista, CStringArray& entradas);
