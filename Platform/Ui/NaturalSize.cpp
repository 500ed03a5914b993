#include "Platform/Ui/NaturalSize.h"

#include "Platform/Ui/Window.h"
#include "Platform/Ui/WxPch.h"

namespace kv {

CSize NaturalSize(const CWnd& window, CSize fallback) {
  const wxWindow* widget = window.GetWidget();
  if (!widget) return fallback;
  const wxSize best = widget->GetBestSize();
  return CSize(best.x, best.y);
}

}  // namespace kv
