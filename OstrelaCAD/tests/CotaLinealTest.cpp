// The linear dimension entity: creation by kind, the foot rule, grip drags, transforms, the
// stored record, and what a dimension without a usable style does.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <cstring>
#include <memory>
#include <numbers>

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Entities/CotaLineal.h"
#include "OstrelaCAD/Entities/EstiloAcotacion.h"
#include "OstrelaCAD/Entities/TablaEstilosAcotacion.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace cadtest {
namespace {

using cad::PuntoMundo;
using CotaLinealTest = ToleranceEngineTest;

// Only x and y are compared, so a wrong z or w passes unseen here. Both checks are EXPECT, so a
// failure names the point through `que` and the test still goes on.
void ExpectPunto(const PuntoMundo& p, double x, double y, const char* que) {
  EXPECT_NEAR(p.x, x, 1e-9) << que;
  EXPECT_NEAR(p.y, y, 1e-9) << que;
}

TEST_F(CotaLinealTest, CreationFromTwoPointsPlacesTheFeetByKindAndOffset) {
  struct Caso {
    int alineacion;
    double desfase;
    PuntoMundo f1, f2;
    double angulo;
  };
  // The angle is compared with EXPECT_EQ below, so it has to come from atan2(4, 10), about 0.3805,
  // and not from a rounded literal. l is |P1P2| = sqrt(116), about 10.77.
  const double aligned = std::atan2(4.0, 10.0), l = std::hypot(10.0, 4.0);
  // With P1 at (0, 0) and P2 at (10, 4), a positive offset counts from P2's coordinate (4 + 2 = 6,
  // or 10 + 2 = 12) and a negative one from P1's (0 - 2 = -2). The aligned feet both move by (4,
  // -10) / l, about (0.371, -0.928).
  const Caso casos[] = {
      {cad::kCotaHorizontal, 2, {0, 6}, {10, 6}, 0},
      {cad::kCotaHorizontal, -2, {0, -2}, {10, -2}, 0},
      {cad::kCotaVertical, 2, {12, 0}, {12, 4}, 1.570796326794897},
      {cad::kCotaVertical, -2, {-2, 0}, {-2, 4}, 1.570796326794897},
      // Aligned: moved along the right-hand normal (dy, -dx) of P1->P2.
      {cad::kCotaAlineada, 1, {4 / l, -10 / l}, {10 + 4 / l, 4 - 10 / l}, aligned},
  };
  for (const Caso& c : casos) {
    const CCotaLineal cota({0, 0, 0, 1}, {10, 4, 0, 1}, c.desfase, c.alineacion, "", motor->m_estilosAcotacion.DameIdActual());
    ExpectPunto(cota.m_pie1, c.f1.x, c.f1.y, "F1");
    ExpectPunto(cota.m_pie2, c.f2.x, c.f2.y, "F2");
    EXPECT_EQ(cota.m_angulo, c.angulo) << c.alineacion;  // the vertical constant as written
    EXPECT_EQ(cota.m_pie1.w, 1);
  }
  // Coincident points: the feet fall on the points and the angle is 0.
  const CCotaLineal nula({3, 3, 0, 1}, {3, 3, 0, 1}, 5, cad::kCotaAlineada, "", 100);
  // Without a direction there is no normal to move along, so the offset of 5 must have no effect.
  ExpectPunto(nula.m_pie1, 3, 3, "F1");
  EXPECT_EQ(nula.m_angulo, 0);
}

TEST_F(CotaLinealTest, FeetOnThePointsStayExactly) {
  PuntoMundo F1{1, 1, 0, 1}, F2{5, 2, 0, 1};
  // Each foot starts 1e-7 away from its measured point, F1 in x and F2 in y. The feet must take
  // the points' coordinates bit for bit, hence EXPECT_EQ and not a tolerance.
  cad::CalcularGeometriaCota(F1, F2, 0.3, {1 + 1e-7, 1, 0, 1}, {5, 2 - 1e-7, 0, 1});
  EXPECT_EQ(F1.x, 1 + 1e-7);
  EXPECT_EQ(F2.y, 2 - 1e-7);
}

TEST_F(CotaLinealTest, AGripOnAFootAndAPointMovesTheFoot) {
  // Offset 0 measured from P2 of a horizontal dimension leaves F2 on P2: the grips coincide.
  CCotaLineal cota({0, 0, 0, 1}, {10, 0, 0, 1}, {10, 3, 0, 1}, 0, "", 100);
  // The feet are set by hand after construction, so (10, 0) is a grip of both P2 and F2 and the
  // test shows which of them wins.
  cota.m_pie2 = cota.m_punto2;
  cota.m_pie1 = cota.m_punto1;
  const double agarre[3] = {10, 0, 0}, nuevo[3] = {10, 5, 0};
  EXPECT_EQ(cota.MoverPunto(agarre, nuevo), 1);
  ExpectPunto(cota.m_punto2, 10, 0, "P2 stays");
  ExpectPunto(cota.m_pie2, 10, 5, "F2 follows the cursor along the extension line");
  ExpectPunto(cota.m_pie1, 0, 5, "F1 follows on the dimension line");
  // No grip under the point: nothing moves, still answered.
  const double lejos[3] = {50, 50, 0};
  // The answer is 1 even though (50, 50) is on no grip, so callers cannot use it to learn whether
  // something moved.
  EXPECT_EQ(cota.MoverPunto(lejos, nuevo), 1);
  ExpectPunto(cota.m_pie2, 10, 5, "F2");
}

TEST_F(CotaLinealTest, MovingAMeasuredPointDragsItsFootAlongTheOldExtensionLine) {
  CCotaLineal cota({0, 0, 0, 1}, {10, 0, 0, 1}, {10, 3, 0, 1}, 0, "", 100);
  const double agarre[3] = {0, 0, 0}, nuevo[3] = {2, -1, 0};
  // P1 goes from (0, 0) to (2, -1). Its foot takes the new x = 2 but keeps y = 3, because it must
  // stay on the dimension line.
  cota.MoverPunto(agarre, nuevo);
  ExpectPunto(cota.m_punto1, 2, -1, "P1");
  ExpectPunto(cota.m_pie1, 2, 3, "F1");
}

TEST_F(CotaLinealTest, NonUniformScaleKeepsTheAngleAndRederivesTheFirstFoot) {
  CCotaLineal cota({0, 0, 0, 1}, {10, 4, 0, 1}, 2, cad::kCotaAlineada, "", 100);
  const double angulo = cota.m_angulo;
  const double base[3] = {0, 0, 0}, factores[3] = {2, 1, 1};
  // P2 goes from (10, 4) to (20, 4), whose own direction would be atan2(4, 20), about 0.197. The
  // dimension keeps 0.3805 instead, so F1 can no longer be just its scaled self.
  cota.Escalar(base, factores);
  EXPECT_EQ(cota.m_angulo, angulo);
  // F1 lies on the line through F2 with the old direction.
  const double dx = cota.m_pie1.x - cota.m_pie2.x, dy = cota.m_pie1.y - cota.m_pie2.y;
  // This is the cross product of F1 - F2 with (cos, sin) of the angle; it is zero exactly when
  // both are parallel.
  EXPECT_NEAR(dx * std::sin(angulo) - dy * std::cos(angulo), 0, 1e-9);
}

TEST_F(CotaLinealTest, RotationTakesTheAngleOfTheTurnedFeet) {
  CCotaLineal cota({0, 0, 0, 1}, {10, 0, 0, 1}, 2, cad::kCotaHorizontal, "", 100);
  const double centro[3] = {0, 0, 0};
  // The feet (0, 2) and (10, 2) turn to (-2, 0) and (-2, 10), and the direction between them gives
  // pi/2.
  cota.Rotar(centro, std::numbers::pi / 2);
  EXPECT_NEAR(cota.m_angulo, std::numbers::pi / 2, 1e-12);
  ExpectPunto(cota.m_punto2, 0, 10, "P2");
}

TEST_F(CotaLinealTest, QueriesAnswerAsADimension) {
  CCotaLineal cota({0, 0, 0, 1}, {10, 4, 0, 1}, 2, cad::kCotaHorizontal, "", 100);
  // The 9 proves that the call writes the angle, since the expected value is 0 and the call itself
  // also returns 0.
  double angulo = 9;
  EXPECT_EQ(cota.DameAngulo(&angulo), 0);
  EXPECT_EQ(angulo, 0);
  EXPECT_NEAR(cota.DameLongitud(), std::hypot(10.0, 4.0), 1e-12);  // |P1P2|, while the text shows |F1F2|
  double p[4];
  // Index 3 is the last one accepted. P2 and F2 both have x = 10, so the check on p[0] does not
  // tell them apart.
  EXPECT_EQ(cota.DamePunto(3, p), 1);
  EXPECT_EQ(p[0], 10);
  EXPECT_EQ(cota.DamePunto(4, p), 0);
  EXPECT_EQ(cota.DameTipo(), kTipoCotaLineal);
  EXPECT_EQ(cota.DameBitTipo(), 0x200u);
  EXPECT_EQ(cota.DameImagen(), 13);
  kv::ModuleScope modulo(cad::CadModule());
  CString descripcion;
  cota.DameDescripcion(descripcion);
  // The text carries |F1F2| = 10, the horizontal distance, and not the 10.77 that DameLongitud
  // gives.
  EXPECT_EQ(descripcion, "Cota lineal: \"" + nuConvertFltToIntlStr(10, 3, 2) + "\"");
}

TEST_F(CotaLinealTest, TheRecordSkipsTheReservedValuesAndReloadsWithWOne) {
  CCotaLineal cota({1, 2, 3, 1}, {10, 4, 0, 1}, 2, cad::kCotaHorizontal, "x", 100);
  cota.m_punto1.w = 7;  // w is not stored
  const std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) { cota.Serialize(ar); });
  CCotaLineal leida;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { leida.Serialize(ar); });
  EXPECT_EQ(leida.m_punto1.w, 1);
  EXPECT_EQ(leida.m_punto1.z, 3);
  EXPECT_EQ(leida.m_idEstilo, 100u);
  EXPECT_EQ(leida.m_texto, CString("x"));
  EXPECT_EQ(leida.m_angulo, cota.m_angulo);
  // After the base record: version 1, the id, 12 coordinates, 3 reserved zeros, the angle, the text.
  const std::vector<BYTE> base = kv::test::StoreBytes([&](CArchive& ar) { cota.CEntidad::Serialize(ar); });
  // The parts after the base add up to 4 + 4 + 96 + 24 + 8 + 2 = 138 bytes; the last 2 are the
  // length byte and the one character of "x". This is an ASSERT because the copies below read at
  // offsets that rely on this size.
  ASSERT_EQ(bytes.size(), base.size() + 4 + 4 + 12 * 8 + 3 * 8 + 8 + 2);
  int version = 0;
  std::memcpy(&version, bytes.data() + base.size(), 4);
  EXPECT_EQ(version, 1);
  for (int i = 0; i < 3; ++i) {
    double reservado = -1;
    // The reserved values start 4 + 4 + 96 = 104 bytes after the base record. The -1 set before
    // each copy makes sure that a zero was really read.
    std::memcpy(&reservado, bytes.data() + base.size() + 8 + 12 * 8 + 8 * i, 8);
    EXPECT_EQ(reservado, 0) << i;
  }
}

