/*
 * Filters each navigation before it starts: "app:" links are cancelled and passed to OnAppCmd, and
 * other addresses must match an allowed scheme or a blank page requested through MostrarEnBlanco.
 * Later browser events update the button states and report the finished document.
 */
#include "Kelvora/Shell/hoja/HtmlCtrl.h"

#include <algorithm>

namespace {

constexpr const char* kPrefijoApp = "app:";
constexpr DWORD kEstiloControl = WS_CHILD | WS_VISIBLE;
constexpr const char* kEsquemasPermitidos[] = {"file:", "http:", "https:"};
constexpr const char* kPaginaEnBlanco = "about:blank";

bool EmpiezaPor(const CString& texto, const char* prefijo) {
  const CString inicio(prefijo);
  // Left returns the whole text when it is shorter than the prefix, so the comparison simply
  // fails. Case is ignored: "HTTP:" matches "http:".
  return texto.Left(inicio.GetLength()).CompareNoCase(inicio) == 0;
}

}  // namespace

BOOL CHtmlCtrl::Crear(CWnd* pagina, const CRect& rect) {
  return Create(nullptr, nullptr, kEstiloControl, rect, pagina, kIdControlHtml);
}

void CHtmlCtrl::OnBeforeNavigate2(LPCTSTR url, DWORD, LPCTSTR, LPCTSTR, BOOL* cancel) {
  const CString direccion(url);
  if (EmpiezaPor(direccion, kPrefijoApp)) {
    OnAppCmd(direccion.Mid(CString(kPrefijoApp).GetLength()));
    *cancel = TRUE;
    return;
  }
  // Pages show local files, the web and the blank page they ask for; no other scheme may run
  // through a link.
  const bool blancoPedido = m_bBlancoPedido && direccion == kPaginaEnBlanco;
  // One request admits one navigation: the flag is dropped here whatever the address was, though
  // an "app:" link returns earlier and leaves it set.
  m_bBlancoPedido = false;
  *cancel = !blancoPedido &&
            std::none_of(std::begin(kEsquemasPermitidos), std::end(kEsquemasPermitidos),
                         [&](const char* esquema) { return EmpiezaPor(direccion, esquema); });
}

void CHtmlCtrl::OnCommandStateChange(long command, BOOL enable) {
  if (command == CSC_NAVIGATEFORWARD) m_bAdelanteActivo = enable ? 1 : 0;
  else if (command == CSC_NAVIGATEBACK) m_bAtrasActivo = enable ? 1 : 0;
}

void CHtmlCtrl::OnDocumentComplete(LPCTSTR url) {
  CHtmlView::OnDocumentComplete(url);
  RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
  if (m_alCompletarDocumento) m_alCompletarDocumento(CString(url));
}

void CHtmlCtrl::OnAppCmd(LPCTSTR) {}

void CHtmlCtrl::MostrarEnBlanco() {
  // Set before Navigate, because OnBeforeNavigate2 cancels a blank page that finds the flag clear.
  m_bBlancoPedido = true;
  Navigate(kPaginaEnBlanco);
}
