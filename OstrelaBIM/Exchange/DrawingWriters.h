#pragma once
// The drawing writer of an export type: the ASCII exchange format for its nine versions (types 10
// to 18), each in the layout the writer has for it; none for the types this system cannot write
// (DWG 1 to 9, Collada 35).
#include <memory>

#include "OstrelaBIM/Model/OpenDWG.h"

inline constexpr int kFirstDxfType = 10, kLastDxfType = 18;

std::unique_ptr<bim::COpenDWG> CreateDrawingWriter(const CString& path, int type);

// No library on this platform reads or writes DWG: the box that says so, naming DXF as the way,
// for an import and for an export (nothing saved).
void SayDwgNotAvailable();
void SayDwgNotWritten();
