// Engine dialogs opened by number with real widgets: a second request while one is shown brings the
// shown one to the front and opens nothing; the screenshot is written for a person to look at.
#include <gtest/gtest.h>

#include "OstrelaCAD/Engine/DialogosMotor.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Tools/OptionsPropSheet.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::ModalHookScope;
using kv::test::ScreenshotPath;

TEST(GuiDialogosNumeradosTest, ASecondNumberWhileTheObjectSnapOptionsAreShownFocusesThem) {
  if (!cad::g_motor) CadApp().InitInstance();
  CDatosGraficos& motor = *cad::g_motor;
  CWnd marco;
  ASSERT_TRUE(marco.CreateEx(0, "Frame", "Kelvora", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 600, 400, nullptr,
                             nullptr));
  const HWND marcoAnterior = motor.m_hWndFrame;
  motor.m_hWndFrame = marco.m_hWnd;
  COptionsPropSheet::s_paginaActiva = COptionsPropSheet::kNavegacion;
  int abiertos = 0;
  ModalHookScope hook([&](CWnd& ventana) {
    ASSERT_EQ(++abiertos, 1) << "a second engine dialog opened";
    auto& hoja = static_cast<COptionsPropSheet&>(ventana);
    kv::WaitForIdle();
    EXPECT_EQ(hoja.GetActiveIndex(), COptionsPropSheet::kReferencias);
    EXPECT_TRUE(kv::CaptureWindow(hoja.m_hWnd, ScreenshotPath("cad-dialogo-7-referencias.png")));
    marco.SetFocus();
    EXPECT_EQ(sgDialogoEx(cad::kDialogoEntramado), 0);
    kv::WaitForIdle();
    CWnd* foco = CWnd::GetFocus();
    EXPECT_TRUE(foco == &hoja || hoja.IsChild(foco));  // the sheet hands the focus on to a control
    hoja.PressButton(PSBTN_CANCEL);
  });
  EXPECT_EQ(sgDialogoEx(cad::kDialogoOpcionesReferencia), 1);
  EXPECT_EQ(abiertos, 1);
  EXPECT_EQ(motor.m_dialogoAbierto, nullptr);
  motor.m_hWndFrame = marcoAnterior;
  marco.DestroyWindow();
}

}  // namespace
