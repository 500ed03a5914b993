// The placing tools through real clicks on the host's view: the symbol with its right-angle
// rounding, the angle menu and the intercalation into a pipe, and the rotation of the selection in
// place or as copies; each completion one undo action that gives the drawing back.
#include <algorithm>
#include <cmath>

#include "OstrelaCAD/Engine/ComandosHerramienta.h"
#include "OstrelaCAD/Engine/Zoom.h"
#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/HerrSimb.h"
#include "OstrelaCAD/Tools/MenuContextual.h"
#include "OstrelaCAD/Tools/SymbolInsertDialog.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaCAD/res/Menus.h"
#include "Platform/Ui/Menu.h"
#include "OstrelaCAD/tests/SimboloPrueba.h"
#include "OstrelaCAD/tests/gui/HerrEdicionFixture.h"
#include "Platform/Ui/WaitFor.h"

namespace {

// Simulated mouse input and tool commands drive the engine's tools, and the outcome is read back
// from the selection, the prompt number and the vertex lists of Dibujo(). A typical test snapshots
// the drawing, starts a tool, clicks at world points, checks the placed or turned entity, then
// undoes and redoes the action against the snapshot. Tools are looked up in the engine by id and
// modes such as intercalation outlast a placement, so TearDown resets them. Intercalation has its
// own setup helper and an undo check that ignores the order of entities.
constexpr UINT kNoventaGrados = 40015;

class HerrColocarGuiTest : public cadtest::HerrEdicionFixture {
 protected:
  HerrColocarGuiTest() : HerrEdicionFixture("Kelvora - colocar") {}
  void SetUp() override {
    HerrEdicionFixture::SetUp();
    // A failed ASSERT in the base SetUp returns from that function alone, so without this check
    // the symbols would be added to an engine that may not be ready.
    if (HasFatalFailure()) return;
    ASSERT_NE(cadtest::AnadeRectangulo(motor(), "Valvula"), nullptr);
    // A symbol with its base point alone.
    CLinea marca(CLinea::Rectangulo{-0.25, 0.25, 0.25, -0.25}, &cadtest::kPropsPrueba);
    ASSERT_NE(motor().AnadeSimbolo(std::make_unique<CSimbolo>("Manometro", cad::PuntoMundo{0, 0, 0, 1}, 3,
                                                               std::vector<const CEntidad*>{&marca})),
              nullptr);
  }
  void TearDown() override {
    CHerr::Comun().continua = false;
    sgModificaFlagHerramienta(kHerrSimbolo, 1, 0);
    // CambiarIntercalar and CambiarCrearCopia are toggles, so the state is read first; an
    // unconditional call would switch the mode on after a test that left it off.
    if (Simbolo().Intercalando()) Simbolo().CambiarIntercalar();
    CHerr* girar = motor().BuscaHerramienta(kHerrGirar);
    if (girar->CrearCopia()) girar->CambiarCrearCopia();
    HerrEdicionFixture::TearDown();
  }
  static CHerrSimb& Simbolo() { return *dynamic_cast<CHerrSimb*>(motor().BuscaHerramienta(kHerrSimbolo)); }
  // The block the last completion placed.
  static const CBloque& Colocado() { return *dynamic_cast<const CBloque*>(motor().m_seleccion.at(0)); }
  // The size check comes first because the loop indexes both vectors by the length of real. Its
  // ASSERT leaves just this helper, and the calling test goes on.
  static void ExpectCerca(const std::vector<double>& real, const std::vector<double>& esperado) {
    ASSERT_EQ(real.size(), esperado.size());
    for (std::size_t i = 0; i < real.size(); ++i) EXPECT_NEAR(real[i], esperado[i], 1e-9) << i;
  }
  // The straight pipe (2, 2)-(18, 2) on a calculation layer, without the grid: the intercalation.
  void Intercalando(const char* simbolo) {
    Capa()->m_flags |= kCFlagCalculo;
    // The tests click 0.3 above or below the pipe to choose a side; with snapping on, that offset
    // could be lost before the tool sees it.
    sgModificaGFlag(cad::kGFlagGridSnap, 0);
    sgSimbolo(simbolo, 1);
    // The mode must be off on entry, since the command flips it; the assertion after it catches a
    // caller that left it on.
    ASSERT_TRUE(cad::EjecutaComandoHerramienta(motor(), cad::IDS_INTERCALAR));
    ASSERT_TRUE(Simbolo().Intercalando());
  }
  // The tool popup of menu 37 with what the symbol tool adds at its step.
  static CMenu* PopupHerramienta(CMenu& menu) {
    // The returned popup belongs to the menu passed in, so the caller has to keep that CMenu alive
    // while using it. Null means the resource did not load or has no such submenu.
    if (!cad::CargaMenuContextual(menu)) return nullptr;
    CMenu* popup = menu.GetSubMenu(cad::kPopupHerramienta);
    if (popup) Simbolo().AnadirOpcionesMenu(&menu, popup);
    return popup;
  }
  // Takes its argument by value and sorts that copy, so two drawings compare equal when they hold
  // the same vertex lists in any order.
  static std::vector<std::vector<double>> Ordenado(std::vector<std::vector<double>> dibujo) {
    std::sort(dibujo.begin(), dibujo.end());
    return dibujo;
  }
  // Undone, the deleted pipe comes back at the end of its layer.
  void DeshaceEnOtroOrden(const std::vector<std::vector<double>>& antes) {
    // The state after the action is captured before undoing it, to have something to compare the
    // redo with. Both comparisons use exact coordinates: undo and redo must restore the values,
    // not recompute them approximately.
    const auto despues = Dibujo();
    ASSERT_EQ(sgUndoAction(m_vista.m_hechas.back()), 1);
    EXPECT_EQ(Ordenado(Dibujo()), Ordenado(antes));
    ASSERT_EQ(sgRedoAction(m_vista.m_hechas.back()), 1);
    EXPECT_EQ(Ordenado(Dibujo()), Ordenado(despues));
  }
};

TEST_F(HerrColocarGuiTest, UnderFlagBit0ASecondClickAt53DegreesPlacesAt90WhileThePreviewFollowedTheCursor) {
  const auto antes = Dibujo();
  // The rounding bit is set before the tool starts. From (5, 5) to (8, 9) the angle is atan2(4,
  // 3), about 53.13 degrees, which is 36.87 away from 90 and 53.13 away from 0, so the block lands
  // at 90.
  ASSERT_EQ(sgModificaFlagHerramienta(kHerrSimbolo, 1, 1), 1);
  sgSimbolo("Valvula", 1);
  Mueve(5, 5);
  EXPECT_EQ(UltimoMensaje(), 3121u);
  Captura("cad_simbolo_paso0.png");
  Clic(5, 5);
  EXPECT_EQ(UltimoMensaje(), 3122u);
  Mueve(8, 9);
  Captura("cad_simbolo_paso1.png");  // the preview turned by atan2(4, 3), not rounded
  Clic(8, 9);
  const CBloque& bloque = Colocado();
  EXPECT_NEAR(bloque.m_angulo, M_PI / 2, 1e-12);
  EXPECT_EQ(bloque.m_insercion.x, 5);
  EXPECT_EQ(bloque.m_insercion.y, 5);
  EXPECT_EQ(UltimoMensaje(), 3000u);
  EXPECT_EQ(sgEsHerramientaActual(kHerrSimbolo), 0);
  DeshaceYRehace(antes);
}

TEST_F(HerrColocarGuiTest, NinetyDegreesFromTheStepOneMenuPlacesAtOnceAndAContinuousRunKeepsTheSymbol) {
  sgSimbolo("Valvula", 2);
  CHerr::Comun().continua = true;  // starting a tool ends the previous one, which clears the mode
  Clic(4, 4);
  // The command stands in for the second click: the insertion point is already fixed at (4, 4), so
  // giving the angle completes the placement.
  ASSERT_TRUE(cad::EjecutaComandoHerramienta(motor(), kNoventaGrados));
  EXPECT_NEAR(Colocado().m_angulo, M_PI / 2, 1e-12);
  EXPECT_EQ(Colocado().m_escala.x, 2);
  // Restarted without the dialog: the same symbol at the next two clicks, unrounded.
  EXPECT_EQ(sgEsHerramientaActual(kHerrSimbolo), 1);
  // The offset is again 3 across and 4 up, but here the rounding bit is clear, so the block keeps
  // the raw angle.
  Clic(10, 4);
  Clic(13, 8);
  EXPECT_NEAR(Colocado().m_angulo, std::atan2(4, 3), 1e-12);
  EXPECT_EQ(Colocado().m_nombre, "Valvula");
}

TEST_F(HerrColocarGuiTest, TheStepMenusOfferIntercalationFirstAndTheAnglesOnceTheInsertionIsFixed) {
  sgSimbolo("Valvula", 1);
  CMenu menu;
  CMenu* popup = PopupHerramienta(menu);
  ASSERT_NE(popup, nullptr);
  const int intercalar = cad::PosicionComando(*popup, cad::IDS_INTERCALAR);
  // PosicionComando gives -1 for a missing command. Without this check, a missing intercalation
  // entry would still satisfy the next comparison if 40062 stood at position 0.
  ASSERT_GE(intercalar, 0);
  EXPECT_EQ(intercalar + 1, cad::PosicionComando(*popup, 40062));
  EXPECT_EQ(popup->GetMenuState(cad::IDS_INTERCALAR, MF_BYCOMMAND) & MF_CHECKED, 0u);
  Clic(4, 4);
  // The tool adds its options according to its current step, so a second menu is loaded after the
  // click instead of reusing the first.
  CMenu menu1;
  CMenu* popup1 = PopupHerramienta(menu1);
  ASSERT_NE(popup1, nullptr);
  EXPECT_EQ(cad::PosicionComando(*popup1, cad::IDS_INTERCALAR), -1);
  CString titulo;
  popup1->GetMenuString(1, titulo, MF_BYPOSITION);
  EXPECT_EQ(titulo, "&Fijar rotación");
  ASSERT_NE(popup1->GetSubMenu(1), nullptr);
  EXPECT_GE(cad::PosicionComando(*popup1->GetSubMenu(1), kNoventaGrados), 0);
}

TEST_F(HerrColocarGuiTest, AOnePointSymbolTurnsAcrossAHorizontalPipeAndSplitsItWithoutAGap) {
  const auto antes = Dibujo();
  Intercalando("Manometro");
  // A symbol with a single point stands perpendicular to the pipe, pointing to the cursor's side:
  // 90 degrees from above, 270 from below.
  Mueve(8, 2.3);
  EXPECT_NEAR(Simbolo().DameAngulo(), M_PI / 2, 1e-12);
  Captura("cad_simbolo_intercalar_encima.png");
  Mueve(8, 1.7);  // the other side: half a turn more
  EXPECT_NEAR(Simbolo().DameAngulo(), 3 * M_PI / 2, 1e-12);
  Captura("cad_simbolo_intercalar_debajo.png");
  Clic(8, 2.3);
  const CBloque& bloque = Colocado();
  EXPECT_NEAR(bloque.m_angulo, M_PI / 2, 1e-12);
  const double x = bloque.m_insercion.x;  // the cursor's world point, to a pixel
  EXPECT_NEAR(x, 8, 0.05);
  // The cursor was at y = 2.3, yet the insertion lies exactly on the pipe: the click is projected
  // onto the line and chooses the side as well.
  EXPECT_EQ(bloque.m_insercion.y, 2);
  Captura("cad_simbolo_intercalado.png");
  EXPECT_EQ(motor().BuscaEntidad(m_ids[1]), nullptr);
  const auto despues = Dibujo();
  // One pipe is gone, two pieces and one block are new: -1 + 2 + 1 = 2. The pieces come last in
  // the list, hence the indexing from the end.
  ASSERT_EQ(despues.size(), antes.size() + 2);
  ExpectCerca(despues[despues.size() - 2], {2, 2, x, 2});
  ExpectCerca(despues[despues.size() - 1], {x, 2, 18, 2});
  DeshaceEnOtroOrden(antes);
}

TEST_F(HerrColocarGuiTest, ATwoPointSymbolLeavesTwoLinesWhoseFacingEndsLieOnItsAxisPoints) {
  const auto antes = Dibujo();
  for (const double y : {2.3, 1.7}) {
    SCOPED_TRACE(y);
    Intercalando("Valvula");
    Mueve(8, y);
    Captura(y > 2 ? "cad_valvula_intercalar_encima.png" : "cad_valvula_intercalar_debajo.png");
    Clic(8, y);
    const CBloque& bloque = Colocado();
    // A two-point symbol lies along the pipe instead of across it, so the two sides differ by half
    // a turn: 0 from above, pi from below.
    EXPECT_NEAR(bloque.m_angulo, y > 2 ? 0 : M_PI, 1e-12);
    double a[4], b[4];
    ASSERT_TRUE(bloque.DamePuntoConexion(a, 0));
    ASSERT_TRUE(bloque.DamePuntoConexion(b, 1));
    // The half turn swaps which connection point is on the left, so the ends are ordered by x
    // before being matched with the pipe pieces.
    const double cerca = std::min(a[0], b[0]), lejos = std::max(a[0], b[0]);
    EXPECT_NEAR(lejos - cerca, 2, 1e-9);
    EXPECT_NEAR(a[1], 2, 1e-12);
    EXPECT_NEAR(b[1], 2, 1e-12);
    const auto dibujo = Dibujo();
    ExpectCerca(dibujo[dibujo.size() - 2], {2, 2, cerca, 2});
    ExpectCerca(dibujo[dibujo.size() - 1], {lejos, 2, 18, 2});
    // Each pass has to give the whole pipe back and leave intercalation off, because the next one
    // splits the same pipe and toggles the mode on again.
    ASSERT_EQ(sgUndoAction(m_vista.m_hechas.back()), 1);
    Simbolo().CambiarIntercalar();
  }
  EXPECT_EQ(Ordenado(Dibujo()), Ordenado(antes));
}

TEST_F(HerrColocarGuiTest, AnIntercalatingClickFarFromEveryPipeCreatesNothing) {
  const auto antes = Dibujo();
  Intercalando("Valvula");
  // Counted after the setup, so that a later difference could come only from the click. The point
  // (10, 7) is 5 units above the pipe.
  const std::size_t hechas = m_vista.m_hechas.size();
  Clic(10, 7);
  EXPECT_EQ(Dibujo(), antes);
  EXPECT_EQ(m_vista.m_hechas.size(), hechas);
  EXPECT_EQ(sgEsHerramientaActual(kHerrSimbolo), 1);
}

TEST_F(HerrColocarGuiTest, ASymbolLargerThanThePaperIsReducedToHalfTheView) {
  sgActivarHerramientaInsertarSimbolo("Valvula", 1000, 1000);
  ASSERT_EQ(m_cajas.textos.size(), 1u);
  EXPECT_TRUE(m_cajas.textos[0].Find("demasiado grande") >= 0);
  const RectanguloMundo& vista = motor().ZoomActual()->m_visible;
  // The divisors are the symbol's unscaled height 1 and width 2. In a view 40 wide and 20 high,
  // both ratios would be 20 and the scale 10; the tighter direction decides, and both axes get the
  // same value.
  const double esperada = 0.5 * std::min((vista.ymax - vista.ymin) / 1, (vista.xmax - vista.xmin) / 2);
  EXPECT_DOUBLE_EQ(Simbolo().DameEscala()[0], esperada);
  EXPECT_DOUBLE_EQ(Simbolo().DameEscala()[1], esperada);
  EXPECT_EQ(sgEsHerramientaActual(kHerrSimbolo), 1);
}

TEST_F(HerrColocarGuiTest, ASymbolGoneBeforeARestartIsRefusedWith10241AndCancellingTheDialogGivesThePointer) {
  sgSimbolo("Valvula", 1);
  CHerr::Comun().continua = true;
  // The symbol is removed while the tool is already running with it. Continuous mode then restarts
  // the tool after the second click, and it is this restart that finds no symbol.
  ASSERT_TRUE(motor().EliminarSimbolo(motor().BuscarSimbolo("Valvula")));
  Clic(4, 4);
  Clic(6, 4);
  EXPECT_EQ(sgEsHerramientaActual(kHerrSimbolo), 0);
  ASSERT_FALSE(m_cajas.textos.empty());
  EXPECT_STREQ(m_cajas.textos.back(), "No hay seleccionado ningún símbolo. Imposible insertar.");
  const auto antes = Dibujo();
  int vueltas = 0;
  // The dialog is modal and runs inside sgSeleccionaHerramienta, so the hook that cancels it must
  // be in place beforehand. The counter proves that the dialog did open.
  kv::test::ModalHookScope gancho([&](CWnd& dialogo) {
    ++vueltas;
    dialogo.SendMessage(WM_COMMAND, IDCANCEL, 0);
  });
  sgSeleccionaHerramienta(kHerrSimbolo);
  EXPECT_EQ(vueltas, 1);
  EXPECT_EQ(sgEsHerramientaActual(kHerrSimbolo), 0);
  EXPECT_EQ(Dibujo(), antes);
}

TEST_F(HerrColocarGuiTest, TheSymbolChosenInTheDialogIsPlacedAtItsScaleButNotTheOneBeingEdited) {
  int dialogos = 0;
  // The symbol tool started from its command, the dialog answered with a symbol and a scale.
  const auto iniciaEligiendo = [&](const char* elegido, const char* escala, const char* captura) {
    kv::test::ModalHookScope gancho([&](CWnd& ventana) {
      ++dialogos;
      // The cast is unchecked: this helper may be used only where the symbol dialog is the one
      // that opens.
      auto& dialogo = static_cast<CSymbolInsertDialog&>(ventana);
      kv::WaitForIdle();
      CQ4SymbolListCtrl& lista = dialogo.Lista();
      // Every row is set, not just the match, so a selection the dialog opened with cannot survive
      // beside the chosen one.
      for (int i = 0; i < lista.GetItemCount(); ++i)
        lista.SetItemState(i, lista.GetItemText(i, 0) == elegido ? LVIS_SELECTED : 0, LVIS_SELECTED);
      dialogo.SetDlgItemText(cad::IDC_ESCALA_SIMBOLO, escala);
      if (captura) {
        EXPECT_TRUE(kv::CaptureWindow(dialogo.m_hWnd, kv::test::ScreenshotPath(captura)));
      }
      dialogo.SendMessage(WM_COMMAND, IDOK);
    });
    sgSeleccionaHerramienta(kHerrSimbolo);
  };
  const auto antes = Dibujo();
  iniciaEligiendo("Manometro", "2.5", "cad_simbolo_dialogo.png");
  EXPECT_EQ(dialogos, 1);
  ASSERT_EQ(sgEsHerramientaActual(kHerrSimbolo), 1);
  ASSERT_NE(Simbolo().DameSimbolo(), nullptr);
  EXPECT_EQ(Simbolo().DameSimbolo()->m_nombre, "Manometro");
  EXPECT_EQ(Simbolo().DameEscala()[0], 2.5);
  EXPECT_EQ(Simbolo().DameEscala()[1], 2.5);
  Clic(4, 4);
  Clic(4, 7);
  EXPECT_EQ(Colocado().m_nombre, "Manometro");
  EXPECT_EQ(Colocado().m_escala.x, 2.5);
  EXPECT_NEAR(Colocado().m_angulo, M_PI / 2, 1e-12);
  // The id is copied out before undo and redo, and the redone block is then selected by it, so
  // redo must bring the block back under the same id.
  const DWORD manometro = Colocado().m_id;
  DeshaceYRehace(antes);

  // The placed Manometro opened for editing: choosing it again is a cancel.
  sgSeleccionaEntidades(&manometro, 1, 1, 0);
  ASSERT_EQ(motor().ModoEdicionBloques(1), 1);
  ASSERT_NE(motor().m_simboloEditado, nullptr);
  const auto editando = Dibujo();
  // Accepting the edited symbol would place it inside its own definition, so the OK answer must
  // end with the pointer and an unchanged drawing.
  iniciaEligiendo("Manometro", "1", nullptr);
  EXPECT_EQ(dialogos, 2);
  EXPECT_EQ(sgEsHerramientaActual(kHerrSimbolo), 0);
  EXPECT_TRUE(motor().HerramientaActual()->EsPuntero());
  EXPECT_EQ(Dibujo(), editando);
  motor().AbandonaEdicionBloques();
}

TEST_F(HerrColocarGuiTest, RotatingWithCopyKeepsTheSourcesSelectsTheCopiesAndLeavesBarredEntities) {
  Entidad(2)->m_flags |= kEFlagNoGirar;
  const auto antes = Dibujo();
  const DWORD ids[] = {m_ids[1], m_ids[2]};
  sgSeleccionaEntidades(ids, 2, 1, 0);
  sgSeleccionaHerramienta(kHerrGirar);
  // Copy mode is chosen before the pivot click. Of the two selected entities, the one flagged
  // kEFlagNoGirar yields no copy, so the selection ends with one.
  ASSERT_TRUE(cad::EjecutaComandoHerramienta(motor(), cad::IDS_CREAR_COPIA));
  Clic(2, 2);
  EXPECT_EQ(UltimoMensaje(), 3192u);
  Mueve(4, 6);
  Captura("cad_girar_rastro.png");
  // Straight above the pivot (2, 2), hence 90 degrees: the pipe's far end, 16 to the right at (18,
  // 2), goes to (2, 18). The earlier move to (4, 6) affects just the preview.
  Clic(2, 6);
  EXPECT_EQ(Vertices(Entidad(1)), antes[1]);
  EXPECT_EQ(Vertices(Entidad(2)), antes[2]);
  ASSERT_EQ(motor().m_seleccion.size(), 1u);
  ExpectCerca(Vertices(motor().m_seleccion[0]), {2, 2, 2, 18});
  DeshaceYRehace(antes);
}

TEST_F(HerrColocarGuiTest, RotatingInPlaceTurnsAboutThePivotAndTheAngleMenuAppliesAtOnce) {
  const auto antes = Dibujo();
  const DWORD id = m_ids[1];
  sgSeleccionaEntidades(&id, 1, 1, 0);
  sgSeleccionaHerramienta(kHerrGirar);
  Clic(2, 2);
  // After the pivot click the command replaces the second click. The far end (18, 2) is 16 to the
  // right of the pivot and lands 16 to its left, at 2 - 16 = -14.
  ASSERT_TRUE(cad::EjecutaComandoHerramienta(motor(), 40017));  // 180°
  ExpectCerca(Vertices(Entidad(1)), {2, 2, -14, 2});
  EXPECT_EQ(sgEsHerramientaActual(kHerrGirar), 0);
  DeshaceYRehace(antes);
}

}  // namespace
