// The measuring tools through real clicks on the host's view: distance and direction, the area
// and perimeter of a closed polygon or the length of a chain, and one identified point, each
// stored for sgLeeBuffer and reported to the measure window, the marks left on the view only.
#include <cmath>

#include "OstrelaCAD/tests/gui/HerrEdicionFixture.h"

namespace {

class HerrMedirGuiTest : public cadtest::HerrEdicionFixture {
 protected:
  HerrMedirGuiTest() : HerrEdicionFixture("Kelvora - medir") {}
  static double Buffer(unsigned indice) {
    double valores[4] = {};
    sgLeeBuffer(indice, valores);
    return valores[0];
  }
};

TEST_F(HerrMedirGuiTest, TheDistanceOfTwoClicksGoesToTheMeasureWindowWithItsDirection) {
  sgMedir(m_medida.GetSafeHwnd());
  ASSERT_EQ(sgEsHerramientaActual(kHerrDistancia), 1);
  Clic(1, 1);
  EXPECT_EQ(UltimoMensaje(), 3112u);
  Clic(1, 1);  // the first point again is ignored
  EXPECT_EQ(UltimoMensaje(), 3112u);
  EXPECT_EQ(m_medida.Cuenta(cad::kMsgDistanceMeasured), 0);
  Mueve(4, 5);
  Captura("cad_medir_distancia_rastro.png");
  Clic(4, 5);
  CapturaSinRepintar("cad_medir_distancia.png");
  EXPECT_EQ(m_medida.Cuenta(cad::kMsgDistanceMeasured), 1);
  EXPECT_DOUBLE_EQ(Buffer(1), 5);
  EXPECT_DOUBLE_EQ(Buffer(2), std::atan2(4, 3));
  EXPECT_EQ(UltimoMensaje(), 3000u);
  EXPECT_EQ(sgEsHerramientaActual(kHerrDistancia), 0);
}

TEST_F(HerrMedirGuiTest, ATriangleClosedGivesItsAreaAndPerimeterAndFinishedItsLength) {
  sgModificaGFlag(cad::kGFlagAreaText, 1);
  sgMedirArea(m_medida.GetSafeHwnd());
  Clic(0, 0);
  Clic(8, 0);
  Clic(4, 4);
  Mueve(2, 6);
  Captura("cad_medir_area_rastro.png");
  motor().HerramientaActual()->Cerrar();  // "&Cerrar"
  CapturaSinRepintar("cad_medir_area.png");
  EXPECT_EQ(m_medida.Cuenta(cad::kMsgAreaMeasured), 1);
  EXPECT_DOUBLE_EQ(Buffer(3), 16);
  EXPECT_DOUBLE_EQ(Buffer(4), 8 + 8 * std::sqrt(2.0));
  // Repainted, the measured area is gone.
  Captura("cad_medir_area_repintada.png");

  sgModificaGFlag(cad::kGFlagAreaText, 0);
  sgMedirArea(m_medida.GetSafeHwnd());
  Clic(0, 0);
  Clic(2, 0);
  Clic(1, 1);
  Caracter(13);  // Enter: the open chain
  EXPECT_EQ(m_medida.Cuenta(cad::kMsgAreaMeasured), 2);
  EXPECT_DOUBLE_EQ(Buffer(3), 0);
  EXPECT_DOUBLE_EQ(Buffer(4), 2 + std::sqrt(2.0));

  sgMedirArea(m_medida.GetSafeHwnd());
  Clic(0, 0);
  Clic(2, 0);
  Clic(1, 1);
  Clic(0, 0);  // the first vertex again closes
  EXPECT_EQ(m_medida.Cuenta(cad::kMsgAreaMeasured), 3);
  EXPECT_DOUBLE_EQ(Buffer(3), 1);
  EXPECT_DOUBLE_EQ(Buffer(4), 2 + 2 * std::sqrt(2.0));
  CapturaSinRepintar("cad_medir_area_sin_textos.png");
}

TEST_F(HerrMedirGuiTest, OneClickIdentifiesAPointUnlessAForcedSnapFindsNothing) {
  sgIdentificarPunto(m_medida.GetSafeHwnd());
  motor().m_refEntActual = kRefFinal;
  Clic(10, 6);  // no end near
  EXPECT_EQ(m_medida.Cuenta(cad::kMsgPointIdentified), 0);
  EXPECT_EQ(sgEsHerramientaActual(kHerrIdentificarPunto), 1);
  motor().m_refEntActual = kRefNinguna;
  Clic(7, 3);
  CapturaSinRepintar("cad_medir_punto.png");
  EXPECT_EQ(m_medida.Cuenta(cad::kMsgPointIdentified), 1);
  double punto[4] = {};
  sgLeeBuffer(8, punto);
  EXPECT_DOUBLE_EQ(punto[0], 7);
  EXPECT_DOUBLE_EQ(punto[1], 3);
}

}  // namespace
