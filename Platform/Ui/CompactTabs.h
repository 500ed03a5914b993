#pragma once
// Fixed-width tabs (TCS_FIXEDWIDTH): a compact strip the platform draws itself, as tall as its tabs,
// where the toolkit's notebook would take a row of its own size. Internal to Platform/Ui.
#include "Platform/Ui/Controls.h"

namespace kv {

// Where a fixed-width tab lies: side by side from the left, each its item size (at least its
// picture's and the minimum width) with the padding round it; the chosen tab is drawn standing out
// of this rectangle. Empty for no such tab.
CRect FixedTabRect(const TabData& tabs, int index);
// The tab at a point of the strip; -1 for none.
int FixedTabAt(const TabData& tabs, CPoint point);

}  // namespace kv
