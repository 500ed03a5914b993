#pragma once
// Window and drawing helpers that the 3D interface's dialogs share: combo list widths, icon
// spacing of lists, image lists from bitmap strips, tool bars hosted in dialogs (whose commands,
// states and tips the framework routes only for frames), the thumbnail frame and the menus'
// mnemonic search.
#include "Platform/Core/Geometry.h"
#include "Platform/Gdi/GdiTypes.h"
#include "Platform/Ui/Messages.h"

class CBitmap;
class CCmdTarget;
class CComboBox;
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

// Widens the combo's dropped list to its widest item (text plus an average character, in the
// combo's font), two edges and a scroll bar.
void AdjustComboDroppedWidth(CComboBox& combo);

// A list of square pictures, as high as the strip "res/images/<id>.png" of the embedding module,
// with black transparent; nothing is created when the module has no such strip.
void LoadImageListFromBitmap(CImageList& images, const char* module, UINT bitmapId);
// The strip's pictures added to a list, black transparent: the first one's index, -1 without it.
int AddBitmapToImageList(CImageList& images, const char* module, UINT bitmapId);

// The icon spacing of a list: the size plus twice its font's height across, and plus twice that
// and 10 down (a list without a font counts 11).
void SetListIconSpacing(CSize size, CListCtrl& list);

// The bar's buttons take their states from the dialog's update handlers, and so do those of the
// other bars of a tab control the bar lies on (its tabbed pane's companions); always 1 (the idle
// message's answer).
int UpdateToolBarCmdUI(CMFCToolBar& bar, CCmdTarget* target, BOOL disableIfNoHandler);
// The answer to a tip request (TTN_NEEDTEXT) of a dialog's tool bar or control: the part after
// the line break of the string named by the tool's id (a control's own id when the tool is a
// window), at most 79 characters. False, for the default tip, when the
// id names no string.
bool GetToolTipTextFromResource(NMHDR* notification, LRESULT* result);
// Creates a flat bar with tips over a placeholder of the dialog, 30 pixels wider than it and as
// high as its buttons, with the buttons of a tool bar resource; its commands go to the dialog.
BOOL CreateDialogToolBarAt(CDialog& dialog, CMFCDialogToolBar& bar, UINT resourceId, const kv::ToolBarTemplate& buttons,
                           CImageList* images, CWnd& placeholder);

// A one-pixel outline of the colour around a thumbnail of the given size; always 1.
int DrawBitmapFrame(CBitmap& bitmap, CSize size, COLORREF color);

// The rectangle, in the parent's client coordinates, of the template's placeholder control,
// which goes: a control made in code takes its place and its id.
CRect TakePlaceOf(CWnd& parent, int id);

// WM_MENUCHAR's answer for a key: the first item whose label (before its tab) marks the key with
// a single "&" runs (MNC_EXECUTE with its position); none, MNC_IGNORE.
inline constexpr WORD MNC_IGNORE = 0, MNC_EXECUTE = 2;
LRESULT FindMenuMnemonic(const CMenu& popup, char key);
