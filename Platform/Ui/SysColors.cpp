/*
 * Looks a colour index up in one table that pairs the toolkit's theme colour with a fixed
 * fallback. The theme is asked on each call and nothing is cached, so a theme change needs no
 * refresh here.
 */
#include "Platform/Ui/SysColors.h"

#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WxPch.h"

namespace {

struct SysColour {
  int index;
  wxSystemColour toolkit;
  COLORREF standard;  // the original platform's default
};

constexpr SysColour kColours[] = {
    {COLOR_MENU, wxSYS_COLOUR_MENU, RGB(240, 240, 240)},
    {COLOR_WINDOW, wxSYS_COLOUR_WINDOW, RGB(255, 255, 255)},
    {COLOR_MENUTEXT, wxSYS_COLOUR_MENUTEXT, RGB(0, 0, 0)},
    {COLOR_WINDOWTEXT, wxSYS_COLOUR_WINDOWTEXT, RGB(0, 0, 0)},
    {COLOR_ACTIVEBORDER, wxSYS_COLOUR_ACTIVEBORDER, RGB(180, 180, 180)},
    {COLOR_HIGHLIGHT, wxSYS_COLOUR_HIGHLIGHT, RGB(0, 120, 215)},
    {COLOR_HIGHLIGHTTEXT, wxSYS_COLOUR_HIGHLIGHTTEXT, RGB(255, 255, 255)},
    {COLOR_BTNFACE, wxSYS_COLOUR_BTNFACE, RGB(240, 240, 240)},
    {COLOR_BTNSHADOW, wxSYS_COLOUR_BTNSHADOW, RGB(160, 160, 160)},
    {COLOR_GRAYTEXT, wxSYS_COLOUR_GRAYTEXT, RGB(109, 109, 109)},
    {COLOR_BTNTEXT, wxSYS_COLOUR_BTNTEXT, RGB(0, 0, 0)},
    {COLOR_BTNHIGHLIGHT, wxSYS_COLOUR_BTNHIGHLIGHT, RGB(255, 255, 255)},
    {COLOR_INFOTEXT, wxSYS_COLOUR_INFOTEXT, RGB(0, 0, 0)},
    {COLOR_INFOBK, wxSYS_COLOUR_INFOBK, RGB(255, 255, 225)},
};

}  // namespace

COLORREF GetSysColor(int index) {
  for (const SysColour& c : kColours) {
    if (c.index != index) continue;
    // This test comes before the theme is read, because wxSystemSettings needs a running toolkit.
    if (!kv::ToolkitRunning()) return c.standard;
    const wxColour theme = wxSystemSettings::GetColour(c.toolkit);
    // The channels are repacked one by one because a COLORREF holds red in its lowest byte: (0,
    // 120, 215) becomes 0x00D77800.
    return RGB(theme.Red(), theme.Green(), theme.Blue());
  }
  return 0;
}
