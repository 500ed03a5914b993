// The chart entity: placing it through the exports, its series and axis extremes, the setters,
// its record (written and read byte for byte, older versions with defaults, also inside a whole
// drawing, newer refused), the frame's geometry and snaps, copies, and the engine refreshing charts
// after loads, copies and a change of background.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <functional>
#include <memory>
#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/Redondeo.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Grafica.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "Platform/Core/Exception.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace cadtest {
namespace {

// Each test starts with a layer of its own as the current one, which is where the charts it places
// end up.
class GraficaTest : public ToleranceEngineTest {
 protected:
  void SetUp() override {
    // The base goes first because the lines after it already use motor.
    ToleranceEngineTest::SetUp();
    m_capa = motor->NuevaCapa("Graficas", 0);
    motor->AsignaCapaActual(m_capa);
  }
  // Looks the chart up by id on each call and gives null both for an unknown id and for an entity
  // of another class.
  CGrafica* Grafica(DWORD id) { return dynamic_cast<CGrafica*>(motor->BuscaEntidad(id)); }
  // Many expected coordinates below rest on this frame, x from 0 to 20 and y from 0 to 10.
  DWORD NuevaGrafica(int tipo = kGraficaLineas) { return sgGrafica(0, 0, 20, 10, tipo); }
  CCapa* m_capa = nullptr;
};

// Gives the colour of the first pen in the display list, or null if the list has none. The pointer
// leads into the list itself, so callers ask again after anything that may rebuild the chart.
const COLORREF* ColorPrimeraPluma(const CGrafica& g) {
  for (const auto& objeto : g.ListaDibujo().Objetos())
    if (const auto* pluma = dynamic_cast<const CDrawingObjectPen*>(objeto.get())) return &pluma->m_color;
  return nullptr;
}

TEST_F(GraficaTest, PlacedChartsHaveTheirKindFlagsFittedTextsAndDefaults) {
  // The corners are given in reverse, upper right first. The chart must still store them from the
  // lower left, going round through the lower right.
  const DWORD id = sgGrafica(20, 10, 0, 0, kGraficaBarras);
  CGrafica* g = Grafica(id);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->DameTipo(), kTipoGrafica);
  EXPECT_EQ(g->DameImagen(), 15);
  EXPECT_EQ(g->DameBitTipo(), 0x800u);
  EXPECT_TRUE(g->EsDeClase(kClaseGrafica));
  // Masking and comparing with the same value requires both bits at once; a plain nonzero test
  // would pass with either one.
  EXPECT_EQ(g->m_flags & 0x4001u, 0x4001u);
  EXPECT_EQ(g->m_tipoGrafica, kGraficaBarras);
  EXPECT_EQ(g->m_capa, m_capa);
  const double esquinas[4][2] = {{0, 0}, {20, 0}, {20, 10}, {0, 10}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(g->m_esquinas[i].x, esquinas[i][0]);
    EXPECT_DOUBLE_EQ(g->m_esquinas[i].y, esquinas[i][1]);
  }
  // Heights from the smaller side, 10.
  EXPECT_DOUBLE_EQ(g->m_textoTitulo.m_altura, 0.5);
  // With a smaller side of 10, the chart title takes 5 % of it, the axis titles 3 %, and the
  // labels and the legend 2 %: 0.5, 0.3 and 0.2.
  EXPECT_DOUBLE_EQ(g->m_textoTituloEjeX.m_altura, 0.3);
  EXPECT_DOUBLE_EQ(g->m_textoEtiquetas.m_altura, 0.2);
  EXPECT_DOUBLE_EQ(g->m_textoLeyenda.m_altura, 0.2);
  EXPECT_EQ(g->m_titulos[kTituloGrafica], "TÍTULO DE LA GRÁFICA");
  EXPECT_EQ(g->m_titulos[kTituloEjeY], "TÍTULO DEL EJE Y");
  EXPECT_EQ(g->m_nMaximoDivisiones[1], 10);
  EXPECT_EQ(g->m_propiedadesDivisiones[0], (tagLOGDRAWPROP{254, 0, 254, 0}));
  EXPECT_EQ(g->m_posicionLeyenda, kLeyendaDerecha);
  CString tip;
  g->DameTooltip(tip, CString());
  EXPECT_NE(tip.Find("TÍTULO DE LA GRÁFICA"), -1);
}

