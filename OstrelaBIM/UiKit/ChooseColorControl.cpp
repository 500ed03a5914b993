/*
 * Shows a colour index on a button and changes it through a menu or the table's colour dialog. A
 * click comes back as a reflected command, for which OnClicked builds the menu afresh and tracks
 * it with the control as its owner, so the chosen item reaches the control's own handlers. These
 * end in SetIndex, which stores the index, repaints and tells the parent. The table may be null:
 * the swatches are then left out and the dialog is not opened.
 */
#include "OstrelaBIM/UiKit/ChooseColorControl.h"

#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/UiKit/Helpers.h"
#include "OstrelaBIM/UiKit/SwatchDrawing.h"
#include "OstrelaBIM/UiKit/res/UiStrings.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/PopupMenuCmdUI.h"
#include "Platform/Ui/Reflect.h"
#include "Platform/Ui/SysColors.h"

namespace {

constexpr short kNamedColors = 9, kLastEntry = 255;
constexpr int kMenuSwatchWidth = 36;

bool IsEntry(short index) { return index >= 1 && index <= kLastEntry; }

}  // namespace

BEGIN_MESSAGE_MAP(CChooseColorControl, CButton)
  ON_MESSAGE(WM_REFLECT_BASE + WM_COMMAND, &CChooseColorControl::OnReflectedCommand)
  ON_COMMAND_RANGE(CChooseColorControl::kFirstColor + 1, CChooseColorControl::kFirstColor + kNamedColors,
                   &CChooseColorControl::OnColorCommand)
  ON_COMMAND(CChooseColorControl::kChooseOther, &CChooseColorControl::OnChooseOther)
  ON_COMMAND(CChooseColorControl::kByLayer, &CChooseColorControl::OnByLayer)
  ON_COMMAND(CChooseColorControl::kByBlock, &CChooseColorControl::OnByBlock)
  ON_WM_RBUTTONUP()
END_MESSAGE_MAP()

CChooseColorControl::CChooseColorControl(CColorTable* table, short index, BOOL byLayerBlock, BOOL editTable,
                                         BOOL fullLabels)
    : m_pColorTable(table),
      m_nIndex(index),
      m_bByLayerBlock(byLayerBlock),
      m_bEditTable(editTable),
      m_bFullLabels(fullLabels) {}

// Works before the window exists too: the index is kept, nothing is painted or sent, and the
// result is 0. With a window the parent is told even if the index is the same as before, and it
// already finds the new one in m_nIndex.
LRESULT CChooseColorControl::SetIndex(short index) {
  m_nIndex = index;
  if (m_hWnd) Invalidate(FALSE);
  CWnd* parent = m_hWnd ? GetParent() : nullptr;
  return parent ? parent->SendMessage(kMsgIndexChanged, WPARAM(LONG_PTR(index)), LPARAM(m_hWnd)) : 0;
}

CString CChooseColorControl::GetLabel() const {
  if (IsEntry(m_nIndex)) {
    // Only the first seven entries are shown by name: with full labels, 3 loads string 17503,
    // while 8 is shown as "8" although the menu has a name for it.
    if (m_bFullLabels && m_nIndex <= 7) return LoadResourceString(kFirstColor + UINT(m_nIndex));
    CString number;
    number.Format("%d", m_nIndex);
    return number;
  }
  if (m_nIndex == kIndexByLayer) return m_bFullLabels ? "Por capa" : "Capa";
  if (m_nIndex == kIndexByBlock) return m_bFullLabels ? "Por bloque" : "Blq";
  return "Varios";
}

