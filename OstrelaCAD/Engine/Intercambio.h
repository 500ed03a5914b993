#pragma once
// Helpers of the exchange entry points: the import dialog's filter, extensions, and what the
// dialogs and layered exports put back when they end.
#include <string>

#include "Platform/Core/Path.h"
#include "Platform/Core/String.h"
#include "Platform/Core/Types.h"

class BTCImageData;
class CCapa;
class CDatosGraficos;
class CWnd;

namespace cad {

// Import switches of the import dialog (bit 2 offers nothing).
inline constexpr DWORD kImportaDXF = 0x1, kImportaSBL = 0x4, kImportaEAC = 0x8;
inline constexpr DWORD kImportaTodo = 15;
inline constexpr DWORD kExportaTodo = 0x207F;

// The filter lines of the import switches, in the dialog's order.
CString FiltroImportacion(DWORD opciones);
// ".dwg" for "C:/a/B.DWG"; empty without one.
CString ExtensionMinusculas(const CString& ruta);

// Lets the user interface handle what waits for it (posted messages, toolkit events) during a long
// loop. The toolkit offers keys to the windows' PreTranslateMessage itself, the window's included.
void BombearMensajes(CWnd* ventana);
// 1 when the picture has 32 bits and some pixel's alpha is below 255; else 0.
int ImagenTieneAlfa(const BTCImageData& imagen);

using kv::DirectorioActualGuardado;

}  // namespace cad
