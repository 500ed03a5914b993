// Hatch patterns: every table entry has its line families, the table angle turns them, outlines
// clip them even-odd, dashes cut them, and a bad scale or a pattern too fine makes nothing runaway.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "OstrelaCAD/Entities/PatronesSombreado.h"
#include "OstrelaCAD/Entities/Q4Hatch.h"

namespace cadtest {
namespace {

using cad::Contorno2D;
using cad::Segmento2D;

constexpr double kTolerancia = 1e-9;

const std::vector<Contorno2D> kCuadrado10 = {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}};

std::vector<Segmento2D> Segmentos(int patron, const std::vector<Contorno2D>& contornos, double escala = 1,
                                  double angulo = 0) {
  return cad::SegmentosPatron(cad::FamiliasPatron(PatronSombreado(patron, 1)), contornos, escala,
                              angulo + std::atof(PatronSombreado(patron, 2)));
}

bool Horizontal(const Segmento2D& s) { return std::fabs(s.y1 - s.y0) < kTolerancia; }
bool Vertical(const Segmento2D& s) { return std::fabs(s.x1 - s.x0) < kTolerancia; }

TEST(PatronesSombreado, EveryPatternOfTheTableHasLineFamiliesAndHatchesASquare) {
  EXPECT_TRUE(cad::FamiliasPatron("SOLID").empty());
  EXPECT_TRUE(cad::FamiliasPatron("NOEXISTE").empty());
  for (int patron = 2; patron < kNumeroPatrones; ++patron) {
    const CString nombre = PatronSombreado(patron, 1);
    SCOPED_TRACE(nombre.GetString());
    const auto familias = cad::FamiliasPatron(nombre);
    ASSERT_FALSE(familias.empty());
    for (const cad::FamiliaLineas& f : familias) EXPECT_GT(std::fabs(f.separacion), 0);
    const auto segmentos = Segmentos(patron, kCuadrado10);
    EXPECT_GT(segmentos.size(), 10u);
    for (const Segmento2D& s : segmentos)
      for (double c : {s.x0, s.y0, s.x1, s.y1}) {
        EXPECT_GE(c, -kTolerancia);
        EXPECT_LE(c, 10 + kTolerancia);
      }
  }
}

TEST(PatronesSombreado, TheTableAngleTurnsTheLines) {
  const auto horizontal = Segmentos(6, kCuadrado10);  // the diagonal at 135°
  ASSERT_FALSE(horizontal.empty());
  for (const Segmento2D& s : horizontal) EXPECT_TRUE(Horizontal(s));
  const auto vertical = Segmentos(7, kCuadrado10);  // the diagonal at 45°
  ASSERT_FALSE(vertical.empty());
  for (const Segmento2D& s : vertical) EXPECT_TRUE(Vertical(s));
  // NET crosses: both directions and nothing else; the hatch's own angle turns it too.
  const auto red = Segmentos(3, kCuadrado10);
  const auto horizontales = std::count_if(red.begin(), red.end(), Horizontal);
  const auto verticales = std::count_if(red.begin(), red.end(), Vertical);
  EXPECT_GT(horizontales, 0);
  EXPECT_NEAR(double(horizontales), double(verticales), 1);  // a boundary line may fall on either side
  EXPECT_EQ(std::size_t(horizontales + verticales), red.size());
  for (const Segmento2D& s : Segmentos(2, kCuadrado10, 1, 45)) EXPECT_TRUE(Vertical(s));
}

TEST(PatronesSombreado, AnOutlineInsideAnotherIsAHole) {
  const std::vector<Contorno2D> conHueco = {kCuadrado10[0], {{4, 4}, {6, 4}, {6, 6}, {4, 6}}};
  const auto segmentos = Segmentos(6, conHueco);
  bool cruzaLaBanda = false;
  for (const Segmento2D& s : segmentos) {
    const double xm = (s.x0 + s.x1) / 2, y = s.y0;
    EXPECT_FALSE(xm > 4 && xm < 6 && y > 4 && y < 6) << "segment in the hole at y " << y;
    if (y > 4 && y < 6) {
      cruzaLaBanda = true;
      EXPECT_TRUE(std::max(s.x0, s.x1) <= 4 + kTolerancia || std::min(s.x0, s.x1) >= 6 - kTolerancia);
    }
  }
  EXPECT_TRUE(cruzaLaBanda);
}

TEST(PatronesSombreado, SolidFillsRingHolesAndIslandsInsideHoles) {
  const Contorno2D isla = {{4.5, 4.5}, {5.5, 4.5}, {5.5, 5.5}, {4.5, 5.5}};
  const auto anillos = cad::AnillosConHuecos({kCuadrado10[0], {{4, 4}, {6, 4}, {6, 6}, {4, 6}}, isla});
  ASSERT_EQ(anillos.size(), 2u);
  // The outline, the way to the hole and round it, and back: 4 + 1 + 4 + 1 + 1 points.
  EXPECT_EQ(anillos[0].size(), 11u);
  EXPECT_EQ(anillos[1], isla);
  EXPECT_EQ(cad::AnillosConHuecos({kCuadrado10[0]}), kCuadrado10);
}

TEST(PatronesSombreado, DashesCutTheLinesAndScaleWithThePattern) {
  const double trazos[] = {1, -1};
  const cad::FamiliaLineas discontinua[] = {{0, {0, 0}, 0, 1, trazos}};
  auto largoDibujado = [&](double escala) {
    double total = 0;
    for (const Segmento2D& s : cad::SegmentosPatron(discontinua, kCuadrado10, escala, 0)) total += std::fabs(s.x1 - s.x0);
    return total;
  };
  // Lines at y = 0 .. 9 (the top edge is outside, half-open), half of each drawn.
  EXPECT_NEAR(largoDibujado(1), 10 * 5, 1e-6);
  // At scale 2: lines at 0, 2 .. 8, dashes of 2 with gaps of 2 ([0, 2], [4, 6], [8, 10]).
  EXPECT_NEAR(largoDibujado(2), 5 * 6, 1e-6);
}

TEST(PatronesSombreado, ABadScaleOrAPatternTooFineMakesNothingRunaway) {
  const auto familias = cad::FamiliasPatron("ANSI31");
  for (double escala : {0.0, -1.0, std::nan(""), HUGE_VAL})
    EXPECT_TRUE(cad::SegmentosPatron(familias, kCuadrado10, escala, 0).empty()) << escala;
  EXPECT_LE(cad::SegmentosPatron(familias, kCuadrado10, 1e-3, 0, 100).size(), 100u);
  EXPECT_LE(cad::SegmentosPatron(familias, kCuadrado10, 1e-9, 0).size(), cad::kMaximoSegmentosSombreado);
}

TEST(PatronesSombreado, AHatchRefusesAScaleNotAboveZero) {
  CQ4Hatch h;
  h.AsignaEscala(2);
  for (double escala : {0.0, -3.0, std::nan("")}) {
    h.AsignaEscala(escala);
    EXPECT_EQ(h.m_escala, 2);
  }
}

}  // namespace
}  // namespace cadtest
