#pragma once
// Numbers and dates held as text in a price database, converted where values are set or read.
// Always the C number format, whatever the user's locale.
#include "Platform/Core/String.h"

namespace fie {

// x with d decimals, as "%.*f" writes it in the C locale, whatever the current locale.
CString Fijo(double x, int d);

// x with d decimals, rounding half away from zero; a fraction short of one half by less than a
// tolerance tied to the size of x counts as one half (so 2.675 gives 2.68). Never "-0.00".
CString FormateaNumero(double x, int d);

// The number at the start of text, moved away from zero by a step five places below its last
// decimal, so that a later rounding of a value read back from a file lands on the written side.
double LeeNumeroAjustado(const char* text);

// A date value as the platform's date type holds it: days since 30 December 1899, 0:00.
struct Fecha {
  enum Estado { valida, invalida, nula };
  double dias = 0;
  Estado estado = nula;
  bool EsValida() const { return estado == valida; }
};

// A date text read from its end: the year (four digits, or two: 20YY below 80, else 19YY), month
// and day.
Fecha LeeFecha(const char* text);

// The days value of a calendar date, or false when the date does not exist.
bool DiasDeFecha(int year, int month, int day, double& dias);

}  // namespace fie
