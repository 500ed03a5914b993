// Pictures into the caller's device context: the whole drawing, one entity with its
// surroundings, a group, a library symbol; the view is the same afterwards.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "OstrelaCAD/tests/VistaFixture.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/SysColors.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace cadtest {
namespace {

// Draws small pictures of the drawing into off-screen image contexts and judges them by reading
// pixels back. Each test puts lines on the fixture's layer, or uses the block symbol added by the
// derived fixture, calls one drawing function and compares single pixels or counts of a colour
// with positions worked out by hand. An image starts white, so a pixel still white outside the
// target shows that nothing was painted there. Most tests end in EsperaVistaIntacta, because the
// drawing functions work on the same engine as the view and must leave its paper, size and scale
// as SetUp set them.
constexpr COLORREF kBlanco = 0xFFFFFF, kNegro = 0;

class MiniaturasTest : public VistaTest {
 protected:
  void SetUp() override {
    VistaTest::SetUp();
    // These 8 by 6 units over 800 by 600 pixels give the scale of 100 that EsperaVistaIntacta
    // expects, so changing one means changing the other.
    VistaInicial({0, 6, 8, 0});
    // The calculation flag matters to the surroundings test, which tells this layer from one
    // created with no flags.
    m_capa = motor->NuevaCapa("0", kCFlagActual | kCFlagCalculo);
  }
  // Always adds to m_capa; a line for another layer has to be built by hand. Colour index 7 comes
  // out black on a white background, which is what the kNegro checks count on. The tests never
  // delete the returned line.
  CLinea* Linea(double x0, double y0, double x1, double y1) {
    auto* linea = new CLinea(x0, y0, x1, y1);
    linea->AsignaPropiedadesDibujo(tagLOGDRAWPROP{7, 0, 7, 0});
    motor->AnadeEntidad(linea, m_capa);
    return linea;
  }
  // Compares with the fixed numbers of SetUp, so it only suits tests that do not move the view
  // themselves. The paper must match exactly: a picture that swaps it for a while has to put the
  // saved values back, not recompute them.
  void EsperaVistaIntacta() {
    EXPECT_EQ(motor->m_papel, (RectanguloMundo{0, 6, 8, 0}));
    EXPECT_EQ(motor->m_tamanoTotal, CSize(800, 600));
    EXPECT_DOUBLE_EQ(motor->m_escala, 100);
  }
  // Counts from the upper left corner, so a result of ancho * alto proves that every pixel of that
  // rectangle has the colour.
  static int Cuenta(const CImageDC& imagen, int ancho, int alto, COLORREF color) {
    int n = 0;
    for (int y = 0; y < alto; ++y)
      for (int x = 0; x < ancho; ++x) n += imagen.GetPixel(x, y) == color;
    return n;
  }
  CCapa* m_capa = nullptr;
};

TEST_F(MiniaturasTest, WholeDrawingOfAnEmptyDrawingIsTheBackground) {
  // A grey that differs from the image's initial white, otherwise a filled rectangle could not be
  // told from an untouched one.
  sgSetBackGroundColor(RGB(64, 64, 64));
  CImageDC imagen(120, 80);
  sgDrawInRect(imagen.GetSafeHdc(), 0, 0, 100, 50);
  EXPECT_EQ(Cuenta(imagen, 100, 50, RGB(64, 64, 64)), 100 * 50);
  // The image is larger than the 100 x 50 target, and this pixel outside it shows that the fill
  // stops at the rectangle.
  EXPECT_EQ(imagen.GetPixel(110, 60), kBlanco);
  EsperaVistaIntacta();
}

TEST_F(MiniaturasTest, WholeDrawingFitsInsideAOnePixelMargin) {
  // The 102 pixels less one on each side leave 100 for 10 units, or 10 per unit. World y grows
  // upwards, so (5, 5) falls at column 1 + 50 and row 101 - 50.
  Linea(0, 0, 10, 10);
  CImageDC imagen(102, 102);
  sgDrawInRect(imagen.GetSafeHdc(), 0, 0, 102, 102);
  // The window origin (-1, top - bottom + 1) leaves the first column and row free.
  EXPECT_EQ(imagen.GetPixel(1, 101), kNegro);  // (0, 0)
  EXPECT_EQ(imagen.GetPixel(51, 51), kNegro);  // (5, 5)
  EXPECT_EQ(imagen.GetPixel(0, 101), kBlanco);
  EXPECT_EQ(imagen.GetPixel(100, 0), kBlanco);
  // The drawing call moves the window origin for its margin; the caller must get its context back
  // with the origin it had.
  EXPECT_EQ(imagen.GetWindowOrg(), CPoint(0, 0));
  EsperaVistaIntacta();
}

TEST_F(MiniaturasTest, EntityThatDoesNotExistLeavesTheContextUntouched) {
  sgSetBackGroundColor(RGB(64, 64, 64));
  CImageDC imagen(50, 50);
  // No entity has this id. All 2500 pixels stay white although the background is grey, so the call
  // gives up before it even fills the rectangle.
  sgDrawEntity(imagen.GetSafeHdc(), 999, 0, 0, 50, 50, 1, 1, 0);
  EXPECT_EQ(Cuenta(imagen, 50, 50, kBlanco), 50 * 50);
}

TEST_F(MiniaturasTest, PointLikeEntityOnlyFillsTheRectangle) {
  const double punto[] = {3, 3};
  // A line made of a single point has no extent, so there is no size from which to work out a
  // scale.
  auto* linea = new CLinea(CLinea::Puntos2D{punto, 1});
  motor->AnadeEntidad(linea, m_capa);
  CImageDC imagen(50, 50);
  // Painted black first so that the white fill can be seen. All 2500 pixels turning white also
  // shows that the point itself leaves no mark.
  imagen.FillSolidRect(0, 0, 50, 50, kNegro);
  sgDrawEntity(imagen.GetSafeHdc(), linea->m_id, 0, 0, 50, 50, 1, 1, 0);
  EXPECT_EQ(Cuenta(imagen, 50, 50, kBlanco), 50 * 50);
}

TEST_F(MiniaturasTest, EntityWithZoomOneKeepsASquareMarginOfFourTenths) {
  // Ten units long, so four tenths add 4 units at each end and 18 in all. The 112 pixels less 6 on
  // each side leave 100 for them, about 5.56 per unit.
  CLinea* horizontal = Linea(0, 5, 10, 5);
  Linea(0, -3, 10, -3);  // a neighbour outside the frame
  CImageDC imagen(112, 112);
  sgDrawEntity(imagen.GetSafeHdc(), horizontal->m_id, 0, 0, 112, 112, 1, 1, 0);
  // 18 units over 100 pixels: the line runs from 6 + 22.2 to 6 + 77.8 across the middle row.
  EXPECT_EQ(imagen.GetPixel(29, 56), kNegro);
  EXPECT_EQ(imagen.GetPixel(83, 56), kNegro);
  EXPECT_EQ(imagen.GetPixel(25, 56), kBlanco);
  EXPECT_EQ(imagen.GetPixel(87, 56), kBlanco);
  EXPECT_EQ(imagen.GetWindowOrg(), CPoint(0, 0));
  EsperaVistaIntacta();
}

TEST_F(MiniaturasTest, GroupZoomBelowTheSmallestActsAsTheSmallest) {
  CLinea* a = Linea(0, 0, 10, 10);
  CLinea* b = Linea(2, 8, 9, 1);
  // The id in the middle belongs to no entity; it must not keep the rest of the group from being
  // drawn.
  unsigned long ids[] = {a->m_id, 4242, b->m_id};
  CImageDC pequeno(80, 80), minimo(80, 80);
  // A zoom of 0.3 is raised to 0.55, so both calls must give the same picture.
  sgDrawEntsGroupIntoDialogControl(pequeno.GetSafeHdc(), ids, 3, 0, 0, 80, 80, 0.3, 1);
  sgDrawEntsGroupIntoDialogControl(minimo.GetSafeHdc(), ids, 3, 0, 0, 80, 80, 0.55, 1);
  // Without this check two blank images would also pass as equal.
  EXPECT_GT(Cuenta(pequeno, 80, 80, kNegro), 50);
  // The assertion stops at the first pixel that differs instead of reporting up to 6400 of them.
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 80; ++x) ASSERT_EQ(pequeno.GetPixel(x, y), minimo.GetPixel(x, y)) << x << "," << y;
  EsperaVistaIntacta();
}

