// The chart's layout: the layout code from the signs of the extremes, division steps, scales,
// where points land, the bars of a category chart, the legend rows and the room titles take.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Grafica.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/tests/EngineFixture.h"

namespace cadtest {
namespace {

class GraficaDisposicionTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    motor->AsignaCapaActual(motor->NuevaCapa("Graficas", 0));
  }
  CGrafica& Nueva(int tipo = kGraficaLineas) {
    m_id = sgGrafica(0, 0, 100, 50, tipo);
    return *static_cast<CGrafica*>(motor->BuscaEntidad(m_id));
  }
  void Serie(const std::vector<double>& pares, const char* titulo = "") {
    sgAddSerie(m_id, "s", titulo, pares.data(), int(pares.size() / 2), 0, 1, 0, 2, 1);
  }
  template <class T>
  static std::vector<const T*> DeTipo(const CGrafica& g) {
    std::vector<const T*> salida;
    for (const auto& objeto : g.ListaDibujo().Objetos())
      if (const auto* o = dynamic_cast<const T*>(objeto.get()); o && typeid(*o) == typeid(T)) salida.push_back(o);
    return salida;
  }
  DWORD m_id = 0;
};

TEST(GraficaEscalas, DivisionStepsAndScalePositions) {
  struct Paso {
    double valor;
    int divisiones;
    double paso;
  };
  const Paso pasos[] = {{37, 10, 4}, {0.37, 10, 1}, {370, 10, 40}, {-370, 10, 40}, {0, 10, 0}, {1000, 10, 100}};
  for (const Paso& p : pasos) EXPECT_DOUBLE_EQ(PasoDivisiones(p.valor, p.divisiones), p.paso) << p.valor;
  // A logarithmic axis of base 10 drawn from 0 to 20 with 100 as its largest value.
  EXPECT_DOUBLE_EQ(ValorAPosicion(0, 20, 100, 100, kEscalaLogaritmica, 10), 20);
  EXPECT_DOUBLE_EQ(ValorAPosicion(0, 20, 10, 100, kEscalaLogaritmica, 10), 10);
  EXPECT_DOUBLE_EQ(ValorAPosicion(0, 20, 0, 100, kEscalaLogaritmica, 10), 0);
  EXPECT_DOUBLE_EQ(ValorAPosicion(5, 25, 2, 4, kEscalaExponencial, 2), 10);
  EXPECT_DOUBLE_EQ(ValorAPosicion(5, 25, 0, 0, kEscalaLineal, 1), 5);
  EXPECT_DOUBLE_EQ(ValorAPosicion(5, 25, 3, 0, kEscalaLineal, 1), 5);  // no extent: the origin
}

TEST_F(GraficaDisposicionTest, TheLayoutFollowsTheSignsOfTheExtremes) {
  struct Caso {
    std::vector<double> pares;
    int disposicion;
  };
  const Caso casos[] = {
      {{1, 1, 4, 3}, 0},     {{-4, 1, -1, 3}, 1},  {{-4, -1, -1, -3}, 2}, {{1, -1, 4, -3}, 3},
      {{-5, 0, 10, 3}, 4},   {{-4, -1, -1, 3}, 5}, {{-5, -1, 10, -3}, 6}, {{0, -2, 0, 3}, 7},
      {{-5, -2, 10, 3}, 8},
  };
  for (const Caso& c : casos) {
    CGrafica& g = Nueva();
    Serie(c.pares);
    g.Recalcular();
    EXPECT_EQ(g.DameDisposicion(), c.disposicion) << c.pares[0] << " " << c.pares[1];
  }
  CGrafica& vacia = Nueva();
  vacia.Recalcular();
  EXPECT_EQ(vacia.DameDisposicion(), 0);
  EXPECT_EQ(DeTipo<CDrawingObjectBar>(vacia).size(), 1u);  // only the frame
}

TEST_F(GraficaDisposicionTest, BothSignsOnXPutTheOriginInTheMiddleOnTheLargerSidesScale) {
  CGrafica& g = Nueva();
  Serie({-5, 0, 10, 3});
  g.Recalcular();
  ASSERT_EQ(g.DameDisposicion(), 4);
  const CGraficaSeriePunto diez(10, 0), menosCinco(-5, 0);
  const double origen = g.m_origen.x, fin = g.PosicionPunto(diez, 0).x;
  EXPECT_NEAR(origen, 50, 1e-9);
  EXPECT_NEAR(fin, g.m_finXMas.x - 0.1, 1e-9);
  EXPECT_NEAR(g.PosicionPunto(menosCinco, 0).x, origen - (fin - origen) / 2, 1e-9);
}

