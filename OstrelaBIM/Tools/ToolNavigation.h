#pragma once
// CToolDynamicView (1, "vista dinámica"): mouse drags and the wheel as camera motion: orbit, pan
// and zoom, walking in perspective, the world map's pan and zoom. The view lends it the mouse
// while Ctrl or the middle button is held, so it works in the middle of any tool. CToolZoom (2,
// "zoom"): the view zooms to a rectangle of two clicks.
#include "OstrelaBIM/Document/Tool.h"

// T(n): min(n, 20)^2 / 200, the step of n pixels or wheel units before the speed factor.
double NavigationStepTable(int count);

class CToolDynamicView : public CTool {
 public:
  explicit CToolDynamicView(const ToolIdentity& identity);

  int GetCursorId() const override;
  bool IsRepeatable() const override { return false; }
  void OnLButtonDown(CIGView& view, UINT, POINT point) override { PreparePan(view, point); }
  void OnMButtonDown(CIGView& view, UINT, POINT point) override { PreparePan(view, point); }
  void OnMButtonUp(CIGView& view, UINT, POINT point) override { PreparePan(view, point); }
  void OnRButtonUp(CIGView& view, UINT flags, POINT point) override;
  void OnMButtonDblClk(CIGView& view, UINT flags, POINT point) override;
  void OnMouseMove(CIGView& view, UINT flags, POINT point) override;
  void OnMouseWheel(CIGView& view, UINT flags, short delta, POINT point) override;

 private:
  // The pan measures from here: the press point and the zoom it had.
  void PreparePan(CIGView& view, POINT point);
  void ZoomAboutCursor(CIGView& view, int notches, POINT point);

  CVector m_panCentre;
  double m_panSize = 0;
  double m_inverseWidth = 0, m_inverseHeight = 0;
  int m_buttonsSwapped = 0;
};

class CToolZoom : public CTool {
 public:
  explicit CToolZoom(const ToolIdentity& identity) : CTool(identity) {}

  bool ShowsDistanceLabel() const override { return false; }
  bool UsesOrthoMode() const override { return false; }
  void OnLButtonDown(CIGView& view, UINT flags, POINT point) override;
  void OnMouseMove(CIGView& view, UINT flags, POINT point) override;
  void OnRButtonDown(CIGView& view, UINT flags, POINT point) override;
  void DrawRubberBand(CIGView& view) override;
  bool FinishInput(CIGView& view) override;
};
