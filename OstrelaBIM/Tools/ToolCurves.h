#pragma once
// The tools of curved and single-face entities, each a fixed number of clicks with a live
// preview, each parametric variant making its entity on the document's default table: circle
// (15) and cylinder (87, 16 parametric) of centre, radius and height; arc (93) of
// centre, start point and end angle, and the torus sector (94, 95 parametric) along it; sphere
// (82, 83 parametric) of centre and a surface point; 3D face (6, 91 parametric) of four corners.
#include <array>
#include <memory>

#include "OstrelaBIM/Tools/ToolPolyline.h"

class CTorus;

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
  // The circle or cylinder of the centre (in the own system of the normal), radius and height.
  virtual std::unique_ptr<CEntity> MakeCircle(const CVector& centre, const CVector& normal, double radius,
                                              double height) const;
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

class CToolDrawParamCylinder : public CToolDrawCylinder {
 public:
  explicit CToolDrawParamCylinder(const ToolIdentity& identity) : CToolDrawCylinder(identity) {}

 protected:
  // On the document's default table.
  std::unique_ptr<CEntity> MakeCircle(const CVector& centre, const CVector& normal, double radius,
                                      double height) const override;
};

class CToolDrawArc : public CToolDraw {
 public:
  explicit CToolDrawArc(const ToolIdentity& identity) : CToolDraw(identity) {}
  void DrawRubberBand(CIGView& view) override;
  void OnLButtonDown(CIGView& view, UINT flags, POINT point) override;
  void OnMouseMove(CIGView& view, UINT flags, POINT point) override;
  bool FinishInput(CIGView& view) override;

 protected:
  // The angle of a point about the centre in the arc's plane.
  double AngleOf(const CVector& point) const;
  // The dashed lines from the centre to the cursor, and from the start point to the centre.
  void DrawGuides() const;

  CVector m_normal{0, 0, 1};
  double m_radius = 0, m_startAngle = 0, m_endAngle = 0;
};

// The sector of a torus round the centre from the start point to the end angle; its tube radius
// half the torus radius unless the auxiliary state keeps what SetParameter gave.
class CToolDrawTorus : public CToolDrawArc {
 public:
  explicit CToolDrawTorus(const ToolIdentity& identity) : CToolDrawArc(identity) {}
  // The rings and the tube radii of a torus.
  void SetParameter(const CEntity& entity) override;
  void DrawScene(CIGView& view) override;
  void DrawRubberBand(CIGView&) override { DrawGuides(); }
  void OnLButtonDown(CIGView& view, UINT flags, POINT point) override;
  bool FinishInput(CIGView& view) override;

 protected:
  // The entity added for the sector shaped by the input.
  virtual std::unique_ptr<CEntity> MakeTorus(std::unique_ptr<CTorus> shaped) const;

 private:
  // The sector the input gives so far, at its end angle.
  void ShapePreview(CTorus& torus) const;

  double m_outerRadius = 0, m_innerRadius = 0;
  short m_rings = 25, m_divisions = 12;
};

class CToolDrawParamTorus : public CToolDrawTorus {
 public:
  explicit CToolDrawParamTorus(const ToolIdentity& identity) : CToolDrawTorus(identity) {}

 protected:
  std::unique_ptr<CEntity> MakeTorus(std::unique_ptr<CTorus> shaped) const override;
};

class CToolDrawSphere : public CToolDrawLine {
 public:
  explicit CToolDrawSphere(const ToolIdentity& identity) : CToolDrawLine(identity) {}
  void DrawScene(CIGView& view) override;
  void DrawRubberBand(CIGView& view) override;
  void OnLButtonDown(CIGView& view, UINT flags, POINT point) override;
  bool FinishInput(CIGView& view) override;

 protected:
  // The sphere of the centre (the base point) through the cursor point.
  virtual std::unique_ptr<CEntity> MakeSphere(CIGDoc& document) const;
};

class CToolDrawParamSphere : public CToolDrawSphere {
 public:
  explicit CToolDrawParamSphere(const ToolIdentity& identity) : CToolDrawSphere(identity) {}

 protected:
  std::unique_ptr<CEntity> MakeSphere(CIGDoc& document) const override;
};

class CToolDrawFace3D : public CToolDraw {
 public:
  explicit CToolDrawFace3D(const ToolIdentity& identity) : CToolDraw(identity) {}
  void UpdateCursorPosition(CIGView& view, POINT point) override;
  void DrawRubberBand(CIGView& view) override;
  void OnLButtonDown(CIGView& view, UINT flags, POINT point) override;
  void OnMouseMove(CIGView& view, UINT flags, POINT point) override;
  bool FinishInput(CIGView& view) override;

 protected:
  virtual std::unique_ptr<CEntity> MakeFace(CIGDoc& document) const;

  std::array<CVector, 4> m_corners;

 private:
  std::array<POINT, 4> m_cornerWindows{};
};

class CToolDrawParamFace3D : public CToolDrawFace3D {
 public:
  explicit CToolDrawParamFace3D(const ToolIdentity& identity) : CToolDrawFace3D(identity) {}

 protected:
  std::unique_ptr<CEntity> MakeFace(CIGDoc& document) const override;
};
