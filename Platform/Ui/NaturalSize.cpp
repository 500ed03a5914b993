#include "Platform/Ui/NaturalSize.h"

#include "Platform/Ui/Window.h"
#include "Platform/Ui/WxPch.h"

namespace kv {

CSize NaturalSize(const CWnd& window, CSize fallback) {
  const wxWindow* widget = window.GetWidget();
  if (!widget) return fallback;
  // A tab control's pages are empty (the windows a tab stands for lie over it): its content is
  // its row of tabs.
  if (const auto* book = dynamic_cast<const wxBookCtrlBase*>(widget)) {
    const wxSize tabs = book->CalcSizeFromPage(wxSize(0, 0));
    return CSize(tabs.x, tabs.y);
  }
  const wxSize best = widget->GetBestSize();
  return CSize(best.x, best.y);
}

}  // namespace kv
