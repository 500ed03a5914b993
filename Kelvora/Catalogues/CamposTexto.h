#pragma once
// Field texts: an integer code and text fields, each followed by "~#~", with nothing between them.
// Fixing entries of a pipe run, riser configuration lines and rows of fitting dialogs keep their
// values this way. A field must not contain the separator: nothing is escaped.
#include "Platform/Core/String.h"

inline constexpr const char* kSeparadorCampos = "~#~";

// The code text and up to `numero` fields after it. A field whose closing separator is missing
// reads as empty, and so does every field after it. The code is 0 when it is not a number.
int DividirCamposTexto(const CString& texto, CString* campos, int numero);

// code~#~f1~#~f2~#~f3~#~f4~#~f5~#~; true when the text is not empty (always).
BOOL ComponerCadenaCampos(CString& texto, int codigo, const CString& f1, const CString& f2, const CString& f3,
                          const CString& f4, const CString& f5);
// Splits a five-field text. f2 is a number in the user's format (a C-format number is taken as
// well, for files of other locales); true when that number is greater than 1e-6.
BOOL DescomponerCadenaCamposNum(const CString& texto, int& codigo, CString& f1, CString& f2, CString& f3, CString& f4,
                                CString& f5);
// The number of a numeric field, in the user's format, else the C one; 0 when neither reads.
double NumeroDeCampo(const CString& campo);
