/*
 * Keeps a toolbar's buttons, sizes and image lists in a ToolBarData reached through the window
 * handle, so free functions and CToolBar methods work on the same state. Setters change that state
 * and then call RefreshPeer. User actions arrive through PressToolButton and DropToolButtonMenu,
 * which send the command to the bar's owner or open the button's menu. On idle, OnUpdateCmdUI asks
 * the owner about each button that is no separator, and ToolCmdUI turns the answers into style
 * bits. The CMFC classes build tips, descriptions and hit-test results on top of this.
 */
#include "Platform/Ui/ToolBar.h"

#include "Platform/Core/Module.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/UiState.h"

namespace kv {
namespace {
// A button is its picture and the platform's padding around it.
CSize ButtonAround(CSize picture) { return CSize(picture.cx + 7, picture.cy + 6); }
}  // namespace

ToolBarData& ToolBarStateOf(HWND hwnd) { return ControlStateOf<ToolBarData>(hwnd); }

void PressToolButton(HWND bar, int index) {
  ToolBarData& data = ToolBarStateOf(bar);
  if (index < 0 || index >= int(data.buttons.size())) return;
  ToolButton& button = data.buttons[std::size_t(index)];
  if (button.style & (TBBS_SEPARATOR | TBBS_DISABLED)) return;
  // The check flips before the command is sent, so a handler that reads the style sees the new
  // state.
  if (button.style & TBBS_CHECKBOX) button.style ^= TBBS_CHECKED;
  CWnd* window = CWnd::FromHandle(bar);
  CWnd* owner = window ? window->GetOwner() : nullptr;
  // A handler may rebuild or remove buttons, which would leave the reference `button` dangling;
  // nothing after this call may use it.
  if (owner) owner->SendMessage(WM_COMMAND, button.id, 0);  // like a menu command: lParam 0
  RefreshPeer(bar);
}

void DropToolButtonMenu(HWND bar, int index) {
  ToolBarData& data = ToolBarStateOf(bar);
  if (index < 0 || index >= int(data.buttons.size()) || !data.buttons[std::size_t(index)].menu) return;
  // The cast is unchecked: the handle has to be that of a CToolBar.
  auto* window = static_cast<CToolBar*>(CWnd::FromHandle(bar));
  CWnd* owner = window ? window->GetOwner() : nullptr;
  CMenu* menu = CMenu::FromHandle(data.buttons[std::size_t(index)].menu);
  if (!owner || !menu) return;
  // The items' states are brought up to date before the menu opens, so it shows what the owner
  // allows at this moment.
  UpdateMenuCommandStates(*menu, *owner, FALSE);
  CRect button = window->GetItemRect(index);
  // GetItemRect gives client coordinates and the menu wants screen ones; left and bottom then
  // place it right under the button.
  window->ClientToScreen(&button);
  menu->TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, button.left, button.bottom, owner);
}

}  // namespace kv

using kv::ToolBarStateOf;

