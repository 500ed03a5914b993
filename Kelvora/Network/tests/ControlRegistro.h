#pragma once
// A control registered under the class ids of the 3D and the document controls that records every call the network makes
// (method and arguments, one text line each) and answers as the real control would for what the
// callers read back: new ids, rotation matrices and transformed points.
#include "Platform/Com/Dispatch.h"

// The extra method through which a test reads the recorded lines ("\n" after each) and empties them.
inline constexpr DISPID kDispRegistro = 9001;
