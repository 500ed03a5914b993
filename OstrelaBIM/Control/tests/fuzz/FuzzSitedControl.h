#pragma once
// The control sited in a window of its own, once for a whole fuzzing run, for the parts that need
// its document and view; null without a display.
#include "OstrelaBIM/Control/OstrelaBIMCtrl.h"
#include "Platform/Ui/Runtime.h"

namespace bim::fuzz {

// Kept until the process ends: destroyed at its exit, the control would stop its timers after the
// toolkit's tables of them are gone.
inline COstrelaBIMCtrl* SitedControl() {
  static COstrelaBIMCtrl* control = [] {
    kv::StartToolkit();
    auto* host = new CWnd;
    auto* sited = new COstrelaBIMCtrl;
    CRect client(0, 0, 320, 240);
    if (host->CreateEx(0, "Host", "Fuzz", WS_OVERLAPPEDWINDOW, 0, 0, 320, 240, nullptr, nullptr) &&
        sited->CreateControlWindow(host, client, 102))
      return sited;
    return static_cast<COstrelaBIMCtrl*>(nullptr);
  }();
  return control;
}

}  // namespace bim::fuzz
