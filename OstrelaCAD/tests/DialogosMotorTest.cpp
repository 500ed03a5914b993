// The options sheet and the print pens dialog, driven as a user would through their controls.
#include "OstrelaBIM/UiKit/ChooseColorDialog.h"
#include "OstrelaBIM/UiKit/res/ChooserResources.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Tools/OptionsPropSheet.h"
#include "OstrelaCAD/Tools/PlumillasDialog.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/EntidadPrueba.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/ColorDialog.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace cadtest {
namespace {

using kv::test::ModalHookScope;

// The engine's dialogs run inside an export, with the library's resources current.
class DialogosMotorTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The active page is a static that outlives the sheet and the test, so it is reset to keep the
    // tests independent of their order.
    COptionsPropSheet::s_paginaActiva = 0;
  }
  kv::ModuleScope m_modulo{cad::CadModule()};
};

// Unchecked cast, good where the sheet is the one window the modal hook sees. The colour dialog
// opened from it is answered by a hook of its own.
COptionsPropSheet& Hoja(CWnd& dialogo) { return static_cast<COptionsPropSheet&>(dialogo); }

bool Visible(CWnd& pagina, int id) { return pagina.GetDlgItem(id)->IsWindowVisible(); }

// A real click runs the handlers of the page, which setting the check mark from code would not;
// the labels and the mark-all buttons depend on that.
void Pulsa(CWnd& ventana, int id) { static_cast<CButton*>(ventana.GetDlgItem(id))->Click(); }

TEST_F(DialogosMotorTest, OptionsShowTheDefaultsOfAnEmptyProfile) {
  // DialogoOpciones() returns 1 even when the sheet is cancelled, so its result does not show that
  // the checks ran; this flag does. A failed ASSERT in the hook leaves only the lambda, and the
  // flag then stays false.
  bool visto = false;
  ModalHookScope hook([&](CWnd& dialogo) {
    COptionsPropSheet& hoja = Hoja(dialogo);
    COptionsPageNavigation& navegacion = hoja.m_navegacion;
    EXPECT_TRUE(navegacion.IsDlgButtonChecked(cad::IDC_RUEDA_DERECHA));
    EXPECT_TRUE(Visible(navegacion, cad::IDC_RUEDA_ACERCAR_ARRIBA));
    EXPECT_TRUE(Visible(navegacion, cad::IDC_RUEDA_ALEJAR_ABAJO));
    EXPECT_FALSE(Visible(navegacion, cad::IDC_RUEDA_ALEJAR_ARRIBA));
    // The labels follow the radio at once.
    Pulsa(navegacion, cad::IDC_RUEDA_IZQUIERDA);
    EXPECT_TRUE(Visible(navegacion, cad::IDC_RUEDA_ALEJAR_ARRIBA));
    EXPECT_FALSE(Visible(navegacion, cad::IDC_RUEDA_ACERCAR_ARRIBA));

    ASSERT_TRUE(hoja.SetActivePage(COptionsPropSheet::kReferencias));
    COptionsPageRefents& referencias = hoja.m_referencias;
    EXPECT_TRUE(referencias.IsDlgButtonChecked(cad::kRadiosReferenciaFija[0]));
    // Of the nine automatic kinds, the one at index 4 is on by default.
    for (int i = 0; i < 9; ++i)
      EXPECT_EQ(referencias.IsDlgButtonChecked(cad::kChecksReferenciaAutomatica[i]), i == 4 ? 1u : 0u) << i;
    CString distancia;
    referencias.GetDlgItemText(cad::IDC_DISTANCIA_ENGANCHE, distancia);
    EXPECT_EQ(distancia, "10");
    EXPECT_FALSE(referencias.IsDlgButtonChecked(cad::IDC_SOLO_CAPAS_CALCULO));
    EXPECT_FALSE(referencias.IsDlgButtonChecked(cad::IDC_RELACIONES_GEOMETRICAS));
    ASSERT_TRUE(hoja.SetActivePage(COptionsPropSheet::kSeleccion));
    EXPECT_TRUE(hoja.m_seleccion.IsDlgButtonChecked(cad::IDC_CURSOR_NORMAL));
    EXPECT_EQ(hoja.m_colores.m_color, kWindowColor);
    visto = true;
    hoja.PressButton(PSBTN_CANCEL);
  });
  EXPECT_EQ(motor->DialogoOpciones(), 1);
  EXPECT_TRUE(visto);
  EXPECT_EQ(motor->m_modoRueda, 1);  // cancelled: nothing taken
}

