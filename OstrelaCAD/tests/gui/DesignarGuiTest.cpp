// The print area and grid dialogs giving way to their tools on a real view: dialog, "Designar >>",
// the rectangle or line dragged with the object-snap marker on the cursor, and the dialog again
// with what was picked. Screenshots are written for a person to look at.
#include <gtest/gtest.h>

#include <cmath>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Engine/Referencias.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaCAD/tests/gui/VistaHostFixture.h"
#include "Platform/Ui/ListCtrl.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::ModalHookScope;
using kv::test::ScreenshotPath;

// Fixture for dialogs that close, hand over to a tool on the view and open again. A modal hook
// plays the user inside each dialog, and Envia plays the mouse with messages sent to the view, so
// the tests need no real pointer. The engine is global, so what SetUp changes in its frame handle
// is put back in TearDown.
class DesignarGuiTest : public cadtest::VistaHostFixture {
 protected:
  DesignarGuiTest() : VistaHostFixture("Kelvora - designar") {}
  void SetUp() override {
    VistaHostFixture::SetUp();
    // A fatal assertion in the base SetUp leaves that function but not this one, so it has to be
    // checked before the view is used.
    if (HasFatalFailure()) return;
    sgOnInitialUpdate(m_vista.m_hWnd);
    // Kept for TearDown, which hands it back to the engine before the base class takes its windows
    // down.
    m_marcoAnterior = cad::g_motor->m_hWndFrame;
    cad::g_motor->m_hWndFrame = m_marco.m_hWnd;
    // The view on all of the room; automatic snap to end points.
    SalaConDosTuberias();
    // The corners are (-1, 13) and (21, -1), so the points used below, (6, 6), (14, 3) and (18.1,
    // 2.1), all lie inside the view.
    sgZoomVentana(-1, 13, 21, -1);
    // With end points as the sole automatic reference, (18.1, 2.1) can snap to the pipe end at
    // (18, 2), while (6, 6) has none near it and stays as it is.
    cad::g_motor->m_tiposRefEntAutomatica = BitReferencia(kRefFinal);
    cad::g_motor->m_refEntActual = kRefNinguna;
    kv::WaitForIdle();
  }
  void TearDown() override {
    cad::g_motor->m_hWndFrame = m_marcoAnterior;
    VistaHostFixture::TearDown();
  }

  // SendMessage returns after the view has handled the message, so a test can check the tool's
  // state on the very next line. MK_LBUTTON goes with a press and not with a move, which is why a
  // drag here is press, move, press.
  void Envia(UINT mensaje, CPoint punto) {
    ::SendMessage(m_vista.m_hWnd, mensaje, WPARAM(mensaje == WM_LBUTTONDOWN ? MK_LBUTTON : 0),
                  MAKELPARAM(WORD(punto.x), WORD(punto.y)));
  }
  void Captura(HWND ventana, const char* nombre) {
    EXPECT_TRUE(kv::CaptureWindow(ventana, ScreenshotPath(nombre)));
  }
  // Reads the field back with the international conversion, the inverse of the
  // nuConvertFltToIntlStr used to fill it, so the expected numbers don't depend on the decimal
  // sign.
  static double Numero(CWnd& ventana, int id) {
    CString texto;
    ventana.GetDlgItemText(id, texto);
    return nuConvertIntlStrToFlt(texto);
  }
  // Sends the parent the notice a clicked button would send. It doesn't touch the button's own
  // check mark, so a radio button has to be checked beforehand with CheckDlgButton.
  static void Pulsa(CWnd& ventana, int id) {
    ventana.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(ventana.GetDlgItem(id)->GetSafeHwnd()));
  }

  // As a member it is built before SetUp and destroyed after TearDown, so it covers the whole life
  // of the windows and dialogs.
  kv::ModuleScope m_modulo{cad::CadModule()};
  HWND m_marcoAnterior = nullptr;
};