TEST_F(GraficaDisposicionTest, ABarChartOfTwoSeriesAndThreeCategoriesDrawsSixBars) {
  CGrafica& g = Nueva(kGraficaBarras);
  sgSetTiposValores(m_id, kValoresCategorias);
  for (const char* c : {"A", "B", "C"}) sgAddCategoria(m_id, c);
  Serie({0, 4, 1, 6, 2, 5});
  Serie({0, 3, 1, 2, 2, 7});
  g.Recalcular();
  const auto barras = DeTipo<CDrawingObjectBar>(g);
  ASSERT_EQ(barras.size(), 7u);  // the frame first
  const double ranura = g.Banda() / 2;
  for (int k = 0; k < 3; ++k) {
    const CDrawingObjectBar& s0 = *barras[1 + k];
    const CDrawingObjectBar& s1 = *barras[4 + k];
    EXPECT_NEAR(s0.m_x2 - s0.m_x1, 0.8 * ranura, 1e-9);
    EXPECT_NEAR(s1.m_x1 - s0.m_x1, ranura, 1e-9);
    EXPECT_NEAR(s0.m_x1, g.m_origen.x + k * g.Banda() + 0.1 * ranura, 1e-9);
    EXPECT_NEAR(s0.m_y2, g.m_origen.y, 1e-9);
  }
  // The category names label the X axis.
  int etiquetas = 0;
  for (const auto* t : DeTipo<CDrawingObjectText>(g)) etiquetas += t->m_texto == "B";
  EXPECT_EQ(etiquetas, 1);
}

// A value no scale can place (a NaN from a host) leaves a gap: the line joins its neighbours and it
// has no marker; no bar lands at the clamped edge of the device.
TEST_F(GraficaDisposicionTest, ValuesNoScaleCanPlaceAreLeftOutOfLinesMarkersAndBars) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  auto finitos = [](std::initializer_list<double> valores) {
    for (double v : valores)
      if (!std::isfinite(v)) return false;
    return true;
  };
  CGrafica& lineas = Nueva();
  sgSetDibujarPuntos(m_id, 1);
  const double pares[] = {0, 1, 1, nan, 2, 3};
  sgAddSerie(m_id, "s", "", pares, 3, 1, 1, 0, 2, 1);
  lineas.Recalcular();
  int trazosSerie = 0;
  for (const auto* p : DeTipo<CDrawingObjectPolygon>(lineas)) {
    for (const auto& q : p->m_puntos) EXPECT_TRUE(finitos({q.x, q.y}));
    trazosSerie += p->m_puntos.size() == 2;
  }
  EXPECT_EQ(trazosSerie, 1);
  for (const auto* l : DeTipo<CDrawingObjectLine>(lineas)) EXPECT_TRUE(finitos({l->m_x1, l->m_y1, l->m_x2, l->m_y2}));
  const auto marcadores = DeTipo<CDrawingObjectRect>(lineas);
  EXPECT_EQ(marcadores.size(), 2u);
  for (const auto* m : marcadores) EXPECT_TRUE(finitos({m->m_x1, m->m_y1, m->m_x2, m->m_y2}));

  CGrafica& barras = Nueva(kGraficaBarras);
  sgSetTiposValores(m_id, kValoresCategorias);
  for (const char* c : {"A", "B"}) sgAddCategoria(m_id, c);
  Serie({0, 2, 1, nan});
  barras.Recalcular();
  for (const auto* b : DeTipo<CDrawingObjectBar>(barras)) EXPECT_TRUE(finitos({b->m_x1, b->m_y1, b->m_x2, b->m_y2}));
}

TEST_F(GraficaDisposicionTest, LabelsCloserThanOneLineLeaveEveryOtherDivisionWithoutNumber) {
  CGrafica& g = Nueva();
  sgSetTextPropertiesEtiquetas(m_id, 2.0, "Arial", 0, 0, 0, 0, 0, 7);
  Serie({0, 0, 10, 20});
  g.Recalcular();
  int numeros = 0;
  for (const auto* t : DeTipo<CDrawingObjectText>(g)) numeros += t->m_fuente->m_angulo == 0;
  const int divisiones = int(DeTipo<CDrawingObjectLine>(g).size());
  EXPECT_GT(numeros, 3);
  EXPECT_LT(numeros, 21);  // 21 divisions on Y, not all numbered
  EXPECT_GT(divisiones, 21);
}

// A damaged drawing can hold any step and extremes: an axis that would need more than a few
// thousand divisions, or an uncountable number, gets none, and the layout ends at once.
TEST_F(GraficaDisposicionTest, AxesOfAbsurdStepsOrExtremesHaveNoDivisions) {
  struct Caso {
    const char* que;
    std::vector<double> pares;
    int tipoDivisiones;
    double paso;
    double maximoY;
  };
  const double infinito = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  const Caso casos[] = {
      {"paso diminuto", {0, 0, 10, 20}, kDivisionesPorPaso, 1e-7, 0},
      {"extremo enorme", {0, 0, 10, 6.8e38}, kDivisionesPorPaso, 1, 0},
      {"maximo infinito", {0, 0, 10, 20}, kDivisionesPorNumero, 1, infinito},
      {"maximo no numerico", {0, 0, 10, 20}, kDivisionesPorNumero, 1, nan},
  };
  for (const Caso& c : casos) {
    CGrafica& g = Nueva();
    Serie(c.pares);
    sgSetTipoDivisiones(m_id, c.tipoDivisiones);
    sgSetPaso(m_id, 1, c.paso);
    if (c.maximoY != 0) sgSetMaximoValorEje(m_id, 1, c.maximoY);
    sgSetDivisionesEje(m_id, 1, 1);  // division lines across the plot, one per division
    g.Recalcular();
    EXPECT_LT(DeTipo<CDrawingObjectLine>(g).size(), 40u) << c.que;
  }
}

