// Painting: the grid's threshold and axis colours, lines and polylines with their grips, hidden
// layers and entities, screen-as-printing pens, and the erase of print preview.
#include <functional>
#include <vector>

#include "OstrelaCAD/Engine/Colores.h"
#include "OstrelaCAD/Engine/Redondeo.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/Nudo.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/tests/GrabadoraPrueba.h"
#include "OstrelaCAD/tests/VistaFixture.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace cadtest {
namespace {

// The tests paint into in-memory images and read back single pixels or counts, or record the
// drawing calls with Graba where the kind of call matters more than its pixels. A test normally
// sets the view first, because the expected pixels follow from its scale, then adds lines to the
// engine. It paints the whole view through Pinta, or calls one drawing method between
// PreparaComoVistaScroll and QuitaMapeo. Flags, selection, grid and print settings live in the
// engine, and many tests write them directly before painting.
constexpr COLORREF kBlanco = 0xFFFFFF, kNegro = 0, kRojo = RGB(255, 0, 0), kVerde = RGB(0, 192, 0),
                   kAzul = RGB(0, 0, 255);

// At scale e, world (x, y) lands on device pixel (45 + e x, 555 - e y) before rounding: at 10
// pixels a unit, (20, 15) is (245, 405). The pixel numbers in the tests come from this. Logical y
// runs from -600 at the top to 0 at the bottom, so tests that use a converted point add 600 before
// reading the pixel.
class PinturaTest : public VistaTest {
 protected:
  // A view of `escala` pixels per unit with the world origin 45 pixels from the left and the bottom.
  void VistaConEscala(double escala) {
    VistaInicial({-45 / escala, (600 - 45) / escala, (800 - 45) / escala, -45 / escala});
  }
  // Scans a fixed 800 x 600 area, so the image must have that size. The comparison is exact: a
  // pixel blended by antialiasing counts for neither of the colours it mixes.
  int CuentaPixeles(const CImageDC& imagen, COLORREF color) {
    int n = 0;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) n += imagen.GetPixel(x, y) == color;
    return n;
  }
  // Made on first use, so that lines of one test share the layer and a test without lines has
  // none.
  CCapa* Capa() {
    if (!m_capa) m_capa = motor->NuevaCapa("0", kCFlagActual);
    return m_capa;
  }
  // The values are x, y pairs and their number is halved: {} gives a line without vertices and
  // {30, 30} a line of one. Colour 7 comes out black on the white view. The line is handed to the
  // engine, and tests use the returned pointer without deleting it.
  CLinea* Linea(std::initializer_list<double> xy, DWORD flags = 0) {
    std::vector<double> puntos(xy);
    auto* linea = new CLinea(CLinea::Puntos2D{puntos.data(), int(puntos.size() / 2)}, flags);
    const tagLOGDRAWPROP props{7, 0, 7, 0};
    linea->AsignaPropiedadesDibujo(props);
    motor->AnadeEntidad(linea, Capa());
    return linea;
  }
  CCapa* m_capa = nullptr;
};

// With the next test this brackets the threshold: 4.5 rounds to 5 and shows the grid, 4.4 rounds
// to 4 and does not.
TEST_F(PinturaTest, GridShowsAtFourAndAHalfPixelsPerUnitWithItsAxisColours) {
  VistaConEscala(4.5);
  sgModificaGFlag(cad::kGFlagGrid, 1);
  CImageDC imagen(800, 600);
  Pinta(imagen);
  // World (3, 5) is pixel (58.5, -67.5) rounded away from zero: (59, 532) on the device.
  EXPECT_EQ(imagen.GetPixel(59, 532 - 600 + 600), kNegro);
  // Points on the axes are crosses of five pixels, red along x and green along y, while the other
  // grid points are one black pixel. The white pixel at (60, 533), diagonal to the black one,
  // shows that the mark does not spread.
  const CPoint ejeX(59, 555), ejeY(45, 532);  // (3, 0) and (0, 5)
  for (const CPoint d : {CPoint(0, 0), CPoint(-1, 0), CPoint(1, 0), CPoint(0, -1), CPoint(0, 1)}) {
    EXPECT_EQ(imagen.GetPixel(ejeX.x + d.x, ejeX.y + d.y), kRojo);
    EXPECT_EQ(imagen.GetPixel(ejeY.x + d.x, ejeY.y + d.y), kVerde);
  }
  EXPECT_EQ(imagen.GetPixel(60, 533), kBlanco);
  imagen.SaveAsPng(kv::test::ScreenshotPath("cad_grid_4_5.png").c_str());
}

