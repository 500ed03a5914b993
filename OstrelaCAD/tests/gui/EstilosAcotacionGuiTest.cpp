// The dimension-style dialogs and the elevation dialog with real widgets: every page and dialog is
// written to a screenshot for a person to look at, and what is typed or chosen reaches the styles.
#include <gtest/gtest.h>

#include <functional>

#include "OstrelaCAD/Engine/DialogosMotor.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/CotaLineal.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/Q4Hatch.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Tools/ChooseColorButton.h"
#include "OstrelaCAD/Tools/DlgEstiloAcotacion.h"
#include "OstrelaCAD/Tools/DlgForzarCota.h"
#include "OstrelaCAD/Tools/DlgTablaEstilosAcotacion.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaCAD/tests/gui/MarcoMotorFixture.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::ModalHookScope;
using kv::test::ScreenshotPath;

// Drives the style sheet, the style table dialog and the elevation dialog from inside their modal
// loops. A hook installed beforehand receives each window as it opens, types and presses in it,
// and ends by pressing the button that closes it, because the call that opened the dialog returns
// only then. The outcome is checked after that return, on the style, the table or the dialog
// object. The tests share the engine's style table and the sheet's static last page, so SetUp
// brings both to a known start.
class GuiEstilosAcotacionTest : public cadtest::MarcoMotorTest {
 protected:
  GuiEstilosAcotacionTest() : MarcoMotorTest(CPoint(300, 200)) {}
  void SetUp() override {
    MarcoMotorTest::SetUp();
    capa = motor->NuevaCapa("Cotas", 0);
    // The styles of earlier tests go: the table holds "Estándar" alone, current.
    motor->m_estilosAcotacion.Vaciar();
    // Cleared by hand so that no pointer to a style of the emptied table survives. The tests
    // dereference pEstiloActual straight away and count on the next call having set it.
    motor->m_estilosAcotacion.pEstiloActual = nullptr;
    motor->m_estilosAcotacion.AseguraEstiloEstandar();
    // The value is static and outlives each sheet, and the next sheet opens on it. A test that
    // needs another first page sets it after SetUp.
    CDlgEstiloAcotacion::s_ultimaPagina = 0;
  }
  static void Foto(HWND ventana, const char* nombre) {
    // Pending painting and idle updates are drained first, or the picture could show the window
    // before its last change.
    kv::WaitForIdle();
    // Not a fatal assertion: a failed capture fails the test but lets the caller go on to the
    // button that closes the dialog.
    EXPECT_TRUE(kv::CaptureWindow(ventana, ScreenshotPath(nombre)));
  }
  // Gives the text as displayed. Callers that want a number pass it through nuConvertIntlStrToFlt,
  // so they compare values and not the digits shown.
  static CString TextoDe(CWnd& ventana, int id) {
    CString texto;
    ventana.GetDlgItemText(id, texto);
    return texto;
  }
  // Runs the sheet on the style; the hook acts on it once it is shown.
  bool EditaEstilo(CEstiloAcotacion& estilo, const std::function<void(CDlgEstiloAcotacion&)>& accion) {
    // The cast relies on the sheet being the one dialog this hook meets; message boxes are
    // answered by a MessageBoxScript instead. Actions that open further dialogs need a hook that
    // tells the windows apart, as the table test has.
    ModalHookScope hook([&](CWnd& ventana) {
      kv::WaitForIdle();
      accion(static_cast<CDlgEstiloAcotacion&>(ventana));
    });
    // True when the sheet was accepted, false when it was cancelled. The hook stays installed
    // until this returns, so what the lambda captured by reference is still alive when it runs.
    return estilo.Editar(motor->m_estilosAcotacion, &marco);
  }

  CCapa* capa = nullptr;
};

