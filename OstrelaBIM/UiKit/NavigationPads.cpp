/*
 * Turns the pointer's distance from a pad's centre into a camera move and paints the pads.
 * CursorInClient and Centre answer in the same parent coordinates, so their difference is the
 * offset NavigationPadMove expects; that function only describes the move and leaves it to the
 * caller to carry out. The control id decides both move and picture, so a new pad needs a case in
 * NavigationPadMove and, unless the arrow suits it, one in PadPictureOf.
 */
#include "OstrelaBIM/UiKit/NavigationPads.h"

#include <cstdlib>
#include <iterator>

#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/Cursor.h"
#include "Platform/Ui/OwnerDraw.h"
#include "Platform/Ui/SysColors.h"

namespace {

// In radians, pi / 1800: 50 pixels from the centre make 5 degrees.
constexpr double kTenthOfDegree = 0.0017453292519943296;
constexpr COLORREF kGrey = RGB(127, 127, 127);
// Lines of the zoom pad above and below its middle, in pixels.
constexpr int kZoomLineOffsets[] = {12, 22, 30, 36, 40, 42};

// The four-way arrow on a grid of tenths; 10 is one pixel short of the full size, -1 one pixel in.
struct ArrowPoint {
  int x, y;
};
constexpr int kFull = 10, kOnePixel = -1;
// One closed outline, walked from the bottom tip by the right, top and left tips; the order
// matters, as Polygon joins neighbours.
constexpr ArrowPoint kArrow[] = {{5, kFull}, {7, 8}, {6, 8}, {6, 6}, {8, 6}, {8, 7}, {kFull, 5}, {8, 3},
                                 {8, 4},     {6, 4}, {6, 2}, {7, 2}, {5, kOnePixel}, {3, 2}, {4, 2}, {4, 4},
                                 {2, 4},     {2, 3}, {kOnePixel, 5}, {2, 7}, {2, 6}, {4, 6}, {4, 8}, {3, 8}};

int ArrowCoordinate(int tenths, int size) {
  // For a size of 60, 5 gives 30 and 8 gives 48, while the tips land on 59 and 1, inside the
  // rectangle.
  if (tenths == kFull) return size - 1;
  if (tenths == kOnePixel) return 1;
  return tenths * size / 10;
}

void DrawRings(CDC& dc, const CRect& rect, CBrush& light, CBrush& dark) {
  const int width = rect.Width(), step = width / 12;
  dc.SelectObject(&light);
  dc.Ellipse(&rect);
  bool darkRing = true;
  // Works inwards, since each disc covers the middle of the one before: a width of 60 gives insets
  // 5, 10, 15, 20 and 25, dark first. Below 12 pixels the step is 0 and the loop must not start,
  // or it would never end.
  for (int inset = step; step > 0 && inset < width / 2; inset += step, darkRing = !darkRing) {
    dc.SelectObject(darkRing ? &dark : &light);
    dc.Ellipse(rect.left + inset, rect.top + inset, rect.right - inset, rect.bottom - inset);
  }
  const CPoint centre = rect.CenterPoint();
  dc.MoveTo(centre.x, rect.top);
  dc.LineTo(centre.x, rect.bottom);
  dc.MoveTo(rect.left, centre.y);
  dc.LineTo(rect.right, centre.y);
}

void DrawArrow(CDC& dc, const CRect& rect, CBrush& light, CBrush& dark) {
  dc.SelectObject(&light);
  dc.Ellipse(&rect);
  POINT points[std::size(kArrow)];
  for (std::size_t i = 0; i < std::size(kArrow); ++i)
    points[i] = {rect.left + ArrowCoordinate(kArrow[i].x, rect.Width()), rect.top + ArrowCoordinate(kArrow[i].y, rect.Height())};
  dc.SelectObject(&dark);
  dc.Polygon(points, int(std::size(points)));
}

void DrawZoomLines(CDC& dc, const CRect& rect, CBrush& light) {
  dc.SelectObject(&light);
  dc.RoundRect(rect.left, rect.top, rect.right, rect.bottom, 6, 6);
  const int middle = rect.CenterPoint().y;
  dc.MoveTo(rect.left, middle);
  dc.LineTo(rect.right, middle);
  for (int offset : kZoomLineOffsets)
    for (int y : {middle - offset, middle + offset}) {
      // Lines on or past the frame are left out: in a pad 60 high only the offsets 12 and 22 are
      // drawn.
      if (y <= rect.top || y >= rect.bottom - 1) continue;
      dc.MoveTo(rect.left, y);
      dc.LineTo(rect.right, y);
    }
}

}  // namespace

