/*
 * Lets the user pick one picture to open, starting in the folder of the given path or, when that
 * has none, in the folder kept in the profile. The path and the profile are written only after the
 * dialog is accepted, so a cancel leaves both as they were.
 */
#include "Platform/Ui/SelectImageFile.h"

#include "Platform/Core/Path.h"
#include "Platform/Ui/MultiExtFilterFileDialog.h"

namespace kv {
namespace {

constexpr char kSeccionFichero[] = "Settings\\File";
constexpr char kValorCarpetaImagenes[] = "ImpDirImages";
constexpr int kLargoTitulo = 259;

// The all-pictures filter tries bitmaps first; the PDF pattern keeps its leading ";".
constexpr char kFiltro[] =
    "Todas las imágenes (*.bmp;*.jpg;*.gif;*.tif;*.pcx;*.png;*.tga;*.wmf;*.emf;*.pdf;*.eps;*.ico)|"
    "*.bmp;*.wmf;*.jpg;*.gif;*.tif;*.pcx;*.png;*.tga;*.wmf;*.emf;*.pdf;*.eps;*.ico|"
    "Mapa de Bits de Windows (*.bmp)|*.bmp|"
    "Formato JPEG (*.jpg)|*.jpg|"
    "GIF (formato de intercambio de gráficos) (*.gif)|*.gif|"
    "Formato TIFF (*.tif)|*.tif|"
    "PC Paintbrush (*.pcx)|*.pcx|"
    "Formato PNG (*.png)|*.png|"
    "Targa (*.tga)|*.tga|"
    "Metarchivo mejorado (*.emf)|*.emf|"
    "Metarchivo de Windows (*.wmf)|*.wmf|"
    "Archivos PDF de Adobe (*.pdf)|;*.pdf|"
    "Postcript encapsulado (*.eps)|*.eps|"
    "Icono de Windows (*.ico)|*.ico||";

}  // namespace

CString FiltroImagenes() { return kFiltro; }

int SelectImageFile(CString& path, UINT title, CWnd* parent, const Profile& profile) {
  // Declared before the dialog, so it is destroyed after it, on the cancelled return as well as
  // the accepted one.
  const DirectorioActualGuardado directorio;
  CMultiExtFilterFileDialog dialogo(TRUE, nullptr, path.IsEmpty() ? nullptr : static_cast<LPCTSTR>(path),
                                    OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, FiltroImagenes(), parent);
  CString textoTitulo;
  if (title != 0) {
    textoTitulo.LoadString(title);
    textoTitulo = textoTitulo.Left(kLargoTitulo);
    // The dialog structure holds only a pointer to the text, so textoTitulo is declared outside
    // the block to live through DoModal and must not change from here on. The same holds for
    // carpeta below.
    dialogo.m_ofn.lpstrTitle = textoTitulo;
  }
  // A path given opens its own folder; otherwise the folder of the last picture chosen.
  const CString carpeta =
      PathFolder(path).IsEmpty() ? profile.GetProfileString(kSeccionFichero, kValorCarpetaImagenes) : CString();
  if (!carpeta.IsEmpty()) dialogo.m_ofn.lpstrInitialDir = carpeta;
  if (dialogo.DoModal() != IDOK) return 0;
  path = dialogo.GetPathName();
  // Runs after path has taken the new choice, so the folder stored is that of the picture just
  // picked.
  profile.WriteProfileString(kSeccionFichero, kValorCarpetaImagenes, PathFolder(path));
  return 1;
}

}  // namespace kv
