#pragma once
// A file dialog that opens where the last one of the same file families left off.

#include "Platform/Core/Profile.h"
#include "Platform/Ui/FileDialog.h"

namespace kv {

// Shows the dialog titled by string `titulo` with the filter and folder kept for `familias` under
// "Settings\File" ("<clase>FilterIndex_%08x", "<clase>Folder_%08x"), and keeps the chosen ones.
// False when the user cancels.
bool RunRememberedFileDialog(CFileDialog& dialogo, const char* clase, DWORD familias, UINT titulo,
                             const Profile& perfil);

}  // namespace kv