// One sheet takes the whole sequence because a refused OK leaves it open on the page with the bad
// value; the last OK, with 15 degrees and 15 decimals, closes it.
TEST_F(GuiEstilosAcotacionTest, TheSheetShowsEveryPageAndTakesTheAngleInDegrees) {
  CEstiloAcotacion& estandar = *motor->m_estilosAcotacion.pEstiloActual;
  const bool aceptado = EditaEstilo(estandar, [&](CDlgEstiloAcotacion& hoja) {
    EXPECT_EQ(hoja.GetActiveIndex(), 0);
    EXPECT_FALSE(hoja.m_general.GetDlgItem(cad::IDC_NOMBRE_ESTILO)->IsWindowEnabled());  // "Estándar" keeps its name
    // Indexed by page number below, so there has to be a name for each page the sheet holds.
    const char* nombres[] = {"cad-estilo-general.png", "cad-estilo-extremos.png", "cad-estilo-texto.png",
                             "cad-estilo-lineas-cota.png", "cad-estilo-referencia.png"};
    for (int i = 0; i < hoja.GetPageCount(); ++i) {
      // A fatal assertion in here leaves the lambda and not the test; the body goes on once Editar
      // returns.
      ASSERT_TRUE(hoja.SetActivePage(i));
      Foto(hoja.m_hWnd, nombres[i]);
    }
    ASSERT_TRUE(hoja.SetActivePage(1));
    // The page shows degrees while the style holds radians: 15 here is 15·π/180 =
    // 0.2617993877991494 in dAnguloExtremo.
    EXPECT_EQ(nuConvertIntlStrToFlt(TextoDe(hoja.m_extremos, cad::IDC_ANGULO_EXTREMO)), 15);
    // Out of range: the framework's message, and the sheet stays on the page.
    for (double refusado : {4.9, 150.1}) {
      // A new script for each value, so that the count of boxes covers this attempt alone.
      kv::MessageBoxScript cajas;
      cajas.Answer(IDOK);
      hoja.m_extremos.SetDlgItemText(cad::IDC_ANGULO_EXTREMO, nuConvertFltToIntlStr(refusado, 1, 2));
      hoja.PressButton(PSBTN_OK);
      EXPECT_EQ(cajas.Boxes().size(), 1u) << refusado;
      // A refused OK may neither destroy the sheet nor move it to another page.
      EXPECT_TRUE(IsWindow(hoja.m_hWnd));
      EXPECT_EQ(hoja.GetActiveIndex(), 1);
    }
    // The box still holds 150.1 and a page is validated when it is left, so a valid angle has to
    // go back before changing to page 2.
    hoja.m_extremos.SetDlgItemText(cad::IDC_ANGULO_EXTREMO, nuConvertFltToIntlStr(15, 1, 2));
    ASSERT_TRUE(hoja.SetActivePage(2));
    {
      kv::MessageBoxScript cajas;
      cajas.Answer(IDOK);
      // 16 is refused here and 15 is accepted below, which fixes the highest number of decimals at
      // 15.
      hoja.m_texto.SetDlgItemText(cad::IDC_DECIMALES, "16");
      hoja.PressButton(PSBTN_OK);
      EXPECT_EQ(cajas.Boxes().size(), 1u);
      EXPECT_EQ(hoja.GetActiveIndex(), 2);
    }
    hoja.m_texto.SetDlgItemText(cad::IDC_DECIMALES, "15");
    hoja.PressButton(PSBTN_OK);
  });
  EXPECT_TRUE(aceptado);
  // Compared exactly: the typed 15 has to convert to this very double, not to one close to it.
  EXPECT_EQ(estandar.dAnguloExtremo, 0.2617993877991494);
  EXPECT_EQ(estandar.nDecimales, 15);
  // OK was pressed on page 2 and the sheet recorded it; the second sheet below depends on this
  // value.
  EXPECT_EQ(CDlgEstiloAcotacion::s_ultimaPagina, 2);

  // The next sheet opens on the page this one closed on; cancelled, the style stays.
  const bool otraVez = EditaEstilo(estandar, [&](CDlgEstiloAcotacion& hoja) {
    EXPECT_EQ(hoja.GetActiveIndex(), 2);
    hoja.m_texto.CheckDlgButton(cad::IDC_SUPRIMIR_TEXTO, BST_CHECKED);
    hoja.PressButton(PSBTN_CANCEL);
  });
  EXPECT_FALSE(otraVez);
  // The tick reached the page's check box only, and cancelling never carried it to the style.
  EXPECT_EQ(estandar.bSuprimirTexto, 0);
}