TEST_F(PinturaTest, GridIsNotShownAtFourPointFourPixelsPerUnit) {
  VistaConEscala(4.4);
  sgModificaGFlag(cad::kGFlagGrid, 1);
  CImageDC imagen(800, 600);
  Pinta(imagen);
  EXPECT_EQ(CuentaPixeles(imagen, kBlanco), 800 * 600);
}

// A refused call returns 0 and an accepted one 1. With the grid not turned, the y part of the
// second axis step is the y spacing itself, 0.25.
TEST_F(PinturaTest, GridSpacingOfZeroOrLessIsRefused) {
  EXPECT_EQ(sgAjustaEntramado(0, 0, 0, 1), 0);
  EXPECT_EQ(sgAjustaEntramado(0, 0, 1, -2), 0);
  EXPECT_EQ(sgAjustaEntramado(1, 2, 0.5, 0.25), 1);
  EXPECT_DOUBLE_EQ(motor->m_espaciadoRejilla[0], 0.5);
  EXPECT_DOUBLE_EQ(motor->m_ejesRejilla[1][1], 0.25);
}

// The rule is floor(v + 0.5) steps: 1.49 gives floor(1.99) = 1 and -0.5 gives floor(0) = 0.
// Rounding halves away from zero, as pixels are rounded, would give -1 for the second.
TEST_F(PinturaTest, SnapToTheGridRoundsAHalfStepUp) {
  double p[2] = {1.49, -0.5};
  motor->AjustaPuntoEntramado(p);
  EXPECT_DOUBLE_EQ(p[0], 1);
  EXPECT_DOUBLE_EQ(p[1], 0);
}

TEST_F(PinturaTest, RotatedGridKeepsItsAxisCrosses) {
  VistaConEscala(20);
  // The angles are set before sgAjustaEntramado, the call that fills the axis steps. The crosses
  // checked are three steps along each turned axis, (3 cos 0.5, 3 sin 0.5) and the same turned a
  // quarter.
  motor->m_angulosRejilla[0] = 0.5;
  motor->m_angulosRejilla[1] = 0.5 + 3.141592653589793 / 2;
  sgAjustaEntramado(0, 0, 1, 1);
  sgModificaGFlag(cad::kGFlagGrid, 1);
  CImageDC imagen(800, 600);
  Pinta(imagen);
  const CPoint x3 = motor->ConviertePuntoALogico(3 * std::cos(0.5), 3 * std::sin(0.5));
  EXPECT_EQ(imagen.GetPixel(x3.x, x3.y + 600), kRojo);
  const CPoint y3 = motor->ConviertePuntoALogico(-3 * std::sin(0.5), 3 * std::cos(0.5));
  EXPECT_EQ(imagen.GetPixel(y3.x, y3.y + 600), kVerde);
  EXPECT_GT(CuentaPixeles(imagen, kNegro), 500);
}

// Far from the origin a grid step no longer changes a coordinate: painting still ends (it hung).
TEST_F(PinturaTest, GridFarFromTheOriginStillEnds) {
  for (double angulo : {0.0, 0.5}) {
    motor->m_angulosRejilla[0] = angulo;
    motor->m_angulosRejilla[1] = angulo + 3.141592653589793 / 2;
    sgAjustaEntramado(0, 0, 1, 1);
    // Near 1e17 neighbouring doubles are 16 apart, so adding a step of 1 gives the same number
    // back and a loop that waits for the coordinate to pass the edge would never finish. The top
    // edge 1e17 + 60 itself is stored as 1e17 + 64.
    VistaInicial({1e17, 1e17 + 60, 1e17 + 80, 1e17});
    // Guards the test: at a rounded scale of 4 or less no grid would be drawn and painting would
    // end without reaching the loop.
    ASSERT_GT(cad::Redondea(motor->m_escala), 4);
    sgModificaGFlag(cad::kGFlagGrid, 1);
    CImageDC imagen(800, 600);
    Pinta(imagen);
    sgModificaGFlag(cad::kGFlagGrid, 0);
  }
}

