// The connector entity: the connection points it chooses, the route of each shape, its record,
// grips and hit tests, its exports, and how the engine keeps it in step with the entities it joins
// (moves, deletes, trees, old files, copies, shape cycling).
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "OstrelaCAD/Engine/Action.h"
#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Enlace.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace cadtest {
namespace {

constexpr double kPi = 3.14159265358979323846;
// An arrowhead's barbs are expected 7.5 degrees to either side of its shaft and 0.05 long, so
// these two factors place a barb about 0.0496 back from the tip and 0.0065 sideways.
constexpr double kSeno = 0.1305261922200516;    // sin 7.5 degrees
constexpr double kCoseno = 0.9914448613738104;  // cos 7.5 degrees
const tagLOGDRAWPROP kProps{3, 1, 5, 0};

// Compares x and y alone; the other two coordinates of the point go unchecked. The text in que
// tells the points apart when several are checked in one test.
void EsperaPunto(const cad::PuntoMundo& p, double x, double y, const char* que) {
  EXPECT_NEAR(p.x, x, 1e-9) << que;
  EXPECT_NEAR(p.y, y, 1e-9) << que;
}

// A drawing with one layer and one symbol, plus helpers that create an entity and hand it to the
// engine. The helpers return plain pointers for inspection, which become stale once the entity is
// deleted or a drawing is loaded over it, so tests that go that far keep the id instead. The
// inherited tolerances, 0.3 for picks and 0.1 for grips, decide the hit results below.
class EnlaceTest : public ToleranceEngineTest {
 protected:
  void SetUp() override {
    ToleranceEngineTest::SetUp();
    m_capa = motor->NuevaCapa("0", kCFlagActual | kCFlagCalculo);
    // Connection points (0, 0), (2, 0) and (2, 1) of a 2 x 1 box.
    CLinea caja(CLinea::Rectangulo{0, 1, 2, 0}, &kProps);
    // The base point counts as connection point 0 and the two points of the last list follow as 1
    // and 2, so valid indices for a block of this symbol run from 0 to 2.
    m_simbolo = motor->AnadeSimbolo(std::make_unique<CSimbolo>(
        "Caja", cad::PuntoMundo{0, 0, 0, 1}, 3, std::vector<const CEntidad*>{&caja},
        std::vector<cad::PuntoMundo>{{2, 0, 0, 1}, {2, 1, 0, 1}}));
  }
  CBloque* Bloque(double x, double y) {
    const double escala[2] = {1, 1};
    auto* bloque = new CBloque(m_simbolo, &kProps, {x, y, 0, 1}, 0, escala);
    motor->AnadeEntidad(bloque, m_capa);
    return bloque;
  }
  // Connection point 0 of a line is (x1, y1) and point 1 is (x2, y2). The drawing direction
  // therefore decides which index a connector stores.
  CLinea* Linea(double x1, double y1, double x2, double y2) {
    auto* linea = new CLinea(x1, y1, x2, y2);
    motor->AnadeEntidad(linea, m_capa);
    return linea;
  }
  // The order of the arguments matters: a becomes the origin and b the destination. A nonzero
  // primerPunto restricts a symbol to its point 0.
  CEnlace* Enlace(CEntidad& a, CEntidad& b, int primerPunto = 0) {
    auto* enlace = new CEnlace(a, b, primerPunto);
    motor->AnadeEntidad(enlace, m_capa);
    return enlace;
  }
  // Two lines whose facing ends are d apart along x, joined from (0, 0) to (d, 0).
  CEnlace* EnlaceRecto(double d) { return Enlace(*Linea(-1, 0, 0, 0), *Linea(d, 0, d + 1, 0)); }
  std::vector<CEntidad*> Todas() {
    std::vector<CEntidad*> todas;
    motor->ObtieneEntidadesDibujo(todas);
    return todas;
  }
  CCapa* m_capa = nullptr;
  CSimbolo* m_simbolo = nullptr;
};

// ---- the connection points a new connector takes ------------------------------------------------

TEST_F(EnlaceTest, TakesTheClosestPairAndMarksBothEnds) {
  CBloque* a = Bloque(0, 0);  // (0, 0), (2, 0), (2, 1)
  CBloque* b = Bloque(4, 0);  // (4, 0), (6, 0), (6, 1)
  CEnlace* enlace = Enlace(*a, *b);
  EXPECT_EQ(enlace->m_idOrigen, a->m_id);
  EXPECT_EQ(enlace->m_idDestino, b->m_id);
  // Of the nine possible pairs, (2, 0) to (4, 0) is the shortest at 2 units; the runner-up, (2, 1)
  // to (4, 0), measures about 2.24.
  EXPECT_EQ(enlace->m_indiceOrigen, 1);
  EXPECT_EQ(enlace->m_indiceDestino, 0);
  // The ends of the route sit at indices 0 and 4 of m_puntos. For arrows, 1 to 3 complete the
  // origin's half and 5 to 7 the destination's.
  EsperaPunto(enlace->m_puntos[0], 2, 0, "origin");
  EsperaPunto(enlace->m_puntos[4], 4, 0, "destination");
  EXPECT_TRUE(a->m_flags & kEFlagConectada);
  EXPECT_TRUE(b->m_flags & kEFlagConectada);
  EXPECT_FALSE(enlace->m_flags & kEFlagConectada);
  EXPECT_DOUBLE_EQ(enlace->m_longitudTramo, 0.5);
}

TEST_F(EnlaceTest, EqualDistancesKeepTheLowestOriginIndexThenTheLowestDestinationIndex) {
  // Origin points 1 (2, 0) and 2 (2, 1) lie equally far from (4, 0.5).
  CEnlace* porOrigen = Enlace(*Bloque(0, 0), *Linea(4, 0.5, 9, 0.5));
  // Both candidates have a squared distance of 2 x 2 + 0.5 x 0.5 = 4.25. A later pair that merely
  // equals the best one must not replace it, or this would be 2.
  EXPECT_EQ(porOrigen->m_indiceOrigen, 1);
  EXPECT_EQ(porOrigen->m_indiceDestino, 0);
  // (0, 20) lies equally far from both ends of the destination line.
  CEnlace* porDestino = Enlace(*Linea(-1, 20, 0, 20), *Linea(3, 21, 3, 19));
  // From (0, 20) both (3, 21) and (3, 19) are sqrt 10 away, so the tie is now among destination
  // points and index 0 has to win.
  EXPECT_EQ(porDestino->m_indiceOrigen, 1);
  EXPECT_EQ(porDestino->m_indiceDestino, 0);
}

TEST_F(EnlaceTest, FirstPointOnlyLimitsSymbolsButNotLines) {
  // Without the limit these blocks would join (2, 0) to (4, 0), as in the closest-pair test. With
  // it, each offers its point 0 and the connector spans 4 units instead of 2.
  CEnlace* simbolos = Enlace(*Bloque(0, 0), *Bloque(4, 0), 1);
  EXPECT_EQ(simbolos->m_indiceOrigen, 0);
  EXPECT_EQ(simbolos->m_indiceDestino, 0);
  EsperaPunto(simbolos->m_puntos[0], 0, 0, "symbol point 0");
  // The line still offers both ends under the same limit: its point 1 at (3, 10) is 1 unit from
  // the block, while its point 0 is 9 units away.
  CEnlace* linea = Enlace(*Linea(-5, 10, 3, 10), *Bloque(4, 10), 1);
  EXPECT_EQ(linea->m_indiceOrigen, 1);
  EXPECT_EQ(linea->m_indiceDestino, 0);
}

TEST_F(EnlaceTest, StubLengthFollowsTheDistanceBetweenTheEnds) {
  // An arrow stub is 0.45 of the distance between the ends, capped at 0.5: 1.0 gives 0.45, 2.0
  // would give 0.9 and is cut to 0.5, 0.2 gives 0.09. Staying under half the distance keeps the
  // two tips from meeting.
  const struct {
    double distancia, longitud;
  } kCasos[] = {{1.0, 0.45}, {2.0, 0.5}, {0.2, 0.09}};
  for (const auto& caso : kCasos) EXPECT_NEAR(EnlaceRecto(caso.distancia)->m_longitudTramo, caso.longitud, 1e-12);
}

TEST_F(EnlaceTest, AnEndWithoutConnectionPointsLeavesItsRoutePointAlone) {
  auto* texto = new CTexto();
  motor->AnadeEntidad(texto, m_capa);
  CEnlace* enlace = Enlace(*texto, *Linea(3, 4, 5, 4));
  // A text offers no connection point to read, so the origin keeps its initial (0, 0), while the
  // other end is still bound to the line.
  EsperaPunto(enlace->m_puntos[0], 0, 0, "text end");
  EsperaPunto(enlace->m_puntos[4], 3, 4, "line end");
}

// ---- route shapes -------------------------------------------------------------------------------

TEST_F(EnlaceTest, ArrowsStartAtEachEndAndPointAtTheOther) {
  CEnlace* enlace = EnlaceRecto(2);
  const auto& p = enlace->m_puntos;
  EsperaPunto(p[1], 0.5, 0, "origin tip");
  EsperaPunto(p[2], 0.5 - 0.05 * kCoseno, 0.05 * kSeno, "origin barb 1");
  EsperaPunto(p[3], 0.5 - 0.05 * kCoseno, -0.05 * kSeno, "origin barb 2");
  // Each head is built along its own direction, with the first barb on its left. The destination
  // arrow runs toward negative x, so its left is negative y and the signs are the reverse of the
  // origin's.
  EsperaPunto(p[5], 1.5, 0, "destination tip");
  EsperaPunto(p[6], 1.5 + 0.05 * kCoseno, -0.05 * kSeno, "destination barb 1");
  EsperaPunto(p[7], 1.5 + 0.05 * kCoseno, 0.05 * kSeno, "destination barb 2");
  // The box of all eight points.
  EXPECT_NEAR(enlace->m_extension[0], 0, 1e-12);
  EXPECT_NEAR(enlace->m_extension[2], 2, 1e-12);
  // The box is ordered xmin, ymax, xmax, ymin, so index 1 is the top. Here the upper barbs set it,
  // as the shafts lie on y = 0.
  EXPECT_NEAR(enlace->m_extension[1], 0.05 * kSeno, 1e-12);
  const cad::PuntoMundo muesca = cad::PuntoMuescaFlecha(p[0], p[1], p[2], p[3]);
  // The notch lies on the shaft, ahead of the line between the barbs by the full distance
  // separating them: 2 x 0.0065 = 0.0131, which puts it at x = 0.4635, short of the tip at 0.5.
  EsperaPunto(muesca, 0.5 - 0.05 * kCoseno + 2 * 0.006526309611002579, 0, "notch");
}

TEST_F(EnlaceTest, PlugStubsAreLimitedWhileTheStoredLengthStays) {
  CEnlace* enlace = EnlaceRecto(2);
  ASSERT_EQ(sgSetFormaEnlace(enlace->m_id, 1), 1);
  // Changing to the plug stores a length of 1, but the route draws at most 0.45 x 2 = 0.9 of it.
  // That is why the stubs end at 0.9 and 1.1 instead of meeting at 1.
  EXPECT_DOUBLE_EQ(enlace->m_longitudTramo, 1.0);
  EsperaPunto(enlace->m_puntos[1], 0.9, 0, "origin stub");
  EsperaPunto(enlace->m_puntos[5], 1.1, 0, "destination stub");
  // The box of both ends, widened by the ring at each connection point (2w = 0.7 x 0.9 / 20).
  EXPECT_NEAR(enlace->m_extension[0], -0.0315, 1e-12);
  EXPECT_NEAR(enlace->m_extension[2], 2.0315, 1e-12);
  // Back to arrows: half a unit again.
  ASSERT_EQ(sgSetFormaEnlace(enlace->m_id, 0), 1);
  EXPECT_DOUBLE_EQ(enlace->m_longitudTramo, 0.5);
}

TEST_F(EnlaceTest, ArcIsAQuarterTurnBulgingRightOfTheDirection) {
  CEnlace* enlace = EnlaceRecto(2);
  ASSERT_EQ(sgSetFormaEnlace(enlace->m_id, 2), 1);
  EXPECT_DOUBLE_EQ(enlace->m_longitudTramo, 0.5);  // other shapes keep the length
  // The arc reuses the route slots for other data: point 1 is the centre, point 2 holds the radius
  // in x, and point 3 holds the start and end angles in x and y. Code that treats points 1 to 3 as
  // positions must check the shape first.
  const auto& p = enlace->m_puntos;
  EsperaPunto(p[1], 1, 1, "centre");
  EXPECT_NEAR(p[2].x, std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(p[3].x, -3 * kPi / 4, 1e-12);
  EXPECT_NEAR(p[3].y, -kPi / 4, 1e-12);
  // Through (1, 1 - sqrt 2): the box reaches down there and up to the ends.
  EXPECT_NEAR(enlace->m_extension[3], 1 - std::sqrt(2.0), 1e-3);
  EXPECT_NEAR(enlace->m_extension[1], 0, 1e-9);
  const double abajo[2] = {1, 1 - std::sqrt(2.0)}, centro[2] = {1, 1};
  // The lowest point of the arc is on the curve and is hit. The centre is a full radius, about
  // 1.41, from the curve, far beyond the pick tolerance of 0.3.
  EXPECT_TRUE(enlace->DentroDeArea(abajo));
  EXPECT_FALSE(enlace->DentroDeArea(centro));
}

TEST_F(EnlaceTest, AnUnknownShapeIsKeptButDrawsNothingAndIsNeverHit) {
  CEnlace* enlace = EnlaceRecto(2);
  double antes[4];
  std::copy(enlace->m_extension, enlace->m_extension + 4, antes);
  ASSERT_EQ(sgSetFormaEnlace(enlace->m_id, 3), 1);
  EXPECT_EQ(sgGetFormaEnlace(enlace->m_id), 3);
  EXPECT_TRUE(std::equal(antes, antes + 4, enlace->m_extension));
  // This point lies on the origin shaft, which runs from x = 0 to 0.5 in the arrow shape. The miss
  // therefore comes from the shape value and not from the position.
  const double sobre[2] = {0.2, 0};
  EXPECT_FALSE(enlace->DentroDeArea(sobre));
}

// ---- record -------------------------------------------------------------------------------------

TEST_F(EnlaceTest, RecordRoundTripsByteForByteAndRecomputesTheRoute) {
  CEnlace* enlace = Enlace(*Bloque(0, 0), *Bloque(4, 3));
  sgSetFormaEnlace(enlace->m_id, 1);
  const auto bytes = kv::test::StoreBytes([&](CArchive& ar) { enlace->Serialize(ar); });
  // Writing the same entity as a plain CEntidad measures the common part of the record, so the
  // offsets below stay correct if that part changes size.
  CEntidad base;
  base.CopiarTodo(*enlace);
  const auto bytesBase = kv::test::StoreBytes([&](CArchive& ar) { base.Serialize(ar); });
  // The connector adds 8 bytes followed by 25 doubles, 8 + 200 = 208. The shape and the connection
  // index are written as doubles too: the shape is double 8, at offset 72, and the origin index is
  // double 20, at offset 168.
  ASSERT_EQ(bytes.size(), bytesBase.size() + 208);
  double forma = 0, indiceOrigen = 0;
  std::memcpy(&forma, bytes.data() + bytesBase.size() + 8 + 8 * 8, 8);
  std::memcpy(&indiceOrigen, bytes.data() + bytesBase.size() + 8 + 20 * 8, 8);
  EXPECT_EQ(forma, 1.0);
  EXPECT_EQ(indiceOrigen, double(enlace->m_indiceOrigen));

  CEnlace leido;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { leido.Serialize(ar); });
  EXPECT_EQ(leido.m_forma, 1);
  EXPECT_EQ(leido.m_idOrigen, enlace->m_idOrigen);
  EXPECT_EQ(leido.m_indiceDestino, enlace->m_indiceDestino);
  for (int i : {0, 1, 4, 5}) EsperaPunto(leido.m_puntos[i], enlace->m_puntos[i].x, enlace->m_puntos[i].y, "point");
  EXPECT_EQ(kv::test::StoreBytes([&](CArchive& ar) { leido.Serialize(ar); }), bytes);
}

TEST_F(EnlaceTest, DrawingWithConnectorsLoadsAgainWithItsEndsBound) {
  CBloque* a = Bloque(0, 0);
  CLinea* b = Linea(5, 0, 9, 0);
  const DWORD id = Enlace(*a, *b)->m_id;
  const DWORD idOrigen = a->m_id;  // the load frees the entities
  const auto bytes = kv::test::StoreBytes([&](CArchive& ar) { motor->Serialize(ar); });
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { motor->Serialize(ar); });
  auto* enlace = dynamic_cast<CEnlace*>(motor->BuscaEntidad(id));
  ASSERT_NE(enlace, nullptr);
  // The record identifies the ends by id, so the pointers have to be resolved against the loaded
  // drawing before m_origen is compared.
  ASSERT_TRUE(enlace->ResolverExtremos());
  EXPECT_EQ(enlace->m_origen, motor->BuscaEntidad(idOrigen));
  EXPECT_EQ(kv::test::StoreBytes([&](CArchive& ar) { motor->Serialize(ar); }), bytes);
}

