// The tools' context menus, coordinate entry, sketch, pan and tooltip through the host's view: the
// menus as they are built (items in order), one real menu and the dialogs on screen, a polyline
// and a sketch drawn with the real mouse and undone through the host's action.
#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include <functional>
#include <string>
#include <vector>

#include "OstrelaCAD/Engine/ComandosHerramienta.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/Tools/HerrPolilinea.h"
#include "OstrelaCAD/Tools/ImgToolTipCtrl.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaCAD/tests/gui/MenuEnPantalla.h"
#include "OstrelaCAD/tests/gui/VistaHostFixture.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/Module.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/ClickApart.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

// A tool that only answers the menu's questions.
class CHerrMenu : public CHerr {
 public:
  // These tools live on the test's stack and get `OnRButtonDown` directly, without being made the
  // engine's current tool. The two flags are what makes their menus differ.
  CHerrMenu(CDatosGraficos& motor, bool continuable, bool copia)
      : CHerr(motor, kHerrCirculo), m_continuable(continuable), m_copia(copia) {}
  bool EsContinuable() const override { return m_continuable; }
  bool OfreceCrearCopia() const override { return m_copia; }

 private:
  bool m_continuable, m_copia;
};

// The items of a popup, in order: the command ids, 0 for a separator, -1 for a submenu.
std::vector<int> Items(CMenu& menu) {
  std::vector<int> ids;
  for (int i = 0, n = menu.GetMenuItemCount(); i < n; ++i) {
    // Submenus are picked out first. For the rest `GetMenuItemID` gives the command, or 0 for a
    // separator, which is where the zeros in the expected lists come from.
    if (menu.GetSubMenu(i)) ids.push_back(-1);
    else ids.push_back(int(menu.GetMenuItemID(i)));
  }
  return ids;
}

// Takes every menu that would show, answering nothing.
struct MenusVistos {
  // The hook captures `this`, so the object must stay where it was built while the hook is
  // installed. Each menu is copied into plain ids and strings during the call, and the answer 0
  // means that no command was chosen.
  MenusVistos()
      : previo(kv::SetPopupMenuHook([this](CMenu& menu, CPoint) {
          items.push_back(Items(menu));
          CString texto;
          menu.GetMenuString(0, texto, MF_BYPOSITION);
          primeros.push_back(std::string(texto));
          return UINT(0);
        })) {}
  // Puts back the hook found at construction, so nested hooks must be removed in the reverse order
  // of their installation.
  ~MenusVistos() { kv::SetPopupMenuHook(std::move(previo)); }
  kv::PopupMenuHook previo;
  // One entry for each menu, in the order they would have shown; `primeros` holds the text of the
  // first item at the same index.
  std::vector<std::vector<int>> items;
  std::vector<std::string> primeros;
};

std::string Texto(const CWnd& dialogo, int id) {
  CString texto;
  dialogo.GetDlgItemText(id, texto);
  return std::string(texto);
}

// Builds the expected text with the decimal separator in use, so "53" and "13" match 53.13 or
// 53,13 alike.
std::string Numero(const char* entero, const char* decimales) { return std::string(entero) + std::string(nuGetSDecimal()) + decimales; }

