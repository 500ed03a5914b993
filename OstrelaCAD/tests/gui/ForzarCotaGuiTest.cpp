// Giving one elevation to the entities the elevation dialog chooses, driven through the dialog.
#include <gtest/gtest.h>

#include <optional>

#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/DlgForzarCota.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaCAD/tests/MensajesCapturados.h"
#include "OstrelaCAD/tests/TestHost.h"
#include "OstrelaCAD/tests/gui/MarcoMotorFixture.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

// Runs the engine's elevation command on polylines of known z and checks the vertices, the message
// shown and the notifications sent to the view. Confirma only installs the hook, and the dialog
// appears later, inside ForzarCota; a test therefore draws its lines, calls Confirma, clears the
// recorded notifications and then runs the command. The recording view replaces the engine's own
// between SetUp and TearDown.
class GuiForzarCotaTest : public cadtest::MarcoMotorTest {
 protected:
  void SetUp() override {
    MarcoMotorTest::SetUp();
    sgDeleteContents();  // the dialog chooses the whole drawing: only this test's entities in it
    sgOnNewDocument();
    vistaAnterior = motor->m_hWndVista;
    motor->m_hWndVista = vista.GetSafeHwnd();
  }
  void TearDown() override {
    // The recording view is destroyed with the fixture, so the engine must not be left with its
    // handle.
    motor->m_hWndVista = vistaAnterior;
    MarcoMotorTest::TearDown();
  }
  // The dialog confirmed on all entities with the elevation, or cancelled.
  void Confirma(double z, bool aceptar = true) {
    // Captured by value because z and aceptar are gone when the dialog opens; the hook itself is
    // kept in a member for the same reason.
    hook.emplace([=](CWnd& ventana) {
      auto& d = static_cast<CDlgForzarCota&>(ventana);
      kv::WaitForIdle();
      d.SetDlgItemText(cad::IDC_NUEVA_COTA, nuConvertFltToIntlStr(z, 4, 3));
      if (aceptar) {
        // The entities of the current layer, where the test's entities are: the same choice.
        d.CheckRadioButton(cad::IDC_TODAS_ENTIDADES, cad::IDC_ENTIDADES_SELECCIONADAS, cad::IDC_ENTIDADES_CAPA);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(cad::IDC_ENTIDADES_CAPA, BN_CLICKED));
        kv::WaitForIdle();
        EXPECT_TRUE(d.Capas().IsWindowVisible());
        EXPECT_TRUE(kv::CaptureWindow(d.m_hWnd, kv::test::ScreenshotPath("cad-forzar-cota.png")));
      }
      // The elevation was typed in both cases, so cancelling has a value to discard.
      d.SendMessage(WM_COMMAND, aceptar ? IDOK : IDCANCEL);
    });
  }
  // Only the first of the three vertices takes z0: (0, 5) gives elevations 0, 5 and 5.
  CLinea* Polilinea(double z0, double z1) {
    const double puntos[] = {0, 0, z0, 1, 0, z1, 1, 1, z1};
    auto* linea = new CLinea(CLinea::PuntosXYZ{puntos, 3});
    motor->AnadeEntidad(linea);
    return linea;
  }

  cadtest::CTestHost vista;
  HWND vistaAnterior = nullptr;
  cadtest::MensajesCapturados cuadros;
  std::vector<CString>& mensajes = cuadros.textos;
  std::optional<kv::test::ModalHookScope> hook;
};

TEST_F(GuiForzarCotaTest, AnEntityReachingTheElevationOnlyAtOneEndStillTakesIt) {
  CLinea* linea = Polilinea(0, 5);
  CLinea* plana = Polilinea(5, 5);
  Confirma(5);
  // Drops the notifications caused by drawing the lines, so the counts below belong to the
  // command.
  vista.Limpia();
  EXPECT_EQ(motor->ForzarCota(), 1);
  for (const CLinea::Vertice& v : linea->Vertices()) EXPECT_EQ(v.z, 5);
  EXPECT_EQ(plana->Vertices()[0].z, 5);
  ASSERT_EQ(mensajes.size(), 1u);
  // One and not two: the line already at 5 throughout is not counted.
  EXPECT_NE(mensajes[0].Find(" a 1 entidades."), -1) << mensajes[0].GetString();
  ASSERT_EQ(vista.De(cad::kMsgOperationStarts).size(), 1u);
  EXPECT_EQ(vista.De(cad::kMsgOperationStarts)[0].wParam, 17u);
  ASSERT_EQ(vista.De(cad::kMsgOperationDone).size(), 1u);
  EXPECT_EQ(vista.De(cad::kMsgOperationDone)[0].wParam, 26u);
  EXPECT_EQ(vista.Cuenta(cad::kMsgDrawingModified), 1);
}

TEST_F(GuiForzarCotaTest, CancelledOrEmptyChangesNothing) {
  CLinea* linea = Polilinea(0, 2);
  Confirma(7, false);
  vista.Limpia();
  // The result is 1 after cancelling too, so it does not tell whether anything changed.
  EXPECT_EQ(motor->ForzarCota(), 1);
  EXPECT_EQ(linea->Vertices()[0].z, 0);
  EXPECT_TRUE(vista.Privados().empty());
  EXPECT_TRUE(mensajes.empty());
}

}  // namespace