TEST_F(GraficaTest, SeriesColoursOutOfRangeBecome8AndNullValuesGiveAnEmptySeries) {
  const DWORD id = NuevaGrafica();
  // The null pointer wins over the count of 5, so no point is read. The cast picks one of the
  // overloads for float and double values, between which a bare null would be ambiguous. The
  // colours 0 and 300 are both out of range and both become 8.
  sgAddSerie(id, "A", "Serie A", static_cast<const double*>(nullptr), 5, 2, 0, 1, 300, 1);
  CGrafica* g = Grafica(id);
  ASSERT_EQ(g->m_series.size(), 1u);
  EXPECT_TRUE(g->m_series[0]->puntos.empty());
  EXPECT_EQ(g->m_series[0]->propiedades, (tagLOGDRAWPROP{8, 1, 8, 1}));
  EXPECT_EQ(g->m_series[0]->opciones, kSerieVisible);
  const float valores[] = {2, 1, 1, 3};
  // Colours 257 and 256 are accepted although 300 is not, and 257 comes out as kPorBloque. The
  // last argument becomes the options exactly as given, where sgAddSerie leaves kSerieVisible.
  sgAddSerieEx(id, "B", "", valores, 2, 0, 257, 0, 256, 1, kSerieSuavizada);
  ASSERT_EQ(g->m_series.size(), 2u);
  EXPECT_EQ(g->m_series[1]->opciones, kSerieSuavizada);
  EXPECT_EQ(g->m_series[1]->propiedades.colorLinea, kPorBloque);
  EXPECT_EQ(g->m_series[1]->puntos[0]->x, 1);  // sorted by x
}

TEST_F(GraficaTest, FreeExtremesStartFromTheFirstSeriesAndFixedOnesStay) {
  const DWORD id = NuevaGrafica();
  CGrafica* g = Grafica(id);
  // The empty series comes first and counts as a range from 0 to 0. That is why both minima stay
  // at 0 after the next series, whose own values begin at x = 1 and y = 5.
  sgAddSerie(id, "vacia", "", static_cast<const double*>(nullptr), 0, 0, 1, 0, 1, 1);
  const double valores[] = {1, 5, 2, 8, 3, 6};
  sgAddSerie(id, "llena", "", valores, 3, 0, 1, 0, 1, 1);
  EXPECT_DOUBLE_EQ(g->m_minimo[1], 0);
  EXPECT_DOUBLE_EQ(g->m_maximo[1], 8);
  EXPECT_DOUBLE_EQ(g->m_minimo[0], 0);
  EXPECT_DOUBLE_EQ(g->m_maximo[0], 3);

  sgSetMaximoValorEje(id, 1, 100.0);
  EXPECT_EQ(g->m_maximoFijo[1], 1);
  EXPECT_EQ(g->m_maximoFijo[0], 0);
  // The point (-4, 200) tries both kinds of extreme. Its y would raise the maximum to 200 but that
  // one is fixed at 100, while the free x minimum moves down to -4 and the x maximum stays at 3.
  const double mas[] = {-4, 200};
  sgAddSerie(id, "mas", "", mas, 1, 0, 1, 0, 1, 1);
  EXPECT_DOUBLE_EQ(g->m_maximo[1], 100);
  EXPECT_DOUBLE_EQ(g->m_minimo[0], -4);
  EXPECT_DOUBLE_EQ(g->m_maximo[0], 3);
}

