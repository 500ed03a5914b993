// The line, polyline and grid definition tools driven through the view's events: points, snaps,
// completion and undo of vertices, alignment guides, and the grid dialog that gives way to its tool.
#include <gtest/gtest.h>

#include <cmath>

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/Referencias.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Tools/DlgEntramado.h"
#include "OstrelaCAD/Tools/HerrPolilinea.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaCAD/tests/HerrVistaFixture.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace cadtest {
namespace {

using kv::test::ModalHookScope;

// Builds lines and polylines click by click and compares the vertices of the entity that results,
// then does the same for a grid defined with two points. A click passes through the tool's
// snapping before its point is fixed, and estado tells how far the run has come. In the grid tests
// a hook plays the user in each modal dialog: the first opening hands over to the tool, and the
// end of the tool's run opens the dialog again. That second opening happens inside the last click
// or key, so its results can be checked right after it.
constexpr double kPi = 3.141592653589793;

class HerrLineaTest : public HerrVistaTest {
 protected:
  // The cast relies on the polyline id being served by a CHerrPolilinea. Actual makes the tool
  // current and forgets earlier messages, so a test calls this again for each new polyline.
  CHerrPolilinea& Polilinea() { return static_cast<CHerrPolilinea&>(Actual(kHerrPolilinea)); }
};

// The tool's value, 12 here, is set before the run and ends up as the auxiliary value of the new
// line. The tool still holds the created entity after the run has ended, which is what lets the
// test read it.
TEST_F(HerrLineaTest, ALineJoinsTwoClicksTakesTheToolsValueAndIsSelected) {
  sgSetToolData(kHerrLinea, 12);
  CHerr& herr = Actual(kHerrLinea);
  Clic(1, 1);
  EXPECT_EQ(frame->De(cad::kMsgStatusPrompt).back().wParam, WPARAM(cad::IDS_LINEA_ULTIMO_PUNTO));
  Clic(4, 3);
  ASSERT_NE(herr.m_entidadCreada, nullptr);
  EXPECT_EQ(Vertices(herr.m_entidadCreada), (std::vector<double>{1, 1, 4, 3}));
  EXPECT_EQ(herr.m_entidadCreada->DameDatoAuxiliar(), 12);
  EXPECT_EQ(motor->m_seleccion, std::vector<CEntidad*>{herr.m_entidadCreada});
  const auto fin = view->De(cad::kMsgOperationDone);
  ASSERT_EQ(fin.size(), 1u);
  EXPECT_EQ(fin[0].wParam, WPARAM(kHerrLinea));
  EXPECT_EQ(frame->De(cad::kMsgStatusPrompt).back().wParam, WPARAM(cad::IDS_LISTO));
}

// The points differ by 1e-7, below the limit of 1e-6, so the run goes on waiting for its second
// point.
TEST_F(HerrLineaTest, ASecondPointWithinAMillionthOfTheFirstIsIgnored) {
  CHerr& herr = Actual(kHerrLinea);
  herr.m_puntos[0] = {2, 2, 0, 1};
  // With this flag the tool takes m_puntos[0] as it stands and ignores the pixel. A real click
  // could not express so small a distance.
  herr.OnLButtonDown(kFlagsPuntoCalculado, CPoint());
  herr.m_puntos[0] = {2 + 1e-7, 2, 0, 1};
  herr.OnLButtonDown(kFlagsPuntoCalculado, CPoint());
  EXPECT_EQ(herr.estado, 1);
  EXPECT_EQ(herr.m_entidadCreada, nullptr);
}

TEST_F(HerrLineaTest, AClickNearAnEndSnapsOntoItAndAForcedKindWithNothingIgnoresTheClick) {
  auto* existente = new CLinea(1, 1, 5, 1);
  // The entity is handed to the engine here, and the test does not delete it.
  motor->AnadeEntidad(existente, m_capa);
  motor->m_tiposRefEntAutomatica = BitReferencia(kRefFinal);
  CHerr& herr = Actual(kHerrLinea);
  // The click is 0.05 units from the end at (5, 1), near enough to be pulled onto it. Slot 1 holds
  // the point just fixed.
  Clic(5.04, 1.03);
  EXPECT_DOUBLE_EQ(herr.m_puntos[1].x, 5);
  EXPECT_DOUBLE_EQ(herr.m_puntos[1].y, 1);

  motor->m_refEntActual = kRefCentro;  // no circle anywhere: the click is refused
  Clic(3, 4);
  EXPECT_EQ(herr.estado, 1);
  // The middle of the line from (1, 1) to (5, 1) is (3, 1), which becomes the second point of the
  // new line.
  motor->m_refEntActual = kRefMedio;
  Clic(3.1, 1.02);
  ASSERT_NE(herr.m_entidadCreada, nullptr);
  EXPECT_EQ(Vertices(herr.m_entidadCreada), (std::vector<double>{5, 1, 3, 1}));
}

// Three vertices take three presses to remove, and the tool stays current with none left. The
// final count of 1 shows that taking back a vertex does not report a cancelled operation to the
// host.
TEST_F(HerrLineaTest, EscTakesBackOneVertexAPressAndTheFourthEndsTheTool) {
  CHerrPolilinea& herr = Polilinea();
  Clic(1, 1);
  Clic(2, 1);
  Clic(2, 2);
  for (int quedan = 2; quedan >= 0; --quedan) {
    sgOnChar(VK_ESCAPE, 1, 0);
    EXPECT_EQ(herr.NumeroVertices(), quedan);
  }
  EXPECT_EQ(herr.estado, 0);
  EXPECT_EQ(motor->IdHerramientaActual(), kHerrPolilinea);
  sgOnChar(VK_ESCAPE, 1, 0);
  EXPECT_EQ(motor->IdHerramientaActual(), kHerrVertices);
  EXPECT_EQ(view->Cuenta(cad::kMsgOperationCancelled), 1);
}

// The keys are tried one vertex too early: Enter and c with one vertex, C with two. None of them
// may create anything or end the run. Both letter cases are accepted.
TEST_F(HerrLineaTest, EnterNeedsTwoVerticesAndCloseNeedsThree) {
  CHerrPolilinea& herr = Polilinea();
  Clic(1, 1);
  sgOnChar('\r', 1, 0);
  sgOnChar('c', 1, 0);
  Clic(3, 1);
  sgOnChar('C', 1, 0);
  EXPECT_EQ(herr.m_entidadCreada, nullptr);
  Clic(3, 3);
  Clic(3, 3);  // the last vertex again adds nothing
  sgOnChar('c', 1, 0);
  ASSERT_NE(herr.m_entidadCreada, nullptr);
  EXPECT_TRUE(herr.m_entidadCreada->m_flags & kEFlagCerrada);
  // Closing is told by the flag alone: the first vertex is not repeated at the end, and the second
  // click at (3, 3) left no trace.
  EXPECT_EQ(Vertices(herr.m_entidadCreada), (std::vector<double>{1, 1, 3, 1, 3, 3}));
  EXPECT_EQ(herr.NumeroVertices(), 0);

  // The polyline tool has to be made current again, since completing the first one handed over to
  // the pointer tool.
  CHerrPolilinea& otra = Polilinea();
  Clic(1, 1);
  Clic(1, 1);
  Clic(2, 5);
  sgOnChar('\r', 1, 0);
  ASSERT_NE(otra.m_entidadCreada, nullptr);
  EXPECT_FALSE(otra.m_entidadCreada->m_flags & kEFlagCerrada);
  EXPECT_EQ(Vertices(otra.m_entidadCreada), (std::vector<double>{1, 1, 2, 5}));
}

// A guide needs an earlier vertex and the direction of an earlier segment. With the vertices (0,
// 1), (2, 1) and (2, 3) the last segment is vertical, so the guide is the line x = 0 through (0,
// 1). The cursor at 0.04 is close enough to be pulled onto it.
TEST_F(HerrLineaTest, TheCursorAlignsWithAnEarlierVertexAlongAnEarlierSegment) {
  motor->m_ayudasDibujo |= cad::kDrawingAidGuides;
  CHerrPolilinea& herr = Polilinea();
  Clic(0, 1);
  Clic(2, 1);
  Mueve(0.04, 3);
  EXPECT_FALSE(herr.AlineacionActiva());  // two vertices: no guide yet
  Clic(2, 3);
  Mueve(0.04, 3.05);
  ASSERT_TRUE(herr.AlineacionActiva());
  // The rubber line from (2, 3) meets the vertical through (0, 1), the last segment's direction.
  EXPECT_NEAR(herr.m_puntos[0].x, 0, 1e-12);
  EXPECT_DOUBLE_EQ(herr.ReferenciaAlineacion().x, 0);
  EXPECT_DOUBLE_EQ(herr.ReferenciaAlineacion().y, 1);
  EXPECT_EQ(herr.m_puntos[0].z, 0);

  // Shift held: the raw cursor point, and no guide left over from the move before.
  sgOnMouseMove(MK_SHIFT, Pixel(0.04, 3.05));
  EXPECT_NEAR(herr.m_puntos[0].x, 0.04, 1e-9);
  EXPECT_FALSE(herr.AlineacionActiva());
  // The same move without Shift, but with the aid switched off, shows that the guide depends on
  // this bit.
  motor->m_ayudasDibujo &= ~cad::kDrawingAidGuides;
  Mueve(0.04, 3.05);
  EXPECT_FALSE(herr.AlineacionActiva());
}

// Reads what the box displays, not the dialog's members, and parses it with the converter that
// belongs to the one used for writing numbers into the boxes.
double Numero(CWnd& ventana, int id) {
  CString texto;
  ventana.GetDlgItemText(id, texto);
  return nuConvertIntlStrToFlt(texto);
}

class DefinirEntramadoTest : public HerrLineaTest {
 protected:
  // Held for the whole test, because these dialogs come from the CAD module.
  kv::ModuleScope m_modulo{cad::CadModule()};
};

TEST_F(DefinirEntramadoTest, TwoClicksGiveOriginStepAndAngleAndTheDialogAppliesThem) {
  int vez = 0;
  // Runs once per opening, and vez tells the two apart. The first call presses Designar, which
  // closes the dialog and makes the tool current. The second checks what the clicks produced,
  // types another angle and accepts.
  ModalHookScope hook([&](CWnd& ventana) {
    if (++vez == 1) {
      ventana.SendMessage(WM_COMMAND, MAKEWPARAM(cad::IDC_DESIGNAR, BN_CLICKED), 0);
      return;
    }
    EXPECT_NEAR(Numero(ventana, cad::IDC_ORIGEN_X_ENTRAMADO), 1, 1e-3);
    EXPECT_NEAR(Numero(ventana, cad::IDC_ORIGEN_Y_ENTRAMADO), 1, 1e-3);
    EXPECT_NEAR(Numero(ventana, cad::IDC_PASO_U_ENTRAMADO), 2, 1e-3);
    EXPECT_NEAR(Numero(ventana, cad::IDC_PASO_V_ENTRAMADO), 2, 1e-3);
    EXPECT_NEAR(Numero(ventana, cad::IDC_ANGULO_ENTRAMADO), 30, 1e-2);
    ventana.SetDlgItemText(cad::IDC_ANGULO_ENTRAMADO, nuConvertFltToIntlStr(45, 3, 2));
    static_cast<CDialog&>(ventana).OnOK();
  });
  EXPECT_EQ(motor->DialogoEntramado(), 0);
  ASSERT_EQ(motor->IdHerramientaActual(), kHerrDefinirEntramado);
  EXPECT_EQ(frame->De(cad::kMsgStatusPrompt).back().wParam, WPARAM(cad::IDS_ENTRAMADO_NUEVO_ORIGEN));
  Clic(1, 1);
  EXPECT_EQ(frame->De(cad::kMsgStatusPrompt).back().wParam, WPARAM(cad::IDS_ENTRAMADO_SEGUNDO_PUNTO));
  CHerr& herr = *motor->BuscaHerramienta(kHerrDefinirEntramado);
  // The second point by coordinates, 2 units away at 30 degrees.
  herr.m_puntos[0] = {1 + 2 * std::cos(kPi / 6), 1 + 2 * std::sin(kPi / 6), 0, 1};
  herr.OnLButtonDown(kFlagsPuntoCalculado, CPoint());
  EXPECT_EQ(vez, 2);
  EXPECT_NEAR(motor->m_angulosRejilla[0], kPi / 4, 1e-9);
  // The second axis stays at a right angle to the first: 45 + 90 = 135 degrees. The step measured
  // by the clicks is kept although the angle was retyped.
  EXPECT_NEAR(motor->m_angulosRejilla[1], 3 * kPi / 4, 1e-9);
  EXPECT_NEAR(motor->m_espaciadoRejilla[0], 2, 1e-3);
  EXPECT_NEAR(motor->m_origenRejilla[1], 1, 1e-3);
  EXPECT_GE(view->Cuenta(cad::kMsgDrawingModified), 1);
}

// One Esc is enough even though a point has been fixed. The step must read 0.5, as before the tool
// started, and must still be 0.5 after the dialog is cancelled.
TEST_F(DefinirEntramadoTest, CancellingTheToolBringsTheDialogBackWithTheValuesItHad) {
  motor->m_espaciadoRejilla[0] = motor->m_espaciadoRejilla[1] = 0.5;
  int vez = 0;
  ModalHookScope hook([&](CWnd& ventana) {
    if (++vez == 1) {
      ventana.SendMessage(WM_COMMAND, MAKEWPARAM(cad::IDC_DESIGNAR, BN_CLICKED), 0);
      return;
    }
    EXPECT_NEAR(Numero(ventana, cad::IDC_PASO_U_ENTRAMADO), 0.5, 1e-3);
    static_cast<CDialog&>(ventana).OnCancel();
  });
  motor->DialogoEntramado();
  Clic(1, 1);
  sgOnChar(VK_ESCAPE, 1, 0);
  EXPECT_EQ(vez, 2);
  EXPECT_EQ(motor->m_espaciadoRejilla[0], 0.5);
}

TEST_F(DefinirEntramadoTest, ARefusedStepKeepsTheDialogOpenOnDesignar) {
  kv::MessageBoxScript avisos;
  // The answer has to be queued before the warning appears, since the box opens while the button
  // message is still being handled.
  avisos.Answer(IDOK);
  ModalHookScope hook([&](CWnd& ventana) {
    ventana.SetDlgItemText(cad::IDC_PASO_U_ENTRAMADO, "0");
    ventana.SendMessage(WM_COMMAND, MAKEWPARAM(cad::IDC_DESIGNAR, BN_CLICKED), 0);
    EXPECT_EQ(avisos.Boxes().size(), 1u);
    // The refused step leaves the dialog open, so the hook has to close it itself.
    static_cast<CDialog&>(ventana).OnCancel();
  });
  motor->DialogoEntramado();
  EXPECT_NE(motor->IdHerramientaActual(), kHerrDefinirEntramado);
}

}  // namespace
}  // namespace cadtest
