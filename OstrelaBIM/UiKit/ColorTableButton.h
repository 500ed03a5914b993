#pragma once
// CColorTableButton: the 255 entries of a colour table as cells on an owner-drawn button, one of
// them selected; its popup menu changes an entry or loads, imports and exports the whole table.
#include "Platform/Core/Array.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/OwnerDraw.h"

class CColorTable;
class CDC;

class CColorTableButton : public CButton {
 public:
  static constexpr int kFirstIndex = 1, kLastIndex = 255;

  CColorTable* m_pColorTable = nullptr;  // not owned
  short m_nSelected = 7;
  int m_bHit = 0;  // the last left click hit a cell
  CArray<int, int> m_aDirty;  // indices whose cells must be redrawn; empty: every cell
  CPoint m_ptMenu;  // client position of the last right click

  // The cell of an index within area; FALSE for an index without a cell.
  static BOOL GetCellRect(int index, const CRect& area, CRect& cell);
  // The index (1 to 255) whose cell holds pt (client coordinates), or -1.
  int HitTest(CPoint pt) const;
  void SelectIndex(short index);
  // Repaints the cell of an entry whose colour changed.
  void RedrawCell(short index);
  void DrawCell(CDC& dc, const CRect& area, int index) const;
  void DrawItem(DRAWITEMSTRUCT* drawItem) override;

 protected:
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonDblClk(UINT flags, CPoint point);
  void OnContextMenu(CWnd* window, CPoint point);
  void OnChangePenColor();
  void OnLoadTable(UINT id);
  void OnImport();
  void OnExport();
  DECLARE_MESSAGE_MAP()

 private:
  CRect CellArea() const;
  // Repaints every cell, after the whole table changed.
  void RedrawAll();
  void DrawDirtyCells(CDC& dc, const CRect& area);

  // The palette as last drawn: the toolkit hands each drawing a fresh surface, so the cells not
  // redrawn are kept here.
  CBitmap m_drawn;
  CSize m_drawnSize;
  bool HitSelects(CPoint point);
};