TEST_F(CotaLinealTest, AMissingStyleTakesTheCurrentOneAndWithoutAnyNothingIsDrawnOrHit) {
  CCotaLineal cota({0, 0, 0, 1}, {10, 0, 0, 1}, 2, cad::kCotaHorizontal, "", 4711);
  ASSERT_TRUE(cota.EsValida());
  EXPECT_EQ(cota.Estilo(), motor->m_estilosAcotacion.pEstiloActual);
  EXPECT_GT(cota.m_extension[2], cota.m_extension[0]);
  motor->m_estilosAcotacion.pEstiloActual = nullptr;
  EXPECT_FALSE(cota.EsValida());
  // The extents are stored in the entity, so they have to be recalculated after the style goes
  // away before they can read as zero.
  cota.ActualizarExtension();
  for (double v : cota.m_extension) EXPECT_EQ(v, 0);
  const double punto[4] = {5, 2, 0, 1};
  EXPECT_EQ(cota.DentroDeArea(punto), 0);
  // Both pointers are null, so the style must be checked before the device context is touched.
  EXPECT_EQ(cota.Dibujar(nullptr, nullptr), 0);
}

TEST_F(CotaLinealTest, UncheckedStyleValuesAreClampedOrLeaveTheDimensionUndrawn) {
  // This is a reference to the engine's own style, so every change below acts on the dimension at
  // once.
  CEstiloAcotacion& estilo = *motor->m_estilosAcotacion.pEstiloActual;
  CCotaLineal cota({0, 0, 0, 1}, {10, 0, 0, 1}, 2, cad::kCotaHorizontal, "", estilo.nId);
  estilo.nDecimales = 40;
  estilo.dAnguloExtremo = 10;  // radians, far beyond 150 degrees
  // The layout leaves its text and points in the style object itself, which is why the checks read
  // strTexto and aPuntos from there. A later layout with the same style may replace them.
  cota.ActualizarExtension();
  EXPECT_EQ(estilo.strTexto, nuConvertFltToIntlStr(10, 15, 2));
  // The arrow opens at most 150 degrees: its half-width is tan(75 degrees) times the size.
  const PuntoMundo& ala = estilo.aPuntos[cad::kAla1Extremo1];
  // The dimension line runs at y = 0 + 2, so the distance of the wing from 2 is the half-width,
  // about 3.73 times the arrow size.
  EXPECT_NEAR(std::fabs(ala.y - 2), std::tan(75 * std::numbers::pi / 180) * estilo.dTamanoExtremo, 1e-9);
  EXPECT_EQ(estilo.nDecimales, 40);  // the stored value stays
  // NaN fails every ordered comparison, so a plain "not above zero" style of check has to be
  // written with care to refuse it; infinity needs an upper bound or a finiteness test.
  for (double malo : {0.0, -1.0, std::numeric_limits<double>::infinity(), std::nan("")}) {
    estilo.dAlturaTexto = malo;
    EXPECT_FALSE(cota.EsValida()) << malo;
    EXPECT_EQ(cota.Dibujar(nullptr, nullptr), 0);
  }
}

}  // namespace
}  // namespace cadtest