TEST_F(EnlaceTest, OldFilesTakeTheIndicesFromTheStoredPoints) {
  CBloque* a = Bloque(0, 0);
  CEnlace* enlace = Enlace(*a, *Linea(5, 0, 9, 0));
  ASSERT_EQ(enlace->m_indiceOrigen, 1);  // (2, 0)
  enlace->m_indiceOrigen = 2;            // as files of those versions may hold it
  const DWORD id = enlace->m_id;
  auto bytes = kv::test::StoreBytes([&](CArchive& ar) { motor->Serialize(ar); });
  // Changing the index alone leaves the stored origin at (2, 0), so the two disagree and the
  // result shows which one the load believed. The versions are the last one that derives the index
  // from the point and the first one that trusts the index.
  const struct {
    DWORD version;
    int indice;
  } kCasos[] = {{0x0300FFFF, 1}, {0x03010000, 2}};
  for (const auto& caso : kCasos) {
    std::memcpy(bytes.data() + 8, &caso.version, 4);  // after the reserved word and the flags
    kv::test::LoadBytes(bytes, [&](CArchive& ar) { motor->Serialize(ar); });
    auto* leido = dynamic_cast<CEnlace*>(motor->BuscaEntidad(id));
    ASSERT_NE(leido, nullptr);
    EXPECT_EQ(leido->m_indiceOrigen, caso.indice) << std::hex << caso.version;
  }
}

