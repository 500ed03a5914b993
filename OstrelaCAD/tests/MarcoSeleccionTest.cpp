// The selection frame and the keyboard transforms: grid steps, turns about one centre or each
// entity's own point, the operation messages, and dragging the frame to move or scale.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "OstrelaCAD/tests/EntidadPrueba.h"
#include "OstrelaCAD/tests/VistaFixture.h"
#include "Platform/Ui/RectTracker.h"

namespace cadtest {
namespace {

// Works on an 800 by 600 view with one current layer, on a grid of 2 by 3 units. Tests act on the
// engine and then read both the entities and the messages that reached the view.
class MarcoSeleccionTest : public EngineTest {
 protected:
  // The inherited part has to run first, since all that follows goes through the engine. The layer
  // is looked up by name after its creation to get the pointer that new entities are added to.
  void SetUp() override {
    EngineTest::SetUp();
    sgOnSize(0, 800, 600);
    sgNuevaCapaEx("A", kCFlagActual, 7, 0, 7, 0);
    capa = motor->BuscaCapaPorNombre("A");
    motor->AsignaEntramado(0, 0, 2, 3);
  }

  // Adding gives back an id, which is looked up at once to get the pointer the tests work with.
  CEntidad* Linea(double x1, double y1, double x2, double y2) {
    return motor->BuscaEntidad(motor->AnadeEntidad(new CLinea(x1, y1, x2, y2), capa));
  }

  // The operation messages since the last look: (message, wParam).
  std::vector<std::pair<UINT, WPARAM>> Operaciones() {
    std::vector<std::pair<UINT, WPARAM>> vistas;
    // The range test relies on the start, done and cancelled messages having neighbouring numbers;
    // other private messages are ignored.
    for (const Recibido& r : view->Privados())
      if (r.message >= cad::kMsgOperationStarts && r.message <= cad::kMsgOperationCancelled)
        vistas.emplace_back(r.message, r.wParam);
    // Clearing here makes each call report only what came after the one before. It also drops the
    // messages that were filtered out.
    view->Limpia();
    return vistas;
  }

  // Drags the frame from a point by an offset, as the mouse would.
  int Arrastra(CPoint desde, CSize por) {
    // The move and the button release are queued before the drag starts, because the drag runs
    // until it sees the release and returns only then. Queued afterwards, they would come too late
    // to steer it.
    const CPoint hasta = desde + por;
    view->PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(hasta.x, hasta.y));
    view->PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(hasta.x, hasta.y));
    return motor->ArrastraMarcoSeleccion(desde);
  }

  CCapa* capa = nullptr;
};

using Operacion = std::vector<std::pair<UINT, WPARAM>>;

TEST_F(MarcoSeleccionTest, ArrowsMoveByGridStepsAndShiftByATenth) {
  CEntidad* linea = Linea(0, 0, 1, 0);
  EXPECT_EQ(motor->MueveSeleccionConTeclado(VK_LEFT, false), 0);  // nothing selected
  motor->SeleccionaSoloEntidad(linea);
  struct Caso {
    UINT tecla;
    bool mayusculas;
    DWORD opcion;
    double dx, dy;
  };
  // Steps follow the grid of the fixture: 2 across and 3 up or down, and a tenth of that with
  // Shift, so 0.2 and 0.3. Either connection point option brings back the whole step even with
  // Shift held.
  const Caso casos[] = {
      {VK_LEFT, true, 0, -0.2, 0},
      {VK_LEFT, true, cad::kConfigNoConnectionPoints, -2, 0},  // the option turns Shift off
      {VK_LEFT, true, cad::kConfigFirstConnectionPointOnly, -2, 0},
      {VK_RIGHT, false, 0, 2, 0},
      {VK_UP, false, 0, 0, 3},
      {VK_DOWN, true, 0, 0, -0.3},
  };
  for (const Caso& caso : casos) {
    // All options are cleared before the one of this case is set, so no case inherits the option
    // of the case before it. An option of 0 sets nothing.
    motor->SetConfigOpt(0xFFFFFFFF, 0);
    motor->SetConfigOpt(caso.opcion, 1);
    // The same line keeps moving from case to case, so each check compares with the position just
    // before the key and not with the origin.
    const double x = linea->m_extension[0], y = linea->m_extension[3];
    view->Limpia();
    EXPECT_EQ(motor->MueveSeleccionConTeclado(caso.tecla, caso.mayusculas), 1);
    EXPECT_NEAR(linea->m_extension[0] - x, caso.dx, 1e-9) << caso.tecla;
    EXPECT_NEAR(linea->m_extension[3] - y, caso.dy, 1e-9) << caso.tecla;
    EXPECT_EQ(Operaciones(), (Operacion{{cad::kMsgOperationStarts, cad::kOpMover}, {cad::kMsgOperationDone, cad::kOpMover}}));
  }
  EXPECT_EQ(motor->m_transformando, 0);
}

