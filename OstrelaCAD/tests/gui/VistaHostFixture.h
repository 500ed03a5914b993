#pragma once
// A frame holding the host's drawing view over an empty drawing, for the GUI tests that drive the
// view as a user would.
#include <gtest/gtest.h>

#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/tests/gui/VistaHost.h"
#include "Platform/Ui/tests/UiTestSupport.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"

namespace cadtest {

// An entity's vertices as x, y pairs, in order: what the tool tests compare by value.
inline std::vector<double> VerticesPlanta(const CEntidad& e) {
  std::vector<double> xy;
  for (int k = 0, n = e.DameNumeroPuntos(); k < n; ++k) {
    double p[4];
    e.DamePunto(k, p);
    xy.push_back(p[0]);
    xy.push_back(p[1]);
  }
  return xy;
}

class VistaHostFixture : public ::testing::Test {
 protected:
  explicit VistaHostFixture(const char* titulo) : m_titulo(titulo) {}

  void SetUp() override {
    if (!cad::g_motor) CadApp().InitInstance();
    ASSERT_NE(cad::g_motor, nullptr);
    sgDeleteContents();
    sgOnNewDocument();
    ASSERT_TRUE(m_marco.CreateEx(0, "Frame", m_titulo, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 820, 640, nullptr,
                                 nullptr));
    ASSERT_TRUE(m_vista.CreateEx(0, "View", "", WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL, 0, 0, 800, 600,
                                 m_marco.m_hWnd, nullptr));
    kv::WaitForIdle();
  }
  void TearDown() override {
    m_vista.DestroyWindow();
    m_marco.DestroyWindow();
    kv::WaitForIdle();
  }

  // The view's client point of a world point at the current scroll position.
  CPoint Dispositivo(double x, double y) const {
    const CPoint p = cad::g_motor->ConviertePuntoALogico(x, y);
    return CPoint(p.x - m_vista.m_scroll.x, p.y + cad::g_motor->m_tamanoTotal.cy - m_vista.m_scroll.y);
  }

  // A message to the host view as its window gets it, with the button flags and a client point.
  void Envia(UINT mensaje, UINT flags, CPoint punto) {
    ::SendMessage(m_vista.m_hWnd, mensaje, WPARAM(flags), MAKELPARAM(WORD(punto.x), WORD(punto.y)));
  }
  // The frame as shown after the view repaints, kept under the screenshots folder.
  void Captura(const char* nombre) {
    m_vista.Invalidate(FALSE);
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(m_marco.m_hWnd, kv::test::ScreenshotPath(nombre)));
  }

  // A room with two pipes on layer "0".
  static void SalaConDosTuberias() {
    CDatosGraficos& motor = *cad::g_motor;
    CCapa* capa = motor.BuscaCapaPorNombre("0");
    for (const std::vector<double>& xy :
         {std::vector<double>{0, 0, 20, 0, 20, 12, 0, 12, 0, 0}, {2, 2, 18, 2}, {2, 2, 2, 10, 9, 10}}) {
      auto* linea = new CLinea(CLinea::Puntos2D{xy.data(), int(xy.size() / 2)}, 0);
      linea->AsignaPropiedadesDibujo({3, 0, 7, 0});
      motor.AnadeEntidad(linea, capa);
    }
  }

  const char* m_titulo;
  CWnd m_marco;
  CVistaHost m_vista;
};

}  // namespace cadtest