// (1.01, 1.01) is (55.1, 544.9), which rounds to the same (55, 545) as (1, 1). A GDI LineTo leaves
// out its end pixel, so a plain move and line between equal points would draw nothing.
TEST_F(PinturaTest, TwoVerticesOnOnePixelDrawThatPixel) {
  VistaConEscala(10);
  Linea({1, 1, 1.01, 1.01});
  CImageDC imagen(800, 600);
  Pinta(imagen);
  EXPECT_EQ(CuentaPixeles(imagen, kNegro), 1);
  EXPECT_EQ(imagen.GetPixel(55, 545), kNegro);
}

// One line is hidden by its own flag and the other by its layer's, so a single white image proves
// both checks.
TEST_F(PinturaTest, HiddenLayersAndEntitiesAreNotPainted) {
  VistaConEscala(10);
  Linea({1, 1, 10, 1})->m_flags |= kEFlagOculta;
  CCapa* oculta = motor->NuevaCapa("oculta", kCFlagOculta);
  motor->AnadeEntidad(new CLinea(1, 5, 10, 5), oculta);
  CImageDC imagen(800, 600);
  Pinta(imagen);
  EXPECT_EQ(CuentaPixeles(imagen, kBlanco), 800 * 600);
}

// The polyline turns at (245, 505), so white there means that the middle grip covers the corner
// beneath it.
TEST_F(PinturaTest, GripsMarkTheFirstVertexRedAndTheLastBlue) {
  VistaConEscala(10);
  CLinea* polilinea = Linea({5, 5, 20, 5, 20, 15});
  CLinea* punto = Linea({30, 30});
  motor->m_seleccion = {polilinea, punto};
  CImageDC imagen(800, 600);
  Pinta(imagen);
  EXPECT_EQ(imagen.GetPixel(95, 505), kRojo);     // (5, 5)
  EXPECT_EQ(imagen.GetPixel(245, 405), kAzul);    // (20, 15)
  EXPECT_EQ(imagen.GetPixel(245, 505), kBlanco);  // the middle grip is only outlined
  EXPECT_EQ(imagen.GetPixel(345, 255), kRojo);    // a one-vertex line has its red grip only
  imagen.SaveAsPng(kv::test::ScreenshotPath("cad_grips.png").c_str());
}

// No vertex index is passed: the dragged vertex is found from its old position (5, 5). While open,
// its one neighbour is (20, 5). Closing the line makes (20, 15) a neighbour too, and the second
// rubber line spans 150 pixels each way, hence at least 100 more black ones.
TEST_F(PinturaTest, DraggingAVertexDrawsRubberLinesFromItsNeighbours) {
  VistaConEscala(10);
  CLinea* abierta = Linea({5, 5, 20, 5, 20, 15});
  motor->m_toleranciaMundo = 0.1;
  CImageDC imagen(800, 600);
  PreparaComoVistaScroll(imagen.GetSafeHdc());
  abierta->DibujarArrastrePunto(&imagen, {5, 5, 0, 1}, {5, 30, 0, 1});
  // The mapping goes before pixels are read, because GetPixel takes logical coordinates and the
  // expected positions are device ones.
  QuitaMapeo(imagen);
  const int una = CuentaPixeles(imagen, kNegro);
  EXPECT_GT(una, 0);
  abierta->m_flags |= kEFlagCerrada;
  CImageDC cerrada(800, 600);
  PreparaComoVistaScroll(cerrada.GetSafeHdc());
  abierta->DibujarArrastrePunto(&cerrada, {5, 5, 0, 1}, {5, 30, 0, 1});
  QuitaMapeo(cerrada);
  EXPECT_GT(CuentaPixeles(cerrada, kNegro), una + 100);
}

