// The circle and arc entity: construction and sweep, storage (current and old records, inside a
// drawing), extents, transforms, hit tests, snaps, crossings, measures, SVG and information rows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/tests/ArbolPrueba.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/File.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace cadtest {
namespace {

constexpr double kPi = 3.14159265358979323846;
const tagLOGDRAWPROP kProps{3, 1, 5, 0};
// It differs from kProps only in the last field, the fill, so a different result between the two
// can only come from there.
const tagLOGDRAWPROP kRelleno{3, 1, 5, 2};

std::vector<BYTE> Escribe(const std::function<void(CArchive&)>& escribe) { return kv::test::StoreBytes(escribe); }

// The caller owns the returned object. The file and the archive end with this function, so the
// object must be fully read by then; a failed read leaves through an exception.
CObject* LeeObjeto(const std::vector<BYTE>& bytes) {
  CMemFile file(bytes.data(), UINT(bytes.size()));
  CArchive ar(&file, CArchive::load);
  return ar.ReadObject(RUNTIME_CLASS(CCurva));
}

// The curve is built with flags 0 and outside any engine; tests that need one set m_motor
// themselves.
CCurva Curva(double x, double y, double r, double a, double b, const tagLOGDRAWPROP& props = kProps) {
  return CCurva({x, y, 0, 1}, r, a, b, &props, 0);
}

// ---- construction and storage -------------------------------------------------------------------

TEST(Curva, EqualAnglesMakeACircleAndEverySweepComesFromTheDifference) {
  struct Caso {
    double inicial, final;
    int tipo;
    double barrido;
  };
  // The sweep is end minus start, plus a full turn when that is negative: pi/2 - 3pi/2 = -pi
  // becomes pi. Equal angles decide the kind, not the sweep, so (0, 2pi) is an arc although it
  // covers the full turn like a circle.
  const Caso casos[] = {{0, 0, kTipoCirculo, 2 * kPi},          {0, 2 * kPi, kTipoArco, 2 * kPi},
                        {kPi / 2, 3 * kPi / 2, kTipoArco, kPi}, {3 * kPi / 2, kPi / 2, kTipoArco, kPi},
                        {1, 1, kTipoCirculo, 2 * kPi},          {0, kPi / 2, kTipoArco, kPi / 2}};
  for (const Caso& c : casos) {
    const CCurva curva = Curva(0, 0, 1, c.inicial, c.final);
    EXPECT_EQ(curva.DameTipo(), c.tipo) << c.inicial << " " << c.final;
    EXPECT_DOUBLE_EQ(curva.DameBarrido(), c.barrido) << c.inicial << " " << c.final;
    EXPECT_EQ(curva.DameBitTipo(), c.tipo == kTipoCirculo ? 0x8u : 0x10u);
    EXPECT_EQ(curva.DameImagen(), c.tipo == kTipoCirculo ? 7 : 8);
  }
  // The default curve counts as a circle because its angles are equal, yet its sweep is 0 and not
  // the 2pi that a constructed circle gets.
  const CCurva vacia;
  EXPECT_TRUE(vacia.EsCirculo());
  EXPECT_EQ(vacia.m_radio, 0);
  EXPECT_EQ(vacia.m_barrido, 0);
  EXPECT_TRUE(vacia.EsNula());
  // A circle is closed by its geometry; construction does not set the flag for it.
  EXPECT_FALSE(Curva(0, 0, 1, 0, 0).m_flags & kEFlagCerrada);
}

TEST(Curva, StoredAndReloadedIsByteIdenticalAndTheSweepIsRecomputed) {
  // The arc runs through angle 0, so a sweep calculated without the added full turn would show up
  // as -pi after loading.
  CCurva curva({1.5, -2.25, 3, 1}, 4.125, 3 * kPi / 2, kPi / 2, &kProps, 0x20);
  curva.m_id = 17;
  curva.m_hipervinculo = "plano.dwg";
  // The cast selects the operator that writes an object together with its class record, which
  // ReadObject needs to create the right type.
  const auto bytes = Escribe([&](CArchive& ar) { ar << static_cast<const CObject*>(&curva); });
  // The record ends with the six doubles: centre x, y, z, radius, start and end.
  const double cola[6] = {1.5, -2.25, 3, 4.125, 3 * kPi / 2, kPi / 2};
  // The comparison below starts 48 bytes before the end, so a shorter record must stop the test
  // here.
  ASSERT_GT(bytes.size(), sizeof cola);
  EXPECT_EQ(std::memcmp(bytes.data() + bytes.size() - sizeof cola, cola, sizeof cola), 0);
  std::unique_ptr<CObject> leido(LeeObjeto(bytes));
  auto* otra = dynamic_cast<CCurva*>(leido.get());
  ASSERT_NE(otra, nullptr);
  EXPECT_EQ(otra->m_id, 17u);
  // The sweep is not among the six stored doubles, so pi can only come from a calculation during
  // loading.
  EXPECT_DOUBLE_EQ(otra->DameBarrido(), kPi);
  EXPECT_EQ(otra->m_centro.w, 1);
  EXPECT_TRUE(otra->EsIgual(curva));
  // Writing the reloaded curve again also covers the base fields, such as the id and the
  // hyperlink, which the checks above test only in part.
  EXPECT_EQ(Escribe([&](CArchive& ar) { ar << static_cast<const CObject*>(otra); }), bytes);
}

TEST(Curva, RecordsOfOldFilesLoadThroughTheBaseOfTheirVersion) {
  // Version 0x02030000 keeps the draw properties in four bytes and has no hyperlink.
  const auto bytes = Escribe([&](CArchive& ar) {
    // This is the class header of a first object in an archive: the new-class tag, the schema and
    // the length of the name, whose 6 must match the characters of "CCurva" that follow.
    ar << WORD(kv::archive::kNewClassTag) << WORD(0) << WORD(6);
    ar.Write("CCurva", 6);
    // The first four bytes are the draw properties. They are translated on loading and not copied:
    // the middle two, 0 and 1, must come back as 1 and 7. The last DWORD is the id.
    ar << BYTE(16) << BYTE(0) << BYTE(1) << BYTE(17) << DWORD(0) << DWORD(9);
    // These are the extents in the order left, top, right, bottom, those of a unit circle about
    // the origin.
    ar << -1.0 << 1.0 << 1.0 << -1.0;
    // Centre, radius 1, and two equal angles, which make the loaded curve a circle.
    ar << 0.0 << 0.0 << 0.0 << 1.0 << 0.0 << 0.0;
  });
  // The version has to be set before the object is read, and the scope must stay alive during the
  // read.
  cad::VersionArchivoScope version(0x02030000);
  std::unique_ptr<CObject> leido(LeeObjeto(bytes));
  auto* curva = dynamic_cast<CCurva*>(leido.get());
  ASSERT_NE(curva, nullptr);
  EXPECT_EQ(curva->m_props, (tagLOGDRAWPROP{kPorCapa, 1, 7, kPorBloque}));
  EXPECT_EQ(curva->m_id, 9u);
  EXPECT_EQ(curva->DameTipo(), kTipoCirculo);
  EXPECT_EQ(curva->m_radio, 1);
}

TEST(Curva, TruncatedRecordIsAnArchiveError) {
  const CCurva curva = Curva(0, 0, 1, 0, 1);
  auto bytes = Escribe([&](CArchive& ar) { ar << static_cast<const CObject*>(&curva); });
  // Three bytes less cut into the last double, so the failure comes inside the curve's own data
  // and not in the base record.
  bytes.resize(bytes.size() - 3);
  // The delete only matters if loading wrongly succeeds; it then frees the object.
  EXPECT_THROW(delete LeeObjeto(bytes), CArchiveException);
}

TEST(Curva, CopiesTakeTheGeometryAndEqualityHasItsTolerances) {
  const CCurva curva = Curva(2, 3, 4, 0.5, 1.5);
  CCurva copia;
  copia.CopiarTodo(curva);
  EXPECT_TRUE(copia.EsIgual(curva));
  EXPECT_DOUBLE_EQ(copia.DameBarrido(), 1);
  std::unique_ptr<CEntidad> duplicado(curva.Duplicar());
  EXPECT_TRUE(duplicado->EsIgual(curva));
  // The limits are bracketed from both sides: 9e-7 in the centre passes and 2e-6 fails, 9e-9 in
  // the radius passes and 2e-8 fails. The radius is thus held about a hundred times tighter than
  // the centre.
  EXPECT_TRUE(Curva(2 + 9e-7, 3, 4 + 9e-9, 0.5, 1.5).EsIgual(curva));
  EXPECT_FALSE(Curva(2 + 2e-6, 3, 4, 0.5, 1.5).EsIgual(curva));
  EXPECT_FALSE(Curva(2, 3, 4 + 2e-8, 0.5, 1.5).EsIgual(curva));
  EXPECT_FALSE(Curva(2, 3, 4, 0.5, 1.5, kRelleno).EsIgual(curva));
  // Here the line is the one asked, and an entity of another class must answer false.
  EXPECT_FALSE(CLinea(0, 0, 1, 1, &kProps).EsIgual(curva));
}

// ---- measures and extents -----------------------------------------------------------------------

TEST(Curva, MeasuresPointsAndKind) {
  const CCurva circulo = Curva(1, 2, 3, 0, 0), arco = Curva(1, 2, 3, 0, kPi / 2);
  EXPECT_DOUBLE_EQ(circulo.DameArea(), 9 * kPi);
  EXPECT_DOUBLE_EQ(circulo.DameLongitud(), 6 * kPi);
  // An arc's area is that of the sector, sweep * r * r / 2 = (pi/2) * 9 / 2, about 7.07, and not
  // that of the segment cut off by the chord.
  EXPECT_DOUBLE_EQ(arco.DameArea(), kPi / 2 * 9 / 2);
  EXPECT_DOUBLE_EQ(arco.DameLongitud(), 3 * kPi / 2);
  double p[4] = {};
  // Index 2 is the end point: (1, 2) plus 3 in the direction of 90 degrees gives (1, 5). Index 3
  // is already refused.
  ASSERT_EQ(arco.DamePunto(2, p), 1);
  EXPECT_NEAR(p[0], 1, 1e-12);
  EXPECT_DOUBLE_EQ(p[1], 5);
  EXPECT_EQ(arco.DamePunto(3, p), 0);
  double escala[4] = {};
  // The radius is reported as the scale in x and in y.
  EXPECT_EQ(arco.DameEscala(escala), 1);
  EXPECT_EQ(escala[0], 3);
  EXPECT_EQ(escala[1], 3);
  EXPECT_TRUE(arco.EsDeClase(kClaseCurva));
  EXPECT_FALSE(arco.EsDeClase(kClaseLinea));
  EXPECT_TRUE(arco.PuedeHacerseParalela() && arco.PuedeDescomponerse() && arco.PuedeLimitarSombreado());
  // A radius of 5e-9 counts as null although it is not zero.
  EXPECT_TRUE(Curva(0, 0, 5e-9, 0, 0).EsNula());
  CCurva elevada = Curva(0, 0, 1, 0, 1);
  const double z = 2.5;
  EXPECT_EQ(elevada.AsignaCota(&z), 1);
  double baja = 0, alta = 0;
  // A curve lies flat at one height, so the lowest and the highest value are both the centre's z.
  EXPECT_EQ(elevada.DameCota(&baja, &alta), 1);
  EXPECT_EQ(baja, 2.5);
  EXPECT_EQ(alta, 2.5);
  ASSERT_EQ(elevada.DamePunto(1, p), 1);
  EXPECT_EQ(p[2], 2.5);
}

TEST(Curva, ArcExtentsAreExactAtTheEndsAndSampledBetween) {
  const CCurva cuarto = Curva(0, 0, 1, 0, kPi / 2);
  // The order is left, top, right, bottom.
  const double esperado[4] = {0, 1, 1, 0};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(cuarto.m_extension[i], esperado[i], 1e-12) << i;
  const CCurva tresOctavos = Curva(0, 0, 1, 0, 3 * kPi / 4);
  // The sweep of 0.75pi is sampled in twenty equal steps. The sample nearest to the top is the
  // thirteenth, 13 * 0.0375pi = 0.4875pi, whose sine is about 0.99923. The stored top therefore
  // stays a little below the curve's real top at 1.
  EXPECT_NEAR(tresOctavos.m_extension[1], std::sin(0.4875 * kPi), 1e-12);
  EXPECT_LT(tresOctavos.m_extension[1], 0.9993);
  const CCurva circulo = Curva(1, 1, 2, 0, 0);
  // A full circle is not sampled: its extents are centre minus and plus radius, 1 - 2 = -1 and 1 +
  // 2 = 3.
  EXPECT_EQ(circulo.m_extension[0], -1);
  EXPECT_EQ(circulo.m_extension[1], 3);
}

TEST(Curva, ExtentsUnderABlockTransform) {
  const CCurva circulo = Curva(1, 0, 1, 0, 0);
  const double escala[3] = {-2, 2, 1};
  double e[4];
  // The centre goes to 10 + (-2) * 1 = 8 and the radius becomes 2, so x runs from 6 to 10. The
  // negative factor must not exchange left and right.
  circulo.CalcularExtensionInsertada(e, {10, 0, 0, 1}, 0, escala);
  EXPECT_DOUBLE_EQ(e[0], 6);
  EXPECT_DOUBLE_EQ(e[2], 10);
  EXPECT_DOUBLE_EQ(e[1], 2);
}

// ---- transforms ---------------------------------------------------------------------------------

TEST(Curva, ScalingACircleTakesOnlyTheXFactor) {
  CCurva circulo = Curva(1, 1, 2, 0, 0);
  const double base[3] = {0, 0, 0}, factores[3] = {2, 3, 1};
  // The radius becomes 2 * 2 = 4 and ignores the y factor 3, while the centre's y does use it. The
  // result stays a circle and never turns into an ellipse.
  circulo.Escalar(base, factores);
  EXPECT_DOUBLE_EQ(circulo.m_radio, 4);
  EXPECT_DOUBLE_EQ(circulo.m_centro.x, 2);
  EXPECT_DOUBLE_EQ(circulo.m_centro.y, 3);
  EXPECT_TRUE(circulo.EsCirculo());
}

TEST(Curva, MirroringScaleExchangesTheEndsAndKeepsTheArcCounterClockwise) {
  CCurva arco = Curva(0, 0, 1, 0, kPi / 2);
  const double base[3] = {0, 0, 0}, factores[3] = {-1, 1, 1};
  // The ends at 0 and pi/2 land on pi and pi/2. Kept in that order, the sweep counter-clockwise
  // would be 3pi/2, so start and end have to be exchanged.
  arco.Escalar(base, factores);
  EXPECT_NEAR(arco.m_anguloInicial, kPi / 2, 1e-12);
  EXPECT_NEAR(arco.m_anguloFinal, kPi, 1e-12);
  EXPECT_NEAR(arco.DameBarrido(), kPi / 2, 1e-12);
  EXPECT_NEAR(arco.m_extension[0], -1, 1e-12);
  EXPECT_NEAR(arco.m_extension[2], 0, 1e-12);
}

TEST(Curva, TurningMovingAndMirroringAnArc) {
  CCurva arco = Curva(1, 0, 1, 0, kPi / 2);
  const double origen[3] = {0, 0, 0};
  // The centre turns from (1, 0) to (0, 1), and both angles grow by the same pi/2.
  arco.Rotar(origen, kPi / 2);
  EXPECT_NEAR(arco.m_centro.x, 0, 1e-12);
  EXPECT_NEAR(arco.m_centro.y, 1, 1e-12);
  EXPECT_NEAR(arco.m_anguloInicial, kPi / 2, 1e-12);
  EXPECT_NEAR(arco.m_anguloFinal, kPi, 1e-12);
  const double d[3] = {1, 2, 3};
  arco.Mover(d);
  EXPECT_NEAR(arco.m_centro.y, 3, 1e-12);
  EXPECT_EQ(arco.m_centro.z, 3);
  // About the y axis: the quarter from 90 to 180 degrees becomes the one from 0 to 90.
  CCurva otro = Curva(0, 0, 1, kPi / 2, kPi);
  const double a[3] = {0, 0, 0}, b[3] = {0, 1, 0};
  // Each angle t becomes pi - t, so pi/2 stays and pi becomes 0. The exchange then puts 0 first.
  otro.Simetria(a, b);
  EXPECT_NEAR(otro.m_anguloInicial, 0, 1e-12);
  EXPECT_NEAR(otro.m_anguloFinal, kPi / 2, 1e-12);
  // A mirror axis of one point leaves the curve where it is.
  CCurva quieto = Curva(5, 5, 1, 0, 1);
  // The two points of the axis are the same and give no direction to mirror about.
  quieto.Simetria(a, a);
  EXPECT_EQ(quieto.m_centro.x, 5);
}

TEST(Curva, MatrixThatTurnsZOverExchangesTheAngles) {
  CCurva arco = Curva(0, 0, 1, 0, kPi / 2);
  // Mirror in x and z (a half turn about y): (x, y, z) -> (-x, y, -z).
  const double m[16] = {-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 5, 0, 0, 1};
  // The translation sits in elements 12 to 14, so the centre goes to x = 5. With z turned over,
  // the arc seen from above would run clockwise, and the exchange of angles restores the
  // direction.
  EXPECT_TRUE(arco.AplicarMatriz(m));
  EXPECT_DOUBLE_EQ(arco.m_centro.x, 5);
  EXPECT_NEAR(arco.m_anguloInicial, kPi / 2, 1e-12);
  EXPECT_NEAR(arco.m_anguloFinal, kPi, 1e-12);
  EXPECT_DOUBLE_EQ(arco.m_radio, 1);
}

// ---- derived entities, SVG ----------------------------------------------------------------------

TEST(Curva, ExplodeGivesAClosedFiftyVertexPolylineOrAnOpenTwentySixVertexOne) {
  ListaEntidades partes;
  CCurva circulo({1, 1, 2, 1}, 1, 0, 0, &kProps, 0x200);
  ASSERT_EQ(circulo.Descomponer(partes), 1);
  // The arc is given the closed flag on purpose, to show that its polyline does not inherit it.
  CCurva arco({0, 0, 4, 1}, 2, 0, kPi, &kProps, kEFlagCerrada);
  ASSERT_EQ(arco.Descomponer(partes), 1);
  ASSERT_EQ(partes.size(), 2u);
  const auto* uno = dynamic_cast<const CLinea*>(partes[0].get());
  const auto* dos = dynamic_cast<const CLinea*>(partes[1].get());
  ASSERT_TRUE(uno && dos);
  EXPECT_EQ(uno->DameNumeroPuntos(), 50);
  // The circle's own flags are kept and the closed flag is added to them; that flag supplies the
  // edge from the last vertex back to the first.
  EXPECT_EQ(uno->m_flags, 0x200u | kEFlagCerrada);
  EXPECT_EQ(uno->Vertices()[0].z, 2);
  EXPECT_EQ(uno->m_props, kProps);
  // 26 vertices make 25 equal steps, so over a sweep of pi vertex 1 lies at pi/25 and the last one
  // exactly at the end, (-2, 0).
  EXPECT_EQ(dos->DameNumeroPuntos(), 26);
  EXPECT_FALSE(dos->m_flags & kEFlagCerrada);
  EXPECT_NEAR(dos->Vertices().back().x, -2, 1e-12);
  EXPECT_NEAR(dos->Vertices()[1].x, 2 * std::cos(kPi / 25), 1e-12);
  EXPECT_EQ(dos->Vertices()[13].z, 4);
}

TEST(Curva, ParallelGoesInFromInsideAndOutFromOutside) {
  const CCurva curva = Curva(0, 0, 5, 0, 1);
  double radio = 0, final = 0;
  // The point (1, 1) is 1.41 from the centre, less than the radius 5, so the distance is taken
  // off: 5 - 1 = 4. From (9, 0) it is added, giving 6.
  ASSERT_EQ(curva.Paralela(1, {1, 1, 0, 1})->DameRadio(&radio), 1);
  EXPECT_DOUBLE_EQ(radio, 4);
  auto fuera = curva.Paralela(1, {9, 0, 0, 1});
  ASSERT_TRUE(fuera->EsDeClase(kClaseCurva));
  fuera->DameRadio(&radio);
  fuera->DameAnguloFinal(&final);
  EXPECT_DOUBLE_EQ(radio, 6);
  EXPECT_EQ(final, 1);
  EXPECT_EQ(fuera->m_props, kProps);
}

TEST(Curva, SvgElementsAndTheLargeArcFlag) {
  struct Caso {
    double final;
    const char* esperado;
  };
  // All arcs start at (1 + 3, 2) = (4, 2). The large-arc flag, the second number after the radii,
  // is 1 only for a sweep above pi: the half turn itself still gives 0, and 3pi/2 gives 1.
  const Caso casos[] = {
      {0, "\t<circle style=\"x\" cx=\"1.00\" cy=\"2.00\" r=\"3.00\"/>\r\n"},
      {kPi, "\t<path style=\"x\" d = \"M4.00, 2.00  A3.00, 3.00 0 0, 0 -2.00, 2.00\" />\r\n"},
      {3 * kPi / 2, "\t<path style=\"x\" d = \"M4.00, 2.00  A3.00, 3.00 0 1, 0 1.00, -1.00\" />\r\n"},
      {kPi / 2, "\t<path style=\"x\" d = \"M4.00, 2.00  A3.00, 3.00 0 0, 0 1.00, 5.00\" />\r\n"},
  };
  for (const Caso& c : casos) {
    CString svg;
    Curva(1, 2, 3, 0, c.final).ExportarSVG(svg, "style=\"x\"");
    EXPECT_STREQ(svg.GetString(), c.esperado) << c.final;
  }
  // The matrix scales x and y by 2 and then adds 10 in x: the centre (1, 2) goes to (12, 4) and
  // the radius 3 to 6.
  const double m[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1, 0, 10, 0, 0, 1};
  CString svg;
  Curva(1, 2, 3, 0, 0).ExportarSVG(svg, "s", m);
  EXPECT_STREQ(svg.GetString(), "\t<circle s cx=\"12.00\" cy=\"4.00\" r=\"6.00\"/>\r\n");
}

// ---- with an engine: grips, hit tests, snaps, crossings, the drawing archive --------------------

class CurvaMotorTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    motor->m_aperturaSeleccion = 1;
    motor->m_escalaInversa = 0.1;  // t_a = 0.1
    // Grips use this wider limit: a point 0.14 away is still caught below, which the 0.1 of the
    // hit tests would refuse.
    motor->m_toleranciaMundo = 0.2;
  }
};