TEST_F(DialogosMotorTest, MarkAllThenOkStoresEveryAutomaticKind) {
  // Cancel has to come first: both rounds use the same engine, and the defaults can be checked
  // only until the OK round stores the marks.
  for (int respuesta : {PSBTN_CANCEL, PSBTN_OK}) {
    ModalHookScope hook([&](CWnd& dialogo) {
      COptionsPropSheet& hoja = Hoja(dialogo);
      hoja.SetActivePage(COptionsPropSheet::kReferencias);
      Pulsa(hoja.m_referencias, cad::IDC_MARCAR_TODO);
      EXPECT_TRUE(hoja.m_referencias.IsDlgButtonChecked(cad::kChecksReferenciaAutomatica[8]));
      hoja.PressButton(respuesta);
    });
    EXPECT_EQ(motor->DialogoOpciones(), 1);
    if (respuesta == PSBTN_CANCEL) {
      EXPECT_EQ(motor->m_tiposRefEntAutomatica, DWORD(cad::kDefaultAutoSnapKinds));
    }
  }
  // Nine kinds with one bit each: 2^9 - 1 = 511.
  EXPECT_EQ(motor->m_tiposRefEntAutomatica, 511u);
  // The fallback passed is 0, so 511 can come only from the stored value.
  EXPECT_EQ(cad::ReadSetting(cad::kValueAutoSnapKinds, 0), 511);
}

TEST_F(DialogosMotorTest, OkTakesEveryPageAndTheNextEngineReadsIt) {
  ModalHookScope hook([&](CWnd& dialogo) {
    COptionsPropSheet& hoja = Hoja(dialogo);
    // SetUp() made the first page the active one, so the sheet opens on navigation and this page
    // needs no switch.
    Pulsa(hoja.m_navegacion, cad::IDC_RUEDA_IZQUIERDA);
    hoja.SetActivePage(COptionsPropSheet::kReferencias);
    COptionsPageRefents& r = hoja.m_referencias;
    // The radio's index is added to 900: index 6 gives 906, and 900 is what an engine starts with.
    Pulsa(r, cad::kRadiosReferenciaFija[6]);
    // Clearing comes before the single click, otherwise the default mark would remain beside it,
    // or the click itself would be undone. What is left is the first kind alone, mask 1.
    Pulsa(r, cad::IDC_DESMARCAR_TODO);
    Pulsa(r, cad::kChecksReferenciaAutomatica[0]);
    Pulsa(r, cad::IDC_SOLO_CAPAS_CALCULO);
    Pulsa(r, cad::IDC_RELACIONES_GEOMETRICAS);
    r.SetDlgItemText(cad::IDC_DISTANCIA_ENGANCHE, "25");
    hoja.SetActivePage(COptionsPropSheet::kSeleccion);
    Pulsa(hoja.m_seleccion, cad::IDC_CURSOR_GRANDE);
    hoja.SetActivePage(COptionsPropSheet::kColores);
    CMFCColorBar& barra = hoja.m_colores.Barra();
    // A page gets its windows when it is first shown, so the bar can be used only after the
    // colours page is active.
    ASSERT_TRUE(barra.GetSafeHwnd());
    const CRect celda = barra.CellRect(3);
    // The press goes to the centre of the cell in the bar's own coordinates. Cell 3 matches entry
    // 3 of the palette built with the same arguments.
    barra.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(celda.CenterPoint().x, celda.CenterPoint().y));
    EXPECT_EQ(hoja.m_colores.m_color, cad::CrearPaletaPastel(12, 6, 1)[3]);
    hoja.PressButton(PSBTN_OK);
  });
  view->Limpia();
  ASSERT_EQ(motor->DialogoOpciones(), 1);
  EXPECT_EQ(motor->m_modoRueda, 0);
  EXPECT_EQ(motor->m_refEntActual, 906);
  EXPECT_EQ(motor->m_tiposRefEntAutomatica, 1u);
  EXPECT_EQ(motor->m_refEntSoloCapasCalculo, 1);
  EXPECT_EQ(motor->m_radioRefEntAutomatica, 25);
  // The other drawing aids share this field, so the guides are compared through their own mask.
  EXPECT_EQ(motor->m_ayudasDibujo & cad::kDrawingAidGuides, cad::kDrawingAidGuides);
  // The large cursor shows here as an aperture of 7 and, in the reloaded engine, as cursor number
  // 2.
  EXPECT_EQ(motor->m_aperturaSeleccion, 7);
  const COLORREF pastel = cad::CrearPaletaPastel(12, 6, 1)[3];
  EXPECT_EQ(motor->m_colorFondo, pastel);

  // The reload hands back a new engine that can know these choices only from the settings. motor
  // is pointed at it so that nothing later in the test or the fixture uses the earlier one.
  CDatosGraficos& siguiente = RecargaLibreria();
  motor = &siguiente;
  EXPECT_EQ(siguiente.m_modoRueda, 0);
  EXPECT_EQ(siguiente.m_cursorSeleccion, 2);
  EXPECT_EQ(siguiente.m_radioRefEntAutomatica, 25);
  EXPECT_EQ(siguiente.m_colorFondo, pastel);
  EXPECT_EQ(siguiente.m_refEntActual, 900);  // the fixed snap is never stored
}