// ---- queries ------------------------------------------------------------------------------------

TEST_F(EnlaceTest, AnswersAsATypeOneEntityOfItsOwnKind) {
  CLinea* a = Linea(-1, 0, 0, 0);
  CLinea* b = Linea(3, 4, 5, 4);
  CEnlace* enlace = Enlace(*a, *b);
  // A connector reports the same type as a line. Code that needs to tell them apart has to ask
  // EsDeClase, since DameTipo cannot.
  EXPECT_EQ(enlace->DameTipo(), kTipoLinea);
  EXPECT_EQ(enlace->DameBitTipo(), 0x4u);
  EXPECT_EQ(enlace->DameImagen(), 6);
  EXPECT_TRUE(enlace->EsDeClase(kClaseEnlace));
  EXPECT_FALSE(enlace->EsDeClase(kClaseLinea));
  EXPECT_FALSE(enlace->PuedeDuplicarse());
  EXPECT_FALSE(enlace->EsValida());
  EXPECT_TRUE(enlace->DependeDeOtras());
  // The length is the straight distance between the ends, sqrt(3 x 3 + 4 x 4) = 5, and not the
  // length of what is drawn, which has a gap in the middle.
  EXPECT_DOUBLE_EQ(enlace->DameLongitud(), 5);
  // The count is 0 although DamePunto does answer for the destination at index 1. A loop bounded
  // by this count never sees the ends.
  EXPECT_EQ(enlace->DameNumeroPuntos(), 0);
  double p[4];
  ASSERT_EQ(enlace->DamePunto(1, p), 1);
  EXPECT_EQ(p[0], 3);
  EXPECT_EQ(enlace->DamePunto(2, p), 0);
  int extremo = 0;
  ASSERT_EQ(enlace->IndiceConexionDe(b->m_id, &extremo), 1);
  // The end is reported as 2 for the destination, whereas DamePunto uses 1 for the same end.
  EXPECT_EQ(extremo, 2);
  // Une accepts the two ids in either order, unlike EsIgual below, but naming one end twice does
  // not match.
  EXPECT_TRUE(enlace->Une(b->m_id, a->m_id));
  EXPECT_FALSE(enlace->Une(a->m_id, a->m_id));
  // The same ends in the same order are equal; in the other order they are not.
  CEnlace igual(*a, *b, 0), inverso(*b, *a, 0);
  // Equal draw properties leave the order of the ends as the one thing that can separate the two
  // comparisons.
  igual.m_props = inverso.m_props = enlace->m_props;
  EXPECT_TRUE(enlace->EsIgual(igual));
  EXPECT_FALSE(enlace->EsIgual(inverso));
}

