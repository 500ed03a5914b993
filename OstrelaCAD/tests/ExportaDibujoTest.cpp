// The drawing exported as SVG, Windows metafile and enhanced metafile: page and logical sizes,
// the prologue, the shared writers, the placeable header, pictures that outside tools read and
// that look like the engine's own painting, and the view given back as it was.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "OstrelaCAD/Engine/Base64.h"
#include "OstrelaCAD/Engine/EscrituraSVG.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/ExportaSVG.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Geometria2DPuntos.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/Q4ImgPrueba.h"
#include "OstrelaCAD/tests/SimboloPrueba.h"
#include "Platform/Core/Shell.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/PlaceableMetafile.h"

namespace cadtest {
namespace {

// Reads the file in binary so that line ends and metafile bytes arrive unchanged. A file that
// cannot be opened gives an empty string.
std::string Lee(const std::filesystem::path& ruta) {
  std::ifstream archivo(ruta, std::ios::binary);
  std::ostringstream texto;
  texto << archivo.rdbuf();
  return texto.str();
}

// Runs an outside program, its name first in the list, and returns its exit code; the tests take 0
// as success.
int Herramienta(std::vector<CString> argumentos, const std::filesystem::path& carpeta) {
  return kv::RunProcess(argumentos, true, CString((carpeta / "herramienta.txt").string().c_str())).exitCode;
}

// Which cells of a coarse grid over a PNG hold ink (a pixel with a channel clearly below white).
std::vector<bool> CeldasConTinta(const std::filesystem::path& png, int columnas, int filas) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(png.string().c_str());
  std::vector<bool> celdas(std::size_t(columnas * filas), false);
  // Cairo answers a PNG it cannot read with an error surface, not null. The grid then stays
  // without ink, and the surface is still destroyed below.
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    const int ancho = cairo_image_surface_get_width(s), alto = cairo_image_surface_get_height(s);
    const int paso = cairo_image_surface_get_stride(s);
    const BYTE* datos = cairo_image_surface_get_data(s);
    for (int y = 0; y < alto; ++y)
      for (int x = 0; x < ancho; ++x) {
        // Cairo keeps a pixel as one 32-bit value in the machine's byte order, with alpha in the
        // top byte, then red, green and blue.
        std::uint32_t p;
        std::memcpy(&p, datos + y * paso + x * 4, 4);
        const int a = int(p >> 24);
        // The darkest channel decides, so pure red (255, 0, 0) gives 0 and counts as ink, while
        // white gives 255 and does not.
        const int canal = std::min({int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)});
        // Multiplying before dividing keeps the integer arithmetic exact enough. In an 840 x 420
        // picture with 8 x 4 cells, the last pixel (839, 419) falls in row 3, column 7, which is
        // index 31, the last one.
        if (a > 128 && canal < 200) celdas[std::size_t(y * filas / alto * columnas + x * columnas / ancho)] = true;
      }
  }
  cairo_surface_destroy(s);
  return celdas;
}

// Gives each test an engine with a current layer "0" and a folder for its files. Tests add shapes
// with Linea, export to a path from Ruta and read the result back with Lee.
class ExportaDibujoTest : public EngineTest {
 protected:
  void SetUp() override {
    // Must run first, because motor is used on the next line.
    EngineTest::SetUp();
    capa = motor->NuevaCapa("0", kCFlagActual);
    carpeta = CarpetaPrueba("ExportaDibujoTest");
  }
  // Adds a rectangle given by two opposite corners, not a single stroke. The engine keeps the
  // object, and the pointer returned lets a test change its flags afterwards. The last 0 of the
  // properties means no fill.
  CLinea* Linea(double x1, double y1, double x2, double y2, CCapa* en = nullptr, short color = 7) {
    const tagLOGDRAWPROP props{color, 0, color, 0};
    auto* linea = new CLinea(CLinea::Rectangulo{x1, y1, x2, y2}, &props);
    motor->AnadeEntidad(linea, en);
    return linea;
  }
  CString Ruta(const char* nombre) const { return CString((carpeta / nombre).string().c_str()); }

  // Belongs to the engine. A test that empties the drawing must set it again, as the page test
  // does after sgDeleteContents.
  CCapa* capa = nullptr;
  std::filesystem::path carpeta;
  // Keeps the library's module current during each test, since many tests call the engine directly
  // and not through the sg exports, which switch modules themselves.
  kv::ModuleScope modulo{cad::CadModule()};
};

