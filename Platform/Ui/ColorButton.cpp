/*
 * Draws a button showing a colour and lets a click change that colour, through a dropped grid when
 * there is a text for the other-colour button and through the colour dialog otherwise. The click
 * comes back to the button as a reflected WM_COMMAND. On the grid path that click is held back,
 * the popup runs modally, and PickColor sends the parent a fresh BN_CLICKED once a colour is
 * stored. The m_notifying flag keeps that second click from opening the grid again.
 */
#include "Platform/Ui/ColorButton.h"

#include <algorithm>

#include "Platform/Gdi/DC.h"
#include "Platform/Ui/ColorBar.h"
#include "Platform/Ui/ColorDialog.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/Reflect.h"
#include "Platform/Ui/SysColors.h"

namespace {

constexpr int kSwatchMargin = 4;
constexpr int kCellPixels = 18, kButtonPixels = 28;
constexpr UINT kBarId = 1000;

// The size here is only a start; OnInitDialog sets the real one from the palette.
constexpr kv::DialogTemplate kPopupTemplate{"", 0, 0, 10, 10, WS_POPUP | WS_BORDER | DS_SETFONT, 0, "MS Shell Dlg", 8,
                                            {}};

// The grid dropped under a colour button: a pick closes it with the colour.
class CColorPopup : public CDialog {
 public:
  CColorPopup(CMFCColorButton& button) : CDialog(0, &button), m_button(button) { SetTemplate(&kPopupTemplate); }
  COLORREF m_color = 0;
  CMFCColorBar m_bar;

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    const int columns = std::max(1, m_button.GetColumnsNumber());
    const int rows = (int(m_button.GetPalette().size()) + columns - 1) / columns;
    const int automatic = m_button.GetAutomaticText().IsEmpty() ? 0 : kButtonPixels;
    // Sized so that the bar arrives at kCellPixels for its cells: 40 colours in 8 columns without
    // an automatic button give 8 * 18 + 4 = 148 by 5 * 18 + 28 + 6 = 124. Changes to the bar's
    // margins or button height have to be matched here.
    const CRect rect(0, 0, columns * kCellPixels + 4, rows * kCellPixels + kButtonPixels + automatic + 6);
    CRect below;
    m_button.GetWindowRect(&below);
    MoveWindow(below.left, below.bottom, rect.Width() + 2, rect.Height() + 2);
    // Comes before Create, which makes the automatic button only if its text is already set.
    if (automatic) m_bar.EnableAutomaticButton(m_button.GetAutomaticText(), m_button.GetAutomaticColor());
    m_bar.Create(this, rect, kBarId, columns, m_button.GetPalette(), m_button.GetColor(), m_button.GetOtherText());
    return TRUE;
  }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    // The bar sends its id only after a choice. Clicks on its inner buttons go to the bar, their
    // parent, and do not arrive here.
    if (LOWORD(wParam) != kBarId) return CDialog::OnCommand(wParam, lParam);
    m_color = m_bar.GetColor();
    EndDialog(IDOK);
    return TRUE;
  }

 private:
  CMFCColorButton& m_button;
};

}  // namespace

// The palette each button starts with: 40 colours, which fill five rows of eight.
std::vector<COLORREF> StandardButtonColors() {
  return {RGB(0, 0, 0),       RGB(153, 51, 0),    RGB(51, 51, 0),     RGB(0, 51, 0),      RGB(0, 51, 102),
          RGB(0, 0, 128),     RGB(51, 51, 153),   RGB(51, 51, 51),    RGB(128, 0, 0),     RGB(255, 102, 0),
          RGB(128, 128, 0),   RGB(0, 128, 0),     RGB(0, 128, 128),   RGB(0, 0, 255),     RGB(102, 102, 153),
          RGB(128, 128, 128), RGB(255, 0, 0),     RGB(255, 153, 0),   RGB(153, 204, 0),   RGB(51, 153, 102),
          RGB(51, 204, 204),  RGB(51, 102, 255),  RGB(128, 0, 128),   RGB(153, 153, 153), RGB(255, 0, 255),
          RGB(255, 204, 0),   RGB(255, 255, 0),   RGB(0, 255, 0),     RGB(0, 255, 255),   RGB(0, 204, 255),
          RGB(153, 51, 102),  RGB(192, 192, 192), RGB(255, 153, 204), RGB(255, 204, 153), RGB(255, 255, 153),
          RGB(204, 255, 204), RGB(204, 255, 255), RGB(153, 204, 255), RGB(204, 153, 255), RGB(255, 255, 255)};
}

