#pragma once
// CQ4RectTracker: the rubber band of window selection. A band dragged right to left is a crossing
// window and shows hatched; one dragged left to right encloses and shows plain.
#include "Platform/Ui/RectTracker.h"

class CQ4RectTracker : public CRectTracker {
 public:
  void DrawTrackerRect(LPCRECT rect, CWnd* clipTo, CDC* dc, CWnd* wnd) override {
    if (rect->right < rect->left) m_nStyle |= hatchedBorder | hatchInside;
    else m_nStyle &= ~UINT(hatchedBorder | hatchInside);
    CRectTracker::DrawTrackerRect(rect, clipTo, dc, wnd);
  }
};
