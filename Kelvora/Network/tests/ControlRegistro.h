#pragma once
// A control registered under the class ids of the 3D and the document controls that records every call the network makes
// (method and arguments, one text line each) and answers as the real control would for what the
// callers read back: new ids, rotation matrices and transformed points.
#include "Platform/Com/Dispatch.h"

// The extra method through which a test reads the recorded lines ("\n" after each) and empties them.
inline constexpr DISPID kDispRegistro = 9001;
// The same for every call as it arrived, before any conversion: "id kind value ..." (kinds I2, I4,
// R8, BSTR, BOOL; "&" before a by-reference kind, whose first value is shown). Methods outside the
// control's own table are taken too and answer an empty value.
inline constexpr DISPID kDispLlamadas = 9002;
// Makes the control refuse (answer 0 to) every block and line it is asked to create, or stop refusing.
inline constexpr DISPID kDispRechazar = 9003;
