// The schema page inside the running program: the drawing's host window passes the engine's
// notifications to the project only in schema mode on this page, and the page's commands, keys,
// context menu and drop-down buttons work as a user meets them. Screenshots are written for a person.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Kelvora/Network/CuadroIncidencias.h"
#include "Kelvora/Network/Elemento.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/calculo/TramoTuberia.h"
#include "Kelvora/Network/elementos/ElmAparato.h"
#include "Kelvora/Network/elementos/ElmCompresor.h"
#include "Kelvora/Network/plano/UtilidadesPlano.h"
#include "Kelvora/Shell/esquema/ComandosEsquema.h"
#include "Kelvora/Shell/esquema/PageEsquema.h"
#include "Kelvora/Shell/tests/gui/ProgramaEnPrueba.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "Platform/Core/Shell.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/WxPch.h"
#include "Platform/Ui/WxPeer.h"
#include "Platform/Ui/WxText.h"

namespace {

using kvtest::ModalHookScope;

// Each test starts the whole program through EnLaPagina and works inside the callback, which gets
// the property sheet, the schema page and the project that the drawing code shares. The helpers
// insert symbols through the engine, send menu commands straight to the page, and move the real
// pointer and Control key with xdotool, so an X display with that tool is required. Elements are
// not created by the tests: inserting a symbol makes the host window tell the project, and the
// tests then look the element up by its entity id.
class Esquema : public kvtest::ProgramaEnPrueba {
 protected:
  // Runs cuerpo on the schema page of a new project.
  void EnLaPagina(const std::function<void(CPropSheet&, CPageEsquema&, CProntuario&)>& cuerpo) {
    CKelvora kelvora;
    Ejecutar(kelvora, {}, [&](CKelvora& aplicacion, CPropSheet& hoja) {
      // An ASSERT returns only from the lambda it stands in, so a failure in this setup skips
      // cuerpo but still lets Ejecutar go on to its own end.
      ASSERT_EQ(DameProyecto(), aplicacion.m_pProntuario) << "the network's code finds the program's project";
      ASSERT_TRUE(hoja.SetActivePage(kPaginaEsquema));
      kv::WaitForIdle();
      auto* pagina = dynamic_cast<CPageEsquema*>(hoja.GetPage(kPaginaEsquema));
      ASSERT_NE(pagina, nullptr);
      cuerpo(hoja, *pagina, *aplicacion.m_pProntuario);
      // A failed ASSERT inside cuerpo returns from cuerpo alone, so this reset is still reached
      // after a failing test body.
      aplicacion.m_pProntuario->m_bModificado = 0;  // closing asks nothing
    });
  }

  // Returns the engine's entity id, with 0 standing for a symbol that was not inserted. The
  // element for it, if one is made, comes from the engine's notification during this call.
  static DWORD Compresor(double x, double y) { return sgSimbolo("KVRF_COMPRESOR", x, y, 0.0, 1.0); }

  // SendMessage returns only when the handler has finished, so results can be checked on the next
  // line. A command that opens a modal dialog therefore needs its hook installed first, or the
  // test would wait inside the call.
  static void Comando(CWnd& pagina, UINT id) { pagina.SendMessage(WM_COMMAND, id, 0); }
  // The page's compressor, set by hand, feeding a consumer by one run: a network that calculates.
  static void RedQueCalcula(CProntuario& proyecto) {
    // The cast gives null both when the lookup finds nothing and when the element is of another
    // class, so one check covers both.
    auto* compresor = dynamic_cast<CElmCompresor*>(proyecto.BuscarElemento(Compresor(0, 0)));
    ASSERT_NE(compresor, nullptr);
    compresor->m_bValoresManuales = 1;
    // The supply of 1000 is twice the 500 the consumer takes below, so the compressor can feed it.
    compresor->m_dCaudalAportado = 1000;
    compresor->m_dPresionMaxima = 10;
    // The run goes from the compressor's insertion point to (5, 0), where the consumer is inserted
    // next; the shared coordinates are what join the three.
    ASSERT_GT(DibujarTramoTuberia(proyecto, {0, 0}, {5, 0}, kToleranciaTramo), 0);
    auto* toma = dynamic_cast<CElmAparato*>(proyecto.BuscarElemento(sgSimbolo("KVRF_CONECTOR", 5.0, 0.0, 0.0, 1.0)));
    ASSERT_NE(toma, nullptr);
    toma->m_dConsumo = 500;
  }

  // The pointer over the window's centre, as the user's hand puts it.
  static void PunteroSobre(const CWnd& ventana) {
    CRect rect;
    // GetWindowRect gives screen coordinates, which is what xdotool's mousemove expects without a
    // window argument.
    ventana.GetWindowRect(&rect);
    ASSERT_EQ(kv::RunProcess({"xdotool", "mousemove", std::to_string(rect.CenterPoint().x),
                              std::to_string(rect.CenterPoint().y)}, true).exitCode, 0);
    kv::WaitForIdle();
  }

