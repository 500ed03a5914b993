/*
 * Lays out, paints and hit-tests a grid of square swatches with a button below it and optionally
 * one above. Positions are not stored: GridTop, CellSide and CellRect work them out from the
 * client size, the palette and the column count, so painting and clicking agree. A swatch click,
 * the automatic button and an accepted colour dialog all end in Choose, which stores the colour
 * and then tells the parent.
 */
#include "Platform/Ui/ColorBar.h"

#include <algorithm>

#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/ColorDialog.h"
#include "Platform/Ui/Peer.h"

namespace {

constexpr int kMargin = 2;
constexpr COLORREF kCellBorder = 0x808080;
constexpr COLORREF kChosenMark = 0x000000;
constexpr COLORREF kFace = 0xF0F0F0;  // the face colour of dialogs
constexpr int kButtonHeight = 24;
constexpr int kCustomColours = 16;
// One array serves every bar in the program, and its static storage outlives any dialog that is
// given its address.
COLORREF g_customColours[kCustomColours] = {};  // kept between runs of the colour dialog

}  // namespace

BEGIN_MESSAGE_MAP(CMFCColorBar, CWnd)
  ON_WM_PAINT()
  ON_WM_LBUTTONDOWN()
  ON_BN_CLICKED(CMFCColorBar::kOtherId, &CMFCColorBar::OnOther)
  ON_BN_CLICKED(CMFCColorBar::kAutomaticId, &CMFCColorBar::OnAutomatic)
END_MESSAGE_MAP()

BOOL CMFCColorBar::Create(CWnd* parent, const CRect& rect, UINT id, int columns, std::vector<COLORREF> palette,
                          COLORREF chosen, const char* otherText) {
  m_palette = std::move(palette);
  // At least 1, because the layout divides by it.
  m_columns = std::max(1, columns);
  m_color = chosen;
  if (!CWnd::Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, parent, id)) return FALSE;
  if (!m_automaticText.IsEmpty())
    m_automaticButton.Create(m_automaticText, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                             CRect(kMargin, kMargin, rect.Width() - kMargin, kMargin + kButtonHeight), this,
                             kAutomaticId);
  // Rounds up so that a partly filled last row counts: 40 colours in 12 columns give (40 + 11) /
  // 12 = 4 rows. CellSide reads the client area, so this has to follow the creation of the window.
  const int rows = (int(m_palette.size()) + m_columns - 1) / m_columns;
  const int y = GridTop() + rows * CellSide() + kMargin;
  m_other.Create(otherText, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                 CRect(kMargin, y, rect.Width() - kMargin, y + kButtonHeight), this, kOtherId);
  return TRUE;
}

void CMFCColorBar::EnableAutomaticButton(const char* text, COLORREF automatic) {
  m_automaticText = text;
  m_automatic = automatic;
}

int CMFCColorBar::GridTop() const { return m_automaticText.IsEmpty() ? kMargin : 2 * kMargin + kButtonHeight; }

int CMFCColorBar::CellSide() const {
  CRect client;
  GetClientRect(&client);
  const int rows = (int(m_palette.size()) + m_columns - 1) / m_columns;
  if (rows == 0) return 1;
  // Room is left under the grid for the button.
  const int height = client.Height() - GridTop() - 2 * kMargin - kButtonHeight;
  // The tighter direction decides. A 148 by 124 client with 40 colours in 8 columns and no
  // automatic button gives 144 / 8 = 18 across and 94 / 5 = 18 down. A client too small for the
  // grid still gives 1.
  return std::max(1, std::min((client.Width() - 2 * kMargin) / m_columns, height / rows));
}

void CMFCColorBar::Choose(COLORREF color) {
  SetColor(color);
  // Sent after the colour is stored, so the parent's handler can read it with GetColor. Picking
  // the current colour again also sends it, while a plain SetColor tells nobody.
  if (CWnd* parent = GetParent()) parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), 0), LPARAM(m_hWnd));
}

void CMFCColorBar::OnOther() {
  CColorDialog dialog(m_color, CC_FULLOPEN | CC_RGBINIT, this);
  dialog.m_cc.lpCustColors = g_customColours;
  if (dialog.DoModal() == IDOK) Choose(dialog.GetColor());
}

void CMFCColorBar::SetColor(COLORREF color) {
  m_color = color;
  if (m_hWnd) Invalidate(FALSE);
}

CRect CMFCColorBar::CellRect(int index) const {
  const int side = CellSide();
  const int x = kMargin + (index % m_columns) * side, y = GridTop() + (index / m_columns) * side;
  return CRect(x, y, x + side, y + side);
}

int CMFCColorBar::CellAt(CPoint point) const {
  // The right and bottom edges of a cell belong to its neighbours, so a point falls in one cell at
  // most; the empty end of the last row gives -1.
  for (int i = 0; i < int(m_palette.size()); ++i)
    if (CellRect(i).PtInRect(point)) return i;
  return -1;
}

void CMFCColorBar::OnPaint() {
  CRect update;
  auto* cr = static_cast<cairo_t*>(kv::CurrentPaintCairo(m_hWnd, &update));
  if (!cr) return;
  CRect client;
  GetClientRect(&client);
  CDC dc(cr, client.Width(), client.Height());
  dc.FillSolidRect(&client, kFace);
  for (int i = 0; i < int(m_palette.size()); ++i) {
    CRect cell = CellRect(i);
    cell.InflateRect(-1, -1);
    dc.FillSolidRect(&cell, kCellBorder);
    CRect swatch = cell;
    swatch.InflateRect(-1, -1);
    dc.FillSolidRect(&swatch, m_palette[std::size_t(i)]);
    if (m_palette[std::size_t(i)] != m_color) continue;
    CBrush mark(kChosenMark);
    CRect outer = cell;
    outer.InflateRect(1, 1);
    // Two black frames make the mark, one on the cell's outer edge and one over its grey border.
    // Neighbours paint only inside their own cells, so they leave it whole. A colour that occurs
    // twice in the palette is marked twice.
    dc.FrameRect(&outer, &mark);
    dc.FrameRect(&cell, &mark);
  }
  // The cairo context belongs to the paint in progress, so dc lets go of it before it is
  // destroyed.
  dc.Detach();
}

void CMFCColorBar::OnLButtonDown(UINT, CPoint point) {
  const int cell = CellAt(point);
  if (cell >= 0) Choose(m_palette[std::size_t(cell)]);
}
