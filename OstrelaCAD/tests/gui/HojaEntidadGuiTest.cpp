// The entity property sheet with real widgets, for a line, a text, a hatch and a mixed selection:
// each page is shown and written to a screenshot for a person to look at, and the values chosen
// on the widgets reach the entities.
#include <gtest/gtest.h>

#include "OstrelaCAD/Engine/DialogosMotor.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/Q4Hatch.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Tools/DlgTabHatch.h"
#include "OstrelaCAD/Tools/VistasLista.h"
#include "OstrelaCAD/Tools/EntityDialog.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaCAD/tests/gui/MarcoMotorFixture.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::ModalHookScope;
using kv::test::ScreenshotPath;

// Each test builds its entities, puts them straight into the engine's selection and opens the
// sheet through the host's call. That call does not return while the sheet is up, so a modal hook
// works the widgets from inside and ends with OK or Cancel; what reached the entities is checked
// afterwards.
class GuiHojaEntidadTest : public cadtest::MarcoMotorTest {
 protected:
  void SetUp() override {
    MarcoMotorTest::SetUp();
    tuberias = motor->NuevaCapa("Tuberías", 0);
    textos = motor->NuevaCapa("Textos", 0);
    // The last page is static and outlives a sheet, so without this a test would open on the page
    // left by the one before.
    CEntityDialog::s_ultimaPagina = CEntityDialog::kPrimeraDeTipo;
  }
  CLinea* Linea(CCapa* capa, short color) {
    const double puntos[6] = {0, 0, 0, 10, 5, 0};
    // The first two values are line colour and line style; the line test expects its style button
    // to show this 1.
    const tagLOGDRAWPROP props{color, 1, 3, 0};
    auto* linea = new CLinea(CLinea::PuntosXYZ{puntos, 2}, &props, 0);
    motor->AnadeEntidad(linea, capa);
    return linea;
  }
  CTexto* Texto(const char* s) {
    const tagLOGDRAWPROP props{7, 0, 7, 0};
    auto* t = new CTexto(s, cad::PuntoMundo{0, 0, 0, 1}, 0, 2.5, 0, "Arial", true, 0, 0, 0, &props, 0);
    // Texts go to their own layer, while lines and hatches are put on the pipe layer, which is how
    // the mixed selection comes to span two.
    motor->AnadeEntidad(t, textos);
    return t;
  }
  CQ4Hatch* Sombreado(int patron) {
    // No draw properties are given, so the hatch keeps its defaults, whose fill style is by layer.
    // The mixed test relies on that.
    auto* h = new CQ4Hatch();
    h->m_patron = short(patron);
    h->m_escala = 1.5;
    h->m_anguloPatron = 45;
    motor->AnadeEntidad(h, tuberias);
    return h;
  }
  // Shows every page of the sheet in turn and writes it to <nombre>-<page>.png.
  static void FotografiaPaginas(CEntityDialog& hoja, const char* nombre) {
    for (int i = 0; i < hoja.GetPageCount(); ++i) {
      ASSERT_TRUE(hoja.SetActivePage(i));
      // The page must have been drawn before its picture is taken.
      kv::WaitForIdle();
      CString archivo;
      // The page index goes into the name, as in cad-hoja-linea-0.png, so that pages do not
      // overwrite each other.
      archivo.Format("%s-%d.png", nombre, i);
      EXPECT_TRUE(kv::CaptureWindow(hoja.m_hWnd, ScreenshotPath(archivo)));
    }
  }

  // A click on a draw-property button and the entry picked in the menu it drops.
  static void EligeEnBoton(CWnd& pagina, int boton, UINT comando) {
    // The hook answers in place of the menu and has to be set before the click that drops it. The
    // previous one goes back after the messages are handled, so later menus are not answered with
    // this command.
    const auto anterior = kv::SetPopupMenuHook([=](CMenu&, CPoint) { return comando; });
    kv::ClickButton(pagina.GetDlgItem(boton)->m_hWnd);
    kv::WaitForIdle();
    kv::SetPopupMenuHook(anterior);
  }

  CCapa* tuberias = nullptr;
  CCapa* textos = nullptr;
};

