#pragma once
// The host's drawing view for GUI tests, as the program's: a scroll view that forwards paint, size,
// scroll, wheel, every button, double click and key and the cursor to the sg* exports, prepares
// device contexts as a scroll view does and keeps an undo action for each operation the engine runs.
#include <functional>
#include <utility>
#include <memory>
#include <vector>

#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/Peer.h"
#include "Platform/Ui/PrintDialog.h"
#include "Platform/Ui/Window.h"

namespace cadtest {

// The host's drawing view: a scroll view whose scroll position the engine decides.
class CVistaHost : public CWnd {
 public:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_PAINT: Pinta(); return 0;
      case WM_ERASEBKGND: return 1;
      case WM_SIZE: sgOnSize(UINT(wParam), LOWORD(DWORD(lParam)), HIWORD(DWORD(lParam))); return 0;
      case WM_MOUSEWHEEL:
        ++m_ruedas;
        return sgOnMouseWheel(LOWORD(DWORD(wParam)), GET_WHEEL_DELTA_WPARAM(wParam),
                              CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
      case WM_HSCROLL:
        sgOnHScroll(LOWORD(DWORD(wParam)), 0, m_scroll);
        Desplaza(SB_HORZ, LOWORD(DWORD(wParam)), HIWORD(DWORD(wParam)));
        return 0;
      case WM_VSCROLL:
        sgOnVScroll(LOWORD(DWORD(wParam)), 0, m_scroll);
        Desplaza(SB_VERT, LOWORD(DWORD(wParam)), HIWORD(DWORD(wParam)));
        return 0;
      case WM_LBUTTONDOWN: sgOnLButtonDown(UINT(wParam), Punto(lParam)); return 0;
      case WM_LBUTTONUP: sgOnLButtonUp(UINT(wParam), Punto(lParam)); return 0;
      case WM_LBUTTONDBLCLK: sgOnLButtonDblClk(UINT(wParam), Punto(lParam)); return 0;
      case WM_MBUTTONDOWN: sgOnMButtonDown(UINT(wParam), Punto(lParam)); return 0;
      case WM_MBUTTONUP: sgOnMButtonUp(UINT(wParam), Punto(lParam)); return 0;
      case WM_MBUTTONDBLCLK: sgOnMButtonDblClk(UINT(wParam), Punto(lParam)); return 0;
      case WM_RBUTTONDOWN: sgOnRButtonDown(UINT(wParam), Punto(lParam)); return 0;
      case WM_RBUTTONUP: sgOnRButtonUp(UINT(wParam), Punto(lParam)); return 0;
      case WM_RBUTTONDBLCLK: sgOnRButtonDblClk(UINT(wParam), Punto(lParam)); return 0;
      case WM_MOUSEMOVE: sgOnMouseMove(UINT(wParam), Punto(lParam)); return 0;
      case WM_KEYDOWN: sgOnKeyDown(UINT(wParam), 1, 0); return 0;
      case WM_KEYUP: sgOnKeyUp(UINT(wParam), 1, 0); return 0;
      case WM_CHAR: sgOnChar(UINT(wParam), 1, 0); return 0;
      case cad::kMsgOperationStarts: return IniciaAccion();
      case cad::kMsgOperationDone: TerminaAccion(true); return 0;
      case cad::kMsgOperationCancelled: TerminaAccion(false); return 0;
      case cad::kMsgEntitiesPicked: m_elegidas.push_back({wParam, lParam}); return 0;
      case WM_SETCURSOR: return sgOnSetCursor(HWND(wParam), LOWORD(DWORD(lParam)), HIWORD(DWORD(lParam)));
      case cad::kMsgPrepareDC: Prepara(CDC::FromHandle(HDC(wParam))); return 0;
      case cad::kMsgScrollSizes: {
        CSize total;
        sgDameParametrosScroll(&total, &m_scroll);
        Barras(total);
        sgOnScroll(m_scroll);
        return 0;
      }
      default: return CWnd::WindowProc(message, wParam, lParam);
    }
  }

