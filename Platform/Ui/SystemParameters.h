#pragma once
// What the system says of its windows' frames: the fonts of captions, menus, status bars and
// message boxes. With the toolkit running they follow its theme's font (its menus use it too);
// without it, the original platform's standard font. The sizes of borders and bars are the
// toolkit's own business and are not offered.
#include "Platform/Gdi/GdiTypes.h"

struct NONCLIENTMETRICS {
  UINT cbSize;
  LOGFONT lfCaptionFont;
  LOGFONT lfSmCaptionFont;
  LOGFONT lfMenuFont;
  LOGFONT lfStatusFont;
  LOGFONT lfMessageFont;
};

constexpr UINT SPI_GETNONCLIENTMETRICS = 0x0029;

// Only SPI_GETNONCLIENTMETRICS, with value a NONCLIENTMETRICS whose cbSize and size are its size.
BOOL SystemParametersInfo(UINT action, UINT size, void* value, UINT winIni);