TEST_F(EnlaceTest, StartingAtTheSecondPointSwapsEverything) {
  CBloque* a = Bloque(0, 0);
  CLinea* b = Linea(5, 0, 9, 0);
  CEnlace* enlace = Enlace(*a, *b);
  enlace->MarcarPuntoConexion(0);
  EXPECT_EQ(enlace->m_idOrigen, a->m_id);
  enlace->MarcarPuntoConexion(1);
  EXPECT_EQ(enlace->m_idOrigen, b->m_id);
  EXPECT_EQ(enlace->m_idDestino, a->m_id);
  // The indices travel with their entities: the line's 0 and the block's 1 change places. Swapping
  // the ids alone would attach the connector to the wrong points. The ends are 3 apart, so the new
  // tip is the capped 0.5 from x = 5.
  EXPECT_EQ(enlace->m_indiceOrigen, 0);
  EXPECT_EQ(enlace->m_indiceDestino, 1);
  EsperaPunto(enlace->m_puntos[0], 5, 0, "new origin");
  EsperaPunto(enlace->m_puntos[1], 4.5, 0, "new origin tip");
  EsperaPunto(enlace->m_puntos[4], 2, 0, "new destination");
}

TEST_F(EnlaceTest, GripsMoveAnEndToAnotherPointOfItsEntityOrSetTheStub) {
  CBloque* a = Bloque(0, 0);
  CEnlace* enlace = Enlace(*a, *Linea(5, 0, 9, 0));
  double agarre[4] = {2.05, 0.02, 0, 1};
  // The given position is about 0.054 from the origin, inside the grip tolerance of 0.1, and is
  // overwritten with the exact grip so that the move below starts from it.
  ASSERT_EQ(enlace->VerticeCercano(agarre), 1);
  EXPECT_EQ(agarre[0], 2);
  // An end cannot be dropped anywhere: it goes to the nearest connection point of its own entity.
  // From (1.8, 1.2), point 2 is about 0.28 away and point 1 about 1.22.
  const double nuevo[3] = {1.8, 1.2, 0};
  ASSERT_EQ(enlace->MoverPunto(agarre, nuevo), 1);
  EXPECT_EQ(enlace->m_indiceOrigen, 2);
  EsperaPunto(enlace->m_puntos[0], 2, 1, "nearest point of the symbol");
  // Point 1 sets the stub, at most 0.45 x the distance between the ends.
  const double tramo[3] = {4, 1, 0};
  double punta[4] = {enlace->m_puntos[1].x, enlace->m_puntos[1].y, 0, 1};
  ASSERT_EQ(enlace->MoverPunto(punta, tramo), 1);
  // The requested stub, from (2, 1) to (4, 1), is 2 long. The ends are now sqrt 10 apart, so it is
  // cut to about 1.42. The 0.5 cap of a new arrow does not apply to a stub set by hand.
  EXPECT_NEAR(enlace->m_longitudTramo, 0.45 * std::hypot(3.0, 1.0), 1e-12);
  const double lejos[2] = {20, 20};
  EXPECT_EQ(enlace->MoverPunto(lejos, tramo), 0);
}

