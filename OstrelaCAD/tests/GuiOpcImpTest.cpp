// The print area dialog with real widgets over a frame; the screenshot is written for a person to
// look at.
#include <gtest/gtest.h>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Tools/DlgOpcImp.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::ModalHookScope;
using kv::test::ScreenshotPath;

TEST(GuiOpcImpTest, PrintAreaDialogToScaleWithAFrameLayer) {
  if (!cad::g_motor) CadApp().InitInstance();
  CDatosGraficos& motor = *cad::g_motor;
  kv::ModuleScope modulo(cad::CadModule());
  // The engine may come from an earlier test, so its drawing is emptied first. The line added
  // below is then the only entity, and the paper size depends on it alone.
  sgDeleteContents();
  sgOnNewDocument();
  CCapa* capa = motor.BuscaCapaPorNombre("0");
  // Read as centimetres, the line spans 281 by 194 mm, 16 mm less each way than the 297×210
  // expected in the dialog's text. Other coordinates would need another text there.
  motor.AnadeEntidad(new CLinea(0, 0, 28.1, 19.4), capa);
  CCapa* marco = motor.NuevaCapa("Cajetín", 0);
  CWnd ventana;
  ASSERT_TRUE(ventana.CreateEx(0, "Frame", "Kelvora", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 700, 500, nullptr,
                               nullptr));
  const HWND marcoAnterior = motor.m_hWndFrame;
  motor.m_hWndFrame = ventana.m_hWnd;
  motor.m_impresion.tipoArea = 0;
  motor.m_impresion.flagsEscala = 1;
  // The frame layer is kept by its id, not by pointer or name. The same id is expected after OK,
  // which shows that the dialog found the layer and gave it back.
  motor.m_impresion.capaMarco = int(marco->m_id);
  ModalHookScope hook([&](CWnd& dialogo) {
    kv::WaitForIdle();
    auto& d = static_cast<CDlgOpcImp&>(dialogo);
    CString papel;
    d.GetDlgItemText(cad::IDC_TEXTO_PAPEL, papel);
    EXPECT_EQ(papel, "(necesario 297×210 mm, mínimo A3 h)");
    EXPECT_TRUE(kv::CaptureWindow(d.m_hWnd, ScreenshotPath("cad-area-impresion.png")));
    d.OnOK();
  });
  EXPECT_EQ(motor.DialogoOpcionesImpresion(), 1);
  EXPECT_EQ(motor.m_impresion.capaMarco, int(marco->m_id));
  motor.m_hWndFrame = marcoAnterior;
  ventana.DestroyWindow();
}

}  // namespace