// The setter returns the previous state, so the second call gives 1. Widths are millimetres times
// the print scale, rounded: 0.35 x 3.78 = 1.32 gives 1 pixel, and 0.5 x 3.78 = 1.89 gives 2, where
// truncation would give 1.
TEST_F(PinturaTest, ScreenAsPrintingFollowsThePenWidths) {
  EXPECT_EQ(sgSetScreenAsPrinting(1), 0);
  EXPECT_EQ(sgSetScreenAsPrinting(1), 1);
  motor->m_escalaImpresion = 96 / 25.4;
  motor->m_tablaColores.SetPenWidth(3, 0.35);
  motor->m_tablaColores.SetPenWidth(4, 0.5);
  EXPECT_EQ(cad::AnchoDePluma(*motor, 3), 1);
  EXPECT_EQ(cad::AnchoDePluma(*motor, 4), 2);
}

// The result is 1 in both modes, which tells Windows that the background is dealt with, so the
// pixel has to be read to tell whether anything was erased.
TEST_F(PinturaTest, PreviewErasesTheBackgroundAndTheScreenDoesNot) {
  CImageDC imagen(50, 50);
  imagen.FillSolidRect(0, 0, 50, 50, kNegro);
  EXPECT_EQ(sgOnEraseBkgnd(imagen.GetSafeHdc()), 1);
  EXPECT_EQ(imagen.GetPixel(10, 10), kNegro);
  sgOnSetPreviewMode(1);
  EXPECT_EQ(sgOnEraseBkgnd(imagen.GetSafeHdc()), 1);
  EXPECT_EQ(imagen.GetPixel(10, 10), kBlanco);
  sgOnSetPreviewMode(0);
}

// The pens are compared by Data(), the pen behind the CPen object, and not by the address of the
// wrapper. Changing just the first property, the colour, must give another pen.
TEST_F(PinturaTest, EqualPropertiesShareTheCachedPen) {
  CImageDC imagen(10, 10);
  const tagLOGDRAWPROP props{3, 1, 3, 0};
  motor->SeleccionaPlumaDibujo(&imagen, props);
  const CPen* primera = imagen.GetCurrentPen();
  const auto datos = primera->Data();
  motor->SeleccionaPlumaDibujo(&imagen, props);
  EXPECT_EQ(imagen.GetCurrentPen()->Data(), datos);
  motor->SeleccionaPlumaDibujo(&imagen, tagLOGDRAWPROP{4, 1, 3, 0});
  EXPECT_NE(imagen.GetCurrentPen()->Data(), datos);
}

// A tool whose feedback is a red line across the view.
class CHerrRastro : public CHerr {
 public:
  using CHerr::CHerr;
  void DibujarRastro(CDC& dc) override {
    CPen roja(PS_SOLID, 1, RGB(255, 0, 0));
    CPen* anterior = dc.SelectObject(&roja);
    const CPoint a = m_motor.ConviertePuntoALogico(0, 20), b = m_motor.ConviertePuntoALogico(50, 20);
    dc.MoveTo(a);
    dc.LineTo(b);
    // The former pen goes back before roja is destroyed, since a GDI pen must not be deleted while
    // it is selected in a DC.
    dc.SelectObject(anterior);
  }
};

// The first Pinta fills the back buffer that the tool pass then copies. Had the red line been
// drawn into that buffer, it could show up in a later paint.
TEST_F(PinturaTest, ToolFeedbackComposesOverTheBackBufferWithoutChangingIt) {
  VistaConEscala(10);
  Linea({1, 1, 10, 1});
  CImageDC primera(800, 600);
  Pinta(primera);
  CHerrRastro herr(*motor, 2);
  CImageDC rastro(800, 600);
  PreparaComoVistaScroll(rastro.GetSafeHdc());
  motor->PintaVistaConHerramienta(&rastro, &herr);
  QuitaMapeo(rastro);
  EXPECT_EQ(rastro.GetPixel(60, 545), kNegro);   // the drawing, from the back buffer
  EXPECT_EQ(rastro.GetPixel(100, 355), kRojo);   // the feedback over it
  CImageDC segunda(800, 600);
  Pinta(segunda);
  EXPECT_EQ(segunda.GetPixel(100, 355), kBlanco);
}