// Some pixel within `radio` of (x, y) has the colour.
bool Cerca(const CImageDC& imagen, int x, int y, COLORREF color, int radio = 1) {
  // Looks at a square of 9 pixels for a radius of 1 and 25 for a radius of 2, which absorbs the
  // rounding from world units to pixels.
  for (int dx = -radio; dx <= radio; ++dx)
    for (int dy = -radio; dy <= radio; ++dy)
      if (imagen.GetPixel(x + dx, y + dy) == color) return true;
  return false;
}

// The greys of the surroundings: the first for lines on the entity's own calculation layer, the
// light one for other layers or a light background, the dark one for a dark background.
constexpr COLORREF kGris = 0xC0C0C0, kGrisClaro = 0xF0F0F0, kGrisOscuro = 0x5C5C5C;

// The line on the entity's own layer is outlined in all four cases. The one on the other layer
// shows only when all layers are asked for, and the grey by layer then makes it lighter; with the
// first option at 0 the second changes nothing for it.
TEST_F(MiniaturasTest, EntitySurroundingsAreOutlinedByLayer) {
  CLinea* horizontal = Linea(0, 5, 10, 5);
  Linea(2, 3, 2, 7);  // same layer, which takes part in calculations
  CCapa* otra = motor->NuevaCapa("otra", 0);
  // Built by hand because the Linea helper would put it on the calculation layer.
  auto* ajena = new CLinea(8, 3, 8, 7);
  ajena->AsignaPropiedadesDibujo(tagLOGDRAWPROP{7, 0, 7, 0});
  motor->AnadeEntidad(ajena, otra);
  // 18 units over 100 pixels about (5, 5): x 2 at column 39, x 8 at 72, y 4 at row 62.
  const struct {
    int todasCapas, grisPorCapa;
    // The colours expected at the two neighbours; white for the second means that no outline may
    // appear there.
    COLORREF calculo, ajena;
  } casos[] = {
      {1, 0, kGris, kGris}, {0, 0, kGris, kBlanco}, {1, 1, kGris, kGrisClaro}, {0, 1, kGris, kBlanco}};
  for (const auto& caso : casos) {
    CImageDC imagen(112, 112);
    sgDrawEntity(imagen.GetSafeHdc(), horizontal->m_id, 0, 0, 112, 112, 1, caso.todasCapas, caso.grisPorCapa);
    const std::string nombre = std::to_string(caso.todasCapas) + std::to_string(caso.grisPorCapa);
    imagen.SaveAsPng(kv::test::ScreenshotPath(("cad_entidad_contexto_" + nombre + ".png").c_str()).c_str());
    EXPECT_TRUE(Cerca(imagen, 39, 62, caso.calculo)) << nombre;
    // Absence is checked with a wider radius and both greys, so that an outline one pixel off or
    // in the wrong shade is still caught.
    if (caso.ajena == kBlanco) EXPECT_FALSE(Cerca(imagen, 72, 62, kGris, 2) || Cerca(imagen, 72, 62, kGrisClaro, 2)) << nombre;
    else EXPECT_TRUE(Cerca(imagen, 72, 62, caso.ajena)) << nombre;
    EXPECT_TRUE(Cerca(imagen, 56, 56, kNegro)) << nombre;  // the entity itself, over its surroundings
  }
  EsperaVistaIntacta();
}

