// Printing a sheet into the PDF target: to scale and centred, fitted, the frame layer, the print
// area fallbacks, the pens, and the view put back on every path.
#include <cairo.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "OstrelaCAD/Engine/PrintConfig.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/tests/VistaFixture.h"
#include "Platform/Core/Exception.h"

namespace cadtest {
namespace {

// Prints small drawings through sgOnPrint and measures where the ink lands. The fixture builds
// closed rectangles on layer "0", the print configuration is set through the sg calls or directly
// on the engine, and ImprimeYRenderiza turns the printed sheet into a 100 pixels per inch image
// that the dark-pixel searches read. Expected positions are worked out in millimetres and
// multiplied by 100 / 25.4. The remaining tests read engine state instead of pixels: the chosen
// print area, the stored configuration, the pens, and the view after drawing has thrown.
constexpr double kA4Ancho = 297, kA4Alto = 210;

// A line that fails while it draws, as a drawing that runs out of memory would.
class CLineaQueFalla : public CLinea {
 public:
  using CLinea::CLinea;
  // Throws before anything of this line is drawn, so whichever call is drawing has to unwind from
  // the middle of its work.
  int Dibujar(CDC*, const double*) override { AfxThrowMemoryException(); }
};

class ImpresionTest : public VistaTest {
 protected:
  void SetUp() override {
    VistaTest::SetUp();
    // The view spans x 0 to 8 and y 0 to 6: a RectanguloMundo is written xmin, ymax, xmax, ymin,
    // the order the expected areas below use as well.
    VistaInicial({0, 6, 8, 0});
    m_capa = motor->NuevaCapa("0", kCFlagActual);
  }
  // Gives four corners, anticlockwise from (x0, y0), and lets kEFlagCerrada supply the side back
  // to the start. The entity is handed to the engine, and the pointer returned lets a test select
  // it later.
  CLinea* Rectangulo(CCapa* capa, double x0, double y0, double x1, double y1) {
    const double xy[] = {x0, y0, x1, y0, x1, y1, x0, y1};
    auto* linea = new CLinea(CLinea::Puntos2D{xy, 4}, kEFlagCerrada);
    linea->AsignaPropiedadesDibujo(tagLOGDRAWPROP{7, 0, 7, 0});
    motor->AnadeEntidad(linea, capa);
    return linea;
  }
  // World y grows upwards, so the top of the window is ymax and the bottom is ymin; swapping them
  // would turn the window upside down.
  static void AsignaVentana(tagLOGPRINT& config, const RectanguloMundo& ventana) {
    config.ventanaIzquierda = ventana.xmin;
    config.ventanaSuperior = ventana.ymax;
    config.ventanaDerecha = ventana.xmax;
    config.ventanaInferior = ventana.ymin;
  }
  // Prints one A4 landscape sheet and renders it at 100 pixels per inch; null when it failed.
  cairo_surface_t* ImprimeYRenderiza(const char* nombre) {
    const std::filesystem::path carpeta = std::filesystem::temp_directory_path();
    const std::string pdf = (carpeta / (std::string(nombre) + ".pdf")).string();
    const std::string png = (carpeta / nombre).string();
    {
      // The inner block finishes and destroys the PDF context before pdftoppm opens the file,
      // which would otherwise be read while still being written.
      CPdfDC dc(pdf.c_str(), kA4Ancho, kA4Alto, 300);
      dc.StartPage();
      sgOnPrint(dc.GetSafeHdc(), dc.GetSafeHdc(), nullptr);
      dc.EndPage();
      dc.Close();
    }
    // With -singlefile pdftoppm adds ".png" but no page number, so the output name is known in
    // advance; that is why `png` is passed without its extension. The quotes keep a temporary
    // folder with spaces in one argument.
    const std::string orden = "pdftoppm -r 100 -png -singlefile '" + pdf + "' '" + png + "'";
    // Leaving here on a failed command also keeps an image from an earlier run from being measured
    // as if it were this one. On success the caller owns the surface and destroys it.
    if (std::system(orden.c_str()) != 0) return nullptr;
    return cairo_image_surface_create_from_png((png + ".png").c_str());
  }
  // Averages the three colour bytes of a 4-byte pixel and ignores the fourth, so the byte order of
  // the colours does not matter. Rows are found by the stride, which may exceed 4 times the width.
  // Pure red gives 255 / 3 = 85, which the searches below, with their limit of 128, count as dark.
  static int Gris(cairo_surface_t* imagen, int x, int y) {
    const unsigned char* fila = cairo_image_surface_get_data(imagen) + y * cairo_image_surface_get_stride(imagen);
    const unsigned char* p = fila + 4 * x;
    return (p[0] + p[1] + p[2]) / 3;
  }
  // The first dark column from `desde` along a row, or -1.
  static int PrimeraOscuraEnFila(cairo_surface_t* imagen, int y, int desde, int hasta) {
    // The range is half open: `hasta` itself is not read, so the image width can be passed as the
    // end.
    for (int x = desde; x < hasta; ++x)
      if (Gris(imagen, x, y) < 128) return x;
    return -1;
  }
  // Walks down a column from the top of the image, so a result is a distance from the top edge of
  // the sheet, or -1 when the range holds no dark pixel.
  static int PrimeraOscuraEnColumna(cairo_surface_t* imagen, int x, int desde, int hasta) {
    for (int y = desde; y < hasta; ++y)
      if (Gris(imagen, x, y) < 128) return y;
    return -1;
  }
  CCapa* m_capa = nullptr;
};

TEST_F(ImpresionTest, ToScaleOnA4LandscapeCentresTheDrawing) {
  Rectangulo(m_capa, 0, 0, 20, 10);
  ASSERT_EQ(sgSetPlumilla(7, 0.5, 7), 1);
  tagLOGPRINT config;
  sgGetPrintConfiguration(&config);
  config.tipoArea = 0;
  config.flagsEscala = 1;
  config.escalaUnidades = 1;
  // One unit becomes 10 mm, so the 20 by 10 drawing takes 200 by 100 mm. Centring leaves (297 -
  // 200) / 2 = 48.5 mm at each side and (210 - 100) / 2 = 55 mm above and below.
  config.escalaMilimetros = 10;
  sgSetPrintConfiguration(&config);
  cairo_surface_t* imagen = ImprimeYRenderiza("cad_a4_escala");
  ASSERT_NE(imagen, nullptr);
  ASSERT_NEAR(cairo_image_surface_get_width(imagen), 1169, 1);
  // 48.5 mm from the left, 55 mm from the bottom (and so 55 mm from the top for 100 mm high).
  const double pxPorMm = 100 / 25.4;
  // Row 400 is 101.6 mm down, between the horizontal sides at 55 and 155 mm, so the first dark
  // pixel met is the left side, near 191.
  EXPECT_NEAR(PrimeraOscuraEnFila(imagen, 400, 0, 1169), 48.5 * pxPorMm, 2);
  EXPECT_NEAR(PrimeraOscuraEnColumna(imagen, 600, 0, 827), 55 * pxPorMm, 2);
  // Starting at 300, about 76 mm down, passes the top side near pixel 217 and so finds the bottom
  // one near 610.
  EXPECT_NEAR(PrimeraOscuraEnColumna(imagen, 600, 300, 827), (210 - 55) * pxPorMm, 2);
  cairo_surface_destroy(imagen);
}

TEST_F(ImpresionTest, FitToPaperFillsTheSheet) {
  Rectangulo(m_capa, 0, 0, 20, 10);
  tagLOGPRINT config;
  sgGetPrintConfiguration(&config);
  config.tipoArea = 0;
  config.flagsEscala = 0;
  sgSetPrintConfiguration(&config);
  cairo_surface_t* imagen = ImprimeYRenderiza("cad_a4_ajuste");
  ASSERT_NE(imagen, nullptr);
  // 20 wide fills 297 mm less 0.1% a side; the height is centred.
  EXPECT_LE(PrimeraOscuraEnFila(imagen, 413, 0, 1169), 3);
  // The margin makes 20 units count as 20.04, so the height is 10 * 297 / 20.04, about 148.2 mm or
  // 583.5 pixels, and the top side falls near (827 - 583.5) / 2 = 122.
  const double alto = 10 * 297 / 20.04 * 100 / 25.4;
  EXPECT_NEAR(PrimeraOscuraEnColumna(imagen, 600, 0, 827), (827 - alto) / 2, 3);
  cairo_surface_destroy(imagen);
}

TEST_F(ImpresionTest, FrameLayerPrintsOnceAtItsOwnScale) {
  Rectangulo(m_capa, 0, 0, 20, 10);
  CCapa* marco = motor->NuevaCapa("marco", 0);
  // 10 mm inside the sheet at 1:1 in millimetres; printed again at 1:10 its left edge would fall
  // 50 mm right of the drawing's.
  Rectangulo(marco, 5, 5, 282, 195);
  tagLOGPRINT config;
  sgGetPrintConfiguration(&config);
  config.tipoArea = 3;
  AsignaVentana(config, {0, 10, 20, 0});
  config.flagsEscala = 1;
  config.escalaMilimetros = 10;
  config.capaMarco = int(marco->m_id);
  sgSetPrintConfiguration(&config);
  cairo_surface_t* imagen = ImprimeYRenderiza("cad_a4_marco");
  ASSERT_NE(imagen, nullptr);
  const double pxPorMm = 100 / 25.4;
  EXPECT_NEAR(PrimeraOscuraEnFila(imagen, 400, 0, 1169), 10 * pxPorMm, 2);
  // Starting at pixel 50 skips the frame's left side, near 39, and reaches the drawing's, near
  // 191.
  EXPECT_NEAR(PrimeraOscuraEnFila(imagen, 400, 50, 1169), 48.5 * pxPorMm, 2);
  // Between 52 and 245 mm the row lies inside the drawing's own sides at 48.5 and 248.5 mm. A
  // second frame at 1:10 would put its left side at 98.5 mm, within this stretch.
  EXPECT_EQ(PrimeraOscuraEnFila(imagen, 400, int(52 * pxPorMm), int(245 * pxPorMm)), -1);
  // The frame layer must not be left hidden once the sheet is printed.
  EXPECT_EQ(marco->m_flags & kCFlagOculta, 0u);
  cairo_surface_destroy(imagen);
}

TEST_F(ImpresionTest, PrintAreaFallsBackToExtentsThenPaper) {
  double area[4];
  motor->m_impresion.tipoArea = 3;
  // A window with no size cannot serve as an area. With no entities the paper is used instead;
  // once the rectangle exists its extents take over.
  AsignaVentana(motor->m_impresion, {0, 0, 0, 0});
  motor->DameAreaImpresion(area);
  EXPECT_EQ(RectanguloMundo::De(area), motor->m_papel);
  Rectangulo(m_capa, 1, 1, 3, 2);
  motor->DameAreaImpresion(area);
  EXPECT_EQ(RectanguloMundo::De(area), (RectanguloMundo{1, 2, 3, 1}));
}

TEST_F(ImpresionTest, PrintAreaByKind) {
  CLinea* elegido = Rectangulo(m_capa, 1, 1, 3, 2);
  Rectangulo(m_capa, 4, 3, 5, 5);
  const RectanguloMundo ventana{10, 20, 30, 10}, visible = Visible();
  AsignaVentana(motor->m_impresion, ventana);
  // Kind 0 takes the extents of both rectangles, 1 the view, 2 the paper and 3 the window. Kind 4
  // takes the selection's extents and falls back to the window when nothing is selected, as the
  // unknown kind 9 does.
  const struct {
    int tipo;
    bool seleccion;
    RectanguloMundo esperado;
  } casos[] = {
      {0, false, {1, 5, 5, 1}}, {1, false, visible},      {2, false, motor->m_papel}, {3, false, ventana},
      {4, true, {1, 2, 3, 1}},  {4, false, ventana},      {9, false, ventana},
  };
  for (const auto& caso : casos) {
    motor->m_seleccion.clear();
    if (caso.seleccion) motor->m_seleccion.Anade(elegido);
    motor->m_impresion.tipoArea = caso.tipo;
    double area[4];
    motor->DameAreaImpresion(area);
    EXPECT_EQ(RectanguloMundo::De(area), caso.esperado) << caso.tipo << (caso.seleccion ? " selected" : "");
  }
  motor->m_seleccion.clear();
}

TEST_F(ImpresionTest, SelectionKindPrintsOnlyTheSelectedEntities) {
  CLinea* elegido = Rectangulo(m_capa, 0, 0, 20, 10);
  Rectangulo(m_capa, 22, 0, 25, 10);  // on the sheet, 220 mm right of the chosen one
  tagLOGPRINT config;
  sgGetPrintConfiguration(&config);
  config.tipoArea = 4;
  config.flagsEscala = 1;
  config.escalaUnidades = 1;
  config.escalaMilimetros = 10;
  // The window equals the extents of the chosen rectangle, so the sheet is laid out alike with and
  // without a selection and the two prints differ only in what gets drawn.
  AsignaVentana(config, {0, 10, 20, 0});
  sgSetPrintConfiguration(&config);
  const double pxPorMm = 100 / 25.4;
  for (const bool seleccionado : {false, true}) {
    motor->m_seleccion.clear();
    if (seleccionado) motor->m_seleccion.Anade(elegido);
    cairo_surface_t* imagen = ImprimeYRenderiza(seleccionado ? "cad_a4_seleccion" : "cad_a4_sin_seleccion");
    ASSERT_NE(imagen, nullptr);
    const int primera = PrimeraOscuraEnFila(imagen, 400, 0, 1169);
    if (seleccionado) EXPECT_NEAR(primera, 48.5 * pxPorMm, 2);
    else EXPECT_EQ(primera, -1);
    // The search starts at 252 mm, past the chosen rectangle's right side at 248.5 mm. The other
    // rectangle's left side would show at 48.5 + 220 = 268.5 mm.
    EXPECT_EQ(PrimeraOscuraEnFila(imagen, 400, int(252 * pxPorMm), 1169), -1) << seleccionado;
    cairo_surface_destroy(imagen);
  }
  motor->m_seleccion.clear();
}

TEST_F(ImpresionTest, FittingOnADeviceWithoutResolutionPrintsNothing) {
  Rectangulo(m_capa, 0, 0, 20, 10);
  const RectanguloMundo papel = motor->m_papel;
  // The second context, 0 by 0, is the one passed as the reference device, so there is no paper
  // size to fit to; the 120 by 80 sheet must stay white.
  CImageDC hoja(120, 80), sinResolucion(0, 0);
  sgOnPrint(hoja.GetSafeHdc(), sinResolucion.GetSafeHdc(), nullptr);
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 120; ++x) ASSERT_EQ(hoja.GetPixel(x, y), 0xFFFFFFu) << x << "," << y;
  EXPECT_EQ(motor->m_papel, papel);
  EXPECT_EQ(motor->m_imprimiendo, 0);
  EXPECT_EQ(hoja.GetWindowOrg(), CPoint(0, 0));
}

TEST_F(ImpresionTest, ConfigurationAfterAResetAndBack) {
  sgDeleteContents();
  tagLOGPRINT config;
  sgGetPrintConfiguration(&config);
  EXPECT_EQ(config.tipoArea, 1);
  EXPECT_EQ(config.flagsEscala, 0);
  EXPECT_EQ(config.capaMarco, 0);
  EXPECT_DOUBLE_EQ(config.escalaUnidades, 1.0);
  EXPECT_DOUBLE_EQ(config.escalaMilimetros, 10.0);
  EXPECT_EQ((RectanguloMundo{config.ventanaIzquierda, config.ventanaSuperior, config.ventanaDerecha,
                             config.ventanaInferior}),
            motor->m_papel);
  config.tipoArea = 3;
  // A value with bits above the lowest byte shows that the flags are stored whole.
  config.flagsEscala = 0x101;
  config.origenX = 12.5;
  config.capaMarco = 7;
  config.escalaMarcoMilimetros = 2;
  sgSetPrintConfiguration(&config);
  tagLOGPRINT leida;
  sgGetPrintConfiguration(&leida);
  EXPECT_EQ(leida.tipoArea, 3);
  EXPECT_EQ(leida.flagsEscala, 0x101);
  EXPECT_DOUBLE_EQ(leida.origenX, 12.5);
  EXPECT_EQ(leida.capaMarco, 7);
  EXPECT_DOUBLE_EQ(leida.escalaMarcoMilimetros, 2);
}

TEST_F(ImpresionTest, PensOutsideOneTo255AreRefused) {
  EXPECT_EQ(sgSetPlumilla(0, 0.5, 1), 0);
  EXPECT_EQ(sgSetPlumilla(256, 0.5, 1), 0);
  ASSERT_EQ(sgSetPlumilla(5, 0.18, 5), 1);
  double ancho = 0;
  short color = 0;
  ASSERT_EQ(sgGetPlumilla(5, &ancho, &color), 1);
  EXPECT_DOUBLE_EQ(ancho, 0.18);
  EXPECT_EQ(color, 5);
  EXPECT_EQ(sgGetPlumilla(0, &ancho, &color), 0);
}

TEST_F(ImpresionTest, ViewAndBackgroundComeBackEvenWhenDrawingFails) {
  sgSetBackGroundColor(RGB(64, 64, 64));
  const RectanguloMundo papel = motor->m_papel;
  const CSize total = motor->m_tamanoTotal;
  Rectangulo(m_capa, 0, 0, 20, 10);
  motor->AnadeEntidad(new CLineaQueFalla(1, 1, 5, 5), m_capa);
  CPdfDC dc((std::filesystem::temp_directory_path() / "cad_falla.pdf").string().c_str(), kA4Ancho, kA4Alto, 300);
  dc.StartPage();
  const CPoint origen = dc.GetWindowOrg();
  // There is no try here: an exception that escaped sgOnPrint would end the test before the checks
  // that follow.
  sgOnPrint(dc.GetSafeHdc(), dc.GetSafeHdc(), nullptr);
  EXPECT_EQ(motor->m_papel, papel);
  EXPECT_EQ(motor->m_tamanoTotal, total);
  EXPECT_EQ(motor->m_colorFondo, RGB(64, 64, 64));
  EXPECT_EQ(motor->m_tablaColores.GetRGB(7), 0xFFFFFFu);
  EXPECT_EQ(motor->m_imprimiendo, 0);
  EXPECT_EQ(dc.GetWindowOrg(), origen);
  dc.EndPage();
}

TEST_F(ImpresionTest, EveryPictureGivesTheViewBackWhenDrawingFails) {
  sgSetBackGroundColor(RGB(64, 64, 64));
  CLinea* falla = new CLineaQueFalla(1, 1, 5, 5);
  motor->AnadeEntidad(falla, m_capa);
  unsigned long ids[] = {falla->m_id}, capas[] = {m_capa->m_id};
  sgInitCmp(100, 50, 0, 0, 0, 0, 0, 0);
  sgNewItemCmp(capas, 1, 10, 10, 100.0);
  // Read after the composition is set up, so that changes made by the setup do not count, and once
  // for the whole table: a call that left the view altered would fail the later cases too.
  const RectanguloMundo papel = motor->m_papel;
  const CSize total = motor->m_tamanoTotal;
  const double escala = motor->m_escala;
  const struct {
    const char* nombre;
    std::function<void(HDC)> dibuja;
  } casos[] = {
      {"sgDrawInRect", [](HDC dc) { sgDrawInRect(dc, 0, 0, 60, 60); }},
      {"sgDrawEntity", [&](HDC dc) { sgDrawEntity(dc, ids[0], 0, 0, 60, 60, 1, 1, 0); }},
      {"sgDrawEntsGroupIntoDialogControl", [&](HDC dc) { sgDrawEntsGroupIntoDialogControl(dc, ids, 1, 0, 0, 60, 60, 1, 1); }},
      {"sgDrawItemCmp", [&](HDC dc) { sgDrawItemCmp(capas, 1, dc, 5.0, 5.0, 3.78, 50.0, "", 0, 0); }},
      {"sgOnPrintCmp", [](HDC dc) { sgOnPrintCmp(dc, dc, nullptr); }},
      {"sgOnPrint", [](HDC dc) { sgOnPrint(dc, dc, nullptr); }},
  };
  for (const auto& caso : casos) {
    CImageDC imagen(60, 60);
    // The origin differs from the (0, 0) of a new image, so a call that merely resets it, instead
    // of putting back what it found, is noticed.
    imagen.SetWindowOrg(3, 4);
    imagen.SetBkMode(OPAQUE);
    caso.dibuja(imagen.GetSafeHdc());
    EXPECT_EQ(motor->m_papel, papel) << caso.nombre;
    EXPECT_EQ(motor->m_tamanoTotal, total) << caso.nombre;
    EXPECT_DOUBLE_EQ(motor->m_escala, escala) << caso.nombre;
    EXPECT_EQ(motor->m_colorFondo, RGB(64, 64, 64)) << caso.nombre;
    EXPECT_EQ(motor->m_tablaColores.GetRGB(7), 0xFFFFFFu) << caso.nombre;
    EXPECT_EQ(motor->m_imprimiendo, 0) << caso.nombre;
    EXPECT_EQ(motor->m_salidaComposicion, 0) << caso.nombre;
    EXPECT_EQ(imagen.GetWindowOrg(), CPoint(3, 4)) << caso.nombre;
    EXPECT_EQ(imagen.GetBkMode(), OPAQUE) << caso.nombre;
  }
}

}  // namespace
}  // namespace cadtest