// Unlike the editing fixture, this one starts without the room and the pipes; a test that needs
// them calls `SalaConDosTuberias` itself.
class HerrMenusGuiTest : public cadtest::VistaHostFixture {
 protected:
  HerrMenusGuiTest() : VistaHostFixture("Kelvora - menús de herramientas") {}
  void SetUp() override {
    VistaHostFixture::SetUp();
    // A fatal failure in the base only returns from the base's own `SetUp`, so the window could be
    // missing here.
    if (HasFatalFailure()) return;
    sgOnInitialUpdate(m_vista.m_hWnd);
    motor().m_hWndFrame = m_marco.m_hWnd;
    // The corners are left, top, right, bottom: x from 0 to 16 and y from 0 to 12, which holds the
    // world points the tests click on.
    sgZoomVentana(0, 12, 16, 0);
    // Clicks on grid nodes give the drawing exact values.
    sgAjustaEntramado(0, 0, 1, 1);
    // With a unit grid and snapping on, the rounding of a world point to a pixel is undone and a
    // click near (4, 1) gives exactly (4, 1).
    sgModificaGFlag(cad::kGFlagGridSnap, 1);
    sgSeleccionaHerramienta(kHerrSeleccion);  // ends whatever run an earlier test left
    kv::WaitForIdle();
    // The first press a new window gets only gives it the pointer: spent here on the pointer tool.
    Clic(CPoint(5, 5));
  }
  // Continuous mode, the menu option and the flags belong to the engine or are common to the
  // tools, so they outlive a test and are put back here, before the base takes the window down.
  void TearDown() override {
    CHerr::Comun().continua = false;
    sgSetConfigOpt(cad::kConfigNoContextMenus, 0);
    sgModificaGFlag(cad::kGFlagGridSnap, 0);
    sgModificaGFlag(cad::kGFlagVertexPointer, 1);
    VistaHostFixture::TearDown();
  }
  static CDatosGraficos& motor() { return *cad::g_motor; }
  // The simulator moves the real pointer in screen coordinates, while the tests work in the view's
  // client coordinates.
  wxPoint Pantalla(CPoint cliente) const {
    m_vista.ClientToScreen(&cliente);
    return wxPoint(cliente.x, cliente.y);
  }
  void Clic(CPoint punto) {
    wxUIActionSimulator raton;
    raton.MouseMove(Pantalla(punto));
    // The move is processed before the press, so the view already has the pointer at the point
    // when the button goes down.
    kv::WaitForIdle();
    kv::test::ClickApart(raton);
  }
};

TEST_F(HerrMenusGuiTest, TheToolMenuFollowsWhatTheToolOffers) {
  MenusVistos vistos;
  const CPoint punto = Dispositivo(5, 5);
  CHerrMenu noContinuable(motor(), false, false), conCopia(motor(), true, true);
  noContinuable.OnRButtonDown(0, punto);
  conCopia.OnRButtonDown(0, punto);
  // Continuous mode is common to the tools, so setting it changes the next menu of the same tool
  // object.
  CHerr::Comun().continua = true;
  conCopia.OnRButtonDown(0, punto);
  // A continuable tool adds 40062, one that offers a copy adds `IDS_CREAR_COPIA`, and with
  // continuous mode on the last item changes from 40007 to `IDS_SALIR`.
  const std::vector<std::vector<int>> esperados = {
      {40012, 0, -1, 40010, 0, 40007},
      {40012, 0, -1, 40010, 0, 40062, 0, cad::IDS_CREAR_COPIA, 0, 40007},
      {40012, 0, -1, 40010, 0, 40062, 0, cad::IDS_CREAR_COPIA, 0, cad::IDS_SALIR},
  };
  EXPECT_EQ(vistos.items, esperados);
  EXPECT_EQ(vistos.primeros.front(), "C&ontinuar");
}

TEST_F(HerrMenusGuiTest, ThePolylineMenuGrowsWithItsVertices) {
  sgSeleccionaHerramienta(kHerrPolilinea);
  MenusVistos vistos;
  // The menu is asked for after each vertex: one vertex offers neither finishing nor closing, two
  // offer `IDS_TERMINAR`, and three offer `IDS_CERRAR` as well. The right press adds no vertex of
  // its own.
  for (const auto& [x, y] : {std::pair{1.0, 1.0}, {4.0, 1.0}, {4.0, 3.0}}) {
    sgOnLButtonDown(MK_LBUTTON, Dispositivo(x, y));
    sgOnRButtonDown(MK_RBUTTON, Dispositivo(6, 6));
  }
  const std::vector<std::vector<int>> esperados = {
      {40012, cad::IDS_DESHACER_PUNTO, 0, -1, 40010, 0, 40062, 0, 40007},
      {40012, cad::IDS_DESHACER_PUNTO, 0, -1, 40010, 0, 40062, 0, cad::IDS_TERMINAR, 0, 40007},
      {40012, cad::IDS_DESHACER_PUNTO, 0, -1, 40010, 0, 40062, 0, cad::IDS_CERRAR, cad::IDS_TERMINAR, 0, 40007},
  };
  EXPECT_EQ(vistos.items, esperados);
  sgOnChar(27, 1, 0);
}