// The buffer is painted beforehand because a new one is black and would make each pixel count as
// marked. The window counted is 40 x 40 pixels around the tool point, (345, 255).
TEST_F(PinturaTest, SnapMarkerComposesCentredOnTheToolPointWhileASnapIsFound) {
  VistaConEscala(10);
  CImageDC primera(800, 600);
  Pinta(primera);
  // Creates the marker images, so it must run before their pointer is handed to the tool.
  motor->PreparaTooltipEImagenes();
  CHerr herr(*motor, 2);
  herr.m_imagenes = motor->m_imagenesMarcadores.get();
  herr.m_puntosVista[0] = motor->ConviertePuntoALogico(30, 30);  // pixel (345, 255)
  auto marcados = [&](int referencia) {
    CHerr::Comun().refEncontrada = referencia;
    CImageDC compuesta(800, 600);
    PreparaComoVistaScroll(compuesta.GetSafeHdc());
    motor->PintaVistaConHerramienta(&compuesta, &herr);
    QuitaMapeo(compuesta);
    int n = 0;
    for (int y = 235; y < 275; ++y)
      for (int x = 325; x < 365; ++x) n += compuesta.GetPixel(x, y) != kBlanco;
    return n;
  };
  EXPECT_EQ(marcados(kRefNinguna), 0);
  EXPECT_GT(marcados(kRefFinal), 10);
  // Comun() is shared between tools and outlives this one, so the found snap is cleared for the
  // tests that follow.
  CHerr::Comun().refEncontrada = kRefNinguna;
}

// World (20, 20) is pixel (245, 355), the yellow middle of the node, and the black outline lies
// three pixels above it.
TEST_F(PinturaTest, ConnectionNodesShowWhenTheirFlagIsSet) {
  VistaConEscala(10);
  motor->m_nudos.push_back(std::make_unique<CNudo>(7, 20, 20, 0));
  CImageDC sin(800, 600);
  Pinta(sin);
  EXPECT_EQ(CuentaPixeles(sin, RGB(255, 255, 0)), 0);
  sgModificaGFlag(cad::kGFlagNodes, 1);
  CImageDC con(800, 600);
  Pinta(con);
  EXPECT_EQ(con.GetPixel(245, 355), RGB(255, 255, 0));
  EXPECT_EQ(con.GetPixel(245, 352), kNegro);
  EXPECT_LT(CuentaPixeles(con, kBlanco), 800 * 600 - 40);  // the outline and the number
  con.SaveAsPng(kv::test::ScreenshotPath("cad_nudo.png").c_str());
}

// Both lines ask for a solid fill in colour 1, red, through the last two properties, so the
// smoothing flag is what makes the second stay empty.
TEST_F(PinturaTest, GdiPlusFillsClosedPlainPolylinesAndNeverSmoothOnes) {
  VistaConEscala(10);
  CLinea* plana = Linea({5, 5, 25, 5, 25, 25, 5, 25}, kEFlagCerrada);
  plana->AsignaPropiedadesDibujo(tagLOGDRAWPROP{7, 0, 1, 1});
  CLinea* suave = Linea({35, 5, 55, 5, 55, 25, 35, 25}, kEFlagCerrada | kEFlagSuavizada);
  suave->AsignaPropiedadesDibujo(tagLOGDRAWPROP{7, 0, 1, 1});
  CImageDC imagen(800, 600);
  PreparaComoVistaScroll(imagen.GetSafeHdc());
  {
    // The inner block destroys the Graphics before GDI changes the mapping and reads pixels,
    // because GDI+ may still hold drawing back while the object lives.
    Gdiplus::Graphics graficos(&imagen);
    cad::GraficosGdiPlus g{graficos};
    plana->DibujarGdiPlus(g);
    suave->DibujarGdiPlus(g);
    EXPECT_EQ(g.estado, Gdiplus::Ok);
  }
  QuitaMapeo(imagen);
  EXPECT_EQ(imagen.GetPixel(195, 405), kRojo);    // (15, 15) inside the filled square
  EXPECT_EQ(imagen.GetPixel(495, 405), kBlanco);  // (45, 15) inside the smooth outline
  EXPECT_LT(CuentaPixeles(imagen, kBlanco), 800 * 600 - 100);
}