TEST_F(DesignarGuiTest, ThePrintAreaDialogGivesWayToTheDraggedRectangleAndComesBackWithIt) {
  CDatosGraficos& motor = *cad::g_motor;
  // 3 is the window area: the Escape test below finds the same value after confirming with
  // IDC_AREA_VENTANA checked.
  motor.m_impresion.tipoArea = 3;
  int vez = 0;
  // The hook runs once per dialog shown. The first time it presses the pick button, which ends
  // that dialog and starts the tool; the second time it checks what came back and confirms it.
  ModalHookScope hook([&](CWnd& dialogo) {
    if (++vez == 1) {
      Captura(dialogo.m_hWnd, "cad_designar_area_dialogo.png");
      Pulsa(dialogo, cad::IDC_DESIGNAR);
      return;
    }
    Captura(dialogo.m_hWnd, "cad_designar_area_vuelta.png");
    EXPECT_DOUBLE_EQ(Numero(dialogo, cad::IDC_AREA_IZQUIERDA), 6);
    EXPECT_DOUBLE_EQ(Numero(dialogo, cad::IDC_AREA_SUPERIOR), 6);
    EXPECT_DOUBLE_EQ(Numero(dialogo, cad::IDC_AREA_DERECHA), 18);
    EXPECT_DOUBLE_EQ(Numero(dialogo, cad::IDC_AREA_INFERIOR), 2);
    static_cast<CDialog&>(dialogo).OnOK();
  });
  motor.DialogoOpcionesImpresion();
  ASSERT_EQ(sgEsHerramientaActual(kHerrAreaImpresion), 1);
  // The first corner where nothing is near, the second snapped onto a pipe's end, its marker shown.
  Envia(WM_MOUSEMOVE, Dispositivo(6, 6));
  Envia(WM_LBUTTONDOWN, Dispositivo(6, 6));
  // A tenth of a unit off the pipe's end on both axes. Reading 18 and 2 afterwards, and not 18.1
  // and 2.1, proves that the corner came from the reference and not from the cursor.
  Envia(WM_MOUSEMOVE, Dispositivo(18.1, 2.1));
  EXPECT_EQ(CHerr::Comun().refEncontrada, kRefFinal);
  ASSERT_NE(motor.HerramientaActual()->m_imagenes, nullptr);
  EXPECT_EQ(motor.HerramientaActual()->m_imagenes->GetImageCount(), 9);
  Captura(m_marco.m_hWnd, "cad_designar_area_arrastre.png");
  // The second press closes the rectangle and opens the dialog again from inside this call, so the
  // hook has already run twice when it returns.
  Envia(WM_LBUTTONDOWN, Dispositivo(18.1, 2.1));
  EXPECT_EQ(vez, 2);
  EXPECT_DOUBLE_EQ(motor.m_impresion.ventanaIzquierda, 6);
  EXPECT_DOUBLE_EQ(motor.m_impresion.ventanaSuperior, 6);
  EXPECT_DOUBLE_EQ(motor.m_impresion.ventanaDerecha, 18);
  EXPECT_DOUBLE_EQ(motor.m_impresion.ventanaInferior, 2);
  EXPECT_EQ(sgEsHerramientaActual(kHerrAreaImpresion), 0);
}

