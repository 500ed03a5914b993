// Chart series: their record (version 3 written, 1 and 2 read, newer refused), the ordering and
// ranges the axes rely on, copies, and the points of the series editor's rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "OstrelaBIM/Geometry/Vector.h"
#include "OstrelaCAD/Entities/GraficaSerie.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "Platform/Core/Exception.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace cadtest {
namespace {

// Flattens the points into x, y pairs so a whole series compares with one float vector.
// PuntosAPares gets only a raw pointer, so the buffer must already hold two floats per point.
std::vector<float> Pares(const CGraficaSerie& serie) {
  std::vector<float> pares(2 * serie.puntos.size());
  PuntosAPares(pares.data(), serie.puntos);
  return pares;
}

// Takes the series by plain reference because the one Serialize method both stores and loads.
std::vector<BYTE> Guarda(CGraficaSerie& serie) {
  return kv::test::StoreBytes([&](CArchive& ar) { serie.Serialize(ar); });
}

// The fields every version starts with, then what the older ones carry before their points.
void EscribeCabeceraAntigua(CArchive& ar, short version, const tagLOGDRAWPROP& props) {
  // The casts fix the width of each field in the stream: two bytes for the version and the style,
  // four for the options. The style 3 and options 0x5 are what the reading test looks for
  // afterwards.
  ar << version << CString("Caudal") << CString("Caudal (l/s)") << short(3) << int(0x5);
  // Eight different nonzero bytes, so a reader that skipped too few or too many would show them in
  // the properties that follow.
  const BYTE descartados[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  ar.Write(descartados, sizeof descartados);
  ar.Write(&props, sizeof props);
  // A whole text record stands between the properties and the points. Its length depends on its
  // string, so the points line up only if the reader consumes all of it.
  CTexto texto;
  texto.m_texto = "descartado";
  texto.Serialize(ar);
}

TEST(GraficaSerie, DefaultsAndTheConstructorForCategoryCharts) {
  const CGraficaSerie serie;
  EXPECT_EQ(serie.opciones, kSerieVisible);
  EXPECT_EQ(serie.estiloPunto, 0);
  EXPECT_EQ(serie.propiedades, (tagLOGDRAWPROP{1, 0, 255, 1}));
  EXPECT_TRUE(serie.puntos.empty());
  // The flag picks the coordinate that receives the category index: true counts 0, 1, 2 in y and
  // leaves x at 0, false counts in x and leaves y at 0.
  EXPECT_EQ(Pares(CGraficaSerie(3, true)), (std::vector<float>{0, 0, 0, 1, 0, 2}));
  EXPECT_EQ(Pares(CGraficaSerie(3, false)), (std::vector<float>{0, 0, 1, 0, 2, 0}));
}

TEST(GraficaSerie, Version3RecordByteForByteAndBack) {
  CGraficaSerie vacia;
  vacia.nombre = "A";
  const std::vector<BYTE> bytes = Guarda(vacia);
  // version, "A", "", style, options, properties, n = 0 and nothing after it
  const std::vector<BYTE> esperado = {3, 0, 1, 'A', 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 255, 0, 1, 0, 0, 0, 0, 0};
  // Multi-byte values lie low byte first and a string is its length and its characters. The
  // properties are four two-byte fields, 1, 0, 255 and 1, which take the bytes 1 0 0 0 255 0 1 0.
  EXPECT_EQ(bytes, esperado);

  CGraficaSerie serie;
  serie.nombre = "Presión";
  serie.titulo = "Presión (bar)";
  serie.estiloPunto = 4;
  serie.opciones = kSerieVisible | kSerieRellena;
  // 256 needs both bytes of its field, so a colour narrowed to one byte on either side would come
  // back as 0.
  serie.propiedades = {3, 2, 256, 5};
  const float pares[] = {1, 2.5f, -3, 4};
  PuntosDesdePares(serie.puntos, pares, 2);
  const std::vector<BYTE> completos = Guarda(serie);
  CGraficaSerie leida;
  kv::test::LoadBytes(completos, [&](CArchive& ar) { leida.Serialize(ar); });
  EXPECT_EQ(leida.nombre, serie.nombre);
  EXPECT_EQ(leida.titulo, serie.titulo);
  EXPECT_EQ(leida.estiloPunto, 4);
  EXPECT_EQ(leida.opciones, kSerieVisible | kSerieRellena);
  EXPECT_EQ(leida.propiedades, serie.propiedades);
  EXPECT_EQ(Pares(leida), (std::vector<float>{1, 2.5f, -3, 4}));
  // Storing the loaded series again also catches a field that has no expectation of its own above.
  EXPECT_EQ(Guarda(leida), completos);
}

TEST(GraficaSerie, OlderRecordsDropTheirExtraBytesAndTextAndKeepTheProperties) {
  const tagLOGDRAWPROP props{5, 1, 6, 2};
  const auto version2 = kv::test::StoreBytes([&](CArchive& ar) {
    EscribeCabeceraAntigua(ar, 2, props);
    // Version 2 keeps its points as an int count followed by x, y floats.
    ar << int(2) << 1.5f << 2.0f << 3.0f << -1.0f;
  });
  const auto version1 = kv::test::StoreBytes([&](CArchive& ar) {
    EscribeCabeceraAntigua(ar, 1, props);
    // Version 1 keeps each point as an archived CVector behind an archive count. The third
    // coordinate, 9, has no place in a series point and must not turn up among the pairs.
    const CVector a(1.5, 2.0, 9.0), b(3.0, -1.0, 9.0);
    ar.WriteCount(2);
    ar.WriteObject(&a);
    ar.WriteObject(&b);
  });
  // Both records hold the same points, (1.5, 2) and (3, -1), so one set of expectations serves the
  // two. Each turn loads into a fresh series, so nothing carries over from the other record.
  for (const auto* bytes : {&version2, &version1}) {
    CGraficaSerie serie;
    kv::test::LoadBytes(*bytes, [&](CArchive& ar) { serie.Serialize(ar); });
    EXPECT_EQ(serie.nombre, "Caudal");
    EXPECT_EQ(serie.titulo, "Caudal (l/s)");
    EXPECT_EQ(serie.estiloPunto, 3);
    EXPECT_EQ(serie.opciones, 0x5);
    EXPECT_EQ(serie.propiedades, props);
    EXPECT_EQ(Pares(serie), (std::vector<float>{1.5f, 2, 3, -1}));
  }
}

TEST(GraficaSerie, ANewerVersionAndACountBeyondTheBytesAreRefused) {
  // Only the version is stored, so the refusal has to come before another field is read.
  const auto nueva = kv::test::StoreBytes([&](CArchive& ar) { ar << short(4); });
  CGraficaSerie serie;
  try {
    kv::test::LoadBytes(nueva, [&](CArchive& ar) { serie.Serialize(ar); });
    FAIL() << "a newer version was read";
  } catch (const CArchiveException& e) {
    // The cause is checked because running out of bytes also raises a CArchiveException; badIndex
    // shows that the version was what stopped the load.
    EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
  }
  const auto larga = kv::test::StoreBytes([&](CArchive& ar) {
    ar << short(3) << CString() << CString() << short(0) << int(1);
    const tagLOGDRAWPROP props;
    ar.Write(&props, sizeof props);
    // The count claims 100,000,000 points, 800 million bytes at two floats each, but a single pair
    // follows. The load must end in the archive's own exception; any other type, such as a failed
    // allocation, fails the test.
    ar << int(100000000) << 1.0f << 2.0f;
  });
  EXPECT_THROW(kv::test::LoadBytes(larga, [&](CArchive& ar) { serie.Serialize(ar); }), CArchiveException);
}

TEST(GraficaSerie, PointsSortByXKeepingTheOrderOfEqualXAndTheRangesFollow) {
  CGraficaSerie serie;
  const float pares[] = {3, 30, 1, 10, 1, 11};
  PuntosDesdePares(serie.puntos, pares, 3);
  // Remembers the point (1, 10) by address. Sorting moves it from the second place to the first,
  // ahead of (1, 11), which has the same x and arrived later.
  const CGraficaSeriePunto* segundo = serie.puntos[1].get();
  serie.OrdenarYCalcularRango();
  EXPECT_EQ(Pares(serie), (std::vector<float>{1, 10, 1, 11, 3, 30}));
  EXPECT_EQ(serie.puntos[0].get(), segundo);  // the same point objects, reordered
  EXPECT_EQ(serie.minX, 1);
  EXPECT_EQ(serie.maxX, 3);
  EXPECT_EQ(serie.minY, 10);
  EXPECT_EQ(serie.maxY, 30);
}

// The order as the plain walk gives it: each point goes before the first one placed whose x passes
// it by more than the tolerance, else at the end.
std::vector<float> OrdenDelRecorrido(const std::vector<float>& pares) {
  std::vector<std::array<float, 2>> ordenados;
  for (std::size_t i = 0; i + 1 < pares.size(); i += 2) {
    const float x = pares[i];
    // A difference with NaN compares false, so a NaN x goes to the end and later points walk past
    // it. The result then depends on arrival: 2, NaN, 1 gives 1, 2, NaN, but NaN, 2, 1 gives NaN,
    // 1, 2. An ordinary sort by x would not reproduce this.
    const auto sitio = std::find_if(ordenados.begin(), ordenados.end(), [x](const auto& q) { return q[0] - x > 1e-6; });
    ordenados.insert(sitio, {x, pares[i + 1]});
  }
  std::vector<float> resultado;
  for (const auto& q : ordenados) resultado.insert(resultado.end(), q.begin(), q.end());
  return resultado;
}

TEST(GraficaSerie, OrderingMatchesThePlainWalkAndTakesLongAscendingSeriesAtOnce) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  // The fixed seed and the plain remainders below give the same 200 series on every run.
  std::mt19937 azar(7);
  // x near a few values, a tolerance apart or less, with ties, NaN and infinities among them.
  const float cercanos[] = {1.0f, 1.0000005f, 0.9999995f, 1.000002f, 2.0f, -3.0f, nan, inf, -inf};
  for (int vuelta = 0; vuelta < 200; ++vuelta) {
    std::vector<float> pares;
    const int n = 1 + int(azar() % 40);
    for (int i = 0; i < n; ++i) {
      pares.push_back(cercanos[azar() % std::size(cercanos)]);
      // y is the arrival number, so two points with the same x can still be told apart in the
      // result.
      pares.push_back(float(i));
    }
    CGraficaSerie serie;
    PuntosDesdePares(serie.puntos, pares.data(), n);
    serie.OrdenarYCalcularRango();
    const std::vector<float> esperado = OrdenDelRecorrido(pares), obtenido = Pares(serie);
    ASSERT_EQ(obtenido.size(), esperado.size());
    // NaN is unequal to itself, so comparing the two vectors whole would fail even when they
    // agree; two NaNs in the same place count as a match here.
    for (std::size_t i = 0; i < esperado.size(); ++i)
      ASSERT_TRUE(obtenido[i] == esperado[i] || (std::isnan(obtenido[i]) && std::isnan(esperado[i]))) << vuelta << " " << i;
  }
  // A long series already in order (a walk over every placed point for each one took minutes).
  const int n = 300000;
  std::vector<float> pares;
  for (int i = 0; i < n; ++i) pares.insert(pares.end(), {float(i), float(i % 7)});
  CGraficaSerie serie;
  PuntosDesdePares(serie.puntos, pares.data(), n);
  serie.OrdenarYCalcularRango();
  EXPECT_EQ(Pares(serie), pares);
  // A float holds whole numbers exactly up to 16,777,216, so 299,999 can be compared for equality.
  EXPECT_EQ(serie.maxX, float(n - 1));
}

TEST(GraficaSerie, CategoryRangesCoverTheValueAxisOnlyAndKeepTheOrder) {
  CGraficaSerie serie;
  const float enX[] = {0, 5, 1, -2, 2, 7};
  PuntosDesdePares(serie.puntos, enX, 3);
  serie.CalcularRangoCategorias(0);
  EXPECT_EQ(Pares(serie), (std::vector<float>{0, 5, 1, -2, 2, 7}));
  EXPECT_EQ(serie.minX, 0);
  EXPECT_EQ(serie.maxX, 0);
  EXPECT_EQ(serie.minY, -2);
  EXPECT_EQ(serie.maxY, 7);
  const float enY[] = {4, 0, -1, 1};
  PuntosDesdePares(serie.puntos, enY, 2);
  // The argument names the category axis: 0 ranges the y values and 1 the x values. The same
  // series had y from -2 to 7 a moment ago, so the zeros below show that the category axis is
  // reset and not left as it was.
  serie.CalcularRangoCategorias(1);
  EXPECT_EQ(serie.minX, -1);
  EXPECT_EQ(serie.maxX, 4);
  EXPECT_EQ(serie.minY, 0);
  EXPECT_EQ(serie.maxY, 0);
}

// A value that is not finite is not drawn, so it stays out of the ranges, first point or not.
TEST(GraficaSerie, RangesLeaveOutValuesThatAreNotFinite) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  CGraficaSerie serie;
  // Each coordinate is judged on its own: (4, inf) adds nothing to the y range, yet its x is still
  // the maximum 4.
  const float pares[] = {nan, nan, 2, 5, 4, inf, 3, 1};
  PuntosDesdePares(serie.puntos, pares, 4);
  serie.OrdenarYCalcularRango();
  EXPECT_EQ(serie.minX, 2);
  EXPECT_EQ(serie.maxX, 4);
  EXPECT_EQ(serie.minY, 1);
  EXPECT_EQ(serie.maxY, 5);
  // Points with values that are not finite stay in the series; only the ranges pass over them.
  ASSERT_EQ(serie.puntos.size(), 4u);
  const float barras[] = {0, nan, 1, 2, 2, -inf, 3, 6};
  PuntosDesdePares(serie.puntos, barras, 4);
  serie.CalcularRangoCategorias(0);
  EXPECT_EQ(serie.minY, 2);
  EXPECT_EQ(serie.maxY, 6);
  // With no finite value at all the range falls back to 0 to 0, replacing the 2 to 6 of the
  // previous call.
  const float ningunFinito[] = {0, nan};
  PuntosDesdePares(serie.puntos, ningunFinito, 1);
  serie.CalcularRangoCategorias(0);
  EXPECT_EQ(serie.minY, 0);
  EXPECT_EQ(serie.maxY, 0);
}

