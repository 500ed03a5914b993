// The calculation results window: what each report line puts in the rich text, and the section
// picture composed on white.
#include "AyudaDialogos.h"
#include "Kelvora/Catalogues/dialogs/DlgInfoResult.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/RichEditCtrl.h"

namespace {

// Runs the results window headless on a few report lines and checks the formatting it produced,
// then checks the routine that flattens a picture onto white. Mostrar fills the dialog, copies the
// state of the report control while the window is open and closes it with Cancel. Letra and
// Parrafo search that copy for a text and give the style at its first character. The composition
// test opens no window and works on one-pixel images.
class Resultados : public DialogoTest {
 protected:
  kv::RichEditData Mostrar(std::initializer_list<const char*> lineas, UINT imagen = 0) {
    CDlgInfoResult dialogo;
    for (const char* linea : lineas) dialogo.m_aLineas.Add(linea);
    dialogo.m_nBitmap = imagen;
    kv::RichEditData documento;
    EXPECT_EQ(Ejecutar(dialogo,
                       [&](CDialog& abierto) {
                         // Read before Cancel is pressed, while the control's window still exists;
                         // the copy then outlives the dialog, which is local to this function.
                         documento = kv::RichEditStateOf(abierto.GetDlgItem(IDC_INFORME)->m_hWnd);
                         Pulsar(abierto, IDCANCEL);
                       }),
              IDCANCEL);
    return documento;
  }
  // The character style and paragraph style of the first character of a text.
  static const kv::RichCharStyle& Letra(const kv::RichEditData& d, const char* texto) {
    // The first occurrence counts, so a searched text should appear once in the report. When it is
    // missing the test fails here, and index 0 replaces npos so that the lookups below are not
    // indexed with it.
    const std::size_t donde = d.text.find(texto);
    EXPECT_NE(donde, std::string::npos) << texto;
    return d.styles[d.charStyles[donde == std::string::npos ? 0 : donde]];
  }
  static const kv::RichParaStyle& Parrafo(const kv::RichEditData& d, const char* texto) {
    const std::size_t donde = d.text.find(texto);
    return d.paragraphs[d.ParagraphAt(long(donde == std::string::npos ? 0 : donde))];
  }
};

TEST_F(Resultados, MarkersSwitchColourAndIndentsUntilTheNextMarker) {
  // "~X" is a marker without a format of its own: its line disappears, but "Sigue rojo" keeps the
  // red and the indents set by "~E".
  const kv::RichEditData d = Mostrar({"Inicio", "~E", "Error uno", "Error dos", "~X", "Sigue rojo", "~R", "Resumen",
                                      "~I", "Centrado"});
  EXPECT_EQ(d.text.find("~"), std::string::npos) << "marker lines are not shown";
  for (const char* rojo : {"Error uno", "Error dos", "Sigue rojo"}) {
    EXPECT_EQ(Letra(d, rojo).color, RGB(255, 0, 0)) << rojo;
    EXPECT_EQ(Parrafo(d, rojo).startIndent, 566) << rojo;  // 10 mm, truncated to whole twips
    EXPECT_EQ(Parrafo(d, rojo).rightIndent, 566) << rojo;
    EXPECT_EQ(Parrafo(d, rojo).alignment, PFA_LEFT) << rojo;
  }
  EXPECT_EQ(Letra(d, "Inicio").color, RGB(0, 0, 0));
  EXPECT_EQ(Letra(d, "Inicio").height, 226);
  EXPECT_EQ(Letra(d, "Resumen").color, RGB(21, 78, 110));
  // Half the indent of the error lines, again without a fraction.
  EXPECT_EQ(Parrafo(d, "Resumen").startIndent, 283);
  EXPECT_EQ(Parrafo(d, "Resumen").alignment, PFA_LEFT);
  EXPECT_EQ(Parrafo(d, "Centrado").alignment, PFA_CENTER);
}

TEST_F(Resultados, LinesGoInAsPlainTextAndFormlessMarksAddNothing) {
  // RTF source and tags must come out literally, so "negrita" is found inside the first line and
  // is not bold.
  const kv::RichEditData d = Mostrar({"{\\rtf1 \\b negrita}", "<b>x</b>", "", "@", "@12a", "#"});
  EXPECT_NE(d.text.find("{\\rtf1 \\b negrita}"), std::string::npos);
  EXPECT_NE(d.text.find("<b>x</b>"), std::string::npos);
  EXPECT_FALSE(Letra(d, "negrita").bold);
  EXPECT_TRUE(d.pictures.empty()) << "no picture without one given";
  EXPECT_EQ(d.text.find('@'), std::string::npos);
}

TEST_F(Resultados, EachHashLinePutsInTheSectionPicture) {
  // The same picture number serves both "#" lines, and each line inserts its own copy.
  const kv::RichEditData d = Mostrar({"Uno", "#", "Dos", "#"}, 310);
  ASSERT_EQ(d.pictures.size(), 2u);
  EXPECT_EQ(d.pictures[0].width, 16);
  EXPECT_LT(d.text.find("Uno"), d.text.find(kv::kPictureChar));
}

struct CasoComposicion {
  BYTE alfa;
  COLORREF color;
  COLORREF esperado;
};

TEST(ComponerSobreBlanco, HalfTransparentPixelsLightenTowardsWhiteAndOtherDepthsStay) {
  // Each channel is colour * alpha / 255 + (255 - alpha). With alpha 64, a blue of 100 gives 25.1
  // + 191 = 216, and a green of 0 gives 191.
  constexpr CasoComposicion kCasos[] = {
      {128, RGB(0, 0, 0), RGB(127, 127, 127)},
      {0, RGB(10, 20, 30), RGB(255, 255, 255)},
      {255, RGB(10, 20, 30), RGB(10, 20, 30)},
      {64, RGB(255, 0, 100), RGB(255, 191, 216)},
  };
  for (const CasoComposicion& caso : kCasos) {
    BTCImageData imagen;
    ASSERT_TRUE(imagen.Create(1, 1, 32));
    imagen.SetPixel(0, 0, caso.color, caso.alfa);
    ComponerSobreBlanco(imagen);
    COLORREF color = 0;
    BYTE alfa = 0;
    imagen.GetColorFromPixel(0, 0, color, &alfa);
    EXPECT_EQ(color, caso.esperado) << int(caso.alfa);
    // The white is already mixed in, so the pixel must end up opaque or it would be blended a
    // second time when drawn.
    EXPECT_EQ(alfa, 255);
  }
  BTCImageData opaca;
  // A 24-bit image carries no alpha, so there is nothing to compose and the colour must come back
  // unchanged.
  ASSERT_TRUE(opaca.Create(1, 1, 24));
  opaca.SetPixel(0, 0, RGB(1, 2, 3));
  ComponerSobreBlanco(opaca);
  COLORREF color = 0;
  opaca.GetColorFromPixel(0, 0, color);
  EXPECT_EQ(color, RGB(1, 2, 3));
}

}  // namespace
