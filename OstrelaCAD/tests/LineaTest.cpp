// The line and polyline entity: constructors, storage (current and old records), transforms,
// measures, equality and SVG output.
#include <gtest/gtest.h>

#include <cmath>
#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/Punto.h"
#include "OstrelaCAD/tests/ArbolPrueba.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/File.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Runs the given writer on a storing archive and hands back the bytes. Whole objects and
// hand-written records both go through it, so their bytes can be reloaded or compared in the same
// way.
std::vector<BYTE> Escribe(const std::function<void(CArchive&)>& escribe) { return kv::test::StoreBytes(escribe); }

// Loads one object of the given class from the bytes. The caller owns the raw pointer, which is
// why the tests put it in a unique_ptr at once. A malformed record leaves here as a
// CArchiveException, and some tests expect exactly that.
CObject* LeeObjeto(const std::vector<BYTE>& bytes, const CRuntimeClass* clase) {
  CMemFile file(bytes.data(), UINT(bytes.size()));
  CArchive ar(&file, CArchive::load);
  return ar.ReadObject(clase);
}

const tagLOGDRAWPROP kProps{3, 1, 5, 2};

// CPunto records after a hand-written CLinea class tag: the archive's numbering then has the
// CLinea class at 1, the line at 2, the CPunto class at 3.
void EscribePuntos(CArchive& ar, std::initializer_list<std::array<double, 3>> puntos) {
  bool primero = true;
  for (const auto& p : puntos) {
    if (primero) {
      // A class is spelled out only the first time: tag, schema 0, name length, then the six
      // letters without a terminator. The length and the byte count of the Write must stay equal,
      // or the reader takes point data for part of the name.
      ar << WORD(kv::archive::kNewClassTag) << WORD(0) << WORD(6);
      ar.Write("CPunto", 6);
    } else {
      // Later points refer back to class number 3. That holds only when the caller has written the
      // line's own class tag before, with no other object between; otherwise the number would name
      // something else.
      ar << WORD(kv::archive::kClassTag | 3);
    }
    primero = false;
    // After its tag a point record is just three doubles, 24 bytes.
    ar << p[0] << p[1] << p[2];
  }
}

}  // namespace

TEST(Linea, RoundedRectangleAlwaysHas36VerticesAndTheRectangleAsExtents) {
  // Radius 0 is the degenerate case: the corner vertices fall together, yet the count has to stay
  // at 36, nine for each corner.
  for (double radio : {0.0, 0.5, 2.0}) {
    CLinea linea(CLinea::Rectangulo{0, 10, 20, 0}, radio);
    ASSERT_EQ(linea.DameNumeroPuntos(), 36) << radio;
    EXPECT_TRUE(linea.m_flags & kEFlagCerrada);
    EXPECT_EQ(linea.m_extension[0], 0);
    EXPECT_EQ(linea.m_extension[1], 10);
    EXPECT_EQ(linea.m_extension[2], 20);
    EXPECT_EQ(linea.m_extension[3], 0);
    const auto& v = linea.Vertices();
    EXPECT_DOUBLE_EQ(v[0].y, 10 - radio);
    // Vertex 9 opens the second group of nine, where the top side begins one radius in from the
    // left. With radius 2 it is at x = 2.
    EXPECT_DOUBLE_EQ(v[9].x, radio);
    EXPECT_DOUBLE_EQ(v[19].y, 10 - radio);
    EXPECT_DOUBLE_EQ(v[28].x, radio);
    // The corner arc ends a step short of the straight side.
    EXPECT_NEAR(v[8].x, radio - radio * std::cos(7 * kPi / 16), 1e-12);
  }
}

