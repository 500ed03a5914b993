/*
 * Answers a few system metrics from the toolkit while its application object exists and from fixed
 * values otherwise, asking anew on each call.
 */
#include "Platform/Ui/SystemMetrics.h"

#include "Platform/Gdi/ScreenSize.h"
#include "Platform/Ui/WxPch.h"

#include <wx/display.h>
#include <wx/settings.h>

namespace {

constexpr int kScrollBarWithoutDisplay = 17;  // the classic Windows width
constexpr int kClassicMenuBar = 20;
constexpr int kClassicEdge = 2;

SIZE PrimaryScreen() {
  // The toolkit's application object is one for the whole process; a display is there once it runs.
  if (!wxTheApp) return kv::gdi::kScreenSizeWithoutDisplay;
  const wxRect geometry = wxDisplay().GetGeometry();
  // An empty geometry is treated like a missing display, so its zero size does not reach the
  // caller.
  if (geometry.width <= 0 || geometry.height <= 0) return kv::gdi::kScreenSizeWithoutDisplay;
  return SIZE{geometry.width, geometry.height};
}

}  // namespace

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN: return int(PrimaryScreen().cx);
    case SM_CYSCREEN: return int(PrimaryScreen().cy);
    case SM_CXVSCROLL: return wxTheApp ? wxSystemSettings::GetMetric(wxSYS_VSCROLL_X) : kScrollBarWithoutDisplay;
    case SM_CYMENU: {
      // GetMetric returns -1 for a measure the toolkit does not have; using -1 for a missing
      // toolkit too lets one test cover both.
      const int toolkit = wxTheApp ? wxSystemSettings::GetMetric(wxSYS_MENU_Y) : -1;
      return toolkit > 0 ? toolkit : kClassicMenuBar;
    }
    case SM_SWAPBUTTON: return 0;
    case SM_CXEDGE: return kClassicEdge;
    default: return 0;
  }
}
