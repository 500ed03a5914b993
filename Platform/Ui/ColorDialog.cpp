#include "Platform/Ui/ColorDialog.h"

#include <cstdio>

#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WxPch.h"

#include <wx/colordlg.h>

namespace {

constexpr int kCustomColors = 16;

kv::ColorDialogHook& Hook() {
  static kv::ColorDialogHook hook;
  return hook;
}

wxColour ToWx(COLORREF c) { return wxColour(GetRValue(c), GetGValue(c), GetBValue(c)); }
COLORREF FromWx(const wxColour& c) { return RGB(c.Red(), c.Green(), c.Blue()); }

}  // namespace

namespace kv {

ColorDialogHook SetColorDialogHook(ColorDialogHook hook) {
  ColorDialogHook previous = std::move(Hook());
  Hook() = std::move(hook);
  return previous;
}

}  // namespace kv

CColorDialog::CColorDialog(COLORREF initial, DWORD flags, CWnd* parent) : m_parent(parent) {
  m_cc.Flags = flags | CC_RGBINIT;
  m_cc.rgbResult = initial;
}

INT_PTR CColorDialog::DoModal() {
  if (auto& hook = Hook()) {
    auto answer = hook;
    return answer(*this);
  }
  if (!kv::ToolkitRunning() || kv::Unattended()) {
    std::fprintf(stderr, "Colour dialog cancelled: nobody to answer it\n");
    return IDCANCEL;
  }
  wxColourData data;
  data.SetChooseFull((m_cc.Flags & CC_FULLOPEN) != 0);
  data.SetColour(ToWx(m_cc.rgbResult));
  if (m_cc.lpCustColors)
    for (int i = 0; i < kCustomColors; ++i) data.SetCustomColour(i, ToWx(m_cc.lpCustColors[i]));
  wxColourDialog dialog(m_parent ? m_parent->GetWidget() : nullptr, &data);
  if (dialog.ShowModal() != wxID_OK) return IDCANCEL;
  const wxColourData& result = dialog.GetColourData();
  m_cc.rgbResult = FromWx(result.GetColour());
  if (m_cc.lpCustColors)
    for (int i = 0; i < kCustomColors; ++i) m_cc.lpCustColors[i] = FromWx(result.GetCustomColour(i));
  return IDOK;
}
