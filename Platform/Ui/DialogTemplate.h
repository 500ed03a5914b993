#pragma once
// Dialog templates: C++ data in a module's res/, in dialog units, with the font the template names.
// A dialog lays its controls out by converting dialog units through the font's base units: one
// horizontal unit is a quarter of the average character width, one vertical unit an eighth of the
// character height.
#include <span>

#include "Platform/Core/Geometry.h"
#include "Platform/Ui/Styles.h"

// Window class names of the standard controls.
inline constexpr const char* WC_BUTTON = "Button";
inline constexpr const char* WC_EDIT = "Edit";
inline constexpr const char* WC_STATIC = "Static";
inline constexpr const char* WC_COMBOBOX = "ComboBox";
inline constexpr const char* WC_LISTBOX = "ListBox";
inline constexpr const char* WC_SCROLLBAR = "ScrollBar";
inline constexpr const char* WC_LISTVIEW = "SysListView32";
inline constexpr const char* WC_TREEVIEW = "SysTreeView32";
inline constexpr const char* WC_TABCONTROL = "SysTabControl32";
inline constexpr const char* UPDOWN_CLASS = "msctls_updown32";
inline constexpr const char* PROGRESS_CLASS = "msctls_progress32";
inline constexpr const char* TRACKBAR_CLASS = "msctls_trackbar32";
inline constexpr const char* RICHEDIT_CLASS = "RichEdit20A";
inline constexpr const char* DATETIMEPICK_CLASS = "SysDateTimePick32";

namespace kv {

struct DialogItem {
  const char* className;
  const char* text;
  int id;
  short x, y, cx, cy;  // dialog units
  DWORD style;         // given whole: WS_CHILD and WS_VISIBLE are added by the helpers below
  DWORD exStyle = 0;
};

struct DialogTemplate {
  const char* caption;
  short x, y, cx, cy;  // dialog units
  DWORD style;
  DWORD exStyle;
  const char* fontFace;  // "MS Shell Dlg"
  int pointSize;         // 8
  std::span<const DialogItem> items;
};

// The control statements of a resource script, with their implied styles.
constexpr DWORD kControlStyle = WS_CHILD | WS_VISIBLE;
constexpr DialogItem Control(const char* text, int id, const char* className, DWORD style, short x, short y,
                             short cx, short cy, DWORD exStyle = 0) {
  return DialogItem{className, text, id, x, y, cx, cy, kControlStyle | style, exStyle};
}
constexpr DialogItem LText(const char* text, int id, short x, short y, short cx, short cy, DWORD style = 0) {
  return Control(text, id, WC_STATIC, SS_LEFT | WS_GROUP | style, x, y, cx, cy);
}
constexpr DialogItem RText(const char* text, int id, short x, short y, short cx, short cy, DWORD style = 0) {
  return Control(text, id, WC_STATIC, SS_RIGHT | WS_GROUP | style, x, y, cx, cy);
}
constexpr DialogItem CText(const char* text, int id, short x, short y, short cx, short cy, DWORD style = 0) {
  return Control(text, id, WC_STATIC, SS_CENTER | WS_GROUP | style, x, y, cx, cy);
}
constexpr DialogItem EditText(int id, short x, short y, short cx, short cy, DWORD style = 0) {
  return Control("", id, WC_EDIT, ES_LEFT | WS_BORDER | WS_TABSTOP | style, x, y, cx, cy, WS_EX_CLIENTEDGE);
}
constexpr DialogItem PushButton(const char* text, int id, short x, short y, short cx, short cy, DWORD style = 0) {
  return Control(text, id, WC_BUTTON, BS_PUSHBUTTON | WS_TABSTOP | style, x, y, cx, cy);
}
constexpr DialogItem DefPushButton(const char* text, int id, short x, short y, short cx, short cy, DWORD style = 0) {
  return Control(text, id, WC_BUTTON, BS_DEFPUSHBUTTON | WS_TABSTOP | style, x, y, cx, cy);
}
constexpr DialogItem CheckBox(const char* text, int id, short x, short y, short cx, short cy, DWORD style = 0) {
  return Control(text, id, WC_BUTTON, BS_AUTOCHECKBOX | WS_TABSTOP | style, x, y, cx, cy);
}
constexpr DialogItem AutoRadioButton(const char* text, int id, short x, short y, short cx, short cy,
                                     DWORD style = 0) {
  return Control(text, id, WC_BUTTON, BS_AUTORADIOBUTTON | style, x, y, cx, cy);
}
constexpr DialogItem GroupBox(const char* text, int id, short x, short y, short cx, short cy, DWORD style = 0) {
  return Control(text, id, WC_BUTTON, BS_GROUPBOX | style, x, y, cx, cy);
}
// An icon of the module, named in the text ("#1" for icon 1), which the static loads when created.
constexpr DialogItem Icon(const char* icon, int id, short x, short y, short cx = 21, short cy = 20) {
  return Control(icon, id, WC_STATIC, SS_ICON, x, y, cx, cy);
}
constexpr DialogItem ComboBox(int id, short x, short y, short cx, short cy, DWORD style) {
  return Control("", id, WC_COMBOBOX, WS_TABSTOP | style, x, y, cx, cy);
}
constexpr DialogItem ListBox(int id, short x, short y, short cx, short cy, DWORD style = LBS_NOTIFY | WS_BORDER) {
  return Control("", id, WC_LISTBOX, WS_TABSTOP | style, x, y, cx, cy, WS_EX_CLIENTEDGE);
}

// The base units of a dialog font, in pixels.
struct DialogBaseUnits {
  int x = 6;
  int y = 13;
};

// Dialog units to pixels, rounded as the original platform does (MulDiv).
CRect MapDialogUnits(const DialogBaseUnits& units, const RECT& dialogUnits);
// The base units of the toolkit's face for a template font; the original platform's answer for
// "MS Shell Dlg" 8 (6 x 13) while no toolkit runs.
DialogBaseUnits MeasureDialogBaseUnits(const char* fontFace, int pointSize);

}  // namespace kv