TEST_F(GraficaTest, SettersWriteTheirFieldsAndIgnoreOtherEntities) {
  const DWORD id = NuevaGrafica();
  CGrafica* g = Grafica(id);
  // Rebuilds the chart first, so that the mark checked below is the one the setter leaves and not
  // one remaining from placing the chart.
  g->Recalcular();
  sgSetNMaximoDivisiones(id, 0, 7.9);
  EXPECT_EQ(g->m_nMaximoDivisiones[0], 7);
  EXPECT_EQ(g->m_recalcular, 1);
  // An axis number of 5 writes to index 1, the y axis, so it does not reach outside the
  // two-element arrays.
  sgSetTipoEje(id, 5, kEscalaLogaritmica, 10.0);
  EXPECT_EQ(g->m_tipoEje[1], kEscalaLogaritmica);
  EXPECT_DOUBLE_EQ(g->m_parametroEje[1], 10.0);
  // The single colour 3 goes into both the line and the fill colour. The other axis keeps its
  // default pen, which shows that the setter touches one index only.
  sgSetDrawPropertiesDivisiones(id, 0, 3, 2);
  EXPECT_EQ(g->m_propiedadesDivisiones[0], (tagLOGDRAWPROP{3, 2, 3, 0}));
  EXPECT_EQ(g->m_propiedadesDivisiones[1], (tagLOGDRAWPROP{254, 0, 254, 0}));
  // The face name is cut to 31 characters, which leaves room for the closing NUL in the font's
  // 32-character field.
  sgSetTextPropertiesTituloEje(id, 1, 0.4, "Courier New con un nombre de cara demasiado largo", 0x2000, 1, 1, 0, 1, 5);
  EXPECT_DOUBLE_EQ(g->m_textoTituloEjeY.m_altura, 0.4);
  EXPECT_EQ(CString(g->m_textoTituloEjeY.m_fuente.lfFaceName).GetLength(), 31);
  EXPECT_EQ(g->m_textoTituloEjeY.m_fuente.lfWeight, 700);
  EXPECT_EQ(g->m_textoTituloEjeY.m_fuente.lfItalic, 1);
  EXPECT_EQ(g->m_textoTituloEjeY.m_fuente.lfStrikeOut, 1);
  EXPECT_EQ(g->m_textoTituloEjeY.m_flags, 0x2000u);
  EXPECT_EQ(g->m_textoTituloEjeY.m_props.colorLinea, 5);
  sgSetTituloEjeX(id, 1, "Caudal");
  // The second argument sets whether the title shows, and the string must also reach the text
  // object that draws it.
  EXPECT_EQ(g->m_mostrarTitulo[kTituloEjeX], 1);
  EXPECT_EQ(g->m_textoTituloEjeX.m_texto, "Caudal");

  auto* linea = new CLinea(0, 0, 1, 1);
  // The engine takes the line from here on; the test does not delete it.
  const DWORD idLinea = motor->AnadeEntidad(linea);
  // These calls receive the id of an entity that is not a chart. They must find that out before
  // writing chart fields, and must not fall back on the chart that is also in the drawing.
  sgSetNMaximoDivisiones(idLinea, 0, 3);
  sgSetTituloGrafica(idLinea, 1, "x");
  sgAddCategoria(idLinea, "x");
  EXPECT_EQ(g->m_nMaximoDivisiones[0], 7);
  EXPECT_TRUE(g->m_categorias.empty());
}

