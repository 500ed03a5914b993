// The plane geometry exports, the table interpolations at their edges and the evaluation of a
// user's expression in the user's number format.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "OstrelaCAD/Engine/Expresion.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaNum/OstrelaNum.h"

namespace {

// Calls the exported plane geometry, interpolation, spline and expression functions with plain
// numbers, without an engine or a drawing. Most checks pair a normal result with the inputs a
// function refuses: null pointers, counts too small and segments of no length. Outputs are often
// preset or left over from an earlier call, so that a refusal can be seen to leave them alone.
// Several expected values fix a sign convention, such as which side of a segment a parallel falls
// on.
constexpr double kPi = 3.14159265358979323846;
// A value that none of the expected results has, so an output still holding it was not written.
constexpr double kSinTocar = -777;

// Segment A runs from point 1 to point 2 and B from point 3 to point 4. Where a result is 0, x and
// y are fillers and are not compared.
struct Cruce {
  double x1, y1, x2, y2, x3, y3, x4, y4;
  int segmentos, lineas;  // results of the two exports
  double x, y;            // the point, where there is one
};

TEST(GeometriaPlanaTest, SegmentsMeetInsideThemLinesAnywhere) {
  const Cruce casos[] = {
      {0, 0, 2, 2, 0, 2, 2, 0, 1, 1, 1, 1},            // an X
      {0, 0, 1, 0, 2, -1, 2, 1, 0, 1, 2, 0},           // beyond A's end (ua = 2): only the lines
      {0, 0, 1, 0, 1, 0, 1, 5, 1, 1, 1, 0},            // touching at an end counts
      {0, 0, 1, 1, 0, 1, 1, 2, 0, 0, 0, 0},            // parallel
      {0, 0, 0, 0, 0, 1, 1, 2, 0, 0, 0, 0},            // a point is no segment
  };
  for (const Cruce& c : casos) {
    double x = kSinTocar, y = kSinTocar;
    // Despite the similar names, RectaRecta wants the point within both segments, while LineaLinea
    // extends them without end. Both leave x and y alone when they return 0.
    EXPECT_EQ(sgInterseccionRectaRecta(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &x, &y), c.segmentos);
    EXPECT_NEAR(x, c.segmentos ? c.x : kSinTocar, 1e-12);
    EXPECT_NEAR(y, c.segmentos ? c.y : kSinTocar, 1e-12);
    // Reset between the calls, or the second could pass on the point the first one left.
    x = y = kSinTocar;
    EXPECT_EQ(sgInterseccionLineaLinea(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &x, &y), c.lineas);
    EXPECT_NEAR(x, c.lineas ? c.x : kSinTocar, 1e-12);
    EXPECT_NEAR(y, c.lineas ? c.y : kSinTocar, 1e-12);
  }
  // These segments do cross at (1, 1); the 0 comes from the null outputs.
  EXPECT_EQ(sgInterseccionRectaRecta(0, 0, 2, 2, 0, 2, 2, 0, nullptr, nullptr), 0);
}

TEST(GeometriaPlanaTest, FeetAnglesAreasAndPoints) {
  double x = 0, y = 0;
  EXPECT_EQ(sgPerpendicular(5, 5, 0, 0, 1, 0, &x, &y), 1);  // beyond the segment
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 0);
  x = kSinTocar;
  EXPECT_EQ(sgPerpendicular(5, 5, 1, 1, 1, 1, &x, &y), 0);
  EXPECT_EQ(x, kSinTocar);

  // The angle is the turn made at the second point, measured against going straight on: a left
  // turn is negative, a right turn positive, and collinear points give 0.
  EXPECT_NEAR(sgAngulo(0, 0, 1, 0, 1, 1), -kPi / 2, 1e-15);
  EXPECT_NEAR(sgAngulo(0, 0, 1, 0, 1, -1), kPi / 2, 1e-15);
  EXPECT_EQ(sgAngulo(0, 0, 1, 0, 2, 0), 0);

  const double cuadrado[8] = {0, 0, 1, 0, 1, 1, 0, 1};
  // The unit square is listed counter-clockwise, and that order gives a negative area; clockwise
  // is positive. sgArea drops the sign.
  EXPECT_EQ(sgSignedArea(cuadrado, 4), -1);
  EXPECT_EQ(sgArea(cuadrado, 4), 1);
  EXPECT_EQ(sgSignedArea(cuadrado, 2), 0);
  EXPECT_EQ(sgSignedArea(nullptr, 4), 0);
  // The last argument adds the closing side: four sides of 1 with it, three without.
  EXPECT_EQ(sgPerimetro(cuadrado, 4, 1), 4);
  EXPECT_EQ(sgPerimetro(cuadrado, 4, 0), 3);
  EXPECT_EQ(sgPerimetro(cuadrado, 1, 0), 0);
  EXPECT_EQ(sgPerimetro(nullptr, 0, 1), 0);

