#pragma once
// The library's services through the window layer: message boxes, the progress dialog and the
// export-target dialog. The shared library installs them when it loads.
#include "OstrelaFIE/App/OstrelaFIEApp.h"
#include "OstrelaFIE/Fiebdc/Servicios.h"

namespace fie {

class CAvisosUi : public IAvisos {
 public:
  void Muestra(const CString& text) override;
  bool PreguntaSiNo(const CString& text) override;
  std::unique_ptr<IProgreso> CreaProgreso(const char* caption, const CString& file) override;
};

class CDialogosUi : public IDialogos {
 public:
  bool AbrirFicheros(const char* initialName, const char* filter, bool several, std::vector<CString>& paths) override;
  bool GuardarFichero(const char* initialName, const char* filter, CString& path) override;
  bool TipoPrograma(int& destino, CString& formato) override;
};

// Lets the user pick a folder under the given title, starting in initial when it exists: 1 with
// the folder in folder, 0 (folder unchanged) when cancelled.
int SeleccionaCarpeta(const CString& title, const CString& initial, CString& folder);

}  // namespace fie