TEST_F(CurvaMotorTest, InformationRowsOfACircleAndOfAnArc) {
  kv::ModuleScope scope(cad::CadModule());
  ArbolPrueba t;
  const HTREEITEM circulo = t.arbol.InsertItem("c");
  Curva(1, 2, 3, 0, 0).InformacionEnArbolClase(t.arbol, circulo);
  const auto filas = t.Filas(circulo);
  // The rows are read by index below, so the count has to hold before going on.
  ASSERT_EQ(filas.size(), 4u);
  EXPECT_EQ(t.Imagen(filas[0]), 46);
  EXPECT_STREQ(t.Texto(filas[0]).Left(6).GetString(), "Centro");
  EXPECT_EQ(t.Imagen(filas[1]), 54);
  EXPECT_STREQ(t.Texto(filas[1]).Left(6).GetString(), "Radio:");
  EXPECT_EQ(t.Imagen(filas[3]), 56);
  const HTREEITEM arco = t.arbol.InsertItem("a");
  Curva(0, 0, 1, 0, kPi / 2).InformacionEnArbolClase(t.arbol, arco);
  const auto filasArco = t.Filas(arco);
  ASSERT_EQ(filasArco.size(), 9u);
  // The icons fix the order of the nine rows without depending on their texts.
  const int imagenes[9] = {46, 54, 45, 45, 51, 52, 50, 55, 56};
  for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(t.Imagen(filasArco[i]), imagenes[i]) << i;
  // The end angle and the sweep are both pi/2 here, and the rows must show them as 90 degrees and
  // not in radians.
  EXPECT_NE(t.Texto(filasArco[5]).Find("90"), -1);
  EXPECT_NE(t.Texto(filasArco[6]).Find("90"), -1);
}

