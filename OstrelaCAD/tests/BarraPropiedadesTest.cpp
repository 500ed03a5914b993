// The property bar's behaviour without a display: what its buttons and layer list show of the
// selection, the layer buttons, the states its command map gives, the picks of its draw-property
// buttons and the find-and-replace dialog's stored flags.
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Entidad.h"
#include "OstrelaCAD/Tools/DrawPropertiesDialog.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "Platform/Ui/FindReplaceDialog.h"
#include "Platform/Ui/Menu.h"

namespace cadtest {
namespace {

// Records what an update handler answers.
class EstadoComando : public CCmdUI {
 public:
  void Enable(BOOL on) override {
    // As in MFC, DoUpdate sets the enabled state itself when no handler has called Enable. Without
    // this flag it would overwrite a handler's disabling with whether the command has a handler.
    habilitado = on != 0;
    m_bEnableChanged = TRUE;
  }
  void SetCheck(int check) override { marca = check; }
  void SetRadio(BOOL on) override { marca = on ? 1 : 0; }
  bool habilitado = true;
  int marca = -1;  // -1: the handler shows no state
};

class BarraPropiedadesTest : public EngineTest {
 protected:
  // The base set-up comes first because it provides the engine and frame used here. The bar
  // belongs to the engine; barra only borrows it and is left dangling once the engine lets it go.
  void SetUp() override {
    EngineTest::SetUp();
    sgOnNewDocument();
    ASSERT_EQ(sgCreaBarraPropiedades(frame->GetSafeHwnd(), SW_SHOW), 1);
    barra = motor->m_barraPropiedades.get();
  }
  // Asks the bar's command map as a toolbar would. TRUE lets a command without a handler come out
  // disabled.
  EstadoComando Estado(UINT id) {
    EstadoComando ui;
    ui.m_nID = id;
    ui.DoUpdate(barra, TRUE);
    return ui;
  }
  DWORD LineaCon(short colorTrazo, CCapa* capa = nullptr) {
    const DWORD id = sgLinea(0, 0, 1, 1);
    CEntidad* e = motor->BuscaEntidad(id);
    // EXPECT and an early return, because ASSERT cannot be used in a function that returns a
    // value.
    EXPECT_NE(e, nullptr);
    if (!e) return id;
    e->m_props.colorLinea = colorTrazo;
    // The fill is the same for every line made here, so a selection of several lines differs in
    // pen colour but shares fill 4.
    e->m_props.colorRelleno = 4;
    if (capa) e->CambiarCapa(*motor, capa, 0);
    return id;
  }
  // SetCurSel sends no notification, so the CBN_SELCHANGE of a user's choice is sent by hand. The
  // bar must have been refreshed after a layer was created, or the name is not in the list and the
  // selection is cleared.
  void EligeCapa(const char* nombre) {
    barra->m_comboCapas.SetCurSel(barra->m_comboCapas.FindStringExact(-1, nombre));
    barra->SendMessage(WM_COMMAND, MAKEWPARAM(CDrawPropertiesDialog::IDC_COMBO_CAPAS, CBN_SELCHANGE),
                       LPARAM(barra->m_comboCapas.m_hWnd));
  }
  CDrawPropertiesDialog* barra = nullptr;
};

TEST_F(BarraPropiedadesTest, MixedPenColoursShowVariousAndTheSharedFillShows) {
  Selecciona({LineaCon(3), LineaCon(5)});
  barra->ActualizarControles(*motor);
  EXPECT_EQ(barra->m_colorTrazo.m_nValor, -1);
  EXPECT_EQ(barra->m_colorRelleno.m_nValor, 4);
}

TEST_F(BarraPropiedadesTest, EntitiesOnTwoLayersLeaveNoLayerAndFourIndeterminateDisabledButtons) {
  CCapa* otra = motor->NuevaCapa("Otra", 0);
  Selecciona({LineaCon(3), LineaCon(3, otra)});
  motor->ActualizaBarraPropiedades();
  EXPECT_EQ(barra->m_comboCapas.GetCurSel(), -1);
  for (UINT id : {32906u, 32907u, 32909u, 32911u}) {
    const EstadoComando ui = Estado(id);
    EXPECT_FALSE(ui.habilitado) << id;
    // A mark of its own, apart from yes and no, for a selection that has no single layer.
    EXPECT_EQ(ui.marca, CDrawPropertiesDialog::kSinCapa) << id;
  }
}

TEST_F(BarraPropiedadesTest, ALayerChosenWithoutSelectionBecomesCurrentUnlessItNeverMay) {
  CCapa* libre = motor->NuevaCapa("Libre", 0);
  CCapa* vetada = motor->NuevaCapa("Vetada", kCFlagNuncaActual);
  motor->ActualizaBarraPropiedades();
  EligeCapa("Libre");
  EXPECT_EQ(motor->m_capaActual, libre);
  EligeCapa("Vetada");
  // The refused choice leaves the earlier one in force instead of clearing it.
  EXPECT_EQ(motor->m_capaActual, libre);
  EXPECT_NE(motor->m_capaActual, vetada);
}

TEST_F(BarraPropiedadesTest, ALayerChosenWithASelectionTakesItInOneOperation) {
  CCapa* destino = motor->NuevaCapa("Destino", 0);
  Selecciona({LineaCon(1), LineaCon(2)});
  motor->ActualizaBarraPropiedades();
  // Drops the messages sent while the lines were made, so that the count below is the choice's
  // own: one operation for two entities.
  view->Limpia();
  EligeCapa("Destino");
  for (CEntidad* e : motor->m_seleccion) EXPECT_EQ(e->m_capa, destino);
  EXPECT_EQ(view->Cuenta(cad::kMsgOperationStarts), 1);
}

TEST_F(BarraPropiedadesTest, MakeVisibleOnAVisibleLayerHidesItUnlessItsVisibilityIsFixed) {
  struct Caso {
    DWORD flags;
    bool oculta;
    int estado;  // a layer whose visibility is fixed has its button disabled: the command does not run
  };
  for (const Caso c : {Caso{0, true, CDrawPropertiesDialog::kNo}, Caso{kCFlagVisibilidadFija, false, CDrawPropertiesDialog::kSi}}) {
    CString nombre;
    // The flags go into the name so that the two cases make layers with different names.
    nombre.Format("Capa%u", c.flags);
    CCapa* capa = motor->NuevaCapa(nombre, c.flags);
    motor->ActualizaBarraPropiedades();
    EligeCapa(nombre);  // nothing selected: it becomes current, and the buttons show it
    motor->ActualizaBarraPropiedades();
    barra->SendMessage(WM_COMMAND, 32907);
    EXPECT_EQ((capa->m_flags & kCFlagOculta) != 0, c.oculta) << nombre;
    EXPECT_EQ(barra->EstadoBotonCapa(CDrawPropertiesDialog::kVisible), c.estado) << nombre;
  }
}

TEST_F(BarraPropiedadesTest, TheGridButtonShowsNoStateOrthoAndGridSnapDo) {
  EXPECT_EQ(Estado(40111).marca, -1);
  barra->SendMessage(WM_COMMAND, 40109);
  barra->SendMessage(WM_COMMAND, 40112);
  EXPECT_EQ(Estado(40109).marca, 1);
  EXPECT_EQ(Estado(40112).marca, 1);
  barra->SendMessage(WM_COMMAND, 40111);
  // The command did take effect in the engine, so the -1 below is the button's rule and not a
  // command that failed to run.
  EXPECT_TRUE(motor->EstadoGFlag(cad::kGFlagGrid));
  EXPECT_EQ(Estado(40111).marca, -1);
}

TEST_F(BarraPropiedadesTest, SnapCommandsSetTheKindAndWriteTheAutomaticMask) {
  sgAsignaPropiedadesAutRefEnt(0, 10, 0);
  barra->SendMessage(WM_COMMAND, 33803);
  EXPECT_EQ(motor->m_refEntActual, 902);
  EXPECT_EQ(Estado(33803).marca, 1);
  // 0 and not -1: the handler of the other kind answers too, and says it is not the current one.
  EXPECT_EQ(Estado(33802).marca, 0);
  barra->SendMessage(WM_COMMAND, 40045);
  // The fallback is 0, so 0x4 can only come from a stored value: the single bit this command
  // switched on.
  EXPECT_EQ(cad::ReadSetting(cad::kValueAutoSnapKinds, 0), 0x4);
  EXPECT_EQ(Estado(40045).marca, 1);
}

TEST_F(BarraPropiedadesTest, AButtonPickGoesToTheSelectionAndOtherWindowsAreIgnored) {
  const DWORD id = LineaCon(1);
  Selecciona({id});
  // The value travels in wParam and the sending button's handle in lParam; the handle decides
  // which property is set.
  barra->SendMessage(cad::kMsgValorElegido, 3, LPARAM(barra->m_estiloTrazo.m_hWnd));
  EXPECT_EQ(motor->BuscaEntidad(id)->m_props.estiloLinea, 3);
  // The view is not one of the bar's buttons, so the 5 must not reach the line style.
  barra->SendMessage(cad::kMsgValorElegido, 5, LPARAM(view->GetSafeHwnd()));
  EXPECT_EQ(motor->BuscaEntidad(id)->m_props.estiloLinea, 3);
  barra->SendMessage(cad::kMsgValorElegido, 14, LPARAM(barra->m_colorRelleno.m_hWnd));
  EXPECT_EQ(motor->BuscaEntidad(id)->m_props.colorRelleno, 14);
}

TEST_F(BarraPropiedadesTest, ClosingFindAndReplaceKeepsWholeWordAndCaseAndAlwaysSearchesDown) {
  sgExecuteCommand(33126);
  CFindReplaceDialog* dialogo = barra->DialogoBuscar();
  ASSERT_NE(dialogo, nullptr);
  sgExecuteCommand(33126);
  EXPECT_EQ(barra->DialogoBuscar(), dialogo) << "a second request brings the open one forward";
  dialogo->SetDlgItemText(CFindReplaceDialog::IDC_FIND_TEXT, "Tubo");
  dialogo->CheckDlgButton(CFindReplaceDialog::IDC_MATCH_CASE, BST_CHECKED);
  dialogo->CheckDlgButton(CFindReplaceDialog::IDC_WHOLE_WORD, BST_UNCHECKED);
  dialogo->CheckRadioButton(CFindReplaceDialog::IDC_UP, CFindReplaceDialog::IDC_DOWN, CFindReplaceDialog::IDC_UP);
  dialogo->SendMessage(WM_COMMAND, IDCANCEL);
  EXPECT_EQ(barra->DialogoBuscar(), nullptr);
  // 5 is FR_DOWN (1) plus FR_MATCHCASE (4). FR_WHOLEWORD (2) is absent because its box is clear,
  // and the direction is stored as down although Up was chosen.
  EXPECT_EQ(cad::CadProfile().GetProfileInt(cad::kSectionSettings, "FindReplaceFlags", 0), 5);
  EXPECT_EQ(cad::CadProfile().GetProfileString(cad::kSectionSettings, "FindString", ""), "Tubo");
}

TEST_F(BarraPropiedadesTest, FindAndReplaceDiesWithTheBar) {
  sgExecuteCommand(33126);
  ASSERT_NE(barra->DialogoBuscar(), nullptr);
  // The handle is taken now because the dialog object cannot be asked once the bar is gone; barra
  // dangles after the reset too.
  const HWND dialogo = barra->DialogoBuscar()->GetSafeHwnd();
  motor->m_barraPropiedades.reset();
  EXPECT_FALSE(IsWindow(dialogo));
}

TEST_F(BarraPropiedadesTest, ClosingHidesTheBarAndTheExportShowsItAgain) {
  // The default answer to WM_CLOSE destroys the window, so the bar has to handle it for its handle
  // to stay valid.
  barra->SendMessage(WM_CLOSE);
  EXPECT_TRUE(IsWindow(barra->GetSafeHwnd()));
  EXPECT_EQ(sgEstadoBarraPropiedades(), 0);
  EXPECT_EQ(sgBarraPropiedadesOnOff(), 1);
  EXPECT_EQ(sgEstadoBarraPropiedades(), 1);
}

TEST_F(BarraPropiedadesTest, AHiddenTabsBarsUpdateOnlyWhenAsked) {
  // Bar 24 belongs to the drawing tab, which is hidden while the first tab is shown.
  CHiColorToolBar* linea = barra->Barra(24);
  ASSERT_NE(linea, nullptr);
  EXPECT_FALSE(linea->IsWindowVisible());
  const int boton = linea->CommandToIndex(33302);
  motor->EjecutaComando(33302);
  // With lParam 0 a hidden bar skips the update and its button keeps its old style, although the
  // command is already active in the engine; lParam 1 forces it.
  linea->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
  EXPECT_FALSE(linea->GetButtonStyle(boton) & TBBS_CHECKED);
  linea->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 1);
  EXPECT_TRUE(linea->GetButtonStyle(boton) & TBBS_CHECKED);
}

TEST_F(BarraPropiedadesTest, EveryTabShowsItsOwnBarsAndTitle) {
  struct Caso {
    int pestana;
    const char* titulo;
    UINT barras[2];
  };
  const Caso casos[] = {{1, "Navegación", {43, 44}}, {2, "Dibujo", {24, 25}}, {3, "Edición", {26, 27}},
                        {4, "Alineación", {20, 21}}, {5, "Referencia a entidades", {38, 39}},
                        {6, "Tablas y herramientas", {41, 42}}};
  // As a click on the tab strip tells the bar.
  auto elige = [&](int pestana) {
    CTabCtrl* pestanas = static_cast<CTabCtrl*>(barra->GetDlgItem(cad::IDC_BARRA_PESTANAS));
    pestanas->SetCurSel(pestana);
    // SetCurSel does not send TCN_SELCHANGE, so the notice is built here. It can live on the stack
    // because SendMessage returns after it has been handled.
    NMHDR aviso{pestanas->m_hWnd, UINT_PTR(cad::IDC_BARRA_PESTANAS), TCN_SELCHANGE};
    barra->SendMessage(WM_NOTIFY, cad::IDC_BARRA_PESTANAS, LPARAM(&aviso));
  };
  for (const Caso& c : casos) {
    elige(c.pestana);
    CString titulo;
    barra->GetWindowText(titulo);
    EXPECT_EQ(titulo, c.titulo) << c.pestana;
    // Checks all twelve bars for each tab: the two of the chosen tab are visible and the other ten
    // hidden, so a bar left over from the previous tab is caught.
    for (const Caso& otro : casos)
      for (UINT id : otro.barras) EXPECT_EQ(barra->Barra(id)->IsWindowVisible() != 0, otro.pestana == c.pestana) << id;
    EXPECT_FALSE(barra->m_comboCapas.IsWindowVisible());
  }
  // Going back to the first tab must bring the layer list and layer bar back after the other tabs
  // hid them.
  elige(0);
  EXPECT_TRUE(barra->m_comboCapas.IsWindowVisible());
  EXPECT_TRUE(barra->BarraCapas().IsWindowVisible());
}

}  // namespace
}  // namespace cadtest