// The API's edge cases, each on a fresh chart and a line beside it: what the call leaves in the
// chart, and a setter given the line's id changes neither.
TEST_F(GraficaTest, ApiEdgeCasesLeaveTheChartAsTheTableSays) {
  // One row of the table: the call to make, and a check that gets a copy of the chart from before
  // the call beside the chart as it is after it.
  struct Caso {
    const char* nombre;
    std::function<void(DWORD grafica, DWORD linea)> llamada;
    std::function<void(const CGrafica& antes, const CGrafica& despues)> comprueba;
  };
  // NaN has no integer value and 1e300 lies beyond the range of any integer type, so a plain
  // conversion of either would be undefined. The table expects 0 for the first and the limit
  // kLimiteDispositivo for the second.
  const Caso casos[] = {
      {"Y maximum only", [](DWORD g, DWORD) { sgSetMaximoValorEje(g, 1, 100.0); },
       [](const CGrafica& antes, const CGrafica& g) {
         EXPECT_DOUBLE_EQ(g.m_maximo[1], 100);
         EXPECT_EQ(g.m_maximoFijo[1], 1);
         EXPECT_EQ(g.m_maximoFijo[0], 0);
         // Compared with the earlier copy and not with a number, since the point is that fixing y
         // leaves x alone.
         EXPECT_DOUBLE_EQ(g.m_maximo[0], antes.m_maximo[0]);
       }},
      {"null values", [](DWORD g, DWORD) { sgAddSerie(g, "A", "", static_cast<const double*>(nullptr), 4, 0, 1, 0, 1, 1); },
       [](const CGrafica&, const CGrafica& g) {
         // The assertion leaves the lambda when it fails, so the next line does not index an empty
         // vector.
         ASSERT_EQ(g.m_series.size(), 1u);
         EXPECT_TRUE(g.m_series[0]->puntos.empty());
       }},
      {"colour 0 becomes 8", [](DWORD g, DWORD) { sgAddSerie(g, "A", "", static_cast<const float*>(nullptr), 0, 0, 0, 0, 0, 1); },
       [](const CGrafica&, const CGrafica& g) {
         ASSERT_EQ(g.m_series.size(), 1u);
         // Both colours were passed as 0. This row also goes through the float overload, where the
         // first null row uses the double one.
         EXPECT_EQ(g.m_series[0]->propiedades.colorLinea, 8);
         EXPECT_EQ(g.m_series[0]->propiedades.colorRelleno, 8);
       }},
      {"7.9 divisions store 7", [](DWORD g, DWORD) { sgSetNMaximoDivisiones(g, 0, 7.9); },
       [](const CGrafica&, const CGrafica& g) { EXPECT_EQ(g.m_nMaximoDivisiones[0], 7); }},
      {"NaN divisions store 0", [](DWORD g, DWORD) { sgSetNMaximoDivisiones(g, 1, std::nan("")); },
       [](const CGrafica&, const CGrafica& g) { EXPECT_EQ(g.m_nMaximoDivisiones[1], 0); }},
      {"huge divisions are clamped", [](DWORD g, DWORD) { sgSetNMaximoDivisiones(g, 0, 1e300); },
       [](const CGrafica&, const CGrafica& g) { EXPECT_EQ(g.m_nMaximoDivisiones[0], cad::kLimiteDispositivo); }},
      {"a line's id is ignored",
       [](DWORD, DWORD l) {
         sgSetMaximoValorEje(l, 1, 100.0);
         sgSetNMaximoDivisiones(l, 0, 3);
         sgAddSerie(l, "A", "", static_cast<const double*>(nullptr), 0, 0, 1, 0, 1, 1);
         sgSetTituloGrafica(l, 1, "x");
         sgAddCategoria(l, "x");
       },
       [](const CGrafica&, const CGrafica& g) {
         // These are the values of a chart just placed: no fixed maximum, 10 divisions, no series,
         // the default title and no categories.
         EXPECT_EQ(g.m_maximoFijo[1], 0);
         EXPECT_EQ(g.m_nMaximoDivisiones[0], 10);
         EXPECT_TRUE(g.m_series.empty());
         EXPECT_EQ(g.m_titulos[kTituloGrafica], "TÍTULO DE LA GRÁFICA");
         EXPECT_TRUE(g.m_categorias.empty());
       }},
  };
  for (const Caso& caso : casos) {
    // Adds the row's name to a failure message, since the same checks run for several rows.
    SCOPED_TRACE(caso.nombre);
    const DWORD id = NuevaGrafica();
    auto* linea = new CLinea(0, 0, 1, 1);
    const DWORD idLinea = motor->AnadeEntidad(linea);
    // The copy has to be taken before the call, as it is the state the check compares with. It
    // stays outside the engine and is released at the end of the turn.
    const std::unique_ptr<CEntidad> antes(Grafica(id)->Duplicar());
    caso.llamada(id, idLinea);
    caso.comprueba(static_cast<const CGrafica&>(*antes), *Grafica(id));
    // The engine must still return the same line object under its id, with its two points.
    EXPECT_EQ(motor->BuscaEntidad(idLinea), linea);
    EXPECT_EQ(linea->DameNumeroPuntos(), 2);
  }
}

