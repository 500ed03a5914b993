#pragma once
// The tools of curved and single-face entities, each a fixed number of clicks with a live
// preview: circle (15) and cylinder (87, 16 parametric) of centre, radius and height; arc (93) of
// centre, start point and end angle; sphere (82, 83 parametric) of centre and a surface point;
// 3D face (6, 91 parametric) of four corners.
#include <array>

#include "OstrelaBIM/Tools/ToolPolyline.h"

class CToolDrawCircle : public CToolDraw {
 public:
  explicit CToolDrawCircle(const ToolIdentity& identity) : CToolDraw(identity) {}
  void DrawScene(CIGView& view) override;
  void DrawRubberBand(CIGView& view) override;
  void OnLButtonDown(CIGView& view, UINT flags, POINT point) override;
  void OnMouseMove(CIGView& view, UINT flags, POINT point) override;
  bool FinishInput(CIGView& view) override;

 protected:
  // The click rule and a second point other than the base; false when the click is ignored.
  bool TakePoint(CIGView& view, UINT flags, POINT point);
  // The unit normal of the pane's work plane (as it is when null).
  CVector PlaneNormal(CIGView& view) const;
  // The height: the cursor's signed distance from the work plane, or the default height.
  double Height(CIGView& view) const;
};

class CToolDrawCylinder : public CToolDrawCircle {
 public:
  explicit CToolDrawCylinder(const ToolIdentity& identity) : CToolDrawCircle(identity) {}
  bool UsesHeightInput() const override { return GetInputState() == 2; }
  void OnLButtonDown(CIGView& view, UINT flags, POINT point) override;
  bool PrepareContextMenu(CMenu& popup, CMenu& menu) override;
  bool EnterHeight(CIGView& view) override;
  bool FinishInput(CIGView& view) override;
};

class CToolDrawArc : public CToolDraw {
 public:
  explicit CToolDrawArc(const ToolIdentity& identity) : CToolDraw(identity) {}
  void DrawRubberBand(CIGView& view) override;
  void OnLButtonDown(CIGView& view, UINT flags, POINT point) override;
  void OnMouseMove(CIGView& view, UINT flags, POINT point) override;
  bool FinishInput(CIGView& view) override;

 private:
  // The angle of a point about the centre in the arc's plane.
  double AngleOf(const CVector& point) const;

  CVector m_normal{0, 0, 1};
  double m_radius = 0, m_startAngle = 0, m_endAngle = 0;
};

class CToolDrawSphere : public CToolDrawLine {
 public:
  explicit CToolDrawSphere(const ToolIdentity& identity) : CToolDrawLine(identity) {}
  void DrawScene(CIGView& view) override;
  void DrawRubberBand(CIGView& view) override;
  void OnLButtonDown(CIGView& view, UINT flags, POINT point) override;
  bool FinishInput(CIGView& view) override;
};

class CToolDrawFace3D : public CToolDraw {
 public:
  explicit CToolDrawFace3D(const ToolIdentity& identity) : CToolDraw(identity) {}
  void UpdateCursorPosition(CIGView& view, POINT point) override;
  void DrawRubberBand(CIGView& view) override;
  void OnLButtonDown(CIGView& view, UINT flags, POINT point) override;
  void OnMouseMove(CIGView& view, UINT flags, POINT point) override;
  bool FinishInput(CIGView& view) override;

 private:
  std::array<CVector, 4> m_corners;
  std::array<POINT, 4> m_cornerWindows{};
};
