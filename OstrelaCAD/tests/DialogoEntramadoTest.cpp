// The grid dialog driven through its controls: the grid's values go in, and come back only when
// the user confirms values the dialog accepts.
#include <cmath>

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Tools/DlgEntramado.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/TestHost.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace cadtest {
namespace {

using kv::test::ModalHookScope;

constexpr double kPi = 3.141592653589793;

class DialogoEntramadoTest : public EngineTest {
 protected:
  // The scope makes the library's module current before the test body runs and holds it until the
  // fixture is destroyed, so a dialog opened by the body finds its resources.
  kv::ModuleScope m_modulo{cad::CadModule()};
};

// The cast is unchecked, so use this in hooks where the grid dialog is the window that opens;
// another window would be read as the wrong type.
CDlgEntramado& Dialogo(CWnd& ventana) { return static_cast<CDlgEntramado&>(ventana); }

CString Texto(CWnd& ventana, int id) {
  CString texto;
  ventana.GetDlgItemText(id, texto);
  return texto;
}

TEST_F(DialogoEntramadoTest, ShowsTheGridAndAppliesTheConfirmedValues) {
  motor->AsignaEntramado(1.5, -2, 0.5, 0.25);
  motor->m_angulosRejilla[0] = kPi / 6;
  sgModificaGFlag(cad::kGFlagGridSnap, 1);
  int modificado = 0;
  view->m_manejador = [&](UINT message, WPARAM, LPARAM) -> LRESULT {
    if (message == cad::kMsgDrawingModified) ++modificado;
    return 0;
  };
  // DialogoEntramado() is modal, so the user's part has to be installed before the call and runs
  // inside it; the checks on the engine's fields come once the dialog has closed.
  ModalHookScope hook([&](CWnd& ventana) {
    CDlgEntramado& d = Dialogo(ventana);
    EXPECT_EQ(Texto(d, cad::IDC_ORIGEN_X_ENTRAMADO), nuConvertFltToIntlStr(1.5, 3, 2));
    EXPECT_EQ(Texto(d, cad::IDC_PASO_V_ENTRAMADO), nuConvertFltToIntlStr(0.25, 3, 2));
    // The engine holds the angle in radians and the control shows degrees: kPi / 6 appears as 30,
    // and the 45 typed below comes back as kPi / 4.
    EXPECT_EQ(Texto(d, cad::IDC_ANGULO_ENTRAMADO), nuConvertFltToIntlStr(30, 3, 2));
    EXPECT_FALSE(d.IsDlgButtonChecked(cad::IDC_VISUALIZAR_ENTRAMADO));
    EXPECT_TRUE(d.IsDlgButtonChecked(cad::IDC_IMANTAR_ENTRAMADO));
    // Origin X and step V are left as shown, so their later checks prove that an unedited value
    // survives the trip through its text.
    d.SetDlgItemText(cad::IDC_ORIGEN_Y_ENTRAMADO, nuConvertFltToIntlStr(3.25, 3, 2));
    d.SetDlgItemText(cad::IDC_PASO_U_ENTRAMADO, nuConvertFltToIntlStr(2, 3, 2));
    d.SetDlgItemText(cad::IDC_ANGULO_ENTRAMADO, nuConvertFltToIntlStr(45, 3, 2));
    d.CheckDlgButton(cad::IDC_VISUALIZAR_ENTRAMADO, 1);
    d.CheckDlgButton(cad::IDC_IMANTAR_ENTRAMADO, 0);
    d.OnOK();
  });
  EXPECT_EQ(motor->DialogoEntramado(), 1);
  EXPECT_DOUBLE_EQ(motor->m_origenRejilla[0], 1.5);
  EXPECT_DOUBLE_EQ(motor->m_origenRejilla[1], 3.25);
  EXPECT_DOUBLE_EQ(motor->m_espaciadoRejilla[0], 2);
  EXPECT_DOUBLE_EQ(motor->m_espaciadoRejilla[1], 0.25);
  // The second axis stays square to the first, and the axis steps follow.
  EXPECT_DOUBLE_EQ(motor->m_angulosRejilla[0], kPi / 4);
  EXPECT_DOUBLE_EQ(motor->m_angulosRejilla[1], kPi / 4 + kPi / 2);
  // The x part of an axis step is the spacing times the cosine of its angle: 2 × cos 45° = 1.41421
  // here, and 0.25 × cos 135° = -0.17678 for the second axis.
  EXPECT_NEAR(motor->m_ejesRejilla[0][0], std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(motor->m_ejesRejilla[1][0], -0.25 * std::sqrt(0.5), 1e-12);
  EXPECT_TRUE(motor->EstadoGFlag(cad::kGFlagGrid));
  EXPECT_FALSE(motor->EstadoGFlag(cad::kGFlagGridSnap));
  EXPECT_GE(modificado, 1);
}

TEST_F(DialogoEntramadoTest, RefusesAStepOfZeroAndAnAngleOutsideHalfATurn) {
  struct Caso {
    int id;
    double valor;
  };
  const Caso casos[] = {{cad::IDC_PASO_U_ENTRAMADO, 0}, {cad::IDC_PASO_V_ENTRAMADO, -1},
                        {cad::IDC_ANGULO_ENTRAMADO, 180.5}, {cad::IDC_ANGULO_ENTRAMADO, -181}};
  for (const Caso& caso : casos) {
    motor->AsignaEntramado(0, 0, 1, 1);
    kv::MessageBoxScript avisos;
    avisos.Answer(IDOK);
    ModalHookScope hook([&](CWnd& ventana) {
      CDlgEntramado& d = Dialogo(ventana);
      d.SetDlgItemText(caso.id, nuConvertFltToIntlStr(caso.valor, 3, 2));
      d.OnOK();  // refused: the dialog stays open
      EXPECT_TRUE(::IsWindow(d.m_hWnd));
      // The refused dialog is still running, so cancelling is what makes DialogoEntramado() return
      // 0; the single box counted below shows that cancelling adds no warning.
      d.OnCancel();
    });
    EXPECT_EQ(motor->DialogoEntramado(), 0) << caso.valor;
    EXPECT_EQ(avisos.Boxes().size(), 1u) << caso.valor;
    EXPECT_DOUBLE_EQ(motor->m_espaciadoRejilla[0], 1);
    EXPECT_DOUBLE_EQ(motor->m_angulosRejilla[0], 0);
  }
}

TEST_F(DialogoEntramadoTest, YieldsToAnotherEngineDialog) {
  CTestHost abierto;
  ASSERT_TRUE(motor->EntraDialogo(&abierto));
  ModalHookScope hook([](CWnd&) { ADD_FAILURE() << "no dialog should open"; });
  EXPECT_EQ(motor->DialogoEntramado(), 0);
  // A refused call must leave the other dialog's claim in place.
  EXPECT_EQ(motor->m_dialogoAbierto, &abierto);
  // abierto is a local, so the engine has to let go of its address before the test ends.
  motor->SaleDialogo();
}

}  // namespace
}  // namespace cadtest