BEGIN_MESSAGE_MAP(CToolBar, CWnd)
  ON_MESSAGE(WM_IDLEUPDATECMDUI, &CToolBar::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

BOOL CToolBar::CreateEx(CWnd* parent, DWORD, DWORD style, CRect, UINT id) {
  if (!parent) return FALSE;
  CRect rect;
  parent->GetClientRect(&rect);
  rect.bottom = rect.top + 28;
  // The bar styles (CBRS_*) are no window styles.
  return CWnd::CreateEx(0, TOOLBAR_CLASS, "", (style | WS_CHILD) & ~DWORD(0xFFFF | CBRS_GRIPPER), rect, parent, id);
}

BOOL CToolBar::LoadToolBar(const kv::ToolBarTemplate& toolBar, CImageList* images) {
  kv::ToolBarData& data = ToolBarStateOf(m_hWnd);
  // Pictures larger than the template's (a dense screen's) make larger buttons.
  const bool pictured = images && images->GetImageCount() > 0;
  // A picture of 16 x 15 makes a button of 23 x 21. An empty image list counts as none, and the
  // template's size is used.
  data.buttonSize = kv::ButtonAround(pictured ? images->GetImageSize() : CSize(toolBar.buttonWidth, toolBar.buttonHeight));
  data.images = images;
  return SetButtons(toolBar.commands.data(), int(toolBar.commands.size()));
}

// The old buttons go, with their texts and menus. Separators use up no picture: for a command, a
// separator and a command the images are 0, -1 and 1.
BOOL CToolBar::SetButtons(const UINT* ids, int count) {
  kv::ToolBarData& data = ToolBarStateOf(m_hWnd);
  data.buttons.clear();
  int image = 0;
  for (int i = 0; ids && i < count; ++i) {
    kv::ToolButton button;
    button.id = ids[i];
    button.style = ids[i] == ID_SEPARATOR ? TBBS_SEPARATOR : TBBS_BUTTON;
    button.image = ids[i] == ID_SEPARATOR ? -1 : image++;
    data.buttons.push_back(button);
  }
  kv::RefreshPeer(m_hWnd);
  return TRUE;
}

// The size is taken as the whole button, with no padding added; the second size is ignored.
void CToolBar::SetSizes(SIZE button, SIZE) {
  ToolBarStateOf(m_hWnd).buttonSize = button;
  kv::RefreshPeer(m_hWnd);
}

void CToolBar::SetImageList(CImageList* images) {
  ToolBarStateOf(m_hWnd).images = images;
  // A list with pictures replaces the button size, so a size meant to last must be set after this
  // call. The disabled and hot lists leave the size alone.
  if (images && images->GetImageCount() > 0) ToolBarStateOf(m_hWnd).buttonSize = kv::ButtonAround(images->GetImageSize());
  kv::RefreshPeer(m_hWnd);
}

void CToolBar::SetDisabledImageList(CImageList* images) {
  ToolBarStateOf(m_hWnd).disabledImages = images;
  kv::RefreshPeer(m_hWnd);
}

void CToolBar::SetHotImageList(CImageList* images) {
  ToolBarStateOf(m_hWnd).hotImages = images;
  kv::RefreshPeer(m_hWnd);
}

int CToolBar::GetCount() const { return int(ToolBarStateOf(m_hWnd).buttons.size()); }

UINT CToolBar::GetItemID(int index) const {
  const auto& buttons = ToolBarStateOf(m_hWnd).buttons;
  return index >= 0 && index < int(buttons.size()) ? buttons[std::size_t(index)].id : 0;
}

// Separators are passed over even when their id matches; among duplicate ids the first button
// wins.
int CToolBar::CommandToIndex(UINT id) const {
  const auto& buttons = ToolBarStateOf(m_hWnd).buttons;
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i].id == id && !(buttons[i].style & TBBS_SEPARATOR)) return int(i);
  return -1;
}

void CToolBar::SetButtonInfo(int index, UINT id, UINT style, int image) {
  auto& buttons = ToolBarStateOf(m_hWnd).buttons;
  if (index < 0 || index >= int(buttons.size())) return;
  kv::ToolButton& button = buttons[std::size_t(index)];
  button.id = id;
  // The whole style is replaced, so disabled and checked bits missing from the new value are lost.
  // The button's text and menu stay.
  button.style = style;
  button.image = image;
  kv::RefreshPeer(m_hWnd);
}

int CToolBar::GetButtonImage(int index) const {
  const auto& buttons = ToolBarStateOf(m_hWnd).buttons;
  return index >= 0 && index < int(buttons.size()) ? buttons[std::size_t(index)].image : -1;
}

void CToolBar::SetButtonMenu(int index, HMENU menu) {
  auto& buttons = ToolBarStateOf(m_hWnd).buttons;
  if (index < 0 || index >= int(buttons.size())) return;
  buttons[std::size_t(index)].menu = menu;
  kv::RefreshPeer(m_hWnd);
}

HMENU CToolBar::GetButtonMenu(int index) const {
  const auto& buttons = ToolBarStateOf(m_hWnd).buttons;
  return index >= 0 && index < int(buttons.size()) ? buttons[std::size_t(index)].menu : nullptr;
}

UINT CToolBar::GetButtonStyle(int index) const {
  const auto& buttons = ToolBarStateOf(m_hWnd).buttons;
  return index >= 0 && index < int(buttons.size()) ? buttons[std::size_t(index)].style : 0;
}