TEST(GraficaSerie, CopiesAreIndependentAndCopiarSeriesSkipsOtherObjects) {
  CGraficaSerie serie;
  serie.nombre = "S";
  serie.estiloPunto = 7;
  const float pares[] = {1, 2};
  PuntosDesdePares(serie.puntos, pares, 1);
  const CVector intruso;
  std::vector<std::unique_ptr<CGraficaSerie>> copias;
  // The same series listed twice gives two separate copies. The result is 1 with two copies made,
  // so it is not their count.
  EXPECT_EQ(CopiarSeries({&serie, &intruso, &serie}, copias), 1);
  ASSERT_EQ(copias.size(), 2u);
  EXPECT_EQ(copias[0]->nombre, "S");
  EXPECT_EQ(copias[0]->estiloPunto, 7);
  copias[0]->puntos[0]->x = 99;
  EXPECT_EQ(serie.puntos[0]->x, 1);
}

TEST(GraficaSerie, EditorRowsBecomePointsByValueKindAndCategoryAxis) {
  const std::vector<std::array<CString, 2>> filas = {{"1", "10"}, {"2", "20"}};
  struct Caso {
    int tipos, eje;
    std::vector<float> pares;
  };
  // With kind 0 both columns are read as numbers. With kind 1 the row number takes the place of
  // the category coordinate: axis 1 keeps the first column as x and counts in y, axis 0 counts in
  // x and keeps the second column as y.
  const Caso casos[] = {{0, 0, {1, 10, 2, 20}}, {1, 1, {1, 0, 2, 1}}, {1, 0, {0, 10, 1, 20}}};
  for (const Caso& c : casos) {
    CGraficaSerie serie;
    serie.PuntosDesdeFilas(filas, c.tipos, c.eje);
    EXPECT_EQ(Pares(serie), c.pares) << c.tipos << " " << c.eje;
  }
}

}  // namespace
}  // namespace cadtest
