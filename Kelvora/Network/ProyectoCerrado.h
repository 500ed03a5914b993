#pragma once
// The file of the last project closed in this run by "Nuevo": the open and save dialogs of a
// project without a file of its own start in its folder, before the one the last run kept.
#include "Platform/Core/String.h"

void RecordarProyectoCerrado(const CString& archivo);
