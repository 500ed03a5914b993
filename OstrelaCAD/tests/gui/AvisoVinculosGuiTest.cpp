// Loading a drawing whose linked files are gone, with real widgets: the warning opens over the
// host frame with its text, the warning icon and the open tree of links; the screenshot is
// written for a person to look at, and the dialog is closed through its button.
#include <gtest/gtest.h>

#include <filesystem>

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Tools/DlgTabEntidadGeneral.h"
#include "OstrelaCAD/Tools/TreeMessageBox.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaCAD/tests/DibujoPrueba.h"
#include "OstrelaCAD/tests/Q4ImgPrueba.h"
#include "OstrelaCAD/tests/VinculoPrueba.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace cadtest {
namespace {

using kv::test::ModalHookScope;
using kv::test::ScreenshotPath;

class GuiAvisoVinculosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!cad::g_motor) CadApp().InitInstance();
    motor = cad::g_motor;
    ASSERT_TRUE(marco.CreateEx(0, "Frame", "Kelvora", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 700, 500, nullptr,
                               nullptr));
    marcoAnterior = motor->m_hWndFrame;
    motor->m_hWndFrame = marco.m_hWnd;
    sgOnNewDocument();
    motor->m_resolucionImagen = 1;  // one picture pixel per drawing unit, whatever the view
    carpeta = CarpetaPrueba("GuiAvisoVinculosTest");
  }
  void TearDown() override {
    sgDeleteContents();
    motor->m_hWndFrame = marcoAnterior;
    marco.DestroyWindow();
  }

  CDatosGraficos* motor = nullptr;
  CWnd marco;
  HWND marcoAnterior = nullptr;
  std::filesystem::path carpeta;
  kv::ModuleScope m_modulo{cad::CadModule()};
};

TEST_F(GuiAvisoVinculosTest, ADrawingWithMissingLinkedFilesShowsTheWarningWithTheOpenTreeOfLinks) {
  // A linked drawing that links a file that is not there, and a picture removed after linking.
  CDatosGraficos intermedio;
  AnadeVinculoRoto(intermedio, RutaDe(carpeta / "compresores.od"));
  const CString planta = RutaDe(carpeta / "planta.od");
  GuardaDibujo(intermedio, planta);
  const CString foto = GuardaImagen(*Imagen(8, 8, 24, [](int, int) { return RGB(0, 128, 255); }), carpeta / "foto.png");
  ASSERT_NE(sgVinculo(planta, nullptr, 0.0, nullptr, 0), 0u);
  ASSERT_NE(sgVinculo(foto, nullptr, 0.0, nullptr, 0), 0u);
  const CString principal = RutaDe(carpeta / "principal.dib");
  GuardaDibujo(*motor, principal);
  std::filesystem::remove(kv::NativePath(foto));
  sgDeleteContents();

  int avisos = 0;
  ModalHookScope hook([&](CWnd& ventana) {
    ++avisos;
    auto& dialogo = dynamic_cast<CTreeMessageBox&>(ventana);
    kv::WaitForIdle();
    EXPECT_TRUE(dialogo.IsWindowVisible());
    EXPECT_EQ(dialogo.GetOwner(), &marco);
    CString titulo, texto;
    dialogo.GetWindowText(titulo);
    EXPECT_EQ(titulo, "Advertencia");
    dialogo.GetDlgItemText(cad::IDC_TEXTO_AVISO, texto);
    EXPECT_EQ(texto.Find("No se han podido resolver algunos vínculos externos."), 0);
    EXPECT_NE(dialogo.Icono().GetIcon(), nullptr);  // the toolkit's warning picture
    CTreeCtrl& arbol = dialogo.Arbol();
    EXPECT_EQ(cad::TextoDeArbol(arbol), "Vínculos externos (2)\r\n\t" + planta + "\r\n\t\tVínculos externos (1)\r\n\t\t\t" +
                                            RutaDe(carpeta / "compresores.od") + "\r\n\t" + foto + "\r\n");
    const HTREEITEM raiz = arbol.GetRootItem();
    const HTREEITEM anidados = arbol.GetChildItem(arbol.GetChildItem(raiz));
    for (HTREEITEM rama : {raiz, arbol.GetChildItem(raiz), anidados})
      EXPECT_TRUE(arbol.GetItemState(rama, TVIS_EXPANDED) & TVIS_EXPANDED) << arbol.GetItemText(rama);
    EXPECT_TRUE(kv::CaptureWindow(dialogo.m_hWnd, ScreenshotPath("cad-aviso-vinculos.png")));
    dialogo.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
  });
  CargaDibujo(*motor, principal);
  EXPECT_EQ(avisos, 1);
}

}  // namespace
}  // namespace cadtest