// The name is checked at two moments: on leaving the page, tried with a name already taken, and on
// OK, tried with an empty one. Both times the sheet has to stay open so that the next name can be
// typed.
TEST_F(GuiEstilosAcotacionTest, ANameAnotherStyleHasIsRefusedOnLeavingGeneral) {
  CTablaEstilosAcotacion& tabla = motor->m_estilosAcotacion;
  // NuevoEstilo returns an id, which BuscarEstilo turns into the style. A second style is needed
  // because the name box is disabled for "Estándar".
  CEstiloAcotacion* otro = tabla.BuscarEstilo(tabla.NuevoEstilo(0));
  const bool aceptado = EditaEstilo(*otro, [&](CDlgEstiloAcotacion& hoja) {
    kv::MessageBoxScript cajas;
    cajas.Answer(IDOK).Answer(IDOK);
    hoja.m_general.SetDlgItemText(cad::IDC_NOMBRE_ESTILO, cad::kNombreEstiloEstandar);
    EXPECT_FALSE(hoja.SetActivePage(1));
    EXPECT_EQ(hoja.GetActiveIndex(), 0);
    hoja.m_general.SetDlgItemText(cad::IDC_NOMBRE_ESTILO, "");
    hoja.PressButton(PSBTN_OK);
    // Fatal because the two texts are indexed next; they come in the order of the attempts.
    ASSERT_EQ(cajas.Boxes().size(), 2u);
    EXPECT_NE(cajas.Texts()[0].Find("Ya existe un estilo de acotación con nombre 'Estándar'"), -1);
    EXPECT_NE(cajas.Texts()[1].Find("Introduzca un nombre"), -1);
    hoja.m_general.SetDlgItemText(cad::IDC_NOMBRE_ESTILO, "Planta");
    hoja.PressButton(PSBTN_OK);
  });
  EXPECT_TRUE(aceptado);
  EXPECT_STREQ(otro->strNombre.GetString(), "Planta");
  // Shown as 0.063 and not retyped: kept whole.
  EXPECT_EQ(otro->dDesfaseOrigen, 0.0625);
}

// The sheet opened on a later page: "Aceptar" still checks the name of the page never shown.
TEST_F(GuiEstilosAcotacionTest, TheNameIsCheckedOnOkWhenGeneralWasNeverShown) {
  CTablaEstilosAcotacion& tabla = motor->m_estilosAcotacion;
  CEstiloAcotacion* otro = tabla.BuscarEstilo(tabla.NuevoEstilo(0));
  // Emptied directly on the style, so the sheet opens with a name it would not have accepted.
  otro->strNombre.Empty();
  CDlgEstiloAcotacion::s_ultimaPagina = 3;
  const bool aceptado = EditaEstilo(*otro, [&](CDlgEstiloAcotacion& hoja) {
    EXPECT_EQ(hoja.GetActiveIndex(), 3);
    // A page has no window until it is first shown, so at this point there is no name box to read.
    EXPECT_EQ(hoja.m_general.m_hWnd, nullptr);
    kv::MessageBoxScript cajas;
    cajas.Answer(IDOK);
    hoja.PressButton(PSBTN_OK);
    ASSERT_EQ(cajas.Boxes().size(), 1u);
    EXPECT_NE(cajas.Texts()[0].Find("Introduzca un nombre"), -1);
    // The refusal brought up the page at fault, which also created its window; the name can be
    // typed below only because of that.
    EXPECT_EQ(hoja.GetActiveIndex(), 0);
    hoja.m_general.SetDlgItemText(cad::IDC_NOMBRE_ESTILO, "Alzado");
    hoja.PressButton(PSBTN_OK);
  });
  EXPECT_TRUE(aceptado);
  EXPECT_STREQ(otro->strNombre.GetString(), "Alzado");
}