void CChooseColorControl::DrawItem(DRAWITEMSTRUCT* item) {
  CDC& dc = *CDC::FromHandle(item->hDC);
  CRect rect(item->rcItem);
  if (m_bFullLabels) {
    dc.FillSolidRect(&rect, ::GetSysColor(COLOR_BTNFACE));
    dc.Draw3dRect(&rect, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
  } else {
    DrawRoundFrame(dc, rect);
  }
  const CString label = GetLabel();
  // An entry without a table falls through to the plain text below.
  if (IsEntry(m_nIndex) && m_pColorTable) {
    rect.DeflateRect(2, 3, 2, 2);
    DrawColorSwatch(dc, rect, 0, m_pColorTable->GetRGB(m_nIndex), label, ::GetSysColor(COLOR_MENUTEXT), false);
    return;
  }
  // The device context belongs to the caller, so its mode and text colour are put back afterwards.
  const int mode = dc.SetBkMode(TRANSPARENT);
  const COLORREF old = dc.SetTextColor(::GetSysColor(COLOR_MENUTEXT));
  dc.DrawText(label, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  dc.SetTextColor(old);
  dc.SetBkMode(mode);
}

void CChooseColorControl::BuildMenu(CMenu& menu) const {
  menu.CreatePopupMenu();
  // The commands are 17501 to 17509, the same range the message map sends to OnColorCommand; 17510
  // is already kChooseOther.
  for (short index = 1; index <= kNamedColors; ++index)
    menu.AppendMenu(MF_STRING, kFirstColor + UINT(index), LoadResourceString(kFirstColor + UINT(index)));
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_STRING, kChooseOther, LoadResourceString(kChooseOther));
  if (m_bByLayerBlock) {
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, kByLayer, "Por &capa");
    menu.AppendMenu(MF_STRING, kByBlock, "Por &bloque");
  }
  // The current index is marked: a named colour by its swatch's dot, the others by a radio mark.
  if (IsEntry(m_nIndex) && m_nIndex <= kNamedColors) menu.CheckMenuItem(kFirstColor + UINT(m_nIndex), MF_CHECKED);
  else if (m_nIndex >= 10 && m_nIndex <= kLastEntry) menu.CheckMenuRadioItem(kChooseOther, kChooseOther, kChooseOther, MF_BYCOMMAND);
  else if (m_bByLayerBlock && (m_nIndex == kIndexByLayer || m_nIndex == kIndexByBlock))
    menu.CheckMenuRadioItem(kByLayer, kByBlock, m_nIndex == kIndexByLayer ? kByLayer : kByBlock, MF_BYCOMMAND);
  for (short index = 1; m_pColorTable && index <= kNamedColors; ++index) {
    // The colour is captured by value because the menu draws its items after this loop has ended.
    const COLORREF rgb = m_pColorTable->GetRGB(index);
    SetMenuItemSwatch(menu, kFirstColor + UINT(index), kMenuSwatchWidth, [rgb](CDC& dc, const CRect& item, bool checked) {
      DrawColorSwatch(dc, CRect(item.left + kMenuCheckWidth, item.top, item.right, item.bottom), 1, rgb, CString(),
                      ::GetSysColor(COLOR_MENUTEXT), false);
      if (checked) DrawMenuCheckDot(dc, item, ::GetSysColor(COLOR_MENUTEXT));
    });
  }
}

void CChooseColorControl::OnClicked() {
  CMenu menu;
  BuildMenu(menu);
  // A control is no frame: the states of its items are asked of it here, as a frame would ask.
  UpdatePopupMenuCmdUI(this, &menu, FALSE);
  CRect control;
  GetWindowRect(&control);
  // The menu is a local object and must live until the tracking returns.
  menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, control.left, control.bottom, this);
}

LRESULT CChooseColorControl::OnReflectedCommand(WPARAM wParam, LPARAM) {
  // Other notifications return 0 and are not handled here; a click returns 1, and the parent hears
  // of a new index instead.
  if (HIWORD(DWORD(wParam)) != BN_CLICKED) return 0;
  OnClicked();
  return 1;
}

// Command 17503 gives index 3.
void CChooseColorControl::OnColorCommand(UINT id) { SetIndex(short(id - kFirstColor)); }

void CChooseColorControl::OnChooseOther() {
  // The dialog works on a copy, so the control keeps its index unless ChooseColor returns true.
  short index = m_nIndex;
  if (m_pColorTable && m_pColorTable->ChooseColor(this, index, m_bByLayerBlock != 0, m_bEditTable != 0)) SetIndex(index);
}

void CChooseColorControl::OnByLayer() { SetIndex(kIndexByLayer); }

void CChooseColorControl::OnByBlock() { SetIndex(kIndexByBlock); }

// A right click skips the menu and opens the colour dialog directly.
void CChooseColorControl::OnRButtonUp(UINT, CPoint) { OnChooseOther(); }
