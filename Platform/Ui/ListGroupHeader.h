#pragma once
// A list group's header band, shared by the report view's header rows and the icon view's bands.
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/ListCtrl.h"

namespace kv {

// Group headings in the colour the common list shows them in.
constexpr COLORREF kListGroupHeaderColour = RGB(0x1E, 0x39, 0x87);

// The heading in bold, the subtitle, a rule to the band's right edge and, before the heading, the
// triangle of a collapsible group (pointing down when open).
void DrawListGroupHeader(CDC& dc, const ListViewGroup& group, const CRect& band);

// A click on a collapsible group's header collapses or expands it; other groups stay as they are.
void ToggleListGroup(HWND list, int group);

}  // namespace kv
