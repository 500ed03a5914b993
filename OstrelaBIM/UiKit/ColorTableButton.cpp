/*
 * Draws a colour table as a grid of cells and turns mouse input into a selected index or a change
 * of the table. One geometry function serves both painting and hit testing, so a click finds the
 * cell that was drawn there. Changes are queued as dirty indices and the window is invalidated;
 * the next DrawItem repaints those cells on a kept bitmap and copies it to the screen. An empty
 * queue stands for a full repaint, which is how new surfaces and whole-table loads are handled.
 */
#include "OstrelaBIM/UiKit/ColorTableButton.h"

#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/UiKit/ColorBtn.h"
#include "OstrelaBIM/UiKit/res/ChooserResources.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/ColorDialog.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/SysColors.h"

using namespace bimui;

namespace {

constexpr int kMargin = 3;
constexpr int kColumns = 24;
constexpr int kContrastIndex = 7;

// The table loads of the popup menu, by command.
struct TableLoad {
  UINT id;
  void (CColorTable::*load)();
};
// The message map routes the command range from the default load to the grey one here, so these
// ids must lie between those two.
constexpr TableLoad kTableLoads[] = {
    {ID_LOAD_DEFAULT_COLORS, &CColorTable::LoadDefaultColors},
    {ID_LOAD_INVERTED_COLORS, &CColorTable::LoadInvertedColors},
    {ID_LOAD_LIGHT_COLORS, &CColorTable::LoadLightColors},
    {ID_LOAD_PASTEL_COLORS, &CColorTable::LoadPastelColors},
    {ID_LOAD_GREY_COLORS, &CColorTable::LoadGreys},
};

}  // namespace

BEGIN_MESSAGE_MAP(CColorTableButton, CButton)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_CONTEXTMENU()
  ON_COMMAND(ID_CHANGE_PEN_COLOR, &CColorTableButton::OnChangePenColor)
  ON_COMMAND_RANGE(ID_LOAD_DEFAULT_COLORS, ID_LOAD_GREY_COLORS, &CColorTableButton::OnLoadTable)
  ON_COMMAND(ID_IMPORT_COLOR_TABLE, &CColorTableButton::OnImport)
  ON_COMMAND(ID_EXPORT_COLOR_TABLE, &CColorTableButton::OnExport)
END_MESSAGE_MAP()

// Nine double cells across the top; below, 24 columns of two five-row blocks, the even indices
// climbing the upper block and the odd ones descending the lower; 250 to 255 in the top right.
BOOL CColorTableButton::GetCellRect(int index, const CRect& area, CRect& cell) {
  if (index < kFirstIndex || index > kLastIndex) return FALSE;
  const int width = area.Width(), height = area.Height();
  // Whole pixels per column: an area 250 wide gives columns of 10, and the last 10 pixels stay
  // empty.
  const int column = width / kColumns;
  int left = 0, top = 0, cx = column, cy = 0;
  if (index <= 9) {
    left = (index - 1) * 2 * column;
    cx = 2 * column;
    top = height / 100;
    cy = 16 * height / 100;
  } else if (index <= 249) {
    // With a height of 500, cy is 40: index 10 has group 0, row 0 and top 90 + 160 = 250, while 11
    // has the same group and top 300. Index 18, in row 4, reaches top 90, and index 20 starts the
    // next column.
    const int group = (index - 10) / 2, row = group % 5;
    cy = 40 * height / 500;
    left = group / 5 * column;
    top = index % 2 == 0 ? 18 * height / 100 + (4 - row) * cy : 60 * height / 100 + row * cy;
  } else {
    const bool upper = index <= 252;
    // Both rows start at column 21: 250 - 229 and 253 - 232.
    left = (index - (upper ? 229 : 232)) * column;
    top = (upper ? 1 : 9) * height / 100;
    cy = 8 * height / 100;
  }
  cell.SetRect(area.left + left, area.top + top, area.left + left + cx, area.top + top + cy);
  return TRUE;
}

CRect CColorTableButton::CellArea() const {
  CRect area;
  GetClientRect(&area);
  // DrawItem insets by the same margin; a different inset here would shift hits away from the
  // drawn cells.
  area.DeflateRect(kMargin, kMargin);
  return area;
}

int CColorTableButton::HitTest(CPoint pt) const {
  const CRect area = CellArea();
  CRect cell;
  for (int index = kFirstIndex; index <= kLastIndex; ++index)
    if (GetCellRect(index, area, cell) && cell.PtInRect(pt)) return index;
  return -1;
}

void CColorTableButton::SelectIndex(short index) {
  // The old cell is queued before m_nSelected changes, since its sunken frame has to be redrawn as
  // raised.
  m_aDirty.Add(m_nSelected);
  m_nSelected = index;
  m_aDirty.Add(index);
  Invalidate(FALSE);
}

void CColorTableButton::RedrawCell(short index) {
  m_aDirty.Add(index);
  Invalidate(FALSE);
}

void CColorTableButton::RedrawAll() {
  m_aDirty.RemoveAll();
  Invalidate(FALSE);
}