TEST_F(MiniaturasTest, GroupWithoutItsFlagFramesTheSelectionAndOutlinesItByBackground) {
  CLinea* seleccionada = Linea(0, 0, 10, 10);
  CLinea* delGrupo = Linea(2, 8, 9, 1);
  // The selected line is not in the group. With the last argument at 0 the frame comes from its 10
  // units rather than from the 7 units the group's line spans.
  motor->m_seleccion.Anade(seleccionada);
  unsigned long ids[] = {delGrupo->m_id};
  // The selection's 10 units over 68 pixels: world (2, 2) falls at (20, 60).
  const struct {
    // The context grey follows the background: light grey on white, dark grey on the dark blue.
    COLORREF fondo, contexto;
  } casos[] = {{kBlanco, kGrisClaro}, {RGB(0, 0, 96), kGrisOscuro}};
  for (const auto& caso : casos) {
    sgSetBackGroundColor(caso.fondo);
    CImageDC imagen(80, 80);
    // The scale is 68 / 10 = 6.8 pixels per unit after a margin of 6, so x 2 falls at 6 + 13.6,
    // close to column 20, and y 8 at 74 - 54.4, close to row 20.
    sgDrawEntsGroupIntoDialogControl(imagen.GetSafeHdc(), ids, 1, 0, 0, 80, 80, 1, 0);
    EXPECT_EQ(imagen.GetPixel(2, 2), caso.fondo);
    EXPECT_TRUE(Cerca(imagen, 20, 60, caso.contexto)) << std::hex << caso.fondo;
    // The expected colour is read from the engine's table, so the check follows whatever index 7
    // stands for under each background.
    EXPECT_TRUE(Cerca(imagen, 20, 20, motor->m_tablaColores.GetRGB(7))) << std::hex << caso.fondo;  // (2, 8)
  }
  motor->m_seleccion.clear();
  EsperaVistaIntacta();
}

