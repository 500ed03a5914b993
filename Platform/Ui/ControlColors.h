#pragma once
// Colours of controls: a control asks its parent how to colour itself (WM_CTLCOLOR...), handing a
// device context in which the parent sets the text and background colours and answering a brush
// for the background, as OnCtlColor does on the original platform. A dialog asks for each of its
// controls once it has been initialised; the widgets show the answers.
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/Window.h"

// What is being coloured: the nCtlColor argument of OnCtlColor.
constexpr UINT CTLCOLOR_MSGBOX = 0;
constexpr UINT CTLCOLOR_EDIT = 1;
constexpr UINT CTLCOLOR_LISTBOX = 2;
constexpr UINT CTLCOLOR_BTN = 3;
constexpr UINT CTLCOLOR_DLG = 4;
constexpr UINT CTLCOLOR_SCROLLBAR = 5;
constexpr UINT CTLCOLOR_STATIC = 6;

#define KV_ON_CTLCOLOR(id)                                                                          \
  KV_ON_WM(id, call.result = reinterpret_cast<LRESULT>(self->OnCtlColor(                            \
                        CDC::FromHandle(reinterpret_cast<HDC>(call.wParam)),                             \
                        CWnd::FromHandle(reinterpret_cast<HWND>(call.lParam)), call.message - WM_CTLCOLORMSGBOX)))
#define ON_WM_CTLCOLOR()                                                                                 \
  KV_ON_CTLCOLOR(WM_CTLCOLORMSGBOX) KV_ON_CTLCOLOR(WM_CTLCOLOREDIT) KV_ON_CTLCOLOR(WM_CTLCOLORLISTBOX)  \
  KV_ON_CTLCOLOR(WM_CTLCOLORBTN) KV_ON_CTLCOLOR(WM_CTLCOLORDLG) KV_ON_CTLCOLOR(WM_CTLCOLORSCROLLBAR)    \
  KV_ON_CTLCOLOR(WM_CTLCOLORSTATIC)

namespace kv {

struct ControlColors {
  bool textSet = false;  // the parent changed the text colour
  COLORREF text = 0;
  bool backgroundSet = false;  // the parent answered a brush (or an opaque background colour)
  COLORREF background = 0;
};

// The colours the control's parent gives it; nothing set when the parent leaves the defaults.
ControlColors QueryControlColors(HWND control);
// Asks for each child of a window and shows the answers on the children's widgets.
void ApplyControlColors(HWND parent);

}  // namespace kv
