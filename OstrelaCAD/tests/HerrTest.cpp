// The tool base: the tool list, names and prompts, a run's start and end with the host's messages,
// the tool exports, and the cursor pipeline's world points, grid snap and ortho.
#include <gtest/gtest.h>

#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Tools/HerrEncuadre.h"
#include "OstrelaCAD/tests/HerrVistaFixture.h"
#include "OstrelaCAD/res/Strings.h"

namespace {

using cadtest::Recibido;

using HerrTest = cadtest::VistaHerramientasTest;

// Checks the behaviour that tools share, mostly through the line tool: lookup by id, prompts,
// names and flags, then a run from start to end, then the way a cursor move becomes a world point.
// Herramienta gives a tool without making it current, while Actual also makes it current and
// forgets earlier messages, so counts after it start from zero. The points live in slots: 0
// follows the cursor and 1 is the base. Some tests set estado by hand in place of a click.
// CHerr::Comun() is shared by the tools, so a change made through one is seen by the others.
TEST_F(HerrTest, TheEngineBuildsTheFortyFourToolsWithTheirCommands) {
  struct Caso {
    int id;
    UINT comando;
  };
  // The line and grid definition tools answer with the same command, so a command does not
  // identify a tool; the id does.
  constexpr Caso kCasos[] = {{kHerrSeleccion, 2650}, {kHerrLinea, 33302},  {kHerrZoom, 33202},
                             {kHerrEncuadre, 33207}, {kHerrVinculo, 33314}, {kHerrDefinirEntramado, 33302}};
  // Ids double as indexes: each one from 0 up to the limit finds the tool that carries it, and the
  // limit itself finds none.
  for (int id = 0; id < kNumeroHerramientas; ++id) EXPECT_EQ(Herramienta(id).id, id);
  EXPECT_EQ(motor->BuscaHerramienta(kNumeroHerramientas), nullptr);
  for (const Caso& c : kCasos) EXPECT_EQ(Herramienta(c.id).DameComando(), c.comando) << c.id;
  EXPECT_NE(dynamic_cast<CHerrEncuadre*>(&Herramienta(kHerrEncuadre)), nullptr);
}

// A prompt depends on the tool, its state and the step asked for. The parametric union changes its
// prompt with the state alone, at the same step 0.
TEST_F(HerrTest, PromptsFollowEachToolsBase) {
  struct Caso {
    int id, estado, paso;
    UINT prompt;
  };
  constexpr Caso kCasos[] = {
      {kHerrSeleccion, 0, 0, cad::IDS_SELECCION_LISTO},
      {kHerrVertices, 0, 0, cad::IDS_LISTO},
      {kHerrLinea, 0, 0, cad::IDS_LINEA_PRIMER_PUNTO},
      {kHerrLinea, 1, 1, cad::IDS_LINEA_ULTIMO_PUNTO},
      {kHerrIdentificarPunto, 0, 0, 3301},  // no text of its own
      {kHerrEncuadre, 0, 0, 3310},          // no text of its own
      {kHerrPuntero, 0, 0, cad::IDS_PUNTERO_PRIMER_PUNTO},
      {kHerrDefinirEntramado, 0, 0, cad::IDS_ENTRAMADO_NUEVO_ORIGEN},
      {kHerrEnlace, 0, 1, cad::IDS_LISTO + 1},
      {kHerrUnionParametrica, 0, 0, cad::IDS_UNION_PARAMETRICA_PUNTO_INICIO},
      {kHerrUnionParametrica, 1, 0, cad::IDS_UNION_PARAMETRICA_PUNTO_FINAL},
      {kHerrVinculo, 0, 0, cad::IDS_LISTO},
  };
  for (const Caso& c : kCasos) {
    CHerr& herr = Herramienta(c.id);
    herr.estado = c.estado;
    EXPECT_EQ(herr.DameIdMensaje(c.paso), c.prompt) << c.id << " " << c.paso;
    // The tools outlive the loop round, and the line tool appears in more than one case, so the
    // state is put back.
    herr.estado = 0;
  }
}

TEST_F(HerrTest, ToolNamesComeFromTheStringTableUnlessTheHostGaveOne) {
  char texto[32];
  sgDameNombreHerramienta(kHerrEncuadre, texto, int(sizeof texto));
  EXPECT_STREQ(texto, "encuadre");
  sgCambiaNombreHerramienta(kHerrEncuadre, "mano");
  sgDameNombreHerramienta(kHerrEncuadre, texto, int(sizeof texto));
  EXPECT_STREQ(texto, "mano");
  // Filled with x so that the terminator has to come from the call. Three bytes leave room for two
  // letters and the closing zero, hence "ma".
  char corto[3] = {'x', 'x', 'x'};
  sgDameNombreHerramienta(kHerrEncuadre, corto, int(sizeof corto));
  EXPECT_STREQ(corto, "ma");
}

// A query is true when all the bits asked for are set. After setting 0x6 and clearing 0x2 just 0x4
// remains, so asking for 0x6 gives 0, while an empty mask gives 1. An id outside the list gives 0
// even with the empty mask.
TEST_F(HerrTest, FlagsAndDataOfTools) {
  EXPECT_EQ(sgModificaFlagHerramienta(kHerrLinea, 0x6, 1), 1);
  EXPECT_EQ(sgEstadoFlagHerramienta(kHerrLinea, 0x2), 1);
  EXPECT_EQ(sgModificaFlagHerramienta(kHerrLinea, 0x2, 0), 1);
  EXPECT_EQ(sgEstadoFlagHerramienta(kHerrLinea, 0x6), 0);
  EXPECT_EQ(sgEstadoFlagHerramienta(kHerrLinea, 0), 1);
  EXPECT_EQ(sgEstadoFlagHerramienta(kNumeroHerramientas, 0), 0);
  EXPECT_EQ(sgModificaFlagHerramienta(kNumeroHerramientas, 1, 1), 0);
  EXPECT_EQ(sgSetToolData(kHerrPolilinea, 77), 1);
  EXPECT_EQ(sgGetToolData(kHerrPolilinea), 77u);
  EXPECT_EQ(sgSetToolData(-1, 77), 0);
  EXPECT_EQ(sgGetToolData(-1), 0u);
  EXPECT_EQ(sgEsHerramientaDibujo(kHerrPolilinea), 1);
  EXPECT_EQ(sgEsHerramientaDibujo(kHerrMover), 0);
  EXPECT_EQ(sgEsHerramientaEdicion(kHerrMover), 1);
  EXPECT_EQ(sgEsHerramientaEdicion(kHerrEncuadre), 0);
}

TEST_F(HerrTest, SelectingTheSelectionToolUnderTheVertexFlagMakesTheVertexToolCurrent) {
  ASSERT_TRUE(motor->EstadoGFlag(cad::kGFlagVertexPointer));
  Actual(kHerrLinea);
  sgSeleccionaHerramienta(kHerrSeleccion);
  EXPECT_EQ(motor->IdHerramientaActual(), kHerrVertices);
  EXPECT_EQ(sgEsHerramientaActual(kHerrVertices), 1);
  const auto cambios = view->De(cad::kMsgToolChanged);
  ASSERT_EQ(cambios.size(), 1u);
  // The new tool travels in the high word and the one it replaces in the low word. A single
  // message is sent, naming the vertex tool and not the selection tool that was asked for.
  EXPECT_EQ(cambios[0].lParam, LPARAM(kHerrVertices << 16 | kHerrLinea));
}

// The fixture's own pointer tool is ended before the line starts, which accounts for the one
// cancelled operation. A single prompt reaches the frame, so that ending does not show a text of
// its own.
TEST_F(HerrTest, ARunStartsWithItsPromptAndTheHostsStartMessage) {
  sgSeleccionaHerramienta(kHerrLinea);
  const auto inicio = view->De(cad::kMsgOperationStarts);
  ASSERT_EQ(inicio.size(), 1u);
  EXPECT_EQ(inicio[0].wParam, WPARAM(kHerrLinea));
  EXPECT_EQ(inicio[0].lParam, LPARAM(kHerrLinea));
  // The previous tool ended first.
  EXPECT_EQ(view->Cuenta(cad::kMsgOperationCancelled), 1);
  const auto prompt = frame->De(cad::kMsgStatusPrompt);
  ASSERT_EQ(prompt.size(), 1u);
  EXPECT_EQ(prompt[0].wParam, WPARAM(cad::IDS_LINEA_PRIMER_PUNTO));
  EXPECT_EQ(motor->m_idUltimaHerr, kHerrLinea);
}

TEST_F(HerrTest, AToolTheHostRefusesEndsAndThePointerToolTakesOver) {
  // Returning -1 to the start message is how the host refuses a tool. The handler also has to
  // answer kMsgPrepareDC, because the view's mapping is set up there.
  view->m_manejador = [](UINT message, WPARAM wParam, LPARAM) -> LRESULT {
    if (message == cad::kMsgPrepareDC) cadtest::PreparaComoVistaScroll(HDC(wParam));
    return message == cad::kMsgOperationStarts && wParam == WPARAM(kHerrCirculo) ? -1 : 0;
  };
  OlvidaMensajes();
  sgSeleccionaHerramienta(kHerrCirculo);
  EXPECT_EQ(motor->IdHerramientaActual(), kHerrVertices);
  // Every report names the tool that is current when it is sent: the pointer tool, never the circle.
  const auto cambios = view->De(cad::kMsgToolChanged);
  ASSERT_FALSE(cambios.empty());
  for (const Recibido& cambio : cambios) EXPECT_EQ(HIWORD(cambio.lParam), WORD(kHerrVertices));
  // Activating the tool directly meets the same refusal and passes it on as -1, with the pointer
  // tool still current.
  EXPECT_EQ(Herramienta(kHerrCirculo).Activar(1), -1);
  EXPECT_EQ(motor->IdHerramientaActual(), kHerrVertices);
}

// Two ways of ending a run. Normally the pointer tool takes over without a start message. In
// continuous mode the same tool starts again, with a message and its state back at 0, until the
// user cancels.
TEST_F(HerrTest, CompletingHandsOverToThePointerToolUnlessContinuous) {
  motor->AsignaCapaActual(motor->NuevaCapa("0", kCFlagActual));  // where the completed line is filed
  CHerr& linea = Actual(kHerrLinea);
  linea.Ejecutar();
  linea.Reiniciar();
  EXPECT_EQ(frame->De(cad::kMsgStatusPrompt).at(0).wParam, WPARAM(cad::IDS_LISTO));
  EXPECT_EQ(view->Cuenta(cad::kMsgOperationDone), 1);
  EXPECT_EQ(motor->IdHerramientaActual(), kHerrVertices);
  EXPECT_EQ(view->De(cad::kMsgToolChanged).at(0).lParam, LPARAM(kHerrVertices << 16 | kHerrLinea));
  EXPECT_EQ(view->Cuenta(cad::kMsgOperationStarts), 0);  // the pointer tool is not started

  Actual(kHerrLinea);
  CHerr::Comun().continua = true;
  // A value other than 0, so that the reset is visible.
  linea.estado = 2;
  linea.Reiniciar();
  EXPECT_EQ(motor->IdHerramientaActual(), kHerrLinea);
  EXPECT_EQ(view->Cuenta(cad::kMsgOperationStarts), 1);
  EXPECT_EQ(linea.estado, 0);
  // The user's cancel ends continuous mode.
  const unsigned terminar = kComandoHerrTerminar;
  EXPECT_EQ(sgEjecutaComandoHerramienta(kHerrLinea, terminar, 0), 0);
  EXPECT_FALSE(CHerr::Comun().continua);
  EXPECT_EQ(motor->IdHerramientaActual(), kHerrVertices);
}

TEST_F(HerrTest, MeasuringExportsMakeTheirToolCurrentAndKeepTheWindow) {
  cadtest::CTestHost medida;
  sgMedirArea(medida.GetSafeHwnd());
  EXPECT_EQ(motor->IdHerramientaActual(), kHerrArea);
  EXPECT_EQ(motor->m_hWndMedida, medida.GetSafeHwnd());
}

// While nothing is fixed, the base in slot 1 and the engine's reference point move along with the
// cursor. From state 1 on the base stays at (2.5, 3.25) although the cursor goes to (4, 1).
TEST_F(HerrTest, AMoveGivesTheWorldPointAndTheBaseFollowsUntilAPointIsFixed) {
  CHerr& linea = Actual(kHerrLinea);
  sgOnMouseMove(0, Pixel(2.5, 3.25));
  EXPECT_NEAR(linea.m_puntos[0].x, 2.5, 1e-9);
  EXPECT_NEAR(linea.m_puntos[0].y, 3.25, 1e-9);
  EXPECT_EQ(linea.m_puntosVista[0], motor->ConviertePuntoALogico(2.5, 3.25));
  EXPECT_NEAR(linea.m_puntos[1].x, 2.5, 1e-9);
  EXPECT_NEAR(motor->m_puntoReferenciaHerr[1], 3.25, 1e-9);
  linea.estado = 1;
  sgOnMouseMove(0, Pixel(4, 1));
  EXPECT_NEAR(linea.m_puntos[1].x, 2.5, 1e-9);
  // A framework call with its point already computed changes nothing.
  linea.OnMouseMove(kFlagsPuntoCalculado, Pixel(7, 5));
  EXPECT_NEAR(linea.m_puntos[0].x, 4, 1e-9);
}

// The node nearest to (2.31, 2.72) is (2, 3). Ortho alone would have kept x at the base, 0.5,
// because the cursor is nearer to the vertical through it: 1.81 against 2.22.
TEST_F(HerrTest, GridSnapRoundsToTheNearestNodeAndWinsOverOrtho) {
  CHerr& linea = Actual(kHerrLinea);
  sgModificaGFlag(cad::kGFlagGridSnap, 1);
  sgModificaGFlag(cad::kGFlagOrtho, 1);
  linea.estado = 1;
  linea.m_puntos[1] = {0.5, 0.5, 0, 1};
  sgOnMouseMove(0, Pixel(2.31, 2.72));
  EXPECT_NEAR(linea.m_puntos[0].x, 2, 1e-9);
  EXPECT_NEAR(linea.m_puntos[0].y, 3, 1e-9);
  // The view point is taken from the snapped point, not from the pixel of the event.
  EXPECT_EQ(linea.m_puntosVista[0], motor->ConviertePuntoALogico(2, 3));
}

TEST_F(HerrTest, OrthoPullsOntoTheNearerAxisThroughTheBaseOnceAPointIsFixed) {
  CHerr& linea = Actual(kHerrLinea);
  sgModificaGFlag(cad::kGFlagOrtho, 1);
  sgOnMouseMove(0, Pixel(3, 2));  // nothing fixed yet: no effect
  EXPECT_NEAR(linea.m_puntos[0].y, 2, 1e-9);
  linea.estado = 1;
  // From the base (1, 1), the cursor at (4, 1.5) is 0.5 from the horizontal and 3 from the
  // vertical, so y becomes 1. At (1.25, 5) the distances are 4 and 0.25, so x becomes 1.
  linea.m_puntos[1] = {1, 1, 0, 1};
  sgOnMouseMove(0, Pixel(4, 1.5));
  EXPECT_NEAR(linea.m_puntos[0].x, 4, 1e-9);
  EXPECT_NEAR(linea.m_puntos[0].y, 1, 1e-9);
  sgOnMouseMove(0, Pixel(1.25, 5));
  EXPECT_NEAR(linea.m_puntos[0].x, 1, 1e-9);
  EXPECT_NEAR(linea.m_puntos[0].y, 5, 1e-9);
}

TEST_F(HerrTest, OrthoTiesGoToTheSecondAxisAndAnAxisWithoutDirectionGivesTheOrigin) {
  CHerr& linea = Herramienta(kHerrLinea);
  const cad::PuntoMundo base{1, 1, 7, 1};
  // The point (2, 2) is 1 unit from both axes through (1, 1), and the second axis wins, giving (1,
  // 2). The base's z of 7 is not carried over.
  const cad::PuntoMundo empate = linea.PuntoOrto({2, 2, 0, 1}, base);
  EXPECT_DOUBLE_EQ(empate.x, 1);
  EXPECT_DOUBLE_EQ(empate.y, 2);
  EXPECT_DOUBLE_EQ(empate.z, 0);
  // Without a direction the first axis offers (0, 0) as its candidate, and the nearer of the two
  // still wins. For (0.1, 0.2) with base (3, 5) the second axis offers (3, 0.2), 2.9 away, so the
  // origin is taken.
  motor->m_ejesRejilla[0][0] = motor->m_ejesRejilla[0][1] = 0;
  const cad::PuntoMundo sinEje = linea.PuntoOrto({1.1, 9, 0, 1}, base);  // (0, 0) is farther than (1, 9)
  EXPECT_DOUBLE_EQ(sinEje.x, 1);
  EXPECT_DOUBLE_EQ(sinEje.y, 9);
  const cad::PuntoMundo cerca = linea.PuntoOrto({0.1, 0.2, 0, 1}, {3, 5, 0, 1});
  EXPECT_DOUBLE_EQ(cerca.x, 0);
  EXPECT_DOUBLE_EQ(cerca.y, 0);
}

TEST_F(HerrTest, SnapSwitchOffSkipsGridAndOrtho) {
  CHerr& linea = Actual(kHerrLinea);
  sgModificaGFlag(cad::kGFlagGridSnap, 1);
  CHerr::Comun().referencias = false;
  sgOnMouseMove(0, Pixel(2.31, 2.72));
  // Put back before the check, since the other tools share this switch.
  CHerr::Comun().referencias = true;
  EXPECT_NEAR(linea.m_puntos[0].x, 2.31, 1e-9);
}

// World points stay as they are when the zoom changes; the view points are worked out from them
// again, including slots that the cursor does not use.
TEST_F(HerrTest, ViewPointsFollowAZoom) {
  CHerr& linea = Actual(kHerrLinea);
  linea.m_puntos[2] = {3, 3, 0, 1};
  sgZoom(4);
  EXPECT_EQ(linea.m_puntosVista[2], motor->ConviertePuntoALogico(3, 3));
}

// The shared colours are chosen again whenever the background is set. One check reads the solid
// colour and the other the dotted one.
TEST_F(HerrTest, FeedbackColoursFollowTheBackground) {
  sgSetBackGroundColor(RGB(0, 0, 0x40));
  EXPECT_EQ(CHerr::Comun().colorSolido, RGB(127, 127, 127));
  sgSetBackGroundColor(RGB(0xFF, 0, 0));
  EXPECT_EQ(CHerr::Comun().colorPunteado, RGB(192, 192, 192));
}

// These two snaps are found from the previous point, so they are refused at state 0. An end point
// needs no base and is accepted from the start.
TEST_F(HerrTest, PerpendicularAndTangentWaitForAFixedPoint) {
  CHerr& linea = Herramienta(kHerrLinea);
  EXPECT_FALSE(linea.AdmiteReferencia(BitReferencia(kRefPerpendicular)));
  EXPECT_FALSE(linea.AdmiteReferencia(BitReferencia(kRefTangente)));
  EXPECT_TRUE(linea.AdmiteReferencia(BitReferencia(kRefFinal)));
  linea.estado = 1;
  EXPECT_TRUE(linea.AdmiteReferencia(BitReferencia(kRefTangente)));
}

}  // namespace
