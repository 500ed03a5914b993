#pragma once
// The scope guard of every GL operation outside painting: puts a view's rendering context
// current and gives back the one that was current. Guards nest and end in reverse order.
#include "Platform/Gl/Wgl.h"

class CDC;

class CMakeCurrent {
 public:
  CMakeCurrent(CDC* dc, HGLRC rc);
  // shownOnce: where a caller that switches every frame keeps whether its failure was said, so
  // it is said once.
  CMakeCurrent(HDC dc, HGLRC rc, bool* shownOnce = nullptr);
  virtual ~CMakeCurrent();
  CMakeCurrent(const CMakeCurrent&) = delete;
  CMakeCurrent& operator=(const CMakeCurrent&) = delete;

 private:
  HGLRC m_previousContext;
  HDC m_previousDC;
  int m_restore = 0;
};

// Shows why the thread's last context switch failed, under the caption; nothing when it did not.
void ReportContextError(const char* caption);
