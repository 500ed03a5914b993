#pragma once
// The block tools: the definition of a block from the selection with a base point and the
// connection points clicked after it (or, with one reference and loose entities selected, the
// loose entities added to that reference's block), and the insertion of a reference of a chosen
// block, its current connection point on the cursor, a second click orienting its X axis.
#include <memory>
#include <vector>

#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaBIM/Tools/ToolDraw.h"

class CBlock;

class CToolBlockDef : public CToolDraw {
 public:
  static constexpr double kCoincidence = 0.001;

  explicit CToolBlockDef(const ToolIdentity& identity) : CToolDraw(identity) {}

  void ResetInput() override;
  bool Activate(CIGDoc& document) override;
  void OnLButtonDown(CIGView& view, UINT flags, POINT point) override;
  void DrawRubberBand(CIGView& view) override;
  bool PrepareContextMenu(CMenu& popup, CMenu& menu) override;
  bool FinishInput(CIGView& view) override;
  virtual void ClearConnectionPoints() { m_connectionPoints.clear(); }
  virtual bool HasConnectionPointAt(const CVector& point) const;

  const std::vector<std::unique_ptr<CVector>>& ConnectionPoints() const { return m_connectionPoints; }

 private:
  // The loose entities of the selection added to the one selected reference's block, when the user
  // agrees; false when the selection is not so or the user said no.
  bool AddLooseEntitiesToBlock(CIGDoc& document);
  // The refusal of a definition: event 21, continuous mode off, the selection tool back.
  void Refuse(CIGView& view);

  std::vector<std::unique_ptr<CVector>> m_connectionPoints;
};

class CToolBlockRefInsert : public CToolDraw {
 public:
  static constexpr int kDefaultCategory = 1000;

  explicit CToolBlockRefInsert(const ToolIdentity& identity) : CToolDraw(identity) { m_splitWhileDrawing = 1; }

  bool Activate(CIGDoc& document) override;
  bool ActivateInView(CIGView& view) override;
  void UpdateCursorPosition(CIGView& view, POINT point) override;
  void OnLButtonDown(CIGView& view, UINT flags, POINT point) override;
  void OnMouseMove(CIGView& view, UINT flags, POINT point) override;
  void OnKeyDown(CIGView& view, UINT key, UINT repeat, UINT flags) override;
  void DrawScene(CIGView& view) override;
  void DrawRubberBand(CIGView& view) override;
  bool PrepareContextMenu(CMenu& popup, CMenu& menu) override;
  bool FinishInput(CIGView& view) override;
  void SetAngleArgument(double angle) override;
  void BeforeAngleDialog(CIGView& view) override;
  void SetParameter(const CEntity& entity) override;
  void ToggleConnectionPoints() override { m_showConnectionPoints = !m_showConnectionPoints; }
  bool AreConnectionPointsShown() const override { return m_showConnectionPoints != 0; }
  bool CanShowConnectionPoints() const override { return true; }
  bool NextGrip(CIGView& view) override;
  bool CanNextGrip() const override { return m_block != nullptr; }
  std::uint64_t GetCreatedEntityType() const override { return 2048; }
  virtual int ComputeTransform(CIGView& view);
  virtual CString GetBlockName() const;
  // Forgets the block too, so that the next start chooses one.
  void ResetName() override;

  CBlock* Block() const { return m_block; }
  int GripIndex() const { return m_gripIndex; }
  const CMat4x4& Insertion() const { return m_insertion; }

 private:
  // The insertion frame from the base point, the X axis and the normal, the grip on the base point.
  void PlaceFrame(const CVector& normal);

  int m_noBlock = 1;
  CMat4x4 m_insertion, m_scale;
  CBlock* m_block = nullptr;
  int m_category = kDefaultCategory;
  int m_gripIndex = 0;
  int m_showConnectionPoints = 1;
  std::vector<CVector> m_gripPoints;
  CVector m_axisX{1, 0, 0}, m_axisY{0, 1, 0}, m_axisZ{0, 0, 1};
  POINT m_axisXWindow{0, 0}, m_axisYWindow{0, 0}, m_axisZWindow{0, 0};
};
