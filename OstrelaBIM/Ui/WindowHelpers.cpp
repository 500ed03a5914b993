/*
 * Stateless helpers that work on the windows and bitmaps handed to them.
 */
#include "OstrelaBIM/Ui/WindowHelpers.h"

#include <cctype>
#include <cstdlib>

#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/ToolBar.h"

void SetListIconSpacing(CSize size, CListCtrl& list) {
  int height = 11;
  LOGFONT font{};
  // A font's lfHeight may be negative (character height), hence the absolute value. With -11 and a
  // 96 by 96 size the spacing is 118 across and 128 down.
  if (CFont* own = list.GetFont(); own && own->GetLogFont(&font)) height = std::abs(int(font.lfHeight));
  list.SetIconSpacing(size.cx + 2 * height, size.cy + 2 * height + 10);
}

int UpdateToolBarCmdUI(CMFCToolBar& bar, CCmdTarget* target, BOOL disableIfNoHandler) {
  if (::IsWindow(bar.m_hWnd)) bar.OnUpdateCmdUI(target, disableIfNoHandler);
  return 1;
}

BOOL CreateDialogToolBarAt(CDialog& dialog, CMFCDialogToolBar& bar, UINT resourceId, const kv::ToolBarTemplate& buttons,
                           CImageList* images, CWnd& placeholder) {
  if (!bar.CreateEx(&dialog, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY, CRect(), resourceId))
    return FALSE;
  bar.LoadToolBar(buttons, images);
  bar.SetOwner(&dialog);
  CRect place;
  placeholder.GetWindowRect(&place);
  dialog.ScreenToClient(&place);
  // The height comes from the bar's own layout, so the buttons must be loaded by now.
  const int height = bar.CalcFixedLayout(FALSE, TRUE).cy;
  bar.SetWindowPos(nullptr, place.left, place.top, place.Width() + 30, height, SWP_NOACTIVATE | SWP_NOZORDER);
  return TRUE;
}

int DrawBitmapFrame(CBitmap& bitmap, CSize size, COLORREF color) {
  CDC memory;
  memory.CreateCompatibleDC(nullptr);
  const int saved = memory.SaveDC();
  CPen pen(PS_SOLID, 1, color);
  memory.SelectObject(&bitmap);
  memory.SelectObject(&pen);
  // The empty brush keeps Rectangle from painting over the picture inside the outline.
  memory.SelectStockObject(NULL_BRUSH);
  memory.Rectangle(0, 0, size.cx, size.cy);
  // Puts the old objects back, so bitmap and pen are out of the context before the pen is
  // destroyed.
  memory.RestoreDC(saved);
  return 1;
}

LRESULT FindMenuMnemonic(const CMenu& popup, char key) {
  // The cast keeps accented letters from reaching toupper as negative values.
  const int wanted = std::toupper(static_cast<unsigned char>(key));
  for (int position = 0; position < popup.GetMenuItemCount(); ++position) {
    CString text;
    popup.GetMenuString(UINT(position), text, MF_BYPOSITION);
    const int tab = text.Find('\t');
    if (tab >= 0) text = text.Left(tab);
    text.MakeUpper();
    // From the end, so that "&&" (a plain ampersand) is seen as a pair before its second half.
    for (int i = text.GetLength() - 2; i >= 0; --i) {
      if (text[i] != '&' || static_cast<unsigned char>(text[i + 1]) != wanted) continue;
      // In "A&&B" the second "&" stands before B, but the one ahead of it makes the pair a plain
      // ampersand, so B finds nothing.
      if (i == 0 || text[i - 1] != '&') return MAKELRESULT(WORD(position), MNC_EXECUTE);
    }
  }
  return MNC_IGNORE;
}