void CColorTableButton::DrawCell(CDC& dc, const CRect& area, int index) const {
  CRect cell;
  if (!m_pColorTable || !GetCellRect(index, area, cell)) return;
  DrawSwatchEdge(dc, cell, index == m_nSelected);
  // Deflating by one pixel lets the fill cover the inner ring of the frame, leaving a one-pixel
  // edge.
  cell.DeflateRect(1, 1);
  dc.FillSolidRect(&cell, m_pColorTable->GetRGB(short(index)));
}

void CColorTableButton::DrawItem(DRAWITEMSTRUCT* drawItem) {
  if (!(drawItem->itemAction & ODA_DRAWENTIRE)) return;
  CDC& dc = *CDC::FromHandle(drawItem->hDC);
  const CRect item(drawItem->rcItem);
  CDC memory;
  if (!memory.CreateCompatibleDC(&dc)) return;
  const CRect drawn(0, 0, item.Width(), item.Height());
  if (m_drawnSize != drawn.Size()) {
    m_drawn.DeleteObject();
    if (!m_drawn.CreateCompatibleBitmap(&dc, drawn.Width(), drawn.Height())) return;
    m_drawnSize = drawn.Size();
    m_aDirty.RemoveAll();  // a new surface holds no cells yet
  }
  CBitmap* old = memory.SelectObject(&m_drawn);
  // Must come before DrawDirtyCells, which empties the queue and with it the difference between a
  // full and a partial repaint.
  if (m_aDirty.IsEmpty()) memory.FillSolidRect(&drawn, ::GetSysColor(COLOR_BTNFACE));
  CRect area(drawn);
  area.DeflateRect(kMargin, kMargin);
  DrawDirtyCells(memory, area);
  dc.BitBlt(item.left, item.top, item.Width(), item.Height(), &memory, 0, 0, SRCCOPY);
  // m_drawn outlives this memory DC, so it is taken out before the DC goes.
  memory.SelectObject(old);
}

void CColorTableButton::DrawDirtyCells(CDC& dc, const CRect& area) {
  if (m_aDirty.IsEmpty()) {
    for (int index = kFirstIndex; index <= kLastIndex; ++index) DrawCell(dc, area, index);
    return;
  }
  for (INT_PTR i = 0; i < m_aDirty.GetSize(); ++i) DrawCell(dc, area, m_aDirty[i]);
  m_aDirty.RemoveAll();
}

bool CColorTableButton::HitSelects(CPoint point) {
  const int index = HitTest(point);
  // A miss clears m_bHit and leaves the selection as it was.
  m_bHit = index > 0;
  if (m_bHit) SelectIndex(short(index));
  return m_bHit != 0;
}

// The press goes on to the button, which tells the dialog of the click.
void CColorTableButton::OnLButtonDown(UINT flags, CPoint point) {
  HitSelects(point);
  CButton::OnLButtonDown(flags, point);
}

void CColorTableButton::OnLButtonDblClk(UINT flags, CPoint point) {
  if (HitSelects(point))
    if (CWnd* parent = GetParent())
      parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_DOUBLECLICKED), LPARAM(m_hWnd));
  CButton::OnLButtonDblClk(flags, point);
}

void CColorTableButton::OnContextMenu(CWnd* window, CPoint point) {
  if (window != this) return;
  CMenu menu;
  if (!menu.LoadMenuIndirect(ColorTableMenu())) return;
  CMenu* popup = menu.GetSubMenu(0);
  if (!popup) return;
  popup->RemoveMenu(0, MF_BYPOSITION);  // "Seleccionar plumilla" belongs to the pens list
  // Kept because the menu command arrives without a position; OnChangePenColor finds the cell from
  // it.
  m_ptMenu = point;
  ScreenToClient(&m_ptMenu);
  popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

void CColorTableButton::OnChangePenColor() {
  // The cell under the right click is changed, which need not be the selected one; -1 means the
  // click fell outside the cells.
  const int index = HitTest(m_ptMenu);
  if (index < kFirstIndex || !m_pColorTable) return;
  CColorDialog dialog(m_pColorTable->GetRGB(short(index)), CC_RGBINIT | CC_FULLOPEN, this);
  if (dialog.DoModal() != IDOK) return;
  m_pColorTable->SetColor(short(index), dialog.GetColor());
  RedrawCell(short(index));
}

void CColorTableButton::OnLoadTable(UINT id) {
  if (!m_pColorTable) return;
  for (const TableLoad& entry : kTableLoads) {
    if (entry.id != id) continue;
    (m_pColorTable->*entry.load)();
    if (id == ID_LOAD_DEFAULT_COLORS) m_pColorTable->SetContrastColor(kContrastIndex);
  }
  RedrawAll();
}

void CColorTableButton::OnImport() {
  if (m_pColorTable && m_pColorTable->Import(this)) RedrawAll();
}

void CColorTableButton::OnExport() {
  if (m_pColorTable) m_pColorTable->Export(this);
}
