#pragma once
// Starting the program's own executable again with the arguments it has now, as the choices that
// apply at the next start do.
#include <functional>
#include <vector>

#include "Platform/Core/String.h"

// The running program's executable followed by the arguments it was started with (argv).
std::vector<CString> OrdenReinicio();
// Hands OrdenReinicio() to the starter in force.
void ReiniciarPrograma();

// What starts the program again: kv::RunProcess, unwaited, unless replaced. Answers the starter it
// replaces; a test records the command there instead of starting itself again.
using ArrancadorReinicio = std::function<void(const std::vector<CString>& orden)>;
ArrancadorReinicio CambiarArrancadorReinicio(ArrancadorReinicio arrancador);