TEST_F(EnlaceTest, PicksAndPolygonsFollowTheShape) {
  CEnlace* enlace = EnlaceRecto(2);
  // The first point is 0.1 from the origin shaft and within the 0.3 tolerance; the second is 0.5
  // from either tip and outside it.
  const double sobreTramo[2] = {0.3, 0.1}, entreFlechas[2] = {1, 0};
  EXPECT_TRUE(enlace->DentroDeArea(sobreTramo));
  EXPECT_FALSE(enlace->DentroDeArea(entreFlechas));  // nothing joins the two arrows
  // Polygons are passed as four numbers per vertex, and the count given to the calls is that of
  // vertices, not of numbers.
  const double ventana[] = {-1, -1, 0, 1, 3, -1, 0, 1, 3, 1, 0, 1, -1, 1, 0, 1};
  const double mitad[] = {-1, -1, 0, 1, 1, -1, 0, 1, 1, 1, 0, 1, -1, 1, 0, 1};
  const double cruza[] = {0.25, -1, 0, 1, 0.26, -1, 0, 1, 0.26, 1, 0, 1, 0.25, 1, 0, 1};
  const double fuera[] = {5, 5, 0, 1, 6, 5, 0, 1, 6, 6, 0, 1};
  EXPECT_TRUE(enlace->DentroDePoligono(ventana, 4));
  EXPECT_FALSE(enlace->DentroDePoligono(mitad, 4));
  EXPECT_TRUE(enlace->CortaPoligono(mitad, 4));
  EXPECT_TRUE(enlace->CortaPoligono(cruza, 4));  // no point inside, the shaft crosses
  EXPECT_FALSE(enlace->CortaPoligono(fuera, 3));
  // The plug (stubs of 1 between ends 4 apart): the bar and the body hit, the gap does not.
  CEnlace* clavija = Enlace(*Linea(-1, 5, 0, 5), *Linea(4, 5, 5, 5));
  sgSetFormaEnlace(clavija->m_id, 1);
  // Stubs of 1 end at x = 1 and x = 3, which leaves (2, 5) a whole unit from both.
  const double barra[2] = {0.3, 5}, cuerpo[2] = {0.85, 5}, hueco[2] = {2, 5};
  EXPECT_TRUE(clavija->DentroDeArea(barra));
  EXPECT_TRUE(clavija->DentroDeArea(cuerpo));
  EXPECT_FALSE(clavija->DentroDeArea(hueco));
  clavija->m_flags |= kEFlagOculta;
  // Hiding wins over geometry: the bar that was hit a moment ago no longer answers.
  EXPECT_FALSE(clavija->DentroDeArea(barra));
}

