#pragma once
// Clicks of a person meant one by one: a press waits until the toolkit's double-click time has
// passed since the press before, in this test or an earlier one, so two never make one double
// click however fast or slowly the test runs.
#include <wx/settings.h>
#include <wx/uiaction.h>

#include <chrono>

#include "Platform/Ui/WaitFor.h"

namespace kv::test {

// Waits until a press now makes no double click with the one before; the caller presses next.
inline void WaitPastDoubleClick() {
  static std::chrono::steady_clock::time_point ends;
  WaitUntil([] { return std::chrono::steady_clock::now() > ends; });
  // A little over the time, as the display stamps the presses with a clock of its own.
  const int doubleClick = wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC);
  ends = std::chrono::steady_clock::now() + std::chrono::milliseconds((doubleClick > 0 ? doubleClick : 500) + 50);
}

// A click (or a double click) on its own where the pointer is, handled by the loop.
inline void ClickApart(wxUIActionSimulator& mouse, bool twice = false) {
  WaitPastDoubleClick();
  if (twice) mouse.MouseDblClick();
  else mouse.MouseClick();
  WaitForIdle();
}

}  // namespace kv::test
