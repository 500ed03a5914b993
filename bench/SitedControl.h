#pragma once
// The 3D control sited in a window of its own, as a host's page sites it; sited is false without a
// display.
#include "OstrelaBIM/Control/OstrelaBIMCtrl.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "Platform/Ui/Runtime.h"

struct SitedControl {
  SitedControl() {
    kv::StartToolkit();
    page.CreateEx(0, "Vista3D", "Vista3D", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 640, 480, nullptr, nullptr);
    CRect client;
    page.GetClientRect(&client);
    sited = control.CreateControlWindow(&page, client, 102);
  }
  CIGDoc& Document() { return *control.MainDocument(); }
  // A current layer of the name and state flags, on which new entities are made.
  int CurrentLayer(const char* name, DWORD state) {
    const int layer = Document().CreateLayer(name, 7, state);
    Document().SetCurrentLayer(layer);
    return layer;
  }
  CWnd page;
  COstrelaBIMCtrl control;
  bool sited = false;
};