// ---- the exports --------------------------------------------------------------------------------

TEST_F(EnlaceTest, ExportsCreateReadAndChangeConnectors) {
  CBloque* a = Bloque(0, 0);
  CLinea* b = Linea(5, 0, 9, 0);
  EXPECT_EQ(sgEnlace(a->m_id, 999, 0, 0, 7), 0u);
  const DWORD id = sgEnlace(a->m_id, b->m_id, 0, 12345, 7);
  ASSERT_NE(id, 0u);
  auto* enlace = dynamic_cast<CEnlace*>(motor->BuscaEntidad(id));
  ASSERT_NE(enlace, nullptr);
  EXPECT_EQ(enlace->DameDatoAuxiliar(), 7);
  EXPECT_EQ(enlace->m_capa, m_capa);
  EXPECT_EQ(sgEsEnlace(id), 1);
  EXPECT_EQ(sgGetFormaEnlace(id), 0);

  int indice = -1;
  ASSERT_EQ(sgGetConexionEnlace(id, a->m_id, &indice), 1);
  EXPECT_EQ(indice, 1);
  EXPECT_EQ(sgGetConexionEnlace(id, 999, &indice), 0);
  // The index pointer is required, so this call cannot be used with null just to ask whether an
  // entity is an end.
  EXPECT_EQ(sgGetConexionEnlace(id, a->m_id, nullptr), 0);
  // The block has points 0 to 2, so 3 and -1 are refused, and 999 is neither end. The last two
  // cases are accepted and their effects add up, which the route checks after the loop rely on.
  const struct {
    DWORD entidad;
    int indice, resultado;
  } kCasos[] = {{a->m_id, 3, 0}, {a->m_id, -1, 0}, {999, 0, 0}, {a->m_id, 2, 1}, {b->m_id, 0, 1}};
  for (const auto& caso : kCasos)
    EXPECT_EQ(sgSetConexionEnlace(id, caso.entidad, caso.indice), caso.resultado) << caso.indice;
  EsperaPunto(enlace->m_puntos[0], 2, 1, "origin point 2");
  EsperaPunto(enlace->m_puntos[4], 5, 0, "line start");
  ASSERT_EQ(sgGetConexionEnlace(id, b->m_id, &indice), 1);
  EXPECT_EQ(indice, 0);

  // A line is not a connector, and asking makes it the working entity.
  EXPECT_EQ(sgGetFormaEnlace(b->m_id), -1);
  EXPECT_EQ(motor->m_entidadTrabajo, b);
  EXPECT_EQ(sgEsEnlace(b->m_id), 0);
  EXPECT_EQ(sgSetFormaEnlace(b->m_id, 1), 0);
  EXPECT_EQ(sgSetConexionEnlace(b->m_id, a->m_id, 0), 0);
  EXPECT_EQ(sgGetFormaEnlace(999), -1);
}