TEST_F(DialogosMotorTest, ADistanceOutOfRangeKeepsThePageAndTheMarks) {
  kv::MessageBoxScript cajas;
  // Two answers for two refusals: marking all and leaving the page both check the distance first.
  // Cancel does not check it, so no third box appears.
  cajas.Answer(IDOK).Answer(IDOK);
  ModalHookScope hook([&](CWnd& dialogo) {
    COptionsPropSheet& hoja = Hoja(dialogo);
    hoja.SetActivePage(COptionsPropSheet::kReferencias);
    hoja.m_referencias.SetDlgItemText(cad::IDC_DISTANCIA_ENGANCHE, "101");
    Pulsa(hoja.m_referencias, cad::IDC_MARCAR_TODO);
    // The button gives up before it marks anything, so the first kind keeps its default, off.
    EXPECT_FALSE(hoja.m_referencias.IsDlgButtonChecked(cad::kChecksReferenciaAutomatica[0]));
    EXPECT_FALSE(hoja.SetActivePage(COptionsPropSheet::kSeleccion));
    hoja.PressButton(PSBTN_CANCEL);
  });
  EXPECT_EQ(motor->DialogoOpciones(), 1);
  EXPECT_EQ(cajas.Boxes().size(), 2u);
}

TEST_F(DialogosMotorTest, BlackLeavesTheBackgroundAndTheSheetReopensOnItsLastPage) {
  ModalHookScope hook([&](CWnd& dialogo) {
    COptionsPropSheet& hoja = Hoja(dialogo);
    // The hook runs for both openings: the first time the index is 0 from SetUp(), the second time
    // it is the colours page left by the first.
    EXPECT_EQ(hoja.GetActiveIndex(), COptionsPropSheet::s_paginaActiva);
    hoja.SetActivePage(COptionsPropSheet::kColores);
    hoja.m_colores.m_color = 0;
    hoja.PressButton(PSBTN_OK);
  });
  motor->DialogoOpciones();
  EXPECT_EQ(motor->m_colorFondo, kWindowColor);
  // -1 is the fallback passed in, so getting it back means no background colour was written.
  EXPECT_EQ(cad::ReadSetting(cad::kValueBackgroundColor, -1), -1);
  EXPECT_EQ(COptionsPropSheet::s_paginaActiva, COptionsPropSheet::kColores);
  motor->DialogoOpciones();  // the hook checks it opens on the colours
}