// The scale comes before the turn: (1, 0) scaled by (2, 1) is (2, 0), a quarter turn makes it (0,
// 2), and moving by (2, 3) gives (2, 5). In the second call the move by (0, 1) comes before the
// turn about (1, 1); turning first would end at (1, 3).
TEST_F(PinturaTest, TransformedPointsUseExactQuarterTurns) {
  VistaConEscala(10);
  const double punto[4] = {1, 0, 0, 1};
  POINT girado, transformado;
  motor->ConviertePuntosTransformadosALogico(punto, 1, &transformado, 2, 3, 3.14159265358979323846 / 2, 2, 1);
  EXPECT_EQ(CPoint(transformado), motor->ConviertePuntoALogico(2, 5));
  motor->ConviertePuntosGiradosALogico(punto, 1, &girado, 1, 1, 0, 1, 3.14159265358979323846, 1, 1);
  EXPECT_EQ(CPoint(girado), motor->ConviertePuntoALogico(1, 1));  // (1, 1) turned half about itself
}

// Both paints share one back buffer, so the black left at (50, 50) by the small one is what the
// wide one has to cover. The two last points lie outside the clip rows 100 to 200, which shows
// that the clip box was not used.
TEST_F(PinturaTest, SmallUpdateAreasRepaintOnlyTheirInflatedClipBox) {
  VistaConEscala(10);
  // What the back buffer holds, seen through the tool feedback pass.
  auto buffer = [&](int x, int y) {
    CImageDC compuesta(800, 600);
    PreparaComoVistaScroll(compuesta.GetSafeHdc());
    motor->PintaVistaConHerramienta(&compuesta, nullptr);
    QuitaMapeo(compuesta);
    return compuesta.GetPixel(x, y);
  };
  CImageDC pequena(800, 600);
  pequena.IntersectClipRect(100, 100, 200, 200);
  Pinta(pequena);
  EXPECT_EQ(buffer(150, 150), kBlanco);
  EXPECT_EQ(buffer(50, 50), kNegro);  // a new buffer starts black and this part was not painted
  // Wider but lower than the client area: the whole client area is painted.
  CImageDC ancha(1000, 600);
  ancha.IntersectClipRect(0, 100, 1000, 200);
  Pinta(ancha);
  EXPECT_EQ(buffer(50, 50), kBlanco);
  EXPECT_EQ(buffer(700, 500), kBlanco);
}

// The second point of DibujarTransformado is a shift and not a destination: {0, 0} with the base
// (15, 15) leaves the centre of the turn where it is. Three of the checks use the default point
// (5, 20), the middle of the line once it has moved from y = 0 to y = 20.
TEST_F(PinturaTest, PreviewsMoveTurnAndMirrorTheLine) {
  VistaConEscala(10);
  CLinea* linea = Linea({0, 0, 10, 0});
  const double escala[3] = {1, 1, 1};
  auto pinta = [&](auto&& dibuja, double x = 5, double y = 20) {
    CImageDC imagen(800, 600);
    PreparaComoVistaScroll(imagen.GetSafeHdc());
    CPen negra(PS_SOLID, 1, kNegro);
    imagen.SelectObject(&negra);
    dibuja(imagen);
    QuitaMapeo(imagen);
    return imagen.GetPixel(45 + int(10 * x), 555 - int(10 * y)) == kNegro;  // is (x, y) drawn?
  };
  // Moved by (0, 20) about the origin without turning.
  EXPECT_TRUE(pinta([&](CDC& dc) { linea->DibujarTransformado(&dc, {0, 0, 0, 1}, {0, 20, 0, 1}, 0, escala); }));
  // Turned a quarter about (15, 15): (0, 0) goes to (30, 0) and (10, 0) to (30, 10).
  auto girada = [&](CDC& dc) {
    linea->DibujarTransformado(&dc, {15, 15, 0, 1}, {0, 0, 0, 1}, 3.14159265358979323846 / 2, escala);
  };
  EXPECT_TRUE(pinta(girada, 30, 5));
  EXPECT_FALSE(pinta(girada, 5, 0));
  // Mirrored about y = 10.
  EXPECT_TRUE(pinta([&](CDC& dc) { linea->DibujarSimetrico(&dc, {0, 10, 0, 1}, {1, 10, 0, 1}); }));
  // Inside a symbol placed at (0, 20).
  EXPECT_TRUE(pinta([&](CDC& dc) {
    linea->DibujarInsertado(&dc, nullptr, {0, 20, 0, 1}, 0, escala, tagLOGDRAWPROP{7, 0, 7, 0});
  }));
}

