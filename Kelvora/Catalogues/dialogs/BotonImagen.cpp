#include "Kelvora/Catalogues/dialogs/BotonImagen.h"

#include "Platform/Ui/Controls.h"

void ConfigurarBotonImagen(CWnd* boton, UINT imagen, kv::IconPtr& icono) {
  kv::IconPtr nuevo(kv::LoadModuleIcon(imagen));
  static_cast<CButton*>(boton)->SetIcon(nuevo.get());
  icono = std::move(nuevo);
}