// Width and height of a drawing in its own units, with the size attributes its page must carry.
struct CasoPagina {
  double ancho, alto;
  const char* tamano;
};

TEST_F(ExportaDibujoTest, ThePageIs420WideOr297HighAndTheExtentsCornersMapOntoItsCorners) {
  // 100 x 50 is scaled by 4.2 to 420 x 210, and 50 x 100 by 2.97 to 148.5 x 297. The square takes
  // the height of 297, as a width of 420 would make it 420 high.
  const CasoPagina casos[] = {{100, 50, "width = \"420.00mm\" height = \"210.00mm\""},
                              {50, 100, "width = \"148.50mm\" height = \"297.00mm\""},
                              {80, 80, "width = \"297.00mm\" height = \"297.00mm\""}};
  for (const CasoPagina& caso : casos) {
    SCOPED_TRACE(caso.tamano);
    sgDeleteContents();
    capa = motor->NuevaCapa("0", kCFlagActual);
    Linea(10, 60, 10 + caso.ancho, 60 - caso.alto);  // a rectangle from corner to corner
    ASSERT_EQ(sgExportaSVG(Ruta("pagina.svg")), 1);
    const std::string svg = Lee(carpeta / "pagina.svg");
    EXPECT_NE(svg.find(caso.tamano), std::string::npos);
    // The top left corner of the extents, (10, 60), must come out as the origin of the page.
    EXPECT_NE(svg.find("0.00,0.00"), std::string::npos) << svg;
  }
  const cad::PaginaSVG pagina = cad::CalculaPaginaSVG({10, 60, 110, 10});
  // The opposite corner lies 100 to the right and 50 below, and 4.2 per unit gives (420, 210). The
  // y axis is turned over, because page coordinates grow downwards.
  const cad::PuntoMundo esquina = cad::PorMatriz({110, 10, 0, 1}, pagina.matriz);
  EXPECT_NEAR(esquina.x, 420, 1e-9);
  EXPECT_NEAR(esquina.y, 210, 1e-9);
}

TEST_F(ExportaDibujoTest, ThePrologueIsUtf8WithTheNamespacesAndTheViewBox) {
  CString salida;
  cad::EscribirCabeceraSVG(salida, 420, 210);
  const std::string texto = salida.GetString();
  // Searching backwards from position 0 can match only at the start, so a result of 0 means that
  // the text begins with exactly this, line ends included.
  EXPECT_EQ(texto.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!DOCTYPE svg PUBLIC \" -//W3C//DTD SVG 1.1//EN\" "
                        "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\r\n<svg\r\n\txmlns:dc=",
                        0),
            0u);
  EXPECT_NE(texto.find("\txmlns=\"http://www.w3.org/2000/svg\"\r\n\tversion = \"1.1\"\r\n"), std::string::npos);
  EXPECT_NE(texto.find("\tviewBox = \"0 0 420.00 210.00\"\r\n\tpreserveAspectRatio = \"xMidYMid meet\">\r\n"),
            std::string::npos);
}

TEST_F(ExportaDibujoTest, TheSharedWritersStyleEscapeAndTurnTexts) {
  motor->m_tablaColores.SetColor(1, RGB(255, 0, 0));
  motor->m_tablaColores.SetPenWidth(1, 0.25);
  // Colour index 1 selects both the stroke colour and the pen width from the engine's table.
  EXPECT_EQ(cad::EstiloSVG(*motor, {1, 0, 1, 0}), "style=\"stroke-width: 0.25mm; stroke: #ff0000; fill:none;\"");
  LOGFONT fuente{};
  std::strcpy(fuente.lfFaceName, "Arial");
  CString texto;
  cad::EscribirTextoSVG(texto, *motor, 0, nullptr, "a<&>b", {0, 0, 0, 1}, 1, M_PI / 2, 0, fuente, {1, 0, 1, 0});
  EXPECT_NE(texto.Find("a&lt;&amp;&gt;b"), -1);
  // A quarter turn anticlockwise in the drawing is written as -90, because SVG angles grow
  // clockwise.
  EXPECT_NE(texto.Find("rotate(-90.00 "), -1);
  CString recto;
  // An angle as small as 1e-7 counts as upright and gets no rotation at all.
  cad::EscribirTextoSVG(recto, *motor, 0, nullptr, "x", {0, 0, 0, 1}, 1, 1e-7, 0, fuente, {1, 0, 1, 0});
  EXPECT_EQ(recto.Find("rotate"), -1);
}