TEST_F(PinturaTest, SelectionMarksFollowThePointerFlagAndTheGripStyle) {
  VistaConEscala(10);
  // Selected entities of a hidden layer still get their marks.
  CCapa* oculta = motor->NuevaCapa("oculta", kCFlagOculta);
  auto* linea = new CLinea(CLinea::Puntos2D{std::vector<double>{5, 5, 20, 5, 20, 15}.data(), 3}, 0);
  motor->AnadeEntidad(linea, oculta);
  struct Caso {
    int punteroVertices, segundoEstilo;
    CPoint pixel;
    COLORREF color;
  };
  // The line covers pixels 95 to 245 by 405 to 505. Its layer is hidden, so the colours found come
  // from the marks. Without the vertex pointer a frame with handles is drawn; with it, the style
  // option chooses between a thick outline, probed halfway along the first segment, and grips.
  const Caso casos[] = {
      {0, 0, {92, 402}, motor->m_colorSeguimiento},        // the frame's top-left handle, outside it
      {1, 1, {170, 505}, motor->m_colorContornoSeleccion},  // the thick outline
      {1, 0, {95, 505}, kRojo},                             // the first grip
  };
  for (const Caso& caso : casos) {
    motor->m_seleccion = {linea};
    sgModificaGFlag(cad::kGFlagVertexPointer, caso.punteroVertices);
    motor->SetConfigOpt(cad::kConfigSecondGripStyle, caso.segundoEstilo);
    CImageDC imagen(800, 600);
    Pinta(imagen);
    EXPECT_EQ(imagen.GetPixel(caso.pixel.x, caso.pixel.y), caso.color) << caso.punteroVertices << caso.segundoEstilo;
    EXPECT_EQ(imagen.GetPixel(130, 450), kBlanco);
  }
}

// The properties ask for a solid fill, so the missing brush and polygon come from the vertex
// count. Drawing the closing side as well would give a second LineTo over the first.
TEST_F(PinturaTest, ClosedLineOfTwoVerticesIsOneSegmentWithoutFill) {
  VistaConEscala(10);
  CLinea* linea = Linea({5, 5, 20, 5}, kEFlagCerrada);
  linea->AsignaPropiedadesDibujo(tagLOGDRAWPROP{7, 0, 1, 1});
  const Grabadora g = Graba([&](CDC& dc) { linea->Dibujar(&dc, nullptr); });
  EXPECT_EQ(g.Cuenta(kv::gdi::MetaOp::LineTo), 1);
  EXPECT_EQ(g.Cuenta(kv::gdi::MetaOp::Polygon), 0);
  EXPECT_EQ(g.Cuenta(kv::gdi::MetaOp::SelectBrush), 0);
}

