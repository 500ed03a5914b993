/*
 * Asks for an existing image file, choosing the starting folder from the given path or the
 * profile, and stores the chosen file's folder only after OK.
 */
#include "OstrelaCAD/Tools/SelectImageFile.h"

#include "OstrelaCAD/Engine/Intercambio.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Tools/FiltrosImagen.h"
#include "Platform/Core/Path.h"
#include "Platform/Ui/FileDialog.h"

namespace {

constexpr char kSeccionFichero[] = "Settings\\File";
constexpr char kValorCarpetaImagenes[] = "ImpDirImages";

constexpr char kTodasLasImagenes[] = "*.bmp;*.jpg;*.gif;*.tif;*.pcx;*.png;*.tga;*.wmf;*.emf;*.pdf;*.eps;*.ico";

// A filter is a label and a pattern parted by a bar; the pattern list appears twice because its
// first copy is part of the label the user reads.
CString FiltroImagenes() {
  return CString("Todas las imágenes (") + kTodasLasImagenes + ")|" + kTodasLasImagenes + "|" +
         FilasFiltro(kFilasImagen) + "|";
}

}  // namespace

int SelectImageFile(CString& ruta, UINT titulo, CWnd* propietario) {
  // Made before the dialog, which can change the process's current directory, and undone on each
  // way out.
  const cad::DirectorioActualGuardado directorio;
  CFileDialog dialogo(TRUE, nullptr, ruta.IsEmpty() ? nullptr : static_cast<LPCTSTR>(ruta),
                      OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, FiltroImagenes(), propietario);
  // m_ofn holds bare pointers, so this string and carpeta have to live until DoModal returns.
  CString textoTitulo;
  if (titulo != 0) {
    textoTitulo.LoadString(titulo);
    dialogo.m_ofn.lpstrTitle = textoTitulo;
  }
  // A path given opens its own folder; otherwise the folder of the last image chosen.
  const CString carpeta = kv::PathFolder(ruta).IsEmpty()
                              ? cad::CadProfile().GetProfileString(kSeccionFichero, kValorCarpetaImagenes)
                              : CString();
  if (!carpeta.IsEmpty()) dialogo.m_ofn.lpstrInitialDir = carpeta;
  if (dialogo.DoModal() != IDOK) return 0;
  ruta = dialogo.GetPathName();
  cad::CadProfile().WriteProfileString(kSeccionFichero, kValorCarpetaImagenes, kv::PathFolder(ruta));
  return 1;
}