// The pickers of the pages show the style's values and hand back what is picked from their menus.
TEST_F(GuiEstilosAcotacionTest, ThePickersCarryTheStylesDrawValues) {
  CEstiloAcotacion& estandar = *motor->m_estilosAcotacion.pEstiloActual;
  // In order colorLinea, estiloLinea, colorRelleno and estiloRelleno. The first goes from 3 to 5
  // and the last from 6 to kPorBloque; the two between are not picked and have to come back
  // unchanged.
  estandar.propExtremos = {3, 2, kPorCapa, 6};
  CDlgEstiloAcotacion::s_ultimaPagina = 1;
  const bool aceptado = EditaEstilo(estandar, [&](CDlgEstiloAcotacion& hoja) {
    Foto(hoja.m_hWnd, "cad-estilo-extremos-selectores.png");
    // Picks from a picker without a real menu: the hook answers the popup with the command. Posted
    // messages are pumped before the hook is removed, so a menu opened by one of them still finds
    // its answer and the choice has reached the page on return.
    const auto elige = [&](CWnd& pagina, int boton, UINT comando) {
      kv::SetPopupMenuHook([=](CMenu&, CPoint) { return comando; });
      kv::ClickButton(pagina.GetDlgItem(boton)->m_hWnd);
      kv::PumpPostedMessages();
      kv::SetPopupMenuHook(nullptr);
    };
    // Menu commands are a base plus the value, so kPrimerColor + 5 ends as colour 5; the pen style
    // below works alike, with + 4 giving style 4.
    elige(hoja.m_extremos, cad::IDC_COLOR_PLUMA, CChooseColorButton::kPrimerColor + 5);
    elige(hoja.m_extremos, cad::IDC_ESTILO_RELLENO, cad::ID_POR_BLOQUE);
    ASSERT_TRUE(hoja.SetActivePage(3));
    elige(hoja.m_lineaCota, cad::IDC_ESTILO_PLUMA, cad::IDS_PRIMER_ESTILO_PLUMA + 4);
    hoja.PressButton(PSBTN_OK);
  });
  EXPECT_TRUE(aceptado);
  EXPECT_EQ(estandar.propExtremos.colorLinea, 5);
  EXPECT_EQ(estandar.propExtremos.estiloLinea, 2);
  EXPECT_EQ(estandar.propExtremos.colorRelleno, kPorCapa);
  EXPECT_EQ(estandar.propExtremos.estiloRelleno, kPorBloque);
  EXPECT_EQ(estandar.nEstiloLineaCota, 4);
}