  double a1 = 0, b1 = 0, a2 = 0, b2 = 0;
  // The overload with one leading distance moves the segment to its right. Heading along +x, right
  // is -y, hence -1 for both ends.
  EXPECT_EQ(sgParalela(1.0, 0, 0, 10, 0, &a1, &b1, &a2, &b2), 1);
  EXPECT_EQ(a1, 0);
  EXPECT_EQ(b1, -1);
  EXPECT_EQ(a2, 10);
  EXPECT_EQ(b2, -1);

  EXPECT_EQ(sgParalela(1.0, 0, 0, 10, 0, nullptr, &b1, &a2, &b2), 0);
  // Through a point: (0, 0)-(10, 0) moved onto (3, 2).
  EXPECT_EQ(sgParalela(3.0, 2.0, 0, 0, 10, 0, &a1, &b1, &a2, &b2), 1);
  EXPECT_EQ(a1, 0);
  EXPECT_EQ(b1, 2);
  EXPECT_EQ(a2, 10);
  EXPECT_EQ(b2, 2);
  EXPECT_EQ(sgParalela(3.0, 2.0, 0, 0, 10, 0, &a1, &b1, nullptr, &b2), 0);
  EXPECT_EQ(sgParalela(3.0, 2.0, 4, 4, 4, 4, &a1, &b1, &a2, &b2), 0);  // a point is no segment
  // Still the 10 of the earlier successful call, so the refusal wrote nothing.
  EXPECT_EQ(a2, 10);

  // Do not read the sign as "towards the second point". Here -5 goes from (0, 0) to (3, 4), while
  // on the downward vertical below +1 reaches (0, -1), also towards the second point.
  EXPECT_EQ(sgPuntoEnRecta(0, 0, 3, 4, -5, &x, &y), 1);
  EXPECT_NEAR(x, 3, 1e-12);
  EXPECT_NEAR(y, 4, 1e-12);
  // Coinciding points give no direction, and the distance is then laid along x: 2 + 1.5 = 3.5.
  EXPECT_EQ(sgPuntoEnRecta(2, 3, 2, 3, 1.5, &x, &y), 1);
  EXPECT_EQ(x, 3.5);
  EXPECT_EQ(y, 3);
  EXPECT_EQ(sgPuntoEnRecta(0, 0, 0, -2, 1, &x, &y), 1);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, -1);

  // Each row is three doubles, of which the first two turn and the third is kept. The angle is in
  // degrees, counter-clockwise: (1, 0) goes to (0, 1) and (2, 0) to (0, 2).
  double filas[6] = {1, 0, 7, 2, 0, 9};
  sgGiraPuntos2D(filas, 2, 0, 0, 90);
  EXPECT_NEAR(filas[0], 0, 1e-15);
  EXPECT_NEAR(filas[1], 1, 1e-15);
  EXPECT_EQ(filas[2], 7);
  EXPECT_NEAR(filas[4], 2, 1e-15);
  // The rotation leaves rounding residue in the zeros, so the exact comparison below needs this
  // snapshot and not round numbers.
  const double antes[6] = {filas[0], filas[1], filas[2], filas[3], filas[4], filas[5]};
  sgGiraPuntos2D(filas, -1, 0, 0, 90);
  sgGiraPuntos2D(nullptr, 2, 0, 0, 90);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(filas[i], antes[i]);
}

TEST(GeometriaPlanaTest, APolygonsOffsetIsWrittenOverItsPoints) {
  // A square of side 4 clockwise from the origin: to the right of its first edge is inside.
  double cuadrado[8] = {0, 0, 0, 4, 4, 4, 4, 0};
  const int n = 4, cerrado = 1;
  const double distancia = 1;
  // Returns the number of points written. An offset of 1 inward takes the square from 0..4 to 1..3
  // on both axes, so one minimum and one maximum over x and y together are enough.
  ASSERT_EQ(sgParalela(cuadrado, n, cerrado, distancia), 4);
  double minimo = 1e9, maximo = -1e9;
  for (double v : cuadrado) minimo = std::min(minimo, v), maximo = std::max(maximo, v);
  EXPECT_NEAR(minimo, 1, 1e-9);
  EXPECT_NEAR(maximo, 3, 1e-9);

  double dos[4] = {0, 0, 1, 1};
  const int pocos = 2;
  // Two points enclose nothing, so a closed offset is refused and the array stays as it was.
  EXPECT_EQ(sgParalela(dos, pocos, cerrado, distancia), 0);
  EXPECT_EQ(dos[2], 1);
  EXPECT_EQ(sgParalela(nullptr, n, cerrado, distancia), 0);
}

