// The parallel, split, extend and regular polygon tools through real clicks on the host's view,
// with the polygon's dialog on screen: what each makes by value, their start refusals, and the
// number of sides kept between runs.
#include <algorithm>
#include <cmath>

#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/HerrPoligono.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaCAD/tests/gui/HerrEdicionFixture.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/WaitFor.h"

namespace {

using kv::test::ModalHookScope;

// The fixture fills `m_ids` before a test body runs, so indexes 0 to 2 stay the room, the straight
// pipe from (2, 2) to (18, 2) and the bent pipe. Entities a test adds later are not in that list
// and are reached through their own pointers.
class HerrLineasGuiTest : public cadtest::HerrEdicionFixture {
 protected:
  HerrLineasGuiTest() : HerrEdicionFixture("Kelvora - líneas") {}
};

TEST_F(HerrLineasGuiTest, AParallelOfALineAndOfACircleAtOneDistance) {
  // The cursor at (14, 3) lies about 5.66 from this centre, so about 3.66 from the circumference,
  // against 1 from the pipe at y = 2. The smaller distance is the one applied to both entities.
  auto* circulo = new CCurva({10, 7, 0, 1}, 2, 0, 0);
  motor().AnadeEntidad(circulo, Capa());
  const DWORD ids[] = {m_ids[1], circulo->m_id};
  // The selection has to exist before the tool is chosen, since the tool refuses to start without
  // source entities.
  sgSeleccionaEntidades(ids, 2, 1, 0);
  sgSeleccionaHerramienta(kHerrParalela);
  Mueve(14, 3);
  Captura("cad_paralela_rastro.png");
  Clic(14, 3);  // 1 from the straight pipe, nearer than from the circle
  ASSERT_EQ(motor().m_seleccion.size(), 2u);
  // After the click the selection holds the new parallels instead of their sources, in the order
  // the sources were selected.
  EXPECT_EQ(Vertices(motor().m_seleccion[0]), (std::vector<double>{2, 3, 18, 3}));
  const auto* paralelo = dynamic_cast<const CCurva*>(motor().m_seleccion[1]);
  ASSERT_NE(paralelo, nullptr);
  // The circle is offset by the same distance 1, so a radius of 3 or of 1 passes; the side is not
  // checked.
  EXPECT_NEAR(std::fabs(paralelo->m_radio - 2), 1, 1e-9);
  Captura("cad_paralela.png");
}

TEST_F(HerrLineasGuiTest, SplitAtAPointOnTwoLinesSplitsBothAndSelectsThePieces) {
  // This vertical line also passes through (6, 2) but is left out of the selection, so it must
  // stay whole.
  auto* cruce = new CLinea(CLinea::Puntos2D{std::vector<double>{6, 0, 6, 4}.data(), 2}, 0);
  motor().AnadeEntidad(cruce, Capa());
  auto* segunda = new CLinea(CLinea::Puntos2D{std::vector<double>{4, 2, 8, 2}.data(), 2}, 0);
  motor().AnadeEntidad(segunda, Capa());
  const auto antes = Dibujo();
  const DWORD ids[] = {m_ids[1], segunda->m_id};
  sgSeleccionaEntidades(ids, 2, 1, 0);
  sgSeleccionaHerramienta(kHerrPartir);
  Clic(6, 2);
  ASSERT_EQ(motor().m_seleccion.size(), 4u);
  // Sorted before comparing, so the order in which the pieces are selected does not matter.
  std::vector<std::vector<double>> piezas;
  for (const CEntidad* e : motor().m_seleccion) piezas.push_back(Vertices(e));
  std::sort(piezas.begin(), piezas.end());
  // The cut at x = 6 turns 2..18 into 2..6 and 6..18, and 4..8 into 4..6 and 6..8. No piece of the
  // vertical line appears.
  EXPECT_EQ(piezas, (std::vector<std::vector<double>>{{2, 2, 6, 2}, {4, 2, 6, 2}, {6, 2, 8, 2}, {6, 2, 18, 2}}));
  // Undone, the split lines come back (at the end of their layer).
  ASSERT_EQ(sgUndoAction(m_vista.m_hechas.back()), 1);
  // `Deshace` compares in layer order and would fail here, so both drawings are sorted and only
  // their contents are compared.
  auto despues = Dibujo();
  auto esperado = antes;
  std::sort(despues.begin(), despues.end());
  std::sort(esperado.begin(), esperado.end());
  EXPECT_EQ(despues, esperado);
}

TEST_F(HerrLineasGuiTest, TheLineToolsRefuseToStartWithoutTheirSelection) {
  const DWORD tres[] = {m_ids[0], m_ids[1], m_ids[2]};
  // Three entities are one too many for a tool that asks for a line and the line it should meet.
  sgSeleccionaEntidades(tres, 3, 1, 0);
  sgSeleccionaHerramienta(kHerrProlongar);
  ASSERT_EQ(m_cajas.textos.size(), 1u);
  EXPECT_STREQ(m_cajas.textos[0],
               "Para prolongar un segmento de línea hasta topar con otro, debe seleccionar primero ambas líneas o polilíneas.");
  EXPECT_TRUE(motor().HerramientaActual()->EsPuntero());
  sgAnularSeleccion();
  // `m_cajas` keeps the earlier message, so these two refusals add texts 1 and 2 and bring the
  // count to three.
  for (int herramienta : {kHerrParalela, kHerrPartir}) {
    sgSeleccionaHerramienta(herramienta);
    EXPECT_TRUE(motor().HerramientaActual()->EsPuntero()) << herramienta;
  }
  ASSERT_EQ(m_cajas.textos.size(), 3u);
  EXPECT_STREQ(m_cajas.textos[1], "Para trazar paralelas, primero debe seleccionar las entidades de origen");
  EXPECT_STREQ(m_cajas.textos[2],
               "Debe seleccionar una o más entidades de tipo línea o polilínea para poder utilizar esta herramienta");
}

TEST_F(HerrLineasGuiTest, ExtendTakesTheEndNearTheCursorOfTheFirstLineToTheSecond) {
  // The end at (10, 5) is the nearer one to the cursor at (10, 4), and straight down from it lies
  // the pipe at y = 2.
  auto* corta = new CLinea(CLinea::Puntos2D{std::vector<double>{10, 5, 10, 8}.data(), 2}, 0);
  motor().AnadeEntidad(corta, Capa());
  const auto antes = Dibujo();
  // The order of the ids matters: the first line is the one extended, the second is the limit and
  // must not change.
  const DWORD ids[] = {corta->m_id, m_ids[1]};
  sgSeleccionaEntidades(ids, 2, 1, 0);
  sgSeleccionaHerramienta(kHerrProlongar);
  Mueve(10, 4);
  Captura("cad_prolongar_rastro.png");
  Clic(10, 4);
  EXPECT_TRUE(m_cajas.textos.empty());
  // Only the near end moves, from y = 5 to y = 2. The line is changed in place, so the pointer and
  // the id stay valid.
  EXPECT_EQ(Vertices(corta), (std::vector<double>{10, 2, 10, 8}));
  EXPECT_EQ(Vertices(Entidad(1)), antes[1]);
  EXPECT_EQ(Seleccion(), (std::vector<DWORD>{corta->m_id, m_ids[1]}));
  Captura("cad_prolongar.png");
  Deshace(antes);
}

TEST_F(HerrLineasGuiTest, ExtendingAlongAParallelIsRefusedOnTheFirstMove) {
  // A horizontal line at y = 6 above the pipe at y = 2: the two never meet, however far either is
  // extended.
  auto* corta = new CLinea(CLinea::Puntos2D{std::vector<double>{12, 6, 15, 6}.data(), 2}, 0);
  motor().AnadeEntidad(corta, Capa());
  const auto antes = Dibujo();
  const DWORD ids[] = {corta->m_id, m_ids[1]};
  sgSeleccionaEntidades(ids, 2, 1, 0);
  sgSeleccionaHerramienta(kHerrProlongar);
  // Extended along its own direction it never meets the straight pipe: message 3275.
  Mueve(13, 5);
  // No click was sent: the feedback move alone shows the message and brings the pointer tool back,
  // with the drawing untouched.
  EXPECT_TRUE(motor().HerramientaActual()->EsPuntero());
  EXPECT_EQ(m_cajas.textos.size(), 1u);
  EXPECT_EQ(Dibujo(), antes);
}

TEST_F(HerrLineasGuiTest, ThePolygonDialogRefusesTooFewAndTooManySidesAndTheToolKeepsTheChoice) {
  int vez = 0;
  // The hook runs inside `sgSeleccionaHerramienta`, while the polygon's dialog is open, so it has
  // to be in place before the first selection and stay alive for the second. `vez` tells the two
  // openings apart.
  ModalHookScope hook([&](CWnd& dialogo) {
    ++vez;
    if (vez == 1) {
      EXPECT_STREQ(Texto(dialogo, cad::IDC_NUMERO_LADOS), "6");
      kv::WaitForIdle();
      EXPECT_TRUE(kv::CaptureWindow(dialogo.m_hWnd, kv::test::ScreenshotPath("cad_poligono_dialogo.png")));
      auto* spin = static_cast<CSpinButtonCtrl*>(dialogo.GetDlgItem(cad::IDC_SPIN_LADOS));
      ASSERT_NE(spin, nullptr);
      int minimo = 0, maximo = 0;
      spin->GetRange32(minimo, maximo);
      EXPECT_EQ(minimo, 3);
      EXPECT_EQ(maximo, 100);
      // `UpdateData(TRUE)` reads the controls and validates them, returning false on a refusal. 2
      // and 101 are the nearest values outside the range 3 to 100.
      for (const char* malo : {"2", "101"}) {
        dialogo.SetDlgItemText(cad::IDC_NUMERO_LADOS, malo);
        EXPECT_FALSE(dialogo.UpdateData(TRUE)) << malo;
      }
      // The upper limit itself is accepted, then replaced by 8 before OK, so 8 is the value the
      // tool must keep.
      dialogo.SetDlgItemText(cad::IDC_NUMERO_LADOS, "100");
      EXPECT_TRUE(dialogo.UpdateData(TRUE));
      dialogo.SetDlgItemText(cad::IDC_NUMERO_LADOS, "8");
      static_cast<CDialog&>(dialogo).OnOK();
      return;
    }
    EXPECT_STREQ(Texto(dialogo, cad::IDC_NUMERO_LADOS), "8");
    static_cast<CDialog&>(dialogo).OnOK();
  });
  sgSeleccionaHerramienta(kHerrPoligono);
  // The dialog has already closed when the selection call returns, so the tool can be asked for
  // its sides at once.
  EXPECT_EQ(static_cast<CHerrPoligono*>(motor().HerramientaActual())->m_lados, 8);
  Clic(8, 4);
  Clic(8, 4);  // the first corner again: nothing made
  EXPECT_EQ(sgEsHerramientaActual(kHerrPoligono), 1);
  Mueve(11, 4);
  Captura("cad_poligono_rastro.png");
  Clic(11, 4);
  ASSERT_EQ(motor().m_seleccion.size(), 1u);
  EXPECT_EQ(motor().m_seleccion[0]->DameNumeroPuntos(), 8);
  // Choosing the tool again opens the dialog a second time, where the hook expects the 8 accepted
  // before.
  sgSeleccionaHerramienta(kHerrPoligono);
  EXPECT_EQ(vez, 2);
  motor().HerramientaActual()->Terminar(1);
}

}  // namespace