// A single session of the table dialog, where each step starts from the rows the last one left:
// "Estándar" and the style to delete, then the copy as row 2, which moves up to row 1 after the
// deletion. The engine's table and the dimension are checked once the dialog has closed with OK.
TEST_F(GuiEstilosAcotacionTest, TheTableDialogDuplicatesRenamesAndRebindsTheDimensionsAfterOk) {
  CTablaEstilosAcotacion& tabla = motor->m_estilosAcotacion;
  const DWORD idBorrado = tabla.NuevoEstilo(0);
  // Bound to the style that gets deleted, so that after OK its id would refer to nothing unless
  // the dimension is moved to another style.
  auto* cota = new CCotaLineal({0, 0, 0, 1}, {10, 0, 0, 1}, 1, cad::kCotaHorizontal, "", idBorrado);
  motor->AnadeEntidad(cota, capa);
  // Read before the dialog opens: the cancelled sheets must not use this id up, and the duplicate
  // has to receive it.
  const int siguiente = tabla.nSiguienteId;
  CString nombreNuevo[2];
  int sheets = 0;
  // What to do in the next style sheet. The table's branch of the hook replaces it before sending
  // a command that opens one, because the sheet runs nested inside that SendMessage and comes back
  // through the same hook.
  std::function<void(CDlgEstiloAcotacion&)> enHoja;
  ModalHookScope hook([&](CWnd& ventana) {
    kv::WaitForIdle();
    if (auto* hoja = dynamic_cast<CDlgEstiloAcotacion*>(&ventana)) return enHoja(*hoja);
    auto& dialogo = static_cast<CDlgTablaEstilosAcotacion&>(ventana);
    CListCtrl& lista = dialogo.m_lista;
    ASSERT_EQ(lista.GetItemCount(), 2);
    // Writes the state of every row, so exactly one is left selected whatever was selected before.
    auto selecciona = [&](int fila) {
      for (int i = 0; i < lista.GetItemCount(); ++i) lista.SetItemState(i, i == fila ? LVIS_SELECTED : 0, LVIS_SELECTED);
    };
    Foto(dialogo.m_hWnd, "cad-estilos-tabla.png");

    // New, then Cancel twice: the same proposed name both times, nothing added.
    enHoja = [&](CDlgEstiloAcotacion& hoja) {
      // The array has two places, so this action may serve two sheets and no more; it is replaced
      // before the duplicate's sheet opens.
      nombreNuevo[sheets++] = hoja.m_general.m_nombre;
      hoja.PressButton(PSBTN_CANCEL);
    };
    dialogo.SendMessage(WM_COMMAND, cad::ID_ESTILO_NUEVO);
    dialogo.SendMessage(WM_COMMAND, cad::ID_ESTILO_NUEVO);
    EXPECT_EQ(lista.GetItemCount(), 2);
    EXPECT_EQ(dialogo.m_tabla.nSiguienteId, siguiente);

    // Duplicating "Estándar".
    selecciona(0);
    enHoja = [&](CDlgEstiloAcotacion& hoja) {
      EXPECT_STREQ(hoja.m_general.m_nombre.GetString(), "Copia de Estándar");
      hoja.PressButton(PSBTN_OK);
    };
    dialogo.SendMessage(WM_COMMAND, cad::ID_ESTILO_DUPLICAR);
    ASSERT_EQ(lista.GetItemCount(), 3);
    // The copy goes to the end of the list and takes the selection.
    EXPECT_EQ(lista.GetNextItem(-1, LVNI_SELECTED), 2);
    EXPECT_STREQ(lista.GetItemText(2, 0).GetString(), "Copia de Estándar");
    Foto(dialogo.m_hWnd, "cad-estilos-tabla-copia.png");

    // Renaming in place: another style's name is ignored without a message, its own is kept.
    kv::MessageBoxScript ningunMensaje;
    ningunMensaje.onUnexpected = [](const kv::MessageBoxRequest& r) { ADD_FAILURE() << r.text.GetString(); };
    EXPECT_FALSE(dialogo.AplicarNombre(2, cad::kNombreEstiloEstandar));
    EXPECT_TRUE(dialogo.AplicarNombre(2, "Copia de Estándar"));
    EXPECT_TRUE(dialogo.AplicarNombre(2, "Alzado"));
    EXPECT_FALSE(dialogo.AplicarNombre(0, "Otro"));  // "Estándar" keeps its name
    EXPECT_STREQ(lista.GetItemText(2, 0).GetString(), "Alzado");

    // Deleting the style the dimension uses.
    selecciona(1);
    {
      // Lives for this one command, since ningunMensaje, still in scope, treats a box nobody
      // scripted as a failure.
      kv::MessageBoxScript pregunta;
      pregunta.Answer(IDYES);
      dialogo.SendMessage(WM_COMMAND, cad::ID_ESTILO_ELIMINAR);
      EXPECT_EQ(pregunta.Boxes().size(), 1u);
    }
    EXPECT_EQ(lista.GetItemCount(), 2);
    // The copy becomes current; the tool bar's button carries the radio mark.
    selecciona(1);
    // Row 1 is the copy now: it was row 2 until the row above it was deleted.
    dialogo.SendMessage(WM_COMMAND, cad::ID_ESTILO_ACTUAL);
    EXPECT_STREQ(dialogo.m_tabla.pEstiloActual->strNombre.GetString(), "Alzado");
    kv::WaitForIdle();
    // Button states change in the command update, so it is run by hand before the styles are read.
    dialogo.m_barra.OnUpdateCmdUI(&dialogo, FALSE);
    const int boton = dialogo.m_barra.CommandToIndex(cad::ID_ESTILO_ACTUAL);
    EXPECT_TRUE(dialogo.m_barra.GetButtonStyle(boton) & TBBS_CHECKED);
    // The current style cannot be deleted.
    EXPECT_TRUE(dialogo.m_barra.GetButtonStyle(dialogo.m_barra.CommandToIndex(cad::ID_ESTILO_ELIMINAR)) & TBBS_DISABLED);
    Foto(dialogo.m_hWnd, "cad-estilos-tabla-actual.png");

    // Insert reaches "Nuevo" through the accelerators; the list's popup has the same commands and states.
    int nuevos = 0;
    enHoja = [&](CDlgEstiloAcotacion& hoja) {
      ++nuevos;
      hoja.PressButton(PSBTN_CANCEL);
    };
    // Accelerators are translated in the message loop, which SendMessage bypasses; the key is
    // therefore built as a MSG and handed to PreTranslateMessage.
    MSG insertar{lista.m_hWnd, WM_KEYDOWN, VK_INSERT, 1, 0, {0, 0}};
    EXPECT_TRUE(static_cast<CWnd&>(dialogo).PreTranslateMessage(&insertar));
    EXPECT_EQ(nuevos, 1);
    UINT estadoEliminar = 0, estadoActual = 0;
    // Reads the states while the menu exists, then returns the command as if the user had chosen
    // it. The earlier hook is put back afterwards.
    const auto anterior = kv::SetPopupMenuHook([&](CMenu& menu, CPoint) -> UINT {
      estadoEliminar = menu.GetMenuState(cad::ID_ESTILO_ELIMINAR, MF_BYCOMMAND);
      estadoActual = menu.GetMenuState(cad::ID_ESTILO_ACTUAL, MF_BYCOMMAND);
      return cad::ID_ESTILO_MODIFICAR;
    });
    dialogo.SendMessage(WM_CONTEXTMENU, WPARAM(lista.m_hWnd), MAKELPARAM(100, 100));
    kv::SetPopupMenuHook(anterior);
    EXPECT_TRUE(estadoEliminar & MF_GRAYED);
    EXPECT_TRUE(estadoActual & MF_CHECKED);
    EXPECT_EQ(nuevos, 2);  // "Modificar" opened the sheet on the selected style

    // While it is open a second management dialog does not open.
    EXPECT_EQ(motor->DialogoEstilosAcotacion(), 0);
    dialogo.SendMessage(WM_COMMAND, IDOK);
  });
  // Opens the dialog; everything in the hook above runs before this returns.
  EXPECT_EQ(sgDialogoEx(cad::kDialogoEstilosAcotacion), 1);
  EXPECT_EQ(sheets, 2);
  CString esperado;
  // With a next id of 3, for instance, both cancelled sheets must have proposed "Nuevo 3".
  esperado.Format("Nuevo %d", siguiente);
  EXPECT_STREQ(nombreNuevo[0].GetString(), esperado.GetString());
  EXPECT_STREQ(nombreNuevo[1].GetString(), esperado.GetString());
  const CEstiloAcotacion* alzado = tabla.BuscarEstiloPorNombre("Alzado");
  ASSERT_NE(alzado, nullptr);
  EXPECT_EQ(alzado->nId, DWORD(siguiente));
  EXPECT_EQ(tabla.pEstiloActual, alzado);
  EXPECT_EQ(tabla.BuscarEstilo(idBorrado), nullptr);
  // The dimension's own style is gone, so it has to end on the one that was made current.
  EXPECT_EQ(cota->DameIdEstilo(), alzado->nId);
}

