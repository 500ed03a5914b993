#pragma once
// Text at the toolkit's edge: the system's Windows-1252 strings to and from the toolkit's. What is
// shown shows a file name in it with its own characters (Encoding.h).
#include <wx/string.h>

#include "Platform/Core/Encoding.h"
#include "Platform/Core/String.h"

namespace kv {
inline wxString ToWx(const CString& text) { return wxString::FromUTF8(Cp1252ToShownUtf8(text.GetString())); }
inline CString FromWx(const wxString& text) { return CString::FromUtf8(text.utf8_string()); }

// The face that stands in for a face of the original platform.
inline const char* MapFontFace(const char* face) {
  const CString name(face ? face : "");
  // The platform's dialog faces and Arial map onto the metric-compatible face we ship.
  for (const char* alias : {"MS Shell Dlg", "MS Shell Dlg 2", "MS Sans Serif", "Microsoft Sans Serif", "Tahoma",
                            "Arial", "Segoe UI", ""})
    if (name.CompareNoCase(alias) == 0) return "Liberation Sans";
  if (name.CompareNoCase("Times New Roman") == 0) return "Liberation Serif";
  if (name.CompareNoCase("Courier New") == 0) return "Liberation Mono";
  return face;
}
}  // namespace kv