  // A WM_KEYDOWN message carries no Control state, so the key has to be really down in the X
  // server. Each "keydown" needs its "keyup", otherwise Control stays held for whatever runs next.
  static void TeclaControl(const char* accion) {
    ASSERT_EQ(kv::RunProcess({"xdotool", accion, "Control_L"}, true).exitCode, 0);
    kv::WaitForIdle();
  }

  // The items of a popup menu as the user reads them: the text, or "-" for a separator.
  static std::vector<CString> Textos(CMenu& menu) {
    std::vector<CString> textos;
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
      CString texto;
      menu.GetMenuString(UINT(i), texto, MF_BYPOSITION);
      // An item id of 0 marks a separator; its text is replaced by "-" so that expected menus can
      // be written as plain lists.
      textos.push_back(menu.GetMenuItemID(i) == 0 ? CString("-") : texto);
    }
    return textos;
  }

  // The context menu a right click on the drawing shows, read instead of chosen from.
  static std::vector<CString> MenuContextual(CPageEsquema& pagina) {
    std::vector<CString> textos;
    // The hook stands in for showing the menu: it reads the items and returns 0, as if the user
    // had chosen nothing, so no command follows.
    auto anterior = kv::SetPopupMenuHook([&](CMenu& menu, CPoint) {
      textos = Textos(menu);
      return 0u;
    });
    // The message is handled before SendMessage returns, so textos is already filled afterwards;
    // it stays empty if no menu was asked for.
    pagina.SendMessage(WM_CONTEXTMENU, WPARAM(pagina.m_ctrlCad.m_hWnd), MAKELPARAM(100, 100));
    // The hook refers to the local textos, so it must be replaced before this function returns.
    kv::SetPopupMenuHook(std::move(anterior));
    return textos;
  }
};

TEST_F(Esquema, TheHostMakesElementsOnlyOnThisPageInSchemaMode) {
  // In these cases mode 1 is the schema and 2 the detail; pedido and actual are the requested and
  // current mode, and elemento says whether the project should gain an element.
  struct Caso {
    const char* nombre;
    int pagina, pedido, actual;
    bool elemento;
  };
  const Caso casos[] = {
      {"schema page, schema mode", kPaginaEsquema, 1, 1, true},
      {"schema page, detail mode", kPaginaEsquema, 2, 2, false},
      {"another page", kPaginaGeneral, 1, 1, false},
  };
  EnLaPagina([&](CPropSheet& hoja, CPageEsquema&, CProntuario& proyecto) {
    for (const Caso& caso : casos) {
      SCOPED_TRACE(caso.nombre);
      ASSERT_TRUE(hoja.SetActivePage(caso.pagina));
      // The modes are written after the page change, so the case's own values are in force when
      // the symbol is inserted.
      hoja.m_nModoDibujoPedido = caso.pedido;
      hoja.m_nModoDibujoActual = caso.actual;
      // Earlier cases leave their symbols in the drawing, so each case compares with counts taken
      // just before it. The entity count grows by 1 in all three, the element count only in the
      // first.
      const INT_PTR antes = proyecto.m_arrElementos.GetSize();
      const DWORD entidades = sgDameNumeroEntidades();
      ASSERT_NE(Compresor(2, 2), 0u);
      EXPECT_EQ(sgDameNumeroEntidades(), entidades + 1) << "the drawing takes the symbol";
      EXPECT_EQ(proyecto.m_arrElementos.GetSize(), antes + (caso.elemento ? 1 : 0));
      // Back to schema mode before the next case, or the end of the loop, changes the page.
      hoja.m_nModoDibujoPedido = hoja.m_nModoDibujoActual = 1;
    }
    ASSERT_TRUE(hoja.SetActivePage(kPaginaEsquema));
  });
}

TEST_F(Esquema, DeletingALineMarksTheProjectButRemovesNoElement) {
  EnLaPagina([&](CPropSheet&, CPageEsquema&, CProntuario& proyecto) {
    ASSERT_NE(Compresor(2, 2), 0u);
    // A plain line drawn through the engine, unlike a compressor symbol, has no element behind it.
    const DWORD linea = sgLinea(0.0, 0.0, 3.0, 0.0);
    ASSERT_NE(linea, 0u);
    // Both flags are set to the opposite of the expected result, and only after the drawing steps,
    // so the deletion alone can account for the change.
    proyecto.m_bModificado = 0;
    proyecto.m_bCalculado = 1;
    const INT_PTR elementos = proyecto.m_arrElementos.GetSize();
    sgSeleccionaEntidad(linea, 1, 0);
    sgBorraEntidadesSeleccionadas();
    EXPECT_EQ(proyecto.m_bModificado, 1);
    EXPECT_EQ(proyecto.m_bCalculado, 0);
    EXPECT_EQ(proyecto.m_arrElementos.GetSize(), elementos);
  });
}