// With nothing selected the dialog falls back to all entities. The hatch is among them but gives
// no elevation, so both ends of the range read 0.
TEST_F(GuiEstilosAcotacionTest, TheElevationDialogWithoutSelectionOrElevationsShowsZeros) {
  auto* sombreado = new CQ4Hatch();
  motor->AnadeEntidad(sombreado, capa);
  CDlgForzarCota dialogo(*motor, &marco);
  ModalHookScope hook([&](CWnd& ventana) {
    auto& d = static_cast<CDlgForzarCota&>(ventana);
    kv::WaitForIdle();
    EXPECT_FALSE(d.GetDlgItem(cad::IDC_ENTIDADES_SELECCIONADAS)->IsWindowEnabled());
    EXPECT_EQ(d.m_eleccion, CDlgForzarCota::kTodas);
    EXPECT_FALSE(d.m_entidades.empty());
    EXPECT_EQ(nuConvertIntlStrToFlt(TextoDe(d, cad::IDC_COTA_MAYOR)), 0);
    EXPECT_EQ(nuConvertIntlStrToFlt(TextoDe(d, cad::IDC_COTA_MENOR)), 0);
    Foto(d.m_hWnd, "cad-forzar-cota.png");
    d.SendMessage(WM_COMMAND, IDCANCEL);
  });
  EXPECT_EQ(dialogo.DoModal(), IDCANCEL);
}

