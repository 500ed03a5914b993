/*
 * Turns the result and the list's marker lines into one string id, then loads its text; a zero
 * result leaves the list unread.
 */
#include "Kelvora/Network/calculo/ResumenCalculo.h"

#include "Kelvora/Network/Elemento.h"
#include "Kelvora/Network/res/Cadenas.h"

bool DameResumenCalculo(const CStringArray& lista, int resultado, CString& texto) {
  UINT id = IDS_RESUMEN_INCOMPLETO;
  if (resultado) {
    bool errores = false, avisos = false;
    for (const CString& linea : lista) {
      errores = errores || linea == "~E";
      avisos = avisos || linea == "~W";
    }
    // A list with both "~W" and "~E", in either order, gives IDS_RESUMEN_ERRORES; an empty one
    // gives IDS_RESUMEN_CORRECTO.
    id = errores ? IDS_RESUMEN_ERRORES : avisos ? IDS_RESUMEN_AVISOS : IDS_RESUMEN_CORRECTO;
  }
  texto = CargarCadena(id);
  return !texto.IsEmpty();
}