TEST_F(GuiHojaEntidadTest, ALineShowsItsDetailAndTakesTheChosenLayerAndStyle) {
  CLinea* l = Linea(tuberias, 1);
  l->m_hipervinculo = "https://ejemplo.com/valvula";
  motor->m_seleccion = {l};
  ModalHookScope hook([&](CWnd& ventana) {
    auto& hoja = static_cast<CEntityDialog&>(ventana);
    kv::WaitForIdle();
    EXPECT_EQ(hoja.GetPageCount(), 2);
    // Opens on General although SetUp left the type's page as the last one: this test asks for the
    // sheet by another dialog id than the others do.
    EXPECT_EQ(hoja.GetActiveIndex(), CEntityDialog::kGeneral);
    FotografiaPaginas(hoja, "cad-hoja-linea");
    // The photographs leave the last page active, so General is brought back before its widgets
    // are used.
    hoja.SetActivePage(CEntityDialog::kGeneral);
    CComboBoxEx& capas = hoja.m_general.Capas();
    // The layer is found by the id kept with each entry, so the order in the list does not matter.
    for (int i = 0; i < capas.GetCount(); ++i)
      if (capas.GetItemData(i) == textos->m_id) capas.SetCurSel(i);
    EXPECT_EQ(hoja.m_general.Botones().estiloPluma.m_nValor, 1);
    // The first style of the menu is stored as 0, a change from the 1 shown just before.
    EligeEnBoton(hoja.m_general, cad::IDC_ESTILO_PLUMA, cad::IDS_PRIMER_ESTILO_PLUMA);  // "Continua"
    hoja.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sgDialogoEx(cad::kDialogoPropiedadesEntidades), 1);
  EXPECT_EQ(l->m_capa, textos);
  EXPECT_EQ(l->m_props.estiloLinea, 0);
  // The colour was not touched on the sheet and keeps its value after OK.
  EXPECT_EQ(l->m_props.colorLinea, 1);
}

TEST_F(GuiHojaEntidadTest, ATextOpensOnItsOwnPage) {
  CTexto* t = Texto("Compresor 1");
  motor->m_seleccion = {t};
  ModalHookScope hook([&](CWnd& ventana) {
    auto& hoja = static_cast<CEntityDialog&>(ventana);
    kv::WaitForIdle();
    EXPECT_EQ(hoja.GetActiveIndex(), CEntityDialog::kPrimeraDeTipo);
    FotografiaPaginas(hoja, "cad-hoja-texto");
    hoja.PressButton(PSBTN_CANCEL);
  });
  // Cancel gives 0, where a confirmed sheet gives 1.
  EXPECT_EQ(sgDialogoEx(cad::kDialogoPropiedades), 0);
}

TEST_F(GuiHojaEntidadTest, AHatchListsItsPatternsWithSamplesInEachView) {
  CQ4Hatch* h = Sombreado(7);
  motor->m_seleccion = {h};
  ModalHookScope hook([&](CWnd& ventana) {
    auto& hoja = static_cast<CEntityDialog&>(ventana);
    kv::WaitForIdle();
    auto* pagina = dynamic_cast<CDlgTabHatch*>(hoja.GetActivePage());
    ASSERT_NE(pagina, nullptr);
    CQ4HatchListCtrl& lista = pagina->Lista();
    // Searches from the start of the list and gives -1 if nothing is selected. The item data, not
    // the position, is the pattern number.
    const int elegida = lista.GetNextItem(-1, LVNI_SELECTED);
    ASSERT_GE(elegida, 0);
    EXPECT_EQ(int(lista.GetItemData(elegida)), 7);
    EXPECT_TRUE(kv::CaptureWindow(hoja.m_hWnd, ScreenshotPath("cad-hoja-sombreado-iconos.png")));
    // Sent, not posted, so the page has handled the change of view before the next line runs.
    pagina->SendMessage(WM_COMMAND, cad::kComandoDetalle);
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(hoja.m_hWnd, ScreenshotPath("cad-hoja-sombreado-detalle.png")));
    // Asked of the page again after the change, so the test does not depend on one control serving
    // both views.
    CQ4HatchListCtrl& detalle = pagina->Lista();
    EXPECT_EQ(int(detalle.GetItemData(detalle.GetNextItem(-1, LVNI_SELECTED))), 7);  // the choice survives the view
    for (int i = 0; i < detalle.GetItemCount(); ++i)
      if (int(detalle.GetItemData(i)) == 12) detalle.SetItemState(i, LVIS_SELECTED, LVIS_SELECTED);
    // Goes back to the icon view before OK: pattern 12, chosen in the detail view, must survive
    // this change too and reach the hatch.
    pagina->SendMessage(WM_COMMAND, cad::kComandoIconos);
    hoja.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sgDialogoEx(cad::kDialogoPropiedades), 1);
  EXPECT_EQ(h->m_patron, 12);
  // The scale was never edited, so confirming a new pattern must leave it at 1.5.
  EXPECT_EQ(h->m_escala, 1.5);
}

TEST_F(GuiHojaEntidadTest, AMixedSelectionGroupsItsEntitiesByLayerAndShowsWhatTheyDoNotShare) {
  CLinea* a = Linea(tuberias, 1);
  CLinea* b = Linea(tuberias, 5);
  CTexto* t = Texto("Secador");
  CQ4Hatch* h = Sombreado(3);
  motor->m_seleccion = {a, b, t, h};
  ModalHookScope hook([&](CWnd& ventana) {
    auto& hoja = static_cast<CEntityDialog&>(ventana);
    kv::WaitForIdle();
    // A lone line has two pages, General and its own. Three kinds of entity here give four, with
    // the two lines sharing one.
    EXPECT_EQ(hoja.GetPageCount(), 4);
    hoja.SetActivePage(CEntityDialog::kGeneral);
    // Two layers: no layer chosen; colours 1, 5 and 7, and fill styles 0 and by layer: "Varios".
    EXPECT_EQ(hoja.m_general.Capas().GetCurSel(), -1);
    EXPECT_EQ(hoja.m_general.Botones().colorPluma.m_nValor, -1);
    EXPECT_EQ(hoja.m_general.Botones().estiloRelleno.m_nValor, -1);  // none, and the hatch's by layer
    CTreeCtrl& arbol = hoja.m_general.Arbol();
    // Opened up so that the groups under the root can be seen in the screenshot.
    arbol.Expand(arbol.GetRootItem(), TVE_EXPAND);
    FotografiaPaginas(hoja, "cad-hoja-mixta");
    // OK with nothing changed: a button that shows -1 must write nothing, or the lines would lose
    // their different colours 1 and 5.
    hoja.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sgDialogoEx(cad::kDialogoPropiedades), 1);
  EXPECT_EQ(a->m_props.colorLinea, 1);
  EXPECT_EQ(b->m_props.colorLinea, 5);
  EXPECT_EQ(t->m_capa, textos);
  EXPECT_EQ(h->m_patron, 3);
}

TEST_F(GuiHojaEntidadTest, ByLayerValuesConfirmedUntouchedStayByLayer) {
  const double puntos[6] = {0, 0, 0, 10, 5, 0};
  // All four properties are by layer, so the final comparison covers the whole structure at once.
  const tagLOGDRAWPROP porCapa{kPorCapa, kPorCapa, kPorCapa, kPorCapa};
  auto* linea = new CLinea(CLinea::PuntosXYZ{puntos, 2}, &porCapa, 0);
  motor->AnadeEntidad(linea, tuberias);
  motor->m_seleccion = {linea};
  ModalHookScope hook([&](CWnd& ventana) {
    auto& hoja = static_cast<CEntityDialog&>(ventana);
    kv::WaitForIdle();
    cad::BotonesPropiedadesDibujo& botones = hoja.m_general.Botones();
    // The button holds the by-layer value itself, not the colour that the layer gives; storing a
    // resolved colour on OK would cut the line off from its layer.
    EXPECT_EQ(botones.colorPluma.m_nValor, kPorCapa);
    EXPECT_EQ(botones.estiloRelleno.m_nValor, kPorCapa);
    EXPECT_TRUE(kv::CaptureWindow(hoja.m_hWnd, ScreenshotPath("cad-hoja-por-capa.png")));
    hoja.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sgDialogoEx(cad::kDialogoPropiedades), 1);
  EXPECT_EQ(linea->m_props, porCapa);
}

}  // namespace
