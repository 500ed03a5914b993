#include "Platform/Ui/ScreenDpi.h"

#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WxPch.h"

namespace kv {

CSize ScreenPixelsPerInch() {
  constexpr int kDefaultDpi = 96;
  if (!ToolkitRunning()) return CSize(kDefaultDpi, kDefaultDpi);
  const wxSize ppi = wxGetDisplayPPI();
  return CSize(ppi.x > 0 ? ppi.x : kDefaultDpi, ppi.y > 0 ? ppi.y : kDefaultDpi);
}

}  // namespace kv
