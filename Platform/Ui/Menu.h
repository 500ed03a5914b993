#pragma once
// Menus and accelerators. Menus are built from templates (C++ data in a module's res/) or item by
// item, have handles like windows, and pop up as context menus. Accelerator tables turn keys into
// commands before a window's normal key handling.
#include <functional>
#include <span>
#include <vector>

#include "Platform/Core/String.h"
#include "Platform/Ui/Window.h"

constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_MENUBARBREAK = 0x0020;
constexpr UINT MF_MENUBREAK = 0x0040;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MFT_RADIOCHECK = 0x0200;
constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_CENTERALIGN = 0x0004;
constexpr UINT TPM_RIGHTALIGN = 0x0008;
constexpr UINT TPM_LEFTBUTTON = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_NONOTIFY = 0x0080;
constexpr UINT TPM_RETURNCMD = 0x0100;

namespace kv {

// A menu template: items, each a command, a separator or a popup with its own items.
struct MenuItemTemplate {
  const char* text;  // "&Copiar\tCtrl+C"; null for a separator
  UINT id;
  UINT flags;        // MF_GRAYED, MF_CHECKED...
  std::span<const MenuItemTemplate> popup;
};
struct MenuEntry {
  UINT id;
  std::span<const MenuItemTemplate> items;
};
// A module's menu resources, found by CMenu::LoadMenu while the module is current.
void RegisterMenus(const char* moduleName, std::span<const MenuEntry> menus);

}  // namespace kv

class CBitmap;

class CMenu {
 public:
  CMenu() = default;
  ~CMenu();
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;

  HMENU m_hMenu = nullptr;
  HMENU GetSafeHmenu() const { return m_hMenu; }
  operator HMENU() const { return m_hMenu; }
  static CMenu* FromHandle(HMENU menu);

  BOOL CreateMenu();
  BOOL CreatePopupMenu();
  BOOL LoadMenu(UINT id);
  BOOL LoadMenuIndirect(std::span<const kv::MenuItemTemplate> items);
  BOOL DestroyMenu();
  BOOL Attach(HMENU menu);
  HMENU Detach();

  BOOL AppendMenu(UINT flags, UINT_PTR idOrPopup = 0, LPCTSTR text = nullptr);
  BOOL InsertMenu(UINT position, UINT flags, UINT_PTR idOrPopup = 0, LPCTSTR text = nullptr);
  BOOL ModifyMenu(UINT position, UINT flags, UINT_PTR idOrPopup = 0, LPCTSTR text = nullptr);
  BOOL RemoveMenu(UINT position, UINT flags);
  BOOL DeleteMenu(UINT position, UINT flags);
  UINT EnableMenuItem(UINT item, UINT enable);
  UINT CheckMenuItem(UINT item, UINT check);
  BOOL CheckMenuRadioItem(UINT first, UINT last, UINT item, UINT flags);
  UINT GetMenuState(UINT item, UINT flags) const;
  int GetMenuItemCount() const;
  UINT GetMenuItemID(int position) const;
  int GetMenuString(UINT item, CString& text, UINT flags) const;
  CMenu* GetSubMenu(int position) const;
  // Pictures an item shows beside its text, unchecked and checked (copied; null for none). An item
  // with a picture shows its check state through the picture only.
  BOOL SetMenuItemBitmaps(UINT position, UINT flags, const CBitmap* unchecked, const CBitmap* checked);
  // Shows the menu at a screen point; the chosen command goes to owner as WM_COMMAND, or comes
  // back with TPM_RETURNCMD. 0 when nothing was chosen.
  BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect = nullptr);

 private:
  bool m_owned = false;
};

// Command states of a popup asked of a target before it shows, as the frame does on WM_INITMENUPOPUP.
void UpdateMenuCommandStates(CMenu& menu, CCmdTarget& target, BOOL disableIfNoHandler);
// Runs the update handlers of target for the item at position under the command id given (a
// popup item may be updated under the id of one of its own items).
void UpdateMenuItemState(CMenu& menu, UINT position, UINT id, CCmdTarget& target, BOOL disableIfNoHandler);

namespace kv {
// Chooses from popup menus instead of a person: answers a command id or 0 (nothing chosen).
using PopupMenuHook = std::function<UINT(CMenu& menu, CPoint at)>;
PopupMenuHook SetPopupMenuHook(PopupMenuHook hook);
}  // namespace kv

// Accelerator tables.
constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FNOINVERT = 0x02;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;
struct ACCEL {
  BYTE fVirt;
  WORD key;
  WORD cmd;
};
HACCEL CreateAcceleratorTable(const ACCEL* entries, int count);
BOOL DestroyAcceleratorTable(HACCEL table);
// A key message that matches an entry becomes WM_COMMAND (high word 1) to the window; true then.
int TranslateAccelerator(HWND hwnd, HACCEL table, MSG* msg);
// The state of the modifier keys, as the accelerators read it (the toolkit runtime sets it).
SHORT GetKeyState(int virtualKey);
