/*
 * Records each message before answering it, so a handler already finds the message it is handling
 * in the list. When m_manejador is set it alone answers messages from WM_USER upwards; the rest go
 * to CWnd. Privados and De return filtered copies in order of arrival.
 */
#include "OstrelaCAD/tests/TestHost.h"

namespace cadtest {

CTestHost::CTestHost(HWND parent) {
  const DWORD style = parent ? WS_CHILD | WS_VISIBLE : WS_POPUP | WS_VISIBLE;
  CreateEx(0, "CTestHost", "host", style, 0, 0, 800, 600, parent, nullptr);
}

CTestHost::~CTestHost() {
  // Done while the members still exist, since destroying the window sends messages that are
  // recorded too.
  if (m_hWnd) DestroyWindow();
}

LRESULT CTestHost::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  m_recibidos.push_back({message, wParam, lParam});
  if (m_manejador && message >= WM_USER) return m_manejador(message, wParam, lParam);
  return CWnd::WindowProc(message, wParam, lParam);
}

std::vector<Recibido> CTestHost::Privados() const {
  std::vector<Recibido> out;
  for (const Recibido& r : m_recibidos)
    if (r.message >= WM_USER) out.push_back(r);
  return out;
}

std::vector<Recibido> CTestHost::De(UINT message) const {
  std::vector<Recibido> out;
  for (const Recibido& r : m_recibidos)
    if (r.message == message) out.push_back(r);
  return out;
}

}  // namespace cadtest