// ---- kept in step by the engine -----------------------------------------------------------------

TEST_F(EnlaceTest, MovingAnEndRedrawsFromTheSameConnectionPoints) {
  CBloque* a = Bloque(0, 0);
  CEnlace* enlace = Enlace(*a, *Linea(5, 0, 9, 0));
  const double delta[3] = {0, 3, 0};
  a->Mover(delta);  // (2, 1) is now nearer to the line, but the connector keeps point 1
  // Moving the block reaches the connector with no call on it. The index is kept and its
  // coordinates are read again; choosing the closest pair anew on each move could make a connector
  // jump between points.
  EXPECT_EQ(enlace->m_indiceOrigen, 1);
  EsperaPunto(enlace->m_puntos[0], 2, 3, "moved origin");
  EXPECT_NEAR(enlace->m_extension[1], 3, 1e-9);
}

TEST_F(EnlaceTest, ConnectorsFollowingAnEndAreFiledOnceAndComeBackWithUndo) {
  CBloque* a = Bloque(0, 0);
  CEnlace* enlace = Enlace(*a, *Linea(5, 0, 9, 0));
  sgCreateAction(1);
  // The block is filed before it moves, so the copy holds the position that undo has to restore.
  motor->ArchivaEnAccion(a, CAction::kModificada);
  const double delta[3] = {1, 0, 0};
  a->Mover(delta);
  a->Mover(delta);
  sgEndAction(1);
  EsperaPunto(enlace->m_puntos[0], 4, 0, "followed");
  EXPECT_EQ(motor->m_acciones.BuscaAccion(1)->NumeroCopias(CAction::kModificada), 2);  // the block and the connector
  ASSERT_EQ(sgUndoAction(1), 1);
  // The two moves took the origin from 2 to 4. Coming back to 2 and not 3 shows that the
  // connector's single copy was taken before the first move.
  EsperaPunto(enlace->m_puntos[0], 2, 0, "after undo");
}

TEST_F(EnlaceTest, DeletingAnEndDeletesItsConnectorsAndDeletingAConnectorFreesItsEnds) {
  CBloque* a = Bloque(0, 0);
  CLinea* b = Linea(5, 0, 9, 0);
  CLinea* c = Linea(5, 5, 9, 5);
  CEnlace* ab = Enlace(*a, *b);
  const DWORD idAc = Enlace(*a, *c)->m_id;
  motor->EliminaEntidad(ab, false);
  // The mark on an end is shared by all its connectors, so it may be cleared only when the last
  // one goes.
  EXPECT_TRUE(a->m_flags & kEFlagConectada);  // still joined to c
  EXPECT_FALSE(b->m_flags & kEFlagConectada);
  motor->EliminaEntidad(c, false);
  EXPECT_EQ(motor->BuscaEntidad(idAc), nullptr);
  EXPECT_FALSE(a->m_flags & kEFlagConectada);
}

TEST_F(EnlaceTest, DeletingManyAtOnceStillTakesConnectorsAlongAndFreesTheirEnds) {
  CBloque* a = Bloque(0, 0);
  CLinea* b = Linea(5, 0, 9, 0);
  CLinea* c = Linea(5, 5, 9, 5);
  CLinea* d = Linea(20, 20, 30, 30);
  CEnlace* ab = Enlace(*a, *b);
  const DWORD idAc = Enlace(*a, *c)->m_id;
  const DWORD idB = b->m_id, idD = d->m_id;
  // The list names a connector together with one of its own ends, so removing b must cope with a
  // connector that is also being deleted in the same call. The line d is joined to nothing.
  motor->EliminaEntidades({ab, d, b}, false);
  EXPECT_EQ(motor->BuscaEntidad(idB), nullptr);
  EXPECT_EQ(motor->BuscaEntidad(idD), nullptr);
  EXPECT_NE(motor->BuscaEntidad(idAc), nullptr);
  EXPECT_TRUE(a->m_flags & kEFlagConectada);  // still joined to c
  motor->EliminaEntidades({c}, false);
  EXPECT_EQ(motor->BuscaEntidad(idAc), nullptr) << "c's connector goes with it";
  EXPECT_FALSE(a->m_flags & kEFlagConectada);
}