// Each element takes the style of its own effective properties: the entities of a symbol their
// own colour (green) where they have one, not the insertion's (red), and an open polyline no fill.
TEST_F(ExportaDibujoTest, SymbolEntitiesKeepTheirColoursAndAnOpenPolylineIsNotFilled) {
  motor->m_tablaColores.SetColor(1, RGB(255, 0, 0));
  motor->m_tablaColores.SetColor(3, RGB(0, 255, 0));
  motor->m_tablaColores.SetColor(5, RGB(0, 0, 255));
  const double escala[2] = {1, 1};
  const tagLOGDRAWPROP rojo{1, 0, 1, 0};
  motor->AnadeEntidad(new CBloque(AnadeRectangulo(*motor, "R"), &rojo, {0, 0, 0, 1}, 0, escala));
  // The last 1 asks for a fill, which an open polyline must not get.
  const tagLOGDRAWPROP relleno{5, 0, 5, 1};
  const double abierta[9] = {0, 0, 0, 5, 5, 0, 10, 0, 0};
  motor->AnadeEntidad(new CLinea(CLinea::PuntosXYZ{abierta, 3}, &relleno));
  ASSERT_EQ(motor->ExportarSVG(Ruta("estilos.svg")), 1);
  const std::string svg = Lee(carpeta / "estilos.svg");
  // The drawing is 10 x 5, so one unit is 42 on the page. The symbol's 2 x 1 box becomes 84 x 42
  // standing on the bottom edge at 210, and its circle of radius 0.5 gets r 21.
  EXPECT_NE(svg.find("<path d=\"M0.00,210.00 L84.00,210.00 L84.00,168.00 L0.00,168.00 Z\" "
                     "style=\"stroke-width: 0.10mm; stroke: #00ff00; fill:none; stroke-linejoin: round;\"/>"),
            std::string::npos)
      << svg;
  EXPECT_NE(svg.find("<circle style=\"stroke-width: 0.10mm; stroke: #00ff00; fill:none;\" cx=\"42.00\" cy=\"189.00\" "
                     "r=\"21.00\"/>"),
            std::string::npos)
      << svg;
  // The peak (5, 5) lands at (210, 0). No Z closes the path, and the fill is none although the
  // properties ask for one.
  EXPECT_NE(svg.find("<path d=\"M0.00,210.00 L210.00,0.00 L420.00,210.00 \" "
                     "style=\"stroke-width: 0.10mm; stroke: #0000ff; fill:none; stroke-linejoin: round;\"/>"),
            std::string::npos)
      << svg;
  EXPECT_EQ(svg.find("#ff0000"), std::string::npos) << svg;
}

TEST_F(ExportaDibujoTest, Base64OfOneTwoAndThreeBytesIsPaddedAsTheStandardSays) {
  const struct {
    const char* bytes;
    const char* base64;
  } casos[] = {{"\x01", "AQ=="}, {"\x01\x02", "AQI="}, {"\x01\x02\x03", "AQID"}, {"", ""}};
  for (const auto& caso : casos) {
    const std::filesystem::path ruta = carpeta / "bytes.bin";
    // The stream is a temporary, so the file is closed before it is read on the next line. The
    // bytes are written as a C string, so no case may contain a zero byte.
    std::ofstream(ruta, std::ios::binary) << caso.bytes;
    EXPECT_EQ(cad::CodificarBase64Fichero(CString(ruta.string().c_str())), caso.base64);
  }
  // A missing file gives the same empty text as an empty one.
  EXPECT_EQ(cad::CodificarBase64Fichero(Ruta("no-existe.bin")), "");
}

