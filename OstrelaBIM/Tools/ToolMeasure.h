#pragma once
// Point tools on the polyline input that finish at their second click or as a polyline: the span
// direction given to the surfaces under it (9, "dirección"), the distance measure (40,
// "distancia"), the work plane defined on the screen (43, nested in the current tool while the
// grid dialog waits) and the camera path (86, "recorrido de cámara").
#include "OstrelaBIM/Render/WorkPlane.h"
#include "OstrelaBIM/Tools/ToolPolyline.h"

class CToolDirection : public CToolDrawLine {
 public:
  explicit CToolDirection(const ToolIdentity& identity) : CToolDrawLine(identity) {}
  void OnLButtonDown(CIGView& view, UINT flags, POINT point) override;
  // The direction from the base point to the cursor on the surfaces that hold it; none: the
  // message and the tool ended.
  bool FinishInput(CIGView& view) override;
};

// The distance and grid tools: a first click, then a second one elsewhere that finishes.
class CToolTwoPoints : public CToolPolyline {
 public:
  explicit CToolTwoPoints(const ToolIdentity& identity) : CToolPolyline(identity) {}
  void OnLButtonDown(CIGView& view, UINT flags, POINT point) override;
  // The base's keys only.
  void OnKeyDown(CIGView& view, UINT key, UINT repeat, UINT flags) override {
    CToolDraw::OnKeyDown(view, key, repeat, flags);
  }

 protected:
  // The measured segment as a thick stippled line, with the tool's picture (or spheres) above
  // the base point and, after the second click, the cursor point.
  void DrawMeasuredLine(COLORREF colour);
};

class CToolDistance : public CToolTwoPoints {
 public:
  explicit CToolDistance(const ToolIdentity& identity) : CToolTwoPoints(identity) {}
  void DrawRubberBand(CIGView& view) override;
  bool FinishInput(CIGView& view) override;
  // "%sm" with four decimals, and its colour: green level or rising, brown falling.
  CString MeasureText() const;
  COLORREF MeasureColour() const;
};

class CToolDefGrid : public CToolTwoPoints {
 public:
  explicit CToolDefGrid(const ToolIdentity& identity) : CToolTwoPoints(identity) {}
  bool ShowsDistanceLabel() const override { return false; }
  bool UsesGridSnap() const override { return false; }
  bool UsesOrthoMode() const override { return false; }
  CWorkPlane* GetWorkPlaneDefinition() override { return &m_workPlane; }
  void DrawRubberBand(CIGView& view) override;
  // Esc and "&Cancelar": back to the grid dialog, no host event.
  bool EndTool(CIGView* view, bool restart) override;
  bool FinishInput(CIGView& view) override;

 private:
  // The grid dialog again for the view's pane, which reads the plane defined here.
  void BackToGridDialog(CIGView& view);
  CWorkPlane m_workPlane;
};

class CToolCameraPath : public CToolPolyline {
 public:
  explicit CToolCameraPath(const ToolIdentity& identity) : CToolPolyline(identity) {}
  bool FinishInput(CIGView& view) override;
};
