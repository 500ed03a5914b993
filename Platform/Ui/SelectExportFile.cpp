/*
 * Asks for the path and format of an export through a save dialog built from one table of filters.
 * FiltrosExportacion picks the rows of the requested families, and SelectExportFile joins their
 * texts into the dialog's filter string. The same list then turns the filter index that comes back
 * into a format id, so the string and the list must keep the same rows in the same order.
 */
#include "Platform/Ui/SelectExportFile.h"

#include "Platform/Ui/RememberedFileDialog.h"

namespace kv {
namespace {

// Row order is the order on screen, and the format ids don't follow it: EMF (37) stands between
// WMF (19) and SVG (20). Since the remembered choice is a filter index, inserting or moving a row
// changes which format an index already stored stands for.
constexpr FiltroExportacion kFiltros[] = {
    {kFamiliaDWG, "AutoCAD 2018 DWG (*.dwg)|*.dwg|", 1},
    {kFamiliaDWG, "AutoCAD 2013 DWG (*.dwg)|*.dwg|", 2},
    {kFamiliaDWG, "AutoCAD 2010 DWG (*.dwg)|*.dwg|", 3},
    {kFamiliaDWG, "AutoCAD 2007 DWG (*.dwg)|*.dwg|", 4},
    {kFamiliaDWG, "AutoCAD 2004 / 2005 DWG (*.dwg)|*.dwg|", 5},
    {kFamiliaDWG, "AutoCAD 2000 / 2002 DWG (*.dwg)|*.dwg|", 6},
    {kFamiliaDWG, "AutoCAD R14 DWG (*.dwg)|*.dwg|", 7},
    {kFamiliaDWG, "AutoCAD R13 / LT95 DWG (*.dwg)|*.dwg|", 8},
    {kFamiliaDWG, "AutoCAD R12 / LT2 DWG (*.dwg)|*.dwg|", 9},
    {kFamiliaDXF, "AutoCAD 2018 DXF (*.dxf)|*.dxf|", 10},
    {kFamiliaDXF, "AutoCAD 2013 DXF (*.dxf)|*.dxf|", 11},
    {kFamiliaDXF, "AutoCAD 2010 DXF (*.dxf)|*.dxf|", 12},
    {kFamiliaDXF, "AutoCAD 2007 DXF (*.dxf)|*.dxf|", 13},
    {kFamiliaDXF, "AutoCAD 2004 / 2005 DXF (*.dxf)|*.dxf|", 14},
    {kFamiliaDXF, "AutoCAD 2000 / 2002 DXF (*.dxf)|*.dxf|", 15},
    {kFamiliaDXF, "AutoCAD R14 DXF (*.dxf)|*.dxf|", 16},
    {kFamiliaDXF, "AutoCAD R13 / LT95 DXF (*.dxf)|*.dxf|", 17},
    {kFamiliaDXF, "AutoCAD R12 / LT2 DXF (*.dxf)|*.dxf|", 18},
    {kFamiliaWMF, "Windows Metafile (*.wmf)|*.wmf|", kTipoWMF},
    {kFamiliaEMF, "Enhanced Windows Metafile (*.emf)|*.emf|", kTipoEMF},
    {kFamiliaSVG, "Scalable Vector Graphics (*.svg)|*.svg|", kTipoSVG},
    {kFamiliaPDF, "Archivos PDF de Adobe (*.pdf)|*.pdf|", kTipoPDF},
    {kFamiliaSBL, "Librería de símbolos (*.sbl)|*.sbl|", kTipoSBL},
    {kFamiliaEAC, "Estilos de acotación (*.eac)|*.eac|", kTipoEAC},
    {kFamiliaSB3, "Librería de símbolos 3D (*.sb3)|*.sb3|", kTipoSB3},
    {kFamiliaSKP, "Modelo de SketchUp 2015 (*.skp)|*.skp|", 26},
    {kFamiliaSKP, "Modelo de SketchUp 2014 (*.skp)|*.skp|", 27},
    {kFamiliaSKP, "Modelo de SketchUp 2013 (*.skp)|*.skp|", 28},
    {kFamiliaSKP, "Modelo de SketchUp 8 (*.skp)|*.skp|", 29},
    {kFamiliaSKP, "Modelo de SketchUp 7 (*.skp)|*.skp|", 30},
    {kFamiliaSKP, "Modelo de SketchUp 6 (*.skp)|*.skp|", 31},
    {kFamiliaSKP, "Modelo de SketchUp 5 (*.skp)|*.skp|", 32},
    {kFamiliaSKP, "Modelo de SketchUp 4 (*.skp)|*.skp|", 33},
    {kFamiliaSKP, "Modelo de SketchUp 3 (*.skp)|*.skp|", 34},
    {kFamiliaKML, "Keyhole Markup Language (*.kml)|*.kml|", kTipoKML},
    {kFamiliaDAE, "Collada (*.dae)|*.dae|", kTipoDAE},
    {kFamiliaCSV, "CSV (Delimitado por comas)  (*.csv)|*.csv|", kTipoCSV},
};

}  // namespace

std::vector<FiltroExportacion> FiltrosExportacion(DWORD familias) {
  std::vector<FiltroExportacion> filtros;
  // Table order is kept whatever the bits' values; a set of only kFamiliaIFC matches no row and
  // gives an empty list.
  for (const FiltroExportacion& fila : kFiltros)
    if (familias & fila.familia) filtros.push_back(fila);
  return filtros;
}

bool SelectExportFile(CWnd* parent, DWORD familias, const CString& nombrePropuesto, UINT titulo, CString& ruta,
                      int& tipo, const Profile& perfil) {
  const std::vector<FiltroExportacion> filtros = FiltrosExportacion(familias);
  CString texto;
  for (const FiltroExportacion& fila : filtros) texto += fila.filtro;
  CString extension;
  if (!filtros.empty()) {
    const CString primero = filtros.front().filtro;
    // Takes the pattern between the first two bars of the first filter: "Windows Metafile
    // (*.wmf)|*.wmf|" has them at 24 and 30, so five characters from 25 give "*.wmf", and the
    // default extension becomes "wmf".
    const int inicio = primero.Find('|') + 1;
    extension = primero.Mid(inicio, primero.Find('|', inicio) - inicio);
    extension.Replace("*.", "");
  }
  // Each filter already ends in a bar; the extra one makes the double bar that closes the filter
  // string.
  CFileDialog dialogo(FALSE, extension, nombrePropuesto, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, texto + "|", parent);
  if (!RunRememberedFileDialog(dialogo, "Exp", familias, titulo, perfil)) return false;
  ruta = dialogo.GetPathName();
  const DWORD indice = dialogo.m_ofn.nFilterIndex;
  // The dialog counts filters from 1. For WMF and SVG (0x60), index 2 picks the second row and
  // tipo becomes 20; an index outside the list leaves tipo as the caller had it.
  if (indice >= 1 && indice <= filtros.size()) tipo = filtros[indice - 1].tipo;
  return true;
}

}  // namespace kv
