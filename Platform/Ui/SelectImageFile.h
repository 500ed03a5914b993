#pragma once
// The shared picture open dialog: every picture kind the system loads, a name typed without an
// extension completed from the chosen filter, the folder of the last picture chosen remembered in
// the caller's profile ("Settings\File", "ImpDirImages"); the process's current directory is left
// as it was.
#include "Platform/Core/Profile.h"
#include "Platform/Core/String.h"

class CWnd;

namespace kv {

// The dialog's filter text: all pictures first, then one filter per kind.
CString FiltroImagenes();

// path in and out: a path given opens its own folder, an empty one the remembered folder; 1 with
// the chosen file's path (its folder remembered), 0 when cancelled. The title is a string id, 0
// for the dialog's own.
int SelectImageFile(CString& path, UINT title, CWnd* parent, const Profile& profile);

}  // namespace kv
