// The working geometry a dimension style computes: where the text and terminators go when the
// dimension is short, which way the text reads, suppressed parts, leader texts, extents and hits.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "OstrelaCAD/Entities/EstiloAcotacion.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaNum/OstrelaNum.h"

namespace cadtest {
namespace {

using cad::PuntoMundo;

class EstiloAcotacionGeometriaTest : public ToleranceEngineTest {
 protected:
  // A horizontal dimension of P1 (0, 0), P2 (L, 0) with its line at y = 1.
  void Cota(double L, const CString& texto = "") { estilo.Dibujar({0, 0}, {L, 0}, {0, 1}, {L, 1}, texto, motor); }
  double AnchoTexto(const CString& texto) {
    double caja[2];
    estilo.MedirTextoCota(texto, caja, motor);
    return caja[0];
  }
  CEstiloAcotacion estilo;
};

TEST_F(EstiloAcotacionGeometriaTest, ShortDimensionsPutTerminatorsAndTextOutside) {
  const double W = AnchoTexto("T"), s = estilo.dTamanoExtremo, g = estilo.dAlturaTexto * 0.35;
  const double largo = AnchoTexto("1234567890");
  ASSERT_LT(W, 2 * s);
  ASSERT_GT(largo, 2 * s);
  struct Caso {
    CString texto;
    double longitud;
    bool extremosFuera, textoFuera;
  };
  const Caso casos[] = {
      {"T", 0, true, true},                          // P3 = P4
      {"T", W + 2 * s + 2 * g + 1e-7, true, false},  // just long enough counts as not fitting
      {"T", W + 2 * s + 2 * g + 1e-3, false, false},
      {"T", W + 2 * g + 1e-3, true, false},
      {"T", W + 2 * g, true, true},
      {"1234567890", 2 * s + 2 * g + 1e-3, false, true},  // the text outside, the arrows inside
  };
  for (const Caso& c : casos) {
    Cota(c.longitud, c.texto);
    EXPECT_EQ(bool(estilo.bExtremosFuera), c.extremosFuera) << c.longitud;
    EXPECT_EQ(bool(estilo.bTextoFuera), c.textoFuera) << c.longitud;
  }
  Cota(0, "T");
  EXPECT_EQ(estilo.dMedida, 0);
  // Outside, the arrows point inward from beyond the extension lines: the first one's wings lie left of P3.
  Cota(W + 2 * g, "T");
  EXPECT_LT(estilo.aPuntos[cad::kAla1Extremo1].x, 0);
  EXPECT_GT(estilo.aPuntos[cad::kAla1Extremo2].x, W + 2 * g);
}

TEST_F(EstiloAcotacionGeometriaTest, AVerticalDimensionReadsUpwardWhicheverFootComesFirst) {
  for (const bool haciaArriba : {true, false}) {
    const PuntoMundo bajo{1, 0}, alto{1, 10};
    estilo.Dibujar({0, 0}, {0, 10}, haciaArriba ? bajo : alto, haciaArriba ? alto : bajo, "", motor);
    EXPECT_NEAR(estilo.dAnguloTexto, std::numbers::pi / 2, 1e-12) << haciaArriba;
  }
  // Right to left reads left to right.
  estilo.Dibujar({10, 0}, {0, 0}, {10, 1}, {0, 1}, "", motor);
  EXPECT_NEAR(estilo.dAnguloTexto, 0, 1e-12);
}

TEST_F(EstiloAcotacionGeometriaTest, SuppressedTextLetsTheHalvesMeetAndLeavesTheBoxOut) {
  estilo.bSuprimirTexto = 1;
  Cota(10);
  EXPECT_EQ(estilo.dAnchoTexto, 0);
  EXPECT_EQ(estilo.dAltoTexto, 0);
  EXPECT_NEAR(estilo.aPuntos[cad::kLineaCota1Interior].x, 5, 1e-12);
  EXPECT_NEAR(estilo.aPuntos[cad::kLineaCota2Interior].x, 5, 1e-12);
  // A box left over from an earlier computation neither grows the extents nor is hit.
  estilo.aPuntos[cad::kCajaSupIzq] = {4, 30};
  estilo.aPuntos[cad::kCajaSupDer] = {6, 30};
  estilo.aPuntos[cad::kCajaInfDer] = {6, 29};
  estilo.aPuntos[cad::kCajaInfIzq] = {4, 29};
  double ext[4];
  estilo.CalcularExtensionCota(ext);
  EXPECT_LT(ext[1], 2);
  EXPECT_FALSE(estilo.ContienePuntoCota({5, 29.5}, 0.3));
  EXPECT_TRUE(estilo.ContienePuntoCota({5, 1}, 0.3));
  EXPECT_TRUE(estilo.ContienePuntoCota({0, 0.5}, 0.3));  // extension line
  EXPECT_FALSE(estilo.ContienePuntoCota({5, 3}, 0.3));
}

TEST_F(EstiloAcotacionGeometriaTest, TheTextSitsCentredInTheGapOfTheDimensionLine) {
  Cota(10, "100");
  const double W = estilo.dAnchoTexto, g = estilo.dHuecoTexto;
  EXPECT_NEAR(estilo.aPuntos[cad::kLineaCota1Interior].x, (10 - W - 2 * g) / 2, 1e-12);
  EXPECT_NEAR(estilo.aPuntos[cad::kCajaSupIzq].x, 5 - W / 2, 1e-12);
  EXPECT_NEAR(estilo.aPuntos[cad::kPuntoAnclaTexto].y, 1 + estilo.dAltoTexto / 2, 1e-12);
  EXPECT_TRUE(estilo.ContienePuntoCota({5, 1}, 0.01));  // inside the text box
}

TEST_F(EstiloAcotacionGeometriaTest, LeaderTextsGoRightOfBUnlessTheLeaderPointsLeft) {
  struct Caso {
    PuntoMundo A, B;
    bool derecha;
  };
  const Caso casos[] = {{{0, 0}, {0, 5}, true}, {{0, 5}, {0, 0}, true}, {{0, 0}, {3, 4}, true}, {{0, 0}, {-3, 4}, false}};
  for (const Caso& c : casos) {
    estilo.CalcularPuntero(c.A, c.B, "Texto", motor);
    const double g = estilo.dHuecoTexto;
    if (c.derecha) {
      EXPECT_NEAR(estilo.aPuntos[cad::kCajaSupIzq].x, c.B.x + g, 1e-12);
      EXPECT_NEAR(estilo.aPuntos[cad::kFinApoyo].x, c.B.x + g + estilo.dAnchoTexto, 1e-12);
    } else {
      EXPECT_NEAR(estilo.aPuntos[cad::kCajaSupDer].x, c.B.x - g, 1e-12);
    }
    EXPECT_NEAR(estilo.aPuntos[cad::kCajaInfIzq].y, c.B.y + 0.2 * g, 1e-12);
  }
  estilo.bSuprimirTexto = 1;
  estilo.CalcularPuntero({0, 0}, {3, 4}, "Texto", motor);
  EXPECT_EQ(estilo.aPuntos[cad::kFinApoyo].x, 3);  // a zero-length landing
}

TEST_F(EstiloAcotacionGeometriaTest, LeaderTextsMeasureWithATrailingSpaceAndSmallOnesWiden) {
  estilo.nFlagsEA &= ~cad::kEAFlagAlturaMayusculas;  // the full height: no capital factor
  motor->m_escala = 1;  // 0.125 units are far below 10 pixels
  motor->m_escalaInversa = 1;
  double pequena[2];
  estilo.MedirTextoPuntero("ABC", pequena, motor);
  motor->m_escala = 400;  // 50 pixels
  motor->m_escalaInversa = 1.0 / 400;
  double grande[2];
  estilo.MedirTextoPuntero("ABC", grande, motor);
  // Both measure the same text, the small one 5 % wider.
  EXPECT_NEAR(pequena[0] / grande[0], 1.05, 0.03);
  double sinEspacio[2];
  estilo.MedirTextoPuntero("AB", sinEspacio, motor);
  EXPECT_GT(grande[0], sinEspacio[0]);
  estilo.CalcularPuntero({0, 0}, {1, 1}, "", motor);
  EXPECT_EQ(estilo.strTexto, nuConvertFltToIntlStr(std::sqrt(2.0), 3, 2));  // the length, no multiplier
}

TEST_F(EstiloAcotacionGeometriaTest, PolygonsCrossingAndHoldingADimension) {
  Cota(10, "1");
  const double todo[] = {-5, -5, 0, 1, 15, -5, 0, 1, 15, 5, 0, 1, -5, 5, 0, 1};
  const double parte[] = {-5, -5, 0, 1, 5, -5, 0, 1, 5, 5, 0, 1, -5, 5, 0, 1};
  const double fuera[] = {20, 20, 0, 1, 30, 20, 0, 1, 30, 30, 0, 1};
  EXPECT_TRUE(estilo.DentroDePoligonoCota(todo, 4));
  EXPECT_FALSE(estilo.CortaPoligonoCota(todo, 4));
  EXPECT_TRUE(estilo.CortaPoligonoCota(parte, 4));
  EXPECT_FALSE(estilo.DentroDePoligonoCota(parte, 4));
  EXPECT_FALSE(estilo.CortaPoligonoCota(fuera, 3));
  EXPECT_FALSE(estilo.DentroDePoligonoCota(fuera, 3));
}

}  // namespace
}  // namespace cadtest