TEST_F(Esquema, AnEditRequestWithNothingSelectedOpensNothing) {
  EnLaPagina([&](CPropSheet&, CPageEsquema& pagina, CProntuario&) {
    int abiertos = 0;
    // Were a dialog to open, the hook would count it and cancel it at once; without that, the
    // SendMessage below would not return.
    ModalHookScope gancho([&](CWnd& dialogo) {
      ++abiertos;
      static_cast<CDialog&>(dialogo).EndDialog(IDCANCEL);
    });
    pagina.m_ctrlCad.SendMessage(WM_SG_EDITARSELECCION, 0, 0);
    EXPECT_EQ(abiertos, 0);
  });
}

TEST_F(Esquema, TheFirstPaintGetsAHundredByHundredScrollArea) {
  // This test needs no program or project: it builds a frame and a drawing host of its own, so the
  // state before the first paint can still be seen.
  CWnd ventana;
  ASSERT_TRUE(ventana.CreateEx(0, "Frame", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 300, 200, nullptr, nullptr));
  CQ4cadWndCtrl host;
  ASSERT_TRUE(host.CreateEx(0, "OstrelaCADWndCtrl", "", WS_CHILD | WS_VISIBLE, 0, 0, 280, 180, ventana.m_hWnd, nullptr));
  // MM_TEXT is 1 and no mapping mode has the value 0, so 0 shows that no scroll size has been set
  // yet.
  EXPECT_EQ(host.GetMapMode(), 0);
  // Invalidate only marks the window as needing paint; the paint itself comes while WaitForIdle
  // runs the message loop.
  host.Invalidate();
  kv::WaitForIdle();
  EXPECT_EQ(host.GetMapMode(), MM_TEXT);
  EXPECT_EQ(host.GetTotalSize(), CSize(100, 100));
  // The child goes before its frame, while both C++ objects still exist.
  host.DestroyWindow();
  ventana.DestroyWindow();
}

TEST_F(Esquema, TheContextMenuRepeatsTheLastCommandOnce) {
  EnLaPagina([&](CPropSheet&, CPageEsquema& pagina, CProntuario&) {
    sgSeleccionaHerramienta(1);
    // Nine entries, as Textos returns them: separators are "-" and the shortcut follows a tab
    // inside the item's text.
    const std::vector<CString> propio = {"Unir con tuberías", "-", "Copiar\tCtrl+C", "Cortar\tCtrl+X", "Pegar\tCtrl+V",
                                         "-", "Propiedades...", "Rotar...", "Eliminar\tSupr"};
    EXPECT_EQ(MenuContextual(pagina), propio) << "no repeat item before a command";
    sgSeleccionaEntidad(Compresor(3, 3), 1, 0);
    Comando(pagina, ID_ROTAR);
    // The expected list is the page's own menu with two entries in front, the repeat item and a
    // separator: 11 in all.
    std::vector<CString> conRotar = propio;
    conRotar.insert(conRotar.begin(), {"Repetir Rotar", "-"});
    EXPECT_EQ(MenuContextual(pagina), conRotar);
    Comando(pagina, ID_MEDIR_DISTANCIA);
    // The same tool as at the start is chosen again, so the measuring command is no longer the
    // active tool when the menu is read.
    sgSeleccionaHerramienta(1);
    // Built from propio, not from conRotar: a menu that piled up its repeat items would have 13
    // entries instead of 11 and fail.
    std::vector<CString> conMedir = propio;
    conMedir.insert(conMedir.begin(), {"Repetir Medir distancia", "-"});
    EXPECT_EQ(MenuContextual(pagina), conMedir) << "replaced, not added";
  });
}

