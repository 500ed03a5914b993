#pragma once
// The shared import file selector: an open dialog over a set of file families whose first filter
// offers all of them together, remembering per set, in the caller's profile, the last filter chosen
// and the last folder ("Settings\File": "ImpFilterIndex_%08x", "ImpFolder_%08x").
#include "Platform/Core/Profile.h"
#include "Platform/Core/String.h"
#include "Platform/Ui/Window.h"

namespace kv {

// The filter of one family bit ("AutoCAD DXF (*.dxf)|*.dxf|"); empty for the others, EMF included.
CString GetFileTypeFilter(DWORD familia);

// The filter text of a set: "Todos los tipos" with every pattern of the set, then one filter per
// family from the lowest bit up.
CString FiltroImportacion(DWORD familias);

// True with the chosen path, whose folder and filter become the set's remembered ones. Linux paths
// have no short form: the path is given as chosen. Cancel changes nothing.
bool SelectImportFile(CWnd* parent, DWORD familias, UINT titulo, CString& ruta, const Profile& perfil);

}  // namespace kv
