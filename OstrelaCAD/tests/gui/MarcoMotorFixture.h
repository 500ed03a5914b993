#pragma once
// The fixture of the engine dialogs' GUI tests: the library's engine bound to a frame window of the
// test on a new, empty drawing, in the library's module, with the selection emptied afterwards.
#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/ClickApart.h"
#include "Platform/Ui/Window.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace cadtest {

// A real click in the middle of a control of a dialog.
inline void Clic(CWnd& dialogo, int control) {
  CRect lugar;
  dialogo.GetDlgItem(control)->GetWindowRect(&lugar);
  wxUIActionSimulator raton;
  raton.MouseMove(lugar.CenterPoint().x, lugar.CenterPoint().y);
  kv::WaitForIdle();
  kv::test::ClickApart(raton);
}

// A screenshot of a window for a person to look at, once its pending paints are done.
inline void Foto(CWnd& ventana, const char* nombre) {
  kv::WaitForIdle();
  EXPECT_TRUE(kv::CaptureWindow(ventana.m_hWnd, kv::test::ScreenshotPath(nombre)));
}

class MarcoMotorTest : public ::testing::Test {
 protected:
  // Dialogs centre on the frame: one placed away from the screen's corner shows them whole.
  explicit MarcoMotorTest(CPoint esquina = CPoint(40, 40)) : m_esquina(esquina) {}
  void SetUp() override {
    if (!cad::g_motor) CadApp().InitInstance();
    motor = cad::g_motor;
    ASSERT_TRUE(marco.CreateEx(0, "Frame", "Kelvora", WS_OVERLAPPEDWINDOW | WS_VISIBLE, m_esquina.x, m_esquina.y, 600,
                               400, nullptr, nullptr));
    marcoAnterior = motor->m_hWndFrame;
    motor->m_hWndFrame = marco.m_hWnd;
    sgDeleteContents();  // what the tests before left in the library's engine
    sgOnNewDocument();
  }
  void TearDown() override {
    motor->m_seleccion.clear();
    motor->m_hWndFrame = marcoAnterior;
    marco.DestroyWindow();
  }

  CDatosGraficos* motor = nullptr;
  CWnd marco;
  HWND marcoAnterior = nullptr;
  kv::ModuleScope m_modulo{cad::CadModule()};

 private:
  CPoint m_esquina;
};

}  // namespace cadtest