TEST_F(GraficaTest, TheRecordRoundTripsByteForByteAndTheLegendTextIsNeverTurned) {
  const DWORD id = NuevaGrafica();
  CGrafica* g = Grafica(id);
  sgSetTiposValores(id, kValoresCategorias);
  sgAddCategoria(id, "Enero");
  sgAddCategoria(id, "Febrero");
  const double valores[] = {0, 4, 1, 6};
  sgAddSerie(id, "A", "Serie A", valores, 2, 3, 1, 0, 2, 1);
  sgSetMinimoValorEje(id, 1, -2);
  sgSetTipoEje(id, 0, kEscalaExponencial, 2);
  const double giro = 1;
  // Gives the legend an angle it must not keep, to see what storing does with it.
  g->m_textoLeyenda.AsignarAngulo(&giro);
  // Stores through the object operator, which writes the class along with the fields; ReadObject
  // below needs that to create the chart by itself.
  auto guarda = [](const CGrafica* grafica) {
    return kv::test::StoreBytes([&](CArchive& ar) { ar << static_cast<const CObject*>(grafica); });
  };
  // After this first store the legend's angle reads 0, and a second store gives different bytes.
  // The round trip is therefore measured from the second store, when the chart has settled.
  const auto girada = guarda(g);
  EXPECT_DOUBLE_EQ(g->m_textoLeyenda.m_angulo, 0);
  const auto bytes = guarda(g);
  EXPECT_NE(girada, bytes);
  std::unique_ptr<CGrafica> leida;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) {
    // ReadObject returns a new object that the caller owns, hence the unique_ptr. It is handed the
    // class expected, so that an object of another kind is not taken for a chart.
    leida.reset(static_cast<CGrafica*>(ar.ReadObject(RUNTIME_CLASS(CGrafica))));
  });
  ASSERT_TRUE(leida);
  EXPECT_EQ(leida->m_categorias, (std::vector<CString>{"Enero", "Febrero"}));
  ASSERT_EQ(leida->m_series.size(), 1u);
  EXPECT_EQ(leida->m_series[0]->titulo, "Serie A");
  EXPECT_DOUBLE_EQ(leida->m_minimo[1], -2);
  // The minimum was fixed at -2, below the smallest y of 4, so both the value and its mark have to
  // come from the record; the series could not give them.
  EXPECT_EQ(leida->m_minimoFijo[1], 1);
  EXPECT_DOUBLE_EQ(leida->m_maximo[1], 6);  // recomputed from the series
  EXPECT_EQ(leida->m_tipoEje[0], kEscalaExponencial);
  EXPECT_DOUBLE_EQ(leida->m_rectangulo[2], 20);
  const auto otra = guarda(leida.get());
  ASSERT_EQ(otra.size(), bytes.size());
  // Comparing byte by byte names the first offset that differs, which leads to the field at fault.
  // The sizes are compared before this so the index stays inside both vectors.
  for (std::size_t i = 0; i < bytes.size(); ++i) ASSERT_EQ(otra[i], bytes[i]) << "byte " << i;
}

TEST_F(GraficaTest, AVersion1RecordLoadsWithDefaultsAndANewerOneIsRefused) {
  CGrafica origen;
  // Writes the version 1 layout by hand, whatever number it is given, so the same bytes serve for
  // both the accepted and the refused version.
  auto escribe = [&](short version) {
    return kv::test::StoreBytes([&](CArchive& ar) {
      origen.CEntidad::Serialize(ar);
      ar << version;
      // The four corners come out as (0, 0), (10, 0), (10, 5) and (0, 5): x is 10 for i = 1 and 2,
      // y is 5 for i = 2 and 3.
      for (int i = 0; i < 4; ++i) ar << double(i % 3 ? 10 : 0) << double(i > 1 ? 5 : 0);
      ar << 1 << 1 << 0 << 3 << 0;  // bars, points, no legend, right, X-Y
      ar << 1 << 0 << 0 << CString("T") << CString("X") << CString("Y");
      // Among these are the steps 2.0 and 3.0 and the maximum divisions 4 and 5; the second of
      // each pair belongs to y and is checked after the load.
      ar << 0 << 0 << 2.0 << 3.0 << 4 << 5 << 1 << 0 << 1 << 1;
      for (CTexto* t : {&origen.m_textoLeyenda, &origen.m_textoEtiquetas, &origen.m_textoTitulo,
                        &origen.m_textoTituloEjeX, &origen.m_textoTituloEjeY})
        t->Serialize(ar);
      // No categories and no series.
      ar.WriteCount(0);
      ar.WriteCount(0);
    });
  };
  CGrafica g;
  // These fields are missing from version 1. They start away from their defaults, so the values
  // found afterwards must have been set by the load and not simply left in place.
  g.m_decimales[0] = 4;
  g.m_minimoFijo[0] = 1;
  kv::test::LoadBytes(escribe(1), [&](CArchive& ar) { g.Serialize(ar); });
  EXPECT_EQ(g.m_decimales[0], 2);
  EXPECT_EQ(g.m_decimales[1], 2);
  EXPECT_EQ(g.m_minimoFijo[0], 0);
  EXPECT_EQ(g.m_tipoEje[1], kEscalaLineal);
  EXPECT_DOUBLE_EQ(g.m_parametroEje[1], 1.0);
  EXPECT_DOUBLE_EQ(g.m_tamanoPuntos, 1.0);
  EXPECT_EQ(g.m_propiedadesDivisiones[1], (tagLOGDRAWPROP{254, 0, 254, 0}));
  EXPECT_EQ(g.m_tipoGrafica, kGraficaBarras);
  EXPECT_DOUBLE_EQ(g.m_paso[1], 3.0);
  EXPECT_EQ(g.m_nMaximoDivisiones[1], 5);
  // Indices 0, 1 and 2 of the rectangle are left, top and right. They are not stored in the record
  // above, so the 10 and the 5 must be worked out from the corners.
  EXPECT_DOUBLE_EQ(g.m_rectangulo[2], 10);
  EXPECT_DOUBLE_EQ(g.m_rectangulo[1], 5);
  // Everything after the version reads well, as the load above showed, so the number 5 alone has
  // to cause the refusal.
  EXPECT_THROW(kv::test::LoadBytes(escribe(5), [&](CArchive& ar) { g.Serialize(ar); }), CArchiveException);
}