TEST_F(DesignarGuiTest, EscapeWhileDraggingTheAreaBringsTheDialogBackWithThePreviousWindowEvenOverASelection) {
  CDatosGraficos& motor = *cad::g_motor;
  motor.m_impresion.tipoArea = 3;
  // Selected before the dialog opens, because the dialog picks its initial area kind from the
  // selection.
  ASSERT_EQ(sgSeleccionaEntidad(sgDamePrimeraEntidadCapa(sgDamePrimeraCapa()), 1, 0), 1);
  const double ventana[4] = {1, 9, 9, 1};
  const int campos[4] = {cad::IDC_AREA_IZQUIERDA, cad::IDC_AREA_SUPERIOR, cad::IDC_AREA_DERECHA, cad::IDC_AREA_INFERIOR};
  int vez = 0;
  ModalHookScope hook([&](CWnd& dialogo) {
    if (++vez == 1) {
      // From the menu with something selected, the area is the selection's.
      EXPECT_TRUE(dialogo.IsDlgButtonChecked(cad::IDC_AREA_SELECCION));
      // Both marks are set by hand and the click is sent after them, since Pulsa alone would leave
      // the selection checked.
      dialogo.CheckDlgButton(cad::IDC_AREA_SELECCION, 0);
      dialogo.CheckDlgButton(cad::IDC_AREA_VENTANA, 1);
      Pulsa(dialogo, cad::IDC_AREA_VENTANA);
      // Left, top, right and bottom, in the order of campos: the top, 9, is above the bottom, 1.
      // The OK of the second dialog carries these four into the engine.
      for (int i = 0; i < 4; ++i) dialogo.SetDlgItemText(campos[i], nuConvertFltToIntlStr(ventana[i], 2, 2));
      Pulsa(dialogo, cad::IDC_DESIGNAR);
      return;
    }
    // Back from the tool the window stays chosen, selection or not, with the area it had.
    Captura(dialogo.m_hWnd, "cad_designar_area_escape.png");
    EXPECT_TRUE(dialogo.IsDlgButtonChecked(cad::IDC_AREA_VENTANA));
    EXPECT_FALSE(dialogo.IsDlgButtonChecked(cad::IDC_AREA_SELECCION));
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(Numero(dialogo, campos[i]), ventana[i]) << i;
    static_cast<CDialog&>(dialogo).OnOK();
  });
  motor.DialogoOpcionesImpresion();
  ASSERT_EQ(sgEsHerramientaActual(kHerrAreaImpresion), 1);
  Envia(WM_MOUSEMOVE, Dispositivo(6, 6));
  Envia(WM_LBUTTONDOWN, Dispositivo(6, 6));
  // Leaves a rectangle half drawn from (6, 6) to (14, 3). Had any of it leaked into the dialog,
  // the fields would not read 1, 9, 9, 1.
  Envia(WM_MOUSEMOVE, Dispositivo(14, 3));
  // The tool reacts to the key within this call and the dialog has come and gone by the time it
  // returns.
  sgOnChar(VK_ESCAPE, 1, 0);
  EXPECT_EQ(vez, 2);
  EXPECT_EQ(motor.m_impresion.tipoArea, 3);
  EXPECT_DOUBLE_EQ(motor.m_impresion.ventanaIzquierda, 1);
  EXPECT_DOUBLE_EQ(motor.m_impresion.ventanaSuperior, 9);
  EXPECT_DOUBLE_EQ(motor.m_impresion.ventanaDerecha, 9);
  EXPECT_DOUBLE_EQ(motor.m_impresion.ventanaInferior, 1);
  EXPECT_EQ(sgEsHerramientaActual(kHerrAreaImpresion), 0);
}

