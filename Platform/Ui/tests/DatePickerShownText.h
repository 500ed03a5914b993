#pragma once
// The text a date picker's widget shows the user, read from the widget itself: what a test
// compares with the picker's window text, which the project stores and the listings print.
#include <wx/combo.h>
#include <wx/datectrl.h>

#include "Platform/Ui/Window.h"
#include "Platform/Ui/WxText.h"

namespace kv::test {

inline CString DatePickerShownText(CWnd& picker) {
  wxWindow* widget = picker.GetWidget();
  if (!dynamic_cast<wxDatePickerCtrl*>(widget)) return CString();
  for (wxWindow* child : widget->GetChildren())
    if (auto* shown = dynamic_cast<wxComboCtrl*>(child)) return kv::FromWx(shown->GetValue());
  return CString();
}

}  // namespace kv::test
