#include "OstrelaBIM/Render/MakeCurrent.h"

#include "Platform/Gdi/DC.h"
#include "Platform/Ui/MessageBox.h"

CMakeCurrent::CMakeCurrent(CDC* dc, HGLRC rc) : CMakeCurrent(dc ? dc->GetSafeHdc() : nullptr, rc) {}

CMakeCurrent::CMakeCurrent(HDC dc, HGLRC rc, bool* shownOnce)
    : m_previousContext(wglGetCurrentContext()), m_previousDC(wglGetCurrentDC()) {
  if (rc == m_previousContext) return;
  if (!wglMakeCurrent(dc, rc) && !(shownOnce && *shownOnce)) {
    ReportContextError("CMakeCurrent::CMakeCurrent()");
    if (shownOnce) *shownOnce = true;
  }
  // Even a failed switch gives the old context back at the end.
  m_restore = 1;
}

CMakeCurrent::~CMakeCurrent() {
  // A guard made while no context was current leaves its own context current.
  if (!m_restore || !m_previousContext) return;
  if (!wglMakeCurrent(m_previousDC, m_previousContext)) ReportContextError("CMakeCurrent::~CMakeCurrent()");
}

void ReportContextError(const char* caption) {
  const char* reason = kv::gl::LastMakeCurrentError();
  if (!reason || !*reason) return;
  MessageBox(nullptr, reason, caption, MB_ICONERROR);
}
