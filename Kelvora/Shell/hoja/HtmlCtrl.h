#pragma once
// The browser of the listing and catalogue pages, a child control of the page (never in a frame):
// "app:" links go to OnAppCmd instead of being followed, the back and forward states are kept for
// the page's buttons, and a finished document repaints the control at once. It follows only
// file:, http: and https: addresses, and the blank page.
#include <functional>

#include "Platform/Ui/Web/HtmlView.h"

inline constexpr UINT kIdControlHtml = 1498;

class CHtmlCtrl : public CHtmlView {
 public:
  // Below the page's tool bar, child and visible, control 1498.
  BOOL Crear(CWnd* pagina, const CRect& rect);

  void OnBeforeNavigate2(LPCTSTR url, DWORD flags, LPCTSTR targetFrame, LPCTSTR headers, BOOL* cancel) override;
  void OnCommandStateChange(long command, BOOL enable) override;
  void OnDocumentComplete(LPCTSTR url) override;
  // The text of an "app:" link after its prefix; no page of the program uses it yet.
  virtual void OnAppCmd(LPCTSTR command);
  // The blank page, shown only when asked for: the view's own first blank page stays out of the
  // history, so back is disabled until a second document was shown.
  void MostrarEnBlanco();

  int m_bAdelanteActivo = 0;
  int m_bAtrasActivo = 0;
  bool m_bBlancoPedido = false;
  // Told of every finished document once it is painted; whoever shows pages may wait on it.
  std::function<void(const CString& url)> m_alCompletarDocumento;
};