TEST_F(CurvaMotorTest, FilledCirclesAreHitInsideAndOthersOnlyAtTheirRim) {
  struct Caso {
    double x, y;
    bool relleno, sinRelleno, arco;
  };
  // Circle of radius 2 about the origin; the arc is its upper half.
  const Caso casos[] = {
      {0, 0, true, false, false},      {2.05, 0, true, true, false},  {-1.95, 0.01, true, true, true},
      {0, 2.09, true, true, true},     {0, -2, true, true, false},    {2.2, 0, false, false, false},
      {1, 1, true, false, false},
  };
  const CCurva lleno = Curva(0, 0, 2, 0, 0, kRelleno), vacio = Curva(0, 0, 2, 0, 0), arco = Curva(0, 0, 2, 0, kPi);
  for (CCurva* c : {const_cast<CCurva*>(&lleno), const_cast<CCurva*>(&vacio), const_cast<CCurva*>(&arco)})
    c->m_motor = motor;
  for (const Caso& c : casos) {
    const double p[2] = {c.x, c.y};
    EXPECT_EQ(lleno.DentroDeArea(p) != 0, c.relleno) << c.x << " " << c.y;
    EXPECT_EQ(vacio.DentroDeArea(p) != 0, c.sinRelleno) << c.x << " " << c.y;
    EXPECT_EQ(arco.DentroDeArea(p) != 0, c.arco) << c.x << " " << c.y;
  }
  CCurva oculto = Curva(0, 0, 2, 0, 0, kRelleno);
  oculto.m_flags |= kEFlagOculta;
  const double centro[2] = {0, 0};
  // The hidden flag comes before the fill: the centre of a filled circle would otherwise be a hit.
  EXPECT_EQ(oculto.DentroDeArea(centro), 0);
}

