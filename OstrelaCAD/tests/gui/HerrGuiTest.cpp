// Tools driven through a real host window: the view's mouse messages reach the engine, Ctrl+drag
// pans without leaving the current tool, and a tool's rubber band is drawn over the cached view.
// Screenshots are written for a person to look at.
#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Engine/Zoom.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Tools/Cursores.h"
#include "OstrelaCAD/Tools/GraphicsToolsSheet.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/tests/gui/VistaHostFixture.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

// A two-point tool as the drawing tools are built: the click protocol fixes the base point, the
// standard feedback move repaints a rubber band from it to the cursor.
class CHerrBanda : public CHerr {
 public:
  explicit CHerrBanda(CDatosGraficos& motor) : CHerr(motor, kHerrRectangulo) {}
  void OnLButtonDown(UINT flags, CPoint punto) override {
    if (!PuntoDeClic(flags, punto, estado ? &m_puntos[1] : nullptr)) return;
    m_puntos[1] = m_puntos[0];
    m_puntosVista[1] = m_puntosVista[0];
    estado = 1;
  }
  void OnMouseMove(UINT flags, CPoint punto) override { MoverConRastro(flags, punto); }
  void DibujarRastro(CDC& dc) override {
    if (estado == 0) return;
    ++m_rastros;
    DibujarRectangulo(dc, m_puntosVista[1], m_puntosVista[0]);
    DibujarSegmentoPunteado(dc, m_puntosVista[1], m_puntosVista[0]);
    DibujarMarcaPunto(dc, RGB(255, 0, 0), m_puntosVista[0]);
  }
  int m_rastros = 0;
};

class HerrGuiTest : public cadtest::VistaHostFixture {
 protected:
  HerrGuiTest() : VistaHostFixture("Kelvora - herramientas") {}
  void SetUp() override {
    VistaHostFixture::SetUp();
    if (HasFatalFailure()) return;
    sgOnInitialUpdate(m_vista.m_hWnd);
    SalaConDosTuberias();
  }


};

TEST_F(HerrGuiTest, CtrlDragPansTheViewAndTheCurrentToolStays) {
  sgZoomVentana(1, 11, 13, 1);
  kv::WaitForIdle();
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

TEST_F(HerrGuiTest, ARubberBandFollowsTheSnappedCursorOverTheCachedView) {
  sgAjustaEntramado(0, 0, 1, 1);
  sgModificaGFlag(cad::kGFlagGrid, 1);
  sgModificaGFlag(cad::kGFlagGridSnap, 1);
  sgZoom(1);
  Captura("cad_herr_banda_antes.png");
  const int pinturas = m_vista.m_pinturas;

  CHerrBanda banda(*cad::g_motor);
  banda.OnMouseMove(0, Dispositivo(2.2, 1.9));
  EXPECT_EQ(banda.m_rastros, 0);  // nothing fixed, nothing snapped: no repaint
  banda.OnLButtonDown(MK_LBUTTON, Dispositivo(2.2, 1.9));
  EXPECT_NEAR(banda.m_puntos[1].x, 2, 1e-9);
  EXPECT_NEAR(banda.m_puntos[1].y, 2, 1e-9);
  banda.OnMouseMove(0, Dispositivo(14.3, 8.8));
  EXPECT_NEAR(banda.m_puntos[0].x, 14, 1e-9);
  EXPECT_NEAR(banda.m_puntos[0].y, 9, 1e-9);
  EXPECT_GT(banda.m_rastros, 0);
  EXPECT_GT(m_vista.m_pinturas, pinturas);
  // A move to the same grid node changes nothing visible and costs no repaint.
  const int rastros = banda.m_rastros;
  banda.OnMouseMove(0, Dispositivo(14.1, 9.2));
  EXPECT_EQ(banda.m_rastros, rastros);
  kv::WaitForIdle();
  EXPECT_TRUE(kv::CaptureWindow(m_marco.m_hWnd, kv::test::ScreenshotPath("cad_herr_banda.png")));
}

TEST_F(HerrGuiTest, ShiftAndCtrlSetTheToolsCursorOnlyWithThePointerOverTheView) {
  sgSeleccionaHerramienta(kHerrLinea);
  const HCURSOR linea = CargaCursor(kPrimerCursorHerramienta + kHerrLinea);
  CRect vista;
  m_vista.GetClientRect(&vista);
  m_vista.ClientToScreen(&vista);
  struct Caso {
    CPoint raton;
    UINT tecla;
    bool dentro;
  };
  const Caso casos[] = {{CPoint(vista.right + 5, vista.CenterPoint().y), VK_SHIFT, false},
                        {CPoint(vista.CenterPoint().x, vista.top - 5), VK_CONTROL, false},
                        {vista.CenterPoint(), VK_SHIFT, true},
                        {CPoint(vista.left + 1, vista.top + 1), VK_CONTROL, true}};
  wxUIActionSimulator raton;
  for (const Caso& c : casos) {
    raton.MouseMove(c.raton.x, c.raton.y);
    kv::WaitForIdle();
    ::SetCursor(nullptr);
    sgOnKeyDown(c.tecla, 1, 0);
    EXPECT_EQ(::GetCursor(), c.dentro ? linea : nullptr) << c.raton.x << "," << c.raton.y;
    ::SetCursor(nullptr);
    sgOnKeyUp(c.tecla, 1, 0);
    EXPECT_EQ(::GetCursor(), c.dentro ? linea : nullptr) << c.raton.x << "," << c.raton.y;
  }
  sgSeleccionaHerramienta(kHerrSeleccion);
}

TEST_F(HerrGuiTest, TheToolPanelListsTheCommandsWithTheUsesOfThisRun) {
  CWnd ventana;
  ASSERT_TRUE(ventana.CreateEx(0, "Frame", "Kelvora - comandos", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 900, 50, 640, 400,
                               nullptr, nullptr));
  const HWND panel = sgCreaPanelHerramientas(ventana.GetSafeHwnd());
  ASSERT_NE(panel, nullptr);
  sgExecuteCommand(33302);
  sgExecuteCommand(33120);
  sgExecuteCommand(33120);
  kv::WaitForIdle();
  CListCtrl* lista = cad::g_motor->m_panelHerramientas->ListaComandos();
  ASSERT_NE(lista, nullptr);
  EXPECT_TRUE(lista->IsWindowVisible());
  EXPECT_EQ(lista->GetItemText(0, 0), "Importar dibujo...");
  EXPECT_TRUE(kv::CaptureWindow(ventana.m_hWnd, kv::test::ScreenshotPath("cad-panel-comandos.png")));
  cad::g_motor->m_panelHerramientas->DestroyWindow();
  cad::g_motor->m_panelHerramientas.reset();
  ventana.DestroyWindow();
  sgSeleccionaHerramienta(kHerrSeleccion);
}

}  // namespace
