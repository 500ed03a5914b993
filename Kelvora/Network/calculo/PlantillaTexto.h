#pragma once
// A message whose only conversions are "%s", read once and filled by joining its pieces: the drop
// passes fill the same warning for thousands of runs, and printf's parsing was most of its cost.
// A message with any other conversion is filled by Format, as before.
#include <vector>

#include "Platform/Core/String.h"

class CPlantillaTexto {
 public:
  explicit CPlantillaTexto(const CString& formato);
  // What Format(formato, a, b, c) writes.
  CString Rellenar(const CString& a, const CString& b = CString(), const CString& c = CString()) const;

 private:
  CString m_formato;
  std::vector<std::string> m_piezas;  // the text around the slots, one more than the slots; empty: Format
};