TEST_F(CurvaMotorTest, HitsInsideABlockFollowItsTransformAndItsProperties) {
  // The upper half of a circle of radius 1 at (1, 0), in a block at (10, 0) scaled by (-2, 2).
  CCurva arco = Curva(1, 0, 1, 0, kPi, tagLOGDRAWPROP{kPorBloque, 0, kPorBloque, kPorBloque});
  arco.m_motor = motor;
  const double T[3] = {10, 0, 0}, escala[3] = {-2, 2, 1}, angulo = 0;
  const tagLOGDRAWPROP vacio{7, 0, 7, 0}, lleno{7, 0, 7, 1};
  // The block's properties are passed in because the curve's own fill is kPorBloque and is only
  // known through the block.
  auto toca = [&](double x, double y, const tagLOGDRAWPROP& bloque) {
    const double p[2] = {x, y};
    return arco.DentroDeAreaInsertada(p, T, &angulo, escala, bloque) != 0;
  };
  // Centre (8, 0), radius 2; the mirrored arc still covers the upper half.
  EXPECT_TRUE(toca(8, 2.05, vacio));
  // The point is about 1.98 from the centre (8, 0), so 0.02 from the rim and near the left end of
  // the half circle.
  EXPECT_TRUE(toca(6.02, 0.05, vacio));
  EXPECT_FALSE(toca(8, -2, vacio));
  EXPECT_FALSE(toca(8, 1, vacio));
  // A circle filled by block is hit inside.
  CCurva circulo = Curva(1, 0, 1, 0, 0, tagLOGDRAWPROP{kPorBloque, 0, kPorBloque, kPorBloque});
  circulo.m_motor = motor;
  // (8, 1) is a whole unit away from the rim, so only the fill taken from the block can make it a
  // hit.
  const double p[2] = {8, 1};
  EXPECT_EQ(circulo.DentroDeAreaInsertada(p, T, &angulo, escala, lleno), 1);
  EXPECT_EQ(circulo.DentroDeAreaInsertada(p, T, &angulo, escala, vacio), 0);
}

