#pragma once
// CToolEdit: the base of the tools that change the selection. It keeps a transform that the tool
// builds from its clicks, shows the selection through it while the tool runs and on finishing
// transforms the selection, or adds transformed copies with "&Crear copia". The simple editing
// tools follow: move, duplicate, symmetry, parallel, extend, corner, break, explode and join.
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Geometry/Mat4x4.h"

class CToolEdit : public CTool {
 public:
  explicit CToolEdit(const ToolIdentity& identity) : CTool(identity) {}

  bool Activate(CIGDoc& document) override { return CTool::Activate(document); }
  bool UsesReferencePoints() const override { return true; }
  bool UsesGridSnap() const override { return true; }
  virtual bool OffersCopyMode() const { return true; }
  bool GetCopyMode() const override { return m_createCopy != 0; }
  void SetCopyMode(bool on) override { m_createCopy = on ? 1 : 0; }
  bool FinishInput(CIGView& view) override;
  void DrawScene(CIGView& view) override;
  void DrawRubberBand(CIGView& view) override;
  void OnRButtonDown(CIGView& view, UINT flags, POINT point) override;
  // In the base: the identity; 0.
  virtual int ComputeTransform(CIGView& view);
  const CMat4x4& Transform() const { return m_transform; }

 protected:
  // The press of the one-click tools: the explicit reference point, then FinishInput.
  void OneClickPress(CIGView& view, UINT flags, POINT point);
  // The base mouse move; a cursor that moved repaints and the anchor follows.
  void TrackMouse(CIGView& view, UINT flags, POINT point);
  // The anchor window position and point take the cursor's.
  void UpdateAnchors();
  // Event 22, then the same tool again in continuous mode or the selection tool.
  void ReportAndRestart(CIGView* view);
  // The tools' line from a to b in their line colour.
  static void DrawToolLine(const CVector& a, const CVector& b);

  int m_createCopy = 0;
  CMat4x4 m_transform;
};

class CToolMove : public CToolEdit {
 public:
  using CToolEdit::CToolEdit;
  void OnLButtonDown(CIGView& view, UINT flags, POINT point) override;
  void OnMouseMove(CIGView& view, UINT flags, POINT point) override;
  void DrawRubberBand(CIGView& view) override;
  int ComputeTransform(CIGView& view) override;
};

class CToolDuplicate : public CToolMove {
 public:
  using CToolMove::CToolMove;
  bool OffersCopyMode() const override { return false; }
  bool FinishInput(CIGView& view) override;
};

class CToolSymmetry : public CToolEdit {
 public:
  using CToolEdit::CToolEdit;
  void OnLButtonDown(CIGView& view, UINT flags, POINT point) override;
  void OnMouseMove(CIGView& view, UINT flags, POINT point) override;
  void DrawRubberBand(CIGView& view) override;
  int ComputeTransform(CIGView& view) override;
};

// The one-click tools: each press finishes.
class CToolOneClick : public CToolEdit {
 public:
  using CToolEdit::CToolEdit;
  void OnLButtonDown(CIGView& view, UINT flags, POINT point) override { OneClickPress(view, flags, point); }
  void OnMouseMove(CIGView& view, UINT flags, POINT point) override { TrackMouse(view, flags, point); }
};

class CToolParallel : public CToolOneClick {
 public:
  using CToolOneClick::CToolOneClick;
  bool OffersCopyMode() const override { return false; }
  void DrawRubberBand(CIGView& view) override;
  bool FinishInput(CIGView& view) override;
};

class CToolExtend : public CToolOneClick {
 public:
  using CToolOneClick::CToolOneClick;
  void DrawRubberBand(CIGView& view) override;
  bool FinishInput(CIGView& view) override;
};

class CToolCorner : public CToolExtend {
 public:
  using CToolExtend::CToolExtend;
  bool PrepareContextMenu(CMenu& popup, CMenu& menu) override;
  bool FinishInput(CIGView& view) override;
};

class CToolBreak : public CToolOneClick {
 public:
  using CToolOneClick::CToolOneClick;
  bool OffersCopyMode() const override { return false; }
  bool FinishInput(CIGView& view) override;
};

// Explode and join act when they start and never wait for input.
class CToolExplode : public CToolEdit {
 public:
  using CToolEdit::CToolEdit;
  bool OffersCopyMode() const override { return false; }
  bool Activate(CIGDoc& document) override;
};

class CToolJoin : public CToolEdit {
 public:
  using CToolEdit::CToolEdit;
  bool OffersCopyMode() const override { return false; }
  bool Activate(CIGDoc& document) override;
};
