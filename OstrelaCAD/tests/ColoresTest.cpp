// The colour exports, the background and its derived colours, palettes, the packed draw
// properties and the current drawing defaults.
#include <climits>
#include <map>

#include "OstrelaBIM/UiKit/ChooseColorDialog.h"
#include "OstrelaBIM/UiKit/res/ChooserResources.h"
#include "OstrelaCAD/Engine/Colores.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/EntidadPrueba.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Gdi/MetaRecorder.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace cadtest {
namespace {

using ColoresTest = EngineTest;

// Reads all entries of a palette and then deletes it, so each handle can be passed only once and
// must not be used afterwards. The tests pass freshly created palettes, and the call that returns
// null is compared directly instead of going through here.
std::vector<PALETTEENTRY> Entradas(HPALETTE paleta) {
  CPalette* p = CPalette::FromHandle(paleta);
  std::vector<PALETTEENTRY> entradas(size_t(p->GetEntryCount()));
  p->GetPaletteEntries(0, UINT(entradas.size()), entradas.data());
  delete p;
  return entradas;
}

// Returns the name as the export left it in a raw buffer, of which at most longitud characters are
// read. longitud must not pass the buffer's 40.
CString Nombre(short indice, int longitud = 32) {
  char buf[40];
  // The filler makes a missing terminator visible: without a zero written by the export, the text
  // would run on in x up to longitud.
  std::fill(std::begin(buf), std::end(buf), 'x');
  sgGetColorName(indice, buf, longitud);
  return CString(buf, std::min(longitud, int(strnlen(buf, size_t(longitud)))));
}

TEST_F(ColoresTest, IndexByRgbKeepsBlackAtSevenAndByLayerAtZero) {
  sgSetBackGroundColor(RGB(0, 0, 0));
  EXPECT_EQ(sgGetRGBColorByIndex(7), 0xFFFFFFu);  // entry 7 shows white on black
  // Black answers 7 even though entry 7 shows white at this moment, and white answers 255, not 7.
  // The reverse lookup therefore does not follow the background.
  EXPECT_EQ(sgGetIndexByRGBColor(0), 7);
  EXPECT_EQ(sgGetIndexByRGBColor(0xFFFFFFFF), 0);
  EXPECT_EQ(sgGetIndexByRGBColor(0xFFFFFF), 255);
  // No exact match is needed: this red is near enough to entry 1.
  EXPECT_EQ(sgGetIndexByRGBColor(RGB(250, 0, 0)), 1);
  EXPECT_EQ(sgGetRGBColorByIndex(0), 0u);
}

TEST_F(ColoresTest, SettingIndexZeroChangesNothingAndNothingIsSent) {
  const COLORREF antes = motor->m_tablaColores.GetRGB(0);
  sgSetRGBColorByIndex(0, RGB(1, 2, 3));
  EXPECT_EQ(motor->m_tablaColores.GetRGB(0), antes);
  // A valid index changes the table and marks it modified, but the host gets no message, so a
  // caller that wants a redraw has to see to it.
  sgSetRGBColorByIndex(40, RGB(1, 2, 3));
  EXPECT_EQ(sgGetRGBColorByIndex(40), RGB(1, 2, 3));
  EXPECT_TRUE(motor->m_tablaColores.IsModified());
  EXPECT_TRUE(view->Privados().empty());
}

TEST_F(ColoresTest, ColourNamesOfTheExportAndOfTheDisplay) {
  const struct {
    short indice;
    const char* nombre;
  } casos[] = {{1, "Rojo"}, {7, "Negro"}, {9, "Gris claro"}, {12, "12"}, {255, "255"}, {256, "Por capa"},
               {257, "Por bloque"}, {0, ""}, {-3, ""}, {258, ""}};
  // Colours without a name of their own give their number. 0, negative values and anything above
  // 257 give an empty text.
  for (const auto& c : casos) EXPECT_EQ(Nombre(c.indice), c.nombre) << c.indice;
  EXPECT_EQ(Nombre(8, 4), "Gris");  // cut, no terminator

  kv::ModuleScope modulo(cad::CadModule());
  CString nombre = "sin cambio";
  // The display function differs from the export at index 0, where it writes the number and not an
  // empty text.
  cad::DameNombreColor(0, nombre);
  EXPECT_EQ(nombre, "0");
  nombre = "sin cambio";
  // An unknown pen style leaves the string untouched, so whatever the caller had in it remains.
  // That is why the string is preset before the call.
  cad::DameNombreEstiloPluma(9, nombre);
  EXPECT_EQ(nombre, "sin cambio");
  cad::DameNombreEstiloPluma(3, nombre);
  EXPECT_EQ(nombre, "A trazos y puntos");
  cad::DameNombreEstiloDibujo(1, nombre);
  EXPECT_EQ(nombre, "Sólido");
  cad::DameNombreEstiloDibujo(kPorBloque, nombre);
  EXPECT_EQ(nombre, "Por bloque");
}

TEST_F(ColoresTest, BackgroundDecidesEntrySevenGridGripsAndTrackers) {
  const struct {
    COLORREF fondo;
    COLORREF siete, agarre, seguimiento;
  } casos[] = {
      {RGB(64, 64, 64), 0xFFFFFF, 0x7FFF7F, 0x7F7F7F},
      {0x808080, 0x000000, 0x800080, 0xC0C0C0},
      {RGB(0, 0, 0x80), 0x000000, 0x800080, 0xC0C0C0},
  };
  // One channel at 0x80 is enough for a background to count as light: pure blue at 0x80 gets the
  // same black entry 7 as mid grey, while 64 in all three channels counts as dark and gets white.
  // The grid takes the colour of entry 7, and the selection outline is the same on every
  // background.
  for (const auto& c : casos) {
    sgSetBackGroundColor(c.fondo);
    EXPECT_EQ(sgGetBackGroundColor(), c.fondo);
    EXPECT_EQ(motor->m_tablaColores.GetRGB(7), c.siete);
    EXPECT_EQ(motor->m_tablaColores.GetBackground(), c.fondo);
    EXPECT_EQ(motor->m_colorRejilla, c.siete);
    EXPECT_EQ(motor->m_colorAgarre, c.agarre);
    EXPECT_EQ(motor->m_colorSeguimiento, c.seguimiento);
    EXPECT_EQ(motor->m_colorContornoSeleccion, 0xFF00FFu);
  }
}

TEST_F(ColoresTest, WindowColourTakesTheStoredBackground) {
  // With no background stored yet, white is taken as it is.
  sgSetBackGroundColor(0xFFFFFF);
  EXPECT_EQ(sgGetBackGroundColor(), 0xFFFFFFu);
  sgSetAndSaveBackGroundColor(RGB(10, 20, 30));
  EXPECT_EQ(cad::ReadSetting(cad::kValueBackgroundColor, 0), int(RGB(10, 20, 30)));
  // Moves away from the stored colour first; otherwise the last check would pass even if the call
  // with white did nothing.
  sgSetBackGroundColor(RGB(200, 200, 200));
  // White now stands for the stored background, so the result is the saved colour. Other colours
  // are used as given, as the three cases of the test above show.
  sgSetBackGroundColor(0xFFFFFF);
  EXPECT_EQ(sgGetBackGroundColor(), RGB(10, 20, 30));
}

TEST_F(ColoresTest, PalettesOfTheTableAndPastels) {
  const auto tabla = Entradas(sgCreateColorTablePalette());
  ASSERT_EQ(tabla.size(), 256u);
  EXPECT_EQ(RGB(tabla[12].peRed, tabla[12].peGreen, tabla[12].peBlue), motor->m_tablaColores.GetRGB(12));
  EXPECT_EQ(tabla[12].peFlags, 0);

  // 12 hues in 2 rows plus 1 extra entry make 25. A row runs through the hues before the next row
  // starts, so entry 12 is hue 0 again in the second row, and the extra white comes last. For
  // entry 0, 0.99 * 255 gives 252 and 252.45 * 0.88 gives 222.
  const auto pastel = Entradas(sgCreatePastelPalette(12, 2, 1));
  ASSERT_EQ(pastel.size(), 25u);
  EXPECT_EQ(RGB(pastel[0].peRed, pastel[0].peGreen, pastel[0].peBlue), RGB(252, 222, 222));  // hue 0, s 0.12, v 0.99
  EXPECT_EQ(RGB(pastel[12].peRed, pastel[12].peGreen, pastel[12].peBlue), RGB(237, 180, 180));  // s 0.24, v 0.93
  EXPECT_EQ(RGB(pastel[24].peRed, pastel[24].peGreen, pastel[24].peBlue), RGB(255, 255, 255));
  // 20 * 20 + 1 would be 401 entries; the palette stops at 255. With no entries at all, the next
  // call returns null and not an empty palette.
  EXPECT_EQ(Entradas(sgCreatePastelPalette(20, 20, 1)).size(), 255u);
  EXPECT_EQ(sgCreatePastelPalette(0, 0, 0), nullptr);
  // Counts whose product passes the int range still give at most 255 entries; negative ones none.
  EXPECT_EQ(Entradas(sgCreatePastelPalette(100000, 100000, 1)).size(), 255u);
  // Negating INT_MIN does not fit an int, so this pair would overflow if simply multiplied.
  // Negative counts add no colours, which leaves the one extra entry.
  EXPECT_EQ(Entradas(sgCreatePastelPalette(INT_MIN, -1, 1)).size(), 1u);
  EXPECT_EQ(Entradas(sgCreatePastelPalette(-3, 4, 1)).size(), 1u);
}

TEST_F(ColoresTest, PackedDrawPropertiesBothWays) {
  // In the packed form the bytes are pen colour code, fill colour code, pen style and fill style.
  // Code 10 becomes index 16 and code 0 becomes 7, and the middle two change places in the result:
  // {16, 1, 7, 3}.
  const BYTE registro[4] = {10, 0, 1, 3};
  tagLOGDRAWPROP props;
  cad::ConvierteEstiloDibujo(registro, &props);
  EXPECT_EQ(props, (tagLOGDRAWPROP{16, 1, 7, 3}));
  cad::ConvierteEstiloDibujo(nullptr, &props);  // ignored
  cad::ConvierteEstiloDibujo(registro, nullptr);

  BYTE empaquetado[4];
  // The way back: colour 7 packs to code 0, by layer to 16 and by block to 17, for colours and
  // styles alike. Byte 1 holds the fill colour, which is the third property.
  cad::EmpaquetaEstiloDibujo(tagLOGDRAWPROP{7, kPorCapa, 256, kPorBloque}, empaquetado);
  EXPECT_EQ(empaquetado[0], 0);
  EXPECT_EQ(empaquetado[1], 16);
  EXPECT_EQ(empaquetado[2], 16);
  EXPECT_EQ(empaquetado[3], 17);
  // Every index that has a code comes back through the two maps.
  for (short indice : {short(7), short(16), short(54), short(84), short(134), short(174), short(204), short(255),
                       short(256), short(257), short(1), short(100)})
    EXPECT_EQ(cad::ColorAntiguo(cad::CodigoDeColor(indice)), indice) << indice;
}

TEST_F(ColoresTest, CurrentDrawPropertiesAndCategories) {
  sgSetCurrentDrawProperties(1, 2, 3, 4);
  // Each -1 keeps the value set before, so only the fill colour changes, from 3 to 9.
  sgSetCurrentDrawProperties(-1, -1, 9, -1);
  short pc = 0, ps = 0, fc = 0, fs = 0;
  sgGetCurrentDrawProperties(&pc, &ps, &fc, nullptr);
  sgGetCurrentDrawProperties(nullptr, nullptr, nullptr, &fs);
  EXPECT_EQ((tagLOGDRAWPROP{pc, ps, fc, fs}), (tagLOGDRAWPROP{1, 2, 9, 4}));
  EXPECT_TRUE(view->Privados().empty());

  for (const char* nombre : {"Tuberías", "Válvulas", "Equipos"}) EXPECT_EQ(sgNuevaCategoria(nombre), 1);
  EXPECT_EQ(sgAsignarCategoriaPorDefecto(2, 7), 0);
  // There are three categories, so 5 is not taken and the default stays 2, while the option still
  // changes to 9. Both calls return the default that was held before them.
  EXPECT_EQ(sgAsignarCategoriaPorDefecto(5, 9), 2);
  EXPECT_EQ(motor->m_categoriaPorDefecto, 2);
  EXPECT_EQ(motor->m_opcionCategorias, 9u);
  EXPECT_EQ(sgBorrarListaCategorias(), 1);
  EXPECT_TRUE(motor->m_categorias.empty());

  sgNuevaCategoria("Equipos");
  // A new document also empties the category list and puts the default back to 0 and the option to
  // 1.
  sgOnNewDocument();
  EXPECT_TRUE(motor->m_categorias.empty());
  EXPECT_EQ(motor->m_categoriaPorDefecto, 0);
  EXPECT_EQ(motor->m_opcionCategorias, 1u);
}

TEST_F(ColoresTest, SketchPenAndPrintWidths) {
  sgSetBackGroundColor(RGB(0, 0, 0));
  sgSetCurrentDrawProperties(0, 0, 7, 0);
  EXPECT_EQ(motor->ColorPlumaActual(), 0xFFFFFFu);
  sgSetCurrentDrawProperties(3, -1, -1, -1);
  EXPECT_EQ(motor->ColorPlumaActual(), RGB(0, 255, 0));
  // While the screen does not imitate the print, the sketch pen is one pixel wide whatever the
  // table says.
  EXPECT_EQ(motor->AnchoPlumaActual(), 1);
  motor->m_pantallaComoImpresion = 1;
  motor->m_escalaImpresion = 10;
  // The table's width is multiplied by the print scale: 0.35 * 10 = 3.5. With 0.01 the product is
  // 0.1, which would round to no width at all.
  motor->m_tablaColores.SetPenWidth(3, 0.35);
  EXPECT_EQ(motor->AnchoPlumaActual(), 4);  // 3.5 rounds up
  motor->m_tablaColores.SetPenWidth(3, 0.01);
  EXPECT_EQ(motor->AnchoPlumaActual(), 1);  // never below one pixel
  // While the screen imitates the print, a colour shows as the table entry of its pen number, so
  // colour 3 now answers with the blue of entry 5.
  motor->m_tablaColores.SetPenNumber(3, 5);
  EXPECT_EQ(sgGetRGBColorByIndex(3), RGB(0, 0, 255));  // through the print colour
}

TEST_F(ColoresTest, BrushesFollowTheFillTable) {
  // The odd starting values make it visible which fields the call really fills.
  LOGBRUSH brocha{99, 0, 99};
  cad::ConstruyeLogBrush(*motor, tagLOGDRAWPROP{1, 0, 3, 4}, brocha);
  EXPECT_EQ(brocha.lbStyle, UINT(BS_HATCHED));
  EXPECT_EQ(brocha.lbHatch, HS_DIAGCROSS);
  EXPECT_EQ(brocha.lbColor, RGB(0, 255, 0));
  // The same brush is used again on purpose: fill style 12 has no hatch, so the one from the call
  // before must still be there.
  cad::ConstruyeLogBrush(*motor, tagLOGDRAWPROP{1, 0, 3, 12}, brocha);
  EXPECT_EQ(brocha.lbHatch, HS_DIAGCROSS);  // out of range: the hatch stays
  CPen pluma;
  EXPECT_TRUE(cad::CreaPlumaGeometrica(*motor, tagLOGDRAWPROP{1, 2, 0, 0}, pluma));
}

TEST_F(ColoresTest, ChooserKeepsByBlockAndCopiesEditsBack) {
  // Puts a function in place of the dialog and keeps the former chooser, which must be set back at
  // the end because the setting outlives this test.
  ColorChooser anterior = SetColorChooser([](CWnd*, CColorTable& tabla, ColorChoice& eleccion) {
    EXPECT_EQ(eleccion.mode, ColorChoice::kByBlock);
    tabla.SetColor(30, RGB(3, 3, 3));
    return true;
  });
  short indice = kPorBloque;
  EXPECT_EQ(sgChooseColorDialog(&indice, 1, 1), 1);
  EXPECT_EQ(indice, kPorBloque);
  // The chooser wrote only to the table it was given. With the last argument 1 the edit reaches
  // the drawing's table, and one message tells the host.
  EXPECT_EQ(motor->m_tablaColores.GetRGB(30), RGB(3, 3, 3));
  EXPECT_EQ(view->Cuenta(cad::kMsgDrawingModified), 1);

  SetColorChooser([](CWnd*, CColorTable&, ColorChoice&) { return false; });
  indice = 12;
  // A chooser that answers false counts as cancelled: the result is 0 and the caller's index keeps
  // its value.
  EXPECT_EQ(sgChooseColorDialog(&indice, 1, 1), 0);
  EXPECT_EQ(indice, 12);
  SetColorChooser(anterior);
}

// The two options reach the chooser: by layer and by block, and editing only when edits are kept.
TEST_F(ColoresTest, ChooserGetsBothOptions) {
  const struct {
    int opcion, conservarTabla;
  } casos[] = {{1, 1}, {1, 0}, {0, 1}, {0, 0}};
  for (const auto& caso : casos) {
    // Made anew for each case, so that options left from an earlier one cannot satisfy the checks.
    ColorChoice recibida;
    ColorChooser anterior = SetColorChooser([&](CWnd*, CColorTable&, ColorChoice& eleccion) {
      // Copied during the call, since the checks run after the dialog function has returned.
      recibida = eleccion;
      return true;
    });
    short indice = 12;
    EXPECT_EQ(sgChooseColorDialog(&indice, caso.opcion, caso.conservarTabla), 1);
    EXPECT_EQ(recibida.allowLayerAndBlock, caso.opcion != 0) << caso.opcion << caso.conservarTabla;
    EXPECT_EQ(recibida.allowEditing, caso.conservarTabla != 0) << caso.opcion << caso.conservarTabla;
    // The function holds a reference to this round's variable, so it has to be taken out before
    // the round ends.
    SetColorChooser(anterior);
  }
}

// The picker itself: opened by block for 257, answering the index typed into it.
TEST_F(ColoresTest, PickerAnswersTheChosenIndexAndKeepsItsEdits) {
  kv::test::ModalHookScope hook([](CWnd& ventana) {
    auto& selector = static_cast<CChooseColorDialog&>(ventana);
    EXPECT_TRUE(selector.IsDlgButtonChecked(bimui::IDC_MODE_BY_BLOCK));
    // Setting one mode button from code does not clear the other, so by block is switched off by
    // hand.
    selector.CheckDlgButton(bimui::IDC_MODE_BY_BLOCK, 0);
    selector.CheckDlgButton(bimui::IDC_MODE_SELECTED, 1);
    // The index goes in before the red value, so that the edit lands on entry 42, the one checked
    // below.
    selector.SetDlgItemText(bimui::IDC_INDEX, "42");
    selector.SetDlgItemText(bimui::IDC_RED, "12");
    selector.OnOK();
  });
  short indice = kPorBloque;
  EXPECT_EQ(sgChooseColorDialog(&indice, 1, 1), 1);
  EXPECT_EQ(indice, 42);
  EXPECT_EQ(GetRValue(motor->m_tablaColores.GetRGB(42)), 12);
  EXPECT_EQ(view->Cuenta(cad::kMsgDrawingModified), 1);
}

TEST_F(ColoresTest, PickerCancelledOrNotKeepingTheTableChangesNothing) {
  struct Caso {
    int respuesta;
    int conservarTabla;
    int resultado;
    short indice;
  };
  // Two ways to lose an edit: cancelling, which returns 0, and accepting without keeping the
  // table, which returns 1 but drops the colour change. In both, the red value 12 typed for entry
  // 12 must not reach the drawing, and no message is sent.
  const Caso casos[] = {{IDCANCEL, 1, 0, 12}, {IDOK, 0, 1, 12}};
  for (const Caso& caso : casos) {
    kv::test::ModalHookScope hook([&](CWnd& ventana) {
      auto& selector = static_cast<CChooseColorDialog&>(ventana);
      selector.SetDlgItemText(bimui::IDC_RED, "12");
      selector.EndDialog(caso.respuesta);
    });
    short indice = 12;
    EXPECT_EQ(sgChooseColorDialog(frame->GetSafeHwnd(), &indice, 1, caso.conservarTabla), caso.resultado);
    EXPECT_EQ(indice, caso.indice);
    EXPECT_NE(GetRValue(motor->m_tablaColores.GetRGB(12)), 12);
  }
  EXPECT_EQ(view->Cuenta(cad::kMsgDrawingModified), 0);
}

// The x values of every polyline an image context draws.
struct Polilineas : kv::gdi::MetaRecorder {
  // Keeps the polyline records and passes over the rest. The coordinates start at values[1] as x,
  // y pairs, so a step of two collects the x values alone.
  void Record(const kv::gdi::MetaRecord& r) override {
    if (r.op != kv::gdi::MetaOp::Polyline) return;
    std::vector<int> xs;
    for (size_t i = 1; i < r.values.size(); i += 2) xs.push_back(r.values[i]);
    trazadas.push_back(xs);
  }
  std::vector<std::vector<int>> trazadas;
};

// A 200 by 100 image context that opens SetRecorder to the test.
struct CImagenRecortada : CImageDC {
  CImagenRecortada() : CImageDC(200, 100) {}
  using CDC::SetRecorder;
};

// Eleven points 20 apart: only the run reaching into the clip box, with one point beyond each side.
TEST(PolilineaRecortada, DrawsTheRunThatReachesIntoTheClipBox) {
  // In the first case the points run 0, 20 and so on to 200 and the box spans 50 to 150. 60 to 140
  // lie inside; 40 and 160 are added so that the line reaches both edges of the box. The third
  // case ends at -100 and the fourth starts at 190, so neither meets its box and nothing is drawn.
  const struct {
    int x0, izquierda, derecha;
    std::vector<int> esperadas;
  } casos[] = {
      {0, 50, 150, {40, 60, 80, 100, 120, 140, 160}},
      {0, 0, 200, {0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200}},
      {-300, 50, 150, {}},  // all left of the box
      {190, 0, 100, {}},    // all right of it
  };
  for (const auto& caso : casos) {
    POINT puntos[11];
    for (int i = 0; i < 11; ++i) puntos[i] = POINT{caso.x0 + 20 * i, 10};
    CImagenRecortada imagen;
    imagen.IntersectClipRect(caso.izquierda, 0, caso.derecha, 100);
    Polilineas grabadas;
    imagen.SetRecorder(&grabadas);
    cad::PolilineaRecortada(imagen, puntos, 11);
    // The recorder is declared after the image and is destroyed before it, so it is taken off
    // while both still exist.
    imagen.SetRecorder(nullptr);
    if (caso.esperadas.empty()) {
      EXPECT_TRUE(grabadas.trazadas.empty()) << caso.x0;
    } else {
      // The run is drawn as one polyline, not as separate pieces.
      ASSERT_EQ(grabadas.trazadas.size(), 1u) << caso.x0;
      EXPECT_EQ(grabadas.trazadas[0], caso.esperadas) << caso.izquierda;
    }
  }
}

TEST_F(ColoresTest, UsedColoursResolveByLayerThroughTheLayer) {
  CCapa* capa = motor->NuevaCapa("Uso", 0);
  capa->m_props.colorLinea = 5;
  auto* entidad = new CEntidadPrueba(kTipoLinea, 0, 1, 1, 0);
  // The pen colour is by layer and the fill colour is 3, so this one entity tests both a resolved
  // colour and one given directly.
  entidad->m_props = tagLOGDRAWPROP{kPorCapa, 0, 3, 0};
  motor->AnadeEntidad(entidad, capa);
  // Colour 3 is already in the map with a value the table does not give, so an overwrite would
  // show.
  std::map<short, unsigned long> colores{{3, 0x123456}};
  EXPECT_EQ(sgGetUsedColors(colores, 0), 1);
  // By layer resolves to the layer's pen colour, so the map gets a key 5 with the blue of that
  // entry.
  EXPECT_EQ(colores.at(5), RGB(0, 0, 255));
  EXPECT_EQ(colores.at(3), 0x123456u);  // already there: kept
}

}  // namespace
}  // namespace cadtest
