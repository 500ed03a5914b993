#pragma once
// The control module's start, made once by the first control of the process: its profile key,
// its help file in the common components folder, and its language resource library.
#include "Platform/Core/String.h"

namespace bim {

// Runs the module's start the first time it is called; later calls do nothing.
void InitControlModule();

// The folder of the components the family of programs shares, with a closing backslash; a
// backslash alone when the machine names none.
CString CommonComponentsFolder();
// The module's help file: the common components folder and "Ayuda\Ostrela.chm".
const CString& HelpFilePath();

}  // namespace bim
