#pragma once
// What every exported function starts with: the library's module state for the call, and the
// current database.
#include "OstrelaFIE/App/OstrelaFIEApp.h"
#include "OstrelaFIE/res/Cadenas.h"
#include "Platform/Core/Module.h"

#define FIE_ENTRADA kv::ModuleScope fieModuleScope(fie::Modulo())

namespace fie {

inline CFiebdc* Base() { return COstrelaFIEApp::Get().base.get(); }

// Copies text into a caller's buffer of size bytes as strncpy does: padded with zeros, and a text
// of size bytes or more cut at size bytes without a terminator (hosts pass one less than they hold).
void CopiaEnBuffer(const CString& text, char* buffer, int size);

}  // namespace fie
