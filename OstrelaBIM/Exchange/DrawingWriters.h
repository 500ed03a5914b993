#pragma once
// The drawing writer of an export type: the ASCII exchange format for its ten versions (types 10
// to 18, all in one layout); none for the types this system cannot write (DWG 1 to 9, Collada 35).
#include <memory>

#include "OstrelaBIM/Model/OpenDWG.h"

inline constexpr int kFirstDxfType = 10, kLastDxfType = 18;

std::unique_ptr<bim::COpenDWG> CreateDrawingWriter(const CString& path, int type);

// No library on this platform writes or reads DWG: the box that says so, naming DXF as the way.
void SayDwgNotAvailable();