TEST_F(ExportaDibujoTest, HiddenAndExcludedLayersAndHiddenEntitiesAreNotWritten) {
  Linea(0, 10, 10, 0);
  Linea(0, 10, 10, 0, motor->NuevaCapa("Oculta", kCFlagOculta), 1);
  Linea(0, 10, 10, 0, motor->NuevaCapa("Excluida", kCFlagExcluida), 2);
  CCapa* cero = capa;
  cero->m_flags |= kCFlagExcluida;  // "0" is written even so
  // With no layer given it goes to the current one, "0", so only its own flag can keep it out.
  Linea(0, 10, 10, 0, nullptr, 3)->m_flags |= kEFlagOculta;
  ASSERT_EQ(motor->ExportarSVG(Ruta("capas.svg")), 1);
  const std::string svg = Lee(carpeta / "capas.svg");
  // Of four equal rectangles one path is left: the hidden layer's, the excluded layer's and the
  // hidden entity's drop out.
  std::size_t caminos = 0;
  for (std::size_t i = svg.find("<path"); i != std::string::npos; i = svg.find("<path", i + 1)) ++caminos;
  EXPECT_EQ(caminos, 1u) << svg;
}

TEST_F(ExportaDibujoTest, SvgIsValidRendersAsTheEngineDrawsAndDropsWhatXmlRefuses) {
  // This small rectangle and the next sit in opposite corners and fix the extents at 100 x 50, the
  // same 2 to 1 shape as the 840 x 420 pictures compared below.
  Linea(0, 50, 5, 45, nullptr, 1);
  Linea(95, 5, 100, 0, nullptr, 1);
  Linea(20, 40, 40, 10, nullptr, 5);
  auto* texto = new CTexto(CString("Válvula \x01<1>"), cad::PuntoMundo{60, 30, 0, 1}, 0, 8, 0, "Arial", false, 0, 0, 0);
  motor->AnadeEntidad(texto);
  ASSERT_EQ(motor->ExportarSVG(Ruta("dibujo.svg")), 1);
  EXPECT_EQ(Herramienta({"xmllint", "--noout", Ruta("dibujo.svg")}, carpeta), 0);
  ASSERT_EQ(Herramienta({"rsvg-convert", "-b", "white", "-w", "840", "-h", "420", "-o", Ruta("dibujo-svg.png"),
                         Ruta("dibujo.svg")},
                        carpeta),
            0);
  const std::string svg = Lee(carpeta / "dibujo.svg");
  // The accented letter arrives as its two UTF-8 bytes, the angle brackets are escaped, and the
  // control character, which XML 1.0 does not allow, is gone.
  EXPECT_NE(svg.find("V\xC3\xA1lvula &lt;1&gt;"), std::string::npos);
  // White matches the background given to rsvg-convert, so in both pictures only the drawing
  // counts as ink.
  motor->AsignaColorFondo(RGB(255, 255, 255));
  {
    CImageDC imagen(840, 420);
    motor->DibujaEnRectangulo(&imagen, CRect(0, 0, 840, 420));
    ASSERT_TRUE(imagen.SaveAsPng(Ruta("dibujo-motor.png")));
  }
  // The outline of the drawing lands in the same cells of a coarse grid in both pictures.
  const auto svgCeldas = CeldasConTinta(carpeta / "dibujo-svg.png", 8, 4);
  const auto motorCeldas = CeldasConTinta(carpeta / "dibujo-motor.png", 8, 4);
  // Cells are 105 pixels square, so small differences in glyph shape or edge smoothing inside a
  // cell do not matter.
  EXPECT_EQ(svgCeldas, motorCeldas);
}

// A face name is the one text that lands inside an attribute: its quotes must not end the attribute.
TEST_F(ExportaDibujoTest, AFaceNameWithQuotesAndAmpersandsStaysInsideItsAttribute) {
  const char* cara = "Q\"&<R";
  auto* texto = new CTexto(CString("T"), cad::PuntoMundo{0, 0, 0, 1}, 0, 8, 0, cara, false, 0, 0, 0);
  motor->AnadeEntidad(texto);
  Linea(0, 10, 20, 0);
  ASSERT_EQ(motor->ExportarSVG(Ruta("cara.svg")), 1);
  EXPECT_EQ(Herramienta({"xmllint", "--noout", Ruta("cara.svg")}, carpeta), 0) << Lee(carpeta / "cara.svg");
  EXPECT_NE(Lee(carpeta / "cara.svg").find("font-family: Q&quot;&amp;&lt;R;"), std::string::npos);
  // The shared writer, called directly, must escape the face just as the whole export does.
  LOGFONT fuente{};
  std::strcpy(fuente.lfFaceName, cara);
  CString compartido;
  cad::EscribirTextoSVG(compartido, *motor, 0, nullptr, "\"x\"", {0, 0, 0, 1}, 1, 0, 0, fuente, {1, 0, 1, 0});
  EXPECT_NE(compartido.Find("font-family: Q&quot;&amp;&lt;R;"), -1) << compartido.GetString();
  EXPECT_NE(compartido.Find(">\"x\"</text>"), -1) << compartido.GetString();  // element text keeps its quotes
}

