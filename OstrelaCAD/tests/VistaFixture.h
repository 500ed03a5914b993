#pragma once
// An engine bound to a host view of 800 x 600 pixels that prepares device contexts as a scroll
// view does: the engine's window origin, then the viewport at minus the scroll position.
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "Platform/Gdi/DC.h"

namespace cadtest {

// Device coordinates again, to read an image's pixels.
inline void QuitaMapeo(CDC& dc) {
  dc.SetWindowOrg(0, 0);
  dc.SetViewportOrg(0, 0);
}

// Pixels not white in the device rectangle from a (top left) to b (bottom right), both included.
inline int Tinta(const CImageDC& imagen, CPoint a, CPoint b) {
  int n = 0;
  for (int x = a.x; x <= b.x; ++x)
    for (int y = a.y; y <= b.y; ++y) n += imagen.GetPixel(x, y) != RGB(255, 255, 255);
  return n;
}

inline void PreparaComoVistaScroll(HDC hdc) {
  sgOnPrepareDC(hdc, hdc, nullptr);
  CSize total;
  CPoint scroll;
  sgDameParametrosScroll(&total, &scroll);
  CDC::FromHandle(hdc)->SetViewportOrg(-scroll.x, -scroll.y);
}

class VistaTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    view->m_manejador = [](UINT message, WPARAM wParam, LPARAM) -> LRESULT {
      if (message == cad::kMsgPrepareDC) PreparaComoVistaScroll(HDC(wParam));
      return 0;
    };
  }

  // The view shows paper over total, from the top-left, as the only zoom of the history.
  void VistaInicial(const RectanguloMundo& papel, CSize total = CSize(800, 600)) {
    motor->m_papel = papel;
    motor->m_tamanoTotal = total;
    motor->m_posicionScroll = CPoint(0, 0);
    motor->RecalculaMapeo();
    sgZoom(0);
  }

  // Paints the whole view into an image as the host's paint handler would.
  void Pinta(CImageDC& imagen) {
    PreparaComoVistaScroll(imagen.GetSafeHdc());
    sgOnDraw(imagen.GetSafeHdc(), imagen.GetSafeHdc());
    QuitaMapeo(imagen);
  }

  RectanguloMundo Visible() {
    RectanguloMundo v;
    EXPECT_EQ(sgGetCurrentZoomRect(&v.xmin, &v.ymax, &v.xmax, &v.ymin), 1);
    return v;
  }
};

}  // namespace cadtest