TEST_F(HerrMenusGuiTest, TheSelectionMenuFollowsTheSelectionAndTheEngineFlags) {
  sgModificaGFlag(cad::kGFlagVertexPointer, 0);
  SalaConDosTuberias();
  sgSeleccionaHerramienta(kHerrSeleccion);
  MenusVistos vistos;
  // With 0 as the last tool there is nothing to repeat, so the first menu starts directly with
  // 57635.
  motor().m_idUltimaHerr = 0;
  sgOnRButtonDown(MK_RBUTTON, Dispositivo(10, 6));  // on empty space: nothing selected
  sgModificaGFlag(cad::kGFlagMenuEditCommands, 1);
  sgModificaGFlag(cad::kGFlagMenuDrawingTools, 1);
  // The last tool decides the first item: `kHerrSimbolo` gives 2650, and `kHerrLinea` further down
  // gives 33302.
  motor().m_idUltimaHerr = kHerrSimbolo;
  // The right press itself selects the pipe under it, before the menu is built.
  sgOnRButtonDown(MK_RBUTTON, Dispositivo(10, 2));  // on the pipe: selected
  EXPECT_EQ(motor().m_seleccion.size(), 1u);
  sgModificaGFlag(cad::kGFlagMenuDrawingTools, 0);
  motor().m_idUltimaHerr = kHerrLinea;
  sgOnRButtonDown(MK_RBUTTON, Dispositivo(10, 2));
  sgModificaGFlag(cad::kGFlagMenuEditCommands, 0);
  // In the second list the first -1 comes from the drawing tools flag and the second from the edit
  // commands flag. The third list keeps only the latter, since the drawing tools were switched off
  // before it.
  const std::vector<std::vector<int>> esperados = {
      {57635, 57634, 57637, 0, 40008, 2606, 0, 33126, 40125, 40029},
      {2650, 0, -1, 0, 57635, 57634, 57637, 0, -1, 0, 40008, 2606, 0, 33126, 40125, 40029},
      {33302, 0, 57635, 57634, 57637, 0, -1, 0, 40008, 2606, 0, 33126, 40125, 40029},
  };
  EXPECT_EQ(vistos.items, esperados);
  EXPECT_EQ(vistos.primeros[1], "&Repetir símbolo");
  // Nothing selected greys what needs a selection.
  sgOnChar(27, 1, 0);
  CMenu menu;
  motor().m_idUltimaHerr = 0;
  // This hook takes the place of the one in `vistos`, to look at item states while the menu
  // exists. It is put back before `vistos` goes out of scope, so its destructor restores the right
  // one.
  kv::PopupMenuHook anterior = kv::SetPopupMenuHook([&](CMenu& visto, CPoint) {
    EXPECT_TRUE(visto.GetMenuState(57634, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(visto.GetMenuState(40008, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_FALSE(visto.GetMenuState(57637, MF_BYCOMMAND) & MF_GRAYED);
    return UINT(0);
  });
  // Empty space again, so the press does not select anything and the greyed items can be seen.
  sgOnRButtonDown(MK_RBUTTON, Dispositivo(10, 6));
  kv::SetPopupMenuHook(std::move(anterior));
}

TEST_F(HerrMenusGuiTest, WithoutContextMenusTheButtonStillMovesTheCursor) {
  sgSeleccionaHerramienta(kHerrLinea);
  sgSetConfigOpt(cad::kConfigNoContextMenus, 1);
  // Installed although no menu is expected: it would record one that showed by mistake and keep it
  // from blocking the test.
  MenusVistos vistos;
  sgOnRButtonDown(MK_RBUTTON, Dispositivo(7, 3));
  EXPECT_TRUE(vistos.items.empty());
  CHerr* linea = motor().BuscaHerramienta(kHerrLinea);
  // The right press leaves the cursor's point in `m_puntos[0]`. The tolerance is two pixels in
  // world units.
  EXPECT_NEAR(linea->m_puntos[0].x, 7, 2 * motor().m_escalaInversa);
  EXPECT_NEAR(linea->m_puntos[0].y, 3, 2 * motor().m_escalaInversa);
}

TEST_F(HerrMenusGuiTest, AChosenToolCommandReachesTheCurrentToolAndARealMenuShows) {
  sgSeleccionaHerramienta(kHerrPolilinea);
  sgOnLButtonDown(MK_LBUTTON, Dispositivo(1, 1));
  sgOnLButtonDown(MK_LBUTTON, Dispositivo(4, 1));
  // The real menu: looked at on the screen, then "&Terminar" chosen with the keyboard.
  wxUIActionSimulator teclado;
  // Prepared before the right press, because that call does not return while the real menu is
  // open.
  cadtest::AccionConMenu captura([&] {
    cadtest::GuardaPantalla(Pantalla(CPoint(0, 0)), wxSize(700, 500), "cad_herr_menu_polilinea.png");
    // Down to "&Terminar": the undo item, the snap submenu, the coordinates, continuous mode, finish.
    for (int i = 0; i < 6; ++i) teclado.Char(WXK_DOWN);
    // Separators are skipped by the arrow key: 40012, undo point, the submenu, 40010, 40062 and
    // then `IDS_TERMINAR` make six steps down in the two-vertex menu.
    teclado.Char(WXK_RETURN);
  });
  sgOnRButtonDown(MK_RBUTTON, Dispositivo(6, 6));
  kv::WaitForIdle();
  // Finished: a two-vertex polyline is the selection and the pointer tool is back.
  ASSERT_EQ(motor().m_seleccion.size(), 1u);
  // Two vertices and no more: the right press at (6, 6) that opened the menu did not become a
  // third.
  EXPECT_EQ(static_cast<CLinea*>(motor().m_seleccion.front())->DameNumeroPuntos(), 2);
  EXPECT_EQ(sgEsHerramientaActual(kHerrPolilinea), 0);
}

TEST_F(HerrMenusGuiTest, ThePolylineClosedWithCIsOneUndoableEntityCarryingTheToolValue) {
  // Set before drawing: the value must reach the new entity's `m_datoAuxiliar` and still be in the
  // tool afterwards.
  sgSetToolData(kHerrPolilinea, 77);
  sgSeleccionaHerramienta(kHerrPolilinea);
  // Counted before the first click, to check that the whole polyline is kept as one action and not
  // one for each vertex.
  const std::size_t hechas = m_vista.m_hechas.size();
  for (const auto& [x, y] : {std::pair{1.0, 1.0}, {4.0, 1.0}, {4.0, 3.0}}) {
    Envia(WM_MOUSEMOVE, 0, Dispositivo(x, y));
    Envia(WM_LBUTTONDOWN, MK_LBUTTON, Dispositivo(x, y));
    Envia(WM_LBUTTONUP, 0, Dispositivo(x, y));
  }
  EXPECT_EQ(static_cast<CHerrPolilinea*>(motor().BuscaHerramienta(kHerrPolilinea))->NumeroVertices(), 3);
  ::SendMessage(m_vista.m_hWnd, WM_CHAR, 'C', 0);
  kv::WaitForIdle();
  ASSERT_EQ(motor().m_seleccion.size(), 1u);
  const CEntidad* linea = motor().m_seleccion.front();
  // Closing is a flag on the entity. The first vertex is not repeated at the end, so the closed
  // triangle still has three points.
  EXPECT_TRUE(linea->m_flags & kEFlagCerrada);
  ASSERT_EQ(linea->DameNumeroPuntos(), 3);
  const double esperados[3][2] = {{1, 1}, {4, 1}, {4, 3}};
  for (int i = 0; i < 3; ++i) {
    double p[4];
    linea->DamePunto(i, p);
    EXPECT_NEAR(p[0], esperados[i][0], 1e-9);
    EXPECT_NEAR(p[1], esperados[i][1], 1e-9);
  }
  EXPECT_EQ(sgGetToolData(kHerrPolilinea), 77u);
  EXPECT_EQ(linea->m_datoAuxiliar, 77);
  ASSERT_EQ(m_vista.m_hechas.size(), hechas + 1);
  // The id is copied while the entity is in the drawing. After the undo the engine no longer finds
  // it, so `linea` is not used again and the redone entity is looked up by this id.
  const DWORD id = linea->m_id;
  ASSERT_EQ(sgUndoAction(m_vista.m_hechas.back()), 1);
  EXPECT_EQ(motor().BuscaEntidad(id), nullptr);
  ASSERT_EQ(sgRedoAction(m_vista.m_hechas.back()), 1);
  ASSERT_NE(motor().BuscaEntidad(id), nullptr);
  EXPECT_EQ(motor().BuscaEntidad(id)->DameNumeroPuntos(), 3);
}

TEST_F(HerrMenusGuiTest, TheCoordinateDialogShowsTheCursorAgainstTheBaseAndFeedsATypedPointUnsnapped) {
  sgSeleccionaHerramienta(kHerrPolilinea);
  sgOnLButtonDown(MK_LBUTTON, Dispositivo(1, 1));
  CHerr* herr = motor().BuscaHerramienta(kHerrPolilinea);
  // The base point gets a height by hand, so that the typed point can show that it takes its z
  // from there.
  herr->m_puntos[1].z = 2.5;
  sgOnMouseMove(0, Dispositivo(4, 5));
  motor().m_refEntActual = kRefFinal;  // forced: a typed point must not look for an end
  // Polar and relative together: the dialog shows the cursor as a distance and an angle from the
  // base point.
  CHerr::Comun().coordenadasPolares = CHerr::Comun().coordenadasRelativas = 1;
  int vueltas = 0;
  kv::test::ModalHookScope gancho([&](CWnd& dialogo) {
    ++vueltas;
    EXPECT_EQ(Texto(dialogo, cad::IDC_ETIQUETA_X), "m:");
    // From the base (1, 1) to the cursor (4, 5) is 3 across and 4 up: a distance of 5 at atan2(4,
    // 3), which is 53.13 degrees.
    EXPECT_EQ(Texto(dialogo, cad::IDC_COORDENADA_X), Numero("5", "0000"));
    EXPECT_EQ(Texto(dialogo, cad::IDC_COORDENADA_Y), Numero("53", "13"));
    EXPECT_FALSE(dialogo.GetDlgItem(cad::IDC_COORDENADA_Z)->IsWindowVisible());
    EXPECT_TRUE(kv::CaptureWindow(dialogo.m_hWnd, kv::test::ScreenshotPath("cad_herr_coordenadas.png")));
    // Cartesian: dx and dy of the stored point, whatever was typed.
    dialogo.SetDlgItemText(cad::IDC_COORDENADA_X, "99");
    dialogo.CheckRadioButton(cad::IDC_RECTANGULARES, cad::IDC_POLARES, cad::IDC_RECTANGULARES);
    // `CheckRadioButton` only changes the marks and sends no notification, so the click is sent
    // separately to make the dialog switch its mode.
    dialogo.SendMessage(WM_COMMAND, MAKEWPARAM(cad::IDC_RECTANGULARES, BN_CLICKED), 0);
    EXPECT_EQ(Texto(dialogo, cad::IDC_ETIQUETA_X), "X:");
    EXPECT_EQ(Texto(dialogo, cad::IDC_COORDENADA_X), Numero("3", "0000"));
    EXPECT_EQ(Texto(dialogo, cad::IDC_COORDENADA_Y), Numero("4", "0000"));
    // Not a finite number: refused, the dialog stays.
    dialogo.CheckRadioButton(cad::IDC_RECTANGULARES, cad::IDC_POLARES, cad::IDC_POLARES);
    dialogo.SendMessage(WM_COMMAND, MAKEWPARAM(cad::IDC_POLARES, BN_CLICKED), 0);
    // A 1 followed by 400 zeros is beyond the largest double, about 1.8e308, so it cannot be read
    // as a finite value.
    dialogo.SetDlgItemText(cad::IDC_COORDENADA_X, ("1" + std::string(400, '0')).c_str());
    dialogo.SetDlgItemText(cad::IDC_COORDENADA_Y, "90");
    dialogo.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(::IsWindow(dialogo.m_hWnd));
    // Only the distance is replaced; the 90 typed before the refusal is still in the other field,
    // so this OK gives 2 at 90 degrees.
    dialogo.SetDlgItemText(cad::IDC_COORDENADA_X, "2");
    dialogo.SendMessage(WM_COMMAND, IDOK, 0);
  });
  // The key opens the dialog and returns once it has closed, so the hook has run completely when
  // the next line is reached.
  sgOnChar('M', 1, 0);
  motor().m_refEntActual = kRefNinguna;
  EXPECT_EQ(vueltas, 1);
  // Polar 2 at 90 degrees from P1: the second vertex, with P1's z.
  EXPECT_NEAR(herr->m_puntos[1].x, 1, 1e-9);
  // From (1, 1), 2 at 90 degrees adds nothing to x and 2 to y. The new vertex is read from
  // `m_puntos[1]` because it has become the base for the next one.
  EXPECT_NEAR(herr->m_puntos[1].y, 3, 1e-9);
  EXPECT_NEAR(herr->m_puntos[1].z, 2.5, 1e-9);
  EXPECT_EQ(CHerr::Comun().coordenadasPolares, 1);
  sgOnChar(27, 1, 0);
  sgOnChar(27, 1, 0);
  sgOnChar(27, 1, 0);
}

TEST_F(HerrMenusGuiTest, TheAngleCommandOpensTheAngleDialogAtTheToolsAngle) {
  kv::ModuleScope modulo(cad::CadModule());
  int vueltas = 0;
  kv::test::ModalHookScope gancho([&](CWnd& dialogo) {
    ++vueltas;
    EXPECT_EQ(Texto(dialogo, cad::IDC_ANGULO), Numero("0", "00"));
    dialogo.SendMessage(WM_COMMAND, IDCANCEL, 0);
  });
  sgSeleccionaHerramienta(kHerrLinea);
  // True means that the command belongs to the tools, even when its dialog is cancelled; 57634
  // below is not one of them and gives false.
  EXPECT_TRUE(cad::EjecutaComandoHerramienta(motor(), 40021));
  EXPECT_EQ(vueltas, 1);
  EXPECT_EQ(sgEsHerramientaActual(kHerrLinea), 1);  // cancelled: nothing ran
  EXPECT_TRUE(cad::EjecutaComandoHerramienta(motor(), 40062));
  EXPECT_TRUE(CHerr::Comun().continua);
  // Continuous mode is on at this point, and 40007 still ends the line tool instead of starting
  // another run.
  EXPECT_TRUE(cad::EjecutaComandoHerramienta(motor(), 40007));
  EXPECT_EQ(sgEsHerramientaActual(kHerrLinea), 0);
  EXPECT_FALSE(cad::EjecutaComandoHerramienta(motor(), 57634));
}

TEST_F(HerrMenusGuiTest, ASketchStrokeIsTheLineOfItsHeldMoves) {
  sgSeleccionaHerramienta(kHerrBoceto);
  const std::size_t hechas = m_vista.m_hechas.size();
  Envia(WM_MOUSEMOVE, 0, Dispositivo(1, 1));
  Envia(WM_LBUTTONDOWN, MK_LBUTTON, Dispositivo(1, 1));
  // These moves carry the held button, which makes them part of the stroke; each is processed
  // before the next is sent.
  for (const auto& [x, y] : {std::pair{2.0, 2.0}, {5.0, 4.0}, {9.0, 3.0}}) {
    Envia(WM_MOUSEMOVE, MK_LBUTTON, Dispositivo(x, y));
    kv::WaitForIdle();
  }
  EXPECT_TRUE(kv::CaptureWindow(m_marco.m_hWnd, kv::test::ScreenshotPath("cad_herr_boceto.png")));
  Envia(WM_LBUTTONUP, 0, Dispositivo(9, 3));
  // A move with the button up, after the release, must not add a point to the finished stroke.
  Envia(WM_MOUSEMOVE, 0, Dispositivo(10, 5));
  kv::WaitForIdle();
  ASSERT_EQ(m_vista.m_hechas.size(), hechas + 1);
  EXPECT_EQ(sgEsHerramientaActual(kHerrBoceto), 1);  // ready for the next stroke
  CCapa* capa = motor().BuscaCapaPorNombre("0");
  // The layer was empty before the stroke, so its first entity is the sketched line.
  const CEntidad* linea = motor().BuscaEntidad(sgDamePrimeraEntidadCapa(capa->m_id));
  ASSERT_NE(linea, nullptr);
  // The three held moves are the vertices. The press at (1, 1) is not one of them, so index 2 is
  // the last move, at x = 9.
  ASSERT_EQ(linea->DameNumeroPuntos(), 3);
  double p[4];
  linea->DamePunto(2, p);
  EXPECT_NEAR(p[0], 9, 2 * motor().m_escalaInversa);
  // A stroke that never leaves its pixel makes nothing and cancels the run.
  Envia(WM_LBUTTONDOWN, MK_LBUTTON, Dispositivo(11, 5));
  Envia(WM_MOUSEMOVE, MK_LBUTTON, Dispositivo(11, 5));
  Envia(WM_LBUTTONUP, 0, Dispositivo(11, 5));
  Envia(WM_MOUSEMOVE, 0, Dispositivo(11, 6));
  // Both counts stay as the first stroke left them: no second entity and no further action to
  // undo.
  EXPECT_EQ(sgDameNumeroEntidadesCapa(capa->m_id), 1);
  EXPECT_EQ(m_vista.m_hechas.size(), hechas + 1);
}

TEST_F(HerrMenusGuiTest, ACtrlDragToTheRightAtTheStartOfTheBarDoesNotJumpToItsEnd) {
  // The window is half the fixture's width and height.
  sgZoomVentana(0, 6, 8, 0);  // zoomed in, so the bars have a range
  kv::WaitForIdle();
  // Puts the bar at its very start, where a drag to the right has no room left to scroll.
  m_vista.Desplaza(SB_HORZ, SB_THUMBTRACK, 0);
  ASSERT_EQ(m_vista.m_scroll.x, 0);
  sgOnLButtonDown(MK_CONTROL | MK_LBUTTON, CPoint(100, 200));
  // Dragging 60 pixels to the right asks for a position 60 before the start of the bar, that is
  // -60. The bar has to stay at 0 rather than take that for a large position.
  sgOnMouseMove(MK_CONTROL | MK_LBUTTON, CPoint(160, 200));
  EXPECT_EQ(m_vista.m_scroll.x, 0);
  sgOnLButtonUp(MK_CONTROL, CPoint(160, 200));
}

TEST_F(HerrMenusGuiTest, TheTooltipSplitsAtTheFirstLineFeedAndSizesItsTexts) {
  CImgToolTipCtrl& tip = *motor().m_tooltip;
  struct Caso {
    const char* texto;
    const char* etiqueta;
    const char* descripcion;
  };
  // Only the first line feed separates title and description, and later ones stay in the
  // description. A line feed at the very start does not split: the whole text, line feed included,
  // is the title.
  for (const Caso& c : {Caso{"Compresor\nCaudal 10\nPresión 8", "Compresor", "Caudal 10\nPresión 8"},
                        Caso{"Compresor", "Compresor", ""}, Caso{"\nCompresor", "\nCompresor", ""}}) {
    sgSetToolTipInfo(c.texto, nullptr, 0, 0, 0);
    EXPECT_EQ(std::string(tip.Titulo()), c.etiqueta);
    EXPECT_EQ(std::string(tip.Texto()), c.descripcion);
  }
  // A tab is four spaces; the picture's size counts without a picture list.
  sgSetToolTipInfo("a\tb", nullptr, 0, 0, 0);
  const CSize tab = tip.TamanoContenido();
  sgSetToolTipInfo("a    b", nullptr, 0, 0, 0);
  EXPECT_EQ(tip.TamanoContenido(), tab);
  sgSetToolTipInfo("a    b", nullptr, 0, 64, 64);
  EXPECT_EQ(tip.TamanoContenido().cx, tab.cx + 64);
  // The height comes to 78 from the picture's 64 and the fixed amounts around it; the line of text
  // adds nothing to it, while the width above is the text's plus 64.
  EXPECT_EQ(tip.TamanoContenido().cy, 2 + 64 + 2 + 10);
  wxUIActionSimulator().MouseMove(Pantalla(CPoint(300, 200)));
  kv::WaitForIdle();
  sgSetToolTipInfo("Compresor de tornillo\nCaudal 10 m3/min\nPresión 8 bar", nullptr, 0, 0, 0);
  // Lets the tooltip be laid out and painted before its window is captured.
  kv::WaitForIdle();
  EXPECT_TRUE(kv::CaptureWindow(tip.m_hWnd, kv::test::ScreenshotPath("cad_herr_tooltip.png")));
}

}  // namespace
