/*
 * Cuts the text into four parts, shows them in a task dialog and reduces the answer to one of the
 * two given ids or IDCANCEL.
 */
#include "OstrelaCAD/Engine/PreguntaOpciones.h"

#include <vector>

#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/TaskDialog.h"

namespace cad {

int PreguntaDosOpciones(HWND propietario, const CString& texto, int primera, int segunda) {
  constexpr int kPartes = 4;
  std::vector<CString> partes;
  int inicio = 0;
  for (int i = 0; i < kPartes; ++i) {
    const int fin = texto.Find('\n', inicio);
    partes.push_back(fin < 0 ? texto.Mid(inicio) : texto.Mid(inicio, fin - inicio));
    // At the end of the text inicio stays there, so missing lines come out empty: "A\nB" gives
    // "A", "B", "" and "".
    inicio = fin < 0 ? texto.GetLength() : fin + 1;
  }
  kv::TaskDialogRequest pregunta;
  pregunta.owner = propietario;
  pregunta.title = partes[0];
  pregunta.mainInstruction = partes[1];
  pregunta.icon = MB_ICONINFORMATION;
  pregunta.buttons = {{primera, partes[2]}, {segunda, partes[3]}};
  const int respuesta = kv::ShowTaskDialog(pregunta);
  return respuesta == primera || respuesta == segunda ? respuesta : IDCANCEL;
}

}  // namespace cad
