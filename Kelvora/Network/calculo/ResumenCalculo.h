#pragma once
// The summary line of a calculation, from its result and the marker lines of its incidence list.
#include "Platform/Core/Array.h"
#include "Platform/Core/String.h"

// "CÁLCULO INCOMPLETO" for a failed calculation, else by the worst marker line listed; true when
// the text is not empty.
bool DameResumenCalculo(const CStringArray& lista, int resultado, CString& texto);
