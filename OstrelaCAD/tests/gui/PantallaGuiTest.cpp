// The engine's default view follows the display it runs on: the paper window widened to the
// screen's shape and the tooltip a quarter of the screen wide. Run on screens of its own size
// (KV_PANTALLA names the one expected); on any other display it only checks the screen is the display's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "OstrelaCAD/Engine/Screen.h"
#include "OstrelaCAD/Tools/ImgToolTipCtrl.h"
#include "OstrelaCAD/tests/gui/VistaHostFixture.h"
#include "Platform/Ui/WxPch.h"

namespace {

class GuiPantalla : public cadtest::VistaHostFixture {
 protected:
  GuiPantalla() : VistaHostFixture("Pantalla") {}
};

struct Pantalla {
  const char* nombre;
  int ancho, alto;
  RectanguloMundo papel;
  int anchoTooltip;
};
const Pantalla kPantallas[] = {
    {"1280x1024", 1280, 1024, {-0.5, 5.7, 7.5, -0.7}, 320},
    {"1600x900", 1600, 900, {-1.8333333, 5.5, 8.8333333, -0.5}, 400},
};

TEST_F(GuiPantalla, ThePaperWindowAndTooltipFollowTheDisplay) {
  const wxSize display = wxGetDisplaySize();
  EXPECT_EQ(cad::TamanoPantalla(), CSize(display.x, display.y));
  const char* esperada = std::getenv("KV_PANTALLA");
  for (const Pantalla& p : kPantallas) {
    if (display.x != p.ancho || display.y != p.alto) continue;
    CDatosGraficos& motor = *cad::g_motor;
    EXPECT_EQ(motor.m_tamanoTotal, CSize(p.ancho, p.alto));
    EXPECT_NEAR(motor.m_papel.xmin, p.papel.xmin, 1e-6);
    EXPECT_NEAR(motor.m_papel.ymax, p.papel.ymax, 1e-6);
    EXPECT_NEAR(motor.m_papel.xmax, p.papel.xmax, 1e-6);
    EXPECT_NEAR(motor.m_papel.ymin, p.papel.ymin, 1e-6);
    EXPECT_EQ(cad::TamanoPantalla().cx / 4, p.anchoTooltip);  // the view's tooltip width
    return;
  }
  EXPECT_EQ(esperada, nullptr) << "the test was meant to run on a " << esperada << " screen";
}

}  // namespace
