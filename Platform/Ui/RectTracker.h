#pragma once
// CRectTracker: a rectangle the user moves or resizes with the mouse, with its frame and handles,
// the hit test of its parts and their cursors. Track and TrackRubberBand capture the mouse of a
// window and follow it until the left button goes up (kept) or Esc or the right button (dropped);
// meanwhile DrawTrackerRect previews the rectangle over each repaint of the window.
#include "Platform/Core/Geometry.h"

class CDC;
class CWnd;

class CRectTracker {
 public:
  enum StyleFlags {
    solidLine = 1,
    dottedLine = 2,
    hatchedBorder = 4,
    resizeInside = 8,
    resizeOutside = 16,
    hatchInside = 32,
  };
  enum TrackerHit {
    hitNothing = -1,
    hitTopLeft = 0,
    hitTopRight = 1,
    hitBottomRight = 2,
    hitBottomLeft = 3,
    hitTop = 4,
    hitRight = 5,
    hitBottom = 6,
    hitLeft = 7,
    hitMiddle = 8,
  };

  CRectTracker() = default;
  CRectTracker(LPCRECT rect, UINT style) : m_rect(*rect), m_nStyle(style) {}
  virtual ~CRectTracker() = default;

  // The frame and, with a resize style, its handles, in device units whatever the context's mapping.
  void Draw(CDC* dc) const;
  // The rectangle with its border and outside handles.
  void GetTrueRect(LPRECT rect) const;
  // The part under a point of the window; hitNothing outside.
  int HitTest(CPoint point) const;
  // The cursor of the part under the mouse, for WM_SETCURSOR over the client area; FALSE elsewhere.
  BOOL SetCursor(CWnd* wnd, UINT hitTest) const;
  // Moves or resizes from the part under the point; TRUE when the rectangle changed and was kept.
  BOOL Track(CWnd* wnd, CPoint point, BOOL allowInvert = FALSE, CWnd* clipTo = nullptr);
  // A new rectangle from the point to where the button goes up; TRUE when one was dragged.
  BOOL TrackRubberBand(CWnd* wnd, CPoint point, BOOL allowInvert = TRUE);

  // The preview during tracking, drawn over a fresh paint of the window (so nothing needs erasing):
  // a dotted frame, hatched along its border and inside as the style asks.
  virtual void DrawTrackerRect(LPCRECT rect, CWnd* clipTo, CDC* dc, CWnd* wnd);
  virtual UINT GetHandleMask() const;

  CRect m_rect;
  UINT m_nStyle = 0;
  int m_nHandleSize = 8;
  CSize m_sizeMin{4, 4};
  COLORREF m_color = 0;  // frame and handles: the owner picks one that shows on its background

 protected:
  int GetHandleSize() const { return m_nHandleSize; }
  CRect HandleRect(int handle) const;

 private:
  BOOL TrackHandle(int handle, CWnd* wnd, CPoint point, BOOL allowInvert, CWnd* clipTo);
};

// Standard cursor id of a tracker part, for the caller's own cursor handling.
LPCTSTR TrackerHitCursor(int hit);
