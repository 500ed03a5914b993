#pragma once
// The drawing calls a metafile context records, in logical units as the caller gave them. The
// device context reports each call here; the EMF and WMF writers turn them into records.
#include <string>
#include <vector>

#include "Platform/Gdi/GdiData.h"

namespace kv::gdi {

enum class MetaOp {
  SetMapMode, SetWindowOrg, SetWindowExt, SetViewportOrg, SetViewportExt,
  SaveDC, RestoreDC, IntersectClipRect, ExcludeClipRect, ResetClip, SelectClipRegion,
  SelectPen, SelectBrush, SelectFont,
  SetTextColor, SetBkColor, SetBkMode, SetTextAlign, SetROP2, SetPolyFillMode, SetStretchBltMode,
  MoveTo, LineTo, Polyline, Polygon, PolyPolygon, PolyBezier, Rectangle, RoundRect, Ellipse, Arc, Pie, Chord,
  SetPixel, TextOut, FillRect, StretchPixels,
};

struct MetaRecord {
  MetaRecord(MetaOp operation, std::vector<int> arguments = {}) : op(operation), values(std::move(arguments)) {}
  MetaOp op;
  std::vector<int> values;         // coordinates, counts, colours and flags in call order
                                   // (SelectClipRegion: the mode, then the region's device rectangles)
  std::string text;                // TextOut: Windows-1252 bytes
  const PenData* pen = nullptr;    // SelectPen
  const BrushData* brush = nullptr;  // SelectBrush, FillRect
  const LOGFONT* font = nullptr;   // SelectFont
  const BYTE* pixels = nullptr;    // StretchPixels: rows top-down, 4 bytes a pixel (blue, green, red, alpha)
};

class MetaRecorder {
 public:
  virtual ~MetaRecorder() = default;
  virtual void Record(const MetaRecord& record) = 0;
};

}  // namespace kv::gdi
