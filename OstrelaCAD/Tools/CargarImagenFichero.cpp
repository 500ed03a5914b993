/*
 * Passes the file to the shared image loader together with the Ghostscript program, read from the
 * profile on each call, or the default when none is stored.
 */
#include "OstrelaCAD/Tools/CargarImagenFichero.h"

#include "OstrelaBIM/UiKit/ImageFileLoading.h"
#include "OstrelaCAD/Engine/Settings.h"

namespace cad {

bool CargarImagenFichero(BTCImageObject& imagen, const CString& ruta, std::vector<BYTE>* codificada) {
  const CString programa = CadProfile().GetProfileString(kSectionSettings, kValueGhostscript, kDefaultGhostscript);
  return LoadImageFromFile(imagen, ruta, programa, codificada);
}

}  // namespace cad
