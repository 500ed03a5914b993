// The circle, arc and linear dimension tools through real clicks on the host's view: the entity
// each makes by value, the clicks that would give no geometry ignored, the dimension's orientation
// from where the third point lies, and each creation undone.
#include <cmath>
#include <numbers>

#include "OstrelaCAD/Entities/CotaLineal.h"
#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/Tools/HerrCotaLineal.h"
#include "OstrelaCAD/tests/gui/HerrEdicionFixture.h"

namespace {

class HerrCurvasGuiTest : public cadtest::HerrEdicionFixture {
 protected:
  HerrCurvasGuiTest() : HerrEdicionFixture("Kelvora - curvas y cotas") {}
  template <class T>
  T* Creada() const {
    EXPECT_EQ(motor().m_seleccion.size(), 1u);
    return motor().m_seleccion.empty() ? nullptr : dynamic_cast<T*>(motor().m_seleccion.front());
  }
};

TEST_F(HerrCurvasGuiTest, ACircleFromItsCentreAndAPointIgnoringTheCentreAgain) {
  const auto antes = Dibujo();
  sgSeleccionaHerramienta(kHerrCirculo);
  Clic(10, 6);
  EXPECT_EQ(UltimoMensaje(), 3062u);
  Clic(10, 6);
  EXPECT_EQ(UltimoMensaje(), 3062u);
  EXPECT_EQ(sgEsHerramientaActual(kHerrCirculo), 1);
  Mueve(13, 10);
  Captura("cad_circulo_rastro.png");
  Clic(13, 10);
  const CCurva* circulo = Creada<CCurva>();
  ASSERT_NE(circulo, nullptr);
  EXPECT_DOUBLE_EQ(circulo->m_radio, 5);
  EXPECT_DOUBLE_EQ(circulo->DameBarrido(), 2 * std::numbers::pi);
  EXPECT_EQ(circulo->m_centro.x, 10);
  EXPECT_EQ(circulo->m_centro.y, 6);
  Deshace(antes);
}

TEST_F(HerrCurvasGuiTest, AnArcRunsCounterClockwiseFromTheRadiusPointAndEndsInAFullTurnOnItsDirection) {
  const auto antes = Dibujo();
  sgSeleccionaHerramienta(kHerrArco);
  Clic(10, 6);
  EXPECT_EQ(UltimoMensaje(), 3072u);
  Clic(15, 6);
  EXPECT_EQ(UltimoMensaje(), 3073u);
  Mueve(10, 11);
  Captura("cad_arco_rastro.png");
  Clic(10, 11);
  Captura("cad_arco.png");
  const CCurva* arco = Creada<CCurva>();
  ASSERT_NE(arco, nullptr);
  EXPECT_DOUBLE_EQ(arco->m_radio, 5);
  EXPECT_DOUBLE_EQ(arco->m_anguloInicial, 0);
  EXPECT_DOUBLE_EQ(arco->DameBarrido(), std::numbers::pi / 2);
  Deshace(antes);

  sgSeleccionaHerramienta(kHerrArco);
  Clic(10, 6);
  Clic(12, 6);
  Clic(12, 6);  // the radius point again: ignored
  EXPECT_EQ(UltimoMensaje(), 3073u);
  Clic(16, 6);  // in the radius point's direction
  arco = Creada<CCurva>();
  ASSERT_NE(arco, nullptr);
  EXPECT_DOUBLE_EQ(arco->m_radio, 2);
  EXPECT_DOUBLE_EQ(arco->DameBarrido(), 2 * std::numbers::pi);
}

TEST_F(HerrCurvasGuiTest, ADimensionIsVerticalForPointsOneAboveTheOtherWhereverTheThirdClickLies) {
  const auto antes = Dibujo();
  sgSeleccionaHerramienta(kHerrCotaLineal);
  Clic(4, 2);
  EXPECT_EQ(UltimoMensaje(), 3341u);
  Clic(4, 9);
  EXPECT_EQ(UltimoMensaje(), 3342u);
  Mueve(10, 11);  // above both points: still vertical
  Captura("cad_cota_vertical_rastro.png");
  Clic(10, 11);
  const CCotaLineal* cota = Creada<CCotaLineal>();
  ASSERT_NE(cota, nullptr);
  EXPECT_DOUBLE_EQ(cota->m_angulo, cad::kAnguloCotaVertical);
  EXPECT_NEAR(cota->m_pie1.x, 10, 1e-9);
  EXPECT_NEAR(cota->m_pie1.y, 2, 1e-9);
  EXPECT_NEAR(cota->m_pie2.x, 10, 1e-9);
  EXPECT_NEAR(cota->m_pie2.y, 9, 1e-9);
  Captura("cad_cota_vertical.png");
  Deshace(antes);
}

TEST_F(HerrCurvasGuiTest, ADimensionTurnsByWhereTheCursorLiesAndKeepsItsTurnInsideThePointsRectangle) {
  sgSeleccionaHerramienta(kHerrCotaLineal);
  Clic(4, 4);
  Clic(12, 8);
  Mueve(8, 11);  // between the x values, above: horizontal
  Mueve(15, 6);  // beside, between the y values: vertical
  Mueve(8, 6);   // inside the rectangle: stays vertical
  Captura("cad_cota_rastro.png");
  Clic(8, 6);
  const CCotaLineal* cota = Creada<CCotaLineal>();
  ASSERT_NE(cota, nullptr);
  EXPECT_DOUBLE_EQ(cota->m_angulo, cad::kAnguloCotaVertical);
  EXPECT_NEAR(cota->m_pie2.x, 8, 1e-9);

  // Aligned: the line parallel to the two points through the third.
  sgSeleccionaHerramienta(kHerrCotaLineal);
  static_cast<CHerrCotaLineal*>(motor().HerramientaActual())->CambiarAlineada();
  Clic(4, 4);
  Clic(12, 4);
  Clic(8, 10);
  Captura("cad_cota_alineada.png");
  cota = Creada<CCotaLineal>();
  ASSERT_NE(cota, nullptr);
  EXPECT_DOUBLE_EQ(cota->m_angulo, 0);
  EXPECT_NEAR(cota->m_pie1.y, 10, 1e-9);
  EXPECT_NEAR(cota->m_pie2.y, 10, 1e-9);
  static_cast<CHerrCotaLineal*>(motor().BuscaHerramienta(kHerrCotaLineal))->CambiarAlineada();
}

}  // namespace
