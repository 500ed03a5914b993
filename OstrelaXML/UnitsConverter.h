#pragma once
// The units converter program of the common components.
#include "Platform/Core/String.h"

namespace xml {

// "Unidades" in the common components folder ("Componentes Comunes" of the machine-wide folders
// key), else beside the running program; empty when neither is an executable file.
CString UnitsConverterPath();
// Starts it without arguments; silent when it cannot.
void StartUnitsConverter();

}  // namespace xml