TEST_F(Esquema, CtrlRightMovesTheTemplateAndRightGoesToTheDrawing) {
  EnLaPagina([&](CPropSheet& hoja, CPageEsquema& pagina, CProntuario& proyecto) {
    const DWORD capaPlantilla = sgDameIdenCapa(kCapaPlantilla);
    ASSERT_NE(capaPlantilla, 0u);
    // The call returns the layer that was current until now. It is restored after the line is
    // drawn, so that the compressor does not land on the template layer and move with it.
    const DWORD capaAntes = sgAsignaCapaActual(capaPlantilla);
    const DWORD plantilla = sgLinea(0.0, 0.0, 4.0, 3.0);
    sgAsignaCapaActual(capaAntes);
    // The line was drawn directly by the engine, so the project has to be told by hand that it has
    // a template.
    proyecto.m_nFlags |= kFlagPlantilla;
    const DWORD compresor = Compresor(6, 6);
    ASSERT_TRUE(plantilla && compresor);
    sgSeleccionaEntidad(compresor, 1, 0);
    // Reads the x of an entity's point 0, enough to measure a sideways move.
    auto x = [](DWORD id) {
      double px = 0, py = 0;
      sgDamePunto(id, 0, &px, &py);
      return px;
    };
    const double plantillaX = x(plantilla), compresorX = x(compresor);
    PunteroSobre(pagina.m_ctrlCad);
    // The message is handed straight to PreTranslateMessage and never queued, so it holds only the
    // plain Right key; whether Control counts depends on the real key state.
    MSG derecha{pagina.m_ctrlCad.m_hWnd, WM_KEYDOWN, VK_RIGHT, 1, 0, {0, 0}};
    TeclaControl("keydown");
    // EXPECT rather than ASSERT matters here: the test goes on after a failure and still releases
    // Control on the next line.
    EXPECT_TRUE(hoja.PreTranslateMessage(&derecha));
    TeclaControl("keyup");
    EXPECT_NEAR(x(plantilla), plantillaX + 0.05, 1e-9) << "Ctrl+Right moves the template";
    EXPECT_DOUBLE_EQ(x(compresor), compresorX);
    // The same message again, now with Control up: the template must stay at its 0.05 shift and
    // only the selected compressor may move.
    EXPECT_TRUE(hoja.PreTranslateMessage(&derecha));
    EXPECT_NEAR(x(plantilla), plantillaX + 0.05, 1e-9);
    EXPECT_GT(x(compresor), compresorX) << "Right goes to the drawing, which moves the selection";
  });
}

TEST_F(Esquema, AMovedSymbolTakesItsElementsLabels) {
  EnLaPagina([&](CPropSheet& hoja, CPageEsquema& pagina, CProntuario& proyecto) {
    const DWORD compresor = Compresor(6, 6);
    CElemento* elemento = proyecto.BuscarElemento(compresor);
    ASSERT_NE(elemento, nullptr);
    const DWORD rotulo = sgTexto(6.0, 8.0, 6, "CMP01", 0.2, 0.0);
    ASSERT_NE(rotulo, 0u);
    // The text is attached to the element by hand. This link is what makes it follow, since only
    // the symbol is selected below.
    elemento->m_arrRotulos.Add(rotulo);
    sgSeleccionaEntidad(compresor, 1, 0);
    double antes[2] = {}, despues[2] = {}, simboloAntes[2] = {}, simboloDespues[2] = {};
    sgDamePunto(rotulo, 0, &antes[0], &antes[1]);
    sgDamePunto(compresor, 0, &simboloAntes[0], &simboloAntes[1]);
    PunteroSobre(pagina.m_ctrlCad);
    MSG derecha{pagina.m_ctrlCad.m_hWnd, WM_KEYDOWN, VK_RIGHT, 1, 0, {0, 0}};
    EXPECT_TRUE(hoja.PreTranslateMessage(&derecha));
    sgDamePunto(rotulo, 0, &despues[0], &despues[1]);
    sgDamePunto(compresor, 0, &simboloDespues[0], &simboloDespues[1]);
    // Checked first because with no movement the comparison below would be 0 against 0 and prove
    // nothing.
    ASSERT_GT(simboloDespues[0], simboloAntes[0]);
    // The step itself is not fixed here; the label only has to cover the same distance as its
    // symbol.
    EXPECT_NEAR(despues[0] - antes[0], simboloDespues[0] - simboloAntes[0], 1e-9);
    EXPECT_NEAR(despues[1], antes[1], 1e-9);
    EXPECT_EQ(proyecto.m_bModificado, 1);
  });
}

