#pragma once
// The captions of file and folder dialogs opened without one: strings of the calling module's
// table when it has them, else the framework's, so a program in English shows them in English.
#include "Platform/Core/String.h"

constexpr UINT AFX_IDS_OPENFILE = 0xF000;
constexpr UINT AFX_IDS_SAVEFILE = 0xF001;
constexpr UINT AFX_IDS_SELECTFOLDER = 0xF002;

namespace kv {

// The dialog's own title when it has one, else the string of that id.
CString DialogCaption(LPCTSTR title, UINT captionId);

}  // namespace kv
