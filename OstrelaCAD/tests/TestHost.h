#pragma once
// A headless host window that records every message it receives, in order. A test may give it a
// handler that answers (and may call back into the exports while it handles a message).
#include <functional>
#include <vector>

#include "Platform/Ui/Window.h"

namespace cadtest {

struct Recibido {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

class CTestHost : public CWnd {
 public:
  // A top-level window, or a child of parent.
  explicit CTestHost(HWND parent = nullptr);
  ~CTestHost() override;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // The private messages of the engine received so far (WM_USER and above), or all of them.
  std::vector<Recibido> Privados() const;
  std::vector<Recibido> De(UINT message) const;
  int Cuenta(UINT message) const { return int(De(message).size()); }
  void Limpia() { m_recibidos.clear(); }

  std::vector<Recibido> m_recibidos;
  std::function<LRESULT(UINT, WPARAM, LPARAM)> m_manejador;
};

}  // namespace cadtest