// The check compares positions in the MetaOp enumeration, so it relies on the state changes
// staying ahead of MoveTo there. The index in the message tells which operation drew.
TEST_F(PinturaTest, EmptyLineDrawsNothingInAnyOperation) {
  VistaConEscala(10);
  CLinea* vacia = Linea({});
  const double escala[3] = {1, 1, 1};
  const std::function<void(CDC&)> operaciones[] = {
      [&](CDC& dc) { vacia->Dibujar(&dc, nullptr); },
      [&](CDC& dc) { vacia->DibujarInsertado(&dc, nullptr, {0, 0, 0, 1}, 0, escala, tagLOGDRAWPROP{7, 0, 7, 0}); },
      [&](CDC& dc) { vacia->DibujarTransformado(&dc, {0, 0, 0, 1}, {1, 1, 0, 1}, 0, escala); },
      [&](CDC& dc) { vacia->DibujarSeleccionado(&dc); },
      [&](CDC& dc) { vacia->DibujarPuntosControl(&dc); },
      [&](CDC& dc) { vacia->DibujarArrastrePunto(&dc, {0, 0, 0, 1}, {1, 1, 0, 1}); },
      [&](CDC& dc) { vacia->DibujarSimetrico(&dc, {0, 0, 0, 1}, {1, 1, 0, 1}); },
  };
  // Selecting and restoring a pen is no drawing; MoveTo and the kinds after it are.
  for (std::size_t i = 0; i < std::size(operaciones); ++i)
    for (const kv::gdi::MetaOp op : Graba(operaciones[i]).ops) EXPECT_LT(int(op), int(kv::gdi::MetaOp::MoveTo)) << i;
}

// The dash is doubled before it is truncated: 2 x 3.1 x 3.78 = 23.4 gives 23, where doubling the
// truncated 11 would give 22. The marks of 2 equal the pen width, which is rounded from 1.89. Flat
// caps matter because other caps would lengthen each dash into its gaps.
TEST_F(PinturaTest, PrintedDashPatternsAreTruncatedDeviceLengths) {
  sgSetScreenAsPrinting(1);
  motor->m_plumasGeometricas = true;
  motor->m_escalaImpresion = 96 / 25.4;  // 3.78 pixels a millimetre
  motor->m_longitudTrazo = 3.1;           // 11.7 and, doubled, 23.4 pixels
  motor->m_longitudHueco = 1;             // 3.78 pixels
  motor->m_tablaColores.SetPenWidth(7, 0.5);  // 2 pixels
  const std::vector<DWORD> patrones[] = {{11, 3}, {3, 3}, {23, 3, 2, 3}, {23, 3, 2, 3, 2, 3}};
  for (short estilo = 1; estilo <= 4; ++estilo) {
    CPen pluma;
    ASSERT_TRUE(cad::CreaPlumaGeometrica(*motor, tagLOGDRAWPROP{7, estilo, 7, 0}, pluma));
    EXPECT_TRUE(pluma.Data()->geometric);
    EXPECT_EQ(pluma.Data()->endCap, PS_ENDCAP_FLAT);
    EXPECT_EQ(pluma.Data()->userStyle, patrones[estilo - 1]) << estilo;
  }
}

// Area type 4 prints the selection and 0 the whole drawing. Being selected does not bring a hidden
// line back, so the counts are 1 of two selected and 2 of three in total.
TEST_F(PinturaTest, PrintingTheSelectionDrawsOnlyTheSelectedEntitiesShown) {
  VistaConEscala(10);
  CLinea* elegida = Linea({1, 1, 10, 1});
  Linea({1, 3, 10, 3});
  CLinea* oculta = Linea({1, 5, 10, 5});
  oculta->m_flags |= kEFlagOculta;
  motor->m_seleccion = {elegida, oculta};
  motor->m_imprimiendo = 1;
  motor->m_impresion.tipoArea = 4;
  const Grabadora seleccion = Graba([&](CDC& dc) { motor->OnDraw(&dc); });
  EXPECT_EQ(seleccion.Cuenta(kv::gdi::MetaOp::LineTo), 1);
  motor->m_impresion.tipoArea = 0;
  const Grabadora todo = Graba([&](CDC& dc) { motor->OnDraw(&dc); });
  EXPECT_EQ(todo.Cuenta(kv::gdi::MetaOp::LineTo), 2);
  motor->m_imprimiendo = 0;
}

}  // namespace
}  // namespace cadtest
