// Plan geometry and curve routines against the cases their users rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Entities/Curvas.h"
#include "OstrelaCAD/Entities/Geometria2D.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/tests/ArbolPrueba.h"
#include "OstrelaNum/OstrelaNum.h"

namespace cadtest {
namespace {

using cad::PuntoMundo;
// Checks the internal plane geometry and curve routines directly, and then some of the curve ones
// again through their exports. Expected values come from hand-worked cases or from a second,
// independent calculation in the test: a rectangle test for the band round a segment and a
// recursive evaluation for the splines. Exact comparisons are used where a routine promises exact
// results, such as rotations by right angles; tolerances are used where rounding may differ. Many
// cases sit on a boundary, so changing a < to a <= in a routine is likely to show here.
constexpr double kPi = 3.141592653589793;

// A side counts at its lower end and not at its upper one, so a vertex passed on the way up is
// counted once. The point (2, 2) is level with the diamond's vertices (4, 2) and (0, 2); counting
// both sides that meet there would give an even number and put it outside. On the square's
// boundary this leaves the left and bottom sides in and the right and top sides out.
TEST(Geometria2D, PointInPolygonCountsLowerEndsOnly) {
  const PuntoMundo square[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  const PuntoMundo diamond[] = {{2, 0}, {4, 2}, {2, 4}, {0, 2}};
  struct Case {
    PuntoMundo p;
    bool inSquare, inDiamond;
  };
  const Case cases[] = {
      {{2, 2}, true, true},   {{5, 2}, false, false}, {{-1, 2}, false, false},  // level with the side vertices
      {{0, 2}, true, true},   {{4, 2}, false, false}, {{2, 0}, true, false},    {{2, 4}, false, false},
      {{1, 2}, true, true},   {{0.5, 0.5}, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cad::PuntoEnPoligono(c.p, square, 4), c.inSquare) << c.p.x << "," << c.p.y;
    EXPECT_EQ(cad::PuntoEnPoligono(c.p, diamond, 4), c.inDiamond) << c.p.x << "," << c.p.y;
  }
  // No vertices means outside, although the point lies in the square.
  EXPECT_FALSE(cad::PuntoEnPoligono({1, 1}, square, 0));
}

// The band as a rectangle in the segment's own axes: along within half the length plus w of the
// middle, across within w; random segments, widths and points, those within 1e-9 of an edge left out.
TEST(Geometria2D, BandAgreesWithTheRectangleInTheSegmentsAxes) {
  // A fixed seed repeats the same cases in each run, so the index printed on a failure can be
  // found again.
  std::mt19937 azar(11);
  std::uniform_real_distribution<double> coord(-20, 20), ancho(0.01, 5);
  int dentro = 0;
  for (int i = 0; i < 20000; ++i) {
    // One case in fifty is a segment of no length, which random ends would practically never
    // produce.
    const PuntoMundo a{coord(azar), coord(azar)}, b = i % 50 == 0 ? a : PuntoMundo{coord(azar), coord(azar)};
    const double w = ancho(azar), dx = b.x - a.x, dy = b.y - a.y, largo = std::hypot(dx, dy);
    // Unit vector along the segment. With no length it falls back to the x axis, which makes the
    // expected band an axis-aligned square of half side w.
    const double ux = largo > 0 ? dx / largo : 1, uy = largo > 0 ? dy / largo : 0;
    // Points are spread up to 10 either way from the middle, so that a fair share fall inside the
    // band.
    const PuntoMundo p{a.x + dx / 2 + coord(azar) / 2, a.y + dy / 2 + coord(azar) / 2};
    const double rx = p.x - (a.x + b.x) / 2, ry = p.y - (a.y + b.y) / 2;
    // The dot product with the unit vector gives the distance along the segment and the cross
    // product the distance across it. A positive margin is how far inside that pair of edges the
    // point lies.
    const double margenLargo = largo / 2 + w - std::fabs(rx * ux + ry * uy), margenAncho = w - std::fabs(ry * ux - rx * uy);
    // So near an edge, rounding alone could make the two calculations disagree.
    if (std::fabs(margenLargo) < 1e-9 || std::fabs(margenAncho) < 1e-9) continue;
    const bool esperado = margenLargo > 0 && margenAncho > 0;
    dentro += esperado;
    ASSERT_EQ(cad::PuntoEnBandaSegmento(p, w, a, b), esperado) << i;
  }
  // Without this the loop would also pass if hardly a point had landed inside.
  EXPECT_GT(dentro, 1000);
}

TEST(Geometria2D, BandReachesBeyondTheEnds) {
  const PuntoMundo a{0, 0}, b{10, 0};
  EXPECT_TRUE(cad::PuntoEnBandaSegmento({10.5, 0}, 1, a, b));  // w/2 beyond the end, on the axis
  EXPECT_FALSE(cad::PuntoEnBandaSegmento({12, 0}, 1, a, b));   // 2w beyond
  EXPECT_TRUE(cad::PuntoEnBandaSegmento({5, 0.9}, 1, a, b));
  EXPECT_FALSE(cad::PuntoEnBandaSegmento({5, 1.1}, 1, a, b));
  EXPECT_TRUE(cad::PuntoEnBandaSegmento({0.5, -0.5}, 1, a, a));  // a degenerate segment is a square
  EXPECT_FALSE(cad::PuntoEnBandaSegmento({1.5, 0}, 1, a, a));
  const PuntoMundo polyline[] = {{0, 0}, {10, 0}, {10, 10}};
  EXPECT_TRUE(cad::PuntoSobrePolilinea({10.2, 5}, polyline, 3, false, false, 0.5));
  // (3, 3) lies on the line from the last vertex back to the first, but the polyline is open, so
  // that side does not exist.
  EXPECT_FALSE(cad::PuntoSobrePolilinea({3, 3}, polyline, 3, false, false, 0.5));
  EXPECT_TRUE(cad::PuntoSobrePolilinea({5, 5}, polyline, 3, true, false, 0.5));  // on the closing side
  // The nearest side is about 2.83 away, far more than 0.5, so only the fill accepts this point.
  EXPECT_TRUE(cad::PuntoSobrePolilinea({7, 3}, polyline, 3, true, true, 0.5));   // inside, filled
}

TEST(Geometria2D, DistancesFeetAndCrossings) {
  // The end (10, 0) is 3 and 4 away, giving 5; the endless line would give 4.
  EXPECT_DOUBLE_EQ(cad::DistanciaPuntoSegmento({13, 4}, {0, 0}, {10, 0}), 5);  // to the end, not the line
  EXPECT_DOUBLE_EQ(cad::DistanciaPuntoSegmento({5, 3}, {0, 0}, {10, 0}), 3);
  EXPECT_DOUBLE_EQ(cad::DistanciaPuntoSegmento({1, 1}, {2, 2}, {2, 2}), std::sqrt(2.0));
  PuntoMundo q;
  // Equal ends have no direction to project on, whereas the distance just above still has a
  // meaning and gives the distance to the point.
  EXPECT_FALSE(cad::ProyectarPuntoSobreRecta({1, 1}, {2, 2}, {2, 2}, q));
  ASSERT_TRUE(cad::InterseccionSegmentos({0, 0}, {4, 4}, {0, 4}, {4, 0}, q));
  EXPECT_DOUBLE_EQ(q.x, 2);
  EXPECT_DOUBLE_EQ(q.y, 2);
  EXPECT_TRUE(cad::InterseccionSegmentos({0, 0}, {2, 0}, {2, -1}, {2, 1}, q));  // touching ends count
  EXPECT_FALSE(cad::InterseccionSegmentos({0, 0}, {1, 0}, {2, -1}, {2, 1}, q));
  EXPECT_FALSE(cad::InterseccionSegmentos({0, 0}, {1, 0}, {0, 1}, {1, 1}, q));
  PuntoMundo a2, b2;
  // The segment is shifted, not cut: it keeps its length and direction and moves until its line
  // passes through (3, 5), giving (0, 5) to (10, 5).
  ASSERT_TRUE(cad::SegmentoPorPunto({3, 5}, {0, 0}, {10, 0}, a2, b2));
  EXPECT_DOUBLE_EQ(a2.y, 5);
  EXPECT_DOUBLE_EQ(b2.x, 10);
  PuntoMundo p{3, 1, 7, 1};
  cad::PiesPerpendiculares(p, {0, 0}, {1, 0}, {0, 1});
  EXPECT_DOUBLE_EQ(p.x, 3);
  EXPECT_DOUBLE_EQ(p.y, 0);
  EXPECT_DOUBLE_EQ(p.z, 0);
}

TEST(Geometria2D, NearestCandidateNeedsToBeNearerByMoreThanTheTolerance) {
  // Starting at the largest double lets the first candidate win whatever its distance.
  double best = DBL_MAX, d = 0;
  PuntoMundo out;
  int found = 0;
  EXPECT_TRUE(cad::CompararDistanciaMinima({0, 0}, {3, 4}, d, best, out, found));
  EXPECT_EQ(found, 1);
  EXPECT_EQ(best, 5);
  // Nearer by only 5e-7, so the earlier point (3, 4) is kept. This stops candidates that are equal
  // but for rounding from replacing one another.
  EXPECT_FALSE(cad::CompararDistanciaMinima({0, 0}, {5 - 5e-7, 0}, d, best, out, found));
  EXPECT_EQ(out.x, 3);
  EXPECT_TRUE(cad::CompararDistanciaMinima({0, 0}, {4, 0}, d, best, out, found));
  cad::ExtremoMasCercano({0, 0}, {2, 0}, {-1, 0}, out);
  EXPECT_EQ(out.x, -1);
}

TEST(Geometria2D, SmallRoutines) {
  EXPECT_DOUBLE_EQ(cad::Angulo2P({1, 1}, {1, 3}), kPi / 2);
  // z differs by 9 but is ignored: the result is the 3-4-5 triangle in x and y.
  EXPECT_DOUBLE_EQ(cad::Distancia2P({1, 1, 0}, {4, 5, 9}), 5);  // in plan
  // Unlike the distance above, the length here includes z: (3, 0, 4) has length 5.
  PuntoMundo v{3, 0, 4, 1};
  cad::NormalizarVector(v);
  EXPECT_DOUBLE_EQ(v.x, 0.6);
  EXPECT_DOUBLE_EQ(v.z, 0.8);
  PuntoMundo corto{5e-7, 0, 0, 1};
  cad::NormalizarVector(corto);  // length within 1e-6 of 0: unchanged
  EXPECT_EQ(corto.x, 5e-7);
  const int dispositivo[2] = {10, 20};
  EXPECT_FALSE(cad::PuntoDispositivoCambiado(dispositivo, 10, 20));
  EXPECT_TRUE(cad::PuntoDispositivoCambiado(dispositivo, 10, 21));
  EXPECT_TRUE(cad::PuntoDispositivoCambiado(dispositivo, 11, 20));
  PuntoMundo out;
  cad::ExtremoMasCercano({0, 0}, {1, 0}, {0, -1}, out);  // a tie gives the second end
  EXPECT_EQ(out.y, -1);
}

TEST(Geometria2D, PerpendicularFeetOnTwoDirections) {
  // The point is replaced by the nearer of its feet on two lines through base with directions d1
  // and d2; x and y are that foot.
  struct Case {
    PuntoMundo p, base, d1, d2;
    double x, y;
  };
  // Directions need not be unit vectors. In the last case (3, 2) is (2, 1) from the base; against
  // (1, 1) that is 3 / 2 = 1.5, so the foot is (2.5, 2.5). The null direction's foot is the origin
  // and not the base, and it still competes on distance.
  const Case cases[] = {
      {{3, 1, 7, 1}, {0, 0}, {1, 0}, {0, 1}, 3, 0},        // nearer to the first line
      {{1, 3, 7, 1}, {0, 0}, {1, 0}, {0, 1}, 0, 3},        // nearer to the second
      {{2, 2, 7, 1}, {0, 0}, {1, 0}, {0, 1}, 0, 2},        // a tie: the second foot
      {{1, 1, 7, 1}, {10, 10}, {0, 0}, {1, 0}, 0, 0},      // a null direction's foot is (0, 0)
      {{3, 2, 7, 1}, {1, 1}, {1, 1}, {1, -1}, 2.5, 2.5},  // lines through the base point
  };
  for (const Case& c : cases) {
    // The routine overwrites its argument, so it works on a copy and the messages can still name
    // the original point. z comes back as 0 whatever it was.
    PuntoMundo p = c.p;
    cad::PiesPerpendiculares(p, c.base, c.d1, c.d2);
    EXPECT_DOUBLE_EQ(p.x, c.x) << c.p.x << "," << c.p.y;
    EXPECT_DOUBLE_EQ(p.y, c.y) << c.p.x << "," << c.p.y;
    EXPECT_EQ(p.z, 0);
    EXPECT_EQ(p.w, 1);
  }
}

TEST(Geometria2D, PointRowInATree) {
  // Has to be in force before the rows are inserted, and stays so until the test ends.
  kv::ModuleScope modulo(cad::CadModule());  // the library's string table
  ArbolPrueba t;
  const HTREEITEM primera = t.arbol.InsertItem("primera", 0, 0, TVI_ROOT);
  const HTREEITEM fila = cad::InsertarPuntoEnArbol({1.5, -2, 3.25, 1}, "Inicio", 4, t.arbol, primera);
  const HTREEITEM fin = cad::InsertarPuntoEnArbol({0, 0, 0, 1}, "Fin", 5, t.arbol, primera);
  EXPECT_EQ(t.Filas(primera), (std::vector<HTREEITEM>{fila, fin}));  // each appended as the last child
  // Built with the same number conversion as the row, so the test holds under any decimal
  // separator.
  CString esperado;
  esperado.Format("Inicio: (X=%s; Y=%s; Z=%s)", nuConvertFltToIntlStr(1.5, 6, 3).GetString(),
                  nuConvertFltToIntlStr(-2, 6, 3).GetString(), nuConvertFltToIntlStr(3.25, 6, 3).GetString());
  EXPECT_STREQ(t.Texto(fila).GetString(), esperado.GetString());
  int imagen = 0, seleccionada = 0;
  t.arbol.GetItemImage(fila, imagen, seleccionada);
  EXPECT_EQ(imagen, 4);
  EXPECT_EQ(seleccionada, 4);
}

TEST(Geometria2D, InsertionPlacementIsExactAtRightAngles) {
  // Scale is applied first, then the rotation, then the shift. At pi, (1, 1, 1) becomes (2, 3, 4),
  // turns to (-2, -3, 4) and lands on (8, 17, 34), with no rounding residue.
  const double scale[3] = {2, 3, 4};
  PuntoMundo p{1, 1, 1, 1};
  cad::TransformarPunto(p, {10, 20, 30}, scale, kPi);
  EXPECT_EQ(p.x, -2 + 10.0);
  EXPECT_EQ(p.y, -3 + 20.0);
  EXPECT_EQ(p.z, 34);
  p = {1, 1, 0, 1};
  // With the true sine of this angle x would be off by about 1.5e-6, so the exact 8 shows that the
  // angle was taken as pi.
  cad::TransformarPunto(p, {10, 20, 0}, scale, kPi + 5e-7);  // within the window of pi
  EXPECT_EQ(p.x, 8);
  EXPECT_EQ(p.y, 17);
  p = {1, 1, 0, 1};
  cad::TransformarPunto(p, {0, 0, 0}, scale, kPi / 2);
  EXPECT_EQ(p.x, -3);
  EXPECT_EQ(p.y, 2);
  p = {1, 0, 0, 1};
  cad::TransformarPunto(p, {0, 0, 0}, scale, -kPi / 2);  // no window: the general formulas
  EXPECT_EQ(p.x, 0);  // cos(-pi/2) is below 1e-8
  EXPECT_EQ(p.y, -2);
}

TEST(Geometria2D, TangentsAndZAlongASegment) {
  PuntoMundo t1, t2;
  EXPECT_FALSE(cad::PuntosTangencia({1, 0}, {0, 0}, 1, t1, t2));  // on the circle
  // For distance 2 and radius 1 the tangent points are at x = 1 / 2 and y = ±√3 / 2. Which of them
  // comes first is left open, hence the absolute value.
  ASSERT_TRUE(cad::PuntosTangencia({2, 0}, {0, 0}, 1, t1, t2));
  EXPECT_NEAR(t1.x, 0.5, 1e-12);
  EXPECT_NEAR(std::fabs(t1.y), std::sqrt(3.0) / 2, 1e-12);
  EXPECT_NEAR(t2.y, -t1.y, 1e-12);
  PuntoMundo p{4, 3, 0, 1};
  // The fraction is the plan distance from the first end, not the projection on the segment: (4,
  // 3) is 5 away, so z is 5 / 10 of 10. A projection would give 4.
  cad::InterpolarZ(p, {0, 0, 0}, {10, 0, 10});
  EXPECT_DOUBLE_EQ(p.z, 5);
  p.z = 9;
  cad::InterpolarZ(p, {1, 1, 4}, {1, 1, 8});  // no plan length: z stays
  EXPECT_EQ(p.z, 9);
}

TEST(Curvas, ExactTrigonometry) {
  EXPECT_EQ(cad::CosenoExacto(kPi / 2), 0);
  // About 2e-7 away from pi / 2, close enough to be taken as a right angle and give exactly 1.
  EXPECT_EQ(cad::SenoExacto(1.5707965), 1);
  EXPECT_EQ(cad::CosenoExacto(kPi), -1);
  EXPECT_EQ(cad::SenoExacto(kPi), 0);
  EXPECT_EQ(cad::CosenoExacto(-kPi / 2), 0);  // the library value, below 1e-8
  EXPECT_EQ(cad::SenoExacto(-kPi / 2), -1);
  EXPECT_DOUBLE_EQ(cad::CosenoExacto(1), std::cos(1.0));
}

TEST(Curvas, BulgeArcs) {
  // A bulge is the tangent of a quarter of the included angle, positive when the arc runs
  // counter-clockwise from p1 to p2. middle is the angle, seen from the centre, of the arc's
  // halfway point.
  struct Case {
    double p1[3], p2[3], bulge;
    double centre[2], radius, included, middle;
  };
  // Bulge 1 is a half circle: 4 * atan(1) = pi. From (0, 0) to (2, 0) counter-clockwise it passes
  // below the chord, so the middle is at -pi / 2; bulge -1 passes above it. The included angle
  // comes back positive in both.
  const Case cases[] = {
      {{0, 0, 0}, {2, 0, 0}, 1, {1, 0}, 1, kPi, -kPi / 2},
      {{0, 0, 0}, {2, 0, 0}, -1, {1, 0}, 1, kPi, kPi / 2},
      {{1, 0, 0}, {0, 1, 0}, std::tan(kPi / 8), {0, 0}, 1, kPi / 2, kPi / 4},
  };
  for (const Case& c : cases) {
    double centre[3], radius, included, middle;
    ASSERT_TRUE(cad::ArcoDesdeBulge(c.p1, c.p2, c.bulge, centre, radius, included, middle));
    EXPECT_NEAR(centre[0], c.centre[0], 1e-12);
    EXPECT_NEAR(centre[1], c.centre[1], 1e-12);
    EXPECT_NEAR(radius, c.radius, 1e-12);
    EXPECT_NEAR(included, c.included, 1e-12);
    EXPECT_NEAR(middle, c.middle, 1e-12);
  }
}

TEST(Curvas, ParallelSegmentMovesRight) {
  double x1, y1, x2, y2;
  cad::SegmentoParalelo(2, 0, 0, 10, 0, x1, y1, x2, y2);
  EXPECT_DOUBLE_EQ(y1, -2);
  EXPECT_DOUBLE_EQ(y2, -2);
  EXPECT_DOUBLE_EQ(x2, 10);
  // A negative distance moves to the left instead: heading up, left is -x.
  cad::SegmentoParalelo(-2, 0, 0, 0, 10, x1, y1, x2, y2);
  EXPECT_DOUBLE_EQ(x1, -2);
}

TEST(Curvas, WidePolylineOutline) {
  const double segment[] = {0, 0, 10, 0};
  double out[12];
  // Width 2 puts each side 1 away from the axis. The outline goes along the left side first and
  // comes back along the right, so n vertices need 2n points.
  ASSERT_EQ(cad::ContornoPolilineaGruesa(segment, 2, 2, out, 4), 4);
  const double rectangle[] = {0, 1, 0, 10, 1, 0, 10, -1, 0, 0, -1, 0};
  for (int i = 0; i < 12; ++i) EXPECT_DOUBLE_EQ(out[i], rectangle[i]) << i;

  const double corner[] = {0, 0, 10, 0, 10, 10};
  double outline[18];
  ASSERT_EQ(cad::ContornoPolilineaGruesa(corner, 3, 2, outline, 6), 6);
  EXPECT_DOUBLE_EQ(outline[3], 9);  // inner mitre of the left side
  EXPECT_DOUBLE_EQ(outline[4], 1);
  EXPECT_DOUBLE_EQ(outline[12], 11);  // outer mitre on the way back
  EXPECT_DOUBLE_EQ(outline[13], -1);
  EXPECT_EQ(cad::ContornoPolilineaGruesa(corner, 1, 2, outline, 6), 0);
  // The filler shows a write past the end: four points take 12 doubles, so index 12 must still be
  // 7.
  std::fill(std::begin(outline), std::end(outline), 7.0);
  EXPECT_EQ(cad::ContornoPolilineaGruesa(corner, 3, 2, outline, 4), 4);  // no more than the capacity
  EXPECT_DOUBLE_EQ(outline[9], 11);  // the fourth point starts the way back, at the last vertex
  EXPECT_DOUBLE_EQ(outline[10], 10);
  EXPECT_EQ(outline[12], 7.0);      // past the capacity: untouched
}

TEST(Curvas, TableInterpolation) {
  const double xs[] = {0, 10, 20};
  const double ys[] = {1, 3, 3};
  struct Case {
    double x;
    bool extrapolate;
    double y;
  };
  // Below the table, the first slope (3 - 1) / 10 = 0.2 takes x = -5 to 1 - 1 = 0. Above it the
  // last stretch is flat, so extrapolating and holding both give 3.
  const Case cases[] = {{5, false, 2},  {10, false, 3}, {15, false, 3}, {-5, false, 1},
                        {-5, true, 0},  {25, false, 3}, {25, true, 3},  {0, false, 1}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(cad::InterpolacionSimple(3, c.extrapolate, c.x, xs, ys), c.y) << c.x;

  const double gx[] = {0, 1}, gy[] = {0, 2};
  const double grid[] = {0, 10, 100, 110};  // value(i, j) at i + 2 * j
  // Halfway in x adds 5 and halfway in y adds 50. The next line is held at the far corner, 110,
  // and the last one extends x to twice the table, 20.
  EXPECT_DOUBLE_EQ(cad::InterpolacionDoble(grid, 2, 2, false, 0.5, 1, gx, gy), 55);
  EXPECT_DOUBLE_EQ(cad::InterpolacionDoble(grid, 2, 2, false, 2, 3, gx, gy), 110);
  EXPECT_DOUBLE_EQ(cad::InterpolacionDoble(grid, 2, 2, true, 2, 0, gx, gy), 20);
}

// An independent Cox-de Boor evaluation, recursive, straight from the definition.
double Base(const std::vector<double>& t, int j, int k, double u) {
  // The interval is open on the right, so at the very last knot each of these functions is 0. That
  // is why the comparison loop below leaves out the last sample.
  if (k == 1) return t[j] <= u && u < t[j + 1] ? 1 : 0;
  double value = 0;
  // Repeated knots make a span of zero width; its term is left out, which is the usual reading of
  // 0 / 0 as 0 in this recursion.
  if (t[j + k - 1] != t[j]) value += (u - t[j]) / (t[j + k - 1] - t[j]) * Base(t, j, k - 1, u);
  if (t[j + k] != t[j + 1]) value += (t[j + k] - u) / (t[j + k] - t[j + 1]) * Base(t, j + 1, k - 1, u);
  return value;
}

TEST(Curvas, BSplinesAgreeWithAReferenceEvaluation) {
  const std::vector<double> control = {0, 0, 0, 1, 3, 0, 4, 3, 1, 6, -1, 2, 8, 2, 0, 9, 0, 0};
  const int n = 5;
  for (int k : {2, 3, 4}) {
    const int m = 23;
    std::vector<double> out(3 * m);
    ASSERT_TRUE(cad::ConvertirASpline(n, k, control.data(), out.data(), m));
    std::vector<double> t(n + k + 1);
    // Clamped, evenly spaced knots: the first k are 0 and the last k are n - k + 2. For n = 5 and
    // k = 3 they are 0 0 0 1 2 3 4 4 4.
    for (int i = 0; i <= n + k; ++i) t[i] = i < k ? 0 : i <= n ? i - k + 1 : n - k + 2;
    for (int s = 0; s + 1 < m; ++s) {
      // Samples are evenly spaced in the parameter, from 0 to the last knot n - k + 2, not along
      // the length of the curve.
      const double u = double(s) * (n - k + 2) / (m - 1);
      for (int axis = 0; axis < 3; ++axis) {
        double expected = 0;
        for (int j = 0; j <= n; ++j) expected += Base(t, j, k, u) * control[3 * j + axis];
        EXPECT_NEAR(out[3 * s + axis], expected, 1e-12) << "k=" << k << " s=" << s;
      }
    }
    EXPECT_EQ(out[0], 0);  // clamped: starts on the first control point
    // The sample the loop left out is checked here: the curve has to end on the last control
    // point.
    EXPECT_EQ(out[3 * (m - 1)], 9);
  }
  const double four[] = {0, 0, 0, 1, 2, 0, 3, 2, 0, 4, 0, 0};
  double cubic[3 * 5];
  ASSERT_TRUE(cad::ConvertirASpline(3, 4, four, cubic, 5));
  // Four points of order 4 weigh 1, 3, 3 and 1 eighths at the middle: x = (0 + 3 + 9 + 4) / 8 = 2
  // and y = (0 + 6 + 6 + 0) / 8 = 1.5.
  EXPECT_DOUBLE_EQ(cubic[3 * 2], 2);  // the middle of the Bézier-like segment
  EXPECT_DOUBLE_EQ(cubic[3 * 2 + 1], 1.5);
  EXPECT_EQ(cubic[3 * 4], 4);
  EXPECT_FALSE(cad::ConvertirASpline(3, 5, four, cubic, 5));
}

TEST(Curvas, TheHostReachesTheRoutinesThroughTheExports) {
  double x1, y1, x2, y2;
  EXPECT_EQ(sgParalela(1, 0, 0, 10, 0, &x1, &y1, &x2, &y2), 1);
  EXPECT_EQ(std::vector<double>({x1, y1, x2, y2}), (std::vector<double>{0, -1, 10, -1}));
  EXPECT_EQ(sgParalela(3.0, 5.0, 0.0, 0.0, 10.0, 0.0, &x1, &y1, &x2, &y2), 1);  // through (3, 5)
  EXPECT_EQ(std::vector<double>({x1, y1, x2, y2}), (std::vector<double>{0, 5, 10, 5}));
  EXPECT_EQ(sgParalela(3.0, 5.0, 2.0, 2.0, 2.0, 2.0, &x1, &y1, &x2, &y2), 0);  // no direction: untouched
  // x1 was 0 after the previous call and remains so.
  EXPECT_EQ(x1, 0);

  const double xs[] = {0, 10}, ys[] = {0, 100};
  struct Case {
    double x;
    int extrapolate;
    double y;
  };
  const Case cases[] = {{5, 0, 50}, {15, 0, 100}, {15, 1, 150}, {-5, 0, 0}, {-5, 1, -50}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(sgSimpleInterpolacionLineal(xs, ys, c.x, 2, c.extrapolate), c.y) << c.x;

  const double gy[] = {0, 2}, grid[] = {0, 10, 100, 110};  // value(i, j) at i + 2 * j
  // The export takes the axes before the grid and the sizes after the point, unlike the internal
  // routine. Here x = 5 adds 5 and y = 1 adds 50.
  EXPECT_DOUBLE_EQ(sgDobleInterpolacionLineal(xs, gy, grid, 5, 1, 2, 2, 0), 55);
  EXPECT_DOUBLE_EQ(sgDobleInterpolacionLineal(xs, gy, grid, -5, -1, 2, 2, 0), 0);  // held below both
  EXPECT_DOUBLE_EQ(sgDobleInterpolacionLineal(xs, gy, grid, 0, 4, 2, 2, 1), 200);  // extended along y

  const double four[] = {0, 0, 0, 1, 2, 0, 3, 2, 0, 4, 0, 1};
  double curve[3 * 10];
  ASSERT_EQ(sgConvertToSpline(3, 4, four, curve, 10), 1);
  EXPECT_EQ(std::vector<double>(curve, curve + 3), (std::vector<double>{0, 0, 0}));
  // The tenth and last point starts at double 27 and is the last control point, z included.
  EXPECT_EQ(std::vector<double>(curve + 27, curve + 30), (std::vector<double>{4, 0, 1}));
  EXPECT_EQ(sgConvertToSpline(3, 5, four, curve, 10), 0);
}

}  // namespace
}  // namespace cadtest
