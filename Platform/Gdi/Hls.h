#pragma once
// Colours as hue, lightness and saturation (Foley and van Dam), each on 0 to 255 (hue's 360
// degrees scaled onto it), truncated; the owner-drawn menus lighten and darken system colours so.
#include "Platform/Gdi/GdiTypes.h"

struct HlsColor {
  int hue = 0, lightness = 0, saturation = 0;
};

HlsColor RgbToHls(COLORREF color);
COLORREF HlsToRgb(const HlsColor& hls);
