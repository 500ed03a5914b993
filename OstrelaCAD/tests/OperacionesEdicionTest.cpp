// The editing tools' completions on the selection: extend, corner, offset, split and connect,
// each filing what it changes and telling the host the drawing changed.
#include <gtest/gtest.h>

#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/tests/EngineFixture.h"

namespace cadtest {

// Runs the completions of the editing tools on real lines and checks the coordinates they leave.
// Each test creates lines, selects them through the helper that also clears the recorded messages,
// and then calls the engine with a picked point, which decides the end, side or place to work on.
// Results are read back by entity id or from the selection, since offset and split put new
// entities there. The operations return 1 when they change something and 0 when they cannot.
class OperacionesEdicion : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    sgOnNewDocument();
  }
  // The selection of the entities, with the messages it sent forgotten.
  void SeleccionaEnSilencio(std::initializer_list<DWORD> ids) {
    Selecciona(ids);
    view->Limpia();
  }
  const CLinea* Linea(DWORD id) { return dynamic_cast<const CLinea*>(motor->BuscaEntidad(id)); }
  static void EsperaPunto(const CLinea* l, int i, double x, double y) {
    ASSERT_NE(l, nullptr);
    double p[4];
    ASSERT_TRUE(l->DamePunto(i, p));
    EXPECT_NEAR(p[0], x, 1e-9);
    EXPECT_NEAR(p[1], y, 1e-9);
  }
};

TEST_F(OperacionesEdicion, ExtendingAndCorneringMeetTheSecondEntityAndClearTheMarker) {
  const DWORD a = sgLinea(0, 0, 1, 0), b = sgLinea(3, -1, 3, 1);
  SeleccionaEnSilencio({a, b});
  // The picked point lies near the end at (1, 0), so that end moves, reaching the vertical line at
  // (3, 0).
  const double lado[2] = {0.9, 0};
  EXPECT_EQ(motor->PuedeProlongar(lado), 1);
  EXPECT_EQ(motor->ProlongaSeleccion(lado), 1);
  EsperaPunto(Linea(a), 1, 3, 0);
  EXPECT_EQ(motor->m_transformando, 0);
  EXPECT_EQ(view->Cuenta(cad::kMsgDrawingModified), 1);

  // The horizontal line at y 5 and the vertical one at x 4 meet at (4, 5), which becomes the end
  // of the first.
  const DWORD c = sgLinea(0, 5, 2, 5), d = sgLinea(4, 4, 4, 8);
  SeleccionaEnSilencio({c, d});
  const double esquina[2] = {1, 5};
  EXPECT_EQ(motor->PuedeHacerEsquina(esquina), 1);
  EXPECT_EQ(motor->EsquinaSeleccion(esquina), 1);
  EsperaPunto(Linea(c), 1, 4, 5);
  EXPECT_EQ(motor->m_transformando, 0);
  SeleccionaEnSilencio({c});
  EXPECT_EQ(motor->ProlongaSeleccion(esquina), 0) << "two entities are needed";
}

TEST_F(OperacionesEdicion, OffsetCopiesBecomeTheSelection) {
  const DWORD a = sgLinea(0, 0, 2, 0);
  SeleccionaEnSilencio({a});
  // The point only chooses the side. The distance of 0.5 places the copy at y 0.5, above the line.
  const double lado[2] = {1, 1};
  EXPECT_EQ(motor->ParalelaSeleccion(lado, 0.5), 1);
  ASSERT_EQ(motor->m_seleccion.size(), 1u);
  EXPECT_NE(motor->m_seleccion[0]->m_id, a);
  EsperaPunto(dynamic_cast<const CLinea*>(motor->m_seleccion[0]), 0, 0, 0.5);
  double cerca[4];
  // From (1, 1) the source line is 1 unit away and the copy 0.5, so the copy is the nearest.
  EXPECT_EQ(motor->EntidadMasCercana(lado, cerca), motor->m_seleccion[0]);
  EXPECT_NEAR(cerca[1], 0.5, 1e-9);
}

TEST_F(OperacionesEdicion, SplittingReplacesALineByItsSelectedParts) {
  const DWORD a = sgLinea(0, 0, 2, 0);
  SeleccionaEnSilencio({a});
  // The middle of the line. The line goes and its two halves take its place in the selection.
  const double corte[2] = {1, 0};
  EXPECT_EQ(motor->PartirSeleccion(corte), 1);
  EXPECT_EQ(motor->BuscaEntidad(a), nullptr);
  ASSERT_EQ(motor->m_seleccion.size(), 2u);
  // Far from both halves, so there is nothing to split.
  const double fuera[2] = {5, 5};
  EXPECT_EQ(motor->PartirSeleccion(fuera), 0);
}

TEST_F(OperacionesEdicion, ConnectingMovesTheOtherEndsOntoTheNearestPoint) {
  motor->m_escalaInversa = 0.01;  // 16 pixels: 0.16 drawing units
  const DWORD a = sgLinea(0, 0, 1, 0), b = sgLinea(1.05, 0, 2, 1), lejos = sgLinea(5, 5, 6, 6);
  SeleccionaEnSilencio({a, b, lejos});
  const int apertura = motor->m_aperturaSeleccion;
  // The end of the first line at (1, 0) is 0.02 away and the start of the second 0.03. The nearest
  // stays put and the other moves onto it; the third line is far beyond the 0.16 reach.
  const double punto[2] = {1.02, 0};
  EXPECT_EQ(motor->ConectaSeleccion(punto), 1);
  EsperaPunto(Linea(b), 0, 1, 0);
  EsperaPunto(Linea(lejos), 0, 5, 5);
  // The selection aperture must come back as it was before the call.
  EXPECT_EQ(motor->m_aperturaSeleccion, apertura);
  // The two ends now coincide, so a second call changes nothing and returns 0.
  EXPECT_EQ(motor->ConectaSeleccion(punto), 0) << "nothing left to move";
}

}  // namespace cadtest