// A drawing holding one chart of categories and a series, its chart record stored as `version`: the
// fields later versions added are cut out of the current record, found by the point size and the
// corners, values the rest of the file does not hold.
std::vector<BYTE> DibujoConGraficaVersion(CDatosGraficos& motor, short version) {
  constexpr double kTamanoPuntos = 1.8125;
  const DWORD id = sgGrafica(1.25, 2.5, 21.25, 12.5, kGraficaLineas);
  sgSetTiposValores(id, kValoresCategorias);
  sgAddCategoria(id, "Enero");
  sgAddCategoria(id, "Febrero");
  const double valores[] = {0, 4, 1, 6};
  sgAddSerie(id, "A", "Serie A", valores, 2, 3, 1, 0, 2, 1);
  static_cast<CGrafica*>(motor.BuscaEntidad(id))->m_tamanoPuntos = kTamanoPuntos;
  std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) { motor.Serialize(ar); });
  // Finds the first place where the value's own bytes appear in the stream, which works because
  // the archive stores doubles as they lie in memory. If there is none, the expectation fails and
  // the offset returned is the end of the stream.
  auto busca = [&](const auto& valor) {
    const auto* b = reinterpret_cast<const BYTE*>(&valor);
    const auto donde = std::search(bytes.begin(), bytes.end(), b, b + sizeof valor);
    EXPECT_NE(donde, bytes.end());
    return std::size_t(donde - bytes.begin());
  };
  const double esquinas[8] = {1.25, 2.5, 21.25, 2.5, 21.25, 12.5, 1.25, 12.5};
  // The two-byte version stands right before the corners, and so before the blocks cut out below.
  // Removing those blocks does not move it.
  const std::size_t posVersion = busca(esquinas) - sizeof(short);
  const std::size_t posBloques = busca(kTamanoPuntos);
  // Version 2 added the point size, decimals and division pens; 3 the axis extremes and whether
  // they are fixed; 4 the axis scales and their parameters.
  constexpr std::size_t kBloques[3] = {sizeof(double) + 2 * sizeof(short) + 2 * sizeof(tagLOGDRAWPROP),
                                       4 * sizeof(double) + 4 * sizeof(int), 2 * sizeof(short) + 2 * sizeof(double)};
  // Works down from the newest block, so the older ones are still in place and their sizes give
  // the start of the one to remove. For version 2, the version 4 block goes first, 28 + 48 = 76
  // bytes after the point size, and then the version 3 block, 28 bytes after it. For version 4
  // nothing is cut.
  for (short v = 4; v > version; --v) {
    std::size_t inicio = posBloques;
    for (short w = 2; w < v; ++w) inicio += kBloques[w - 2];
    bytes.erase(bytes.begin() + std::ptrdiff_t(inicio), bytes.begin() + std::ptrdiff_t(inicio + kBloques[v - 2]));
  }
  // Copied as bytes because the position in the vector need not be aligned for a short.
  std::memcpy(&bytes[posVersion], &version, sizeof version);
  return bytes;
}

