#pragma once
// A question asked through a task dialog whose texts come as one string of four lines: the title,
// the main instruction and the two command links.
#include "Platform/Core/String.h"
#include "Platform/Ui/Messages.h"

namespace cad {

// The id of the link chosen (primera or segunda); IDCANCEL for Esc, the close box or a dialog
// that could not be shown.
int PreguntaDosOpciones(HWND propietario, const CString& texto, int primera, int segunda);

}  // namespace cad