TEST_F(Esquema, ZoomAllWithoutASelectionShowsThePlanWithATenthAround) {
  EnLaPagina([&](CPropSheet&, CPageEsquema& pagina, CProntuario& proyecto) {
    ASSERT_TRUE(Compresor(10, 10) && Compresor(50, 30));
    CDWordArray capas;
    const int sinRejilla = 0, soloVisibles = 1;
    proyecto.DameCapasEsquema(capas, &sinRejilla, &soloVisibles);
    // DameExtensionCapas fills these in the order left, top, right, bottom, which the argument
    // list must follow.
    double xmin = 0, ymax = 0, xmax = 0, ymin = 0;
    ASSERT_TRUE(DameExtensionCapas(capas, xmin, ymax, xmax, ymin));
    Comando(pagina, ID_ZOOM_TODO);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_TRUE(sgGetCurrentZoomRect(&x1, &y1, &x2, &y2));
    // The limits use 0.09 instead of 0.1 to leave room for rounding to pixels. For a plan 40 wide
    // starting at 10, the view must begin at 6.4 or less, where an exact tenth would give 6.
    const double ancho = xmax - xmin, alto = ymax - ymin;
    // Sorting the corners makes the checks independent of which two opposite corners the engine
    // returns.
    const double izquierda = std::min(x1, x2), derecha = std::max(x1, x2);
    const double abajo = std::min(y1, y2), arriba = std::max(y1, y2);
    // The view keeps its own proportions, so one direction may show more; neither shows less.
    EXPECT_LE(izquierda, xmin - 0.09 * ancho);
    EXPECT_GE(derecha, xmax + 0.09 * ancho);
    EXPECT_LE(abajo, ymin - 0.09 * alto);
    EXPECT_GE(arriba, ymax + 0.09 * alto);
    // Centred on the plan, and tight in at least one direction, to a pixel or two.
    EXPECT_NEAR((izquierda + derecha) / 2, (xmin + xmax) / 2, 1e-2 * ancho);
    EXPECT_NEAR((abajo + arriba) / 2, (ymin + ymax) / 2, 1e-2 * alto);
    // A tenth on both sides makes the view 1.2 times the plan, so 40 becomes 48. One direction has
    // to match within a hundredth of the plan's size; the other may be larger because of the
    // window's shape.
    const bool ajustado = std::abs((derecha - izquierda) - 1.2 * ancho) < 1e-2 * ancho ||
                          std::abs((arriba - abajo) - 1.2 * alto) < 1e-2 * alto;
    EXPECT_TRUE(ajustado) << izquierda << " " << abajo << " " << derecha << " " << arriba;
  });
}

TEST_F(Esquema, EnterGoesToTheClickedDrawingAndNeverEndsTheProgram) {
  EnLaPagina([&](CPropSheet& hoja, CPageEsquema& pagina, CProntuario&) {
    PunteroSobre(pagina.m_ctrlCad);
    // A real click, not a message, so that the focus moves the way it does for a user.
    ASSERT_EQ(kv::RunProcess({"xdotool", "click", "1"}, true).exitCode, 0);
    kv::WaitForIdle();
    EXPECT_EQ(::GetFocus(), pagina.m_ctrlCad.m_hWnd) << "the clicked drawing takes the keyboard";
    // A dialog's key handling asks the focused control for this code; claiming all keys keeps
    // Enter from being turned into the default button.
    EXPECT_EQ(pagina.m_ctrlCad.SendMessage(WM_GETDLGCODE) & DLGC_WANTALLKEYS, LRESULT(DLGC_WANTALLKEYS));
    // Enter is tried with the focus on the drawing and then on the sheet itself, where no control
    // of the page can claim the key first.
    for (CWnd* foco : {static_cast<CWnd*>(&pagina.m_ctrlCad), static_cast<CWnd*>(&hoja)}) {
      foco->SetFocus();
      ASSERT_EQ(kv::RunProcess({"xdotool", "key", "Return"}, true).exitCode, 0);
      kv::WaitForIdle();
      EXPECT_TRUE(::IsWindow(hoja.m_hWnd) && hoja.IsWindowVisible()) << "Enter closed the program";
    }
  });
}

TEST_F(Esquema, TheGridSizeRebuildsThePipeDropDown) {
  EnLaPagina([&](CPropSheet&, CPageEsquema& pagina, CProntuario& proyecto) {
    // Read afresh at each check, because the grid commands replace the button's menu. Menus are
    // compared by handle, so the button must hold the page's own submenu and not one that looks
    // the same.
    auto menuTuberias = [&] { return pagina.m_barEsquema.GetButtonMenu(kBotonTuberias); };
    auto submenu = [&](int indice) { return pagina.m_menuDesplegables.GetSubMenu(indice)->m_hMenu; };
    // The drop-down depends on two settings: coarse grid with length type 0 gives C1T4, fine grid
    // with type 0 gives C05T4, and coarse grid with type 1 gives C1T6.
    ASSERT_EQ(proyecto.m_nTipoLongTub, 0);
    Comando(pagina, ID_CUADRICULA_METRO);
    EXPECT_FALSE(proyecto.m_nFlags & kFlagRejillaFina);
    EXPECT_EQ(menuTuberias(), submenu(kMenuTuberiaC1T4));
    // The button is moved off the plain pipe first, so that the next grid command has something to
    // reset.
    pagina.AsignarBotonDesplegable(kBotonTuberias, ID_TUBO_FLEXIBLE);
    EXPECT_EQ(pagina.m_barEsquema.GetItemID(kBotonTuberias), UINT(ID_TUBO_FLEXIBLE));
    Comando(pagina, ID_CUADRICULA_MEDIO_METRO);
    EXPECT_TRUE(proyecto.m_nFlags & kFlagRejillaFina);
    EXPECT_EQ(menuTuberias(), submenu(kMenuTuberiaC05T4));
    EXPECT_EQ(pagina.m_barEsquema.GetItemID(kBotonTuberias), UINT(ID_TUBERIA)) << "back to the plain pipe";
    // Setting the field changes no menu by itself; the grid command after it rebuilds the
    // drop-down from both settings.
    proyecto.m_nTipoLongTub = 1;
    Comando(pagina, ID_CUADRICULA_METRO);
    EXPECT_EQ(menuTuberias(), submenu(kMenuTuberiaC1T6)) << "the 6 m pipes stay with the length setting";
  });
}