// The entries a legend row holds come from a division of its width by an entry's: a legend of
// texts next to nothing tall puts every entry in one row rather than an undefined count.
TEST_F(GraficaDisposicionTest, ALegendOfTinyTextsHoldsEveryEntryInOneRow) {
  CGrafica& g = Nueva();
  sgSetLeyendaGrafica(m_id, 1, kLeyendaAbajo);
  sgSetTextPropertiesLeyenda(m_id, 1e-300, "Arial", 0, 0, 0, 0, 0, 7);
  Serie({0, 1, 1, 2}, "Uno");
  Serie({0, 2, 1, 3}, "Dos");
  Serie({0, 3, 1, 4}, "Tres");
  g.Recalcular();
  EXPECT_EQ(g.m_entradasPorFila, 3);
  EXPECT_EQ(g.m_filasLeyenda, 1);
}

TEST_F(GraficaDisposicionTest, ALegendOnTheRightListsShownTitledSeriesOnePerRowTopDown) {
  CGrafica& g = Nueva();
  sgSetLeyendaGrafica(m_id, 1, kLeyendaDerecha);
  Serie({0, 1, 1, 2}, "Uno");
  Serie({0, 2, 1, 3}, "Dos");
  Serie({0, 3, 1, 4}, "Tres");
  g.m_series[1]->opciones = 0;  // hidden, but still a row
  g.Recalcular();
  std::vector<const CDrawingObjectText*> titulos;
  for (const auto* t : DeTipo<CDrawingObjectText>(g))
    if (t->m_texto == "Uno" || t->m_texto == "Dos" || t->m_texto == "Tres") titulos.push_back(t);
  ASSERT_EQ(titulos.size(), 2u);
  const double r = 1.25 * g.m_textoLeyenda.m_altura;
  EXPECT_EQ(titulos[0]->m_texto, "Uno");
  EXPECT_EQ(titulos[1]->m_texto, "Tres");
  // Three rows up from the plot's bottom: the first at the top, the bottom row left empty.
  const double b = g.m_origen.y;
  EXPECT_NEAR(titulos[0]->m_y, b + 2 * r + 0.5 * r, 1e-9);
  EXPECT_NEAR(titulos[1]->m_y, b + r + 0.5 * r, 1e-9);
}

TEST_F(GraficaDisposicionTest, TheChartTitleTakesRoomAtTheTopAndTheXTitleBelow) {
  CGrafica& g = Nueva();
  Serie({1, 1, 4, 3});
  g.Recalcular();
  const double arribaSolo = g.m_margenes[1], abajoSolo = g.m_margenes[3];
  sgSetTituloEjeX(m_id, 1, "Caudal");
  g.Recalcular();
  const double altoX = g.m_textoTituloEjeX.m_extension[1] - g.m_textoTituloEjeX.m_extension[3];
  EXPECT_NEAR(g.m_margenes[3] - abajoSolo, 1.1 * altoX, 1e-9);
  EXPECT_NEAR(g.m_margenes[1], arribaSolo, 1e-9);
  sgSetTituloGrafica(m_id, 0, "");
  g.Recalcular();
  EXPECT_LT(g.m_margenes[1], arribaSolo);
}

// A damaged drawing can hold its titles anywhere, otherwise justified and the Y title turned
// otherwise: the layout measures them afresh, so it places everything as it did, to the last bit,
// and a reloaded chart stores what it was stored with.
TEST_F(GraficaDisposicionTest, ALayoutDoesNotDependOnWhereTheTitlesStood) {
  CGrafica& g = Nueva();
  Serie({1, 1, 4, 3});
  sgSetTituloEjeX(m_id, 1, "Caudal");
  sgSetTituloEjeY(m_id, 1, "Presión");
  g.Recalcular();
  CTexto* titulos[] = {&g.m_textoTitulo, &g.m_textoTituloEjeX, &g.m_textoTituloEjeY};
  std::vector<double> antes(std::begin(g.m_margenes), std::end(g.m_margenes));
  for (const CTexto* t : titulos) antes.insert(antes.end(), {t->m_insercion.x, t->m_insercion.y, t->m_angulo});

  const double giro = 0.3;
  g.m_textoTituloEjeY.AsignarAngulo(&giro);
  for (CTexto* t : titulos) {
    t->m_insercion = {123456.789, -98765.4321, 0, 1};
    t->m_justificacion = cad::kJustificacionDerecha;
    t->ActualizarExtension();
  }
  g.Recalcular();
  std::vector<double> despues(std::begin(g.m_margenes), std::end(g.m_margenes));
  for (const CTexto* t : titulos) despues.insert(despues.end(), {t->m_insercion.x, t->m_insercion.y, t->m_angulo});
  EXPECT_EQ(despues, antes);
}

}  // namespace
}  // namespace cadtest