TEST_F(CurvaMotorTest, AnArcWithAStartBeyondAHalfTurnTestsItsSweepLikeAnyOther) {
  // From 3pi/2 + 0.1 over a half turn: the right half of the circle, turned up by 0.1.
  const CCurva arco = Curva(0, 0, 1, 3 * kPi / 2 + 0.1, 5 * kPi / 2 + 0.1);
  // The sweep ends beyond 2pi, so the right point, at angle 0.05, is inside only when it is read
  // as 2pi + 0.05. The left one, at pi + 0.05, lies on the circle but outside the sweep.
  const cad::PuntoMundo derecha{0.99, 0.05, 0, 1}, izquierda{std::cos(kPi + 0.05), std::sin(kPi + 0.05), 0, 1};
  EXPECT_TRUE(arco.PuntoSobreCurva(derecha));
  EXPECT_FALSE(arco.PuntoSobreCurva(izquierda));
}

TEST_F(CurvaMotorTest, PointOnCurveRejectsTheEdgeOfTheExtents) {
  const CCurva circulo = Curva(0, 0, 1, 0, 0);
  // (-1, 0) is exactly on the circle and still refused, because it lies on the left edge of the
  // extents. The point beside it passes although it is 0.01 off.
  EXPECT_FALSE(circulo.PuntoSobreCurva({-1, 0, 0, 1}));
  EXPECT_TRUE(circulo.PuntoSobreCurva({-0.99, 0.01, 0, 1}));
}

