#pragma once
// The image open dialog shared with the 3D interface: it starts on the path it is given, or else in
// the folder of the last image chosen ("Settings\File", "ImpDirImages"), and leaves the process's
// current directory as it was.
#include "Platform/Core/String.h"

class CWnd;

// ruta in and out: 1 with the chosen file's path (its folder remembered), 0 when cancelled. The
// title is a string id, 0 for the dialog's own.
int SelectImageFile(CString& ruta, UINT titulo, CWnd* propietario);
