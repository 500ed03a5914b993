#pragma once
// Where the rows and cells of a report list are on the screen, for controls that work on single
// cells: the rows shown, their rectangles, scrolling, and each column's alignment.
#include "Platform/Ui/ListCtrl.h"

// The header's notification to the list when the user starts to resize a column; a non-zero
// answer stops the resizing.
constexpr UINT HDN_FIRST = 0U - 300U;
constexpr UINT HDN_BEGINTRACKA = HDN_FIRST - 6;
constexpr UINT HDN_BEGINTRACKW = HDN_FIRST - 26;
struct NMHEADER {
  NMHDR hdr;
  int iItem;
  int iButton;
  void* pitem;
};

namespace kv {

// The first row shown and how many rows fit in the list's client area.
int ListTopIndex(const CListCtrl& list);
int ListCountPerPage(const CListCtrl& list);
// The rectangle of a whole row, in the list's client coordinates.
BOOL ListItemRect(const CListCtrl& list, int item, CRect& rect);
// The id of the group whose header row holds the point (client coordinates, report view in group
// view); -1 anywhere else.
int ListGroupHeaderAt(const CListCtrl& list, CPoint point);
// Scrolls the rows by the amounts in pixels.
BOOL ListScroll(CListCtrl& list, CSize amount);
// The alignment of a column's text (LVCFMT_LEFT, LVCFMT_RIGHT or LVCFMT_CENTER).
int ListColumnAlignment(const CListCtrl& list, int column);

}  // namespace kv
