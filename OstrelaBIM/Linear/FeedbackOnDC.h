#pragma once
// Glyphs that GL draws (hinges, local axes, point markers) brought onto a device context: the
// drawing runs in GL feedback mode and its records are handed back as device points.
#include <functional>
#include <vector>

#include "Platform/Core/Geometry.h"
#include "Platform/Core/Types.h"

struct FeedbackRecord {
  enum class Kind { kPassThrough, kPolygon, kLine };
  Kind kind;
  DWORD value;                // of a pass-through record
  std::vector<POINT> points;  // of a polygon, or the two ends of a line segment
};
using FeedbackVisitor = std::function<void(const FeedbackRecord& record)>;

// Runs the drawing in feedback mode (4096 values, 2D layout) and hands each pass-through, polygon
// and line segment record to the visitor (a driver may give independent lines as either line
// token, so both count), its points in the device's rows downward from the top of the GL
// viewport, so that they land where GL shows them; every other record is stepped over. A pass
// that overflows the buffer hands nothing.
void PaintFeedbackOnDC(const std::function<void()>& draw, const FeedbackVisitor& visit);
