#pragma once
// One line of the listings' semicolon-separated text, the form the listing is saved in as ".csv".
// Text fields are quoted (quotes doubled) and kept from reading as formulas in a spreadsheet (a
// leading =, +, - or @ gets an apostrophe); numbers go as they are.
#include "Platform/Core/String.h"

class CLineaCsv {
 public:
  CLineaCsv& Texto(const CString& texto);
  CLineaCsv& Numero(const CString& numero);
  // The fields separated by ";" and ended by a line break.
  CString Linea() const { return m_linea + "\n"; }

 private:
  void Separar();
  CString m_linea;
  bool m_primero = true;
};
