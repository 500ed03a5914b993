#pragma once
// The tools that put one thing into the model with a click or two: a raster image or an external
// link held by the tool (its grip on the cursor), the clipboard's entities carried by the centre
// of their plan at their lowest level, a point (a light with Shift and the Windows key, a stamped
// label with Shift), and the identification of a point's coordinates.
#include <memory>
#include <vector>

#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaBIM/Tools/ToolDraw.h"

class CEntity;

// The image and link tools: the held entity follows the cursor by one of nine grips.
class CToolHeldEntity : public CToolDraw {
 public:
  static constexpr int kGripCount = 9;

  explicit CToolHeldEntity(const ToolIdentity& identity);
  ~CToolHeldEntity() override;

  void OnLButtonDown(CIGView& view, UINT flags, POINT point) override;
  void OnMouseMove(CIGView& view, UINT flags, POINT point) override { FollowCursor(view, flags, point); }
  void OnKeyDown(CIGView& view, UINT key, UINT repeat, UINT flags) override;
  bool NextGrip(CIGView& view) override;
  bool CanNextGrip() const override { return true; }
  bool PrepareContextMenu(CMenu& popup, CMenu& menu) override;
  bool FinishInput(CIGView& view) override;
  // The work plane's placement of the grip point on the cursor.
  virtual void ComputeTransform(CIGView& view);
  // The grip point of the grip index in the held entity's plan extent.
  virtual void ComputeGripPoint();

  CEntity* HeldEntity() const { return m_held.get(); }
  int GripIndex() const { return m_gripIndex; }
  const CVector& GripPoint() const { return m_gripPoint; }

 protected:
  void FollowCursor(CIGView& view, UINT flags, POINT point);
  // The plan extent of the held entity: (min x, min y) and (max x, max y).
  virtual void GetPlanExtent(CVector& low, CVector& high) const;
  void DrawHeld(CIGView& view);
  // After the held entity is placed: the view's depth range, for instance.
  virtual void AfterPlacing(CIGView&) {}

  std::unique_ptr<CEntity> m_held;
  CMat4x4 m_placement;
  int m_gripIndex = 0;
  CVector m_gripPoint{0, 0, 0};
};

class CToolRasterImage : public CToolHeldEntity {
 public:
  using CToolHeldEntity::CToolHeldEntity;
  // The image file the user picks; the file dialog by default (tests put their own).
  static CString (*&ChooseImageFile())(CWnd* parent);

  bool Activate(CIGDoc& document) override;
  void DrawScene(CIGView& view) override { DrawHeld(view); }

 protected:
  void GetPlanExtent(CVector& low, CVector& high) const override;
};

class CToolExternalLink : public CToolHeldEntity {
 public:
  using CToolHeldEntity::CToolHeldEntity;
  bool Activate(CIGDoc& document) override;
  void DrawRubberBand(CIGView& view) override { DrawHeld(view); }

 protected:
  void AfterPlacing(CIGView& view) override;
};

class CToolPaste : public CToolDraw {
 public:
  explicit CToolPaste(const ToolIdentity& identity);
  ~CToolPaste() override;

  bool Activate(CIGDoc& document) override;
  void OnLButtonDown(CIGView& view, UINT flags, POINT point) override;
  void OnMouseMove(CIGView& view, UINT flags, POINT point) override;
  bool BasePointFollowsCursor() const override { return false; }
  void DrawScene(CIGView& view) override;
  bool PrepareContextMenu(CMenu& popup, CMenu& menu) override;
  bool FinishInput(CIGView& view) override;
  bool PasteAtOriginalPlace(CIGView& view) override;

  const std::vector<CEntity*>& PastedEntities() const { return m_entities; }

 private:
  void ComputeTransform();
  void DeleteEntities();
  void Insert(CIGView& view);

  CMat4x4 m_transform;
  std::vector<CEntity*> m_entities;
};

class CToolPoint : public CToolDraw {
 public:
  using CToolDraw::CToolDraw;
  // "Coordenadas de la marca:\nX = %.15f\nY = %.15f\nZ = %.15f".
  static CString MarkText(const CVector& point);

  void OnLButtonDown(CIGView& view, UINT flags, POINT point) override;
  void OnMouseMove(CIGView& view, UINT flags, POINT point) override;
  bool PrepareContextMenu(CMenu& popup, CMenu& menu) override;
  bool FinishInput(CIGView& view) override;
  std::uint64_t GetCreatedEntityType() const override { return 2; }

 private:
  UINT m_pressFlags = 0;
};

class CToolIdPoint : public CToolDraw {
 public:
  explicit CToolIdPoint(const ToolIdentity& identity) : CToolDraw(identity) { m_splitWhileDrawing = 1; }
  void OnLButtonDown(CIGView& view, UINT flags, POINT point) override;
  bool FinishInput(CIGView& view) override;
};