TEST_F(DialogosMotorTest, OtherOpensTheFullColourDialog) {
  int abiertos = 0;
  // Setting a hook returns the one before, and the destructor puts that back even when the test
  // leaves early. The hook refers to locals of the test, so it must not stay installed.
  struct ColorHook {
    explicit ColorHook(kv::ColorDialogHook hook) : previo(kv::SetColorDialogHook(std::move(hook))) {}
    ~ColorHook() { kv::SetColorDialogHook(std::move(previo)); }
    kv::ColorDialogHook previo;
  } color([&](CColorDialog& dialogo) {
    // The counter goes up in the return below, so it is still 0 during the first opening. The
    // second opening must start from the colour the first one gave the bar.
    EXPECT_EQ(dialogo.GetColor(), abiertos == 0 ? kWindowColor : RGB(10, 20, 30));  // the bar's colour
    EXPECT_NE(dialogo.m_cc.lpCustColors, nullptr);
    dialogo.SetCurrentColor(RGB(10, 20, 30));
    return INT_PTR(++abiertos == 1 ? IDOK : IDCANCEL);
  });
  ModalHookScope hook([&](CWnd& dialogo) {
    COptionsPropSheet& hoja = Hoja(dialogo);
    hoja.SetActivePage(COptionsPropSheet::kColores);
    CMFCColorBar& barra = hoja.m_colores.Barra();
    Pulsa(barra, CMFCColorBar::kOtherId);
    EXPECT_EQ(hoja.m_colores.m_color, RGB(10, 20, 30));
    Pulsa(barra, CMFCColorBar::kOtherId);  // cancelled: the colour stays
    EXPECT_EQ(hoja.m_colores.m_color, RGB(10, 20, 30));
    hoja.PressButton(PSBTN_OK);
  });
  motor->DialogoOpciones();
  EXPECT_EQ(abiertos, 2);
  EXPECT_EQ(motor->m_colorFondo, RGB(10, 20, 30));
}

TEST_F(DialogosMotorTest, AnOpenEngineDialogRefusesTheSheet) {
  CTestHost abierto;
  ASSERT_TRUE(motor->EntraDialogo(&abierto));
  ModalHookScope hook([](CWnd&) { ADD_FAILURE() << "no sheet should open"; });
  // The engine holds one dialog at a time, and both entry points honour the claim: they return 0,
  // open nothing and leave the claim with its owner.
  EXPECT_EQ(motor->DialogoOpciones(), 0);
  EXPECT_EQ(motor->DialogoPlumillas(nullptr), 0);
  EXPECT_EQ(motor->m_dialogoAbierto, &abierto);
  motor->SaleDialogo();
}

class PlumillasTest : public EngineTest {
 protected:
  kv::ModuleScope m_modulo{cad::CadModule()};
  void SetUp() override {
    EngineTest::SetUp();
    // A new document provides the current layer that the entities below inherit from. If there is
    // none, the fatal failure in SetUp() keeps the test body from running.
    sgOnNewDocument();
    CCapa* capa = motor->m_capaActual;
    ASSERT_NE(capa, nullptr);
    // The layer draws and fills in colour 5, which is how 5 gets among the used colours although
    // no entity names it.
    capa->m_props = tagLOGDRAWPROP{5, 0, 5, 0};
    // The first entity uses 1 with fill 2, the second 3, and the last takes everything from the
    // layer. That makes four colours in use: 1, 2, 3 and 5.
    for (short color : {short(1), short(3), kPorCapa}) {
      auto* e = new CEntidadPrueba(kTipoLinea, 0, 1, 1, 0);
      e->m_props = tagLOGDRAWPROP{color, 0, color == 1 ? short(2) : kPorCapa, 0};
      motor->AnadeEntidad(e);
    }
    // Pens 1 and 3 get different widths on purpose, so that selecting both has no common width to
    // show.
    motor->m_tablaColores.SetPenWidth(1, 0.25);
    motor->m_tablaColores.SetPenWidth(3, 0.5);
    view->Limpia();
  }
};