TEST_F(GuiEstilosAcotacionTest, TheElevationDialogShowsTheRangeOfTheSelectionOrOfALayer) {
  // Triples of x, y and z: the elevations are 2 and 7.5, the lowest and highest the dialog should
  // show.
  const double puntos[6] = {0, 0, 2, 10, 5, 7.5};
  auto* linea = new CLinea(CLinea::PuntosXYZ{puntos, 2}, nullptr, 0);
  CCapa* alturas = motor->NuevaCapa("Alturas de la red", 0);  // a name no earlier test gave a layer
  motor->AnadeEntidad(linea, alturas);
  // Set before the dialog is built, which then starts on the selected entities instead of on all.
  motor->m_seleccion = {linea};
  CDlgForzarCota dialogo(*motor, &marco);
  ModalHookScope hook([&](CWnd& ventana) {
    auto& d = static_cast<CDlgForzarCota&>(ventana);
    kv::WaitForIdle();
    EXPECT_EQ(d.m_eleccion, CDlgForzarCota::kSeleccionadas);
    EXPECT_EQ(nuConvertIntlStrToFlt(TextoDe(d, cad::IDC_COTA_MAYOR)), 7.5);
    EXPECT_EQ(nuConvertIntlStrToFlt(TextoDe(d, cad::IDC_COTA_MENOR)), 2);
    // A layer without entities chosen: none, and the layer list shows.
    d.CheckRadioButton(cad::IDC_TODAS_ENTIDADES, cad::IDC_ENTIDADES_SELECCIONADAS, cad::IDC_ENTIDADES_CAPA);
    // CheckRadioButton only moves the mark and sends no notification, so the click is sent by
    // hand. The same holds for SetCurSel and CBN_SELCHANGE below.
    d.SendMessage(WM_COMMAND, MAKEWPARAM(cad::IDC_ENTIDADES_CAPA, BN_CLICKED));
    EXPECT_TRUE(d.Capas().IsWindowVisible());
    for (int i = 0; i < d.Capas().GetCount(); ++i)
      if (d.Capas().GetItemData(i) == alturas->m_id) d.Capas().SetCurSel(i);
    d.SendMessage(WM_COMMAND, MAKEWPARAM(cad::IDC_CAPA_COTA, CBN_SELCHANGE), LPARAM(d.Capas().m_hWnd));
    EXPECT_EQ(d.m_entidades.size(), 1u);
    EXPECT_EQ(nuConvertIntlStrToFlt(TextoDe(d, cad::IDC_COTA_MAYOR)), 7.5);
    Foto(d.m_hWnd, "cad-forzar-cota-capa.png");
    d.SetDlgItemText(cad::IDC_NUEVA_COTA, nuConvertFltToIntlStr(3.25, 4, 3));
    d.SendMessage(WM_COMMAND, IDOK);
  });
  EXPECT_EQ(dialogo.DoModal(), IDOK);
  // The dialog object outlives its window, so the typed value can still be read. 3.25 is exact in
  // binary, hence the plain comparison.
  EXPECT_EQ(dialogo.m_nuevaCota, 3.25);
}

}  // namespace
