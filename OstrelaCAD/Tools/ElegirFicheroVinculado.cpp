#include "OstrelaCAD/Tools/ElegirFicheroVinculado.h"

#include "OstrelaCAD/Entities/EntidadVinculo.h"
#include "Platform/Ui/FileDialog.h"

bool ElegirFicheroVinculado(CString& ruta) {
  const CString patrones = PatronesFicheroVinculo();
  const CString filtro = "Dibujos e imágenes (" + patrones + ")|" + patrones + "|Todos los archivos (*.*)|*.*||";
  CFileDialog dialogo(TRUE, nullptr, ruta.IsEmpty() ? nullptr : ruta.GetString(),
                      OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST, filtro);
  if (dialogo.DoModal() != IDOK) return false;
  ruta = dialogo.GetPathName();
  return true;
}
