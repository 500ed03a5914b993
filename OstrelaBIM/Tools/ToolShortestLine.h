#pragma once
// CToolShortestLine (10, "línea más corta"): at its start, the shortest segment between the
// selected entities becomes a new line; then it gives the input back.
#include "OstrelaBIM/Tools/ToolDraw.h"

class CToolShortestLine : public CToolDraw {
 public:
  explicit CToolShortestLine(const ToolIdentity& identity) : CToolDraw(identity) {}
  bool Activate(CIGDoc& document) override;
};
