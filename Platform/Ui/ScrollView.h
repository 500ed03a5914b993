#pragma once
// A view whose contents are larger than its window: the total size, page and line steps of its
// own scroll bars, device contexts prepared at the scroll origin, and painting through OnDraw.
#include "Platform/Ui/Window.h"

class CPrintInfo;

class CScrollView : public CWnd {
  DECLARE_DYNAMIC(CScrollView)
 public:
  // Page and line steps left to the view: a tenth of the total size, a tenth of the page.
  static const SIZE sizeDefault;

  void SetScrollSizes(int mapMode, SIZE total, const SIZE& page = sizeDefault, const SIZE& line = sizeDefault);
  // MM_TEXT once sizes are set; 0 before.
  int GetMapMode() const { return m_nMapMode; }
  CSize GetTotalSize() const { return m_totalLog; }
  CPoint GetScrollPosition() const;
  // Moves the bars (within their range) and repaints.
  void ScrollToPosition(POINT point);

  virtual void OnInitialUpdate();
  // The map mode and the viewport moved by the scroll position.
  virtual void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr);
  virtual void OnDraw(CDC* dc) = 0;

 protected:
  void OnPaint();
  void OnSize(UINT type, int cx, int cy);
  void OnHScroll(UINT code, UINT position, CScrollBar* bar);
  void OnVScroll(UINT code, UINT position, CScrollBar* bar);
  DECLARE_MESSAGE_MAP()

  int m_nMapMode = 0;
  CSize m_totalLog, m_pageDev, m_lineDev;

 private:
  // The bars' ranges and pages for the client area; a bar shows only when the total exceeds it.
  void UpdateBars();
  void ScrollBar(int bar, UINT code, UINT position);
};
