/*
 * Runs the file-open dialog for links and remembers the folder of the last accepted choice in the
 * profile. The filter string is built afresh on each call from the drawing row and the shared
 * picture rows.
 */
#include "OstrelaCAD/Tools/ElegirFicheroVinculado.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/Intercambio.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Tools/FiltrosImagen.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/MultiExtFilterFileDialog.h"

namespace {

constexpr char kSeccionFichero[] = "Settings\\File";
constexpr char kValorCarpetaVinculos[] = "ImpDirLinks";

constexpr FilaFiltro kFilaDibujos = {"Dibujo de AutoCAD (*.dxf;*.dwg)", "*.dxf;*.dwg;"};

CString FiltroVinculos() {
  CString todos;
  const auto anade = [&](const FilaFiltro& fila) {
    CString patrones = fila.patrones;
    // Rows end in a semicolon, which goes before joining: "*.dxf;*.dwg;" becomes "*.dxf;*.dwg",
    // and the next row adds its own separator, so no empty pattern appears between two rows.
    patrones.TrimRight(';');
    todos += (todos.IsEmpty() ? "" : ";") + patrones;
  };
  anade(kFilaDibujos);
  for (const FilaFiltro& fila : kFilasImagen) anade(fila);
  return "Todos los archivos (" + todos + ")|" + todos + "|" + FilasFiltro({&kFilaDibujos, 1}) +
         FilasFiltro(kFilasImagen) + "|";
}

}  // namespace

bool ElegirFicheroVinculado(CString& ruta) {
  const cad::DirectorioActualGuardado directorio;
  const HWND propietario = cad::g_motor ? cad::g_motor->m_hWndFrame : nullptr;
  CMultiExtFilterFileDialog dialogo(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, FiltroVinculos(),
                                    CWnd::FromHandle(propietario));
  CString titulo;
  titulo.LoadString(cad::IDS_INSERTAR_VINCULO);
  dialogo.m_ofn.lpstrTitle = titulo;
  CString carpeta = cad::CadProfile().GetProfileString(kSeccionFichero, kValorCarpetaVinculos);
  // An existing folder in the incoming path wins over the stored one. The dialog structure only
  // points at this string's buffer, so carpeta must stay unchanged until DoModal returns.
  if (!ruta.IsEmpty() && kv::FolderExists(kv::PathFolder(ruta))) carpeta = kv::PathFolder(ruta);
  if (!carpeta.IsEmpty()) dialogo.m_ofn.lpstrInitialDir = carpeta;
  // Cancelling leaves both ruta and the stored folder as they were.
  if (dialogo.DoModal() != IDOK) return false;
  ruta = dialogo.GetPathName();
  cad::CadProfile().WriteProfileString(kSeccionFichero, kValorCarpetaVinculos, kv::PathFolder(ruta));
  return true;
}