void CToolBar::SetButtonStyle(int index, UINT style) {
  auto& buttons = ToolBarStateOf(m_hWnd).buttons;
  // The idle update comes through here for each command button, so an unchanged style must not
  // cause a refresh.
  if (index < 0 || index >= int(buttons.size()) || buttons[std::size_t(index)].style == style) return;
  buttons[std::size_t(index)].style = style;
  kv::RefreshPeer(m_hWnd);
}

BOOL CToolBar::RemoveButton(int index) {
  auto& buttons = ToolBarStateOf(m_hWnd).buttons;
  if (index < 0 || index >= int(buttons.size())) return FALSE;
  // Later buttons move down one index but keep their pictures, since each holds its own image
  // number.
  buttons.erase(buttons.begin() + index);
  kv::RefreshPeer(m_hWnd);
  return TRUE;
}

namespace {

// A command's string is its description, a line break and its label.
CString CommandStringPart(UINT id, bool label) {
  const char* text = id ? kv::LoadModuleString(id) : nullptr;
  if (!text) return CString();
  const CString whole(text);
  const int lineBreak = whole.Find('\n');
  // Without a line break there is neither label nor description, unlike in the status bar, which
  // shows such a string whole.
  if (lineBreak < 0) return CString();
  return label ? whole.Mid(lineBreak + 1) : whole.Left(lineBreak);
}

}  // namespace

CString CToolBar::GetButtonTip(int index) const { return CommandStringPart(GetItemID(index), true); }

CString CToolBar::GetButtonDescription(int) const { return CString(); }

void CToolBar::SetButtonText(int index, LPCTSTR text) {
  auto& buttons = ToolBarStateOf(m_hWnd).buttons;
  if (index < 0 || index >= int(buttons.size())) return;
  buttons[std::size_t(index)].text = text;
  kv::RefreshPeer(m_hWnd);
}

CString CToolBar::GetButtonText(int index) const {
  const auto& buttons = ToolBarStateOf(m_hWnd).buttons;
  return index >= 0 && index < int(buttons.size()) ? buttons[std::size_t(index)].text : CString();
}

namespace {

constexpr int kSeparatorWidth = 8;
// Marks a button without a command, as id 0 does; HasCommand treats both alike.
constexpr UINT kNoCommand = UINT(-1);

bool HasCommand(UINT id) { return id != 0 && id != kNoCommand; }

}  // namespace

// Buttons follow one another without gaps. With a size of 23 x 21, a button, a separator and a
// button span 0-23, 23-31 and 31-54 across, or 0-21, 21-29 and 29-50 down when vertical. An index
// out of range gives an empty rectangle.
CRect CToolBar::GetItemRect(int index) const {
  const kv::ToolBarData& data = ToolBarStateOf(m_hWnd);
  int start = 0;
  for (int i = 0; i < int(data.buttons.size()); ++i) {
    const bool separator = (data.buttons[std::size_t(i)].style & TBBS_SEPARATOR) != 0;
    if (data.vertical) {
      const int height = separator ? kSeparatorWidth : data.buttonSize.cy;
      if (i == index) return CRect(0, start, data.buttonSize.cx, start + height);
      start += height;
      continue;
    }
    const int width = separator ? kSeparatorWidth : data.buttonSize.cx;
    if (i == index) return CRect(start, 0, start + width, data.buttonSize.cy);
    start += width;
  }
  return CRect();
}

void CToolBar::SetVertical(bool vertical) {
  ToolBarStateOf(m_hWnd).vertical = vertical;
  kv::RefreshPeer(m_hWnd);
}

bool CToolBar::IsVertical() const { return ToolBarStateOf(m_hWnd).vertical; }

// The point is in the bar's client coordinates. PtInRect leaves out the right and bottom edges, so
// a point on a shared border belongs to the later button only.
int CToolBar::HitTest(CPoint point) const {
  for (int i = 0; i < GetCount(); ++i)
    if (!(GetButtonStyle(i) & TBBS_SEPARATOR) && GetItemRect(i).PtInRect(point)) return i;
  return -1;
}

namespace {
BOOL g_showToolTips = TRUE;
}  // namespace

void CMFCToolBar::SetShowTooltips(BOOL show) { g_showToolTips = show; }
BOOL CMFCToolBar::GetShowTooltips() { return g_showToolTips; }

