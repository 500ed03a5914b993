#pragma once
// Info tips of a report list (LVS_EX_INFOTIP): while the mouse rests on a cell the list asks its
// parent for the cell's tip (LVN_GETINFOTIP), written into the buffer of cchTextMax characters or
// given by pointing pszText at the parent's own text; an empty text shows none.
#include "Platform/Ui/TreeCtrl.h"

constexpr DWORD LVS_EX_INFOTIP = 0x0400;
constexpr UINT LVN_GETINFOTIP = LVN_FIRST - 57;
struct NMLVGETINFOTIP {
  NMHDR hdr;
  DWORD dwFlags;
  LPTSTR pszText;
  int cchTextMax;
  int iItem;
  int iSubItem;
  LPARAM lParam;
};

// The list's tool-tip control, made at the first ask and gone with the list: with it the list
// shows its info tips itself, on the control's delays (initial, reshow, autopop), which the
// toolkit's own tips cannot take per control.
HWND ListView_GetToolTips(HWND list);

namespace kv {
// The info tip the list shows now; empty while none shows.
CString ShownListInfoTip(HWND list);
}  // namespace kv
