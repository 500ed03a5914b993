#pragma once
// What the projection hands to a drawing-file writer: per projected entity one block with its
// name and base point, and that block's 2D polylines with their colour and layer.
#include <functional>
#include <memory>
#include <vector>

#include "Platform/Core/String.h"
#include "Platform/Core/Types.h"

struct CProjectionPoint2D {
  double x, y;
};

class IProjectionDrawingWriter {
 public:
  virtual ~IProjectionDrawingWriter() = default;
  virtual void BeginBlock(const CString& name, double baseX, double baseY) = 0;
  // A closed polyline also runs from its last point back to its first.
  virtual void AddPolyline(const std::vector<CProjectionPoint2D>& points, bool closed, short color,
                           const CString& layer) = 0;
  // Writes the file; false when nothing could be written.
  virtual bool Save() = 0;
};

// The file, its layer and the values the caller passes on unchanged to the writer.
struct CProjectionDrawingFile {
  CString path, layer;
  int color = 0, style = 0, option = 0;
  BOOL dwg = FALSE;
  int version = 0;
};

// Makes the writer of one file; null when the file cannot be written in its format.
using ProjectionDrawingWriterFactory =
    std::function<std::unique_ptr<IProjectionDrawingWriter>(const CProjectionDrawingFile& file)>;