TEST_F(Esquema, F6TogglesTooltipsAndKeepsTheProjectState) {
  EnLaPagina([&](CPropSheet&, CPageEsquema& pagina, CProntuario& proyecto) {
    // The two flags always hold opposite values, so the two passes check each of them at 0 and at
    // 1. Two presses also leave the tool tips as they were found.
    for (const int modificado : {0, 1}) {
      proyecto.m_bModificado = modificado;
      proyecto.m_bCalculado = 1 - modificado;
      const int tooltips = sgEstadoGFlag(0x8000);
      MSG f6{pagina.m_ctrlCad.m_hWnd, WM_KEYDOWN, VK_F6, 1, 0, {0, 0}};
      EXPECT_TRUE(pagina.PreTranslateMessage(&f6));
      // Both sides are reduced to true or false, since the engine may return any non-zero number
      // for a set flag.
      EXPECT_NE(sgEstadoGFlag(0x8000) != 0, tooltips != 0);
      EXPECT_EQ(proyecto.m_bModificado, modificado);
      EXPECT_EQ(proyecto.m_bCalculado, 1 - modificado);
    }
  });
}

// With tool tips on, the pointer resting on a run of a calculated network shows the run's data
// and results, as the element tells them, beside the pointer.
TEST_F(Esquema, TheToolTipOverAnElementShowsItsDataAndResults) {
  EnLaPagina([&](CPropSheet&, CPageEsquema& pagina, CProntuario& proyecto) {
    // Calculating can open a report, which would block the command; the hook answers it with OK.
    ModalHookScope gancho([&](CWnd& dialogo) { static_cast<CDialog&>(dialogo).EndDialog(IDOK); });
    // The helper's own ASSERTs return only from the helper, so this wrapper is needed to stop the
    // test when the network could not be built.
    ASSERT_NO_FATAL_FAILURE(RedQueCalcula(proyecto));
    Comando(pagina, ID_CALCULAR);
    ASSERT_EQ(proyecto.m_bCalculado, 1);
    // The command toggles, so it is sent only when the flag is off; sent blindly it could turn the
    // tips off.
    if (!sgEstadoGFlag(0x8000)) Comando(pagina, ID_VER_TOOLTIPS);
    ASSERT_TRUE(sgEstadoGFlag(0x8000));
    // The run across the middle of the drawing's window, where the user's hand rests.
    sgZoomVentana(0, 2.5, 5, -2.5);
    kv::WaitForIdle();
    // The tip is recognised as a visible top-level window with a line break in its title, which
    // ordinary window titles do not have.
    const auto consejo = [&]() -> wxTopLevelWindow* {
      for (wxWindow* ventana : wxTopLevelWindows)
        if (auto* tope = dynamic_cast<wxTopLevelWindow*>(ventana); tope && tope->IsShown() && tope->GetTitle().Contains("\n"))
          return tope;
      return nullptr;
    };
    // With no such window beforehand, one found later must have been opened by the pointer.
    ASSERT_EQ(consejo(), nullptr);
    CRect dibujo;
    pagina.m_ctrlCad.GetWindowRect(&dibujo);
    // Onto the run, then along it: the tip shows by the point where the run was met.
    const CPoint encuentro = dibujo.CenterPoint() - CSize(20, 0);
    for (const CPoint& punto : {encuentro, dibujo.CenterPoint()}) {
      ASSERT_EQ(kv::RunProcess({"xdotool", "mousemove", std::to_string(punto.x), std::to_string(punto.y)}, true).exitCode, 0);
    }
    // The tip may come with a delay. The result of the wait is not used, as the search is repeated
    // and checked just below.
    kv::WaitUntil([&] { return consejo() != nullptr; });
    wxTopLevelWindow* mostrado = consejo();
    ASSERT_NE(mostrado, nullptr) << "no tool tip over the run";
    // The text of the run under the pointer, as the element tells it: its name, then its data and
    // results, a line each.
    CString texto = kv::FromWx(mostrado->GetTitle());
    // Line ends are made the same on both sides, since a window title and an element's text may
    // differ in them.
    texto.Replace("\r\n", "\n");
    const CElemento* tramo = nullptr;
    // Which conduit lies under the pointer is not known in advance, so the shown text is compared
    // with that of each one; empty slots and elements that are no conduit are passed over.
    for (INT_PTR i = 0; i < proyecto.m_arrElementos.GetSize(); ++i) {
      const CElemento* elemento = proyecto.m_arrElementos[i];
      if (!elemento || !elemento->EsConducto()) continue;
      CString esperado = elemento->DameTextoResultados();
      esperado.Replace("\r\n", "\n");
      if (esperado == texto) tramo = elemento;
    }
    ASSERT_NE(tramo, nullptr) << texto;
    EXPECT_EQ(texto.Find(tramo->DameNombre() + "\n"), 0);
    // Looks for a second line break after the first, so the name must be followed by at least two
    // more lines. With a single break Find gives -1 and the check fails.
    EXPECT_GT(texto.Find("\n", texto.Find("\n") + 1), 0) << "results under the name";
    // Beside the pointer where it met the run.
    const wxPoint donde = mostrado->GetPosition();
    // The tip's corner is expected 16 pixels right of and below the meeting point, give or take 4;
    // measured from the final pointer position, x would be 20 off.
    EXPECT_NEAR(donde.x, encuentro.x + 16, 4);
    EXPECT_NEAR(donde.y, encuentro.y + 16, 4);
    const std::string captura = kv::test::ScreenshotPath("kelvora_tooltip_tramo.png");
    ASSERT_TRUE(kv::CaptureWidget(mostrado, captura));
    // Drawn, not a bare window: a light top fading to a darker bottom, and dark text on it.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    const wxImage imagen(wxString::FromUTF8(captura), wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(imagen.IsOk());
    // The sum of the three channels, from 0 for black to 765 for white.
    auto brillo = [&](int x, int y) { return imagen.GetRed(x, y) + imagen.GetGreen(x, y) + imagen.GetBlue(x, y); };
    // Three pixels in from the right edge, so the background is sampled and not the outermost
    // border.
    const int derecha = imagen.GetWidth() - 3;
    EXPECT_GT(brillo(derecha, 2), brillo(derecha, imagen.GetHeight() - 3) + 20) << captura;
    // Starts at the brightest possible value and falls to the darkest pixel found. Below 384, half
    // the scale, something darker than mid grey has been drawn.
    int oscuro = 255 * 3;
    for (int y = 0; y < imagen.GetHeight(); ++y)
      for (int x = 0; x < imagen.GetWidth(); ++x) oscuro = std::min(oscuro, brillo(x, y));
    EXPECT_LT(oscuro, 3 * 128) << "no text in " << captura;
    EXPECT_TRUE(kv::CaptureWindow(pagina.m_ctrlCad.m_hWnd, kv::test::ScreenshotPath("kelvora_tooltip_esquema.png")));
  });
}

