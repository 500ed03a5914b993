#pragma once
// The shared export file selector: a save dialog over the output types of a set of file families,
// which remembers per set, in the caller's profile, the last filter chosen and the last folder.
#include <vector>

#include "Platform/Core/Profile.h"
#include "Platform/Core/String.h"
#include "Platform/Ui/Window.h"

namespace kv {

// File families (bits of the type set) and the output types of the dialog (format ids).
inline constexpr DWORD kFamiliaDWG = 0x1, kFamiliaDXF = 0x2, kFamiliaSBL = 0x4, kFamiliaEAC = 0x8,
                       kFamiliaPDF = 0x10, kFamiliaWMF = 0x20, kFamiliaSVG = 0x40, kFamiliaSB3 = 0x80,
                       kFamiliaSKP = 0x100, kFamiliaKML = 0x200, kFamiliaIFC = 0x400, kFamiliaDAE = 0x800,
                       kFamiliaCSV = 0x1000, kFamiliaEMF = 0x2000;
inline constexpr int kTipoPrimerDWG = 1, kTipoUltimoDWG = 9, kTipoPrimerDXF = 10, kTipoUltimoDXF = 18,
                     kTipoWMF = 19, kTipoSVG = 20, kTipoPDF = 21, kTipoSBL = 22, kTipoEAC = 23, kTipoSB3 = 24,
                     kTipoKML = 25, kTipoPrimerSKP = 26, kTipoUltimoSKP = 34, kTipoDAE = 35, kTipoCSV = 36,
                     kTipoEMF = 37;

struct FiltroExportacion {
  DWORD familia;
  const char* filtro;  // "Windows Metafile (*.wmf)|*.wmf|"
  int tipo;
};
// The filters of a type set, in the dialog's order (IFC is never offered for export).
std::vector<FiltroExportacion> FiltrosExportacion(DWORD familias);

// The save dialog over the set's filters with the proposed name and the title of a string id;
// true with the chosen path and its format id, which also become the set's remembered filter index
// and folder ("Settings\File": "ExpFilterIndex_%08x", "ExpFolder_%08x"). Cancel changes nothing.
bool SelectExportFile(CWnd* parent, DWORD familias, const CString& nombrePropuesto, UINT titulo, CString& ruta,
                      int& tipo, const Profile& perfil);

}  // namespace kv
