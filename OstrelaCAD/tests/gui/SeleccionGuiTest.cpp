// The selection frame in a real window: a mixed selection made through the exports, then turned
// with Ctrl+up, and the frame dragged with the mouse; captured for a person to look at.
#include <gtest/gtest.h>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaCAD/tests/gui/VistaHostFixture.h"
#include "Platform/Ui/RectTracker.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

class SeleccionGuiTest : public cadtest::VistaHostFixture {
 protected:
  SeleccionGuiTest() : VistaHostFixture("Kelvora - selección") {}
};

TEST_F(SeleccionGuiTest, AMixedSelectionShowsItsFrameAndTurnsWithTheKeyboard) {
  sgOnInitialUpdate(m_vista.m_hWnd);
  SalaConDosTuberias();
  CDatosGraficos& motor = *cad::g_motor;
  CCapa* capa = motor.BuscaCapaPorNombre("0");
  const DWORD circulo = motor.AnadeEntidad(new CCurva({14, 7, 0, 1}, 2, 0, 0, nullptr, 0), capa);
  sgZoom(1);
  std::vector<DWORD> todas;
  for (DWORD id = sgDamePrimeraEntidadCapa(capa->m_id); id; id = sgDameSiguienteEntidadCapa(capa->m_id, id))
    todas.push_back(id);
  ASSERT_EQ(todas.size(), 4u);
  // The second pipe and the circle, through the exports.
  const DWORD elegidas[] = {todas[2], circulo};
  ASSERT_EQ(sgSeleccionaEntidades(elegidas, 2, 1, 0), 1);
  m_vista.Invalidate(TRUE);
  kv::WaitForIdle();
  EXPECT_TRUE(kv::CaptureWindow(m_marco.m_hWnd, kv::test::ScreenshotPath("cad_seleccion_marco.png")));

  double antes[4], despues[4];
  ASSERT_EQ(sgDameExtSel(&antes[0], &antes[1], &antes[2], &antes[3]), 1);
  ASSERT_EQ(motor.GiraSeleccionConTeclado(VK_UP), 1);
  kv::WaitForIdle();
  ASSERT_EQ(sgDameExtSel(&despues[0], &despues[1], &despues[2], &despues[3]), 1);
  // A quarter turn swaps the width and the height of the extents.
  EXPECT_NEAR(despues[2] - despues[0], antes[1] - antes[3], 1e-6);
  EXPECT_NEAR(despues[1] - despues[3], antes[2] - antes[0], 1e-6);
  EXPECT_TRUE(kv::CaptureWindow(m_marco.m_hWnd, kv::test::ScreenshotPath("cad_seleccion_girada.png")));

  // The frame dragged by its middle 40 pixels right, with the real mouse loop.
  motor.CalculaExtensionSeleccion();
  const CPoint desde = motor.m_marco->m_rect.CenterPoint();
  m_vista.PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(desde.x + 20, desde.y));
  m_vista.PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(desde.x + 40, desde.y));
  m_vista.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(desde.x + 40, desde.y));
  EXPECT_EQ(motor.ArrastraMarcoSeleccion(desde), 1);
  double movida[4];
  ASSERT_EQ(sgDameExtSel(&movida[0], &movida[1], &movida[2], &movida[3]), 1);
  EXPECT_NEAR(movida[0] - despues[0], 40 * motor.m_escalaInversa, 1e-6);
  kv::WaitForIdle();
  EXPECT_TRUE(kv::CaptureWindow(m_marco.m_hWnd, kv::test::ScreenshotPath("cad_seleccion_arrastrada.png")));
}

}  // namespace
