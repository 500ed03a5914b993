#pragma once
// Tool bars in frames and in dialogs: a row of image buttons standing for commands, with tooltips
// from the string table ("description\ntip"), kept up to date by the owner's update handlers on
// idle (WM_IDLEUPDATECMDUI), and sending their commands to the owner.
#include <span>
#include <vector>

#include "Platform/Ui/ControlBarStyles.h"
#include "Platform/Ui/ListCtrl.h"

constexpr UINT ID_SEPARATOR = 0;
constexpr UINT TBBS_BUTTON = 0x0000;
constexpr UINT TBBS_SEPARATOR = 0x0001;
constexpr UINT TBBS_CHECKBOX = 0x0002;
constexpr UINT TBBS_CHECKED = 0x0100;
constexpr UINT TBBS_INDETERMINATE = 0x0200;
constexpr UINT TBBS_DISABLED = 0x0400;
constexpr UINT TBBS_PRESSED = 0x0800;
constexpr DWORD TBSTYLE_FLAT = 0x0800;
constexpr UINT AFX_IDW_TOOLBAR = 0xE800;
// What a bar's dynamic layout is asked for.
constexpr DWORD LM_STRETCH = 0x01;
constexpr DWORD LM_HORZ = 0x02;
constexpr DWORD LM_MRUWIDTH = 0x04;
constexpr DWORD LM_HORZDOCK = 0x08;
constexpr DWORD LM_VERTDOCK = 0x10;
constexpr DWORD LM_LENGTHY = 0x20;
constexpr DWORD LM_COMMIT = 0x40;

namespace kv {
// A tool bar resource: button size and the command of each button in order (0: a separator).
struct ToolBarTemplate {
  int buttonWidth;
  int buttonHeight;
  std::span<const UINT> commands;
};
struct ToolButton {
  UINT id = 0;
  UINT style = TBBS_BUTTON;
  int image = -1;
  CString text;  // the button's own label, shown as its tip when it has no command
  HMENU menu = nullptr;  // a drop-down button's menu (the caller keeps it)
};
struct ToolBarData : ControlData {
  std::vector<ToolButton> buttons;
  CImageList* images = nullptr;
  CImageList* disabledImages = nullptr;  // none: the toolkit greys the normal picture
  CImageList* hotImages = nullptr;       // shown while the mouse is over a button
  CSize buttonSize{24, 22};
  bool vertical = false;  // buttons one under another
};
ToolBarData& ToolBarStateOf(HWND hwnd);
// A click on a button: its command goes to the bar's owner (the tool bar's parent by default).
void PressToolButton(HWND bar, int index);
// A click on a drop-down button's arrow: its menu, its states asked of the owner, shows under the
// button and the command chosen goes to the owner.
void DropToolButtonMenu(HWND bar, int index);
}  // namespace kv

inline constexpr const char* TOOLBAR_CLASS = "ToolbarWindow32";

class CToolBar : public CWnd {
 public:
  BOOL CreateEx(CWnd* parent, DWORD controlStyle = TBSTYLE_FLAT, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                CRect borders = CRect(0, 0, 0, 0), UINT id = AFX_IDW_TOOLBAR);
  BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT id = AFX_IDW_TOOLBAR) {
    return CreateEx(parent, 0, style, CRect(0, 0, 0, 0), id);
  }
  // The buttons of a template, with pictures from images in button order (separators take none).
  BOOL LoadToolBar(const kv::ToolBarTemplate& toolBar, CImageList* images = nullptr);
  BOOL SetButtons(const UINT* ids, int count);
  void SetSizes(SIZE button, SIZE image);
  // The pictures of the buttons as they are, disabled and under the mouse (not owned).
  void SetImageList(CImageList* images);
  void SetDisabledImageList(CImageList* images);
  void SetHotImageList(CImageList* images);
  int GetCount() const;
  UINT GetItemID(int index) const;
  int CommandToIndex(UINT id) const;
  // A button's command, style and picture at once.
  void SetButtonInfo(int index, UINT id, UINT style, int image);
  int GetButtonImage(int index) const;
  UINT GetButtonStyle(int index) const;
  // Makes a button a drop-down button showing the menu (null: a plain button again).
  void SetButtonMenu(int index, HMENU menu);
  HMENU GetButtonMenu(int index) const;
  void SetButtonStyle(int index, UINT style);
  // The tip of a button: the part of its command's string after the line break.
  virtual CString GetButtonTip(int index) const;
  // The tip's second line; plain bars show none.
  virtual CString GetButtonDescription(int index) const;
  void SetButtonText(int index, LPCTSTR text);
  CString GetButtonText(int index) const;
  // Where the button lies in the bar, in the order of the buttons (separators 8 pixels long).
  CRect GetItemRect(int index) const;
  // The button under a point of the bar's client area; -1 for none or a separator.
  int HitTest(CPoint point) const;
  // Takes the button at a position away.
  BOOL RemoveButton(int index);
  // The whole bar's size for its buttons: as wide as they are and as high as one, or, when
  // vertical, as wide as one and as high as they are.
  CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) const;
  // Buttons laid out one under another (a bar along a side of a dialog).
  void SetVertical(bool vertical);
  bool IsVertical() const;
  // Asks target for the state of every button (WM_IDLEUPDATECMDUI does this with the owner).
  virtual void OnUpdateCmdUI(CCmdTarget* target, BOOL disableIfNoHandler);

 protected:
  LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()
};

// What a tool hit test tells the tooltip manager: the tool's window, id, rectangle and texts.
struct TOOLINFO {
  HWND hwnd = nullptr;
  UINT_PTR uId = 0;
  RECT rect{};
  CString text;
  CString description;
};

// The newer framework's tool bars, in frames and in dialogs.
class CMFCToolBar : public CToolBar {
 public:
  BOOL LoadToolBar(const kv::ToolBarTemplate& toolBar, CImageList* images = nullptr) {
    return CToolBar::LoadToolBar(toolBar, images);
  }
  // A button's own tip first (OnUserToolTip); a button without a command shows its label without
  // "&"; a command shows the part of its string after the line break.
  CString GetButtonTip(int index) const override;
  // Under the label these bars show the part of the command's string before the line break.
  CString GetButtonDescription(int index) const override;
  // Whether the framework's tool bars show tooltips at all (on by default).
  static void SetShowTooltips(BOOL show);
  static BOOL GetShowTooltips();

 protected:
  // A tip the bar gives a button of its own; FALSE leaves the usual one.
  virtual BOOL OnUserToolTip(int index, CString& text) const;
};

// The tool bar of a dialog, which has no frame to look tips up: it answers the hit test itself.
class CMFCDialogToolBar : public CMFCToolBar {
 public:
  // The button under the point and its tip: its command id (0 for a button without one), or -1
  // when there is no button there, no tip for it, or tooltips are off. info, when given, gets the
  // tip, its description, the button's rectangle, the id and the bar.
  virtual INT_PTR OnToolHitTest(CPoint point, TOOLINFO* info) const;
};