TEST_F(MarcoSeleccionTest, LinesAndCirclesAreLeftAloneByTheSingleKeyTransforms) {
  motor->SeleccionaSoloEntidades({Linea(0, 0, 4, 0), motor->BuscaEntidad(motor->AnadeEntidad(new CCurva({0, 0, 0, 1}, 1, 0, 0, nullptr, 0), capa))});
  view->Limpia();
  // A return of 1 does not mean that anything turned: with only a line and a circle selected the
  // operation starts and is then cancelled, and only the messages tell the difference.
  EXPECT_EQ(motor->GiraEntidadesSeleccionadas(M_PI / 2), 1);
  EXPECT_EQ(motor->SimetriaEntidadesSeleccionadas(1), 1);
  EXPECT_EQ(motor->EscalaEntidadesSeleccionadas(2.0), 1);
  // Each told first, then cancelled.
  EXPECT_EQ(Operaciones(), (Operacion{{cad::kMsgOperationStarts, cad::kOpGirar},
                                      {cad::kMsgOperationCancelled, cad::kOpGirar},
                                      {cad::kMsgOperationStarts, cad::kOpSimetria},
                                      {cad::kMsgOperationCancelled, cad::kOpSimetria},
                                      {cad::kMsgOperationStarts, cad::kOpEscalar},
                                      {cad::kMsgOperationCancelled, cad::kOpEscalar}}));
}

TEST_F(MarcoSeleccionTest, CtrlArrowsTurnALoneBlockAboutItsInsertionPoint) {
  CLinea trazo(0, 0, 2, 0);
  CSimbolo* simbolo = motor->AnadeSimbolo(std::make_unique<CSimbolo>(
      "Equipo", cad::PuntoMundo{0, 0, 0, 1}, 0, std::vector<const CEntidad*>{&trazo}, std::vector<cad::PuntoMundo>{}));
  const double escala[2] = {1, 1};
  const tagLOGDRAWPROP props{7, 0, 7, 0};
  // Inserted away from the origin, at (5, 5), so a turn about the wrong point would show in the
  // insertion point.
  auto* bloque = new CBloque(simbolo, &props, {5, 5, 0, 1}, 0, escala);
  motor->AnadeEntidad(bloque, capa);
  motor->SeleccionaSoloEntidad(bloque);
  EXPECT_EQ(motor->GiraSeleccionConTeclado(VK_LEFT), 1);
  // One press is 5 degrees, pi / 36 = 0.08727 radians, and the left arrow turns in the positive
  // direction.
  EXPECT_NEAR(bloque->m_angulo, 0.0872664626, 1e-12);
  EXPECT_NEAR(bloque->m_insercion.x, 5, 1e-12);
  EXPECT_NEAR(bloque->m_insercion.y, 5, 1e-12);

  // Two lines whose vertices all lie on the edges of their extents: about the centre (5, 1).
  CEntidad* a = Linea(0, 0, 10, 0);
  CEntidad* b = Linea(4, -2, 4, 4);
  motor->SeleccionaSoloEntidades({a, b});
  // The joint extents run from 0 to 10 in x and from -2 to 4 in y. The up arrow makes a quarter
  // turn: the first vertex (0, 0) is (-5, -1) from the centre, which becomes (1, -5), so it lands
  // on (6, -4).
  EXPECT_EQ(motor->GiraSeleccionConTeclado(VK_UP), 1);
  double p[4];
  a->DamePunto(0, p);
  EXPECT_NEAR(p[0], 6, 1e-9);
  EXPECT_NEAR(p[1], -4, 1e-9);
}

