// The view: mapping, zoom to a window and its clamp, zoom steps, history, store and size events.
#include "OstrelaCAD/Engine/Zoom.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/tests/VistaFixture.h"

namespace cadtest {
namespace {

// Starts most tests with this 8 x 6 paper filling the 800 x 600 client, 100 pixels to the unit,
// and one record in the zoom history. The calls that follow change the paper, the total size in
// pixels and the scroll position, which together decide the visible rectangle, and the tests check
// these or the rectangle itself. VistaInicial has to run before any zoom, as it sets all three and
// makes the first record. Rectangles go xmin, ymax, xmax, ymin.
const RectanguloMundo kPapel{0, 6, 8, 0};

void EsperaRectangulo(const RectanguloMundo& real, const RectanguloMundo& esperado, double tolerancia) {
  EXPECT_NEAR(real.xmin, esperado.xmin, tolerancia);
  EXPECT_NEAR(real.ymax, esperado.ymax, tolerancia);
  EXPECT_NEAR(real.xmax, esperado.xmax, tolerancia);
  EXPECT_NEAR(real.ymin, esperado.ymin, tolerancia);
}

TEST_F(VistaTest, MappingRoundsHalvesAwayFromZeroBothWays) {
  VistaInicial(kPapel);
  EXPECT_EQ(motor->ConviertePuntoALogico(0.005, 0.005), CPoint(1, -1));    // 0.5 -> 1, -0.5 -> -1
  EXPECT_EQ(motor->ConviertePuntoALogico(-0.005, -0.005), CPoint(-1, 1));
  double rect[4];
  // Logical y runs downwards from world 0, so -500 is the top at y = 5 and -400 the bottom at y =
  // 4.
  motor->ConvierteRectanguloAMundo(CRect(100, -500, 200, -400), rect);
  EXPECT_DOUBLE_EQ(rect[0], 1);
  EXPECT_DOUBLE_EQ(rect[1], 5);
  EXPECT_DOUBLE_EQ(rect[2], 2);
  EXPECT_DOUBLE_EQ(rect[3], 4);
}

TEST_F(VistaTest, ZoomWindowInsidePaperKeepsPaperAndCentresTheWindow) {
  VistaInicial(kPapel);
  // The height decides: 2 units over 600 pixels is a scale of 300, so the paper takes 2400 x 1800
  // pixels. The client then shows 800 / 300 = 2.67 units in width, from 1.67 to 4.33 about the
  // centre at 3. The scroll is 1.67 x 300 = 500 across and (6 - 4) x 300 = 600 down.
  ASSERT_EQ(sgZoomVentana(2, 4, 4, 2), 1);
  EXPECT_EQ(motor->m_papel, kPapel);
  EXPECT_EQ(motor->m_tamanoTotal, CSize(2400, 1800));
  EXPECT_EQ(motor->m_posicionScroll, CPoint(500, 600));
  EsperaRectangulo(Visible(), {2 - 1.0 / 3, 4, 4 + 1.0 / 3, 2}, 1e-9);
  EXPECT_EQ(motor->m_historialZoom.size(), 2u);
}

TEST_F(VistaTest, ZoomWindowReachingOutsideRecentresThePaper) {
  VistaInicial(kPapel);
  // The window passes the paper's right side at 8, so the paper keeps its 8 x 6 size and moves to
  // the window's centre (8, 3), which gives x from 4 to 12.
  ASSERT_EQ(sgZoomVentana(7, 4, 9, 2), 1);
  EXPECT_EQ(motor->m_papel, (RectanguloMundo{4, 6, 12, 0}));
  EsperaRectangulo(Visible(), {8 - 4.0 / 3, 4, 8 + 4.0 / 3, 2}, 1e-9);
}

TEST_F(VistaTest, ZoomingOutPastThePaperGrowsItSoTheBarsCanCentreTheWindow) {
  VistaInicial(kPapel);
  const double escala = motor->m_escala;
  // Twice the paper's size on a paper recentred there: the scroll area would be smaller than the
  // client and the host's bars would stay at their origin.
  ASSERT_EQ(sgZoomVentana(2, 16, 18, 4), 1);
  CRect cliente;
  view->GetClientRect(&cliente);
  EXPECT_GE(motor->m_tamanoTotal.cx, cliente.Width());
  EXPECT_GE(motor->m_tamanoTotal.cy, cliente.Height());
  EXPECT_GE(motor->m_posicionScroll.x, 0);
  EXPECT_GE(motor->m_posicionScroll.y, 0);
  // The last scroll position a bar can reach is the total size minus the client's; beyond it the
  // host could not show the window centred.
  EXPECT_LE(motor->m_posicionScroll.x, motor->m_tamanoTotal.cx - cliente.Width());
  EXPECT_LE(motor->m_posicionScroll.y, motor->m_tamanoTotal.cy - cliente.Height());
  EXPECT_NEAR(motor->m_papel.CentroX(), 10, 1e-9);
  EXPECT_NEAR(motor->m_papel.CentroY(), 10, 1e-9);
  // 16 units over 800 pixels make 50 pixels a unit, against 100 at the start.
  EXPECT_NEAR(motor->m_escala, escala / 2, escala * 1e-3);
  const RectanguloMundo visible = Visible();
  EXPECT_LE(visible.xmin, 2 + 1e-9);
  EXPECT_GE(visible.xmax, 18 - 1e-9);
  EXPECT_NEAR(visible.ymax, 16, 1e-2);
  EXPECT_NEAR(visible.ymin, 4, 1e-2);
}

TEST_F(VistaTest, DegenerateWindowIsRefused) {
  VistaInicial(kPapel);
  // A window without size gives no scale; it is turned down before a record enters the history.
  EXPECT_EQ(sgZoomVentana(2, 2, 2, 2), 0);
  EXPECT_EQ(motor->m_historialZoom.size(), 1u);
}

TEST_F(VistaTest, DeepZoomClampsTheLargerSideTo32757AboutTheCentre) {
  VistaInicial(kPapel);
  // The window is 0.01 high, so the scale is 600 / 0.01 = 60000 and the whole paper would need
  // 480000 x 360000 pixels. The clamp cuts the pixels and the paper together, leaving the scale as
  // asked. The smaller side follows the 4 : 3 shape: 32757 x 3 / 4 = 24567.75, cut to 24567.
  ASSERT_EQ(sgZoomVentana(3.995, 3.005, 4.005, 2.995), 1);
  EXPECT_EQ(motor->m_tamanoTotal, CSize(32757, 24567));
  const double u = 8.0 / 480000;  // paper width over the unclamped total width
  EXPECT_NEAR(motor->m_papel.Ancho(), 32757 * u, 1e-12);
  EXPECT_NEAR(motor->m_papel.Alto(), 24567 * u, 1e-12);
  EXPECT_NEAR(motor->m_papel.CentroX(), 4, 1e-12);
  EXPECT_NEAR(motor->m_papel.CentroY(), 3, 1e-12);
  EXPECT_NEAR(motor->m_escala, 60000, 1e-6);
  EsperaRectangulo(Visible(), {4 - 800 / 120000.0, 3.005, 4 + 800 / 120000.0, 2.995}, 1 / 60000.0);
}

TEST_F(VistaTest, ZoomCodesFourAndFiveWidenAndNarrowByTenPercent) {
  VistaInicial(kPapel);
  const double pixel = 1 / motor->m_escala;
  sgZoom(5);
  // A tenth of the size comes off each side: 0.8 of the 8 units in width and 0.6 of the 6 in
  // height.
  const RectanguloMundo estrecha{0.8, 5.4, 7.2, 0.6};
  EsperaRectangulo(Visible(), estrecha, pixel);
  sgZoom(4);
  // Total sizes are whole pixels, so the step lands within two pixels.
  EsperaRectangulo(Visible(), {0.8 - 0.64, 5.4 + 0.48, 7.2 + 0.64, 0.6 - 0.48}, 2 / motor->m_escala);
}

TEST_F(VistaTest, ZoomStepAboutAnAnchorKeepsItsRelativePlace) {
  VistaInicial(kPapel);
  const double ancla[2] = {2, 1.5};  // a quarter from the left, a quarter from the bottom
  // The width goes from 8 to 6.4. With the anchor at x = 2 still a quarter of the way across, the
  // left side lands at 2 - 1.6 = 0.4.
  motor->ZoomAnclado(0.1, ancla);
  const RectanguloMundo v = Visible();
  EXPECT_NEAR((ancla[0] - v.xmin) / v.Ancho(), 0.25, 1e-3);
  EXPECT_NEAR((ancla[1] - v.ymin) / v.Alto(), 0.25, 1e-3);
  EXPECT_NEAR(v.Ancho(), 6.4, 1e-2);
}

TEST_F(VistaTest, ZoomPreviousNeedsTwoRecords) {
  VistaInicial(kPapel);
  // The only record is the current view, so there is none before it to go back to.
  EXPECT_EQ(motor->Zoom(2), 0);
  sgZoomVentana(2, 4, 4, 2);
  EXPECT_EQ(motor->Zoom(2), 1);
  EXPECT_EQ(motor->m_tamanoTotal, CSize(800, 600));
  EXPECT_EQ(motor->m_posicionScroll, CPoint(0, 0));
  // Going back dropped the later record, which leaves one again.
  EXPECT_EQ(motor->Zoom(2), 0);
}

TEST_F(VistaTest, ZoomStoreKeepsOneRecordPerKey) {
  VistaInicial(kPapel);
  EXPECT_EQ(sgRestoreZoom(7L), 0);
  EXPECT_EQ(sgBackupCurrentZoom(7L), 1);
  sgZoomVentana(2, 4, 4, 2);
  // The same key again: this view replaces the first one, so the restore below brings back 2400 x
  // 1800 and not the opening 800 x 600.
  EXPECT_EQ(sgBackupCurrentZoom(7L), 1);
  EXPECT_EQ(motor->m_almacenZoom.size(), 1u);
  sgZoomVentana(7, 4, 9, 2);
  ASSERT_EQ(sgRestoreZoom(7L), 1);
  EXPECT_EQ(motor->m_papel, kPapel);
  EXPECT_EQ(motor->m_tamanoTotal, CSize(2400, 1800));
  EXPECT_EQ(motor->m_posicionScroll, CPoint(500, 600));
}

TEST_F(VistaTest, SizeEventsNeverShrinkTheTotalSize) {
  VistaInicial(kPapel);
  sgOnSize(0, 400, 300);
  EXPECT_EQ(motor->m_tamanoTotal, CSize(800, 600));
  EXPECT_EQ(motor->m_papel, kPapel);
  // At 100 pixels a unit, 1000 pixels show 10 units. The two extra ones are shared between both
  // sides, so the centre stays at x = 4.
  sgOnSize(0, 1000, 600);
  EXPECT_EQ(motor->m_tamanoTotal, CSize(1000, 600));
  EXPECT_EQ(motor->m_papel, (RectanguloMundo{-1, 6, 9, 0}));  // widened to the new aspect
}

TEST_F(VistaTest, ScrollMovesTheVisibleWindow) {
  VistaInicial(kPapel);
  sgZoomVentana(2, 4, 4, 2);
  const RectanguloMundo antes = motor->ZoomActual()->m_visible;
  // From (500, 600) this is 30 pixels right and 30 up. At a scale of 300 both are 0.1 units, and y
  // grows as the scroll position falls.
  sgOnScroll(CPoint(530, 570));
  const RectanguloMundo& v = motor->ZoomActual()->m_visible;
  EXPECT_NEAR(v.xmin - antes.xmin, 0.1, 1e-12);
  EXPECT_NEAR(v.ymax - antes.ymax, 0.1, 1e-12);
  EsperaRectangulo(Visible(), v, 1e-9);
}

TEST_F(VistaTest, ExtentsOfAHorizontalLineAloneAreInvalid) {
  VistaInicial(kPapel);
  CCapa* capa = motor->NuevaCapa("0", kCFlagActual);
  // The line has length but no height, and such extents cannot give a scale, so zoom code 1 must
  // leave paper and history as they were.
  motor->AnadeEntidad(new CLinea(1, 1, 5, 1), capa);
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  EXPECT_EQ(sgDameExtDib(&x1, &y1, &x2, &y2), 0);
  sgZoom(1);
  EXPECT_EQ(motor->m_papel, kPapel);
  EXPECT_EQ(motor->m_historialZoom.size(), 1u);
}

TEST_F(VistaTest, ZoomExtentsFitsTheDrawingWithMargins) {
  VistaInicial(kPapel);
  CCapa* capa = motor->NuevaCapa("0", kCFlagActual);
  motor->AnadeEntidad(new CLinea(0, 0, 40, 10), capa);
  sgZoom(1);
  // 40 x 10 plus 2.5% a side is 42 x 10.5, widened to 4 : 3 in height.
  EsperaRectangulo(motor->m_papel, {-1, 5 + 15.75, 41, 5 - 15.75}, 1e-9);
  // Zooming to the extents makes the paper fill the client exactly, so nothing is left to scroll.
  EXPECT_EQ(motor->m_tamanoTotal, CSize(800, 600));
}

TEST_F(VistaTest, SavedViewStateComesBack) {
  VistaInicial(kPapel);
  sgZoomVentana(2, 4, 4, 2);
  const RectanguloMundo visible = Visible();
  sgSalvaEstadoVista();
  sgZoomVentana(7, 4, 9, 2);
  sgRestauraEstadoVista();
  EsperaRectangulo(Visible(), visible, 2 / motor->m_escala);
}

// The bars as a scroll view sets them: the total size as range, the client size as page.
void BarrasDeVista(CWnd& vista, CSize total, CPoint scroll) {
  CRect cliente;
  vista.GetClientRect(&cliente);
  // The upper end of a scroll range is included, hence the minus 1. With the client as page, the
  // last position is the total less the client: 2400 - 800 = 1600 across in the zoomed view.
  SCROLLINFO horizontal{sizeof(SCROLLINFO), SIF_ALL, 0, total.cx - 1, UINT(cliente.Width()), scroll.x, 0};
  SCROLLINFO vertical{sizeof(SCROLLINFO), SIF_ALL, 0, total.cy - 1, UINT(cliente.Height()), scroll.y, 0};
  vista.SetScrollInfo(SB_HORZ, &horizontal);
  vista.SetScrollInfo(SB_VERT, &vertical);
}

TEST_F(VistaTest, ScrollBarInsideItsRangeOnlyRecordsThePosition) {
  VistaInicial(kPapel);
  sgZoomVentana(2, 4, 4, 2);
  view->ModifyStyle(0, WS_VSCROLL | WS_HSCROLL);
  BarrasDeVista(*view, motor->m_tamanoTotal, CPoint(500, 650));
  // The vertical range ends at 1800 - 600 = 1200, so 650 is well inside and the paper must not
  // move.
  sgOnVScroll(SB_THUMBTRACK, 0, CPoint(500, 650));
  EXPECT_EQ(motor->m_posicionScroll, CPoint(500, 650));
  EXPECT_EQ(motor->m_papel, kPapel);
}

TEST_F(VistaTest, ScrollBarAtAnEndOfItsRangeOrHiddenPansInstead) {
  VistaInicial(kPapel);
  sgZoomVentana(2, 4, 4, 2);
  CHerr* marco = motor->BuscaHerramienta(31);
  ASSERT_NE(marco, nullptr);
  // The two points are 30 pixels apart downwards. At a scale of 300 the paper moves up by 0.1
  // units, which brings what was above into view.
  marco->m_puntosVista[2] = CPoint(100, 100);
  marco->m_puntosVista[0] = CPoint(100, 130);
  view->ModifyStyle(0, WS_VSCROLL | WS_HSCROLL);
  // The bar's page-down region is gone although the host reports a position inside the range.
  BarrasDeVista(*view, motor->m_tamanoTotal, CPoint(500, motor->m_tamanoTotal.cy));
  sgOnVScroll(SB_THUMBTRACK, 0, CPoint(500, 650));
  EXPECT_NEAR(motor->m_papel.ymin, 30 / motor->m_escala, 1e-9);
  // Without the bar's style the bar is not there at all: the drag pans too.
  view->ShowScrollBar(SB_VERT, FALSE);
  BarrasDeVista(*view, motor->m_tamanoTotal, CPoint(500, 650));
  sgOnVScroll(SB_THUMBTRACK, 0, CPoint(500, 650));
  // The points are the same as before, so this second drag adds another 30 pixels to the first.
  EXPECT_NEAR(motor->m_papel.ymin, 60 / motor->m_escala, 1e-9);
  // A pan moves the paper and leaves the scroll position alone; neither message's 650 was
  // recorded.
  EXPECT_EQ(motor->m_posicionScroll, CPoint(500, 600));
}

TEST_F(VistaTest, DraggingPastTheEndOfTheRangeKeepsPanning) {
  VistaInicial(kPapel);
  CHerr* marco = motor->BuscaHerramienta(31);
  ASSERT_NE(marco, nullptr);
  marco->m_puntosVista[2] = CPoint(100, 100);
  marco->m_puntosVista[0] = CPoint(130, 120);
  // The total size equals the client here, so the range has no length. The vertical message uses
  // only the 20 pixels in y, 0.2 units; the 30 in x wait for the horizontal one below.
  sgOnVScroll(SB_THUMBTRACK, 0, CPoint(0, 0));  // at the top of the range
  EXPECT_NEAR(motor->m_papel.ymin, 0.2, 1e-12);
  EXPECT_NEAR(motor->m_papel.ymax, 6.2, 1e-12);
  sgOnHScroll(SB_THUMBTRACK, 0, CPoint(0, 0));
  EXPECT_NEAR(motor->m_papel.xmin, -0.3, 1e-12);
  // The current zoom record has to follow the pan, or a later return to it would show the paper in
  // its old place.
  EXPECT_EQ(motor->ZoomActual()->m_papel, motor->m_papel);
  sgOnHScroll(SB_LINEDOWN, 0, CPoint(0, 0));  // only a drag pans
  EXPECT_NEAR(motor->m_papel.xmin, -0.3, 1e-12);
}

TEST_F(VistaTest, CentringOnAnEntityKeepsTheWindowSizeAndSelectsIt) {
  VistaInicial(kPapel);
  sgZoomVentana(2, 4, 4, 2);
  CCapa* capa = motor->NuevaCapa("0", kCFlagActual);
  CLinea* linea = new CLinea(6, 1, 7, 2);
  motor->AnadeEntidad(linea, capa);
  const RectanguloMundo antes = Visible();
  ASSERT_EQ(motor->CentraVistaEnEntidad(linea, 1), 1);
  const RectanguloMundo v = Visible();
  // The line's extents run from (6, 1) to (7, 2), so their centre is (6.5, 1.5). Two pixels are
  // allowed because sizes and scroll positions are whole pixels.
  EXPECT_NEAR(v.CentroX(), 6.5, 2 / motor->m_escala);
  EXPECT_NEAR(v.CentroY(), 1.5, 2 / motor->m_escala);
  EXPECT_NEAR(v.Ancho(), antes.Ancho(), 2 / motor->m_escala);
  EXPECT_EQ(motor->m_seleccion, std::vector<CEntidad*>{linea});
}

TEST_F(VistaTest, OtherEndOfALineIsTheOneFartherFromTheCentre) {
  VistaInicial(kPapel);
  // The view is centred on (1, 3), the first end of the line below. Of the two ends the other, (7,
  // 5), is the farther one and becomes the new centre; the middle point (4, 1) plays no part.
  sgZoomVentana(0.5, 3.5, 1.5, 2.5);
  CCapa* capa = motor->NuevaCapa("0", kCFlagActual);
  const double xy[] = {1, 3, 4, 1, 7, 5};
  CLinea* linea = new CLinea(CLinea::Puntos2D{xy, 3});
  motor->AnadeEntidad(linea, capa);
  ASSERT_EQ(motor->VeAlOtroExtremo(linea), 1);
  EXPECT_NEAR(Visible().CentroX(), 7, 2 / motor->m_escala);
  EXPECT_NEAR(Visible().CentroY(), 5, 2 / motor->m_escala);
}

TEST_F(VistaTest, LayerExtentsLeaveOutHiddenAndExcludedLayers) {
  double rect[4] = {9, 9, 9, 9};
  // With no entities the two calls differ: this one returns 1 and keeps the 9s, while the one over
  // the layers returns 0.
  EXPECT_EQ(motor->CalculaExtensionEntidadesDibujo(rect), 1);  // empty: untouched
  EXPECT_EQ(RectanguloMundo::De(rect), (RectanguloMundo{9, 9, 9, 9}));
  EXPECT_EQ(motor->DameExtensionCapas(rect), 0);
  struct Capa {
    const char* nombre;
    DWORD flags;
    RectanguloMundo linea;
  };
  const Capa capas[] = {
      {"0", kCFlagExcluida, {0, 1, 1, 0}},                     // named "0": counts
      {"oculta", kCFlagOculta, {10, 20, 20, 10}},              // hidden
      {"excluida", kCFlagExcluida, {-5, -4, -4, -5}},          // excluded
      {"actual", kCFlagExcluida | kCFlagActual, {3, 5, 4, 3}},  // excluded but current: counts
      {"vacia", 0, {}},
  };
  for (const Capa& c : capas) {
    CCapa* capa = motor->NuevaCapa(c.nombre, c.flags);
    const RectanguloMundo& l = c.linea;
    // The last layer has an empty rectangle and gets no line, so it also covers a layer without
    // entities.
    if (l.Ancho() > 0) motor->AnadeEntidad(new CLinea(l.xmin, l.ymin, l.xmax, l.ymax), capa);
  }
  ASSERT_EQ(motor->DameExtensionCapas(rect), 1);
  // The union of "0" and "actual": x from 0 to 4, y from 0 to 5.
  EXPECT_EQ(RectanguloMundo::De(rect), (RectanguloMundo{0, 5, 4, 0}));
  ASSERT_EQ(motor->CalculaExtensionEntidadesDibujo(rect), 1);  // every entity, hidden or not
  // The hidden layer now brings the 20s and the excluded one the -5s.
  EXPECT_EQ(RectanguloMundo::De(rect), (RectanguloMundo{-5, 20, 20, -5}));
}

}  // namespace
}  // namespace cadtest
