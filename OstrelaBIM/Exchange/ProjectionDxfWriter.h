#pragma once
// The projection's drawing files in the drawing-exchange format: each entity's block of 2D
// polylines defined and inserted at its base point, on the file's layer in the file's colour. A
// file asked for as DWG gets no writer (the format is not available).
#include <memory>

#include "OstrelaBIM/Exchange/ProjectionDrawing.h"

std::unique_ptr<IProjectionDrawingWriter> CreateProjectionDxfWriter(const CProjectionDrawingFile& file);
