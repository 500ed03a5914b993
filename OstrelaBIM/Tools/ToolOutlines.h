#pragma once
// The outline tools that make no surface of their outline: the area measure (42, "área"), the
// shaft cut into the surface under it (8, "hueco"), the surface load (17, "carga superficial") and
// the drop panel in a slab (88, "ábaco en superficie"). The last three put what they make into the
// surface the outline lies in, and end the tool with a message when no surface takes it.
#include "OstrelaBIM/Tools/ToolSurface.h"

class CToolArea : public CToolSurface {
 public:
  explicit CToolArea(const ToolIdentity& identity) : CToolSurface(identity) {}
  // Every activation projects the points onto the plane of the first ones.
  bool Activate(CIGDoc& document) override;
  bool OffersSplitWhileDrawing() const override { return false; }
  void DrawRubberBand(CIGView& view) override;
  bool FinishInput(CIGView& view) override;
};

class CToolShaft : public CToolSurface {
 public:
  explicit CToolShaft(const ToolIdentity& identity) : CToolSurface(identity) {}
  bool OffersSplitWhileDrawing() const override { return false; }
  bool FinishInput(CIGView& view) override;
};

class CToolSLoad : public CToolSurface {
 public:
  explicit CToolSLoad(const ToolIdentity& identity) : CToolSurface(identity) {}
  bool OffersSplitWhileDrawing() const override { return false; }
  // Close, finish and undo; no point rules.
  bool PrepareContextMenu(CMenu& popup, CMenu& menu) override;
  // One point or more: a point, line or (closed) area load.
  bool FinishInput(CIGView& view) override;
};

class CToolSurfaceContained : public CToolSurface {
 public:
  explicit CToolSurfaceContained(const ToolIdentity& identity) : CToolSurface(identity) {}
};

class CToolSurfaceContainedAbacus : public CToolSurfaceContained {
 public:
  explicit CToolSurfaceContainedAbacus(const ToolIdentity& identity) : CToolSurfaceContained(identity) {}
  // With waffle slabs selected, offers their automatic drop panels instead of an outline.
  bool Activate(CIGDoc& document) override;
  bool FinishInput(CIGView& view) override;
};
