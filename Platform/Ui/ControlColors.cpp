#include "Platform/Ui/ControlColors.h"

#include "Platform/Ui/Controls.h"
#include "Platform/Ui/UiState.h"
#include "Platform/Ui/WxPeer.h"

namespace {

// The text colour a device context starts with, so a change by the parent shows.
constexpr COLORREF kDefaultText = RGB(0, 0, 0);

// The message a control of a class sends, as the original platform's controls do; 0 for none.
UINT ColorMessageOf(const kv::WindowRecord& record) {
  const CString& cls = record.className;
  if (cls.CompareNoCase(WC_STATIC) == 0) return WM_CTLCOLORSTATIC;
  if (cls.CompareNoCase(WC_EDIT) == 0) return (record.style & ES_READONLY) ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
  if (cls.CompareNoCase(WC_LISTBOX) == 0) return WM_CTLCOLORLISTBOX;
  if (cls.CompareNoCase(WC_BUTTON) == 0) {
    const DWORD kind = record.style & BS_TYPEMASK;
    // Check boxes, radios and group boxes are coloured as statics; push buttons as buttons.
    return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON || kind == BS_OWNERDRAW ? WM_CTLCOLORBTN
                                                                                      : WM_CTLCOLORSTATIC;
  }
  return 0;
}

}  // namespace

HBRUSH CWnd::OnCtlColor(CDC* dc, CWnd* window, UINT ctlColor) {
  (void)dc;
  (void)window;
  (void)ctlColor;
  return reinterpret_cast<HBRUSH>(Default());
}

namespace kv {

ControlColors QueryControlColors(HWND control) {
  ControlColors colors;
  const WindowRecord* record = FindRecord(control);
  const UINT message = record ? ColorMessageOf(*record) : 0;
  if (!message || !record->parent) return colors;
  CImageDC dc(1, 1);
  dc.SetTextColor(kDefaultText);
  const auto brush = reinterpret_cast<HBRUSH>(
      ::SendMessage(record->parent, message, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), reinterpret_cast<LPARAM>(control)));
  colors.textSet = dc.GetTextColor() != kDefaultText;
  colors.text = dc.GetTextColor();
  LOGBRUSH answered{};
  if (brush && CBrush::FromHandle(brush)->GetLogBrush(&answered) && answered.lbStyle == BS_SOLID) {
    colors.backgroundSet = true;
    colors.background = answered.lbColor;
  }
  return colors;
}

void ApplyControlColors(HWND parent) {
  const WindowRecord* record = FindRecord(parent);
  if (!record) return;
  for (HWND child : std::vector<HWND>(record->children)) {
    const WindowRecord* childRecord = FindRecord(child);
    if (!childRecord || !childRecord->peer) continue;
    const ControlColors colors = QueryControlColors(child);
    childRecord = FindRecord(child);
    if (!childRecord || !childRecord->peer || (!colors.textSet && !colors.backgroundSet)) continue;
    wxWindow* widget = childRecord->peer->Widget();
    if (colors.textSet) widget->SetForegroundColour(ToColour(colors.text));
    if (colors.backgroundSet) widget->SetBackgroundColour(ToColour(colors.background));
    widget->Refresh();
  }
}

}  // namespace kv
