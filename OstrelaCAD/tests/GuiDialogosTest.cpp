// The options sheet and the print pens dialog with real widgets; screenshots are written for a
// person to look at.
#include <gtest/gtest.h>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Tools/OptionsPropSheet.h"
#include "OstrelaCAD/Tools/PlumillasDialog.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaCAD/tests/EntidadPrueba.h"
#include "Platform/Core/Registry.h"
#include "OstrelaCAD/Tools/ImgToolTipCtrl.h"
#include "Platform/Ui/ImageListHandle.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/ToolTip.h"
#include "Platform/Ui/WaitFor.h"

#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::ModalHookScope;
using kv::test::ScreenshotPath;

// Fixture in which each test gets its own engine, started over deleted settings, so no saved
// option or earlier engine can decide the result. It opens no drawing: a test that adds entities
// has to call sgOnNewDocument itself.
class GuiDialogosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The key goes before InitInstance, so that the new engine starts from defaults. The engine
    // pointer is read last, because ExitInstance ends the engine it pointed to before.
    kv::Registry::DeleteKey(kv::Hive::CurrentUser, "Software\\Ostrela\\OstrelaCAD");
    CadApp().ExitInstance();
    CadApp().InitInstance();
    motor = cad::g_motor;
    // The active page is a static and outlives the engine, so a page left open by one test would
    // otherwise carry over into the next.
    COptionsPropSheet::s_paginaActiva = 0;
  }
  CDatosGraficos* motor = nullptr;
  kv::ModuleScope m_modulo{cad::CadModule()};  // as inside an export
};