TEST_F(CurvaMotorTest, SegmentsAndPolygons) {
  const CCurva arco = Curva(0, 0, 1, 0, kPi);
  // The line x = 0.3 meets the arc at y = 0.954, which the first segment passes and the second,
  // ending at 0.5, does not reach.
  EXPECT_TRUE(arco.CortaSegmento({0.3, -5, 0, 1}, {0.3, 5, 0, 1}));
  EXPECT_FALSE(arco.CortaSegmento({0.3, -5, 0, 1}, {0.3, 0.5, 0, 1}));  // the crossing is past the segment
  // The crossing at the arc's top lies on the edge of its extents, which the curve test rejects.
  EXPECT_FALSE(arco.CortaSegmento({0, -5, 0, 1}, {0, 5, 0, 1}));
  EXPECT_FALSE(arco.CortaSegmento({-5, -0.5, 0, 1}, {5, -0.5, 0, 1}));  // below the arc's sweep
  // Each vertex takes four doubles, x, y, z and w; the 4 passed later is the number of vertices,
  // not of values.
  const double grande[] = {-2, -2, 0, 1, 2, -2, 0, 1, 2, 2, 0, 1, -2, 2, 0, 1};
  // Its right side at x = 0.5 cuts the arc at y = 0.866.
  const double cruzado[] = {-2, -2, 0, 1, 0.5, -2, 0, 1, 0.5, 2, 0, 1, -2, 2, 0, 1};
  EXPECT_TRUE(arco.DentroDePoligono(grande, 4));
  // A curve wholly inside the polygon does not cross it, so the two questions exclude each other
  // here.
  EXPECT_FALSE(arco.CortaPoligono(grande, 4));
  EXPECT_FALSE(arco.DentroDePoligono(cruzado, 4));
  EXPECT_TRUE(arco.CortaPoligono(cruzado, 4));
  EXPECT_TRUE(Curva(0, 0, 1.9, 0, 0).DentroDePoligono(grande, 4));
  EXPECT_FALSE(Curva(0, 0, 2.1, 0, 0).DentroDePoligono(grande, 4));
}

TEST_F(CurvaMotorTest, GripsMoveTheCentreOrTurnTheEnds) {
  CCurva circulo = Curva(0, 0, 1, 0, 0);
  const double lejos[3] = {5, 5, 0}, nuevo[3] = {0, 3, 0};
  EXPECT_EQ(circulo.MoverPunto(lejos, nuevo), 0);
  // The point is 0.1 from the rim grip at (1, 0). The cursor at (0, 3) only gives the direction
  // pi/2 for the start; the end stays at 0, which leaves a sweep of 3pi/2.
  const double borde[3] = {1.1, 0, 0};
  EXPECT_EQ(circulo.MoverPunto(borde, nuevo), 1);
  EXPECT_EQ(circulo.DameTipo(), kTipoArco);  // the rim grip opens the circle
  EXPECT_NEAR(circulo.m_anguloInicial, kPi / 2, 1e-12);
  EXPECT_NEAR(circulo.DameBarrido(), 3 * kPi / 2, 1e-12);
  const double centro[3] = {0.1, -0.1, 0}, destino[3] = {4, 4, 1};
  // The curve is an arc by now, and its centre can still be dragged, z included.
  EXPECT_EQ(circulo.MoverPunto(centro, destino), 1);
  EXPECT_EQ(circulo.m_centro.z, 1);
  // The start point is now (4, 4) plus the radius 1 upwards, (4, 5), and the probe is 0.14 away
  // from it.
  double vertice[4] = {4.1, 4.9, 0, 1};
  EXPECT_EQ(circulo.VerticeCercano(vertice), 1);
  EXPECT_DOUBLE_EQ(vertice[1], 5);
  EXPECT_EQ(vertice[2], 1);
  double centroCirculo[4] = {0.1, 0.1, 0, 1};
  EXPECT_EQ(Curva(0, 0, 1, 0, 0).VerticeCercano(centroCirculo), 1);
  double centroArco[4] = {0.1, 0.1, 0, 1};
  // The centre is offered as a vertex only for a circle, not for an arc.
  EXPECT_EQ(Curva(0, 0, 1, 0, 1).VerticeCercano(centroArco), 0);
}

