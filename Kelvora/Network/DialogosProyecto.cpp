#include "Kelvora/Network/DialogosProyecto.h"

CDialogosProyecto& DameDialogosProyecto() {
  static CDialogosProyecto dialogos;
  return dialogos;
}