  // The bars cover the engine's total size, a page being the client area.
  void Barras(CSize total) {
    CRect cliente;
    GetClientRect(&cliente);
    SCROLLINFO horizontal{sizeof(SCROLLINFO), SIF_ALL, 0, total.cx - 1, UINT(cliente.Width()), m_scroll.x, 0};
    SCROLLINFO vertical{sizeof(SCROLLINFO), SIF_ALL, 0, total.cy - 1, UINT(cliente.Height()), m_scroll.y, 0};
    SetScrollInfo(SB_HORZ, &horizontal);
    SetScrollInfo(SB_VERT, &vertical);
    m_scroll = CPoint(GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT));
  }

  static CPoint Punto(LPARAM lParam) { return CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); }

  // A move of a bar, as a scroll view follows it: lines of 10 pixels, pages of the client area, the
  // thumb to the position the message carries.
  void Desplaza(int barra, UINT codigo, WORD pulgar) {
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(barra, &info);
    int posicion = info.nPos;
    switch (codigo) {
      case SB_LINEUP: posicion -= 10; break;
      case SB_LINEDOWN: posicion += 10; break;
      case SB_PAGEUP: posicion -= int(info.nPage); break;
      case SB_PAGEDOWN: posicion += int(info.nPage); break;
      case SB_THUMBTRACK:
      case SB_THUMBPOSITION: posicion = pulgar; break;
      default: return;
    }
    SetScrollPos(barra, posicion);
    (barra == SB_HORZ ? m_scroll.x : m_scroll.y) = GetScrollPos(barra);
    sgOnScroll(m_scroll);
    Invalidate(FALSE);
  }

  // The host's print command: one sheet on what the print dialog chose; false when nothing printed.
  bool Imprime() {
    CPrintDialog dialogo(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_NOSELECTION, this);
    if (dialogo.DoModal() != IDOK) return false;
    std::unique_ptr<CPrinterDC> dc = dialogo.CreatePrinterDC();
    if (!dc) return false;
    dc->StartPage();
    sgOnPrint(dc->GetSafeHdc(), dc->GetSafeHdc(), nullptr);
    dc->EndPage();
    return dc->EndDoc() > 0;
  }

  void Prepara(CDC* dc) {
    sgOnPrepareDC(dc->GetSafeHdc(), dc->GetSafeHdc(), nullptr);
    dc->SetViewportOrg(-m_scroll.x, -m_scroll.y);
  }

  void Pinta() {
    CRect actualizar;
    auto* cairo = static_cast<cairo_t*>(kv::CurrentPaintCairo(m_hWnd, &actualizar));
    if (!cairo) return;
    CRect cliente;
    GetClientRect(&cliente);
    CDC dc(cairo, cliente.Width(), cliente.Height());
    Prepara(&dc);
    sgOnDraw(dc.GetSafeHdc(), dc.GetSafeHdc());
    dc.Detach();
    ++m_pinturas;
  }

  // The host's undo history: an action opened for each operation the engine starts, kept when it
  // ends, dropped when it is cancelled. An operation started inside an open one replaces it (the
  // pointer tool's run stays open while the selection frame is dragged). m_veto answers the start.
  LRESULT IniciaAccion() {
    if (m_alIniciar) m_alIniciar();
    if (m_veto) return -1;
    if (m_abierta) sgRemoveAction(m_abierta);
    m_abierta = ++m_ultimaAccion;
    sgCreateAction(m_abierta);
    return m_respuestaInicio;
  }
  void TerminaAccion(bool guardar) {
    if (!m_abierta) return;
    if (guardar) {
      sgEndAction(m_abierta);
      m_hechas.push_back(m_abierta);
    } else {
      sgRemoveAction(m_abierta);
    }
    m_abierta = 0;
  }

  CPoint m_scroll;
  int m_pinturas = 0, m_ruedas = 0;
  bool m_veto = false;
  std::function<void()> m_alIniciar;  // told of every start first
  DWORD m_abierta = 0, m_ultimaAccion = 0;
  std::vector<DWORD> m_hechas;  // actions kept, oldest first
  LRESULT m_respuestaInicio = 0;  // the answer to a start that is not vetoed
  std::vector<std::pair<WPARAM, LPARAM>> m_elegidas;  // picks reported: count, source id
};

}  // namespace cadtest
