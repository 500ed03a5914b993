// Tools driven through a real host window: the view's mouse messages reach the engine, Ctrl+drag
// pans without leaving the current tool, and a tool's rubber band is drawn over the cached view.
// Screenshots are written for a person to look at.
#include <gtest/gtest.h>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Engine/Zoom.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/tests/gui/VistaHost.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using cadtest::CVistaHost;

class HerrGuiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!cad::g_motor) CadApp().InitInstance();
    ASSERT_NE(cad::g_motor, nullptr);
    sgDeleteContents();
    sgOnNewDocument();
    ASSERT_TRUE(m_marco.CreateEx(0, "Frame", "Kelvora - herramientas", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 820,
                                 640, nullptr, nullptr));
    ASSERT_TRUE(m_vista.CreateEx(0, "View", "", WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL, 0, 0, 800, 600,
                                 m_marco.m_hWnd, nullptr));
    kv::ProcessEvents(100);
    sgOnInitialUpdate(m_vista.m_hWnd);
    Dibujo();
  }
  void TearDown() override {
    m_vista.DestroyWindow();
    m_marco.DestroyWindow();
    kv::ProcessEvents(50);
  }

  // A room with two pipes.
  void Dibujo() {
    CDatosGraficos& motor = *cad::g_motor;
    CCapa* capa = motor.BuscaCapaPorNombre("0");
    for (const std::vector<double>& xy :
         {std::vector<double>{0, 0, 20, 0, 20, 12, 0, 12, 0, 0}, {2, 2, 18, 2}, {2, 2, 2, 10, 9, 10}}) {
      auto* linea = new CLinea(CLinea::Puntos2D{xy.data(), int(xy.size() / 2)}, 0);
      linea->AsignaPropiedadesDibujo({3, 0, 7, 0});
      motor.AnadeEntidad(linea, capa);
    }
  }

  void Envia(UINT mensaje, UINT flags, CPoint punto) {
    ::SendMessage(m_vista.m_hWnd, mensaje, WPARAM(flags), MAKELPARAM(WORD(punto.x), WORD(punto.y)));
  }

  void Captura(const char* nombre) {
    m_vista.Invalidate(FALSE);
    kv::ProcessEvents(300);
    EXPECT_TRUE(kv::CaptureWindow(m_marco.m_hWnd, kv::test::ScreenshotPath(nombre)));
  }

  CWnd m_marco;
  CVistaHost m_vista;
};

TEST_F(HerrGuiTest, CtrlDragPansTheViewAndTheCurrentToolStays) {
  sgZoomVentana(1, 11, 13, 1);
  kv::ProcessEvents(200);
  sgSeleccionaHerramienta(kHerrCirculo);
  double x1, y1, x2, y2;
  ASSERT_EQ(sgGetCurrentZoomRect(&x1, &y1, &x2, &y2), 1);
  Captura("cad_herr_encuadre_antes.png");

  Envia(WM_LBUTTONDOWN, MK_CONTROL | MK_LBUTTON, CPoint(400, 300));
  Envia(WM_MOUSEMOVE, MK_CONTROL | MK_LBUTTON, CPoint(340, 260));
  Envia(WM_MOUSEMOVE, MK_CONTROL | MK_LBUTTON, CPoint(300, 250));
  Envia(WM_LBUTTONUP, MK_CONTROL, CPoint(300, 250));
  // The drawing follows the mouse: the view scrolled by the drag (or, at an end of the bar's range,
  // the drawing moved under it), so the visible window moved by the drag.
  double bx1, by1, bx2, by2;
  ASSERT_EQ(sgGetCurrentZoomRect(&bx1, &by1, &bx2, &by2), 1);
  EXPECT_NEAR(bx1 - x1, 100 / cad::g_motor->m_escala, 1e-6);
  EXPECT_NEAR(y1 - by1, 50 / cad::g_motor->m_escala, 1e-6);
  EXPECT_EQ(sgEsHerramientaActual(kHerrCirculo), 1);
  Captura("cad_herr_encuadre_despues.png");

  // The middle button pans back.
  Envia(WM_MBUTTONDOWN, MK_MBUTTON, CPoint(300, 250));
  Envia(WM_MOUSEMOVE, MK_MBUTTON, CPoint(400, 300));
  Envia(WM_MBUTTONUP, 0, CPoint(400, 300));
  ASSERT_EQ(sgGetCurrentZoomRect(&bx1, &by1, &bx2, &by2), 1);
  EXPECT_NEAR(bx1, x1, 1e-6);
  EXPECT_NEAR(by1, y1, 1e-6);
}

}  // namespace
