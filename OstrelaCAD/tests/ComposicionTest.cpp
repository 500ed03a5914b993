// The print composition: items of layers at their scales, measuring layers, drawing at a scale,
// and the composition written to files.
#include <cairo.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaCAD/Engine/Composicion.h"
#include "OstrelaCAD/tests/VistaFixture.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/tests/UiTestSupport.h"
#include "OstrelaNum/OstrelaNum.h"

namespace cadtest {
namespace {

// Both values read the same with red and blue swapped, so comparing them with GetPixel does not
// depend on byte order.
constexpr COLORREF kBlanco = 0xFFFFFF, kNegro = 0;

// Puts a one-metre line from (0, 0) to (1, 0) on m_capa and leaves m_vacia without entities. Tests
// pass the ids of these layers to the composition calls and then look at pixels, extents or
// written files, as well as at the engine state the calls must leave behind.
class ComposicionTest : public VistaTest {
 protected:
  void SetUp() override {
    VistaTest::SetUp();
    VistaInicial({0, 6, 8, 0});
    m_capa = motor->NuevaCapa("red", kCFlagActual);
    m_vacia = motor->NuevaCapa("vacia", 0);
    auto* linea = new CLinea(0, 0, 1, 0);
    linea->AsignaPropiedadesDibujo(tagLOGDRAWPROP{7, 0, 7, 0});
    motor->AnadeEntidad(linea, m_capa);
  }
  // Reads the file in binary, so its first bytes can be compared with a signature unchanged. A
  // file that cannot be opened gives an empty string, which fails the signature and size checks of
  // the callers.
  static std::string Lee(const std::filesystem::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  CCapa* m_capa = nullptr;
  CCapa* m_vacia = nullptr;
};

// One metre at 1:50 is 20 mm on paper, and 20 times 3.78 pixels per mm is 75.6. Starting at x = 10
// the line ends near 85.6, so 84 must be ink and 87 must be blank, with room for rounding at the
// end.
TEST_F(ComposicionTest, OneMetreAtOneToFiftyIs75Point6Pixels) {
  // The second id belongs to no layer made here. The call must still answer 1 and draw the first
  // layer, so an unmatched id does not spoil the item.
  unsigned long ids[] = {m_capa->m_id, 777};
  CImageDC imagen(200, 60);
  ASSERT_EQ(sgDrawItemCmp(ids, 2, imagen.GetSafeHdc(), 10, 20, 3.78, 50.0), 1);
  EXPECT_EQ(imagen.GetPixel(10, 20), kNegro);
  EXPECT_EQ(imagen.GetPixel(84, 20), kNegro);
  EXPECT_EQ(imagen.GetPixel(87, 20), kBlanco);
  // Drawing an item borrows the device context and the engine's scale. The window origin, the
  // composition output state and the view scale must all be back afterwards, or the next repaint
  // of the view would use the item's values.
  EXPECT_EQ(imagen.GetWindowOrg(), CPoint(0, 0));
  EXPECT_EQ(motor->m_salidaComposicion, 0);
  EXPECT_DOUBLE_EQ(motor->m_escala, 100);
}

TEST_F(ComposicionTest, CaptionEntityShowsTheTitleAndTheScale) {
  // A short text under the line; as the caption it grows to "Planta 1:50" to its right.
  auto* texto = new CTexto("A", {0, -0.5, 0, 1}, 0, 0.2, 0, "Arial", false, false, false, false);
  texto->AsignaPropiedadesDibujo(tagLOGDRAWPROP{7, 0, 7, 0});
  motor->AnadeEntidad(texto, m_capa);
  unsigned long ids[] = {m_capa->m_id};
  // Counts inked pixels in a window that starts 30 pixels right of the item's origin at x = 10,
  // beyond the single letter. Its top at y = 30 keeps out the line drawn at y = 20, while the
  // text, half a metre lower, falls 10 mm or 37.8 pixels down, near y = 58.
  const auto tintaALaDerecha = [](const CImageDC& imagen) {
    int n = 0;
    for (int x = 40; x < 300; ++x)
      for (int y = 30; y < 70; ++y) n += imagen.GetPixel(x, y) != kBlanco;
    return n;
  };
  CImageDC propio(300, 80), leyenda(300, 80);
  ASSERT_EQ(sgDrawItemCmp(ids, 1, propio.GetSafeHdc(), 10, 20, 3.78, 50.0), 1);
  // Same layer, place and scale as the call above, but the last argument names the text entity as
  // the caption. The difference between the two images therefore comes from the caption alone.
  ASSERT_EQ(sgDrawItemCmp(ids, 1, leyenda.GetSafeHdc(), 10.0, 20.0, 3.78, 50.0, "Planta", 0, texto->m_id), 1);
  leyenda.SaveAsPng(kv::test::ScreenshotPath("cad_cmp_leyenda.png").c_str());
  EXPECT_EQ(tintaALaDerecha(propio), 0);
  // A loose lower bound, because the exact amount of ink depends on the font that gets drawn.
  EXPECT_GT(tintaALaDerecha(leyenda), 100);
  // The caption replaces the text for the drawing alone; the entity stored in the engine keeps its
  // own string.
  EXPECT_EQ(texto->m_texto, "A");
  EXPECT_EQ(leyenda.GetPixel(50, 20), kNegro);  // the line still draws
}

TEST(TextoLeyendaEscala, ScaleTextByTheDenominator) {
  // Expected texts with a decimal go through the number formatter, so the test does not fix which
  // decimal separator is in use.
  const auto conUnDecimal = [](double n) { return nuConvertFltToIntlStr(n, 1, 2); };
  // From 1 upwards the scale is written 1:n; below 1 it is inverted, so 0.5 gives 1 / 0.5 = 2 and
  // "2:1", and 0.4 gives 2.5:1. A value very near a whole number loses its fraction, as 50.05
  // does, while 2.5 keeps one decimal.
  const struct {
    double escala;
    CString esperado;
  } casos[] = {
      {1.0, "Planta 1:1"},           {1.0000005, "Planta 1:1"},  {50, "Planta 1:50"},
      {50.05, "Planta 1:50"},        {0.5, "Planta 2:1"},        {2.5, "Planta 1:" + conUnDecimal(2.5)},
      {0.4, "Planta " + conUnDecimal(2.5) + ":1"},
  };
  for (const auto& caso : casos) EXPECT_EQ(cad::TextoLeyendaEscala("Planta", caso.escala), caso.esperado) << caso.escala;
  EXPECT_EQ(cad::TextoLeyendaEscala("", 50), " 1:50");  // the blank stays without a title
}

TEST_F(ComposicionTest, InitialisingAgainDropsTheItems) {
  unsigned long ids[] = {m_capa->m_id};
  sgInitCmp(297, 210, 1, 10, 10, 10, 10, 0.5);
  EXPECT_EQ(sgNewItemCmp(ids, 1, 20, 30, 100.0), 1);
  // Checked before the second initialisation, so that the empty list found later is known to come
  // from the reset.
  EXPECT_EQ(motor->Composicion().m_items.size(), 1u);
  // A different sheet size shows that the second call replaces the sheet as well as dropping the
  // items: the width goes from 297 to 420.
  sgInitCmp(420, 297, 0, 5, 5, 5, 5, 0.25);
  EXPECT_TRUE(motor->Composicion().m_items.empty());
  EXPECT_EQ(motor->Composicion().m_ancho, 420);
}

TEST_F(ComposicionTest, ExtentsOfEmptyLayersAnswerNothing) {
  // One layer without entities and one id without a layer: neither contributes an extent, so the
  // call has nothing to measure.
  unsigned long vacias[] = {m_vacia->m_id, 555};
  // The value -9 cannot come from the line, which spans 0 to 1, so finding it afterwards means the
  // output was not written.
  double x1 = -9, y1 = -9, x2 = -9, y2 = -9;
  EXPECT_EQ(sgGetItemCmpExt(vacias, 2, &x1, &y1, &x2, &y2), 0);
  EXPECT_EQ(x1, -9);
  // This form takes the ids as a vector. The empty layer beside the full one must not widen the
  // result to anything beyond the line's 0 to 1.
  const std::vector<unsigned long> ids = {m_vacia->m_id, m_capa->m_id};
  ASSERT_EQ(sgGetItemCmpExt(ids, &x1, &y1, &x2, &y2), 1);
  EXPECT_EQ(x1, 0);
  EXPECT_EQ(x2, 1);
}

TEST_F(ComposicionTest, CompositionWritesPdfAndSvg) {
  unsigned long ids[] = {m_capa->m_id};
  sgInitCmp(297, 210, 1, 10, 10, 10, 10, 0.5);
  sgNewItemCmp(ids, 1, 20.0, 30.0, 10.0, "Planta", 0, 0);
  const auto carpeta = std::filesystem::temp_directory_path();
  ASSERT_EQ(sgExportaFicheroCmpPDF((carpeta / "cad_cmp.pdf").string().c_str()), 1);
  EXPECT_EQ(Lee(carpeta / "cad_cmp.pdf").substr(0, 5), "%PDF-");
  ASSERT_EQ(sgExportaFicheroCmpSVG((carpeta / "cad_cmp.svg").string().c_str()), 1);
  EXPECT_NE(Lee(carpeta / "cad_cmp.svg").find("<svg"), std::string::npos);
  // The DWG export answers 0 for the same composition that the PDF and SVG exports accept, and the
  // state checks below cover this refusal too.
  EXPECT_EQ(sgExportaFicheroCmpDWG((carpeta / "cad_cmp.dwg").string().c_str(), 0, 1.0), 0);
  // Exporting switches the engine into composition output and printing. Both states must be 0
  // again after the calls, or later drawing on screen would be treated as output.
  EXPECT_EQ(motor->m_salidaComposicion, 0);
  EXPECT_EQ(motor->m_imprimiendo, 0);
}

TEST_F(ComposicionTest, FileExportsWriteTheirFormats) {
  unsigned long ids[] = {m_capa->m_id};
  sgInitCmp(100, 50, 1, 5, 5, 5, 5, 0.5);
  sgNewItemCmp(ids, 1, 20, 10, 100.0);
  const auto carpeta = std::filesystem::temp_directory_path();
  // The four exporters share one signature, so a function pointer lets the same checks run on each
  // of them.
  const struct {
    int (*exporta)(const char*);
    const char* fichero;
    const char* firma;
  } casos[] = {
      {sgExportaFicheroCmpBitmap, "cad_cmp_mapa.png", "\x89PNG"},
      {sgExportaFicheroCmpWMF, "cad_cmp.wmf", ""},
      {sgExportaFicheroCmpSVG, "cad_cmp_b.svg", "<?xml"},
      {sgExportaFicheroCmpPDF, "cad_cmp_b.pdf", "%PDF-"},
  };
  for (const auto& caso : casos) {
    // A file left by an earlier run would satisfy the checks below even if the exporter wrote
    // nothing.
    std::filesystem::remove(carpeta / caso.fichero);
    EXPECT_EQ(caso.exporta((carpeta / caso.fichero).string().c_str()), 1) << caso.fichero;
    const std::string escrito = Lee(carpeta / caso.fichero);
    EXPECT_GT(escrito.size(), 100u) << caso.fichero;
    // A reverse search from position 0 can match at the very start and nowhere else, so 0 means
    // that the file begins with the signature.
    EXPECT_EQ(escrito.rfind(caso.firma, 0), 0u) << caso.fichero;
    EXPECT_EQ(motor->m_salidaComposicion, 0);
  }
  // The folder does not exist, so the file cannot be created and the exporter must report it with
  // 0.
  EXPECT_EQ(sgExportaFicheroCmpSVG((carpeta / "no_existe" / "cad_cmp.svg").string().c_str()), 0);
}

TEST_F(ComposicionTest, PrintingTheCompositionPlacesBorderAndItemsOnTheSheet) {
  sgSetBackGroundColor(RGB(0, 0, 96));  // colour 7 is white on screen, black on paper
  unsigned long ids[] = {m_capa->m_id};
  sgInitCmp(297, 210, 1, 10, 10, 10, 10, 0.5);
  sgNewItemCmp(ids, 1, 50.0, 40.0, 100.0, "", 0, 0);  // the 1 m line is 10 mm long
  const auto pdf = std::filesystem::temp_directory_path() / "cad_cmp_impresa.pdf";
  {
    // A 297 by 210 mm page at 300 pixels per inch, the size given to the composition. The block
    // ends before the file is read, so the context is closed and gone by the time pdftoppm opens
    // the PDF.
    CPdfDC dc(pdf.string().c_str(), 297, 210, 300);
    dc.StartPage();
    sgOnPrintCmp(dc.GetSafeHdc(), dc.GetSafeHdc(), nullptr);
    dc.EndPage();
    dc.Close();
  }
  // Printing changes the background and turns colour 7 black for paper. These three checks prove
  // that the screen state comes back: not printing, the dark blue background, and colour 7 white.
  EXPECT_EQ(motor->m_imprimiendo, 0);
  EXPECT_EQ(motor->m_colorFondo, RGB(0, 0, 96));
  EXPECT_EQ(motor->m_tablaColores.GetRGB(7), kBlanco);
  // The path has no extension because pdftoppm adds ".png" itself to the name it is given.
  const std::string png = (pdf.parent_path() / pdf.stem()).string();
  ASSERT_EQ(std::system(("pdftoppm -r 100 -png -singlefile '" + pdf.string() + "' '" + png + "'").c_str()), 0);
  cairo_surface_t* imagen = cairo_image_surface_create_from_png((png + ".png").c_str());
  ASSERT_EQ(cairo_surface_status(imagen), CAIRO_STATUS_SUCCESS);
  // Converts millimetres on the sheet to a pixel of the 100 per inch image: x = 51 mm gives 51 *
  // 100 / 25.4 = 200.8, cut to 200. Rows are found through the stride because they may be padded.
  // A pixel is dark when its three colour bytes average below 128.
  const auto oscuro = [&](double xMm, double yMm) {
    const int x = int(xMm * 100 / 25.4), y = int(yMm * 100 / 25.4);
    const unsigned char* p = cairo_image_surface_get_data(imagen) + y * cairo_image_surface_get_stride(imagen) + 4 * x;
    return (p[0] + p[1] + p[2]) / 3 < 128;
  };
  EXPECT_TRUE(oscuro(10, 100));   // the border's left side
  EXPECT_TRUE(oscuro(150, 200));  // its bottom
  // Inside the border and away from the line, so the sheet must be blank here.
  EXPECT_FALSE(oscuro(30, 100));
  EXPECT_TRUE(oscuro(51, 40));  // the line from (50, 40) to (60, 40) mm
  EXPECT_TRUE(oscuro(59, 40));
  // Two millimetres past the end of the line at 60 mm, which catches an item drawn too large. The
  // next probe lies 3 mm below the line and catches one drawn too low.
  EXPECT_FALSE(oscuro(62, 40));
  EXPECT_FALSE(oscuro(55, 43));
  cairo_surface_destroy(imagen);
}

TEST_F(ComposicionTest, ExportDialogRefusesAKindItDoesNotOffer) {
  const auto carpeta = std::filesystem::temp_directory_path();
  DWORD indice = 0;
  // The hook stands in for the dialog and reports a path and a filter index as if the user had
  // pressed OK. It captures indice by reference, so changing the variable changes the next choice.
  // The previous hook is put back at the end because this one refers to locals of the test.
  auto anterior = kv::SetFileDialogHook([&](CFileDialog& d) {
    EXPECT_EQ(d.Filters().size(), 22u);
    EXPECT_STREQ(d.m_ofn.lpstrTitle, "Exportar composición");
    d.SetChosenPaths({(carpeta / "cad_dialogo.svg").string().c_str()});
    d.m_ofn.nFilterIndex = indice;
    return INT_PTR(IDOK);
  });
  indice = 21;
  EXPECT_EQ(sgExportaFicheroCmp(1.0), 1);
  EXPECT_TRUE(std::filesystem::exists(carpeta / "cad_dialogo.svg"));
  // Filter indexes start at 1, so with 22 filters the index 23 is one past the last.
  indice = 23;
  kv::MessageBoxScript cajas;
  cajas.Answer(IDOK);
  // Neither the proposed name ending in .pdf nor the chosen path ending in .svg rescues the
  // export: the kind comes from the filter index, and an unknown one gives 0 and a single message.
  EXPECT_EQ(sgExportaFicheroCmp("plano.pdf", 1.0), 0);
  ASSERT_EQ(cajas.Boxes().size(), 1u);
  EXPECT_EQ(cajas.Boxes()[0].text, "Formato no válido, o no implementado.");
  kv::SetFileDialogHook(anterior);
}

TEST_F(ComposicionTest, ExportDialogDispatchesByTheChosenKind) {
  unsigned long ids[] = {m_capa->m_id};
  sgInitCmp(100, 50, 0, 5, 5, 5, 5, 0.5);
  sgNewItemCmp(ids, 1, 20, 10, 100.0);
  const auto carpeta = std::filesystem::temp_directory_path();
  // A null signature marks a kind that must leave no file; the others must create one that begins
  // with the given bytes.
  const struct {
    DWORD indice;
    const char* fichero;
    int resultado;
    const char* firma;
  } casos[] = {
      {1, "cad_dlg.dwg", 0, nullptr},       {18, "cad_dlg.dxf", 0, nullptr}, {19, "cad_dlg.wmf", 1, "\xD7\xCD\xC6\x9A"},
      {20, "cad_dlg.emf", 1, "\x01"}, {22, "cad_dlg.pdf", 1, "%PDF-"},
  };
  for (const auto& caso : casos) {
    std::filesystem::remove(carpeta / caso.fichero);
    // Installed anew for every case, because the lambda refers to the current row, and removed
    // before the row goes out of scope.
    auto anterior = kv::SetFileDialogHook([&](CFileDialog& d) {
      d.SetChosenPaths({(carpeta / caso.fichero).string().c_str()});
      d.m_ofn.nFilterIndex = caso.indice;
      return INT_PTR(IDOK);
    });
    kv::MessageBoxScript cajas;
    // An answer is queued just for the kinds expected to be refused, since the accepted ones must
    // show no box.
    if (!caso.resultado) cajas.Answer(IDOK);
    EXPECT_EQ(sgExportaFicheroCmp(1.0), caso.resultado) << caso.indice;
    kv::SetFileDialogHook(anterior);
    // DWG and DXF have no writer: the dialog says the format is not available.
    EXPECT_EQ(cajas.Boxes().size(), caso.resultado ? 0u : 1u) << caso.indice;
    EXPECT_EQ(std::filesystem::exists(carpeta / caso.fichero), caso.firma != nullptr) << caso.indice;
    if (caso.firma) {
      EXPECT_EQ(Lee(carpeta / caso.fichero).rfind(caso.firma, 0), 0u) << caso.indice;
    }
  }
  EXPECT_EQ(motor->m_salidaComposicion, 0);
}

// The rows of a column of a PDF page rendered at 1200 pixels per inch that are dark; -1 when the
// page could not be rendered.
int FilasOscuras(const std::filesystem::path& pdf, int columna) {
  const std::string png = (pdf.parent_path() / pdf.stem()).string();
  const std::string orden = "pdftoppm -r 1200 -png -singlefile '" + pdf.string() + "' '" + png + "'";
  if (std::system(orden.c_str()) != 0) return -1;
  cairo_surface_t* imagen = cairo_image_surface_create_from_png((png + ".png").c_str());
  if (cairo_surface_status(imagen) != CAIRO_STATUS_SUCCESS) return -1;
  // Counts every dark row of the column, so the result is a pen width only when a single stroke
  // crosses that column.
  int oscuras = 0;
  for (int y = 0; y < cairo_image_surface_get_height(imagen); ++y) {
    const unsigned char* p =
        cairo_image_surface_get_data(imagen) + y * cairo_image_surface_get_stride(imagen) + 4 * columna;
    if ((p[0] + p[1] + p[2]) / 3 < 128) ++oscuras;
  }
  cairo_surface_destroy(imagen);
  return oscuras;
}

TEST_F(ComposicionTest, TheExportFactorRaisesThePdfResolutionSoPensRoundCloser) {
  unsigned long ids[] = {m_capa->m_id};
  // No border and no margins, so the line is the one thing that crosses the measured column.
  sgInitCmp(40, 20, 0, 0, 0, 0, 0, 0);
  sgNewItemCmp(ids, 1, 5.0, 10.0, 100.0, "", 0, 0);  // 1 m is 10 mm
  motor->m_tablaColores.SetPenWidth(7, 0.3);
  const auto carpeta = std::filesystem::temp_directory_path();
  ASSERT_EQ(sgExportaFicheroCmpPDF((carpeta / "cad_factor1.pdf").string().c_str()), 1);
  auto anterior = kv::SetFileDialogHook([&](CFileDialog& d) {
    d.SetChosenPaths({(carpeta / "cad_factor4.pdf").string().c_str()});
    d.m_ofn.nFilterIndex = 22;  // PDF
    return INT_PTR(IDOK);
  });
  // The factor multiplies the 300 pixels per inch of the plain export, so 4 gives 1200.
  EXPECT_EQ(sgExportaFicheroCmp(4.0), 1);
  kv::SetFileDialogHook(anterior);
  // 0.3 mm: 4 pixels at 300 per inch (16 at 1200), 14 at 1200 per inch.
  const int columna = 472;  // 10 mm from the left
  // The line runs from 5 to 15 mm, so the column at 10 mm crosses its middle, clear of both ends.
  // One row of tolerance absorbs softened edges, and the -1 of a failed rendering falls outside
  // either range.
  EXPECT_NEAR(FilasOscuras(carpeta / "cad_factor1.pdf", columna), 16, 1);
  EXPECT_NEAR(FilasOscuras(carpeta / "cad_factor4.pdf", columna), 14, 1);
}

}  // namespace
}  // namespace cadtest
