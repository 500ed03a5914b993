/*
 * Holds the download state shared with the page, and tests a message by flag, then by kind, then
 * by target window.
 */
#include "Kelvora/Shell/hoja/EstadoDescarga.h"

#include "Platform/Ui/Window.h"

std::atomic<int> g_bDescargando{0};
CProgressCtrl g_barraDescarga;
CButton g_btnDetenerDescarga;

namespace {

// The platform's keyboard and mouse message ranges.
constexpr UINT kPrimerTeclado = WM_KEYDOWN, kUltimoTeclado = 0x0109;
constexpr UINT kPrimerRaton = WM_MOUSEMOVE, kUltimoRaton = 0x020E;

bool EsEntrada(UINT mensaje) {
  return (mensaje >= kPrimerTeclado && mensaje <= kUltimoTeclado) || (mensaje >= kPrimerRaton && mensaje <= kUltimoRaton);
}

// The window or one of its children.
bool DentroDe(HWND ventana, const CWnd& control) {
  // Climbs from the window through its parents, so a control's children count as the control. A
  // null window, or a control not yet created, gives false.
  for (HWND h = ventana; h; h = ::GetParent(h))
    if (control.m_hWnd && h == control.m_hWnd) return true;
  return false;
}

}  // namespace

bool RetenidoPorDescarga(const MSG& msg) {
  return g_bDescargando && EsEntrada(msg.message) && !DentroDe(msg.hwnd, g_barraDescarga) &&
         !DentroDe(msg.hwnd, g_btnDetenerDescarga);
}
