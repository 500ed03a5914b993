// What a line answers without changing: picking, window tests, snap points, crossings, distances
// and placements along its longest segment.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/tests/EngineFixture.h"

namespace cadtest {
namespace {

using cad::PuntoMundo;

// The two sets differ in their last value alone, which is what separates the hollow outline from
// the filled one in the pick tests.
const tagLOGDRAWPROP kSinRelleno{1, 0, 1, 0}, kConRelleno{1, 0, 1, 1};

// Fixture for lines drawn in plan. Polilinea takes (x, y) pairs and puts each vertex at z 0, so a
// z other than 0 in an answer comes from the query point or the insertion.
class LineaConsultas : public ToleranceEngineTest {
 protected:
  // The line reaches the tolerances through the bound engine.
  static CLinea Polilinea(std::vector<double> xy, DWORD flags = 0, const tagLOGDRAWPROP& props = kSinRelleno) {
    // This buffer ends with the call, so the tests rely on the returned line holding its own
    // vertices.
    std::vector<double> xyz;
    // The input must be whole pairs, since the loop reads two values per step. {0, 0, 10, 0}
    // becomes six values and a vertex count of 2.
    for (std::size_t i = 0; i < xy.size(); i += 2) xyz.insert(xyz.end(), {xy[i], xy[i + 1], 0});
    return CLinea(CLinea::PuntosXYZ{xyz.data(), int(xy.size() / 2)}, &props, flags);
  }
};

// Compares x and y alone, within 1e-9. Tests that care about z or w check them separately.
void EsperaPunto(const PuntoMundo& p, double x, double y, const char* caso) {
  EXPECT_NEAR(p.x, x, 1e-9) << caso;
  EXPECT_NEAR(p.y, y, 1e-9) << caso;
}

TEST_F(LineaConsultas, PickBandReachesTheToleranceAroundAndBeyondTheSegmentButTheExtentsAreStrict) {
  const CLinea linea = Polilinea({0, 0, 10, 0});
  struct Caso {
    double x, y;
    bool pica;
  };
  // The tolerance t is 0.3 here. (-0.15, 0.1) is about 0.18 from the end (0, 0) and picks; (10.3,
  // 0) is exactly t away and does not, because the limit itself is excluded.
  const Caso casos[] = {
      {5, 0.2, true},      // beside the segment
      {10.15, 0, true},    // t/2 outside the extents and t/2 from the end
      {10.3, 0, false},    // exactly t beyond the extents
      {-0.15, 0.1, true},  // before the first end
      {5, 1, false},       // away from it
  };
  for (const Caso& c : casos) {
    const double p[2] = {c.x, c.y};
    EXPECT_EQ(linea.DentroDeArea(p) != 0, c.pica) << c.x << ", " << c.y;
  }
}

TEST_F(LineaConsultas, ClosedPolylinePicksInsideOnlyWhenFilledAndNeverWhenNotSelectable) {
  CLinea hueco = Polilinea({0, 0, 10, 0, 10, 10, 0, 10}, kEFlagCerrada, kSinRelleno);
  CLinea lleno = Polilinea({0, 0, 10, 0, 10, 10, 0, 10}, kEFlagCerrada, kConRelleno);
  // The centre is 5 from each side, so only the fill can pick it. (10.1, 5) is 0.1 outside the
  // right side, within the band, and picks without a fill.
  const double centro[2] = {5, 5}, borde[2] = {10.1, 5}, vertice[2] = {0, 0};
  EXPECT_FALSE(hueco.DentroDeArea(centro));
  EXPECT_TRUE(hueco.DentroDeArea(borde));
  EXPECT_TRUE(lleno.DentroDeArea(centro));
  // The flag overrides both ways of picking: the filled centre fails, and so does a point lying
  // exactly on a vertex.
  lleno.m_flags |= kEFlagOculta;
  EXPECT_FALSE(lleno.DentroDeArea(centro));
  EXPECT_FALSE(lleno.DentroDeArea(vertice));
}

TEST_F(LineaConsultas, PickInsideAnInsertionPlacesTheVerticesFirst) {
  const CLinea linea = Polilinea({0, 0, 1, 0});
  // Scaled by 2 and moved to (10, 10), the line runs from (10, 10) to (12, 10). The near point is
  // 0.1 above it. The far point lies on the line as stored, so it would pick if the placement were
  // skipped.
  const double insercion[3] = {10, 10, 0}, escala[3] = {2, 2, 1}, angulo = 0;
  const double cerca[2] = {11.5, 10.1}, lejos[2] = {0.5, 0};
  EXPECT_TRUE(linea.DentroDeAreaInsertada(cerca, insercion, &angulo, escala, kSinRelleno));
  EXPECT_FALSE(linea.DentroDeAreaInsertada(lejos, insercion, &angulo, escala, kSinRelleno));
}

TEST_F(LineaConsultas, WindowTests) {
  // The window holds four values per vertex (x, y, z, w), and the 4 passed with it counts
  // vertices, not values.
  const double ventana[] = {0, 0, 0, 1, 10, 0, 0, 1, 10, 10, 0, 1, 0, 10, 0, 1};
  const CLinea dentro = Polilinea({2, 2, 8, 8});
  EXPECT_FALSE(dentro.CortaPoligono(ventana, 4));
  EXPECT_TRUE(dentro.DentroDePoligono(ventana, 4));
  // One vertex is inside and the other beyond x = 10, so the line crosses the window and is not
  // contained. The diagonal above is contained without crossing.
  const CLinea cruza = Polilinea({5, 5, 15, 5});
  EXPECT_TRUE(cruza.CortaPoligono(ventana, 4));
  EXPECT_FALSE(cruza.DentroDePoligono(ventana, 4));
  // A vertex on the edge (within 0.001) counts as inside for the edge-tolerant test only.
  const CLinea enBorde = Polilinea({5, 5, 10.0005, 5});
  EXPECT_TRUE(enBorde.DentroDePoligonoOBorde(ventana, 4));
  EXPECT_FALSE(cruza.DentroDePoligonoOBorde(ventana, 4));
  // The same after an insertion, on a polygon of (x, y) pairs.
  const double plano[] = {0, 0, 10, 0, 10, 10, 0, 10};
  // Moved by (2, 2) the line spans x 2 to 5 and is inside. Moved by (8, 2) it ends at x 11, 1 past
  // the right side.
  const double insercion[3] = {2, 2, 0}, escala[3] = {1, 1, 1};
  const CLinea corta = Polilinea({0, 0, 3, 0});
  EXPECT_TRUE(corta.DentroDePoligonoInsertada(insercion, escala, 0, plano, 4));
  const double fuera[3] = {8, 2, 0};
  EXPECT_FALSE(corta.DentroDePoligonoInsertada(fuera, escala, 0, plano, 4));
}

TEST_F(LineaConsultas, SnapPointsByKind) {
  const CLinea abierta = Polilinea({0, 0, 10, 0, 10, 10});
  const CLinea cerrada = Polilinea({0, 0, 10, 0, 10, 10}, kEFlagCerrada);
  const CLinea recta = Polilinea({0, 0, 10, 0});
  // The reference point matters to the perpendicular cases (908), which drop their foot from it;
  // the others go by the cursor. x and y are compared when a snap is expected.
  struct Caso {
    const char* nombre;
    const CLinea* linea;
    int tipo;
    PuntoMundo referencia, cursor;
    bool hay;
    double x, y;
  };
  // Snapping to a vertex is not bound by the pick tolerance: (9, 1) is 1.41 from (10, 0) and still
  // lands there. Beyond the end of the segment, nearest (907) gives nothing, while perpendicular
  // (908) accepts the foot (15, 0) on the extended line.
  const Caso casos[] = {
      {"end point lands on an interior vertex", &abierta, 901, {}, {9, 1}, true, 10, 0},
      {"middle of a segment", &abierta, 902, {}, {4, 1}, true, 5, 0},
      {"connection only at the ends", &abierta, 905, {}, {2, 1}, true, 0, 0},
      {"no connection on a closed polyline", &cerrada, 905, {}, {2, 1}, false, 0, 0},
      {"nearest on a segment", &abierta, 907, {}, {4, 1}, true, 4, 0},
      {"nearest beyond the end is none", &recta, 907, {}, {12, 1}, false, 0, 0},
      {"perpendicular from the previous point", &recta, 908, {4, 5}, {0, 0}, true, 4, 0},
      {"perpendicular beyond the segment", &recta, 908, {15, 5}, {0, 0}, true, 15, 0},
      {"centre is not a line's", &recta, 903, {}, {5, 0}, false, 0, 0},
  };
  for (const Caso& c : casos) {
    // The starting z of -1 and w of 0 are values no case expects, so the checks on them below pass
    // only if the call wrote the point.
    PuntoMundo out{-1, -1, -1, 0};
    ASSERT_EQ(c.linea->PuntoReferencia(c.tipo, c.referencia, c.cursor, out), c.hay) << c.nombre;
    if (!c.hay) continue;
    EsperaPunto(out, c.x, c.y, c.nombre);
    EXPECT_EQ(out.z, 0) << c.nombre;
    EXPECT_EQ(out.w, 1) << c.nombre;
  }
  PuntoMundo nada;
  EXPECT_FALSE(recta.PuntoMasCercano({12, 1, 0, 1}, nada));
}

TEST_F(LineaConsultas, SnapInsideAnInsertionCarriesTheInsertionElevation) {
  const CLinea linea = Polilinea({0, 0, 2, 0});
  const double escala[3] = {1, 1, 1};
  // Placed at (4, 4, 7) the line runs from (4, 4) to (6, 4). The cursor (5, 4) is 1 from both
  // ends, and the first vertex wins the tie.
  PuntoMundo out;
  ASSERT_TRUE(linea.PuntoReferenciaInsertado(901, {}, {5, 4, 0, 1}, out, {4, 4, 7, 1}, 0, escala));
  EXPECT_EQ(out.x, 4);
  EXPECT_EQ(out.z, 7);
  ASSERT_TRUE(linea.PuntoReferenciaInsertado(907, {}, {5, 5, 0, 1}, out, {4, 4, 7, 1}, 0, escala));
  EsperaPunto(out, 5, 4, "nearest");
  // Unlike the vertex snap, the nearest point does not take the insertion's elevation of 7.
  EXPECT_EQ(out.z, 0);
  // A connection snap finds nothing inside an insertion, even with the cursor exactly on the
  // placed end.
  EXPECT_FALSE(linea.PuntoReferenciaInsertado(905, {}, {4, 4, 0, 1}, out, {4, 4, 7, 1}, 0, escala));
}

TEST_F(LineaConsultas, NearestPointAnswersThePointItselfOnTheLineAndTheFootElsewhere) {
  const CLinea linea = Polilinea({0, 0, 10, 0, 10, 10});
  PuntoMundo out, inicio, fin;
  // (10, 4) lies on the second segment, so the given z of 3 survives although the line is at z 0.
  ASSERT_TRUE(linea.PuntoMasCercanoSegmento({10, 4, 3, 1}, out, inicio, fin));
  EXPECT_EQ(out.z, 3);  // on the line: the point as given
  EsperaPunto(inicio, 10, 0, "segment start");
  // (9, 6) is 1 from the second segment and 6 from the first, so the foot is taken on the second.
  ASSERT_TRUE(linea.PuntoMasCercanoSegmento({9, 6, 0, 1}, out, inicio, fin));
  EsperaPunto(out, 10, 6, "foot on the second segment");
}

TEST_F(LineaConsultas, CrossingsWithLinesAndCircles) {
  const CLinea a = Polilinea({0, 0, 10, 10});
  const CLinea b = Polilinea({0, 10, 10, 0});
  PuntoMundo out;
  // The lines cross at (5, 5), 0.1 from the cursor. From (6, 6) the same crossing is 1.41 away and
  // is refused.
  ASSERT_TRUE(a.Intersecciones(b, {5.1, 5, 0, 1}, out));
  EsperaPunto(out, 5, 5, "near the cursor");
  EXPECT_FALSE(a.InterseccionConLinea(b, {6, 6, 0, 1}, out));  // farther than t from the cursor
  // This line overlaps the first one along the same diagonal. Even with the cursor on both, there
  // is no single crossing to give.
  const CLinea paralela = Polilinea({2, 2, 12, 12});
  EXPECT_FALSE(a.InterseccionConLinea(paralela, {5, 5, 0, 1}, out));
  // Circles and arcs: the segment under the cursor as an infinite line; an arc counts whole.
  const CLinea corta = Polilinea({-1, 0, 1, 0});
  const CCurva circulo({0, 0, 0, 1}, 5, 0, 0, &kSinRelleno);
  const CCurva arco({0, 0, 0, 1}, 5, 2, 3, &kSinRelleno);
  // The segment ends at x 1, well inside the circle, but extended it meets it at x -5 and 5. From
  // x 0.9 the crossing at 5 is the nearer, 4.1 away, so the distance limit for two lines does not
  // apply here.
  ASSERT_TRUE(corta.Intersecciones(circulo, {0.9, 0.1, 0, 1}, out));
  EsperaPunto(out, 5, 0, "circle crossing nearer the cursor");
  ASSERT_TRUE(corta.Intersecciones(arco, {-0.9, 0.1, 0, 1}, out));
  EsperaPunto(out, -5, 0, "arc taken as its circle");
  EXPECT_FALSE(corta.Intersecciones(circulo, {0.9, 2, 0, 1}, out));  // no segment under the cursor
  // The lowest point of this circle is at y 15, so the extended segment at y 0 misses it.
  const CCurva lejos({0, 20, 0, 1}, 5, 0, 0, &kSinRelleno);
  EXPECT_FALSE(corta.InterseccionConCurva(lejos, {0.9, 0.1, 0, 1}, out));
}

TEST_F(LineaConsultas, DistanceMeasuresVerticesAgainstSegmentsOnly) {
  const CLinea a = Polilinea({0, 0, 10, 10});
  const CLinea b = Polilinea({0, 10, 10, 0});  // crosses a away from the vertices
  // Each end of one line is the square root of 50, about 7.07, from the other line. The crossing
  // at (5, 5) is not looked for, so the result is not 0.
  EXPECT_NEAR(a.DistanciaMinima(b), std::sqrt(50.0), 1e-9);
  const CLinea vacia;
  // With no vertices to measure, the result stays at the largest double, so a caller looking for a
  // minimum never prefers it.
  EXPECT_EQ(vacia.DistanciaMinima(a), DBL_MAX);
}

TEST_F(LineaConsultas, LongestSegmentKeepsTheEarlierOnATieAndCountsTheClosingPair) {
  const CLinea empate = Polilinea({0, 0, 5, 0, 5, 5});
  PuntoMundo a, b;
  double largo = 0;
  ASSERT_TRUE(empate.DameSegmentoMasLargo(a, b, largo));
  EsperaPunto(b, 5, 0, "earlier of two equal segments");
  // The sides are 3, 4 and the closing 5. The closing segment ends at the first vertex, hence b is
  // (0, 0).
  const CLinea triangulo = Polilinea({0, 0, 3, 0, 3, 4}, kEFlagCerrada);
  triangulo.DameSegmentoMasLargo(a, b, largo);
  EXPECT_DOUBLE_EQ(largo, 5);
  EsperaPunto(b, 0, 0, "closing segment");
}

TEST_F(LineaConsultas, TextAndLabellingMarkerGoAlongTheLongestSegment) {
  const CLinea linea = Polilinea({0, 0, 2, 0, 2, 10});  // longest is vertical
  double angulo = 0, punto[4] = {0, 0, 0, 0};
  int alineacion = -1;
  // The middle of the longest segment is (2, 5). Text reading upwards has its upper side to the
  // left, so the offset of 1.2 is taken from x. Placement 9 is refused.
  ASSERT_TRUE(linea.PosicionTexto(angulo, punto, alineacion, 1, 4));  // centred above
  EXPECT_NEAR(angulo, kPi / 2, 1e-12);
  EXPECT_NEAR(punto[0], 2 - 1.2, 1e-12);
  EXPECT_NEAR(punto[1], 5, 1e-12);
  EXPECT_EQ(alineacion, 6);
  EXPECT_FALSE(linea.PosicionTexto(angulo, punto, alineacion, 1, 9));
  const double tamano = 1, grados = 90;
  double marcador[4];
  // The marker is two points: the middle (2, 5), then (2, 9), 4 further up the segment.
  ASSERT_TRUE(linea.CalcularIndicadorRotulacion(&tamano, &grados, marcador));
  EXPECT_NEAR(marcador[0], 2, 1e-12);
  EXPECT_NEAR(marcador[1], 5, 1e-12);
  EXPECT_NEAR(marcador[2], 2, 1e-12);
  EXPECT_NEAR(marcador[3], 9, 1e-12);
}

TEST_F(LineaConsultas, SegmentUnderThePoint) {
  const CLinea linea = Polilinea({0, 0, 10, 0, 10, 10}, kEFlagCerrada);
  int indice = -1;
  PuntoMundo pie;
  // Segments count from 0, and the point is 0.2 from segment 1, inside the tolerance of 0.3.
  ASSERT_TRUE(linea.BuscarSegmento({10.2, 4, 0, 1}, indice, pie));
  EXPECT_EQ(indice, 1);
  EsperaPunto(pie, 10, 4, "foot");
  // The closing segment runs from (10, 10) back to (0, 0); the point is about 0.14 from it.
  ASSERT_TRUE(linea.BuscarSegmento({4.9, 5.1, 0, 1}, indice, pie));
  EXPECT_EQ(indice, 2);  // the closing segment
  PuntoMundo inicio, fin;
  // (3, 1) is 1 from the first segment and about 1.41 from the closing one, so none is in reach.
  EXPECT_FALSE(linea.SegmentoEnPunto({3, 1, 0, 1}, inicio, fin));
}

}  // namespace
}  // namespace cadtest