PadMove NavigationPadMove(UINT pad, int dx, int dy) {
  switch (pad) {
    case kPadR:
      return {PadMove::kTurnAndMoveForward, 0, dx * kTenthOfDegree, -dy * 0.02};
    case kPadD:
      return {PadMove::kMoveSideways, dx * 0.01, -dy * 0.01, 0};
    case kPadC:
      // This pad turns about one axis at a time, that of the larger offset; a tie goes to dy.
      if (std::abs(dx) > std::abs(dy)) return {PadMove::kRotate, 0, dx * kTenthOfDegree, 0};
      return {PadMove::kRotate, dy * kTenthOfDegree, 0, 0};
    case kPadP:
      return {PadMove::kRotate, dy * kTenthOfDegree, dx * kTenthOfDegree, 0};
    case kPadZ:
      // A factor around 1: dy = 0 gives 1 and dy = 50 gives 1.5.
      return {PadMove::kZoom, 0, 0, dy * 0.01 + 1};
    default:
      return {};
  }
}

CPoint CursorInClient(CWnd& parent) {
  CPoint cursor;
  ::GetCursorPos(&cursor);
  parent.ScreenToClient(&cursor);
  return cursor;
}

PadPicture PadPictureOf(UINT pad) {
  if (pad == kPadR || pad == kPadC) return PadPicture::kRings;
  if (pad == kPadZ) return PadPicture::kZoomLines;
  return PadPicture::kArrow;
}

void DrawNavigationPad(CDC& dc, const CRect& rect, PadPicture picture, COLORREF light, COLORREF dark) {
  CBrush lightBrush(light), darkBrush(dark);
  CPen grey(PS_SOLID, 1, kGrey);
  const int saved = dc.SaveDC();
  dc.SelectObject(&grey);
  switch (picture) {
    case PadPicture::kRings:
      DrawRings(dc, rect, lightBrush, darkBrush);
      break;
    case PadPicture::kArrow:
      DrawArrow(dc, rect, lightBrush, darkBrush);
      break;
    case PadPicture::kZoomLines:
      DrawZoomLines(dc, rect, lightBrush);
      break;
  }
  // Puts the old objects back while the local pen and brushes still exist, as a GDI object must
  // not be deleted while a DC has it selected.
  dc.RestoreDC(saved);
}

BEGIN_MESSAGE_MAP(CNavigationPad, CAutoRepeatButton)
  ON_WM_SETCURSOR()
  ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CPoint CNavigationPad::Centre() const {
  CRect rect;
  GetWindowRect(&rect);
  if (CWnd* parent = GetParent()) parent->ScreenToClient(&rect);
  return rect.CenterPoint();
}

void CNavigationPad::DrawItem(DRAWITEMSTRUCT* drawItem) {
  CDC& dc = *CDC::FromHandle(drawItem->hDC);
  const CRect rect(drawItem->rcItem);
  // The round pictures leave the corners bare, so the face colour goes down first.
  dc.FillSolidRect(&rect, ::GetSysColor(COLOR_BTNFACE));
  const bool enabled = !(drawItem->itemState & ODS_DISABLED);
  DrawNavigationPad(dc, rect, PadPictureOf(UINT(GetDlgCtrlID())), enabled ? kLight : kDisabledLight,
                    enabled ? kDark : kDisabledDark);
}

BOOL ShowNavigationCursor() {
  ::SetCursor(StandardCursor(IDC_CROSS));
  // TRUE ends the handling of WM_SETCURSOR; default handling could put the class cursor back.
  return TRUE;
}

BOOL CNavigationPad::OnSetCursor(CWnd*, UINT, UINT) { return ShowNavigationCursor(); }

void CNavigationPad::OnLButtonDblClk(UINT, CPoint) {
  if (CWnd* parent = GetParent())
    parent->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(GetDlgCtrlID()), BN_DOUBLECLICKED), LPARAM(m_hWnd));
}
