// The dialog that asks for Ghostscript, with real widgets: its text, warning icon and address
// button; the screenshot is written for a person to look at, and "Salir" closes it.
#include <gtest/gtest.h>

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaBIM/UiKit/DlgNeedGhostscript.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace cadtest {
namespace {

using kv::test::ModalHookScope;
using kv::test::ScreenshotPath;

TEST(GuiNecesitaGhostscript, ShowsTheTextTheAddressAndClosesWithSalir) {
  kv::ModuleScope modulo(cad::CadModule());
  bool visto = false;
  ModalHookScope hook([&](CWnd& ventana) {
    visto = true;
    kv::WaitForIdle();
    EXPECT_TRUE(ventana.IsWindowVisible());
    CString titulo, direccion;
    ventana.GetWindowText(titulo);
    EXPECT_EQ(titulo, "Complemento necesario");
    ventana.GetDlgItemText(CDlgNeedGhostscript::kIdAddress, direccion);
    EXPECT_EQ(direccion, CDlgNeedGhostscript::kDireccionDescarga);
    EXPECT_TRUE(kv::CaptureWindow(ventana.m_hWnd, ScreenshotPath("cad-necesita-ghostscript.png")));
    ventana.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
  });
  CDlgNeedGhostscript dialogo;
  EXPECT_EQ(dialogo.DoModal(), IDCANCEL);
  EXPECT_TRUE(visto);
}

}  // namespace
}  // namespace cadtest