TEST_F(CurvaMotorTest, SnapPointsByKind) {
  const CCurva arco = Curva(0, 0, 2, 0, kPi / 2), circulo = Curva(0, 0, 2, 0, 0);
  struct Caso {
    const CCurva* curva;
    int tipo;
    cad::PuntoMundo r, c;
    int resultado;
    double x, y;
  };
  // Type 908 drops a perpendicular from r = (0, 5): of (0, 2) and (0, -2) the cursor c is nearer
  // to the second, which is taken although the quarter arc does not reach it. Type 909 is the
  // tangent from r: from (4, 0) it touches at x = 4 / 4 = 1, and the cursor picks the upper point.
  // From (1, 0), inside the circle, there is no tangent.
  const Caso casos[] = {
      {&circulo, 901, {}, {3, 0, 0, 1}, 0, 0, 0},
      {&arco, 901, {}, {2, 1, 0, 1}, 1, 2, 0},
      {&arco, 901, {}, {1, 1, 0, 1}, 1, 0, 2},  // a tie takes the end
      {&arco, 903, {}, {9, 9, 0, 1}, 1, 0, 0},
      {&arco, 907, {}, {-3, 0, 0, 1}, 1, -2, 0},  // nearest: no sweep test
      {&arco, 908, {0, 5, 0, 1}, {1, -1, 0, 1}, 1, 0, -2},
      {&circulo, 909, {4, 0, 0, 1}, {3, 3, 0, 1}, 1, 1, std::sqrt(3.0)},
      {&circulo, 909, {1, 0, 0, 1}, {3, 3, 0, 1}, 0, 0, 0},
      {&circulo, 902, {}, {3, 3, 0, 1}, 0, 0, 0},
  };
  for (const Caso& c : casos) {
    cad::PuntoMundo salida{};
    ASSERT_EQ(c.curva->PuntoReferencia(c.tipo, c.r, c.c, salida), c.resultado) << c.tipo;
    if (!c.resultado) continue;
    EXPECT_NEAR(salida.x, c.x, 1e-9) << c.tipo;
    EXPECT_NEAR(salida.y, c.y, 1e-9) << c.tipo;
  }
  // Inside a block placed at (10, 0) with scale 2: the centre and the end point move with it.
  const double escala[3] = {2, 2, 1};
  cad::PuntoMundo salida;
  ASSERT_EQ(arco.PuntoReferenciaInsertado(903, {}, {}, salida, {10, 0, 0, 1}, 0, escala), 1);
  EXPECT_DOUBLE_EQ(salida.x, 10);
  // The cursor is given in drawing coordinates. The end at (2, 0) goes to 10 + 2 * 2 = 14, nearer
  // to (15, 0) than the other end at (10, 4).
  ASSERT_EQ(arco.PuntoReferenciaInsertado(901, {}, {15, 0, 0, 1}, salida, {10, 0, 0, 1}, 0, escala), 1);
  EXPECT_DOUBLE_EQ(salida.x, 14);
}

TEST(Curva, CirclesCrossOnlyWhenTheyOverlap) {
  struct Caso {
    double distancia, r1, r2;
    int resultado;
  };
  // Touching from outside, 2 = 1 + 1, counts as no crossing, while touching from inside, 1 = 2 -
  // 1, does give a point. Circles with the same centre, or one well inside the other, give none.
  const Caso casos[] = {{2, 1, 1, 0}, {1, 1, 1, 1}, {3, 1, 1, 0}, {0, 1, 1, 0}, {0.5, 2, 1, 0}, {1, 2, 1, 1}};
  for (const Caso& c : casos) {
    cad::PuntoMundo p, q;
    ASSERT_EQ(cad::InterseccionCirculos(p, q, {0, 0, 0, 1}, {c.distancia, 0, 0, 1}, c.r1, c.r2), c.resultado)
        << c.distancia << " " << c.r1 << " " << c.r2;
    if (!c.resultado) continue;
    EXPECT_NEAR(std::hypot(p.x, p.y), c.r1, 1e-12);
    EXPECT_NEAR(std::hypot(p.x - c.distancia, p.y), c.r2, 1e-12);
    EXPECT_NEAR(std::hypot(q.x - c.distancia, q.y), c.r2, 1e-12);
  }
}

