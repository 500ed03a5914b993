#pragma once
// The navigation pads of the floating bar's dynamic-view page and the panel's view page: buttons
// that repeat while held, drawn as target rings, a four-way arrow or zoom lines, under the cross
// cursor; and the camera move each pad makes for the cursor's offset from its centre.
#include "OstrelaBIM/UiKit/AutoRepeatButton.h"

class CDC;
class CWnd;

// The pads by their control ids: R and C turn (rings), D and P move (arrow), Z zooms (lines).
inline constexpr UINT kPadR = 548, kPadD = 553, kPadC = 555, kPadP = 556, kPadZ = 552;

// What a pad asks of the view, in the view's own calls.
struct PadMove {
  enum Call { kNone, kTurnAndMoveForward, kMoveSideways, kRotate, kZoom };
  Call call = kNone;
  double first = 0, second = 0, third = 0;
};
// The move of a click of the pad with the cursor at offset (dx, dy) from the pad's centre.
PadMove NavigationPadMove(UINT pad, int dx, int dy);

// Where the pointer stands, in the client coordinates of the pads' parent.
CPoint CursorInClient(CWnd& parent);

// The cursor of the pads and of the walk controls beside them; TRUE, as a window that set its own.
BOOL ShowNavigationCursor();

enum class PadPicture { kRings, kArrow, kZoomLines };
PadPicture PadPictureOf(UINT pad);
// The pad's picture over the rectangle in the two colours and the grey pen.
void DrawNavigationPad(CDC& dc, const CRect& rect, PadPicture picture, COLORREF light, COLORREF dark);

class CNavigationPad : public CAutoRepeatButton {
 public:
  static constexpr COLORREF kLight = RGB(225, 241, 214), kDark = RGB(153, 224, 106);
  static constexpr COLORREF kDisabledLight = RGB(253, 253, 253), kDisabledDark = RGB(239, 239, 239);

  // The pad's centre in its parent's client coordinates (half its width and height).
  CPoint Centre() const;
  void DrawItem(DRAWITEMSTRUCT* drawItem) override;

 protected:
  BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
  // Told to the parent as BN_DOUBLECLICKED.
  void OnLButtonDblClk(UINT flags, CPoint point);
  DECLARE_MESSAGE_MAP()
};