TEST_F(MarcoSeleccionTest, TheGroupExtentsJoinProperBoxesAndSkipEmptyOnes) {
  using Caja = std::array<double, 4>;  // xmin, ymax, xmax, ymin
  struct Caso {
    const char* que;
    std::vector<Caja> cajas;
    Caja esperada;
  };
  const Caja vacia{0, 0, 0, 0}, invertida{5, 0, 1, 4};
  // Joining takes the smallest left and bottom and the largest right and top. After the inverted
  // first box, a plain join with {6, 8, 7, 6} would give {5, 8, 7, 4}; the expected {6, 8, 7, 6}
  // shows that the inverted result was dropped first.
  const Caso casos[] = {
      {"proper boxes", {{0, 2, 1, 0}, {-3, 1, 0, -1}, {4, 9, 5, 8}}, {-3, 9, 5, -1}},
      {"an empty box first and between", {vacia, {1, 2, 3, 1}, vacia, {2, 5, 4, 3}}, {1, 5, 4, 1}},
      {"a box at the origin within 1e-6 counts as empty", {{1, 2, 3, 1}, {0, 5e-7, 5e-7, 0}}, {1, 2, 3, 1}},
      // An inverted union comes out cleared, and the next box starts again from nothing.
      {"an inverted box alone", {invertida}, vacia},
      {"a proper box after an inverted first one", {invertida, {6, 8, 7, 6}}, {6, 8, 7, 6}},
      {"an inverted box beside a proper one", {{0, 2, 1, 0}, invertida}, {0, 2, 1, 0}},
  };
  for (const Caso& c : casos) {
    // This vector owns the entities, while the list beside it only points at them, so both must
    // last until the extents are computed.
    std::vector<std::unique_ptr<CEntidadPrueba>> entidades;
    std::vector<CEntidad*> lista;
    for (const Caja& caja : c.cajas) {
      entidades.push_back(std::make_unique<CEntidadPrueba>(kTipoPolilinea, caja[0], caja[1], caja[2], caja[3]));
      lista.push_back(entidades.back().get());
    }
    // Starts at -1 so that an expected box of zeros proves the method wrote it.
    double rect[4] = {-1, -1, -1, -1};
    // The result is 1 even when the box comes out cleared, so it cannot be used to tell an empty
    // group.
    EXPECT_EQ(motor->CalculaExtensionGrupo(lista, rect), 1) << c.que;
    EXPECT_EQ((Caja{rect[0], rect[1], rect[2], rect[3]}), c.esperada) << c.que;
  }
}

TEST_F(MarcoSeleccionTest, DraggingTheFrameMovesOrScalesTheSelection) {
  CEntidad* libre = Linea(0, 0, 4, 2);
  CEntidad* fija = Linea(1, 1, 2, 2);
  fija->m_flags |= kEFlagNoMover;
  motor->SeleccionaSoloEntidades({libre, fija});
  motor->CalculaExtensionSeleccion();
  // A copy in device pixels, taken before the drag changes the frame.
  const CRect marco = motor->m_marco->m_rect;
  ASSERT_FALSE(marco.IsRectEmpty());
  const double k = motor->m_escalaInversa;
  view->Limpia();

  // The same size: a move, the entity flagged 0x100 stays.
  EXPECT_EQ(Arrastra(marco.CenterPoint(), CSize(10, -20)), 1);
  // The factor k turns pixels into drawing units. Device y grows downwards and drawing y upwards,
  // so 20 pixels up on the screen adds 20 * k to the bottom edge.
  EXPECT_NEAR(libre->m_extension[0], 10 * k, 1e-9);
  EXPECT_NEAR(libre->m_extension[3], 20 * k, 1e-9);
  EXPECT_EQ(fija->m_extension[0], 1);
  EXPECT_EQ(Operaciones(), (Operacion{{cad::kMsgOperationStarts, cad::kOpMover}, {cad::kMsgOperationDone, cad::kOpMover}}));

  // The bottom-right handle: scaled about the top-left corner, which stays within a pixel.
  motor->SeleccionaSoloEntidad(libre);
  // The selection and the entity's place have both changed, so the frame is computed again before
  // its corner is used as a handle.
  motor->CalculaExtensionSeleccion();
  const CRect antes = motor->m_marco->m_rect;
  const double ancho = libre->m_extension[2] - libre->m_extension[0];
  const double izquierda = libre->m_extension[0], arriba = libre->m_extension[1];
  view->Limpia();
  // Dragging the corner right by the frame's own width doubles the width. The checks allow two
  // pixels, since the frame is in whole pixels and the entity is not.
  EXPECT_EQ(Arrastra(antes.BottomRight(), CSize(antes.Width(), 0)), 1);
  EXPECT_NEAR(libre->m_extension[2] - libre->m_extension[0], 2 * ancho, 2 * k);
  EXPECT_NEAR(libre->m_extension[0], izquierda, 2 * k);
  EXPECT_NEAR(libre->m_extension[1], arriba, 2 * k);
  EXPECT_EQ(Operaciones(), (Operacion{{cad::kMsgOperationStarts, cad::kOpEscalar}, {cad::kMsgOperationDone, cad::kOpEscalar}}));

  // Esc: nothing changes and nothing is told.
  view->PostMessage(WM_KEYDOWN, VK_ESCAPE, 0);
  // The old centre still lies within the frame, because the scaling kept the top-left corner in
  // place. A result of 0 marks the drag as given up.
  EXPECT_EQ(motor->ArrastraMarcoSeleccion(antes.CenterPoint()), 0);
  EXPECT_TRUE(Operaciones().empty());
}