TEST(Linea, StoredAndReloadedIsByteIdentical) {
  // Up to two vertices lie inside the line, more in a buffer of their own.
  const double puntos[] = {0, 0, 1.5, 3.25, -2, 0.125, 7, 7, 7, 1e-9, 2e9, -3};
  // One and two vertices exercise the inner storage, three and four the separate buffer, so both
  // sides of the limit are covered.
  for (const int n : {1, 2, 3, 4}) {
    SCOPED_TRACE(n);
    CLinea linea(CLinea::PuntosXYZ{puntos, n}, &kProps, kEFlagCerrada | kEFlagSuavizada);
    linea.m_id = 42;
    linea.m_hipervinculo = "https://example.org/plano";
    // The cast to CObject selects the object form of the operator, which puts the class tag in
    // front of the data. ReadObject needs that tag to know what to create.
    const auto bytes = Escribe([&](CArchive& ar) { ar << static_cast<const CObject*>(&linea); });
    std::unique_ptr<CObject> leido(LeeObjeto(bytes, RUNTIME_CLASS(CLinea)));
    auto* otra = dynamic_cast<CLinea*>(leido.get());
    ASSERT_NE(otra, nullptr);
    EXPECT_EQ(otra->DameNumeroPuntos(), n);
    EXPECT_EQ(otra->m_id, 42u);
    // Storing the reloaded line again and comparing bytes covers every stored field at once,
    // including the hyperlink, which has no check of its own here.
    EXPECT_EQ(Escribe([&](CArchive& ar) { ar << static_cast<const CObject*>(otra); }), bytes);
  }
}

