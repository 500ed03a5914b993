#include "OstrelaCAD/Tools/ElegirFicheroVinculado.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/Intercambio.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/MultiExtFilterFileDialog.h"

namespace {

constexpr UINT kIdsInsertarVinculo = 10505;
constexpr char kSeccionFichero[] = "Settings\\File";
constexpr char kValorCarpetaVinculos[] = "ImpDirLinks";

struct FilaVinculo {
  const char* descripcion;
  const char* patrones;
};
// The rows after the all-files row, in the dialog's order.
constexpr FilaVinculo kFilas[] = {
    {"Dibujo de AutoCAD (*.dxf;*.dwg)", "*.dxf;*.dwg;"},
    {"Mapa de Bits de Windows (*.bmp)", "*.bmp"},
    {"Formato JPEG (*.jpg)", "*.jpg"},
    {"GIF (formato de intercambio de gráficos) (*.gif)", "*.gif"},
    {"Formato TIFF (*.tif)", "*.tif"},
    {"PC Paintbrush (*.pcx)", "*.pcx"},
    {"Formato PNG (*.png)", "*.png"},
    {"Targa (*.tga)", "*.tga"},
    {"Metarchivo mejorado (*.emf)", "*.emf"},
    {"Archivos PDF de Adobe (*.pdf)", "*.pdf"},
    {"Metarchivo de Windows (*.wmf)", "*.wmf"},
    {"Postcript encapsulado (*.eps)", "*.eps"},
    {"Icono de Windows (*.ico)", "*.ico"},
};

CString FiltroVinculos() {
  CString todos, filas;
  for (const FilaVinculo& fila : kFilas) {
    CString patrones = fila.patrones;
    patrones.TrimRight(';');
    todos += (todos.IsEmpty() ? "" : ";") + patrones;
    filas += CString(fila.descripcion) + "|" + fila.patrones + "|";
  }
  return "Todos los archivos (" + todos + ")|" + todos + "|" + filas + "|";
}

}  // namespace

bool ElegirFicheroVinculado(CString& ruta) {
  const cad::DirectorioActualGuardado directorio;
  const HWND propietario = cad::g_motor ? cad::g_motor->m_hWndFrame : nullptr;
  CMultiExtFilterFileDialog dialogo(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, FiltroVinculos(),
                                    CWnd::FromHandle(propietario));
  CString titulo;
  titulo.LoadString(kIdsInsertarVinculo);
  dialogo.m_ofn.lpstrTitle = titulo;
  CString carpeta = cad::CadProfile().GetProfileString(kSeccionFichero, kValorCarpetaVinculos);
  if (!ruta.IsEmpty() && kv::FolderExists(kv::PathFolder(ruta))) carpeta = kv::PathFolder(ruta);
  if (!carpeta.IsEmpty()) dialogo.m_ofn.lpstrInitialDir = carpeta;
  if (dialogo.DoModal() != IDOK) return false;
  ruta = dialogo.GetPathName();
  cad::CadProfile().WriteProfileString(kSeccionFichero, kValorCarpetaVinculos, kv::PathFolder(ruta));
  return true;
}