TEST_F(GraficaTest, DrawingsWithEveryRecordVersionLoadWithTheirSeriesAndDefaults) {
  for (short version = 1; version <= kVersionGrafica; ++version) {
    SCOPED_TRACE(version);
    const std::vector<BYTE> bytes = DibujoConGraficaVersion(*motor, version);
    // The chart that supplied the bytes is still in the drawing. It has to go first, so that the
    // one found below can only come from the load.
    sgBorraBaseDatosDibujo();
    kv::test::LoadBytes(bytes, [&](CArchive& ar) { motor->Serialize(ar); });
    CGrafica* g = nullptr;
    // The chart is looked for in the layers by its class, so the test does not rely on its id
    // after the load.
    for (const auto& capa : motor->m_capas)
      for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;)
        if (auto* grafica = dynamic_cast<CGrafica*>(capa->m_entidades.GetNext(pos))) g = grafica;
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->m_categorias, (std::vector<CString>{"Enero", "Febrero"}));
    ASSERT_EQ(g->m_series.size(), 1u);
    EXPECT_DOUBLE_EQ(g->m_esquinas[2].x, 21.25);
    EXPECT_DOUBLE_EQ(g->m_tamanoPuntos, version >= 2 ? 1.8125 : 1.0);
    // A chart placed through the API holds 1 decimal, and a version 2 or later record brings that
    // back. Loading version 1 fills in 2 instead, so the expected value depends on the record.
    EXPECT_EQ(g->m_decimales[0], version >= 2 ? 1 : 2);
    sgBorraBaseDatosDibujo();
  }
}

