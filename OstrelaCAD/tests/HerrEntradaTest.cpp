// Input routing: the current tool takes the view's events, the pan tool takes middle-button events
// and button events with Ctrl held; the wheel, the keys, the cursor and the 3D mouse.
#include <gtest/gtest.h>

#include "OstrelaCAD/Engine/DCEx.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Engine/Zoom.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/Tools/HerrEncuadre.h"
#include "OstrelaCAD/tests/VistaFixture.h"

namespace {

// Feeds mouse, wheel, key and 3D mouse events to a view through the sg exports, then checks which
// tool took them and what the view received. Three things show the route: the view points stored
// in the line and pan tools, the scroll messages recorded by the view, and the visible window of
// the current zoom. SetUp makes the line tool current and gives the scroll bars fixed positions,
// and the expected pan positions are worked out from those. Recorded messages pile up, so a test
// that counts them twice clears the view in between.
constexpr RectanguloMundo kPapel{0, 6, 8, 0};

// Scroll positions start at 40 across and 30 down. The expressions in the tests such as 200 + 40 -
// 230 take their middle term from here, so changing a position breaks those sums.
class HerrEntradaTest : public cadtest::VistaTest {
 protected:
  void SetUp() override {
    VistaTest::SetUp();
    VistaInicial(kPapel);
    SCROLLINFO horizontal{sizeof(SCROLLINFO), SIF_ALL, 0, 1000, 100, 40, 0};
    SCROLLINFO vertical{sizeof(SCROLLINFO), SIF_ALL, 0, 1000, 100, 30, 0};
    view->SetScrollInfo(SB_HORZ, &horizontal);
    view->SetScrollInfo(SB_VERT, &vertical);
    sgSeleccionaHerramienta(kHerrLinea);
    linea = motor->BuscaHerramienta(kHerrLinea);
    encuadre = motor->BuscaHerramienta(kHerrEncuadre);
    // Comes last so that messages sent while the view and the line tool were being set up do not
    // count in a test.
    view->Limpia();
  }

  // The scroll messages the view received: bar, code and position.
  std::vector<std::tuple<UINT, UINT, int>> Desplazamientos() const {
    // A scroll message packs the code in the low word of wParam and the position in the high word.
    // The cast through short keeps the sign: a high word of 0xFFFB reads as -5, not 65531.
    std::vector<std::tuple<UINT, UINT, int>> salida;
    for (const auto& m : view->m_recibidos)
      if (m.message == WM_HSCROLL || m.message == WM_VSCROLL)
        salida.emplace_back(m.message, LOWORD(DWORD(m.wParam)), int(short(HIWORD(DWORD(m.wParam)))));
    return salida;
  }