// Unchecked cast: in hooks that also see the width dialog or the colour chooser, those have to be
// ruled out first.
CPlumillasDialog& Plumillas(CWnd& dialogo) { return static_cast<CPlumillasDialog&>(dialogo); }

// A click on the width dialog's colour button whose menu answers with the command given; returns
// the number of the menu's entries.
UINT PulsaColorImpresion(CWnd& ancho, UINT comando) {
  UINT entradas = 0;
  // The hook writes to a local of this function, so the earlier one is put back before returning.
  const auto anterior = kv::SetPopupMenuHook([&](CMenu& menu, CPoint) {
    entradas = UINT(menu.GetMenuItemCount());
    return comando;
  });
  kv::ClickButton(ancho.GetDlgItem(cad::IDC_COLOR_IMPRESION)->m_hWnd);
  // Without this the caller would confirm the width dialog before the chosen colour had reached
  // it. With the chooser's command, that whole dialog runs inside this call.
  kv::PumpPostedMessages();  // the menu's command is posted
  kv::SetPopupMenuHook(anterior);
  return entradas;
}

TEST_F(PlumillasTest, RowsAreTheUsedColoursAndDifferentWidthsShowVarios) {
  int ventanas = 0;
  ModalHookScope hook([&](CWnd& dialogo) {
    // The width dialog opens from AsignarEspesorYColor() further down, so the hook is entered a
    // second time while its first call is still waiting there.
    if (++ventanas == 2) {  // the width dialog of the two selected pens
      CString texto;
      dialogo.GetDlgItemText(cad::IDC_ESPESOR, texto);
      EXPECT_EQ(texto, "Varios");
      PulsaColorImpresion(dialogo, CChooseColorButton::kPrimerColor + 9);
      static_cast<CDialog&>(dialogo).OnOK();
      return;
    }
    CPlumillasDialog& d = Plumillas(dialogo);
    // Colours 1, 2 (fill), 3 and 5 (by layer through the layer), in index order.
    ASSERT_EQ(d.m_lista.GetItemCount(), 4);
    const char* kFilas[] = {"1", "2", "3", "5"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(d.m_lista.GetItemText(i, 0), kFilas[i]);
    EXPECT_EQ(d.m_lista.GetItemText(2, 1), nuConvertFltToIntlStr(0.5, 3, 2));
    // Rows 0 and 2 are colours 1 and 3, the two pens with different widths.
    d.m_lista.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    d.m_lista.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    d.AsignarEspesorYColor();
    // Column 2 is the print colour. It has changed by the time the call returns, because the width
    // dialog has already closed.
    EXPECT_EQ(d.m_lista.GetItemText(0, 2), "9");
    EXPECT_EQ(d.m_lista.GetItemText(1, 2), "2");  // not selected
    d.OnOK();
  });
  EXPECT_EQ(motor->DialogoPlumillas(nullptr), 1);
  EXPECT_EQ(ventanas, 2);
  // The text "Varios" was left in the field, and confirming it means that each pen keeps its own
  // width while the colour applies to both.
  EXPECT_DOUBLE_EQ(motor->m_tablaColores.GetPenWidth(1), 0.25);  // "Varios" changed no width
  EXPECT_DOUBLE_EQ(motor->m_tablaColores.GetPenWidth(3), 0.5);
  EXPECT_EQ(motor->m_tablaColores.GetPenNumber(1), 9);
  EXPECT_EQ(motor->m_tablaColores.GetPenNumber(3), 9);
  EXPECT_EQ(motor->m_tablaColores.GetRGB(7), 0x000000u);  // entry 7 as it was
  // Two pens changed, but the view is told once for the whole dialog.
  EXPECT_EQ(view->Cuenta(cad::kMsgDrawingModified), 1);
}

// The colour button runs the chooser without by layer or by block; a colour it defines is kept.
TEST_F(PlumillasTest, TheColourButtonChoosesAPrintColourInTheChooser) {
  ModalHookScope hook([&](CWnd& dialogo) {
    // Three dialogs are nested here, pens, width and chooser, and the hook is called for each. The
    // two inner ones are recognised by type, which leaves the pens dialog for the unchecked cast
    // at the end.
    if (auto* selector = dynamic_cast<CChooseColorDialog*>(&dialogo)) {
      EXPECT_FALSE(selector->GetDlgItem(bimui::IDC_MODE_BY_LAYER)->IsWindowEnabled());
      // The index goes first, so that the green value edits entry 30 and not the one shown before.
      // The entry's new colour ends up in the engine's table, as checked after the dialog.
      selector->SetDlgItemText(bimui::IDC_INDEX, "30");
      selector->SetDlgItemText(bimui::IDC_GREEN, "99");
      selector->OnOK();
      return;
    }
    if (auto* ancho = dynamic_cast<CPlumillaWidthDialog*>(&dialogo)) {
      EXPECT_EQ(PulsaColorImpresion(*ancho, CChooseColorButton::kOtroColor), 11u) << "nine colours, a separator and the chooser; no inherited values";
      ancho->OnOK();
      EXPECT_EQ(ancho->m_color, 30);
      return;
    }
    CPlumillasDialog& d = Plumillas(dialogo);
    d.m_lista.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    d.AsignarEspesorYColor();
    d.OnOK();
  });
  EXPECT_EQ(motor->DialogoPlumillas(nullptr), 1);
  EXPECT_EQ(motor->m_tablaColores.GetPenNumber(1), 30);
  EXPECT_EQ(GetGValue(motor->m_tablaColores.GetRGB(30)), 99);
}

TEST_F(PlumillasTest, TypedWidthsMoveTheSpinByWholeSteps) {
  ModalHookScope hook([&](CWnd& dialogo) {
    if (auto* ancho = dynamic_cast<CPlumillaWidthDialog*>(&dialogo)) {
      auto* spin = static_cast<CSpinButtonCtrl*>(ancho->GetDlgItem(cad::IDC_SPIN_ESPESOR));
      EXPECT_EQ(spin->GetPos32(), 5);  // 0.25 mm
      // The position is the whole number of 0.05 mm steps in the width, cut and not rounded: 0.5
      // gives 10 and 10.0 gives 200.
      const std::pair<double, int> kCasos[] = {{0.5, 10}, {0.35, 6}, {10.0, 200}};  // 0.35 / 0.05 is just below 7
      for (auto [mm, posicion] : kCasos) {
        ancho->SetDlgItemText(cad::IDC_ESPESOR, nuConvertFltToIntlStr(mm, 2, 2));
        EXPECT_EQ(spin->GetPos32(), posicion) << mm;
      }
      // The other direction: the spin reports its position to the dialog by WM_VSCROLL, and 3
      // steps of 0.05 mm are written as 0.15.
      ancho->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 3), LPARAM(spin->GetSafeHwnd()));
      CString texto;
      ancho->GetDlgItemText(cad::IDC_ESPESOR, texto);
      EXPECT_EQ(texto, nuConvertFltToIntlStr(0.15, 3, 2));
      ancho->OnOK();
      return;
    }
    CPlumillasDialog& d = Plumillas(dialogo);
    d.m_lista.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    d.AsignarEspesorYColor();
    d.OnOK();
  });
  EXPECT_EQ(motor->DialogoPlumillas(nullptr), 1);
  EXPECT_DOUBLE_EQ(motor->m_tablaColores.GetPenWidth(1), 0.15);
}