TEST(GeometriaPlanaTest, InterpolationsAtTheirEdges) {
  const double xs[2] = {0, 10}, ys[2] = {0, 100};
  struct Caso {
    double x;
    int extrapolar;
    double y;
  } casos[] = {{5, 0, 50}, {15, 0, 100}, {15, 1, 150}, {-5, 0, 0}, {-5, 1, -50}};
  // The table is y = 10x. Outside it, x = 15 is held at the end value 100, or follows the last
  // slope to 150 when extrapolating.
  for (const Caso& c : casos) EXPECT_DOUBLE_EQ(sgSimpleInterpolacionLineal(xs, ys, c.x, 2, c.extrapolar), c.y) << c.x;

  EXPECT_EQ(sgSimpleInterpolacionLineal(xs, ys, 5, 0, 1), 0);
  EXPECT_EQ(sgSimpleInterpolacionLineal(xs, ys, 5, -4, 1), 0);
  EXPECT_EQ(sgSimpleInterpolacionLineal(nullptr, ys, 5, 2, 1), 0);
  const double uno = 7;
  // A single entry has no slope, so its y is the answer at any distance, even with extrapolation
  // on.
  EXPECT_EQ(sgSimpleInterpolacionLineal(xs, &uno, 50, 1, 1), 7);
  // The step at x = 5 is an interval of zero width. Only a finite result is asked for, at the step
  // and just past it, where a division by that width would show.
  const double repetidas[4] = {0, 5, 5, 10}, valores[4] = {0, 1, 3, 4};
  for (double x : {5.0, 5.0 + 1e-9}) EXPECT_TRUE(std::isfinite(sgSimpleInterpolacionLineal(repetidas, valores, x, 4, 1)));
  const double dobles[2] = {3, 3}, alturas[2] = {1, 2};
  EXPECT_EQ(sgSimpleInterpolacionLineal(dobles, alturas, 9, 2, 1), 1);  // the lower y of equal xs

  const double rejilla[4] = {0, 10, 20, 30};
  // The centre of the cell is the mean of its corners: (0 + 10 + 20 + 30) / 4 = 15.
  EXPECT_DOUBLE_EQ(sgDobleInterpolacionLineal(xs, xs, rejilla, 5, 5, 2, 2, 0), 15);
  EXPECT_EQ(sgDobleInterpolacionLineal(xs, xs, rejilla, 5, 5, 0, 2, 0), 0);
  EXPECT_EQ(sgDobleInterpolacionLineal(xs, xs, nullptr, 5, 5, 2, 2, 0), 0);

  const double control[12] = {0, 0, 0, 1, 2, 0, 2, 2, 0, 3, 0, 0};
  double salida[30] = {};
  // The first argument is the last index of the control points, not their count: 3 for four
  // points. The second is the order, which may not exceed the count, so 5 is refused below. Ten
  // points of three doubles fill the 30 of salida, the last starting at 27.
  EXPECT_EQ(sgConvertToSpline(3, 4, control, salida, 10), 1);
  EXPECT_EQ(salida[0], 0);
  EXPECT_EQ(salida[27], 3);
  EXPECT_EQ(sgConvertToSpline(3, 5, control, salida, 10), 0);
  for (int refused : {sgConvertToSpline(3, 0, control, salida, 10), sgConvertToSpline(-1, 1, control, salida, 10),
                      sgConvertToSpline(3, 4, control, salida, 0), sgConvertToSpline(3, 4, nullptr, salida, 10)})
    EXPECT_EQ(refused, 0);
}

TEST(GeometriaPlanaTest, ExpressionsTakeTheUsersSeparatorsThenTheCalculator) {
  struct Caso {
    const char* texto;
    const char* miles;
    const char* decimal;
    const char* neutra;
  } casos[] = {
      {"1.234,5", ".", ",", "1234.5"}, {"2.5", ".", ",", "25"}, {"2*(3,5+1)", ".", ",", "2*(3.5+1)"},
      {"1,234.5", ",", ".", "1234.5"}, {"7.25", "", ".", "7.25"},
  };
  // Grouping marks must go before the decimal mark is changed. The other way round, "1.234,5"
  // would become "1.234.5" and then "12345". It also means "2.5" reads as 25 where the point
  // groups.
  for (const Caso& c : casos) EXPECT_EQ(cad::ExpresionNeutra(c.texto, c.miles, c.decimal), c.neutra) << c.texto;

  double valor = 0;
  // No separators in this text, so the result does not depend on the user's number format.
  EXPECT_EQ(sgEvaluateExpression("2*(3+4)", &valor), 1);
  EXPECT_EQ(valor, 14);
  valor = kSinTocar;
  EXPECT_EQ(sgEvaluateExpression("Válvula", &valor), 0);
  EXPECT_EQ(valor, kSinTocar);
  EXPECT_EQ(sgEvaluateExpression("2*(3", &valor), 0);
  EXPECT_EQ(sgEvaluateExpression(nullptr, &valor), 0);
  EXPECT_EQ(sgEvaluateExpression("1", nullptr), 0);

  // The same texts read in the user's own format: under es_ES the point groups and the comma
  // is the decimal separator.
  if (nuGetSDecimal() == "," && nuGetSThousand() == ".") {
    EXPECT_EQ(sgEvaluateExpression("1.234,5", &valor), 1);
    EXPECT_EQ(valor, 1234.5);
    EXPECT_EQ(sgEvaluateExpression("2.5", &valor), 1);
    EXPECT_EQ(valor, 25);
  } else if (nuGetSDecimal() == ".") {
    EXPECT_EQ(sgEvaluateExpression("2.5", &valor), 1);
    EXPECT_EQ(valor, 2.5);
  }
}

}  // namespace