TEST(Linea, SchemaZeroRecordOfThreePointsLoadsThreeVerticesAndKeepsItsClosedBit) {
  // A record as old files have it: the class tag with schema 0, the base, then a CPunto list.
  CLinea base;
  base.m_flags = kEFlagCerrada;
  base.m_id = 7;
  const auto bytes = Escribe([&](CArchive& ar) {
    ar << WORD(kv::archive::kNewClassTag) << WORD(0) << WORD(6);
    ar.Write("CLinea", 6);
    // The qualified call writes the base part alone. Calling Serialize on the line itself would go
    // to the line's own version and add vertices in the current layout, which does not belong in a
    // schema 0 record.
    base.CEntidad::Serialize(ar);
    ar.WriteCount(3);
    EscribePuntos(ar, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
  });
  std::unique_ptr<CObject> leido;
  // Caught here so that a failed load reports the archive's cause code.
  try {
    leido.reset(LeeObjeto(bytes, RUNTIME_CLASS(CLinea)));
  } catch (CArchiveException& e) {
    FAIL() << "archive error " << int(e.m_cause);
  }
  auto* linea = dynamic_cast<CLinea*>(leido.get());
  ASSERT_NE(linea, nullptr);
  ASSERT_EQ(linea->DameNumeroPuntos(), 3);
  EXPECT_EQ(linea->Vertices()[2].z, 9);
  EXPECT_TRUE(linea->m_flags & kEFlagCerrada);
  // The extents are not in the hand-written vertex list, so they must agree with the points: the
  // smallest x is 1 and the largest y is 8.
  EXPECT_EQ(linea->m_extension[0], 1);
  EXPECT_EQ(linea->m_extension[1], 8);
}

TEST(Linea, SchemaZeroRecordOfTwoPointsLosesTheClosedBitAndForeignObjectsAreRefused) {
  CLinea base;
  base.m_flags = kEFlagCerrada;
  // Builds a two-point old record whose second element is the caller's choice, so the same bytes
  // up to there serve for a valid point and for a wrong class.
  auto record = [&](const CObject& segundo) {
    return Escribe([&](CArchive& ar) {
      ar << WORD(kv::archive::kNewClassTag) << WORD(0) << WORD(6);
      ar.Write("CLinea", 6);
      base.CEntidad::Serialize(ar);
      ar.WriteCount(2);
      EscribePuntos(ar, {{1, 2, 3}});
      ar.WriteObject(&segundo);
    });
  };
  std::unique_ptr<CObject> leido(LeeObjeto(record(CPunto(4, 5, 6)), RUNTIME_CLASS(CLinea)));
  // The base was stored with the closed bit set, so the load itself clears it for two points; with
  // three points it stays.
  EXPECT_FALSE(static_cast<CLinea*>(leido.get())->m_flags & kEFlagCerrada);
  EXPECT_THROW(LeeObjeto(record(CLinea(0, 0, 1, 1)), RUNTIME_CLASS(CLinea)), CArchiveException);
}

TEST(Linea, TruncatedOrOversizedVertexCountIsAnArchiveError) {
  CLinea linea(0, 0, 1, 1, &kProps);
  auto bytes = Escribe([&](CArchive& ar) { ar << static_cast<const CObject*>(&linea); });
  // The count sits before the 48 vertex bytes: claim a million vertices.
  const std::size_t posicionCuenta = bytes.size() - 48 - 4;
  // Third byte of a little-endian count. The stored 2 becomes 0x0F0002, or 983042, with only 48
  // bytes behind it, so the load has to fail instead of filling that many vertices.
  bytes[posicionCuenta + 2] = 0x0F;
  EXPECT_THROW(LeeObjeto(bytes, RUNTIME_CLASS(CLinea)), CArchiveException);
}

TEST(Linea, ClosedBitOfTheConstructors) {
  const double dos[] = {0, 0, 0, 1, 1, 0};
  const double dosW[] = {0, 0, 0, 1, 1, 1, 0, 1};
  EXPECT_TRUE(CLinea(CLinea::PuntosXYZ{dos, 2}, &kProps, kEFlagCerrada).m_flags & kEFlagCerrada);
  // The same two points and flag as above, but given with four coordinates each: this constructor
  // drops the closed bit for two points, as the one taking a list does.
  EXPECT_FALSE(CLinea(CLinea::PuntosXYZW{dosW, 2}, &kProps, kEFlagCerrada).m_flags & kEFlagCerrada);
  CObList lista;
  CPunto a(0, 0, 0), b(1, 1, 0);
  lista.AddTail(&a);
  lista.AddTail(&b);
  EXPECT_FALSE(CLinea(lista, &kProps, kEFlagCerrada).m_flags & kEFlagCerrada);
  // The rectangle is closed by its shape: flags of 0 are passed and the bit is still set.
  EXPECT_TRUE(CLinea(CLinea::Rectangulo{0, 1, 1, 0}, &kProps, 0).m_flags & kEFlagCerrada);
}

TEST(Linea, BulgePolyline) {
  const double rectos[] = {0, 0, 0, 1, 0, 1e-7, 1, 1, 0};
  // Each triple is x, y and bulge. The bulge of 1e-7 on the second vertex is small enough to count
  // as straight, so no arc points are added and three vertices remain.
  CLinea recta{CLinea::LwPolilinea{rectos, 3}};
  ASSERT_EQ(recta.DameNumeroPuntos(), 3);
  EXPECT_EQ(recta.Vertices()[1].x, 1);
  EXPECT_EQ(recta.Vertices()[2].y, 1);

  // A quarter circle from (1, 0) to (0, 1) about the origin: 12 arc points, then the end.
  const double cuarto[] = {1, 0, std::tan(kPi / 8), 0, 1, 0};
  CLinea arco{CLinea::LwPolilinea{cuarto, 2}};
  // Arc points come at fiftieths of a full turn, 7.2 degrees apart. A quarter turn holds 12.5 such
  // steps, so 12 whole ones fit, and with the start and the exact end that makes 14. The bulge is
  // the tangent of a quarter of the arc's angle, here 90 / 4 = 22.5 degrees.
  ASSERT_EQ(arco.DameNumeroPuntos(), 14);
  for (const auto& v : arco.Vertices()) EXPECT_NEAR(std::hypot(v.x, v.y), 1, 1e-9);
  EXPECT_NEAR(arco.Vertices()[1].y, std::sin(2 * kPi / 50), 1e-9);

  // Elevation along an upside-down extrusion lands below the plane, mirrored in x.
  CLinea::LwPolilinea abajo{rectos, 2};
  // With the normal pointing down, the second point (1, 0) goes to x = -1, and the elevation of 2
  // measured along that normal gives z = -2.
  abajo.extrusion[2] = -1;
  abajo.elevacion = 2;
  CLinea invertida{abajo};
  EXPECT_NEAR(invertida.Vertices()[1].x, -1, 1e-12);
  EXPECT_NEAR(invertida.Vertices()[1].z, -2, 1e-12);
}

TEST(Linea, RegularPolygonAndCircle) {
  CLinea cuadrado;
  // The two points are the ends of the first side, and the polygon grows to the left of it. The
  // height comes from the first point alone: the second has z = 9, yet all vertices are at 5.
  cuadrado.HacerPoligonoRegular({0, 0, 5, 1}, {1, 0, 9, 1}, 4);
  ASSERT_EQ(cuadrado.DameNumeroPuntos(), 4);
  const double esperado[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(cuadrado.Vertices()[std::size_t(i)].x, esperado[i][0], 1e-9);
    EXPECT_NEAR(cuadrado.Vertices()[std::size_t(i)].y, esperado[i][1], 1e-9);
    EXPECT_EQ(cuadrado.Vertices()[std::size_t(i)].z, 5);
  }
  EXPECT_NEAR(cuadrado.DameArea(), 1, 1e-9);

  CLinea circulo;
  circulo.HacerCircunferencia({2, 3, 1, 1}, 2);
  ASSERT_EQ(circulo.DameNumeroPuntos(), 50);
  // The first vertex is the centre moved by the radius along x: 2 + 2 = 4, with y unchanged at 3.
  EXPECT_EQ(circulo.Vertices()[0].x, 4);
  EXPECT_EQ(circulo.Vertices()[0].y, 3);
  EXPECT_TRUE(circulo.EsPolilineaCerrada());
}

TEST(Linea, MeasuresAndSegments) {
  CLinea vacia;
  // Filled with nines so that the zero checked below must have been written by the call, even
  // though it returns false.
  double e[4] = {9, 9, 9, 9};
  EXPECT_FALSE(vacia.CalcularExtension(e));
  EXPECT_EQ(e[0], 0);
  EXPECT_EQ(vacia.DameLongitud(), 0);
  EXPECT_TRUE(vacia.EsNula());

  const double dos[] = {0, 0, 0, 3, 4, 0};
  CLinea cerradaDeDos(CLinea::PuntosXYZ{dos, 2}, &kProps, kEFlagCerrada);
  EXPECT_EQ(cerradaDeDos.DameLongitud(), 5);  // one segment, not two
  cad::PuntoMundo p;
  // On a closed line an index past either end wraps round: 2 gives vertex 0 and -1 gives the last
  // one. The open line further down refuses index 2.
  EXPECT_TRUE(cerradaDeDos.DameVertice(2, p));
  EXPECT_EQ(p.x, 0);
  EXPECT_TRUE(cerradaDeDos.DameVertice(-1, p));
  EXPECT_EQ(p.x, 3);
  EXPECT_FALSE(CLinea(CLinea::PuntosXYZ{dos, 2}, &kProps, 0).DameVertice(2, p));

  CLinea rect(CLinea::Rectangulo{0, 2, 3, 0}, &kProps);
  // Sides of 3 and 2 give 10 only if the closing segment from the last vertex to the first is
  // counted.
  EXPECT_EQ(rect.DameLongitud(), 10);
  EXPECT_EQ(rect.DameArea(), 6);
  EXPECT_EQ(rect.DameTipo(), kTipoPolilinea);
  EXPECT_EQ(CLinea(0, 0, 1, 1).DameTipo(), kTipoLinea);
  EXPECT_FALSE(CLinea(0, 0, 1, 1).PuedeDescomponerse());
  EXPECT_TRUE(rect.PuedeBorrarVertice(nullptr));
}

TEST(Linea, EndMovesAndTransforms) {
  CLinea linea(0, 0, 10, 0);
  // The first point picks the end to move and the second says where it goes. A miss of 0.0005 is
  // accepted and one of 0.001 is not, so the tolerance lies between them.
  EXPECT_TRUE(linea.MoverExtremo({10.0005, 0, 0, 1}, {10, 5, 0, 1}));
  EXPECT_EQ(linea.Vertices()[1].y, 5);
  EXPECT_FALSE(linea.MoverExtremo({0.001, 0, 0, 1}, {9, 9, 0, 1}));
  EXPECT_EQ(linea.Vertices()[0].x, 0);

  const double c[3] = {0, 0, 0};
  CLinea giro(1, 0, 2, 0);
  giro.Rotar(c, kPi / 2);
  EXPECT_NEAR(giro.Vertices()[1].y, 2, 1e-12);
  // The extents must follow the turned vertices: (2, 0) has gone to (0, 2), so the top is now 2.
  EXPECT_NEAR(giro.m_extension[1], 2, 1e-12);

  CLinea espejo(1, 1, 2, 3);
  const double a[3] = {0, 0, 0}, b[3] = {0, 1, 0};
  espejo.Simetria(a, b);
  EXPECT_NEAR(espejo.Vertices()[1].x, -2, 1e-12);
  EXPECT_NEAR(espejo.Vertices()[1].y, 3, 1e-12);

  CLinea movida(0, 0, 1, 1);
  const double d[3] = {1, 2, 3};
  movida.Mover(d);
  EXPECT_EQ(movida.Vertices()[0].z, 3);
  EXPECT_EQ(movida.m_extension[3], 2);
}

TEST(Linea, EqualityAcceptsTheReverseOrder) {
  const double ida[] = {0, 0, 0, 1, 0, 0, 1, 1, 0};
  const double vuelta[] = {1, 1, 0, 1, 0, 0, 0, 0, 0};
  const double otra[] = {1, 1, 0, 0, 0, 0, 1, 0, 0};
  // The third line has the same points, but starting at (1, 1) and passing through (0, 0) next.
  // That is neither the first order nor its reverse, so it must differ.
  CLinea a(CLinea::PuntosXYZ{ida, 3}, &kProps), b(CLinea::PuntosXYZ{vuelta, 3}, &kProps), c(CLinea::PuntosXYZ{otra, 3}, &kProps);
  EXPECT_TRUE(a.EsIgual(b));
  EXPECT_FALSE(a.EsIgual(c));
}

TEST(Linea, SvgElements) {
  CString salida;
  // The double nearest to 1.005 lies slightly below it, hence 1.00 and not 1.01. The line join
  // goes inside the closing quote of the caller's style.
  CLinea(0, 0, 1.005, 2, &kProps).ExportarSVG(salida, "style=\"stroke: red;\"");
  EXPECT_STREQ(salida, "\t<line style=\"stroke: red; stroke-linejoin: round;\" x1=\"0.00\" y1=\"0.00\" x2=\"1.00\" y2=\"2.00\"/>\r\n");
  salida.Empty();
  // A closed line becomes a path ended by Z, so the first vertex is not repeated. The y values are
  // written as they are, without a flip.
  CLinea(CLinea::Rectangulo{0, 1, 1, 0}, &kProps).ExportarSVG(salida, "style=\"s\"");
  EXPECT_STREQ(salida, "\t<path d=\"M0.00,0.00 L1.00,0.00 L1.00,1.00 L0.00,1.00 Z\" style=\"s stroke-linejoin: round;\"/>\r\n");
  salida.Empty();
  CLinea().ExportarSVG(salida, "style=\"s\"");
  EXPECT_TRUE(salida.IsEmpty());
  EXPECT_EQ(CLinea(0, 0, 1, 1, &kProps).PropiedadesSVG().estiloRelleno, 0);
}

TEST(Linea, InformationRows) {
  kv::ModuleScope scope(cad::CadModule());
  cadtest::ArbolPrueba t;
  const HTREEITEM dos = t.arbol.InsertItem("dos");
  CLinea(0, 0, 3, 4, &kProps).InformacionEnArbolClase(t.arbol, dos);
  const auto filas = t.Filas(dos);
  ASSERT_EQ(filas.size(), 3u);  // length, angle, points
  EXPECT_EQ(t.Imagen(filas[0]), 55);
  EXPECT_EQ(t.Imagen(filas[1]), 50);
  // Only the label is compared, which leaves the number's format free.
  EXPECT_EQ(CString(t.Texto(filas[0]).Left(10)), "Longitud: ");
  EXPECT_EQ(t.Texto(filas[2]), "Puntos (2)");
  const auto puntos = t.Filas(filas[2]);
  ASSERT_EQ(puntos.size(), 2u);
  EXPECT_EQ(t.Imagen(puntos[1]), 45);
  // Rows count from zero, so the second point is 01.
  EXPECT_EQ(CString(t.Texto(puntos[1]).Left(8)), "01: (X=3");

  const HTREEITEM rect = t.arbol.InsertItem("rect");
  CLinea(CLinea::Rectangulo{0, 1, 1, 0}, &kProps).InformacionEnArbolClase(t.arbol, rect);
  const auto filasRect = t.Filas(rect);
  ASSERT_EQ(filasRect.size(), 3u);  // length, area, points
  EXPECT_EQ(t.Imagen(filasRect[1]), 56);
  const HTREEITEM vacia = t.arbol.InsertItem("vacia");
  CLinea().InformacionEnArbolClase(t.arbol, vacia);
  EXPECT_EQ(t.Filas(vacia).size(), 1u);
}