  // Both tools are borrowed from motor and looked up afresh in SetUp; the fixture does not delete
  // them.
  CHerr* linea = nullptr;
  CHerr* encuadre = nullptr;
};

// The press with Ctrl has to come first: the plain press that follows moves the line tool's point
// away from (0, 0), after which an untouched tool could no longer be told apart.
TEST_F(HerrEntradaTest, CtrlButtonsGoToThePanToolAndTheCurrentToolSeesNothing) {
  sgOnRButtonDown(MK_CONTROL | MK_RBUTTON, CPoint(120, 80));
  EXPECT_EQ(linea->m_puntosVista[0], CPoint(0, 0));  // its move handler never ran
  sgOnRButtonDown(MK_RBUTTON, CPoint(120, 80));
  EXPECT_NE(linea->m_puntosVista[0], CPoint(0, 0));

  sgOnLButtonDown(MK_CONTROL | MK_LBUTTON, CPoint(200, 150));
  // A press handled by the pan tool leaves the cursor in slot 1 and the scroll positions of that
  // moment, 40 and 30, in slot 3. A later drag is measured from these two.
  EXPECT_EQ(encuadre->m_puntosVista[1], CPoint(200, 150));
  EXPECT_EQ(encuadre->m_puntosVista[3], CPoint(40, 30));
  EXPECT_EQ(motor->IdHerramientaActual(), kHerrLinea);
}

// The thumb position is press plus scroll at the press minus cursor. Across that is 200 + 40 - 230
// = 10, and down 150 + 30 - 140 = 40, so the drawing moves along with the cursor.
TEST_F(HerrEntradaTest, ACtrlDragScrollsTheViewAndTheToolFollowsWithoutSnapping) {
  sgModificaGFlag(cad::kGFlagGridSnap, 1);
  sgOnLButtonDown(MK_CONTROL | MK_LBUTTON, CPoint(200, 150));
  sgOnMouseMove(MK_CONTROL | MK_LBUTTON, CPoint(230, 140));
  const auto movidas = Desplazamientos();
  ASSERT_EQ(movidas.size(), 2u);
  EXPECT_EQ(movidas[0], std::make_tuple(WM_HSCROLL, SB_THUMBTRACK, 200 + 40 - 230));
  EXPECT_EQ(movidas[1], std::make_tuple(WM_VSCROLL, SB_THUMBTRACK, 150 + 30 - 140));
  // The current tool took the move too, with the grid snap left out.
  CDCEx dc(view->GetSafeHwnd());
  // With the snap applied, the stored point would be that of a grid node. Converting the bare
  // pixel through the view's own DC gives the value expected without it.
  CPoint logico(230, 140);
  dc.DPtoLP(&logico);
  EXPECT_EQ(linea->m_puntosVista[0], logico);
  // The snap switch is shared by the tools, so it must be on again once the move is over.
  EXPECT_TRUE(CHerr::Comun().referencias);
}

TEST_F(HerrEntradaTest, TheLastCursorPointIsTheCurrentToolsWorldPoint) {
  // Starts at -1 so that a call which reports success without writing the point would show up.
  double punto[2] = {-1, -1};
  for (const CPoint& vista : {CPoint(120, 80), CPoint(300, 200)}) {
    sgOnMouseMove(0, vista);
    ASSERT_EQ(sgLeeBuffer(0u, punto), 1);
    EXPECT_DOUBLE_EQ(punto[0], linea->m_puntos[0].x);
    EXPECT_DOUBLE_EQ(punto[1], linea->m_puntos[0].y);
  }
  // The comparisons in the loop would also hold if both sides stayed at zero; this rules that out.
  EXPECT_NE(punto[0], 0);  // the status bar's X and Y panes showed 0 while the cursor moved
}

// The cursor does not move across, so the horizontal position works out as 100 + 40 - 100 = 40,
// where the bar already is, and no WM_HSCROLL is sent. Down it is 100 + 30 - 130 = 0.
TEST_F(HerrEntradaTest, AMiddleButtonDragPansWhateverTheCurrentTool) {
  sgOnMButtonDown(MK_MBUTTON, CPoint(100, 100));
  sgOnMouseMove(MK_MBUTTON, CPoint(100, 130));
  const auto movidas = Desplazamientos();
  ASSERT_EQ(movidas.size(), 1u);
  EXPECT_EQ(movidas[0], std::make_tuple(WM_VSCROLL, SB_THUMBTRACK, 100 + 30 - 130));
  sgOnMButtonUp(0, CPoint(100, 130));
  EXPECT_EQ(motor->IdHerramientaActual(), kHerrLinea);
}

TEST_F(HerrEntradaTest, ASecondaryDragOfThePanToolZoomsByTheSquareOfTheMove) {
  // A move of 4 pixels gives 4 * 4 * 0.005 = 0.08. By the same rule 10 pixels would give 0.5 and
  // 40 would give 8, and both are held at 0.15.
  EXPECT_DOUBLE_EQ(CHerrEncuadre::FactorZoomArrastre(4), 0.08);
  EXPECT_DOUBLE_EQ(CHerrEncuadre::FactorZoomArrastre(-10), 0.15);
  EXPECT_DOUBLE_EQ(CHerrEncuadre::FactorZoomArrastre(40), 0.15);
  sgSeleccionaHerramienta(kHerrEncuadre);
  const RectanguloMundo antes = motor->ZoomActual()->m_visible;
  // Puts the cursor at the starting point before the press, so that the drag step measured next is
  // exactly 4 pixels.
  sgOnMouseMove(0, CPoint(300, 300));
  sgOnRButtonDown(MK_RBUTTON, CPoint(300, 300));
  sgOnMouseMove(MK_RBUTTON, CPoint(300, 304));  // down: in
  // The visible window is worked out again before it is read, so that the ratio below compares
  // up-to-date limits.
  motor->CalculaVentanaVisible(*motor->ZoomActual());
  const RectanguloMundo despues = motor->ZoomActual()->m_visible;
  // The factor comes off at both sides, hence the 2: a window 8 units wide would shrink to 8 *
  // 0.84 = 6.72.
  EXPECT_NEAR(despues.Ancho() / antes.Ancho(), 1 - 2 * 0.08, 1e-3);
}

// The same notch is sent twice at the same point. The second one, with Ctrl instead of the middle
// button, does zoom, which shows that the first was stopped by the button and not by its place or
// size. The return value is 0 either way.
TEST_F(HerrEntradaTest, TheWheelReturnsZeroAndDoesNothingWithTheMiddleButtonHeld) {
  const RectanguloMundo antes = motor->ZoomActual()->m_visible;
  EXPECT_EQ(sgOnMouseWheel(MK_MBUTTON, 120, CPoint(400, 300)), 0);
  EXPECT_EQ(motor->ZoomActual()->m_visible, antes);
  EXPECT_EQ(sgOnMouseWheel(MK_CONTROL, 120, CPoint(400, 300)), 0);
  EXPECT_NE(motor->ZoomActual()->m_visible, antes);
}

TEST_F(HerrEntradaTest, ArrowKeysScrollTheViewALine) {
  struct Caso {
    UINT tecla, mensaje, codigo;
  };
  constexpr Caso kCasos[] = {{VK_LEFT, WM_HSCROLL, SB_LINELEFT},
                             {VK_RIGHT, WM_HSCROLL, SB_LINERIGHT},
                             {VK_UP, WM_VSCROLL, SB_LINEUP},
                             {VK_DOWN, WM_VSCROLL, SB_LINEDOWN}};
  for (const Caso& c : kCasos) {
    // Clears the previous key's message, so that exactly one is expected in each round.
    view->Limpia();
    sgOnKeyDown(c.tecla, 1, 0);
    const auto movidas = Desplazamientos();
    ASSERT_EQ(movidas.size(), 1u) << c.tecla;
    EXPECT_EQ(std::get<0>(movidas[0]), c.mensaje);
    EXPECT_EQ(std::get<1>(movidas[0]), c.codigo);
  }
}

// One key is tried going down and the other coming up, so both handlers are covered. The test does
// not place the pointer over the view, and neither handler may then send WM_SETCURSOR.
TEST_F(HerrEntradaTest, WithoutAPointerOverTheViewShiftAndCtrlAskForNoCursor) {
  sgOnKeyDown(VK_SHIFT, 1, 0);
  sgOnKeyUp(VK_CONTROL, 1, 0);
  EXPECT_TRUE(view->De(WM_SETCURSOR).empty());
}

// No point has been fixed yet, so a single Esc ends the run. The tool that follows is the vertex
// one, because the vertex pointer flag is on.
TEST_F(HerrEntradaTest, EscEndsTheToolAndThePointerToolTakesOver) {
  sgOnChar(VK_ESCAPE, 1, 0);
  EXPECT_EQ(view->Cuenta(cad::kMsgOperationCancelled), 1);
  EXPECT_EQ(motor->IdHerramientaActual(), kHerrVertices);
}

// The steps build on each other. The first argument of CursorVista brings up the pan tool's idle
// cursor; the second sets a forced snap's cursor aside in favour of the tool's own. The forced
// snap, 903, is still set when the drags begin, so the hand and zoom cursors are seen to win over
// it.
TEST_F(HerrEntradaTest, TheCursorRules) {
  EXPECT_EQ(motor->CursorVista(false, false), kPrimerCursorHerramienta + kHerrLinea);
  EXPECT_EQ(motor->CursorVista(true, false), CHerrEncuadre::kCursorReposo);
  motor->m_refEntActual = 903;
  EXPECT_EQ(motor->CursorVista(false, false), 903);
  EXPECT_EQ(motor->CursorVista(false, true), kPrimerCursorHerramienta + kHerrLinea);
  sgOnMouseMove(MK_MBUTTON, CPoint(10, 10));
  EXPECT_EQ(motor->CursorVista(false, false), CHerrEncuadre::kCursorMano);
  sgOnMouseMove(MK_CONTROL | MK_RBUTTON, CPoint(10, 10));
  EXPECT_EQ(motor->CursorVista(true, false), CHerrEncuadre::kCursorZoom);
  // A move without buttons ends the drag state, which would otherwise still decide the cursor.
  sgOnMouseMove(0, CPoint(10, 10));
  sgSeleccionaHerramienta(kHerrSeleccion);
  // With this flag on, choosing the selection tool makes the vertex tool current. Clearing it
  // afterwards brings the selection tool itself in.
  sgModificaGFlag(cad::kGFlagVertexPointer, 0);
  EXPECT_EQ(motor->IdHerramientaActual(), kHerrSeleccion);
  EXPECT_EQ(motor->CursorVista(false, false), 0);  // the standard arrow
  // A result of 0 leaves the cursor to the default handling outside the client area, while 1 says
  // it has been set.
  EXPECT_EQ(sgOnSetCursor(view->GetSafeHwnd(), 2, 0), 0);
  EXPECT_EQ(sgOnSetCursor(view->GetSafeHwnd(), kHitCliente, 0), 1);
}

TEST_F(HerrEntradaTest, A3DMouseMotionPansThroughThePanToolOrZoomsOnItsLiftAxis) {
  // A null event has to be tolerated; the motion after it still works.
  sgOn3DMouseEvent(nullptr, 0);
  encuadre->m_puntosVista[0] = CPoint(100, 100);
  // The values 100 and -45 become 5 pixels across and 2 down, which fits a division by 20 with the
  // rest dropped. The bars go to 35 and 28 while the tool's point moves from (100, 100) to (105,
  // 102). The 10 on the lift axis does not stop the pan.
  Evento3DRaton movimiento{k3DRatonMovimiento, {100, 10, -45, 0, 0, 0, 0}};
  sgOn3DMouseEvent(&movimiento, 0);
  auto movidas = Desplazamientos();
  ASSERT_EQ(movidas.size(), 2u);
  EXPECT_EQ(movidas[0], std::make_tuple(WM_HSCROLL, SB_THUMBTRACK, 40 - 5));
  EXPECT_EQ(movidas[1], std::make_tuple(WM_VSCROLL, SB_THUMBTRACK, 30 - 2));
  EXPECT_EQ(encuadre->m_puntosVista[0], CPoint(105, 102));

  view->Limpia();
  const RectanguloMundo antes = motor->ZoomActual()->m_visible;
  Evento3DRaton elevacion{k3DRatonMovimiento, {0, -300, 0, 0, 0, 0, 0}};  // dz = 2 pixels down
  sgOn3DMouseEvent(&elevacion, 0);
  EXPECT_TRUE(Desplazamientos().empty());
  motor->CalculaVentanaVisible(*motor->ZoomActual());
  EXPECT_LT(motor->ZoomActual()->m_visible.Ancho(), antes.Ancho());
}

// The circle gives the drawing extents to fit, from (2, 1) to (6, 5), and needs a current layer to
// be filed in. Key 5 comes first, to show that a button press alone does not zoom.
TEST_F(HerrEntradaTest, A3DMouseFitKeyZoomsToTheExtents) {
  motor->AsignaCapaActual(motor->NuevaCapa("0", kCFlagActual));
  ASSERT_NE(sgCirculo(4, 3, 2), 0u);
  sgZoomVentana(1, 2, 2, 1);
  const RectanguloMundo cerca = motor->ZoomActual()->m_visible;
  Evento3DRaton otra{k3DRatonBotonPulsado, {5, 0, 0, 0, 0, 0, 0}};
  sgOn3DMouseEvent(&otra, 0);
  EXPECT_EQ(motor->ZoomActual()->m_visible, cerca);
  Evento3DRaton ajuste{k3DRatonBotonPulsado, {k3DRatonTeclaAjusteAlternativa, 0, 0, 0, 0, 0, 0}};
  sgOn3DMouseEvent(&ajuste, 0);
  EXPECT_NE(motor->ZoomActual()->m_visible, cerca);
}

// Three conditions must meet: the pointer tool is current, something is selected, and the click
// falls on the frame. The first two clicks each miss one of them, so the count stays at 0 until
// the last.
TEST_F(HerrEntradaTest, ADoubleClickOnTheSelectionFrameOfThePointerToolAsksTheHostToEditIt) {
  motor->AsignaCapaActual(motor->NuevaCapa("0", kCFlagActual));
  const DWORD id = sgCirculo(4, 3, 1);
  motor->m_seleccion = {motor->BuscaEntidad(id)};
  CDCEx dc(view->GetSafeHwnd());
  // The rightmost point of the circle, 4 + 1 = 5 across. It goes through the view's DC because
  // mouse events carry device pixels.
  CPoint borde = motor->ConviertePuntoALogico(5, 3);
  dc.LPtoDP(&borde, 1);
  borde.x += 6;  // outside the circle's extents, on the frame's handles
  CPoint fuera = motor->ConviertePuntoALogico(7, 3);
  dc.LPtoDP(&fuera, 1);
  sgOnLButtonDblClk(0, borde);  // the line tool is current
  EXPECT_EQ(view->Cuenta(cad::kMsgEditSelection), 0);
  sgSeleccionaHerramienta(kHerrSeleccion);
  sgOnLButtonDblClk(0, fuera);
  EXPECT_EQ(view->Cuenta(cad::kMsgEditSelection), 0);
  sgOnLButtonDblClk(0, borde);
  const auto edicion = view->De(cad::kMsgEditSelection);
  ASSERT_EQ(edicion.size(), 1u);
  EXPECT_EQ(edicion[0].wParam, WPARAM(1));
  EXPECT_EQ(edicion[0].lParam, LPARAM(id));
}

TEST_F(HerrEntradaTest, EntityToolDataIsTheEntitysAuxiliaryValue) {
  motor->AsignaCapaActual(motor->NuevaCapa("0", kCFlagActual));
  const DWORD id = sgCirculo(4, 3, 1);
  // The top bit is set on purpose: the value must come back as the same unsigned 32 bits. For an
  // id that belongs to no entity, both calls give 0.
  EXPECT_EQ(sgSetEntityToolData(id, 0xFFFFFFF0UL), 1);
  EXPECT_EQ(sgGetEntityToolData(id), 0xFFFFFFF0UL);
  EXPECT_EQ(sgSetEntityToolData(12345, 9), 0);
  EXPECT_EQ(sgGetEntityToolData(12345), 0u);
}

}  // namespace