TEST_F(MarcoSeleccionTest, AHorizontalLinesFrameDraggedTallerStaysFinite) {
  CEntidad* linea = Linea(0, 0, 4, 0);
  motor->SeleccionaSoloEntidad(linea);
  motor->CalculaExtensionSeleccion();
  const CRect marco = motor->m_marco->m_rect;
  // The line has no height, so a vertical factor taken as new height over old would divide by
  // zero. The drag grabs the frame one pixel below its bottom edge and pulls straight down, so the
  // width has to stay 4.
  EXPECT_EQ(Arrastra(CPoint(marco.CenterPoint().x, marco.bottom + 1), CSize(0, 30)), 1);
  for (double v : linea->m_extension) EXPECT_TRUE(std::isfinite(v));
  EXPECT_NEAR(linea->m_extension[2] - linea->m_extension[0], 4, 1e-9);
}

// The tools ask with device points: on a scrolled view the frame is where the tracker draws it,
// not at its logical place, and reaches the grip size beyond it.
TEST_F(MarcoSeleccionTest, APointIsInTheSelectionFrameByItsDevicePlaceWidenedByTheGrip) {
  // Prepares each device context as a scrolling view would, which is what makes device and logical
  // places differ in this test.
  view->m_manejador = [](UINT message, WPARAM wParam, LPARAM) -> LRESULT {
    if (message == cad::kMsgPrepareDC) PreparaComoVistaScroll(HDC(wParam));
    return 0;
  };
  // The drawing is larger than the 800 by 600 view, which leaves room for the scroll position set
  // next.
  motor->m_tamanoTotal = CSize(4000, 3000);
  motor->m_posicionScroll = CPoint(300, 200);
  CEntidad* linea = Linea(0, 0, 4, 2);
  EXPECT_FALSE(motor->PuntoEnRectanguloSeleccion(CPoint(0, 0)));  // nothing selected
  motor->SeleccionaSoloEntidad(linea);
  motor->CalculaExtensionSeleccion();
  const CRect marco = motor->m_marco->m_rect;
  ASSERT_FALSE(marco.IsRectEmpty());
  CRect logico = motor->ConvierteRectanguloALogico(linea->m_extension);
  logico.NormalizeRect();
  // Guards the test itself: if the frame sat at the line's logical place, the cases below could
  // not tell which of the two places the method uses.
  ASSERT_NE(logico.TopLeft(), marco.TopLeft() + CSize(1, 1)) << "the view must be scrolled";
  const CSize g = motor->m_medioAgarre;
  const int medio = marco.CenterPoint().y;
  struct Caso {
    CPoint punto;
    bool dentro;
  };
  // The widened frame includes its left and top edges and excludes its right and bottom ones. If
  // it ran from 100 to 200 with a grip of 3, x from 97 to 202 would be inside, and 96 and 203
  // outside.
  const Caso casos[] = {{marco.CenterPoint(), true},
                        {{marco.left - g.cx, medio}, true},
                        {{marco.left - g.cx - 1, medio}, false},
                        {{marco.right + g.cx - 1, medio}, true},
                        {{marco.right + g.cx, medio}, false},
                        {{marco.CenterPoint().x, marco.top - g.cy}, true},
                        {{marco.CenterPoint().x, marco.bottom + g.cy}, false}};
  for (const Caso& c : casos)
    EXPECT_EQ(motor->PuntoEnRectanguloSeleccion(c.punto), c.dentro) << c.punto.x << ", " << c.punto.y;
}

}  // namespace
}  // namespace cadtest