TEST_F(DesignarGuiTest, EscapeAfterTheGridOriginBringsTheDialogBackWithTheValuesItHad) {
  CDatosGraficos& motor = *cad::g_motor;
  motor.AsignaEntramado(1, 2, 0.5, 0.25);
  // The engine keeps the angle in radians and the dialog shows degrees, so pi / 6 has to appear as
  // 30.
  motor.m_angulosRejilla[0] = 3.141592653589793 / 6;
  int vez = 0;
  ModalHookScope hook([&](CWnd& dialogo) {
    if (++vez == 1) {
      Pulsa(dialogo, cad::IDC_DESIGNAR);
      return;
    }
    // The fields hold rounded text, hence a tolerance here instead of exact equality.
    EXPECT_NEAR(Numero(dialogo, cad::IDC_ORIGEN_X_ENTRAMADO), 1, 1e-3);
    EXPECT_NEAR(Numero(dialogo, cad::IDC_ORIGEN_Y_ENTRAMADO), 2, 1e-3);
    EXPECT_NEAR(Numero(dialogo, cad::IDC_PASO_U_ENTRAMADO), 0.5, 1e-3);
    EXPECT_NEAR(Numero(dialogo, cad::IDC_PASO_V_ENTRAMADO), 0.25, 1e-3);
    EXPECT_NEAR(Numero(dialogo, cad::IDC_ANGULO_ENTRAMADO), 30, 1e-3);
    static_cast<CDialog&>(dialogo).OnCancel();
  });
  motor.DialogoEntramado();
  ASSERT_EQ(sgEsHerramientaActual(kHerrDefinirEntramado), 1);
  Envia(WM_MOUSEMOVE, Dispositivo(6, 6));
  Envia(WM_LBUTTONDOWN, Dispositivo(6, 6));
  Envia(WM_MOUSEMOVE, Dispositivo(14, 3));
  // At this point the origin is picked and the second point is not, so the tool has a partial
  // result that it must drop.
  sgOnChar(VK_ESCAPE, 1, 0);
  EXPECT_EQ(vez, 2);
  EXPECT_EQ(sgEsHerramientaActual(kHerrDefinirEntramado), 0);
  // The second dialog was cancelled, so the step is still the one set at the start: neither the
  // tool nor the dialog wrote to the engine.
  EXPECT_DOUBLE_EQ(motor.m_espaciadoRejilla[0], 0.5);
}

TEST_F(DesignarGuiTest, TheGridDialogGivesWayToTheDraggedLineAndComesBackWithOriginStepAndAngle) {
  CDatosGraficos& motor = *cad::g_motor;
  int vez = 0;
  ModalHookScope hook([&](CWnd& dialogo) {
    if (++vez == 1) {
      Captura(dialogo.m_hWnd, "cad_designar_entramado_dialogo.png");
      Pulsa(dialogo, cad::IDC_DESIGNAR);
      return;
    }
    // Checked here so that the OK also turns the grid on, which the kGFlagGrid check at the end
    // relies on.
    dialogo.CheckDlgButton(cad::IDC_VISUALIZAR_ENTRAMADO, 1);
    Captura(dialogo.m_hWnd, "cad_designar_entramado_vuelta.png");
    EXPECT_NEAR(Numero(dialogo, cad::IDC_ORIGEN_X_ENTRAMADO), 6, 1e-3);
    // The line runs from (6, 6) to the snapped (18, 2), that is 12 across and 4 down. Its length,
    // about 12.65, becomes the step and its direction, about -18.43 degrees, the angle.
    EXPECT_NEAR(Numero(dialogo, cad::IDC_PASO_U_ENTRAMADO), std::hypot(12, 4), 1e-3);
    EXPECT_NEAR(Numero(dialogo, cad::IDC_ANGULO_ENTRAMADO), std::atan2(-4, 12) * 180 / 3.141592653589793, 1e-2);
    static_cast<CDialog&>(dialogo).OnOK();
  });
  motor.DialogoEntramado();
  ASSERT_EQ(sgEsHerramientaActual(kHerrDefinirEntramado), 1);
  Envia(WM_MOUSEMOVE, Dispositivo(6, 6));
  Envia(WM_LBUTTONDOWN, Dispositivo(6, 6));
  Envia(WM_MOUSEMOVE, Dispositivo(18.1, 2.1));
  Captura(m_marco.m_hWnd, "cad_designar_entramado_arrastre.png");
  Envia(WM_LBUTTONDOWN, Dispositivo(18.1, 2.1));
  EXPECT_EQ(vez, 2);
  EXPECT_NEAR(motor.m_espaciadoRejilla[0], std::hypot(12, 4), 1e-3);
  EXPECT_TRUE(motor.EstadoGFlag(cad::kGFlagGrid));
  Captura(m_marco.m_hWnd, "cad_designar_entramado_rejilla.png");
}

}  // namespace