TEST_F(ExportaDibujoTest, AnEmptyDrawingWritesNoSvgAndAThinOneTakesOnePercentOfItsLength) {
  EXPECT_EQ(motor->ExportarSVG(Ruta("vacio.svg")), 0);
  EXPECT_FALSE(std::filesystem::exists(carpeta / "vacio.svg"));
  // Metafiles of a drawing without extents show the view's window.
  EXPECT_EQ(motor->ExportarWMF(Ruta("vacio.wmf")), 1);
  Linea(5, 100, 5, 0);
  ASSERT_EQ(motor->ExportarSVG(Ruta("vertical.svg")), 1);
  // The drawing has no width, so it takes 1, one percent of its height of 100. At 2.97 per unit
  // the page is 2.97 x 297.
  EXPECT_NE(Lee(carpeta / "vertical.svg").find("width = \"2.97mm\" height = \"297.00mm\""), std::string::npos);
}

// The placeable header of a metafile file: key, bounds, units per inch and checksum.
struct Colocable {
  std::uint32_t clave;
  std::int16_t limites[4];
  std::uint16_t unidades;
  std::uint16_t suma;
};

// Copies field by field because the file's layout is not that of the struct: a 2-byte handle sits
// between key and bounds, and 4 reserved bytes come before the checksum. The input must hold at
// least 22 bytes.
Colocable LeeColocable(const std::string& bytes) {
  Colocable c{};
  std::memcpy(&c.clave, bytes.data(), 4);
  std::memcpy(c.limites, bytes.data() + 6, 8);
  std::memcpy(&c.unidades, bytes.data() + 14, 2);
  std::memcpy(&c.suma, bytes.data() + 20, 2);
  return c;
}

TEST_F(ExportaDibujoTest, TheWindowsMetafileCarriesThePlaceableHeaderOfItsLogicalArea) {
  Linea(0, 50, 100, 0, nullptr, 1);
  ASSERT_EQ(sgExportaWMF(Ruta("dibujo.wmf")), 1);
  const std::string wmf = Lee(carpeta / "dibujo.wmf");
  const Colocable c = LeeColocable(wmf);
  EXPECT_EQ(c.clave, 0x9AC6CDD7u);
  EXPECT_EQ(c.limites[0], 0);
  EXPECT_EQ(c.limites[1], 0);
  // 12000 for 100 units is 120 per unit, so the 50 units of height give 6000.
  EXPECT_EQ(c.limites[2], 12000);
  EXPECT_EQ(c.limites[3], 6000);
  EXPECT_EQ(c.unidades, 1440);
  // The checksum is the exclusive or of the ten 16-bit words before it. The key gives 0x5711, then
  // 12000 makes it 0x79F1, 6000 makes it 0x6E81 and 1440 makes it 0x6B21; the other words are 0.
  EXPECT_EQ(c.suma, 0x6B21);
  EXPECT_EQ(Herramienta({"wmf2svg", "-o", Ruta("dibujo-wmf.svg"), Ruta("dibujo.wmf")}, carpeta), 0);
  EXPECT_EQ(Herramienta({"rsvg-convert", "-b", "white", "-o", Ruta("dibujo-wmf.png"), Ruta("dibujo-wmf.svg")}, carpeta), 0);
}

TEST_F(ExportaDibujoTest, ATallDrawingsMetafileIsScaledToFitSixteenBits) {
  // At a width of 12000 this drawing would be 36000 high, over the 32767 a signed 16-bit bound can
  // hold. Both sides must shrink together, so the ratio of 3 is checked as well.
  Linea(0, 3, 1, 0);
  ASSERT_EQ(motor->ExportarWMF(Ruta("alto.wmf")), 1);
  const Colocable c = LeeColocable(Lee(carpeta / "alto.wmf"));
  EXPECT_LE(c.limites[3], 32767);
  EXPECT_GE(c.limites[3], 32700);
  EXPECT_GT(c.limites[2], 0);
  EXPECT_NEAR(double(c.limites[3]) / c.limites[2], 3.0, 0.01);
}

