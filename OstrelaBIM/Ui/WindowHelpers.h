#pragma once
// Window and drawing helpers that the 3D interface's dialogs share: icon spacing of lists, tool
// bars hosted in dialogs (whose commands and states the framework routes only for frames), the
// thumbnail frame and the menus' mnemonic search.
#include "Platform/Core/Geometry.h"
#include "Platform/Gdi/GdiTypes.h"
#include "Platform/Ui/Messages.h"

class CBitmap;
class CCmdTarget;
class CDialog;
class CImageList;
class CListCtrl;
class CMenu;
class CMFCDialogToolBar;
class CMFCToolBar;
class CWnd;
namespace kv {
struct ToolBarTemplate;
}

// The icon spacing of a list: the size plus twice its font's height across, and plus twice that
// and 10 down (a list without a font counts 11).
void SetListIconSpacing(CSize size, CListCtrl& list);

// The bar's buttons take their states from the dialog's update handlers; always 1 (the idle
// message's answer).
int UpdateToolBarCmdUI(CMFCToolBar& bar, CCmdTarget* target, BOOL disableIfNoHandler);
// Creates a flat bar with tips over a placeholder of the dialog, 30 pixels wider than it and as
// high as its buttons, with the buttons of a tool bar resource; its commands go to the dialog.
BOOL CreateDialogToolBarAt(CDialog& dialog, CMFCDialogToolBar& bar, UINT resourceId, const kv::ToolBarTemplate& buttons,
                           CImageList* images, CWnd& placeholder);

// A one-pixel outline of the colour around a thumbnail of the given size; always 1.
int DrawBitmapFrame(CBitmap& bitmap, CSize size, COLORREF color);

// WM_MENUCHAR's answer for a key: the first item whose label (before its tab) marks the key with
// a single "&" runs (MNC_EXECUTE with its position); none, MNC_IGNORE.
inline constexpr WORD MNC_IGNORE = 0, MNC_EXECUTE = 2;
LRESULT FindMenuMnemonic(const CMenu& popup, char key);
