#pragma once
// Arithmetic expressions typed by a user, in the user's number format, evaluated by the library's
// expression calculator.
#include "Platform/Core/String.h"

namespace cad {

// The text in the calculator's form: every thousands separator removed, then the decimal one
// made ".". Empty separators change nothing.
CString ExpresionNeutra(CString texto, const CString& miles, const CString& decimal);

// False at once (value untouched) for a text holding a byte 0x80 to 0xFE; else the calculator's
// verdict, the value written in every case. The separators are OstrelaNum's, never the locale's.
bool EvaluaExpresion(const char* texto, double& valor);

}  // namespace cad