BOOL CMFCToolBar::OnUserToolTip(int, CString&) const { return FALSE; }

// A tip from OnUserToolTip comes first. A button without a command then uses its own text without
// the mnemonic mark, "&Open" giving "Open", and the others the label of their command string.
CString CMFCToolBar::GetButtonTip(int index) const {
  CString tip;
  if (OnUserToolTip(index, tip)) return tip;
  if (!HasCommand(GetItemID(index))) {
    tip = GetButtonText(index);
    tip.Remove('&');
    return tip;
  }
  return CToolBar::GetButtonTip(index);
}

CString CMFCToolBar::GetButtonDescription(int index) const { return CommandStringPart(GetItemID(index), false); }

INT_PTR CMFCDialogToolBar::OnToolHitTest(CPoint point, TOOLINFO* info) const {
  if (!GetShowTooltips()) return -1;
  const int index = HitTest(point);
  if (index < 0) return -1;
  const UINT id = GetItemID(index);
  // A button without a command is still a hit and is reported as 0; -1 is kept for a miss.
  const UINT reported = id == kNoCommand ? 0 : id;
  if (info) {
    const CString tip = GetButtonTip(index);
    // An empty tip counts as a miss and leaves `info` untouched. This is checked only when `info`
    // is given, so a call with null still gets the button's id.
    if (tip.IsEmpty()) return -1;
    info->text = tip;
    info->description = GetButtonDescription(index);
    info->rect = GetItemRect(index);
    info->uId = reported;
    info->hwnd = m_hWnd;
  }
  return INT_PTR(reported);
}

CSize CToolBar::CalcFixedLayout(BOOL, BOOL) const {
  const kv::ToolBarData& data = ToolBarStateOf(m_hWnd);
  // The last button's far edge is the bar's length: the three items above give 54 x 25, or 27 x 50
  // when vertical. With no buttons the index is -1, the rectangle is empty and the length is 0.
  const CRect last = GetItemRect(GetCount() - 1);
  if (data.vertical) return CSize(data.buttonSize.cx + 4, last.bottom);
  return CSize(last.right, data.buttonSize.cy + 4);
}

namespace {

class ToolCmdUI : public CCmdUI {
 public:
  void Enable(BOOL on) override {
    UINT style = bar->GetButtonStyle(int(m_nIndex)) & ~TBBS_DISABLED;
    if (!on) style |= TBBS_DISABLED;
    bar->SetButtonStyle(int(m_nIndex), style);
    m_bEnableChanged = TRUE;
  }
  void SetCheck(int check) override {
    UINT style = bar->GetButtonStyle(int(m_nIndex)) & ~(TBBS_CHECKED | TBBS_INDETERMINATE);
    if (check == 1) style |= TBBS_CHECKED;
    if (check == 2) style |= TBBS_INDETERMINATE;
    // Any SetCheck, even with 0, makes this a check button, so PressToolButton flips it from then
    // on.
    bar->SetButtonStyle(int(m_nIndex), style | TBBS_CHECKBOX);
  }
  // Ignored, so an update handler that also words a menu item does not change the button's
  // caption.
  void SetText(LPCTSTR) override {}
  CToolBar* bar = nullptr;
};

}  // namespace

void CToolBar::OnUpdateCmdUI(CCmdTarget* target, BOOL disableIfNoHandler) {
  if (!target) return;
  ToolCmdUI state;
  state.bar = this;
  state.m_pOther = this;
  state.m_nIndexMax = UINT(GetCount());
  for (int i = 0; i < GetCount(); ++i) {
    if (GetButtonStyle(i) & TBBS_SEPARATOR) continue;
    // Index and id must be set before each DoUpdate, because ToolCmdUI finds its button through
    // m_nIndex.
    state.m_nIndex = UINT(i);
    state.m_nID = GetItemID(i);
    state.DoUpdate(target, disableIfNoHandler);
  }
}

LRESULT CToolBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM) {
  // Hidden bars are skipped, so their buttons keep their last states until an idle update finds
  // them visible.
  if (IsWindowVisible()) OnUpdateCmdUI(GetOwner(), BOOL(wParam));
  return 0;
}
