// The composition's outputs checked by value: the placeable metafile's box, the SVG prologue, the
// sheet rendered from PDF and SVG, pictures by codec and transparency, the frame's cases, the
// converter walk, and the engine left as it was.
#include <cairo.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "OstrelaCAD/Engine/Composicion.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OpenDWG.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Grafica.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaCAD/tests/VistaFixture.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/ProgressDlg.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace cadtest {
namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary, with no line ending translation. A file that cannot be opened
// gives an empty string, so the checks on size or content fail.
std::string Lee(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Reads a 16-bit word with the low byte first: D7 CD gives 0xCDD7. The casts keep a byte of 0x80
// or more from being sign-extended where char is signed. Both i and i + 1 must lie inside the
// string.
int Palabra(const std::string& bytes, std::size_t i) {
  return int(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
}

// A rendered page and how dark it is about a point given in sheet millimetres.
class Pagina {
 public:
  // puntos is the resolution in pixels per inch at which the page was rendered. A file that cannot
  // be read does not throw; cairo then returns a surface in an error state, which Valida()
  // reports.
  Pagina(const fs::path& png, double puntos)
      : m_imagen(cairo_image_surface_create_from_png(png.string().c_str())), m_puntos(puntos) {}
  ~Pagina() { cairo_surface_destroy(m_imagen); }
  // The page owns its surface, and a copy would destroy it a second time.
  Pagina(const Pagina&) = delete;
  Pagina& operator=(const Pagina&) = delete;
  bool Valida() const { return cairo_surface_status(m_imagen) == CAIRO_STATUS_SUCCESS; }
  int Ancho() const { return cairo_image_surface_get_width(m_imagen); }
  // Some pixel within half a millimetre of the point is dark (lines are thinner than that).
  bool Oscuro(double xMm, double yMm) const {
    // Millimetres to pixels: at 300 per inch, 50 mm is pixel 590 and the radius is 5; at 96 per
    // inch the radius is 1, a block of three by three pixels.
    const int cx = int(xMm * m_puntos / 25.4), cy = int(yMm * m_puntos / 25.4), r = int(0.5 * m_puntos / 25.4);
    // The limits keep a point near the edge of the page from reading outside the image.
    for (int y = std::max(0, cy - r); y <= cy + r && y < cairo_image_surface_get_height(m_imagen); ++y)
      for (int x = std::max(0, cx - r); x <= cx + r && x < Ancho(); ++x) {
        const unsigned char* p = cairo_image_surface_get_data(m_imagen) + y * cairo_image_surface_get_stride(m_imagen) + 4 * x;
        // A fully transparent pixel has all its channels at 0 in ARGB32 and would pass for black,
        // so alpha has to be looked at first. The other format read here has no alpha, and its
        // pixels count as opaque.
        const bool opaco = cairo_image_surface_get_format(m_imagen) != CAIRO_FORMAT_ARGB32 || p[3] > 128;
        if (opaco && (p[0] + p[1] + p[2]) / 3 < 128) return true;
      }
    return false;
  }

 private:
  cairo_surface_t* m_imagen;
  double m_puntos;
};

// Width and height in millimetres, with the sheet lying on its long side.
constexpr double kA3[2] = {420, 297};

// Sets up a small drawing, a square and a chart on layers of their own, from which the tests
// compose a sheet. A test starts a sheet, adds items that each show some layers at a position and
// scale, exports it, and then inspects the file's bytes or a rendered page. sgInitCmp must come
// before the items, and calling it again starts the sheet afresh.
class ComposicionSalidasTest : public VistaTest {
 protected:
  void SetUp() override {
    VistaTest::SetUp();
    VistaInicial({0, 6, 8, 0});
    m_plano = motor->NuevaCapa("plano", kCFlagActual);
    m_graficas = motor->NuevaCapa("graficas", 0);
    // A 10 m square: 200 mm at 1:50.
    auto* cuadrado = new CLinea(CLinea::Rectangulo{0, 10, 10, 0});
    cuadrado->AsignaPropiedadesDibujo(tagLOGDRAWPROP{7, 0, 7, 0});
    motor->AnadeEntidad(cuadrado, m_plano);
    auto* grafica = new CGrafica(cad::PuntoMundo{0, 0, 0, 1}, cad::PuntoMundo{5, 4, 0, 1}, kGraficaLineas);
    motor->AnadeEntidad(grafica, m_graficas);
    // The frame reaches the SVG only when a layer named "0" exists, so the fixture makes sure
    // there is one.
    if (!motor->BuscarCapaPorNombre("0")) motor->NuevaCapa("0", 0);
    // The folder is kept between tests, so files written by an earlier one may still be there.
    m_carpeta = fs::temp_directory_path() / "cad_cmp_salidas";
    fs::create_directories(m_carpeta);
  }

  // A3, 5 mm margins, the square at (50, 40) mm at 1:50 and the chart at (300, 40) at 1:100.
  void HojaA3(int marco = 1, bool conItems = true) {
    ASSERT_EQ(sgInitCmp(kA3[0], kA3[1], marco, 5, 5, 5, 5, 0.5), 1);
    if (!conItems) return;
    unsigned long plano[] = {m_plano->m_id}, graficas[] = {m_graficas->m_id};
    // 10 m at 1:50 are 200 mm, so the square covers 50 to 250 mm across and 40 to 240 mm down. The
    // points checked on the rendered pages come from these numbers.
    ASSERT_EQ(sgNewItemCmp(plano, 1, 50.0, 40.0, 50.0, "Planta", 0, 0), 1);
    ASSERT_EQ(sgNewItemCmp(graficas, 1, 300, 40, 100.0), 1);
  }

  fs::path Ruta(const char* nombre) const { return m_carpeta / nombre; }

  CCapa* m_plano = nullptr;
  CCapa* m_graficas = nullptr;
  fs::path m_carpeta;
};

TEST_F(ComposicionSalidasTest, TheA3MetafileCarriesItsPlaceableBoxAndChecksum) {
  HojaA3();
  ASSERT_EQ(sgExportaFicheroCmpWMF(Ruta("a3.wmf").string().c_str()), 1);
  const std::string wmf = Lee(Ruta("a3.wmf"));
  // A placeable header takes 22 bytes and the standard metafile header 18, so a longer file also
  // holds records.
  ASSERT_GT(wmf.size(), 22u + 18u);
  // The first two words are the placeable key, low word first. The box is in 1440ths of an inch at
  // 56.7 per millimetre: 420 gives 23814, and 297 gives 16839.9, cut to 16839.
  const int esperado[] = {0xCDD7, 0x9AC6, 0, 0, 0, 23814, 16839, 1440, 0, 0};
  int suma = 0;
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(Palabra(wmf, std::size_t(2 * i)), esperado[i]) << i;
    suma ^= Palabra(wmf, std::size_t(2 * i));
  }
  // The checksum is the eleventh word, at byte 20, and equals the exclusive or of the ten words
  // before it.
  EXPECT_EQ(Palabra(wmf, 20), suma);
}

TEST_F(ComposicionSalidasTest, TheSvgDeclaresTheSheetInMillimetresWithAViewBoxOfTenthsAndIsValidXml) {
  HojaA3();
  ASSERT_EQ(sgExportaFicheroCmpSVG(Ruta("a3.svg").string().c_str()), 1);
  const std::string svg = Lee(Ruta("a3.svg"));
  EXPECT_NE(svg.find("width = \"420.00mm\" height = \"297.00mm\""), std::string::npos);
  // One unit of the view box is a tenth of a millimetre, so the 420 mm of width become 4200.
  EXPECT_NE(svg.find("viewBox = \"0 0 4200.00 2970.00\""), std::string::npos);
  EXPECT_NE(svg.find("encoding=\"UTF-8\""), std::string::npos);
  // xmllint prints no document and exits with something other than 0 if the file is not well
  // formed. The quotes keep a path with spaces in one piece for the shell.
  EXPECT_EQ(std::system(("xmllint --noout '" + Ruta("a3.svg").string() + "'").c_str()), 0);
}

// The same sheet through PDF (pdftoppm) and SVG (rsvg-convert) at 300 pixels per inch: the frame
// 5 mm in from the paper's edges and the 200 mm square with its corner at (50, 40) mm.
TEST_F(ComposicionSalidasTest, PdfAndSvgShowTheFrameAndTheSquareWhereTheSheetPutsThem) {
  sgSetBackGroundColor(RGB(0, 0, 0));  // a dark view still gives black on white paper
  HojaA3();
  ASSERT_EQ(sgExportaFicheroCmpPDF(Ruta("a3.pdf").string().c_str()), 1);
  ASSERT_EQ(sgExportaFicheroCmpSVG(Ruta("a3.svg").string().c_str()), 1);
  // With -singlefile the tool adds the extension itself, so the output is named without it and
  // appears as a3_pdf.png.
  ASSERT_EQ(std::system(("pdftoppm -r 300 -png -singlefile '" + Ruta("a3.pdf").string() + "' '" +
                         Ruta("a3_pdf").string() + "'").c_str()), 0);
  // SVG has no paper of its own, so the background is made white to match the page from the PDF.
  ASSERT_EQ(std::system(("rsvg-convert -d 300 -p 300 -b white -o '" + Ruta("a3_svg.png").string() + "' '" +
                         Ruta("a3.svg").string() + "'").c_str()), 0);
  fs::copy_file(Ruta("a3_pdf.png"), kv::test::ScreenshotPath("cad_cmp_a3_pdf.png"), fs::copy_options::overwrite_existing);
  fs::copy_file(Ruta("a3_svg.png"), kv::test::ScreenshotPath("cad_cmp_a3_svg.png"), fs::copy_options::overwrite_existing);
  // Sheet positions in millimetres. The frame runs at 5 and 415 across and at 5 and 292 down (420
  // and 297 less 5), and the square's sides at 50, 250, 40 and 240. The points expected to be
  // light lie well beyond the half millimetre that Oscuro searches.
  const struct {
    double x, y;
    bool oscuro;
    const char* que;
  } puntos[] = {
      {5, 150, true, "frame left"},      {415, 150, true, "frame right"},  {200, 5, true, "frame top"},
      {200, 292, true, "frame bottom"},  {2, 150, false, "outside the frame"},
      {50, 140, true, "square left"},    {250, 140, true, "square right"}, {150, 40, true, "square top"},
      {150, 240, true, "square bottom"}, {150, 140, false, "inside the square"},
      {45, 140, false, "left of the square"}, {255, 140, false, "right of the square"},
  };
  for (const char* png : {"a3_pdf.png", "a3_svg.png"}) {
    const Pagina pagina(Ruta(png), 300);
    ASSERT_TRUE(pagina.Valida()) << png;
    // 420 mm at 300 pixels per inch are 4960.6 pixels; the tolerance allows for either way of
    // rounding.
    EXPECT_NEAR(pagina.Ancho(), 4961, 1) << png;
    for (const auto& p : puntos) EXPECT_EQ(pagina.Oscuro(p.x, p.y), p.oscuro) << png << ": " << p.que;
  }
  // Black on white was used for the output alone, and the view keeps its dark background.
  EXPECT_EQ(motor->m_colorFondo, RGB(0, 0, 0));
}

TEST_F(ComposicionSalidasTest, PicturesTakeTheirCodecFromTheExtensionAndWhiteIsTransparent) {
  ASSERT_EQ(sgInitCmp(508, 100, 1, 5, 5, 5, 5, 0.5), 1);
  unsigned long plano[] = {m_plano->m_id};
  ASSERT_EQ(sgNewItemCmp(plano, 1, 20.0, 10.0, 200.0, "", 0, 0), 1);  // the square is 50 mm
  const struct {
    const char* fichero;
    int codec;
  } casos[] = {{"hoja.png", BTCODEC_PNG}, {"hoja.bmp", BTCODEC_BMP}, {"hoja.jpg", BTCODEC_JPEG}, {"hoja.tif", BTCODEC_TIFF}};
  for (const auto& caso : casos) {
    ASSERT_EQ(sgExportaFicheroCmpBitmap(Ruta(caso.fichero).string().c_str()), 1) << caso.fichero;
    const std::string bytes = Lee(Ruta(caso.fichero));
    // The codec is recognised from the bytes and not from the name, so a file with the right
    // extension but another encoding fails.
    EXPECT_EQ(BTCImageObject::GetCodecIdFromContents(bytes.data(), bytes.size()), caso.codec) << caso.fichero;
  }
  BTCImageObject imagen;
  ASSERT_TRUE(imagen.Load(Ruta("hoja.png").string().c_str()));
  const BTCImageData& datos = *imagen.GetObjectDataPtr();
  EXPECT_EQ(datos.GetWidth(), 1920);  // 508 mm at 96 pixels per inch
  // 100 mm at 96 pixels per inch are 377.95, rounded to 378.
  EXPECT_EQ(datos.GetHeight(), 378);
  COLORREF color = 0;
  BYTE alfa = 0;
  // Pixel 100 is at about 26.5 mm, inside a square that covers 20 to 70 mm across and 10 to 60 mm
  // down.
  ASSERT_TRUE(datos.GetColorFromPixel(100, 100, color, &alfa));  // inside the square: paper
  EXPECT_EQ(alfa, 0);
  // The left margin of 5 mm falls on pixel 19: 18.9 plus 0.5, cut. Row 200 is about 53 mm down,
  // between the top and bottom of the frame.
  const int xMarco = int(5 * 96 / 25.4 + 0.5);
  ASSERT_TRUE(datos.GetColorFromPixel(xMarco, 200, color, &alfa));
  EXPECT_EQ(alfa, 255);
  EXPECT_EQ(color, 0u);
  fs::copy_file(Ruta("hoja.png"), kv::test::ScreenshotPath("cad_cmp_hoja.png"), fs::copy_options::overwrite_existing);
}

TEST_F(ComposicionSalidasTest, APictureOverTheCapOrWithoutACodecIsRefusedAndNothingWritten) {
  // A sheet of 100 m a side would need some 378,000 pixels each way, far over what a picture may
  // have.
  ASSERT_EQ(sgInitCmp(100000, 100000, 1, 5, 5, 5, 5, 0.5), 1);
  // A copy left by an earlier run would spoil the check that nothing was written.
  fs::remove(Ruta("enorme.png"));
  EXPECT_EQ(sgExportaFicheroCmpBitmap(Ruta("enorme.png").string().c_str()), 0);
  EXPECT_FALSE(fs::exists(Ruta("enorme.png")));
  // Back to a small sheet, so that the file name is the only thing left to refuse.
  ASSERT_EQ(sgInitCmp(100, 50, 1, 5, 5, 5, 5, 0.5), 1);
  EXPECT_EQ(sgExportaFicheroCmpBitmap(Ruta("hoja.xyz").string().c_str()), 0);
  EXPECT_EQ(sgExportaFicheroCmpBitmap(Ruta("sin_extension").string().c_str()), 0);
  EXPECT_FALSE(fs::exists(Ruta("hoja.xyz")));
}

// Whether the frame shows in the SVG (a closed path) and in the picture (its left side).
TEST_F(ComposicionSalidasTest, TheFrameShowsOnlyWhenAskedAndInSvgOnlyWithALayerZero) {
  // Any path in the file counts as the frame, which holds only because the sheets in this test
  // have no items.
  const auto marcoEnSvg = [&] {
    EXPECT_EQ(sgExportaFicheroCmpSVG(Ruta("marco.svg").string().c_str()), 1);
    return Lee(Ruta("marco.svg")).find("<path") != std::string::npos;
  };
  const auto marcoEnImagen = [&] {
    EXPECT_EQ(sgExportaFicheroCmpBitmap(Ruta("marco.png").string().c_str()), 1);
    const Pagina pagina(Ruta("marco.png"), 96);
    return pagina.Oscuro(5, 150);
  };
  HojaA3(0, false);
  EXPECT_FALSE(marcoEnSvg()) << "frame 0";
  EXPECT_FALSE(marcoEnImagen()) << "frame 0";
  HojaA3(1, false);
  EXPECT_TRUE(marcoEnSvg()) << "no item: a frame";
  EXPECT_TRUE(marcoEnImagen()) << "no item: a frame";
  CCapa* cero = motor->BuscarCapaPorNombre("0");
  // Renaming the layer is enough to make it missing, as it is searched for by name. The SVG loses
  // its frame, while the picture draws one without needing the layer.
  cero->m_nombre = "cero";
  EXPECT_FALSE(marcoEnSvg()) << "no layer 0";
  EXPECT_TRUE(marcoEnImagen()) << "no layer 0";
  cero->m_nombre = "0";
}

TEST_F(ComposicionSalidasTest, EveryOutputLeavesTheEngineAsItWasEvenWhenItFails) {
  // The background and the pen width are set to values of the test's own, so an output that
  // replaced them and did not put them back would be noticed.
  sgSetBackGroundColor(RGB(30, 30, 30));
  motor->m_tablaColores.SetPenWidth(7, 0.35);
  HojaA3();
  const RectanguloMundo papel = motor->m_papel;
  const CSize total = motor->m_tamanoTotal;
  const double escala = motor->m_escala, pixelesX = motor->m_escalaImpresion, pixelesY = motor->m_pixelesPorMmY;
  // Each case gives a name for the failure text, the export to run and the answer expected. The
  // failing ones matter most: they leave early, after the engine may already have been prepared
  // for output. A file cannot be created under /proc, not even with full rights.
  const struct {
    const char* nombre;
    std::function<int()> exporta;
    int esperado;
  } casos[] = {
      {"svg", [&] { return sgExportaFicheroCmpSVG(Ruta("estado.svg").string().c_str()); }, 1},
      {"svg in a folder it cannot write", [] { return sgExportaFicheroCmpSVG("/proc/estado.svg"); }, 0},
      {"svg in a missing folder", [&] { return sgExportaFicheroCmpSVG(Ruta("falta/estado.svg").string().c_str()); }, 0},
      {"svg in a missing folder named with backslashes",
       [&] { return sgExportaFicheroCmpSVG((Ruta("falta").string() + "\\estado.svg").c_str()); }, 0},
      {"wmf", [&] { return sgExportaFicheroCmpWMF(Ruta("estado.wmf").string().c_str()); }, 1},
      {"wmf in a missing folder", [&] { return sgExportaFicheroCmpWMF(Ruta("falta/estado.wmf").string().c_str()); }, 0},
      {"bitmap", [&] { return sgExportaFicheroCmpBitmap(Ruta("estado.png").string().c_str()); }, 1},
      {"bitmap in a missing folder",
       [&] { return sgExportaFicheroCmpBitmap(Ruta("falta/estado.png").string().c_str()); }, 0},
      {"bitmap over a folder", [&] { return sgExportaFicheroCmpBitmap(m_carpeta.string().c_str()); }, 0},
      {"pdf", [&] { return sgExportaFicheroCmpPDF(Ruta("estado.pdf").string().c_str()); }, 1},
      {"pdf in a folder it cannot write", [] { return sgExportaFicheroCmpPDF("/proc/estado.pdf"); }, 0},
      {"pdf in a missing folder", [&] { return sgExportaFicheroCmpPDF(Ruta("falta/estado.pdf").string().c_str()); }, 0},
      {"emf in a missing folder",
       [&] { return motor->Composicion().ExportarEMF(Ruta("falta/estado.emf").string().c_str()); }, 0},
      {"dwg", [&] { return sgExportaFicheroCmpDWG(Ruta("estado.dwg").string().c_str(), 0, 1.0); }, 0},
  };
  // Makes sure the folder really is missing, since several cases depend on that.
  fs::remove_all(Ruta("falta"));
  for (const auto& caso : casos) {
    // The state is compared after each case and not once at the end, so the failure text names the
    // output that changed it.
    EXPECT_EQ(caso.exporta(), caso.esperado) << caso.nombre;
    EXPECT_EQ(motor->m_papel, papel) << caso.nombre;
    EXPECT_EQ(motor->m_tamanoTotal, total) << caso.nombre;
    EXPECT_DOUBLE_EQ(motor->m_escala, escala) << caso.nombre;
    EXPECT_DOUBLE_EQ(motor->m_escalaImpresion, pixelesX) << caso.nombre;
    EXPECT_DOUBLE_EQ(motor->m_pixelesPorMmY, pixelesY) << caso.nombre;
    EXPECT_EQ(motor->m_colorFondo, RGB(30, 30, 30)) << caso.nombre;
    EXPECT_DOUBLE_EQ(motor->m_tablaColores.GetPenWidth(7), 0.35) << caso.nombre;
    EXPECT_EQ(motor->m_imprimiendo, 0) << caso.nombre;
    EXPECT_EQ(motor->m_salidaComposicion, 0) << caso.nombre;
    EXPECT_EQ(motor->m_dialogoProgreso, nullptr) << caso.nombre;
  }
  EXPECT_FALSE(fs::exists(Ruta("estado.dwg")));
  // A failed export must not create the folder it could not find.
  EXPECT_FALSE(fs::exists(Ruta("falta")));
}

TEST_F(ComposicionSalidasTest, ItemsSkipLayersDeletedSinceTheyWereBuiltAndRefuseANonPositiveScale) {
  HojaA3();
  unsigned long plano[] = {m_plano->m_id};
  EXPECT_EQ(sgNewItemCmp(plano, 1, 10, 10, 0.0), 0);
  // NaN needs a case of its own because each ordering comparison with it is false, so a test for
  // scale <= 0 alone would let it through.
  EXPECT_EQ(sgNewItemCmp(plano, 1, 10.0, 10.0, std::nan(""), "", 0, 0), 0);
  // Only the two items of HojaA3 remain; a refused item is not added.
  EXPECT_EQ(motor->Composicion().m_items.size(), 2u);
  // The second item still refers to this layer when the sheet is exported, and both exports must
  // nevertheless succeed.
  ASSERT_TRUE(motor->BorraCapa(m_graficas->m_id, 1));
  ASSERT_EQ(sgExportaFicheroCmpSVG(Ruta("sin_capa.svg").string().c_str()), 1);
  ASSERT_EQ(sgExportaFicheroCmpBitmap(Ruta("sin_capa.png").string().c_str()), 1);
}

TEST_F(ComposicionSalidasTest, ALineChosenAsCaptionDrawsNothing) {
  ASSERT_EQ(sgInitCmp(100, 100, 0, 0, 0, 0, 0, 0), 1);
  const CEntidad* cuadrado = m_plano->m_entidades.GetHead();
  unsigned long plano[] = {m_plano->m_id};
  // The last argument picks the entity that acts as caption, here the square itself, which is a
  // line and not a text.
  ASSERT_EQ(sgNewItemCmp(plano, 1, 20.0, 20.0, 200.0, "Planta", 0, cuadrado->m_id), 1);
  ASSERT_EQ(sgExportaFicheroCmpBitmap(Ruta("leyenda_linea.png").string().c_str()), 1);
  const Pagina pagina(Ruta("leyenda_linea.png"), 96);
  // At 1:200 the square covers 20 to 70 mm both ways, so (20, 40) lies on its left side.
  EXPECT_FALSE(pagina.Oscuro(20, 40));
  ASSERT_EQ(sgInitCmp(100, 100, 0, 0, 0, 0, 0, 0), 1);
  ASSERT_EQ(sgNewItemCmp(plano, 1, 20.0, 20.0, 200.0, "Planta", 0, 0), 1);
  ASSERT_EQ(sgExportaFicheroCmpBitmap(Ruta("sin_leyenda.png").string().c_str()), 1);
  // The counterpart: with no entity chosen as caption the same point is dark, which shows that the
  // light page above comes from the choice and not from a wrong position.
  EXPECT_TRUE(Pagina(Ruta("sin_leyenda.png"), 96).Oscuro(20, 40));
}

// Records the layers and symbols the walk hands over, and the bar's position then.
class ConversorGrabador : public COpenDWG {
 public:
  explicit ConversorGrabador(CDatosGraficos& motor) : m_motor(motor) {}
  void ExportarCapa(const CCapa& capa) override {
    capas.push_back(capa.m_nombre);
    // Overwritten for each layer, so the value of the last one remains. -1 means that the engine
    // had no progress dialog at that moment, and the initial -2 that no layer was handed over.
    posicion = m_motor.m_dialogoProgreso ? m_motor.m_dialogoProgreso->GetPos() : -1;
  }
  std::vector<CString> capas;
  std::vector<CString> textos;
  int posicion = -2;

 private:
  CDatosGraficos& m_motor;
};

TEST_F(ComposicionSalidasTest, TheConverterWalkGathersTheItemsLayersOnceAndPutsTheDimensionStylesBack) {
  ConversorGrabador conversor(*motor);
  // The sheet has no items yet, and an empty composition answers 0.
  EXPECT_EQ(motor->Composicion().Convertir(1.0, 0, conversor, nullptr), 0);  // no items
  HojaA3();
  unsigned long capas[] = {m_plano->m_id, motor->BuscarCapaPorNombre("0")->m_id};
  // A third item that names "plano" again, together with layer "0".
  ASSERT_EQ(sgNewItemCmp(capas, 2, 10, 10, 20.0), 1);
  CString antes;
  // Writes the five measures of each dimension style into one string, so that comparing the
  // strings before and after the walk covers them all.
  const auto estilos = [&] {
    CString texto;
    for (const auto& estilo : motor->m_estilosAcotacion.aEstilos)
      texto.AppendFormat("%g %g %g %g %g;", estilo->dTamanoExtremo, estilo->dExtension, estilo->dDesfaseOrigen,
                         estilo->dAlturaTexto, estilo->dMultiplicador);
    return texto;
  };
  antes = estilos();
  kv::CProgressDlg dialogo;
  const kv::ModuleScope recursos(cad::CadModule());  // as an export runs it
  EXPECT_EQ(motor->Composicion().Convertir(1.0, 0, conversor, &dialogo), 1);
  // "plano" is in two items and appears once. Layer "0", on which this fixture draws nothing, is
  // not handed over, and the order is not that of the items.
  EXPECT_EQ(conversor.capas, (std::vector<CString>{"graficas", "plano"}));
  // Integer arithmetic from left to right over three items: 20 / 3 is 6, which gives 16. In the
  // same way the final position below is 50 + 33, or 83.
  EXPECT_EQ(conversor.posicion, 10 + 10 * 2 / 3);
  EXPECT_EQ(dialogo.GetPos(), 50 + 50 * 2 / 3);
  CString titulo;
  dialogo.GetWindowText(titulo);
  EXPECT_EQ(titulo, "Exportando composición");
  EXPECT_EQ(estilos(), antes);
  // The dialog is a local of this test, so the engine must not keep a pointer to it after the
  // walk.
  EXPECT_EQ(motor->m_dialogoProgreso, nullptr);
}

// A text that tells the recording converter what it reads when it is handed over.
class TextoGrabado : public CTexto {
 public:
  using CTexto::CTexto;
  // Keeps the type when the text is copied. A copy made by the base class would be a plain CTexto
  // and would record nothing when exported.
  CEntidad* Duplicar() const override {
    auto* copia = new TextoGrabado;
    copia->Copiar(*this);
    return copia;
  }
  int ExportarConversor(CConversorDibujo& conversor) const override {
    // The cast gives null for any other converter, and the text is then not recorded.
    if (auto* grabador = dynamic_cast<ConversorGrabador*>(&conversor)) grabador->textos.push_back(m_texto);
    return 1;
  }
};

TEST_F(ComposicionSalidasTest, TheConverterGetsTheCaptionInPlaceOfItsTextAndNothingForALineCaption) {
  CCapa* rotulos = motor->NuevaCapa("rotulos", 0);
  auto nuevoTexto = [&](const char* texto) {
    auto* t = new TextoGrabado(texto, cad::PuntoMundo{0, 0, 0, 1}, 0, 1, 0, nullptr, false, 0, 0, 0);
    motor->AnadeEntidad(t, rotulos);
    return t;
  };
  const TextoGrabado* leyenda = nuevoTexto("rótulo");
  nuevoTexto("nota");
  // A new entity goes to the end of its layer's list, which is where the line is found again.
  const CEntidad* linea = motor->AnadeEntidad(new CLinea(0, 0, 1, 1), rotulos) ? rotulos->m_entidades.GetTail() : nullptr;
  ASSERT_NE(linea, nullptr);
  unsigned long capas[] = {rotulos->m_id};
  struct Caso {
    double escala;
    DWORD idTitulo;
    std::vector<CString> textos;
  };
  // The caption combines the title with the scale. From 1 upwards it reads 1:n, so 50 gives 1:50;
  // below 1 it is inverted, and 0.5 gives 2:1. With the line as caption both texts keep their own
  // words and no title appears.
  const Caso casos[] = {
      {50, leyenda->m_id, {"Planta 1:50", "nota"}},
      {0.5, leyenda->m_id, {"Planta 2:1", "nota"}},
      {50, linea->m_id, {"rótulo", "nota"}},
  };
  const kv::ModuleScope recursos(cad::CadModule());
  for (const Caso& caso : casos) {
    // Starting the sheet again leaves one item for each case.
    ASSERT_EQ(sgInitCmp(100, 100, 0, 0, 0, 0, 0, 0), 1);
    ASSERT_EQ(sgNewItemCmp(capas, 1, 10.0, 10.0, caso.escala, "Planta", 0, caso.idTitulo), 1);
    ConversorGrabador conversor(*motor);
    EXPECT_EQ(motor->Composicion().Convertir(1.0, 0, conversor, nullptr), 1);
    EXPECT_EQ(conversor.textos, caso.textos) << caso.escala;
    EXPECT_EQ(leyenda->m_texto, "rótulo");  // the drawing's own text is untouched
  }
}

}  // namespace
}  // namespace cadtest
