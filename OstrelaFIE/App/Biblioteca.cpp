// Loading the shared library puts its services on the window layer.
#include "OstrelaFIE/Dialogos/ServiciosUi.h"

namespace {

fie::CAvisosUi avisos;
fie::CDialogosUi dialogos;

const bool kInstalados = [] {
  fie::AsignaAvisos(&avisos);
  COstrelaFIEApp::Get().AsignaDialogos(&dialogos);
  return true;
}();

}  // namespace
