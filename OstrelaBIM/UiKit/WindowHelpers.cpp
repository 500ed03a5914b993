/*
 * Measures, fills and places controls for dialogs, and answers their tool bar, tip and menu key
 * messages. Picture strips are looked up by bitmap id among a module's embedded files, and their
 * height sets the size of the image list. The functions keep no state between calls: they work on
 * the windows and lists passed in.
 */
#include "OstrelaBIM/UiKit/WindowHelpers.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "OstrelaBIM/UiKit/Helpers.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/PropertySheet.h"
#include "Platform/Ui/SystemMetrics.h"
#include "Platform/Ui/TabToolTips.h"
#include "Platform/Ui/ToolBar.h"

namespace {

constexpr COLORREF kStripMask = RGB(0, 0, 0);
constexpr UINT TTF_IDISHWND = 0x0001;

std::span<const unsigned char> Strip(const char* module, UINT bitmapId) {
  CString path;
  path.Format("res/images/%u.png", bitmapId);
  return kv::FindEmbedded(module, path.str());
}

// The height of a PNG strip from its header; 0 when the bytes are no PNG.
int StripHeight(std::span<const unsigned char> png) {
  constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  constexpr std::size_t kHeightAt = 20;  // signature, chunk length, "IHDR", width
  // The size is tested first, so neither the signature comparison nor the height bytes below read
  // past the end.
  if (png.size() < kHeightAt + 4 || std::memcmp(png.data(), kSignature, sizeof kSignature) != 0) return 0;
  // PNG stores its numbers with the highest byte first: 00 00 00 10 gives 16.
  const std::uint32_t height = (std::uint32_t(png[kHeightAt]) << 24) | (std::uint32_t(png[kHeightAt + 1]) << 16) |
                               (std::uint32_t(png[kHeightAt + 2]) << 8) | png[kHeightAt + 3];
  // The limit is checked while the value is still unsigned, so a huge height cannot turn negative
  // in the conversion.
  return height > 0 && height <= 4096 ? int(height) : 0;
}

void RefreshBar(CToolBar& bar, CCmdTarget* target, BOOL disableIfNoHandler) {
  if (::IsWindow(bar.m_hWnd)) bar.OnUpdateCmdUI(target, disableIfNoHandler);
}

}  // namespace

void AdjustComboDroppedWidth(CComboBox& combo) {
  // Nothing is drawn here: the one-pixel image only provides a DC in which the combo's font can be
  // measured.
  CImageDC dc(1, 1);
  CFont* font = combo.GetFont();
  if (font) dc.SelectObject(font);
  else dc.SelectStockObject(DEFAULT_GUI_FONT);
  TEXTMETRIC metrics{};
  dc.GetTextMetrics(&metrics);
  int widest = 0;
  for (int i = 0; i < combo.GetCount(); ++i) {
    CString text;
    combo.GetLBText(i, text);
    widest = std::max(widest, int(dc.GetTextExtent(text).cx) + int(metrics.tmAveCharWidth));
  }
  // With a widest text of 80, an average character of 6, edges of 2 and a scroll bar of 17, the
  // list becomes 80 + 6 + 4 + 17 = 107 pixels wide.
  combo.SetDroppedWidth(UINT(widest + 2 * ::GetSystemMetrics(SM_CXEDGE) + ::GetSystemMetrics(SM_CXVSCROLL)));
}

void LoadImageListFromBitmap(CImageList& images, const char* module, UINT bitmapId) {
  const auto png = Strip(module, bitmapId);
  const int side = StripHeight(png);
  if (side == 0) return;
  // The strip's height serves as both width and height of a picture, so a strip 16 pixels high is
  // cut into pictures of 16 by 16. The list has to exist before the strip is added.
  images.Create(side, side, ILC_COLOR32 | ILC_MASK, 0, 0);
  images.AddStrip(std::vector<BYTE>(png.begin(), png.end()), kStripMask);
}

// The strip is cut by the list's own picture size, so the list must have been created already.
int AddBitmapToImageList(CImageList& images, const char* module, UINT bitmapId) {
  const auto png = Strip(module, bitmapId);
  return png.empty() ? -1 : images.AddStrip(std::vector<BYTE>(png.begin(), png.end()), kStripMask);
}

void SetListIconSpacing(CSize size, CListCtrl& list) {
  int height = 11;
  LOGFONT font{};
  // lfHeight is negative when it gives a character height, hence the absolute value. With -11 and
  // a size of 32 by 32, the spacing is 54 across and 64 down.
  if (CFont* own = list.GetFont(); own && own->GetLogFont(&font)) height = std::abs(int(font.lfHeight));
  list.SetIconSpacing(size.cx + 2 * height, size.cy + 2 * height + 10);
}