TEST_F(Esquema, ZoomAllWithASelectionShowsTheSelection) {
  EnLaPagina([&](CPropSheet&, CPageEsquema& pagina, CProntuario&) {
    // Both symbols are on the plan, but only the near one is selected; a view of the whole plan
    // would reach x = 80 and fail the last check.
    const DWORD cerca = Compresor(1, 1), lejos = Compresor(80, 60);
    ASSERT_TRUE(cerca && lejos);
    sgSeleccionaEntidad(cerca, 1, 0);
    Comando(pagina, ID_ZOOM_TODO);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_TRUE(sgGetCurrentZoomRect(&x1, &y1, &x2, &y2));
    EXPECT_LT(x1, 1.0);
    EXPECT_GT(x2, 1.0);
    EXPECT_LT(x2, 80.0) << "the far compressor is outside the view";
  });
}

TEST_F(Esquema, CalcularSetsTheCalculatedFlagAndKeepsAnEmptyIncidencesWindowHidden) {
  EnLaPagina([&](CPropSheet&, CPageEsquema& pagina, CProntuario& proyecto) {
    int informes = 0;
    ModalHookScope gancho([&](CWnd& dialogo) {
      ++informes;
      static_cast<CDialog&>(dialogo).EndDialog(IDOK);
    });
    // A consumer with nothing to feed it.
    ASSERT_NE(sgSimbolo("KVRF_CONECTOR", 4.0, 4.0, 0.0, 1.0), 0u);
    // Set beforehand, so that the failed calculation has to clear it.
    proyecto.m_bCalculado = 1;
    Comando(pagina, ID_CALCULAR);  // no compressor: the calculation fails, its report says so
    EXPECT_EQ(proyecto.m_bCalculado, 0);
    EXPECT_EQ(informes, 1);
    CCuadroIncidencias* cuadro = proyecto.DameCuadroIncidencias();
    ASSERT_NE(cuadro, nullptr) << "the page made the window";
    // The failure is told in the report dialog and not in the list, so the list is empty and its
    // window has no reason to show.
    EXPECT_EQ(cuadro->DameNumeroIncidencias(), 0);
    auto* ventana = dynamic_cast<CWnd*>(cuadro);
    ASSERT_NE(ventana, nullptr);
    EXPECT_FALSE(ventana->IsWindowVisible());
  });
}