TEST(Curva, LineCircleCrossings) {
  struct Caso {
    cad::PuntoMundo a, b;
    int resultado;
    double px, py, qx, qy;
  };
  // The order of the two points is checked too: a vertical line gives the upper one first, and a
  // horizontal line the right one.
  const Caso casos[] = {
      {{0, -5, 0, 1}, {0, 5, 0, 1}, 1, 0, 1, 0, -1},   // vertical
      {{3, 3, 0, 1}, {3, 3, 0, 1}, 0, 0, 0, 0, 0},     // a point
      {{2, 0, 0, 1}, {2, 1, 0, 1}, 0, 0, 0, 0, 0},     // vertical, missing
      {{-5, 1, 0, 1}, {5, 1, 0, 1}, 1, 0, 1, 0, 1},    // touching: one point twice
      {{-5, 0, 0, 1}, {5, 0, 0, 1}, 1, 1, 0, -1, 0},
      {{-5, 2, 0, 1}, {5, 2, 0, 1}, 0, 0, 0, 0, 0},
  };
  for (const Caso& c : casos) {
    cad::PuntoMundo p, q;
    ASSERT_EQ(cad::InterseccionRectaCirculo(c.a, c.b, {0, 0, 0, 1}, p, q, 1), c.resultado) << c.a.x << " " << c.a.y;
    if (!c.resultado) continue;
    EXPECT_NEAR(p.x, c.px, 1e-9);
    EXPECT_NEAR(p.y, c.py, 1e-9);
    EXPECT_NEAR(q.x, c.qx, 1e-9);
    EXPECT_NEAR(q.y, c.qy, 1e-9);
  }
}

TEST(Curva, IntersectionsWithAnotherCurveAndTheNearestPoint) {
  const CCurva a = Curva(0, 0, 1, 0, 0), b = Curva(1, 0, 1, 0, 1);
  cad::PuntoMundo salida;
  EXPECT_EQ(a.Intersecciones(a, {}, salida), 0);
  // The circles cross at (0.5, 0.866) and (0.5, -0.866), and the cursor below picks the second. On
  // b that is at 240 degrees, outside its sweep of one radian, so the sweep does not limit the
  // answer.
  ASSERT_EQ(a.Intersecciones(b, {0.5, -3, 0, 1}, salida), 1);
  EXPECT_NEAR(salida.y, -std::sqrt(0.75), 1e-12);
  // A line answers through its own crossing with the curve.
  ASSERT_EQ(a.Intersecciones(CLinea(-5, 0, 5, 0, &kProps), {0.9, 0, 0, 1}, salida), 1);
  EXPECT_NEAR(salida.x, 1, 1e-12);
  ASSERT_EQ(a.PuntoMasCercano({3, 0, 5, 1}, salida), 1);
  EXPECT_NEAR(salida.x, 1, 1e-12);
  // The height comes from the curve and not from the 5 of the given point.
  EXPECT_EQ(salida.z, 0);
  // From the centre every point of the rim is equally near, so there is no answer.
  EXPECT_EQ(a.PuntoMasCercano({0, 0, 0, 1}, salida), 0);
}

TEST_F(CurvaMotorTest, CreationExportsFileCirclesAndArcsOnTheCurrentLayer) {
  EXPECT_EQ(sgCirculo(1, 2, 3), 0u);  // no current layer yet
  motor->AsignaCapaActual(motor->NuevaCapa("0", kCFlagActual));
  const DWORD circulo = sgCirculo(1, 2, 3);
  ASSERT_NE(circulo, 0u);
  auto* c = dynamic_cast<CCurva*>(motor->BuscaEntidad(circulo));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->DameTipo(), kTipoCirculo);
  EXPECT_EQ(c->m_props, motor->m_propiedadesActuales);
  // Circles and arcs are one class but are filed under separate types, so each map must hold just
  // its own.
  EXPECT_EQ(motor->MapaDeTipo(kTipoCirculo).GetCount(), 1);
  const DWORD arco = sgArco(0, 0, 2, 3 * kPi / 2, kPi / 2);
  auto* a = dynamic_cast<CCurva*>(motor->BuscaEntidad(arco));
  ASSERT_NE(a, nullptr);
  EXPECT_DOUBLE_EQ(a->DameBarrido(), kPi);
  EXPECT_EQ(motor->MapaDeTipo(kTipoArco).GetCount(), 1);
  // By points: the start point gives the radius, the end point only its direction.
  auto* p = dynamic_cast<CCurva*>(motor->BuscaEntidad(sgArco(1, 1, 4, 1, 1, 10)));
  ASSERT_NE(p, nullptr);
  // The start (4, 1) is 3 from the centre (1, 1). The end (1, 10) is 9 away and still gives only
  // the angle pi/2.
  EXPECT_DOUBLE_EQ(p->m_radio, 3);
  EXPECT_DOUBLE_EQ(p->m_anguloInicial, 0);
  EXPECT_DOUBLE_EQ(p->m_anguloFinal, kPi / 2);
}

TEST_F(CurvaMotorTest, TheDrawingArchiveKeepsCirclesAndArcs) {
  motor->AsignaCapaActual(motor->NuevaCapa("0", kCFlagActual));
  const DWORD circulo = sgCirculo(1, 2, 3), arco = sgArco(0, 0, 2, 0.5, 2);
  const auto bytes = kv::test::StoreBytes([&](CArchive& ar) { motor->Serialize(ar); });
  sgDeleteContents();
  // This shows that the entities found after loading come from the archive and are not leftovers.
  ASSERT_EQ(motor->BuscaEntidad(circulo), nullptr);
  {
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    // The block closes the archive, and then the file under it, before the loaded drawing is
    // examined.
    motor->Serialize(ar);
  }
  // The entities are looked up with the ids from before the store, so ids must survive it.
  auto* c = dynamic_cast<CCurva*>(motor->BuscaEntidad(circulo));
  auto* a = dynamic_cast<CCurva*>(motor->BuscaEntidad(arco));
  ASSERT_TRUE(c && a);
  EXPECT_EQ(c->m_radio, 3);
  EXPECT_DOUBLE_EQ(a->DameBarrido(), 1.5);
  // Equal bytes on the second store also cover the layers and other engine data that the checks
  // above do not look at.
  EXPECT_EQ(kv::test::StoreBytes([&](CArchive& ar) { motor->Serialize(ar); }), bytes);
}

}  // namespace
}  // namespace cadtest
