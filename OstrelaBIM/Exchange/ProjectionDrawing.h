#pragma once
// The drawing files of the projection: which file, its layer and the values passed on unchanged
// to the drawing writer, and who makes the writer of a file.
#include <functional>
#include <memory>

#include "OstrelaBIM/Model/OpenDWG.h"
#include "Platform/Core/Types.h"

struct CProjectionDrawingFile {
  CString path, layer;
  int color = 0, style = 0, option = 0;
  BOOL dwg = FALSE;
  int version = 0;
};

// Makes the writer of one file; null when the file cannot be written in its format.
using ProjectionDrawingWriterFactory = std::function<std::unique_ptr<bim::COpenDWG>(const CProjectionDrawingFile&)>;