TEST_F(PlumillasTest, PrintLookAndDashLengthComeBackOnlyOnOk) {
  // Cancel comes first so that the look must still be off after it. Had it been kept, the click in
  // the OK round would switch it off again and the second check would fail.
  for (int respuesta : {IDCANCEL, IDOK}) {
    ModalHookScope hook([&](CWnd& dialogo) {
      CPlumillasDialog& d = Plumillas(dialogo);
      Pulsa(d, cad::IDC_VISTA_IMPRESION);
      d.SetDlgItemText(cad::IDC_LONGITUD_TRAZO, nuConvertFltToIntlStr(4.5, 2, 2));
      if (respuesta == IDOK) d.OnOK();
      else d.OnCancel();
    });
    EXPECT_EQ(motor->DialogoPlumillas(nullptr), respuesta == IDOK ? 1 : 0);
    EXPECT_EQ(motor->m_pantallaComoImpresion, respuesta == IDOK ? 1 : 0);
  }
  EXPECT_DOUBLE_EQ(motor->m_longitudTrazo, 4.5);
}

TEST_F(PlumillasTest, SortingFlipsPerColumnAndWidthStartsFromTheWidest) {
  ModalHookScope hook([&](CWnd& dialogo) {
    CPlumillasDialog& d = Plumillas(dialogo);
    d.OrdenaPorColumna(1);
    // The first sort by width is descending, and colour 3 has the widest pen.
    EXPECT_EQ(d.m_lista.GetItemText(0, 0), "3");  // 0.5 mm first
    // Coming back from another column, the index sorts upwards; repeating the same column turns
    // the order round.
    d.OrdenaPorColumna(0);
    EXPECT_EQ(d.m_lista.GetItemText(0, 0), "1");
    d.OrdenaPorColumna(0);
    EXPECT_EQ(d.m_lista.GetItemText(0, 0), "5");
    d.OnCancel();
  });
  motor->DialogoPlumillas(nullptr);
}

