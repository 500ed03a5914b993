#pragma once
// The colour dialog: a colour picked from the toolkit's colour chooser, with the caller's sixteen
// custom colours kept between runs.
#include <functional>

#include "Platform/Ui/Window.h"

constexpr DWORD CC_RGBINIT = 0x00000001;
constexpr DWORD CC_FULLOPEN = 0x00000002;
constexpr DWORD CC_ANYCOLOR = 0x00000100;

struct CHOOSECOLOR {
  DWORD Flags = 0;
  COLORREF rgbResult = 0;
  COLORREF* lpCustColors = nullptr;  // 16 colours, read and written back
};

class CColorDialog {
 public:
  explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr);
  virtual ~CColorDialog() = default;
  // IDOK with the colour chosen, IDCANCEL otherwise (always without a display).
  virtual INT_PTR DoModal();
  COLORREF GetColor() const { return m_cc.rgbResult; }
  void SetCurrentColor(COLORREF color) { m_cc.rgbResult = color; }

  CHOOSECOLOR m_cc;

 private:
  CWnd* m_parent;
};

namespace kv {
// Tests answer colour dialogs through a hook (set the colour on the dialog, answer IDOK/IDCANCEL).
using ColorDialogHook = std::function<INT_PTR(CColorDialog& dialog)>;
ColorDialogHook SetColorDialogHook(ColorDialogHook hook);
}  // namespace kv
