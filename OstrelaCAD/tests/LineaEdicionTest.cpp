// Editing a line: vertices at grips, splitting, cutting, division, simplification, corners,
// extensions, parallels, bands and marks.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/tests/EngineFixture.h"

namespace cadtest {
namespace {

using cad::PuntoMundo;

// The lines of this file are built with these values, so parts and marks can be checked for the
// properties they take from their source.
const tagLOGDRAWPROP kProps{3, 1, 5, 0};

// Fixture for edited lines. Polilinea takes (x, y, z) triples, because several edits have to
// derive or keep an elevation.
class LineaEdicion : public ToleranceEngineTest {
 protected:
  // The line reaches the tolerances through the bound engine.
  static CLinea Polilinea(std::vector<double> xyz, DWORD flags = 0) {
    return CLinea(CLinea::PuntosXYZ{xyz.data(), int(xyz.size() / 3)}, &kProps, flags);
  }
};

// Reads the vertices through DamePunto until it answers 0 and returns them as flat (x, y) pairs. z
// is left out, so elevations are checked apart. A closed line does not repeat its first vertex: a
// square gives eight values.
std::vector<double> Plano(const CEntidad& linea) {
  std::vector<double> xy;
  double v[4];
  for (int i = 0; linea.DamePunto(i, v); ++i) {
    // Rounding to nine decimals lets whole vectors be compared with ==. Adding 0.0 turns a rounded
    // -0.0 into 0.0, which compares equal anyway but prints more clearly when a test fails.
    xy.push_back(std::round(v[0] * 1e9) / 1e9 + 0.0);
    xy.push_back(std::round(v[1] * 1e9) / 1e9 + 0.0);
  }
  return xy;
}

// The cast is unchecked, so the entry must be known to be a line. An index past the end throws,
// and the reference lasts no longer than the entry in the list.
const CLinea& Parte(const ListaEntidades& lista, std::size_t i) { return static_cast<const CLinea&>(*lista.at(i)); }

TEST_F(LineaEdicion, InsertedVertexTakesTheFootOnTheNearerSegmentOrTheMidpointOfThePreviousOne) {
  struct Caso {
    const char* nombre;
    double ref[2];
    std::vector<double> esperado;
  };
  const Caso casos[] = {
      {"foot on the next segment", {15, 1}, {0, 0, 10, 0, 15, 0, 20, 0}},
      {"foot on the previous segment", {4, 1}, {0, 0, 4, 0, 10, 0, 20, 0}},
      {"beyond both: midpoint of the previous", {-5, -5}, {0, 0, 5, 0, 10, 0, 20, 0}},
  };
  for (const Caso& c : casos) {
    // A fresh line for each case, since the insertion changes it. The grip at x 10.05 is 0.05 from
    // the middle vertex and is taken as that vertex.
    CLinea linea = Polilinea({0, 0, 0, 10, 0, 2, 20, 0, 0});
    const double grip[2] = {10.05, 0};
    EXPECT_TRUE(linea.InsertarVertice(grip, c.ref)) << c.nombre;
    EXPECT_EQ(Plano(linea), c.esperado) << c.nombre;
  }
  CLinea linea = Polilinea({0, 0, 0, 10, 0, 2, 20, 0, 0});
  const double lejos[2] = {5, 5}, ref[2] = {1, 1};
  // True here does not mean that a vertex was added; the vertex count tells.
  EXPECT_TRUE(linea.InsertarVertice(lejos, ref));
  EXPECT_EQ(linea.DameNumeroPuntos(), 3);  // no vertex at the grip: nothing changes
  const double grip[2] = {10, 0}, medio[2] = {-5, -5};
  // (-5, -5) has its foot outside both segments, so the new vertex is the middle of the first one,
  // with z (0 + 2) / 2 = 1.
  linea.InsertarVertice(grip, medio);
  EXPECT_DOUBLE_EQ(linea.Vertices()[1].z, 1);  // a midpoint takes the mean elevation
}

TEST_F(LineaEdicion, RemovingAVertexKeepsAClosedTriangleAndLeavesTwoOfAnOpenThree) {
  CLinea triangulo = Polilinea({0, 0, 0, 10, 0, 0, 0, 10, 0}, kEFlagCerrada);
  const double grip[2] = {10, 0};
  // A closed line needs three vertices to enclose anything, so the removal is refused and the
  // triangle stays whole.
  EXPECT_FALSE(triangulo.BorrarVertice(grip));
  EXPECT_EQ(triangulo.DameNumeroPuntos(), 3);
  CLinea abierta = Polilinea({0, 0, 0, 10, 0, 0, 0, 10, 0});
  EXPECT_TRUE(abierta.BorrarVertice(grip));
  EXPECT_EQ(Plano(abierta), (std::vector<double>{0, 0, 0, 10}));
  // Entry 2 is the largest x: it was 10 while (10, 0) existed and is 0 for the two vertices left.
  EXPECT_EQ(abierta.m_extension[2], 0);  // extents follow
  // Two vertices are the least an open line can have, and none is left at the grip either.
  EXPECT_FALSE(abierta.BorrarVertice(grip));
}

TEST_F(LineaEdicion, ConnectionMarkZeroKeepsTheOrderAndOneReversesIt) {
  CLinea linea = Polilinea({0, 0, 0, 5, 0, 0, 5, 5, 0});
  linea.MarcarPuntoConexion(0);
  EXPECT_EQ(Plano(linea), (std::vector<double>{0, 0, 5, 0, 5, 5}));
  // Mark 1 turns the whole vertex list round, so the former last vertex (5, 5) becomes the first.
  linea.MarcarPuntoConexion(1);
  EXPECT_EQ(Plano(linea), (std::vector<double>{5, 5, 5, 0, 0, 0}));
}

TEST_F(LineaEdicion, SplittingOpenAndClosedLines) {
  const CLinea abierta = Polilinea({0, 0, 0, 10, 0, 10, 10, 10, 10});
  ListaEntidades partes;
  // Splitting at either end would leave a part without length, so it is refused even with the
  // perpendicular search on.
  EXPECT_FALSE(abierta.Partir(partes, {0, 0, 0, 1}, 1));
  EXPECT_FALSE(abierta.Partir(partes, {10, 10, 0, 1}, 1));
  EXPECT_TRUE(partes.empty());
  // Inside a segment: the split point's z follows the plan distance from the lower end.
  ASSERT_TRUE(abierta.Partir(partes, {4, 0, 0, 1}, 0));
  ASSERT_EQ(partes.size(), 2u);
  EXPECT_EQ(Plano(Parte(partes, 0)), (std::vector<double>{0, 0, 4, 0}));
  EXPECT_EQ(Plano(Parte(partes, 1)), (std::vector<double>{4, 0, 10, 0, 10, 10}));
  // z rises from 0 to 10 over a plan length of 10, so 4 along the segment it is 4.
  EXPECT_DOUBLE_EQ(Parte(partes, 0).Vertices()[1].z, 4);
  EXPECT_EQ(Parte(partes, 0).m_props, kProps);
  // Off the line only the perpendicular search finds it.
  partes.clear();
  // The point is 0.2 to the right of the second segment. The perpendicular search replaces it with
  // its foot (10, 5), which starts the second part.
  EXPECT_FALSE(abierta.Partir(partes, {10.2, 5, 0, 1}, 0));
  ASSERT_TRUE(abierta.Partir(partes, {10.2, 5, 0, 1}, 1));
  EXPECT_EQ(Plano(Parte(partes, 1)), (std::vector<double>{10, 5, 10, 10}));
  // A closed line at a vertex: one open line from that vertex round to it.
  const CLinea cerrada = Polilinea({0, 0, 0, 10, 0, 0, 10, 10, 0, 0, 10, 0}, kEFlagCerrada);
  partes.clear();
  ASSERT_TRUE(cerrada.Partir(partes, {10, 10, 0, 1}, 0));
  ASSERT_EQ(partes.size(), 1u);
  // Four vertices become five: the split vertex stands at both ends, and the part is no longer
  // flagged closed.
  EXPECT_EQ(Plano(Parte(partes, 0)), (std::vector<double>{10, 10, 0, 10, 0, 0, 10, 0, 10, 10}));
  EXPECT_FALSE(Parte(partes, 0).m_flags & kEFlagCerrada);
  partes.clear();
  ASSERT_TRUE(cerrada.Partir(partes, {5, 10, 0, 1}, 0));
  // Inside a segment the split point is new, so it is added at both ends of the four old vertices,
  // six points in all.
  EXPECT_EQ(Plano(Parte(partes, 0)), (std::vector<double>{5, 10, 0, 10, 0, 0, 10, 0, 10, 10, 5, 10}));
}

TEST_F(LineaEdicion, CutByAnOutlineGivesThePiecesBetweenTheCrossings) {
  const CLinea linea = Polilinea({0, 5, 0, 20, 5, 0});
  const double cuadro[] = {5, 0, 0, 1, 15, 0, 0, 1, 15, 10, 0, 1, 5, 10, 0, 1};
  ListaEntidades piezas;
  // The line at y 5 meets the square at x 5 and x 15. The pieces inside and outside are both kept,
  // in the order of the line.
  ASSERT_TRUE(linea.RecortarPolilinea(cuadro, 4, 1, piezas));
  ASSERT_EQ(piezas.size(), 3u);
  std::vector<std::vector<double>> planos;
  for (const auto& pieza : piezas) planos.push_back(Plano(static_cast<const CLinea&>(*pieza)));
  EXPECT_EQ(planos, (std::vector<std::vector<double>>{{0, 5, 5, 5}, {5, 5, 15, 5}, {15, 5, 20, 5}}));
  const CLinea fuera = Polilinea({0, 50, 0, 20, 50, 0});
  ListaEntidades ninguna;
  // Without a crossing the answer is false and the list gets no copy of the line.
  EXPECT_FALSE(fuera.RecortarPolilinea(cuadro, 4, 1, ninguna));
  EXPECT_TRUE(ninguna.empty());
  // The engine's clipping hook cuts with the closed polygon.
  EXPECT_EQ(linea.Recortar(cuadro, 4, 0, nullptr, ninguna), 1);
  EXPECT_EQ(ninguna.size(), 3u);
}

TEST_F(LineaEdicion, DivisionInsertsPointsAndKeepsEveryVertex) {
  // porDistancia chooses which fields count: with 0 the line is cut into partes equal lengths,
  // with 1 a point is set at each distancia, up to maximo points. desdeFinal measures from the
  // last vertex.
  struct Caso {
    const char* nombre;
    std::vector<double> xyz;
    int porDistancia, partes, maximo;
    double distancia;
    int desdeFinal;
    std::vector<double> esperado;
  };
  // With step 3 and at most two points, x 3 and 6 are set and 9 is not. From the end, step 4 gives
  // 10 - 4 = 6 and then 2. Across the corner the second point is 6 along the path: 4 on the first
  // segment and 2 up the next, at (4, 2).
  const Caso casos[] = {
      {"four equal parts", {0, 0, 0, 10, 0, 0}, 0, 4, 0, 0, 0, {0, 0, 2.5, 0, 5, 0, 7.5, 0, 10, 0}},
      {"by distance, at most two", {0, 0, 0, 10, 0, 0}, 1, 0, 2, 3, 0, {0, 0, 3, 0, 6, 0, 10, 0}},
      {"by distance from the end", {0, 0, 0, 10, 0, 0}, 1, 0, 5, 4, 1, {0, 0, 2, 0, 6, 0, 10, 0}},
      {"a division on a vertex adds nothing", {0, 0, 0, 5, 0, 0, 10, 0, 0}, 0, 2, 0, 0, 0, {0, 0, 5, 0, 10, 0}},
      {"across a corner", {0, 0, 0, 4, 0, 0, 4, 4, 0}, 1, 0, 5, 3, 0, {0, 0, 3, 0, 4, 0, 4, 2, 4, 4}},
  };
  for (const Caso& c : casos) {
    CLinea linea = Polilinea(c.xyz);
    EXPECT_TRUE(linea.Dividir(c.porDistancia, c.partes, c.maximo, c.distancia, c.desdeFinal)) << c.nombre;
    EXPECT_EQ(Plano(linea), c.esperado) << c.nombre;
  }
  CLinea linea = Polilinea({0, 0, 0, 10, 0, 0});
  // Each refused call asks for no division at all: a single part, then a maximum of no points.
  EXPECT_FALSE(linea.Dividir(0, 1, 0, 0, 0));
  EXPECT_FALSE(linea.Dividir(1, 0, 0, 2, 0));
  EXPECT_FALSE(linea.Dividir(1, 0, 3, 0, 0));  // a null step
  // A closed square in four parts keeps its four corners and gains the midpoints, once each.
  CLinea cuadro = Polilinea({0, 0, 0, 2, 0, 0, 2, 2, 0, 0, 2, 0}, kEFlagCerrada);
  // The outline is 8 long, closing side included, so eight parts put a point at each 1. Every
  // other one falls on a corner and is not added twice.
  EXPECT_TRUE(cuadro.Dividir(0, 8, 0, 0, 0));
  EXPECT_EQ(Plano(cuadro), (std::vector<double>{0, 0, 1, 0, 2, 0, 2, 1, 2, 2, 1, 2, 0, 2, 0, 1}));
}

TEST_F(LineaEdicion, SimplifyTurnsANearCircleIntoARegularPolygonAndThinsTheRest) {
  const double uno = 1, seis = 6, cero = 0;
  CLinea circulo;
  circulo.HacerCircunferencia({0, 0, 0, 1}, 10);
  PuntoMundo centro;
  double radio = 0;
  // The circle is itself a closed polyline, so centre and radius have to be recovered from its
  // vertices; the radius may be off by up to 0.1.
  ASSERT_TRUE(circulo.DetectarCirculo(centro, radio));
  EXPECT_NEAR(radio, 10, 0.1);
  ASSERT_TRUE(circulo.Simplificar(&uno));
  // The circumference is 2 pi times 10, about 62.8, which gives 63 sides of about 1. The count can
  // therefore rise: the circle started with 50 vertices.
  EXPECT_EQ(circulo.DameNumeroPuntos(), 63);
  // Fourteen closed vertices that are no circle are thinned by distance.
  std::vector<double> xyz;
  // A zigzag between y 0 and 3 with neighbours about 3.16 apart, closer than the distance of 6
  // used to thin it.
  for (int i = 0; i < 14; ++i) xyz.insert(xyz.end(), {double(i), i % 2 ? 3.0 : 0.0, 0});
  CLinea irregular = Polilinea(xyz, kEFlagCerrada);
  EXPECT_FALSE(irregular.DetectarCirculo(centro, radio));
  ASSERT_TRUE(irregular.Simplificar(&seis));
  EXPECT_LT(irregular.DameNumeroPuntos(), 14);
  EXPECT_EQ(irregular.Vertices().back().x, 13);  // the last vertex stays
  CLinea dos = Polilinea({0, 0, 0, 1, 0, 0});
  EXPECT_FALSE(dos.Simplificar(&uno));
  CLinea otro;
  otro.HacerCircunferencia({0, 0, 0, 1}, 10);
  EXPECT_FALSE(otro.Simplificar(&cero));  // a null tolerance would ask for endless sides
  // The refused call leaves the 50 vertices as they were.
  EXPECT_EQ(otro.DameNumeroPuntos(), 50);
}

TEST_F(LineaEdicion, StraightVerticesGoAndTheEndsOfAnOpenLineStay) {
  CLinea linea = Polilinea({0, 0, 0, 5, 0, 0, 10, 0.01, 0, 10, 5, 0});
  // (5, 0) is about 0.005 off the straight run from (0, 0) to (10, 0.01), so it goes. (10, 0.01)
  // is a real corner and stays.
  EXPECT_TRUE(linea.EliminarVerticesAlineados());
  EXPECT_EQ(Plano(linea), (std::vector<double>{0, 0, 10, 0.01, 10, 5}));
  PuntoMundo extremos[4];
  // The four points are the first segment followed by the last one, so entry 0 is the start of the
  // line and entry 3 its end.
  ASSERT_TRUE(linea.DameSegmentosExtremos(extremos));
  EXPECT_EQ(extremos[0].x, 0);
  EXPECT_EQ(extremos[3].y, 5);
}

TEST_F(LineaEdicion, CornerMovesTheNearerEndsOfBothLinesToTheirCrossing) {
  CLinea a = Polilinea({0, 0, 0, 5, 0, 2});
  CLinea b = Polilinea({10, 2, 0, 10, 8, 0});
  // Extended, the lines meet at (10, 0). The end (5, 0) of a and the end (10, 2) of b are the
  // nearer ones and move there; the far ends stay put.
  ASSERT_TRUE(a.Esquina({9, 1, 0, 1}, b));
  EXPECT_EQ(Plano(a), (std::vector<double>{0, 0, 10, 0}));
  EXPECT_EQ(Plano(b), (std::vector<double>{10, 0, 10, 8}));
  EXPECT_EQ(a.Vertices()[1].z, 2);  // the moved end keeps its elevation
  CLinea paralela = Polilinea({0, 5, 0, 5, 5, 0});
  CLinea c = Polilinea({0, 0, 0, 5, 0, 0});
  // Lines at y 0 and y 5 never meet, so there is no corner to make.
  EXPECT_FALSE(c.Esquina({1, 1, 0, 1}, paralela));
  CLinea cerrada = Polilinea({0, 0, 0, 5, 0, 0, 5, 5, 0}, kEFlagCerrada);
  // A closed line has no free end to move.
  EXPECT_FALSE(cerrada.Esquina({1, 1, 0, 1}, b));
}

TEST_F(LineaEdicion, ExtendMovesOnlyThisLineToTheOther) {
  CLinea a = Polilinea({0, 0, 0, 5, 0, 0});
  const CLinea muro = Polilinea({10, -5, 0, 10, 5, 0});
  PuntoMundo extremo, destino;
  int primero = -1;
  // Works out the extension without applying it: a is const to it in effect, since the end found
  // is still at x 5. primero 0 says that the last vertex is the one to move.
  ASSERT_TRUE(a.CalcularProlongacion(muro, {9, 0, 0, 1}, extremo, destino, primero));
  EXPECT_EQ(primero, 0);
  EXPECT_EQ(extremo.x, 5);
  ASSERT_TRUE(a.Prolongar({9, 0, 0, 1}, muro));
  EXPECT_EQ(Plano(a), (std::vector<double>{0, 0, 10, 0}));
  // The other line is just the limit and keeps both its ends, unlike in a corner, where both lines
  // move.
  EXPECT_EQ(Plano(muro), (std::vector<double>{10, -5, 10, 5}));
}

TEST_F(LineaEdicion, ParallelOfARectangleGrowsOrShrinksByTheSidePoint) {
  const CLinea rect = Polilinea({0, 0, 0, 10, 0, 0, 10, 10, 0, 0, 10, 0}, kEFlagCerrada);
  // The point gives the side and the first argument the distance. (5, -3) is below the rectangle,
  // so each side moves out by 1; (5, 3) is inside and moves them in.
  auto fuera = rect.Paralela(1, {5, -3, 0, 1});
  ASSERT_TRUE(fuera);
  EXPECT_TRUE(fuera->m_flags & kEFlagCerrada);
  EXPECT_EQ(Plano(*fuera), (std::vector<double>{-1, -1, 11, -1, 11, 11, -1, 11}));
  auto dentro = rect.Paralela(1, {5, 3, 0, 1});
  ASSERT_TRUE(dentro);
  EXPECT_EQ(Plano(*dentro), (std::vector<double>{1, 1, 9, 1, 9, 9, 1, 9}));
  const CLinea recta = Polilinea({0, 0, 0, 10, 0, 0});
  // The result is 2 away although the point is 1 away: its own distance does not count.
  auto arriba = recta.Paralela(2, {5, 1, 0, 1});
  ASSERT_TRUE(arriba);
  EXPECT_EQ(Plano(*arriba), (std::vector<double>{0, 2, 10, 2}));
  EXPECT_FALSE(recta.Paralela(2, {15, 1, 0, 1}));  // no segment beside the point
  const CLinea ele = Polilinea({0, 0, 0, 10, 0, 0, 10, 10, 0});
  auto paralelaEle = ele.Paralela(1, {5, 5, 0, 1});
  ASSERT_TRUE(paralelaEle);
  // Both segments move towards (5, 5), to y 1 and x 9, and are joined again where they meet, at
  // (9, 1). The free ends move straight across, to (0, 1) and (9, 10).
  EXPECT_EQ(Plano(*paralelaEle), (std::vector<double>{0, 1, 9, 1, 9, 10}));
}

TEST_F(LineaEdicion, BandOutlineClosesTheLineAroundIt) {
  // The repeated last vertex has no direction of its own and adds nothing to the outline: two
  // distinct vertices on two sides give the 4 below.
  CLinea linea = Polilinea({0, 0, 0, 10, 0, 0, 10, 0, 0});
  ASSERT_TRUE(linea.ConvertirEnEntidadConEspesor(2));
  EXPECT_TRUE(linea.m_flags & kEFlagCerrada);
  EXPECT_EQ(linea.DameNumeroPuntos(), 4);
  // A width of 2 is 1 to each side of the line. Entry 1 of the extents is the highest y and entry
  // 3 the lowest.
  EXPECT_DOUBLE_EQ(linea.m_extension[1], 1);
  EXPECT_DOUBLE_EQ(linea.m_extension[3], -1);
  EXPECT_FALSE(linea.ConvertirEnEntidadConEspesor(2));  // closed now
  // Two vertices at the same place give no direction to measure the width across.
  CLinea punto = Polilinea({1, 1, 0, 1, 1, 0});
  EXPECT_FALSE(punto.ConvertirEnEntidadConEspesor(2));
}

TEST_F(LineaEdicion, ElectricalMarksAreStrokesFromTheMiddleOfTheLongestSegment) {
  const CLinea linea = Polilinea({0, 0, 0, 2, 0, 0, 2, 20, 0});  // longest runs up from (2, 0)
  ListaEntidades marcas;
  ASSERT_TRUE(linea.MarcarCircuitoElectrico(3, 0, 0, 0, 4, marcas));
  ASSERT_EQ(marcas.size(), 3u);
  // Strokes are 4 long at 45 degrees, so half a stroke, 2, covers 2 times the root of 0.5, about
  // 1.414, in x and in y.
  const double h = 2 * std::sqrt(0.5);
  for (std::size_t k = 0; k < 3; ++k) {
    const auto& v = Parte(marcas, k).Vertices();
    // Turned by 90 degrees: each 45-degree stroke is centred k steps of 1 up from (2, 10).
    EXPECT_NEAR((v[0].x + v[1].x) / 2, 2, 1e-9);
    EXPECT_NEAR((v[0].y + v[1].y) / 2, 10 + double(k), 1e-9);
    EXPECT_NEAR(v[1].x - v[0].x, -2 * h, 1e-9);
    EXPECT_NEAR(v[1].y - v[0].y, 2 * h, 1e-9);
  }
  // The neutral: a stroke with a filled circle of 0.15 the size at its upper end.
  struct Caso {
    const char* nombre;
    int neutro, proteccion, combinado;
    std::vector<int> tipos;
  };
  // The conductor's stroke comes first in each list, then the neutral's marks, then the protective
  // ones. Combined, the circle and the bar share one stroke, giving four marks instead of five.
  const Caso casos[] = {
      {"protective: stroke and bar", 0, 1, 0, {kTipoLinea, kTipoLinea, kTipoLinea}},
      {"neutral: stroke and circle", 1, 0, 0, {kTipoLinea, kTipoLinea, kTipoCirculo}},
      {"both", 1, 1, 0, {kTipoLinea, kTipoLinea, kTipoCirculo, kTipoLinea, kTipoLinea}},
      {"combined: stroke, circle and bar", 1, 1, 1, {kTipoLinea, kTipoLinea, kTipoCirculo, kTipoLinea}},
  };
  for (const Caso& c : casos) {
    marcas.clear();
    ASSERT_TRUE(linea.MarcarCircuitoElectrico(1, c.neutro, c.proteccion, c.combinado, 4, marcas)) << c.nombre;
    std::vector<int> tipos;
    for (const auto& marca : marcas) tipos.push_back(marca->DameTipo());
    EXPECT_EQ(tipos, c.tipos) << c.nombre;
  }
  marcas.clear();
  linea.MarcarCircuitoElectrico(1, 1, 0, 0, 4, marcas);
  // Entry 0 is the conductor's stroke, 1 the neutral's stroke and 2 its circle. The cast depends
  // on this order.
  const auto& circulo = static_cast<const CCurva&>(*marcas[2]);
  EXPECT_DOUBLE_EQ(circulo.m_radio, 0.6);
  // The fill is set for the circle, as the source line has 0 there; the line colour is still taken
  // from the source.
  EXPECT_EQ(circulo.m_props.estiloRelleno, 1);
  EXPECT_EQ(circulo.m_props.colorLinea, kProps.colorLinea);
  // Its centre: the stroke at 1 beyond the conductor, upper end, turned up the segment.
  EXPECT_NEAR(circulo.m_centro.x, 2 - h, 1e-9);
  EXPECT_NEAR(circulo.m_centro.y, 10 + 1 + h, 1e-9);
  marcas.clear();
  const CLinea vacia;
  // An empty line has no longest segment to put marks on.
  EXPECT_FALSE(vacia.MarcarCircuitoElectrico(1, 0, 0, 0, 4, marcas));
}

TEST_F(LineaEdicion, TicksAreCentredOnTheLongestSegmentAndSlanted) {
  const CLinea linea = Polilinea({0, 0, 0, 10, 0, 0});
  ListaEntidades marcas;
  EXPECT_FALSE(linea.MarcarConLineas(0, 2, marcas));
  ASSERT_TRUE(linea.MarcarConLineas(3, 2, marcas));
  ASSERT_EQ(marcas.size(), 3u);
  // Three ticks 1 apart are spread evenly about the middle at x 5, so the second one sits exactly
  // on it.
  const double centros[3] = {4, 5, 6};
  for (std::size_t k = 0; k < 3; ++k) {
    const auto& v = Parte(marcas, k).Vertices();
    EXPECT_NEAR((v[0].x + v[1].x) / 2, centros[k], 1e-9);
    // From its first to its second vertex each tick falls by 30 degrees, since the segment itself
    // lies at angle 0.
    EXPECT_NEAR(std::atan2(v[1].y - v[0].y, v[1].x - v[0].x), -kPi / 6, 1e-9);
  }
}

}  // namespace
}  // namespace cadtest