TEST_F(ExportaDibujoTest, APlaceableHeaderIsOnlyPutOnAMetafileOfItsStatedSize) {
  // Ten bytes are fewer than the 18 of a metafile's own header, so there is no stated size to
  // read.
  std::vector<BYTE> corto(10, 0);
  EXPECT_FALSE(kv::gdi::AddPlaceableHeader(corto, CRect(0, 0, 1, 1)));
  std::vector<BYTE> mentiroso(18, 0);
  // The size field starts at offset 6 and counts 16-bit words, so 200 stands for 400 bytes where
  // the buffer has 18.
  mentiroso[6] = 200;  // claims 400 bytes
  EXPECT_FALSE(kv::gdi::AddPlaceableHeader(mentiroso, CRect(0, 0, 1, 1)));
  // A refused buffer must be left as it was, with nothing put in front.
  EXPECT_EQ(mentiroso.size(), 18u);
}

TEST_F(ExportaDibujoTest, TheEnhancedMetafileIs4252UnitsWideAndOutsideToolsReadIt) {
  Linea(0, 50, 100, 0, nullptr, 1);
  Linea(20, 40, 40, 10, nullptr, 5);
  ASSERT_EQ(sgExportaEMF(Ruta("dibujo.emf")), 1);
  const std::string emf = Lee(carpeta / "dibujo.emf");
  std::int32_t extension[2] = {0, 0};
  // Walks the records, each opening with its type and its size in bytes, header included. Type 9
  // sets the window extent, whose width and height follow directly.
  for (std::size_t i = 0; i + 8 <= emf.size();) {
    std::uint32_t tipo, tamano;
    std::memcpy(&tipo, &emf[i], 4);
    std::memcpy(&tamano, &emf[i + 4], 4);
    if (tipo == 9) std::memcpy(extension, &emf[i + 8], 8);
    // A size below 8 cannot cover the record's own header, and a size of 0 would keep the loop on
    // the same record for ever.
    if (tamano < 8) break;
    i += tamano;
  }
  EXPECT_EQ(extension[0], 4252);
  // Half the width, as the drawing is 100 x 50.
  EXPECT_EQ(extension[1], 2126);
  EXPECT_EQ(Herramienta({"emf2svg-conv", "-i", Ruta("dibujo.emf"), "-o", Ruta("dibujo-emf.svg")}, carpeta), 0);
  EXPECT_EQ(Herramienta({"rsvg-convert", "-b", "white", "-o", Ruta("dibujo-emf.png"), Ruta("dibujo-emf.svg")}, carpeta), 0);
}

TEST_F(ExportaDibujoTest, TheViewPaintsTheSameAfterEveryExport) {
  Linea(0, 50, 100, 0, nullptr, 1);
  // Paper and view size differ from the drawing's extents, so an export that left its own mapping
  // behind would move the picture. The mapping is derived from both, hence the recalculation after
  // setting them.
  motor->m_papel = {-10, 70, 130, -20};
  motor->m_tamanoTotal = CSize(400, 300);
  motor->RecalculaMapeo();
  auto pinta = [&] {
    CImageDC imagen(400, 300);
    motor->OnDraw(&imagen);
    cairo_surface_t* s = cairo_get_target(imagen.GetCairo());
    // Cairo may still hold pending drawing, which has to reach the pixels before they are read
    // directly.
    cairo_surface_flush(s);
    const BYTE* datos = cairo_image_surface_get_data(s);
    return std::vector<BYTE>(datos, datos + cairo_image_surface_get_stride(s) * 300);
  };
  const std::vector<BYTE> antes = pinta();
  const COLORREF fondo = motor->m_colorFondo;
  ASSERT_EQ(motor->ExportarWMF(Ruta("v.wmf")), 1);
  ASSERT_EQ(motor->ExportarEMF(Ruta("v.emf")), 1);
  ASSERT_EQ(motor->ExportarSVG(Ruta("v.svg")), 1);
  EXPECT_EQ(motor->m_colorFondo, fondo);
  // State is checked as well as pixels, since a changed setting need not show in this particular
  // picture.
  EXPECT_TRUE(motor->m_plumasGeometricas);
  EXPECT_EQ(pinta(), antes);
}

}  // namespace
}  // namespace cadtest
