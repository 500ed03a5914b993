/*
 * Builds an open dialog's filter from a set of file families and returns the path chosen.
 * GetFileTypeFilter gives the text for one family, and FiltroImportacion joins those texts behind
 * a first entry that matches all their patterns. SelectImportFile runs the dialog with the result
 * and leaves ruta alone on cancel.
 */
#include "Platform/Ui/SelectImportFile.h"

#include <bit>

#include "Platform/Ui/RememberedFileDialog.h"
#include "Platform/Ui/SelectExportFile.h"

namespace kv {
namespace {

struct FiltroFamilia {
  DWORD familia;
  const char* filtro;
};
// In the order a set of several bits would be tested; callers pass one bit at a time.
constexpr FiltroFamilia kFiltros[] = {
    {kFamiliaDWG, "AutoCAD DWG (*.dwg)|*.dwg|"},
    {kFamiliaDXF, "AutoCAD DXF (*.dxf)|*.dxf|"},
    {kFamiliaWMF, "Windows Metafile (*.wmf)|*.wmf|"},
    {kFamiliaSVG, "Scalable Vector Graphics (*.svg)|*.svg|"},
    {kFamiliaPDF, "Archivos PDF de Adobe (*.pdf)|*.pdf|"},
    {kFamiliaSBL, "Librería de símbolos (*.sbl)|*.sbl|"},
    {kFamiliaEAC, "Estilos de acotación (*.eac)|*.eac|"},
    {kFamiliaSB3, "Librería de símbolos 3D (*.sb3)|*.sb3|"},
    {kFamiliaSKP, "Modelo de SketchUp (*.skp)|*.skp|"},
    {kFamiliaKML, "Keyhole Markup Language (*.kml)|*.kml|"},
    {kFamiliaIFC, "Modelo del edificio IFC (*.ifc)|*.ifc|"},
    {kFamiliaDAE, "Collada (*.dae)|*.dae|"},
    {kFamiliaCSV, "CSV (Delimitado por comas) (*.csv)|*.csv|"},
};

// The pattern of a single filter ("*.dxf").
CString Patron(const CString& filtro) {
  // Reads only the first name and pattern pair, so on a combined filter it gives the pattern of
  // the first entry.
  const int inicio = filtro.Find('|') + 1;
  return filtro.Mid(inicio, filtro.Find('|', inicio) - inicio);
}

}  // namespace

CString GetFileTypeFilter(DWORD familia) {
  for (const FiltroFamilia& fila : kFiltros)
    if (familia & fila.familia) return fila.filtro;
  return CString();
}

CString FiltroImportacion(DWORD familias) {
  CString patrones, filtros;
  for (DWORD resto = familias; resto != 0; resto &= resto - 1) {
    const CString filtro = GetFileTypeFilter(DWORD(1) << std::countr_zero(resto));
    // A bit without a row, such as kFamiliaEMF, is skipped so that it adds no empty pattern to the
    // joined list.
    if (filtro.IsEmpty()) continue;
    patrones += Patron(filtro) + ";";
    filtros += filtro;
  }
  patrones.TrimRight(';');
  return "Todos los tipos|" + patrones + "|" + filtros;
}

bool SelectImportFile(CWnd* parent, DWORD familias, UINT titulo, CString& ruta, const Profile& perfil) {
  const CString filtro = FiltroImportacion(familias);
  CString extension = Patron(filtro);
  extension.Replace("*.", "");
  CFileDialog dialogo(TRUE, extension, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filtro + "|", parent);
  if (!RunRememberedFileDialog(dialogo, "Imp", familias, titulo, perfil)) return false;
  ruta = dialogo.GetPathName();
  return true;
}

}  // namespace kv
