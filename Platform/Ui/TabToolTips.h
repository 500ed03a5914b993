#pragma once
// Tab controls with tips: a tab control made with TCS_TOOLTIPS asks its parent for the tip of the
// tab under the mouse (WM_NOTIFY TTN_GETDISPINFO, idFrom = the tab's index); the parent answers
// through the text pointer or the buffer.
#include "Platform/Ui/Messages.h"

constexpr DWORD TCS_TOOLTIPS = 0x4000;

struct NMTTDISPINFOA {
  NMHDR hdr;
  LPSTR lpszText;
  char szText[80];
  HINSTANCE hinst;
  UINT uFlags;
  LPARAM lParam;
};
using NMTTDISPINFO = NMTTDISPINFOA;
