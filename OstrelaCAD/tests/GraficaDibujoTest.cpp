// Charts painted on the view: a line chart with markers and a legend, a bar chart of categories,
// a smoothed filled area with both signs on both axes, and the GDI path of metafile outputs; the
// frame's outline and grips when selected; exploding into plain entities.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Grafica.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/tests/GrabadoraPrueba.h"

namespace cadtest {
namespace {

// Paints charts and checks the result in two ways: by counting inked pixels in areas of an image,
// and by counting the recorded GDI calls of a drawing call. SetUp fixes the view so that world
// units map to known pixels, which Pixel and Tinta rely on, and makes a current layer for the
// charts. Graficas builds the four sample charts through the host functions; the other tests make
// a single small chart of their own, to draw its frame and grips or to take it apart.
class GraficaDibujoTest : public VistaTest {
 protected:
  // 10 pixels per unit, the world origin 5 pixels in from the left and the bottom.
  void SetUp() override {
    VistaTest::SetUp();
    VistaInicial({-0.5, 59.5, 79.5, -0.5});
    motor->AsignaCapaActual(motor->NuevaCapa("Graficas", kCFlagActual));
  }
  // World y grows upwards and pixel y downwards, hence the subtraction. The point (2, 33) gives x
  // = 5 + 20 = 25 and y = 595 - 330 = 265. It holds just for the view set in SetUp.
  static CPoint Pixel(double x, double y) { return CPoint(5 + int(std::lround(10 * x)), 595 - int(std::lround(10 * y))); }
  static int Tinta(const CImageDC& imagen, double x0, double y0, double x1, double y1) {
    // The corners are swapped in y, because the larger world y is the upper edge in the image.
    return cadtest::Tinta(imagen, Pixel(x0, y1), Pixel(x1, y0));
  }
  // Four charts, one per quadrant of the view.
  void Graficas() {
    const DWORD lineas = sgGrafica(1, 31, 38, 58, kGraficaLineas);
    sgSetTituloGrafica(lineas, 1, "Presión en la red");
    sgSetTituloEjeX(lineas, 1, "Tiempo (h)");
    sgSetTituloEjeY(lineas, 1, "bar");
    sgSetDibujarPuntos(lineas, 1);
    sgSetLeyendaGrafica(lineas, 1, kLeyendaDerecha);
    const double a[] = {0, 6.5, 2, 7.2, 4, 6.8, 6, 7.5, 8, 7.1, 10, 6.9};
    const double b[] = {0, 4.0, 2, 5.1, 4, 5.6, 6, 4.8, 8, 5.9, 10, 6.0};
    // The count is of x, y pairs, not of numbers: 6 for an array of 12.
    sgAddSerie(lineas, "a", "Compresor 1", a, 6, 3, 1, 0, 1, 1);
    sgAddSerie(lineas, "b", "Compresor 2", b, 6, 4, 5, 1, 5, 1);
    sgSetDivisionesEje(lineas, 1, 1);

    const DWORD barras = sgGrafica(41, 31, 78, 58, kGraficaBarras);
    sgSetTiposValores(barras, kValoresCategorias);
    for (const char* mes : {"Ene", "Feb", "Mar", "Abr"}) sgAddCategoria(barras, mes);
    sgSetTituloGrafica(barras, 1, "Consumo mensual");
    sgSetLeyendaGrafica(barras, 1, kLeyendaAbajo);
    // On a category axis x is the index of the category from 0, so the pair 2, 150 is the value of
    // "Mar".
    const double c[] = {0, 120, 1, 90, 2, 150, 3, 110};
    const double d[] = {0, 80, 1, 100, 2, 60, 3, 130};
    sgAddSerie(barras, "c", "2025", c, 4, 0, 1, 0, 3, 1);
    sgAddSerie(barras, "d", "2026", d, 4, 0, 1, 0, 4, 2);
    sgSetTipoDivisiones(barras, kDivisionesPorNumero);

    const DWORD area = sgGrafica(1, 1, 38, 28, kGraficaLineas);
    sgSetTituloGrafica(area, 1, "Caudal neto");
    const double e[] = {-6, -2, -3, 3, 0, 1, 3, 4, 6, -1, 9, 2};
    sgAddSerieEx(area, "e", "neto", e, 6, 0, 1, 0, 3, 1, kSerieVisible | kSerieSuavizada | kSerieRellena);
    sgSetPaso(area, 0, 3);

    const DWORD gdi = sgGrafica(41, 1, 78, 28, kGraficaLineas);
    sgSetTituloGrafica(gdi, 1, "GDI (metarchivos)");
    sgSetLeyendaGrafica(gdi, 1, kLeyendaArriba);
    const double f[] = {1, 1, 2, 4, 3, 9, 4, 16, 5, 25};
    sgAddSerieEx(gdi, "f", "cuadrado", f, 5, 0, 1, 0, 2, 3, kSerieVisible | kSerieRellena);
    sgSetPaso(gdi, 1, 5);
  }
};

TEST_F(GraficaDibujoTest, ChartsOfEachKindPaintedThroughGdiPlusAndGdi) {
  Graficas();
  CImageDC imagen(800, 600);
  Pinta(imagen);
  imagen.SaveAsPng(kv::test::ScreenshotPath("cad_graficas.png").c_str());
  const std::array<double, 4> cuadrantes[] = {{2, 33, 30, 55}, {43, 35, 77, 55}, {2, 2, 37, 26}, {42, 2, 77, 26}};
  for (const auto& r : cuadrantes) EXPECT_GT(Tinta(imagen, r[0], r[1], r[2], r[3]), 3000) << r[0] << " " << r[1];

  // The metafile outputs paint the same list through GDI.
  motor->m_dibujoGdiPlus = false;
  CImageDC gdi(800, 600);
  Pinta(gdi);
  motor->m_dibujoGdiPlus = true;
  gdi.SaveAsPng(kv::test::ScreenshotPath("cad_graficas_gdi.png").c_str());
  EXPECT_GT(Tinta(gdi, 2, 33, 30, 55), 3000);
  // Ink alone does not tell which path drew it; counting TextOut records shows that the labels
  // went out as GDI text calls.
  const Grabadora g = Graba([&](CDC& dc) {
    motor->m_dibujoGdiPlus = false;
    motor->BuscaEntidad(1)->Dibujar(&dc, nullptr);
    motor->m_dibujoGdiPlus = true;
  });
  EXPECT_GT(g.Cuenta(kv::gdi::MetaOp::TextOut), 10);
}

TEST_F(GraficaDibujoTest, TheSelectedFrameIsADottedOutlineWithFourGrips) {
  const DWORD id = sgGrafica(10, 10, 30, 20, kGraficaLineas);
  CEntidad* g = motor->BuscaEntidad(id);
  const Grabadora marco = Graba([&](CDC& dc) { g->DibujarSeleccionado(&dc); });
  EXPECT_EQ(marco.Cuenta(kv::gdi::MetaOp::Polyline), 1);
  const Grabadora agarres = Graba([&](CDC& dc) { g->DibujarPuntosControl(&dc); });
  EXPECT_EQ(agarres.Cuenta(kv::gdi::MetaOp::Rectangle), 4);
}

TEST_F(GraficaDibujoTest, ExplodingGivesLinesPolylinesAndTextsOfThePicture) {
  const DWORD id = sgGrafica(0, 0, 40, 20, kGraficaLineas);
  const double a[] = {0, 1, 1, 3, 2, 2};
  sgAddSerie(id, "a", "a", a, 3, 0, 1, 0, 1, 1);
  ListaEntidades partes;
  EXPECT_EQ(motor->BuscaEntidad(id)->Descomponer(partes), 1);
  int lineas = 0, textos = 0;
  for (const auto& p : partes) {
    // The comparison adds 0 or 1, so a part counts once whether it is a line or a polyline.
    lineas += p->DameTipo() == kTipoLinea || p->DameTipo() == kTipoPolilinea;
    textos += p->EsTexto();
  }
  EXPECT_GT(lineas, 5);
  EXPECT_GT(textos, 3);
  CString svg;
  EXPECT_EQ(motor->BuscaEntidad(id)->ExportarSVG(svg, "style=\"stroke: black;\""), 1);
  // Find gives -1 when the text is absent, so both checks ask for presence, wherever in the
  // output.
  EXPECT_NE(svg.Find("<path"), -1);
  EXPECT_NE(svg.Find("<text"), -1);
}

}  // namespace
}  // namespace cadtest
