/*
 * Switches the keypad's decimal key to the user's separator and widens dialog labels whose text
 * does not fit. For the labels, AjustarEtiquetas walks the direct children of a window, measures
 * the visible text in the control's own font and lets RectanguloAjustado work out the new place.
 * The two helpers depend only on their arguments, so they can be tested without a window.
 */
#include "OstrelaNum/Controles.h"

#include <algorithm>

#include "OstrelaNum/FormatoNumero.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/UiState.h"
#include "Platform/Ui/Window.h"
#include "Platform/Ui/WidgetQueries.h"

namespace nu {

bool TeclaDecimalUsuario(bool on) {
  // The separator is read at each key press, so a change of the user's format applies at once.
  if (on && !kv::KeypadDecimalTextSet()) kv::SetKeypadDecimalText([] { return FormatoUsuario().Decimal(); });
  else if (!on) kv::SetKeypadDecimalText(nullptr);
  return true;
}

bool TeclaDecimalActiva() { return kv::KeypadDecimalTextSet(); }

CString TextoVisible(const CString& text, bool noPrefix) {
  if (noPrefix) return text;
  CString shown;
  for (int i = 0; i < text.GetLength(); ++i) {
    // The mark is skipped and the next character copied as it is, so "&Abrir" gives "Abrir" and
    // "a&&b" gives "a&b". An "&" at the very end has nothing to mark and is kept.
    if (text[i] == '&' && i + 1 < text.GetLength()) ++i;
    shown += text[i];
  }
  return shown;
}

// A label from 100 to 140 that needs 60 pixels becomes 100 to 160 when left aligned, 80 to 140
// when right aligned and 90 to 150 when centred.
CRect RectanguloAjustado(const CRect& label, int width, DWORD alignment, int limit) {
  if (width <= label.Width()) return label;
  CRect fitted = label;
  // Capping the width at the limit lets both corrections below hold together: once the right edge
  // is inside, the left one cannot end below 0 for lack of room.
  width = std::min(width, limit);
  if (alignment == SS_RIGHT) fitted.left = label.right - width;
  else if (alignment == SS_CENTER) fitted.left = label.left - (width - label.Width()) / 2;
  fitted.right = fitted.left + width;
  // Pushed back inside the window, keeping the width.
  if (fitted.right > limit) fitted.OffsetRect(limit - fitted.right, 0);
  if (fitted.left < 0) fitted.OffsetRect(-fitted.left, 0);
  return fitted;
}

namespace {

constexpr DWORD kSinPrefijo = 0x80;  // SS_NOPREFIX

}  // namespace

void AjustarEtiquetas(CWnd* window) {
  if (!window || !window->GetSafeHwnd()) return;
  CRect client;
  window->GetClientRect(&client);
  // A memory device context is enough, as text is measured here and never drawn.
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  for (CWnd* child = window->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
    const kv::WindowRecord* record = kv::FindRecord(child->GetSafeHwnd());
    if (!record || record->className.CompareNoCase(WC_STATIC) != 0) continue;
    const DWORD style = child->GetStyle();
    const DWORD kind = style & SS_TYPEMASK;
    // The other static kinds, such as icons and frames, have no line of text to fit.
    if (kind != SS_LEFT && kind != SS_CENTER && kind != SS_RIGHT && kind != SS_LEFTNOWORDWRAP) continue;
    CString text;
    child->GetWindowText(text);
    if (text.IsEmpty() || text.Find('\n') >= 0) continue;
    CString face;
    int points = 8;
    kv::WindowFont(child->GetSafeHwnd(), face, points);
    CFont font;
    // CreatePointFont takes tenths of a point, hence the factor of 10.
    if (!font.CreatePointFont(points * 10, face, &dc)) continue;
    CFont* old = dc.SelectObject(&font);
    const CSize extent = dc.GetTextExtent(TextoVisible(text, (style & kSinPrefijo) != 0));
    // The old font goes back before this one is destroyed at the end of the pass; a font must not
    // be deleted while selected in a device context.
    dc.SelectObject(old);
    CRect rect;
    child->GetWindowRect(&rect);
    window->ScreenToClient(&rect);
    // Labels two lines high or more wrap their text: they are left as laid out.
    if (rect.Height() >= 2 * extent.cy) continue;
    // Two spare pixels are added to the measured width. The no-wrap style is placed like a
    // left-aligned label.
    const CRect fitted = RectanguloAjustado(rect, extent.cx + 2, kind == SS_LEFTNOWORDWRAP ? SS_LEFT : kind, client.right);
    if (fitted.left != rect.left || fitted.right != rect.right) child->MoveWindow(&fitted);
  }
}

}  // namespace nu