BEGIN_MESSAGE_MAP(CMFCColorButton, CButton)
  ON_MESSAGE(WM_REFLECT_BASE + WM_COMMAND, &CMFCColorButton::OnReflectedCommand)
END_MESSAGE_MAP()

CMFCColorButton::CMFCColorButton() : m_palette(StandardButtonColors()) {}

void CMFCColorButton::SetColor(COLORREF color) {
  m_color = color;
  if (m_hWnd) Invalidate();
}

void CMFCColorButton::PickColor(COLORREF color) {
  SetColor(color);
  CWnd* parent = GetParent();
  if (!parent) return;
  // The parent reflects this click back to the button while SendMessage is still running, so the
  // flag must be set around the whole call.
  m_notifying = true;
  parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED), LPARAM(m_hWnd));
  m_notifying = false;
}

bool CMFCColorButton::ChooseFromPalette() {
  CColorPopup popup(*this);
  // Closing the popup without a pick leaves the colour alone, and the parent hears nothing.
  if (popup.DoModal() != IDOK) return false;
  PickColor(popup.m_color);
  return true;
}

void CMFCColorButton::DrawItem(DRAWITEMSTRUCT* drawItem) {
  CDC& dc = *CDC::FromHandle(drawItem->hDC);
  CRect rect(drawItem->rcItem);
  const bool pressed = (drawItem->itemState & ODS_SELECTED) != 0;
  const COLORREF light = ::GetSysColor(COLOR_BTNHIGHLIGHT), shadow = ::GetSysColor(COLOR_BTNSHADOW);
  dc.FillSolidRect(&rect, ::GetSysColor(COLOR_BTNFACE));
  // Swapping the light and dark edges makes the pressed button look sunken.
  dc.Draw3dRect(&rect, pressed ? shadow : light, pressed ? light : shadow);
  rect.DeflateRect(kSwatchMargin, kSwatchMargin);
  // A grid drops from a mark at the right.
  if (!m_otherText.IsEmpty()) rect.right -= rect.Height();
  const bool enabled = !(drawItem->itemState & ODS_DISABLED);
  // A disabled button shows the face colour in place of its own, with the frame still drawn.
  dc.FillSolidRect(&rect, enabled ? m_color : ::GetSysColor(COLOR_BTNFACE));
  dc.Draw3dRect(&rect, shadow, shadow);
  if (m_otherText.IsEmpty()) return;
  // The centre of the square cut off the swatch above. With a 60 by 24 button the swatch spans 4
  // to 40 and x is 40 + 16 / 2 = 48.
  const int x = rect.right + rect.Height() / 2, y = rect.CenterPoint().y;
  // Rows 7, 5, 3 and 1 pixels wide form a triangle pointing down.
  for (int i = 0; i < 4; ++i) dc.FillSolidRect(x - 3 + i, y - 1 + i, 7 - 2 * i, 1, ::GetSysColor(COLOR_BTNTEXT));
}

// A click drops the grid, and the button's own BN_CLICKED after a pick reaches the parent; without
// a grid the colour dialog, and the parent hears the click too.
LRESULT CMFCColorButton::OnReflectedCommand(WPARAM wParam, LPARAM) {
  if (m_notifying || HIWORD(DWORD(wParam)) != BN_CLICKED) return 0;
  if (!m_otherText.IsEmpty()) {
    ChooseFromPalette();
    // Nonzero keeps the original click from the parent, which has already had its own from
    // PickColor if a colour was picked.
    return 1;
  }
  CColorDialog dialog(m_color, CC_FULLOPEN | CC_ANYCOLOR, GetParent());
  // SetColor is enough here, because returning 0 lets the original click go on to the parent, even
  // after a cancelled dialog.
  if (dialog.DoModal() == IDOK) SetColor(dialog.GetColor());
  return 0;
}
