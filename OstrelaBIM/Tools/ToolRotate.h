#pragma once
// The rotation and scaling tools: a turn about the work plane's normal through a centre (by the
// cursor's direction, or by the angle between reference points), a turn about an axis of two
// points, and a uniform scale about a base point by the cursor's distance. The angle and scale
// menus and dialogs of the view give fixed values.
#include "OstrelaBIM/Tools/ToolEdit.h"

class CToolRotate2D : public CToolEdit {
 public:
  using CToolEdit::CToolEdit;
  static constexpr UINT kReferenceCommand = 17020;

  bool Activate(CIGDoc& document) override;
  void OnLButtonDown(CIGView& view, UINT flags, POINT point) override;
  void OnMouseMove(CIGView& view, UINT flags, POINT point) override;
  bool RejectsSnapAtBasePoint() const override { return m_referenceMode ? m_referenceCount > 0 : IsInProgress(); }
  void BeforeAngleDialog(CIGView& view) override;
  int ComputeTransform(CIGView& view) override;
  bool OnToolCommand(CIGView& view, UINT id) override;
  bool OnUpdateToolCommand(CIGView& view, CCmdUI& state) override;
  bool PrepareContextMenu(CMenu& popup, CMenu& menu) override;
  void DrawRubberBand(CIGView& view) override;

  virtual CVector GetRotationCentre() const { return m_referenceMode ? m_referenceCentre : m_basePoint; }
  // The frame of the reference points and the angle from the first reference direction to the
  // second; false outside reference mode.
  virtual bool ComputeReferenceRotation(CIGView& view, CMat4x4& frame, double& angle) const;
  bool IsReferenceMode() const { return m_referenceMode != 0; }
  int ReferenceCount() const { return m_referenceCount; }

 private:
  int m_referenceMode = 0;
  int m_referenceCount = 0;
  CVector m_referenceCentre, m_firstReference, m_secondReference, m_targetPoint;
};

class CToolRotate3D : public CToolEdit {
 public:
  using CToolEdit::CToolEdit;
  void OnLButtonDown(CIGView& view, UINT flags, POINT point) override;
  void OnMouseMove(CIGView& view, UINT flags, POINT point) override;
  int ComputeTransform(CIGView& view) override;
  bool PrepareContextMenu(CMenu& popup, CMenu& menu) override;
  void DrawRubberBand(CIGView& view) override;
  // The angle of the cursor about the axis from start to end, measured in the plane through the
  // end perpendicular to the axis.
  virtual double AngleAroundAxis(CIGView& view, const CVector& start, const CVector& end, const CVector& cursor) const;
};

class CToolScale : public CToolMove {
 public:
  using CToolMove::CToolMove;
  void OnMouseMove(CIGView& view, UINT flags, POINT point) override;
  void BeforeScaleDialog(CIGView& view) override;
  int ComputeTransform(CIGView& view) override;
  bool PrepareContextMenu(CMenu& popup, CMenu& menu) override;
};