// Writes the drawing with a chart record of each version as the drawing fuzzer's seeds
// tests/fuzz/graficas/GraficaV1.od .. V4.od (run by hand after the record changes).
TEST_F(GraficaTest, DISABLED_EscribeSemillasVersiones) {
  const std::filesystem::path carpeta = std::filesystem::path(KV_TEST_DATA_DIR) / "../fuzz/graficas";
  std::filesystem::create_directories(carpeta);
  for (short version = 1; version <= kVersionGrafica; ++version) {
    const std::vector<BYTE> bytes = DibujoConGraficaVersion(*motor, version);
    // Empties the drawing after each version; otherwise the next file would also hold the charts
    // of the earlier ones.
    sgBorraBaseDatosDibujo();
    std::ofstream(carpeta / ("GraficaV" + std::to_string(version) + ".od"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
}

TEST_F(GraficaTest, DraggingACornerPastTheOppositeSideFlipsAndNormalisesTheFrame) {
  CGrafica* g = Grafica(NuevaGrafica());
  // Grabs the corner (20, 10) and drops it at (-5, 12), to the left of the opposite corner (0, 0),
  // which stays. The frame then runs from -5 to 0 in x and from 0 to 12 in y, with its corners
  // listed from the lower left again.
  const double agarre[] = {20, 10, 0, 1}, nuevo[] = {-5, 12, 0, 1};
  EXPECT_EQ(g->MoverPunto(agarre, nuevo), 1);
  const double esperadas[4][2] = {{-5, 0}, {0, 0}, {0, 12}, {-5, 12}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(g->m_esquinas[i].x, esperadas[i][0]) << i;
    EXPECT_DOUBLE_EQ(g->m_esquinas[i].y, esperadas[i][1]) << i;
  }
  EXPECT_DOUBLE_EQ(g->m_rectangulo[0], -5);
  // The move has already rebuilt the chart, so no recalculation is left pending.
  EXPECT_EQ(g->m_recalcular, 0);
}

TEST_F(GraficaTest, SnapsOnTheFrameEdgesAndItsCorners) {
  CGrafica* g = Grafica(NuevaGrafica());
  cad::PuntoMundo salida;
  // From (7, 0.1), close to the bottom edge, 902 gives the middle of that edge, (10, 0). From (16,
  // 0.1), 901 gives the nearer end, x = 20.
  EXPECT_EQ(g->PuntoReferencia(902, {}, {7, 0.1, 0, 1}, salida), 1);
  EXPECT_DOUBLE_EQ(salida.x, 10);
  EXPECT_DOUBLE_EQ(salida.y, 0);
  EXPECT_EQ(g->PuntoReferencia(901, {}, {16, 0.1, 0, 1}, salida), 1);
  EXPECT_DOUBLE_EQ(salida.x, 20);
  // The perpendicular from (4, -7) meets the line of the right edge at (20, -7). That lies below
  // the frame, so the result is not limited to the edge itself.
  EXPECT_EQ(g->PuntoReferencia(908, {4, -7, 0, 1}, {20.1, 3, 0, 1}, salida), 1);
  EXPECT_DOUBLE_EQ(salida.x, 20);
  EXPECT_DOUBLE_EQ(salida.y, -7);
  EXPECT_EQ(g->PuntoReferencia(903, {}, {7, 0.1, 0, 1}, salida), 0);
  // The same kind of snap that worked near the edge finds nothing from (7, 5), in the middle of
  // the frame: the edges attract, the inside does not.
  EXPECT_EQ(g->PuntoReferencia(902, {}, {7, 5, 0, 1}, salida), 0);
  // The array is both input and output; the corner found replaces the point passed in.
  double esquina[4] = {19.95, 0.05, 0, 1};
  EXPECT_EQ(g->VerticeCercano(esquina), 1);
  EXPECT_DOUBLE_EQ(esquina[0], 20);
  // Each point takes four values. The first triangle has x from -1 to 1 and so crosses the left
  // edge at x = 0. The second lies wholly inside and must not count, because the test is against
  // the edges and not the area.
  const double cruza[] = {-1, 5, 0, 1, 1, 5, 0, 1, 1, 6, 0, 1};
  const double dentro[] = {5, 5, 0, 1, 6, 5, 0, 1, 6, 6, 0, 1};
  EXPECT_TRUE(g->CortaPoligono(cruza, 3));
  EXPECT_FALSE(g->CortaPoligono(dentro, 3));
}

TEST_F(GraficaTest, WholeCopiesHaveIndependentSeries) {
  const DWORD id = NuevaGrafica();
  const double valores[] = {1, 1, 2, 2};
  sgAddSerie(id, "A", "A", valores, 2, 0, 1, 0, 1, 1);
  // Clonar keeps the id of the original. The copy is not added to the engine, so the id still
  // finds the original there, and the test owns the copy.
  std::unique_ptr<CEntidad> copia(Grafica(id)->Clonar());
  auto* otra = dynamic_cast<CGrafica*>(copia.get());
  ASSERT_NE(otra, nullptr);
  EXPECT_EQ(otra->m_id, id);
  EXPECT_EQ(otra->m_recalcular, 0);
  // Removing a point from the copy must leave both points in the original, which would fail if the
  // two charts shared their series.
  otra->m_series[0]->puntos.pop_back();
  EXPECT_EQ(Grafica(id)->m_series[0]->puntos.size(), 2u);
}

TEST_F(GraficaTest, ANewBackgroundRebuildsTheChartsWithItsColours) {
  sgSetBackGroundColor(0xFFFFFF);
  CGrafica* g = Grafica(NuevaGrafica());
  // Colour 7 follows the background: its pen comes out black over white and white over the dark
  // grey set below.
  g->AsignaPropiedadesDibujo({7, 0, 7, 0});
  g->Recalcular();
  ASSERT_NE(ColorPrimeraPluma(*g), nullptr);
  EXPECT_EQ(*ColorPrimeraPluma(*g), 0x000000u);
  sgSetBackGroundColor(RGB(64, 64, 64));
  // Nothing here calls Recalcular after the change, so the new pen colour shows that setting the
  // background rebuilt the chart. The pen is looked up again because the rebuild may have replaced
  // it.
  EXPECT_EQ(*ColorPrimeraPluma(*g), 0xFFFFFFu);
  EXPECT_EQ(g->m_recalcular, 0);
}

TEST_F(GraficaTest, LoadingAndCopyingADrawingRefreshTheCharts) {
  const DWORD id = NuevaGrafica();
  const double valores[] = {1, 1, 2, 2};
  sgAddSerie(id, "A", "A", valores, 2, 0, 1, 0, 1, 1);
  const auto bytes = kv::test::StoreBytes([&](CArchive& ar) { motor->Serialize(ar); });
  // Empties the drawing, so a chart found under the same id afterwards must come from the stored
  // bytes.
  sgDeleteContents();
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { motor->Serialize(ar); });
  CGrafica* leida = Grafica(id);
  ASSERT_NE(leida, nullptr);
  // The test asks for no rebuild: loading has to leave the chart with nothing pending and its
  // display list already filled.
  EXPECT_EQ(leida->m_recalcular, 0);
  EXPECT_FALSE(leida->ListaDibujo().Vacia());

  CDatosGraficos copia;
  // The second engine keeps the ids of the first, so the copy is found under the same one. It too
  // must arrive already rebuilt, with its series.
  copia.CopiaDibujo(*motor);
  auto* copiada = dynamic_cast<CGrafica*>(copia.BuscaEntidad(id));
  ASSERT_NE(copiada, nullptr);
  EXPECT_EQ(copiada->m_recalcular, 0);
  EXPECT_EQ(copiada->m_series.size(), 1u);
}

}  // namespace
}  // namespace cadtest