class SimboloEnRectanguloTest : public MiniaturasTest {
 protected:
  // A circle of radius 1 about (1, 1) crossed by its horizontal diameter, all by block.
  void SetUp() override {
    // The base comes first: the symbol is added to an engine that already has its view.
    MiniaturasTest::SetUp();
    const tagLOGDRAWPROP porBloque{kPorBloque, kPorBloque, kPorBloque, kPorBloque};
    // Both entities are locals that end with SetUp, while the tests draw the symbol later, so the
    // symbol cannot depend on these two objects staying alive.
    CLinea diametro(0, 1, 2, 1, &porBloque);
    CCurva circulo({1, 1, 0, 1}, 1, 0, 0, &porBloque, 0);
    motor->AnadeSimbolo(std::make_unique<CSimbolo>("Valvula", cad::PuntoMundo{0, 0, 0, 1}, 0,
                                                   std::vector<const CEntidad*>{&diametro, &circulo}));
  }
};

constexpr COLORREF kVerde = 0xC0FFC0;

TEST_F(SimboloEnRectanguloTest, FilledSymbolFitsInsideTheMargin) {
  CImageDC imagen(120, 120);
  RECT rect{0, 0, 100, 100};
  // The margin of 10 on each side leaves 80 pixels for 2 units, so the radius of 1 takes 40 pixels
  // about the centre (50, 50).
  sgDibujarSimbolo(imagen.GetSafeHdc(), "Valvula", &rect, 10, kVerde, cad::kSimboloRelleno);
  imagen.SaveAsPng(kv::test::ScreenshotPath("cad_simbolo_rectangulo.png").c_str());
  // 80 pixels for the 2 units: the circle touches the inset square, the diameter crosses it.
  for (const CPoint p : {CPoint(10, 50), CPoint(90, 50), CPoint(50, 10), CPoint(50, 90), CPoint(30, 50)})
    EXPECT_TRUE(Cerca(imagen, p.x, p.y, kNegro)) << p.x << "," << p.y;
  // The first and last points lie in the margin. The middle two are inside the circle, 20 pixels
  // from its centre, and show that the circle is only an outline.
  for (const CPoint p : {CPoint(3, 3), CPoint(50, 30), CPoint(50, 70), CPoint(96, 96)})
    EXPECT_EQ(imagen.GetPixel(p.x, p.y), kVerde) << p.x << "," << p.y;
  EXPECT_EQ(imagen.GetPixel(110, 110), kBlanco);
  EXPECT_EQ(imagen.GetWindowOrg(), CPoint(0, 0));
  EsperaVistaIntacta();
}