int UpdateToolBarCmdUI(CMFCToolBar& bar, CCmdTarget* target, BOOL disableIfNoHandler) {
  RefreshBar(bar, target, disableIfNoHandler);
  if (!::IsWindow(bar.m_hWnd)) return 1;
  auto* tabs = dynamic_cast<CTabCtrl*>(bar.GetParent());
  if (!tabs) return 1;
  // The companions are siblings of the bar, children of the same tab control. The bar itself was
  // refreshed above and is passed over.
  for (CWnd* child = tabs->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
    auto* companion = dynamic_cast<CToolBar*>(child);
    if (companion && companion->m_hWnd != bar.m_hWnd) RefreshBar(*companion, target, disableIfNoHandler);
  }
  return 1;
}

bool GetToolTipTextFromResource(NMHDR* notification, LRESULT* result) {
  auto* request = reinterpret_cast<NMTTDISPINFOA*>(notification);
  UINT id = UINT(notification->idFrom);
  // With this flag idFrom carries a window handle instead of an id, so the id has to be asked of
  // that window.
  if (request->uFlags & TTF_IDISHWND) id = UINT(::GetDlgCtrlID(reinterpret_cast<HWND>(notification->idFrom)));
  if (id != 0) {
    // Tells an unknown string from one without a second line: the first returns false, the second
    // goes on and answers with an empty tip. An id of 0 leaves the text as it came but still
    // counts as answered.
    if (LoadResourceString(id).IsEmpty()) return false;
    const CString tip = GetResourceStringField(id, 1, '\n');
    std::strncpy(request->szText, tip, sizeof request->szText - 1);
    // strncpy adds no terminator when the tip fills the buffer.
    request->szText[sizeof request->szText - 1] = '\0';
  }
  // The toolkit's tip windows always lie on top: there is no z-order to mend.
  *result = 0;
  return true;
}

BOOL CreateDialogToolBarAt(CDialog& dialog, CMFCDialogToolBar& bar, UINT resourceId, const kv::ToolBarTemplate& buttons,
                           CImageList* images, CWnd& placeholder) {
  if (!bar.CreateEx(&dialog, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY, CRect(), resourceId))
    return FALSE;
  bar.LoadToolBar(buttons, images);
  bar.SetOwner(&dialog);
  CRect place;
  // GetWindowRect answers in screen coordinates, while a child bar is placed in its parent's
  // client coordinates. The placeholder is only measured and stays in the dialog.
  placeholder.GetWindowRect(&place);
  dialog.ScreenToClient(&place);
  // Asked after the buttons are loaded, since the height depends on them.
  const int height = bar.CalcFixedLayout(FALSE, TRUE).cy;
  bar.SetWindowPos(nullptr, place.left, place.top, place.Width() + 30, height, SWP_NOACTIVATE | SWP_NOZORDER);
  return TRUE;
}

int DrawBitmapFrame(CBitmap& bitmap, CSize size, COLORREF color) {
  CDC memory;
  memory.CreateCompatibleDC(nullptr);
  // Restoring this state takes the bitmap and the pen out of the DC before the pen is destroyed.
  const int saved = memory.SaveDC();
  CPen pen(PS_SOLID, 1, color);
  memory.SelectObject(&bitmap);
  memory.SelectObject(&pen);
  memory.SelectStockObject(NULL_BRUSH);
  // Rectangle leaves out the right and bottom coordinates, so the line falls on the last column
  // and row inside the bitmap.
  memory.Rectangle(0, 0, size.cx, size.cy);
  memory.RestoreDC(saved);
  return 1;
}

LRESULT FindMenuMnemonic(const CMenu& popup, char key) {
  const int wanted = std::toupper(static_cast<unsigned char>(key));
  for (int position = 0; position < popup.GetMenuItemCount(); ++position) {
    CString text;
    popup.GetMenuString(UINT(position), text, MF_BYPOSITION);
    const int tab = text.Find('\t');
    // The part after the tab is the shortcut text, whose characters must not count as mnemonics.
    if (tab >= 0) text = text.Left(tab);
    text.MakeUpper();
    // From the end, so that "&&" (a plain ampersand) is seen as a pair before its second half.
    for (int i = text.GetLength() - 2; i >= 0; --i) {
      if (text[i] != '&' || static_cast<unsigned char>(text[i + 1]) != wanted) continue;
      // In "A&&B" the key B meets the second "&", but the one before it shows a plain ampersand,
      // so the entry is not chosen.
      if (i == 0 || text[i - 1] != '&') return MAKELRESULT(WORD(position), MNC_EXECUTE);
    }
  }
  return MNC_IGNORE;
}

CRect TakePlaceOf(CWnd& parent, int id) {
  CRect rect;
  CWnd* place = parent.GetDlgItem(id);
  if (!place) return rect;
  // Measured before the control is destroyed, as its window is gone afterwards. Without such a
  // control the caller gets an empty rectangle.
  place->GetWindowRect(&rect);
  parent.ScreenToClient(&rect);
  place->DestroyWindow();
  return rect;
}