TEST_F(Esquema, CalcularOfANetworkThatComputesSetsTheCalculatedFlag) {
  EnLaPagina([&](CPropSheet&, CPageEsquema& pagina, CProntuario& proyecto) {
    ModalHookScope gancho([&](CWnd& dialogo) { static_cast<CDialog&>(dialogo).EndDialog(IDOK); });
    ASSERT_NO_FATAL_FAILURE(RedQueCalcula(proyecto));
    // Cleared after the network is built, so the 1 expected below can come only from the command.
    proyecto.m_bCalculado = 0;
    Comando(pagina, ID_CALCULAR);
    EXPECT_EQ(proyecto.m_bCalculado, 1);
  });
}

// The grid, results table and labelling commands open their dialogs on the project's values; OK
// gives the project back what they show.
TEST_F(Esquema, TheGridTableAndLabelCommandsOpenTheirDialogs) {
  EnLaPagina([&](CPropSheet&, CPageEsquema& pagina, CProntuario& proyecto) {
    std::vector<CString> titulos;
    ModalHookScope gancho([&](CWnd& dialogo) {
      CString titulo;
      dialogo.GetWindowText(titulo);
      titulos.push_back(titulo);
      kv::WaitForIdle();
      // The title is already stored at this point, so the pictures are numbered from 1 in the
      // order the dialogs open.
      const std::string captura = "kelvora_esquema_opcion_" + std::to_string(titulos.size()) + ".png";
      EXPECT_TRUE(kv::CaptureWindow(dialogo.m_hWnd, kv::test::ScreenshotPath(captura.c_str())));
      // Sent as a click on the OK button, so the dialog's own OK handling runs and its values go
      // back to the project; EndDialog alone would close it without that step.
      dialogo.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
    });
    proyecto.m_dRejillaAncho = 30;
    proyecto.m_bModificado = 0;
    Comando(pagina, ID_CONFIGURAR_ENTRAMADO);
    EXPECT_EQ(proyecto.m_dRejillaAncho, 30);
    EXPECT_EQ(proyecto.m_bModificado, 1);
    // Set again before each of the next two commands, since accepting either dialog has to clear
    // it.
    proyecto.m_bCalculado = 1;
    Comando(pagina, ID_CONFIGURAR_TABLA);
    EXPECT_EQ(proyecto.m_bCalculado, 0);
    proyecto.m_bCalculado = 1;
    const int completa = proyecto.m_nFlags & kFlagRotulacionCompleta;
    Comando(pagina, ID_CONFIGURAR_ROTULACION);
    EXPECT_EQ(proyecto.m_bCalculado, 0);
    EXPECT_EQ(proyecto.m_nFlags & kFlagRotulacionCompleta, completa);
    // Comparing the whole list also proves that each command opened exactly one dialog, in this
    // order.
    EXPECT_EQ(titulos, (std::vector<CString>{"Configuración del entramado", "Configuración de tabla de resultados",
                                             "Configuración de la rotulación"}));
  });
}

TEST_F(Esquema, ThePageWithANetworkAndItsReadings) {
  EnLaPagina([&](CPropSheet& hoja, CPageEsquema& pagina, CProntuario&) {
    ASSERT_NE(Compresor(2, 4), 0u);
    // The compressor stands at x = 2, the three pipes at 3, 7 and 11, and the connector at 15, all
    // at y = 4.
    double x = 3.0;
    for (int i = 0; i < 3; ++i) {
      const DWORD tubo = sgSimbolo("KVRF_TUB40_01M", x, 4.0, 0.0, 1.0);
      ASSERT_NE(tubo, 0u);
      x += 4.0;
    }
    ASSERT_NE(sgSimbolo("KVRF_CONECTOR", x, 4.0, 0.0, 1.0), 0u);
    Comando(pagina, ID_ZOOM_TODO);
    PunteroSobre(pagina.m_ctrlCad);
    CRect host;
    pagina.m_ctrlCad.GetClientRect(&host);
    // The position is in client coordinates. After the zoom the window's centre lies amid the
    // network, well away from x = 0 and y = 0, so a reading of "0" would mean the panes were not
    // updated.
    pagina.m_ctrlCad.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(host.Width() / 2, host.Height() / 2));
    // Idle processing refreshes the status bar; sending the message by hand makes it happen now.
    pagina.SendMessage(WM_KICKIDLE, 0, 0);
    kv::WaitForIdle();
    EXPECT_EQ(pagina.m_barEstado.GetItemID(1), UINT(ID_INDICADOR_LONGITUD));
    EXPECT_NE(pagina.m_barEstado.GetPaneText(2), "0") << "X follows the cursor";
    EXPECT_NE(pagina.m_barEstado.GetPaneText(3), "0") << "Y follows the cursor";
    EXPECT_TRUE(kv::CaptureWindow(hoja.m_hWnd, kv::test::ScreenshotPath("kelvora_esquema_red.png")));
  });
}

}  // namespace
