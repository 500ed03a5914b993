// The engine painting a real window: a host view that forwards paint, size, scroll and wheel to
// the sg* exports and prepares device contexts as a scroll view does, shown under a display and
// captured for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/Peer.h"
#include "Platform/Ui/PrintDialog.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/Window.h"
#include "Platform/Ui/tests/UiTestSupport.h"
#include "OstrelaCAD/tests/gui/VistaHostFixture.h"
#include "Platform/Ui/WaitFor.h"

namespace {

class VistaHostTest : public cadtest::VistaHostFixture {
 protected:
  VistaHostTest() : VistaHostFixture("Kelvora - vista") {}

  // A small network: pipes as lines and polylines, a closed room filled with a hatch.
  void Dibujo() {
    CDatosGraficos& motor = *cad::g_motor;
    CCapa* capa = motor.BuscaCapaPorNombre("0");
    auto anade = [&](std::vector<double> xy, tagLOGDRAWPROP props, DWORD flags = 0) {
      auto* linea = new CLinea(CLinea::Puntos2D{xy.data(), int(xy.size() / 2)}, flags);
      linea->AsignaPropiedadesDibujo(props);
      motor.AnadeEntidad(linea, capa);
      return linea;
    };
    anade({0, 0, 20, 0, 20, 12, 0, 12}, {7, 0, 4, 5}, kEFlagCerrada);
    anade({2, 2, 18, 2}, {1, 0, 7, 0});
    anade({2, 2, 2, 10, 9, 10}, {5, 1, 7, 0});
    CLinea* seleccionada = anade({10, 4, 14, 8, 18, 5, 16, 10}, {3, 0, 7, 0});
    anade({-3, -3, 23, 15}, {6, 2, 7, 0});
    motor.m_seleccion = {seleccionada};
  }
};

TEST_F(VistaHostTest, DrawingWithGridAndGripsShowsInAWindow) {
  sgOnInitialUpdate(m_vista.m_hWnd);
  Dibujo();
  sgAjustaEntramado(0, 0, 1, 1);
  sgModificaGFlag(cad::kGFlagGrid, 1);
  sgZoom(1);
  m_vista.Invalidate(TRUE);
  kv::WaitForIdle();
  EXPECT_GT(m_vista.m_pinturas, 0);
  EXPECT_TRUE(kv::CaptureWindow(m_marco.m_hWnd, kv::test::ScreenshotPath("cad_vista.png")));

  // A wheel turn forward over the room's corner zooms in about it.
  const double antes = cad::g_motor->m_escala;
  CPoint pantalla = Dispositivo(20, 12);
  m_vista.ClientToScreen(&pantalla);
  for (int i = 0; i < 3; ++i)
    ::SendMessage(m_vista.m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(SHORT(WHEEL_DELTA))),
                  MAKELPARAM(WORD(pantalla.x), WORD(pantalla.y)));
  EXPECT_EQ(m_vista.m_ruedas, 3);
  EXPECT_GT(cad::g_motor->m_escala, antes * 1.5);
  kv::WaitForIdle();
  EXPECT_TRUE(kv::CaptureWindow(m_marco.m_hWnd, kv::test::ScreenshotPath("cad_vista_rueda.png")));

  // The bars follow the zoom; a page down moves the visible window down by the client height.
  SCROLLINFO vertical{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
  ASSERT_TRUE(m_vista.GetScrollInfo(SB_VERT, &vertical));
  EXPECT_EQ(vertical.nMax, cad::g_motor->m_tamanoTotal.cy - 1);
  EXPECT_EQ(vertical.nPos, m_vista.m_scroll.y);
  double x1, y1, x2, y2;
  ASSERT_EQ(sgGetCurrentZoomRect(&x1, &y1, &x2, &y2), 1);
  const int antesScroll = m_vista.m_scroll.y;
  ::SendMessage(m_vista.m_hWnd, WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
  const int bajado = m_vista.m_scroll.y - antesScroll;
  EXPECT_GT(bajado, 0);
  double bx1, by1, bx2, by2;
  ASSERT_EQ(sgGetCurrentZoomRect(&bx1, &by1, &bx2, &by2), 1);
  EXPECT_NEAR(y1 - by1, bajado / cad::g_motor->m_escala, 1e-6);
  kv::WaitForIdle();
  EXPECT_TRUE(kv::CaptureWindow(m_marco.m_hWnd, kv::test::ScreenshotPath("cad_vista_barras.png")));
}

TEST_F(VistaHostTest, PrintingGoesToWhatThePrintDialogChose) {
  sgOnInitialUpdate(m_vista.m_hWnd);
  Dibujo();
  sgZoom(1);
  const std::filesystem::path pdf = std::filesystem::temp_directory_path() / "cad_host_impreso.pdf";
  std::filesystem::remove(pdf);
  CPoint scrollAntes = m_vista.m_scroll;
  const double escalaAntes = cad::g_motor->m_escala;
  const auto anterior = kv::SetPrintDialogHook([&](CPrintDialog& d) {
    d.m_pd.Flags |= PD_PRINTTOFILE;
    d.SetFileName(pdf.string().c_str());
    d.SetPaper(297, 210);
    d.SetResolution(300);
    return INT_PTR(IDOK);
  });
  EXPECT_TRUE(m_vista.Imprime());
  kv::SetPrintDialogHook([](CPrintDialog&) { return INT_PTR(IDCANCEL); });
  EXPECT_FALSE(m_vista.Imprime());
  kv::SetPrintDialogHook(anterior);
  EXPECT_GT(std::filesystem::file_size(pdf), 500u);
  // The view is as it was.
  EXPECT_EQ(m_vista.m_scroll, scrollAntes);
  EXPECT_DOUBLE_EQ(cad::g_motor->m_escala, escalaAntes);
}

}  // namespace
