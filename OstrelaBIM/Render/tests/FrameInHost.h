// A frame of a document's views filling a visible top-level window, as a host sites the control.
#pragma once

#include "OstrelaBIM/Render/IGFrame.h"
#include "OstrelaBIM/Render/IGView.h"

namespace bim::test {

inline bool CreateFrameInHost(CWnd& host, CIGFrame& frame, CDocument& document) {
  if (!host.CreateEx(0, "Host", "OstrelaBIM", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 480, 360, nullptr, nullptr))
    return false;
  CCreateContext context{RUNTIME_CLASS(CIGView), &document};
  CRect client;
  host.GetClientRect(&client);
  return frame.Create(nullptr, "", WS_CHILD | WS_VISIBLE, client, &host, &context);
}

}  // namespace bim::test
