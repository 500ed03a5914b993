#pragma once
// CToolSel: the default tool of the view. A click picks an entity (Shift toggles it), a drag on
// empty space selects with a window (left to right) or a crossing rectangle (right to left), a
// press on a grip of the selection drags that vertex, and the right button opens the view's menu
// with the entities under the cursor listed. CToolCopyProperties picks the targets of a property
// copy the host makes.
#include <vector>

#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Model/EntsGroup.h"

class CToolSel : public CTool {
 public:
  // The flag word the copy-properties tool passes: no Shift, the selection is never cleared and
  // no grip is dragged.
  static constexpr UINT kKeepSelectionFlags = 0x80000000;
  // The listing submenus' commands.
  static constexpr UINT kSelectListed = 34800, kPropertiesOfListed = 34900;
  static constexpr int kMaxListed = 99;

  explicit CToolSel(const ToolIdentity& identity);

  int GetCursorId() const override { return m_cursorId; }
  void ResetInput() override;
  bool UsesReferencePoints() const override { return IsDraggingGrip() && !m_rubberBand; }
  bool UsesGridSnap() const override { return UsesReferencePoints(); }
  bool UsesOrthoMode() const override { return UsesReferencePoints(); }
  bool ShowsHoverInfo() const override { return IsIdle(); }
  bool NudgesSelection() const override { return IsIdle(); }
  bool ShowsDistanceLabel() const override { return false; }
  bool HighlightsEntityUnderCursor() const override;
  bool IsRepeatable() const override { return false; }

  void OnLButtonDown(CIGView& view, UINT flags, POINT point) override;
  void OnLButtonUp(CIGView& view, UINT flags, POINT point) override;
  void OnMouseMove(CIGView& view, UINT flags, POINT point) override;
  void OnLButtonDblClk(CIGView& view, UINT flags, POINT point) override;
  void OnRButtonDown(CIGView& view, UINT flags, POINT point) override;
  void OnKeyDown(CIGView& view, UINT key, UINT repeat, UINT flags) override;
  void OnMenuSelect(CIGView& view, UINT item, UINT flags, CMenu* menu) override;
  void DrawScene(CIGView& view) override;
  void DrawRubberBand(CIGView& view) override;
  // The end of a grip drag: the vertex moves to the cursor.
  bool FinishInput(CIGView& view) override;

  bool DeleteVertex(CIGView& view) override;
  bool CanDeleteVertex(CIGView& view) override;
  bool InsertVertex(CIGView& view) override;
  bool CanInsertVertex(CIGView& view) override;
  bool ToggleVisibleEdge(CIGView& view) override;
  bool CanToggleVisibleEdge(CIGView& view) override;
  bool IsVisibleEdge(CIGView& view) override;
  bool OnCommandRange34800(CIGView& view, UINT id) override;
  bool OnCommandRange34900(CIGView& view, UINT id) override;

  virtual bool IsDraggingGrip() const { return GetInputState() == 1; }
  // Mode 2: cursor 498 and 16 x 16 pixels; 1: 499 and 12 x 12; any other: 500 and 8 x 8.
  int SetPickAperture(int mode) override;

  // For tests: what the last press or rectangle picked, and the entities the last menu listed.
  const std::vector<int>& PickedHandles() const { return m_picked; }
  const std::vector<int>& ListedHandles() const { return m_listed; }
  bool IsRubberBandActive() const { return m_rubberBand != 0; }
  const CEntsGroup& GripGroup() const { return m_gripGroup; }

 protected:
  bool IsIdle() const { return GetInputState() == 0 && !m_rubberBand; }
  bool IsShift(UINT flags) const { return (flags & MK_SHIFT) != 0 && !(flags & kKeepSelectionFlags); }
  bool MayClear(UINT flags) const { return !(flags & (MK_SHIFT | kKeepSelectionFlags)); }
  // The selection cleared with redraw unless Shift or the keep flag is given.
  void ClearUnlessKept(UINT flags);
  // The grip of the selection within the aperture of the cursor's window position, if any.
  bool FindGripAtCursor(CIGView& view, CVector& grip) const;
  void PressOnEntity(CIGView& view, UINT flags, int handle);
  void SelectInRectangle(CIGView& view, UINT flags, POINT end);
  // The menus of the right button (ToolSelMenus.cpp).
  void ShowGripMenu(CIGView& view, POINT at);
  void ShowViewMenu(CIGView& view, POINT at);
  // A submenu of the entities under the point, commands from first; false when none is listed.
  bool BuildListing(CIGView& view, POINT at, UINT first, CMenu& submenu);
  // Every listed entity back to the state it had when the menu was built.
  void RestoreListedStates();
  void ForgetListing();

  int m_cursorId = 500;
  int m_apertureWidth = 8, m_apertureHeight = 8;
  HMENU m_selectMenu = nullptr, m_propertiesMenu = nullptr;
  std::vector<int> m_listed, m_listedWereSelected;
  int m_rubberBand = 0;
  std::vector<int> m_picked;
  CEntsGroup m_gripGroup;
};

class CToolCopyProperties : public CToolSel {
 public:
  explicit CToolCopyProperties(const ToolIdentity& identity) : CToolSel(identity) {}

  bool Activate(CIGDoc& document) override;
  void OnLButtonDown(CIGView& view, UINT flags, POINT point) override;
  void OnLButtonUp(CIGView& view, UINT flags, POINT point) override;
  void OnRButtonDown(CIGView& view, UINT flags, POINT point) override;
  bool HighlightsEntityUnderCursor() const override { return false; }
  int GetCopyHandle() const override { return m_sourceId; }
  int GetSourceId() const { return m_sourceId; }
  bool IsSourceAnEntity() const { return m_sourceIsEntity != 0; }

 private:
  // The picked entities other than the source (or their groups) selected, then event 15.
  void ApplyTargets();

  int m_sourceId = 0;
  int m_sourceIsEntity = 1;
};