TEST_F(PlumillasTest, TheListsPopupOffersWidthAndColourOnlyWithASelection) {
  // One entry for each popup that opens, holding the greyed bit of the width and colour command.
  std::vector<UINT> estados;
  struct MenuHook {
    explicit MenuHook(kv::PopupMenuHook hook) : previo(kv::SetPopupMenuHook(std::move(hook))) {}
    ~MenuHook() { kv::SetPopupMenuHook(std::move(previo)); }
    kv::PopupMenuHook previo;
  } menu([&](CMenu& popup, CPoint) {
    estados.push_back(popup.GetMenuState(cad::ID_ESPESOR_Y_COLOR, MF_BYCOMMAND) & MF_GRAYED);
    return estados.back() ? 0u : cad::ID_ESPESOR_Y_COLOR;  // a greyed item cannot be chosen
  });
  int anchos = 0;
  ModalHookScope hook([&](CWnd& dialogo) {
    if (dynamic_cast<CPlumillaWidthDialog*>(&dialogo)) {
      ++anchos;
      static_cast<CDialog&>(dialogo).OnCancel();
      return;
    }
    CPlumillasDialog& d = Plumillas(dialogo);
    // WM_CONTEXTMENU carries the window under the pointer in wParam, which is how the dialog tells
    // its list from the rest. The three messages are: list without a selection, list with one, and
    // the dialog itself, which opens no popup.
    d.SendMessage(WM_CONTEXTMENU, WPARAM(d.m_lista.GetSafeHwnd()), MAKELPARAM(10, 10));
    d.m_lista.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    d.SendMessage(WM_CONTEXTMENU, WPARAM(d.m_lista.GetSafeHwnd()), MAKELPARAM(10, 10));
    d.SendMessage(WM_CONTEXTMENU, WPARAM(d.GetSafeHwnd()), MAKELPARAM(10, 10));  // not over the list
    // The width dialog opens in here, so this has to run before the pens dialog is cancelled for
    // anchos to reach 1.
    kv::PumpPostedMessages();  // the chosen command arrives as a posted message
    d.OnCancel();
  });
  motor->DialogoPlumillas(nullptr);
  EXPECT_EQ(estados, (std::vector<UINT>{MF_GRAYED, 0}));
  EXPECT_EQ(anchos, 1);
}

}  // namespace
}  // namespace cadtest
