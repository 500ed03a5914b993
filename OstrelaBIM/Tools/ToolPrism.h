#pragma once
// The tools that extrude an outline drawn as with the surface tool: CToolPrism (11, "prisma") and
// CToolParamPrism (12), a prism of a base and a height; CToolPyramid (18, "pirámide"), a pyramid
// of a base and an apex above its centroid; CToolWall (80, "cerramiento"), walls along a polyline.
// The height comes from a further click (input state 2), the height dialog or the default height.
#include <memory>

#include "OstrelaBIM/Tools/ToolSurface.h"

class CToolPrism : public CToolSurface {
 public:
  explicit CToolPrism(const ToolIdentity& identity) : CToolSurface(identity) { SetDefaultHeight(3.0); }

  bool UsesHeightInput() const override { return GetInputState() == 2; }
  bool OffersSplitWhileDrawing() const override { return false; }
  void SetParameter(const CEntity& entity) override;
  void DrawScene(CIGView& view) override;
  void DrawRubberBand(CIGView& view) override;
  void OnLButtonDown(CIGView& view, UINT flags, POINT point) override;
  void OnMouseMove(CIGView& view, UINT flags, POINT point) override;
  void OnKeyDown(CIGView& view, UINT key, UINT repeat, UINT flags) override;
  bool PrepareContextMenu(CMenu& popup, CMenu& menu) override;
  bool FinishInput(CIGView& view) override;
  bool EnterHeight(CIGView& view) override;

 protected:
  // The height dialog with the label and the default height; false when cancelled.
  bool AskHeight(CIGView& view, const char* label);
  // The solid of the outline and the height.
  virtual std::unique_ptr<CEntity> MakePrism(CIGDoc& document, double height) const;
};

// The prism made parametric, on the document's default table.
class CToolParamPrism : public CToolPrism {
 public:
  explicit CToolParamPrism(const ToolIdentity& identity) : CToolPrism(identity) {}

 protected:
  std::unique_ptr<CEntity> MakePrism(CIGDoc& document, double height) const override;
};

class CToolPyramid : public CToolPrism {
 public:
  explicit CToolPyramid(const ToolIdentity& identity) : CToolPrism(identity) {}

  void SetParameter(const CEntity&) override {}
  void DrawScene(CIGView& view) override;
  void OnKeyDown(CIGView& view, UINT key, UINT repeat, UINT flags) override {
    CToolSurface::OnKeyDown(view, key, repeat, flags);
  }
  bool PrepareContextMenu(CMenu& popup, CMenu& menu) override;
  bool FinishInput(CIGView& view) override;
  bool EnterHeight(CIGView& view) override;

 private:
  CVector Centroid() const;
};

class CToolWall : public CToolSurface {
 public:
  explicit CToolWall(const ToolIdentity& identity) : CToolSurface(identity) { SetDefaultHeight(3.0); }

  bool OffersSplitWhileDrawing() const override { return false; }
  void SetParameter(const CEntity& entity) override;
  bool UndoLastPoint(CIGView& view) override;
  void DrawScene(CIGView& view) override;
  void OnLButtonDown(CIGView& view, UINT flags, POINT point) override;
  void OnMouseMove(CIGView& view, UINT flags, POINT point) override;
  bool PrepareContextMenu(CMenu& popup, CMenu& menu) override;
  bool FinishInput(CIGView& view) override;
  bool EnterHeight(CIGView& view) override;

 private:
  // Vertical for two points or an outline without a plane.
  CVector WallNormal() const;

  double m_height = 3.0, m_thickness = 0.1, m_eccentricity = 0;
};
