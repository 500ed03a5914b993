/*
 * Holds one process-wide table of dialog callbacks, in which only the image chooser starts filled,
 * with the engine's file dialog.
 */
#include "Kelvora/Network/DialogosProyecto.h"

#include <algorithm>
#include <cstring>

#include "OstrelaCAD/OstrelaCAD.h"

namespace {

constexpr int kLongitudRuta = 260;

bool ElegirImagenMotor(CString& ruta) {
  char texto[kLongitudRuta] = {};
  // At most 259 characters enter the zeroed buffer, so a terminator remains.
  const int largo = std::min(ruta.GetLength(), kLongitudRuta - 1);
  std::copy_n(ruta.GetString(), largo, texto);
  if (!sgChooseImageFileNameDialog(texto, kLongitudRuta)) return false;
  ruta = CString(texto, int(strnlen(texto, kLongitudRuta)));
  return true;
}

}  // namespace

CDialogosProyecto::CDialogosProyecto() : elegirImagen(ElegirImagenMotor) {}

CDialogosProyecto& DameDialogosProyecto() {
  static CDialogosProyecto dialogos;
  return dialogos;
}
