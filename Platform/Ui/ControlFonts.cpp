#include "Platform/Ui/ControlFonts.h"

#include <cstdlib>

#include "Platform/Ui/UiState.h"
#include "Platform/Ui/WxPch.h"
#include "Platform/Ui/WxText.h"

namespace {

constexpr int kScreenDpi = 96;
constexpr int kPointsPerInch = 72;
// A positive height is the character cell, internal leading included: about 80 % of it is the character.
constexpr double kCharacterShareOfCell = 0.8;

wxFont ToWxFont(const LOGFONT& font) {
  wxFontInfo info(kv::FontPointSize(font));
  info.FaceName(kv::MapFontFace(font.lfFaceName));
  if (font.lfWeight > 0) info.Weight(int(font.lfWeight));
  info.Italic(font.lfItalic != 0).Underlined(font.lfUnderline != 0).Strikethrough(font.lfStrikeOut != 0);
  return wxFont(info);
}

}  // namespace

namespace kv {

int FontPointSize(const LOGFONT& font) {
  const double pixels = font.lfHeight < 0 ? -double(font.lfHeight) : font.lfHeight * kCharacterShareOfCell;
  const int points = int(pixels * kPointsPerInch / kScreenDpi + 0.5);
  return points > 0 ? points : 8;
}

LRESULT FontMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* record = FindRecord(hwnd);
  if (!record) return 0;
  if (message == WM_GETFONT) return reinterpret_cast<LRESULT>(record->look.font);
  const HFONT handle = reinterpret_cast<HFONT>(wParam);
  const CFont* font = handle ? CFont::FromHandle(handle) : nullptr;
  record->look.font = handle;
  record->look.logFont = LOGFONT{};
  if (font) font->GetLogFont(&record->look.logFont);
  if (record->peer) {
    wxWindow* widget = record->peer->Widget();
    // No font gives the window its parent's again, as the system font stands in on the original.
    widget->SetFont(font ? ToWxFont(record->look.logFont) : wxFont());
    if (LOWORD(DWORD(lParam))) widget->Refresh();
  }
  return 0;
}

}  // namespace kv

void CWnd::SetFont(CFont* font, BOOL redraw) {
  SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->GetSafeHandle() : nullptr), MAKELPARAM(redraw, 0));
}

CFont* CWnd::GetFont() const {
  const auto handle = reinterpret_cast<HFONT>(::SendMessage(m_hWnd, WM_GETFONT));
  return handle ? CFont::FromHandle(handle) : static_cast<CFont*>(GetStockObject(DEFAULT_GUI_FONT));
}