TEST_F(GuiDialogosTest, OptionsSheetPages) {
  // Indexed by page number: the names must follow the order of the pages, and a page added to
  // kNumeroPaginas needs a name here, or the loop reads past the array.
  const char* kNombres[] = {"cad-opciones-navegacion.png", "cad-opciones-referencias.png",
                            "cad-opciones-seleccion.png", "cad-opciones-colores.png"};
  // The hook has to exist before DialogoOpciones is called, since that call returns only once the
  // sheet is closed. All the checks on the pages therefore run inside it, and the button pressed
  // at the end is what lets the test go on.
  ModalHookScope hook([&](CWnd& dialogo) {
    auto& hoja = static_cast<COptionsPropSheet&>(dialogo);
    for (int pagina = 0; pagina < COptionsPropSheet::kNumeroPaginas; ++pagina) {
      ASSERT_TRUE(hoja.SetActivePage(pagina));
      // Clicked before the wait and the capture, so that the picture already shows the boxes
      // marked.
      if (pagina == COptionsPropSheet::kReferencias)
        static_cast<CButton*>(hoja.m_referencias.GetDlgItem(cad::IDC_MARCAR_TODO))->Click();
      kv::WaitForIdle();
      EXPECT_TRUE(kv::CaptureWindow(hoja.m_hWnd, ScreenshotPath(kNombres[pagina])));
    }
    hoja.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(motor->DialogoOpciones(), 1);
  EXPECT_EQ(motor->m_tiposRefEntAutomatica, 511u);
}

TEST_F(GuiDialogosTest, TheMarkButtonsAreIconsWithTipsAndCancelKeepsTheMask) {
  ModalHookScope hook([&](CWnd& dialogo) {
    auto& hoja = static_cast<COptionsPropSheet&>(dialogo);
    hoja.SetActivePage(COptionsPropSheet::kReferencias);
    kv::WaitForIdle();
    CWnd& referencias = hoja.m_referencias;
    EXPECT_EQ(kv::GetToolTip(referencias.GetDlgItem(cad::IDC_MARCAR_TODO)->m_hWnd), "Marcar todo");
    EXPECT_EQ(kv::GetToolTip(referencias.GetDlgItem(cad::IDC_DESMARCAR_TODO)->m_hWnd), "Desmarcar todo");
    // The buttons show an icon and no text, which leaves the tip as the only place where their
    // name can be read.
    CString texto;
    referencias.GetDlgItemText(cad::IDC_MARCAR_TODO, texto);
    EXPECT_TRUE(texto.IsEmpty());
    // "Marcar todo" and then Cancel: the engine keeps its mask.
    kv::ClickButton(referencias.GetDlgItem(cad::IDC_MARCAR_TODO)->m_hWnd);
    // Proves that the click did change the page. Without it, an unchanged mask after Cancel would
    // also be the result of a button that does nothing.
    EXPECT_TRUE(referencias.IsDlgButtonChecked(cad::kChecksReferenciaAutomatica[0]));
    hoja.PressButton(PSBTN_CANCEL);
  });
  const DWORD antes = motor->m_tiposRefEntAutomatica;
  EXPECT_EQ(antes, 16u);
  motor->DialogoOpciones();
  EXPECT_EQ(motor->m_tiposRefEntAutomatica, antes);
}

TEST_F(GuiDialogosTest, PrintPensDialog) {
  sgOnNewDocument();
  for (short color : {short(1), short(3), short(5), short(30), short(141)}) {
    auto* e = new cadtest::CEntidadPrueba(kTipoLinea, 0, 1, 1, 0);
    e->m_props = tagLOGDRAWPROP{color, 0, 0, 0};
    motor->AnadeEntidad(e);
  }
  motor->m_tablaColores.SetPenWidth(3, 0.5);
  motor->m_tablaColores.SetPenNumber(30, 5);
  int ventanas = 0;
  ModalHookScope hook([&](CWnd& dialogo) {
    kv::WaitForIdle();
    // AsignarEspesorYColor opens a second dialog while the hook is still busy with the first, so
    // the same lambda is entered again and the counter tells the two apart. The inner call cancels
    // its dialog, and control then returns to the outer one, which accepts the pens dialog.
    if (++ventanas == 2) {
      EXPECT_TRUE(kv::CaptureWindow(dialogo.m_hWnd, ScreenshotPath("cad-plumilla-espesor.png")));
      static_cast<CDialog&>(dialogo).OnCancel();
      return;
    }
    auto& d = static_cast<CPlumillasDialog&>(dialogo);
    d.m_lista.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(d.m_hWnd, ScreenshotPath("cad-plumillas.png")));
    d.AsignarEspesorYColor();
    d.OnOK();
  });
  EXPECT_EQ(motor->DialogoPlumillas(nullptr), 1);
  EXPECT_EQ(ventanas, 2);
}

TEST_F(GuiDialogosTest, ViewTooltip) {
  CWnd vista;
  ASSERT_TRUE(vista.CreateEx(0, "Vista", "Dibujo", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 100, 700, 500), nullptr, 0));
  kv::WaitForIdle();
  sgOnInitialUpdate(vista.GetSafeHwnd());
  ASSERT_NE(motor->m_tooltip, nullptr);
  ASSERT_NE(motor->m_imagenesMarcadores, nullptr);
  EXPECT_EQ(sgSetToolTipInfo("Punto Final\nLínea de 2 vértices en la capa \"Tuberías\"",
                             kv::ImageListHandle(motor->m_imagenesMarcadores.get()), 0, 15, 15),
            1);
  // The tip may appear some time after the text is set, so its visibility is waited for and not
  // checked once.
  EXPECT_TRUE(kv::WaitUntil([&] { return motor->m_tooltip->IsWindowVisible(); }));
  EXPECT_TRUE(kv::CaptureWindow(motor->m_tooltip->GetSafeHwnd(), ScreenshotPath("cad-tooltip.png")));
  CadApp().ExitInstance();  // the tooltip goes with the engine, before its view
  // Leaves an engine running for whatever comes next. The `motor` member still holds the address
  // of the one just ended and must not be used from here on.
  CadApp().InitInstance();
  vista.DestroyWindow();
}

}  // namespace