TEST_F(EnlaceTest, TreesRunThroughConnectorsAndAReversedLineKeepsItsConnectorEnd) {
  CBloque* raiz = Bloque(0, 0);
  CLinea* linea = Linea(10, 0, 5, 0);  // drawn toward the root
  CEnlace* enlace = Enlace(*raiz, *linea);
  // The line was drawn from (10, 0) to (5, 0), so the end nearest the block is its point 1.
  ASSERT_EQ(enlace->m_indiceDestino, 1);
  ASSERT_EQ(sgConstruyeArbolEx(raiz->m_id), raiz->m_id);
  ASSERT_EQ(raiz->m_hijos.GetCount(), 1);
  EXPECT_EQ(raiz->m_hijos.GetHead(), enlace);
  ASSERT_EQ(enlace->m_hijos.GetCount(), 1);
  EXPECT_EQ(enlace->m_hijos.GetHead(), linea);
  double inicio[4];
  linea->DamePunto(0, inicio);
  EXPECT_EQ(inicio[0], 5);  // the line now starts at the connector
  // Building the tree turned the line round, and (5, 0) changed from point 1 to point 0. The
  // connector's index has to follow, or the next route update would move the end to (10, 0).
  EXPECT_EQ(enlace->m_indiceDestino, 0);
  enlace->ActualizarExtension();
  EsperaPunto(enlace->m_puntos[4], 5, 0, "same end after the reversal");
}

TEST_F(EnlaceTest, ShapeCyclingAdvancesEverySelectedConnector) {
  CEnlace* enlace = EnlaceRecto(2);
  CLinea* linea = Linea(0, 5, 1, 5);
  motor->m_seleccion = {linea};
  EXPECT_EQ(motor->CambiaTrazadoEnlaces(), 0);
  motor->m_seleccion = {linea, enlace};
  // The shape starts at 0 and wraps after 2. The selected line is passed over and does not stop
  // the change.
  for (const int esperada : {1, 2, 0, 1}) {
    EXPECT_EQ(motor->CambiaTrazadoEnlaces(), 1);
    EXPECT_EQ(enlace->m_forma, esperada);
  }
  enlace->m_forma = 7;
  motor->CambiaTrazadoEnlaces();
  // An unknown shape restarts at 0. Adding one and taking the remainder by 3 would give 2 for 7,
  // so the range needs its own check.
  EXPECT_EQ(enlace->m_forma, 0);
}

TEST_F(EnlaceTest, CopiedDrawingJoinsTheCopiesOfTheEnds) {
  CBloque* a = Bloque(0, 0);
  CEnlace* enlace = Enlace(*a, *Linea(5, 0, 9, 0));
  CDatosGraficos copia;
  ASSERT_EQ(copia.CopiaDibujo(*motor), 1);
  auto* copiado = dynamic_cast<CEnlace*>(copia.BuscaEntidad(enlace->m_id));
  ASSERT_NE(copiado, nullptr);
  ASSERT_NE(copiado, enlace);
  // The copy keeps the same ids, so its ends must be looked up in the copied drawing. A pointer
  // left on the source's block would tie the two drawings together.
  ASSERT_TRUE(copiado->ResolverExtremos());
  EXPECT_EQ(copiado->m_origen, copia.BuscaEntidad(a->m_id));
  EXPECT_NE(copiado->m_origen, a);
  EXPECT_EQ(copiado->m_forma, enlace->m_forma);
}

TEST_F(EnlaceTest, TheCopyToolTakesAConnectorWithItsEnds) {
  CBloque* a = Bloque(0, 0);
  CLinea* b = Linea(5, 0, 9, 0);
  CEnlace* enlace = Enlace(*b, *a);  // first end the line
  sgSetFormaEnlace(enlace->m_id, 1);
  motor->m_seleccion = {enlace};
  std::vector<CEntidad*> copiar;
  ASSERT_EQ(motor->DameEntidadesACopiar(copiar), 2);  // the connector itself is not duplicated
  // Selecting just the connector yields its two ends, origin first. That order lets the caller
  // match each copied entity to the end it replaces.
  EXPECT_EQ(copiar[0], b);
  EXPECT_EQ(copiar[1], a);
  // A copy keeps the indices, the stub and the shape; pointed at new ends it re-reads their points.
  std::unique_ptr<CEntidad> copia(enlace->Duplicar());
  auto* nuevo = dynamic_cast<CEnlace*>(copia.get());
  ASSERT_NE(nuevo, nullptr);
  EXPECT_EQ(nuevo->m_forma, 1);
  EXPECT_EQ(nuevo->m_indiceDestino, enlace->m_indiceDestino);
  CLinea* b2 = Linea(5, 10, 9, 10);
  CBloque* a2 = Bloque(0, 10);
  nuevo->AsignarExtremos(b2, a2);
  // The route is read again after the new ends are assigned: index 0 of the line gives (5, 10) and
  // index 1 of the block gives (2, 10).
  ASSERT_EQ(nuevo->InicializarRuta(false, false), 1);
  EsperaPunto(nuevo->m_puntos[0], 5, 10, "copied origin");
  EsperaPunto(nuevo->m_puntos[4], 2, 10, "copied destination");
}

}  // namespace
}  // namespace cadtest