TEST_F(SimboloEnRectanguloTest, RoundedFillLeavesTheCornersAndTheEdgeIsSunken) {
  CImageDC imagen(180, 90);
  RECT rect{0, 0, 180, 90};
  sgDibujarSimbolo(imagen.GetSafeHdc(), "Valvula", &rect, 0, kVerde,
                   cad::kSimboloRelleno | cad::kSimboloRellenoRedondeado | cad::kSimboloBordeHundido);
  imagen.SaveAsPng(kv::test::ScreenshotPath("cad_simbolo_redondeado.png").c_str());
  // Without margin the 90-pixel square is centred: the circle spans x 45 to 135.
  EXPECT_TRUE(Cerca(imagen, 46, 45, kNegro));
  EXPECT_TRUE(Cerca(imagen, 134, 45, kNegro));
  // Left of the circle but still filled: the fill takes the whole rectangle, not just the centred
  // square.
  EXPECT_EQ(imagen.GetPixel(15, 45), kVerde);
  // The corner ellipse is 30 x 15: just inside the edge at the corner lies outside the fill.
  EXPECT_NE(imagen.GetPixel(2, 2), kVerde);
  // A sunken edge is dark on the left and light on the right. Both colours are asked of the
  // system, so the check does not depend on the desktop's colour scheme.
  EXPECT_EQ(imagen.GetPixel(0, 45), ::GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(imagen.GetPixel(179, 45), ::GetSysColor(COLOR_BTNHIGHLIGHT));
  EsperaVistaIntacta();
}

TEST_F(SimboloEnRectanguloTest, OnADarkFillColourSevenDrawsWhite) {
  CImageDC imagen(100, 100);
  RECT rect{0, 0, 100, 100};
  sgDibujarSimbolo(imagen.GetSafeHdc(), "Valvula", &rect, 10, RGB(0, 0, 96), cad::kSimboloRelleno);
  // A pixel on the diameter, 20 to the left of the centre.
  EXPECT_TRUE(Cerca(imagen, 30, 50, kBlanco));
  // The table still gives black after the call, so the white used on the dark fill lasts only as
  // long as the drawing.
  EXPECT_EQ(motor->m_tablaColores.GetRGB(7), kNegro);
}

TEST_F(SimboloEnRectanguloTest, UnknownNameDrawsNothing) {
  CImageDC imagen(50, 50);
  RECT rect{0, 0, 50, 50};
  // Neither an unknown nor a null name paints the fill, even though the flag asks for it.
  sgDibujarSimbolo(imagen.GetSafeHdc(), "Ninguno", &rect, 0, kVerde, cad::kSimboloRelleno);
  sgDibujarSimbolo(imagen.GetSafeHdc(), nullptr, &rect, 0, kVerde, cad::kSimboloRelleno);
  EXPECT_EQ(Cuenta(imagen, 50, 50, kBlanco), 50 * 50);
}

TEST_F(SimboloEnRectanguloTest, AMarginThatLeavesNoRoomOnlyFills) {
  CImageDC imagen(50, 50);
  RECT rect{0, 0, 50, 50};
  // Margins of 30 on both sides take 60 of the 50 pixels. The symbol has no room left, but the
  // rectangle is still filled in full.
  sgDibujarSimbolo(imagen.GetSafeHdc(), "Valvula", &rect, 30, kVerde, cad::kSimboloRelleno);
  EXPECT_EQ(Cuenta(imagen, 50, 50, kVerde), 50 * 50);
  EsperaVistaIntacta();
}

TEST_F(SimboloEnRectanguloTest, ConnectionPointsShowWithTheirGlobalFlag) {
  CSimbolo* valvula = motor->BuscarSimbolo("Valvula");
  const COLORREF kRojo = RGB(255, 0, 0);  // the base point's mark
  for (int conPuntos : {0, 1}) {
    // The flag belongs to the whole engine and not to the call, so each pass sets it and the end
    // of the test puts it back to 0.
    motor->ModificaGFlag(cad::kGFlagConnectionPoints, conPuntos);
    CImageDC imagen(100, 100);
    EXPECT_EQ(valvula->DibujarEnRectangulo(&imagen, CRect(0, 0, 100, 100), 10, kVerde, cad::kSimboloRelleno), 1);
    // One comparison covers both passes: no red pixel with the flag off, at least one with it on.
    EXPECT_EQ(Cuenta(imagen, 100, 100, kRojo) > 0, conPuntos == 1);  // the base (0, 0): lower left
  }
  motor->ModificaGFlag(cad::kGFlagConnectionPoints, 0);
  EsperaVistaIntacta();
}

TEST_F(SimboloEnRectanguloTest, ListPicturesHaveTwoLooksOnATransparentWindowColour) {
  CSimbolo* valvula = motor->BuscarSimbolo("Valvula");
  CImageList grandes, pequenas;
  grandes.Create(96, 96, ILC_COLOR32 | ILC_MASK, 1, 0);
  pequenas.Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 0);
  CDC referencia;
  ASSERT_TRUE(referencia.CreateCompatibleDC(nullptr));
  // The result is the picture's index in the list it was added to, so each list starts with its
  // own 0.
  EXPECT_EQ(cad::AnadirImagenSimbolo(*valvula, CSize(96, 96), &referencia, grandes, true), 0);
  EXPECT_EQ(cad::AnadirImagenSimbolo(*valvula, CSize(16, 16), &referencia, pequenas, false), 0);
  // Without a reference context the default index comes back and nothing is added, which is why
  // the next picture in this list gets index 1.
  EXPECT_EQ(cad::AnadirImagenSimbolo(*valvula, CSize(16, 16), nullptr, pequenas, false), cad::kImagenSimboloPorDefecto);
  const std::vector<DWORD>& resaltada = grandes.Image(0);
  EXPECT_EQ(resaltada[0] >> 24, 0u);  // a corner outside the rounded background: the window colour
  // The pixel is found as row * 96 + column, here row 63 and column 20. A COLORREF keeps red in
  // its low byte while these pixels keep blue there, so 0xE5F1EA reads as EAF1E5 under an alpha of
  // FF.
  EXPECT_EQ(resaltada[63 * 96 + 20], 0xFFEAF1E5u);  // inside the pale background (COLORREF 0xE5F1EA)
  // At least one pixel must be visible, or the comparison of the two pictures below could pass on
  // empty ones.
  EXPECT_EQ(std::count_if(pequenas.Image(0).begin(), pequenas.Image(0).end(), [](DWORD p) { return p >> 24; }) > 0, true);
  // A working copy without geometry shows the drawing's symbol of its id.
  const std::unique_ptr<CSimbolo> copia = valvula->Duplicar(false);
  EXPECT_EQ(cad::AnadirImagenSimbolo(*copia, CSize(16, 16), &referencia, pequenas, false), 1);
  EXPECT_EQ(pequenas.Image(1), pequenas.Image(0));
  EsperaVistaIntacta();
}

}  // namespace
}  // namespace cadtest
