// The tool panel on screen: with no profile it lists every command grouped, with pictures; its
// groups, menu 23 (sort direction, views) and information page; and the panel docked in a toolkit
// pane, floated and docked back, still following the drawing (screenshots of the pages).
#include <gtest/gtest.h>
#include <wx/aui/framemanager.h>
#include <wx/uiaction.h>

#include "OstrelaBIM/Commands/CommandsTable.h"
#include "OstrelaCAD/Engine/Colores.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Entidad.h"
#include "OstrelaCAD/Tools/GraphicsToolsPageCommands.h"
#include "OstrelaCAD/Tools/GraphicsToolsPageInformation.h"
#include "OstrelaCAD/Tools/GraphicsToolsPageProperties.h"
#include "OstrelaCAD/Tools/GraphicsToolsSheet.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/Tools/DrawPropertiesDialog.h"
#include "OstrelaCAD/Tools/IconosMenu.h"
#include "OstrelaCAD/Tools/MenuContextual.h"
#include "OstrelaCAD/res/Menus.h"
#include "OstrelaCAD/tests/gui/MarcoMotorFixture.h"
#include "OstrelaCAD/tests/gui/MenuEnPantalla.h"
#include "Platform/Core/Registry.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/TabToolTips.h"
#include "Platform/Ui/ToolTip.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/WxPch.h"
#include "Platform/Ui/WxText.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::ScreenshotPath;

class PanelHerramientasGuiTest : public cadtest::MarcoMotorTest {
 protected:
  void SetUp() override {
    MarcoMotorTest::SetUp();
    kv::Registry::DeleteKey(kv::Hive::CurrentUser, cad::CadProfile().SectionKey("Settings\\Commands\\Pane"));
    ASSERT_TRUE(anfitrion.CreateEx(0, "Pane", "", WS_CHILD | WS_VISIBLE, 0, 0, 320, 360, marco.m_hWnd, nullptr));
    ASSERT_NE(sgCreaPanelHerramientas(anfitrion.m_hWnd), nullptr);
    panel = motor->m_panelHerramientas.get();
    kv::WaitForIdle();
  }
  void TearDown() override {
    motor->m_panelHerramientas->DestroyWindow();
    motor->m_panelHerramientas.reset();
    anfitrion.DestroyWindow();
    MarcoMotorTest::TearDown();
  }
  CGraphicsToolsPageCommands& Comandos() { return panel->Comandos(); }
  CString PrimeraFila() { return Comandos().Lista().GetItemText(0, 0); }
  void Repinta() {
    motor->MarcaPanelHerramientas();
    motor->RefrescaPanelHerramientas();
    kv::WaitForIdle();
  }
  void Captura(const char* nombre) { EXPECT_TRUE(kv::CaptureWindow(marco.m_hWnd, ScreenshotPath(nombre))); }

  CWnd anfitrion;
  CGraphicsToolsSheet* panel = nullptr;
};

TEST_F(PanelHerramientasGuiTest, WithoutAProfileEveryCommandIsListedGroupedWithItsPicture) {
  CGroupsListCtrl& lista = Comandos().Lista();
  EXPECT_EQ(Comandos().Grupo(), 0x1u);
  ASSERT_EQ(Comandos().Grupos().GetCurSel(), 0);
  CString texto;
  Comandos().Grupos().GetLBText(0, texto);
  EXPECT_EQ(texto, "Todos los comandos");
  EXPECT_EQ(lista.GetItemCount(), motor->m_tablaComandos->GetCount());
  EXPECT_TRUE(lista.IsGroupViewEnabled());
  EXPECT_EQ(lista.GetStyle() & LVS_TYPEMASK, DWORD(LVS_ICON)) << "large icons";
  // The table's last picture index and the two overlays behind it.
  EXPECT_EQ(Comandos().ImagenesPequenas().GetImageCount(), 98);
  EXPECT_EQ(Comandos().ImagenesPequenas().GetImageSize(), CSize(16, 16));
  Captura("cad-panel-comandos-iconos.png");
}

TEST_F(PanelHerramientasGuiTest, AGroupListsItsCommandsAndTheMenuSortsAndChangesTheView) {
  CGroupsListCtrl& lista = Comandos().Lista();
  Comandos().Grupos().SetCurSel(3);  // "Comandos de capas"
  Comandos().SendMessage(WM_COMMAND, MAKEWPARAM(CGraphicsToolsPageCommands::IDC_GRUPOS, CBN_SELCHANGE),
                         LPARAM(Comandos().Grupos().m_hWnd));
  EXPECT_EQ(Comandos().Grupo(), 0x8u);
  ASSERT_EQ(lista.GetItemCount(), 8) << "the layer manager and the seven layer commands";
  for (int i = 0; i < lista.GetItemCount(); ++i) EXPECT_TRUE(motor->m_tablaComandos->GetCommandFlags(UINT(lista.GetItemData(i))) & 0x8);
  Comandos().SendMessage(WM_COMMAND, 35011);  // not grouped: the rows in the sort order
  Comandos().SendMessage(WM_COMMAND, 35014);  // by command name, ascending
  const CString primera = PrimeraFila();
  Comandos().SendMessage(WM_COMMAND, 35019);  // "&Ascendente" while ascending: descending
  EXPECT_NE(PrimeraFila(), primera);
  EXPECT_EQ(lista.GetItemText(lista.GetItemCount() - 1, 0), primera);
  Comandos().SendMessage(WM_COMMAND, 34053);
  EXPECT_EQ(lista.GetStyle() & LVS_TYPEMASK, DWORD(LVS_REPORT));
  Comandos().SendMessage(WM_COMMAND, 34051);
  EXPECT_EQ(lista.GetStyle() & LVS_TYPEMASK, DWORD(LVS_SMALLICON));
  Comandos().SendMessage(WM_COMMAND, 34053);
  kv::WaitForIdle();
  Captura("cad-panel-comandos-detalle.png");
  // The group, the sort and the view go back to the profile with the panel.
  motor->m_panelHerramientas.reset();
  EXPECT_EQ(cad::CadProfile().GetProfileInt("Settings\\Commands\\Pane", "Filter", 0), 8u);
  EXPECT_EQ(cad::CadProfile().GetProfileInt("Settings\\Commands\\Pane", "Ascending", 1), 0u);
  EXPECT_EQ(cad::CadProfile().GetProfileInt("Settings\\Commands\\Pane", "View", 0), 1u);
  ASSERT_NE(sgCreaPanelHerramientas(anfitrion.m_hWnd), nullptr);
  panel = motor->m_panelHerramientas.get();
  EXPECT_EQ(Comandos().Lista().GetStyle() & LVS_TYPEMASK, DWORD(LVS_REPORT)) << "the stored view";
  EXPECT_EQ(Comandos().Lista().GetItemCount(), 8);
}

// The mouse passed along the tab strip: each tab, shown by its picture alone, names its page in a tip.
TEST_F(PanelHerramientasGuiTest, TheTabsShowPicturesAloneAndNameTheirPagesInTips) {
  CWnd* pestanas = panel->GetTabControl();
  ASSERT_NE(pestanas, nullptr);
  EXPECT_EQ(pestanas->GetStyle() & TCS_TOOLTIPS, TCS_TOOLTIPS);
  auto* libro = dynamic_cast<wxNotebook*>(pestanas->GetWidget());
  ASSERT_NE(libro, nullptr);
  for (std::size_t i = 0; i < libro->GetPageCount(); ++i) EXPECT_TRUE(libro->GetPageText(i).empty()) << i;
  std::vector<CString> consejos;
  wxUIActionSimulator persona;
  for (int x = 2; x < libro->GetSize().x; x += 4) {
    persona.MouseMove(libro->ClientToScreen(wxPoint(x, 10)));
    kv::WaitForIdle();
    const CString consejo = kv::GetToolTip(pestanas->m_hWnd);
    if (!consejo.IsEmpty() && (consejos.empty() || consejos.back() != consejo)) consejos.push_back(consejo);
  }
  EXPECT_EQ(consejos, (std::vector<CString>{"Comandos", "Propiedades", "Información"}));
}

TEST_F(PanelHerramientasGuiTest, AClickedCommandRunsAndTheMostUsedFollow) {
  CGroupsListCtrl& lista = Comandos().Lista();
  int fila = -1;
  for (int i = 0; i < lista.GetItemCount(); ++i)
    if (lista.GetItemData(i) == 33302) fila = i;
  ASSERT_GE(fila, 0);
  lista.SetItemState(fila, LVIS_SELECTED, LVIS_SELECTED);
  lista.SendMessage(WM_LBUTTONDOWN, 0, 0);
  EXPECT_EQ(motor->m_idHerrActual, kHerrLinea);
  EXPECT_EQ(lista.GetNextItem(-1, LVNI_SELECTED), -1);
  Comandos().Grupos().SetCurSel(9);  // "Comandos más usados"
  Comandos().MostrarGrupo();
  ASSERT_GE(lista.GetItemCount(), 1);
  bool linea = false;
  for (int i = 0; i < lista.GetItemCount(); ++i) linea = linea || lista.GetItemData(i) == 33302;
  EXPECT_TRUE(linea);
  sgSeleccionaHerramienta(kHerrSeleccion);
}

// Unavailable commands carry the cut state and overlay 2; allowed ones none. An unavailable row is
// never picked, by the widget or by a program, so a click on it runs nothing.
TEST_F(PanelHerramientasGuiTest, RowsOfCommandsThatCannotRunAreMarkedUnavailableAndCannotBePicked) {
  CGroupsListCtrl& lista = Comandos().Lista();
  int noDisponible = -1;
  for (int i = 0; i < lista.GetItemCount(); ++i) {
    const UINT id = UINT(lista.GetItemData(i));
    const bool puede = motor->PuedeEjecutarComando(id) != 0;
    EXPECT_EQ((lista.GetItemState(i, LVIS_CUT) & LVIS_CUT) != 0, !puede) << id;
    if (!puede) {
      EXPECT_EQ(lista.GetItemState(i, 0x0F00), 0x0200u) << id;
      noDisponible = i;
    }
  }
  ASSERT_GE(noDisponible, 0);
  const int herramienta = motor->m_idHerrActual;
  Captura("cad-panel-comandos-marcas.png");  // unavailable pictures faded under their overlay
  Comandos().SendMessage(WM_COMMAND, 34053);  // details: a row of the widget per command
  kv::WaitForIdle();
  Captura("cad-panel-comandos-marcas-detalle.png");
  auto* widget = dynamic_cast<wxListCtrl*>(lista.GetWidget());
  ASSERT_NE(widget, nullptr);
  const long filaWidget = widget->FindItem(-1, wxString(kv::ToWx(lista.GetItemText(noDisponible, 0))));
  ASSERT_NE(filaWidget, -1);
  widget->SetItemState(filaWidget, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);  // as a click does
  kv::WaitForIdle();
  EXPECT_EQ(lista.GetNextItem(-1, LVNI_SELECTED), -1);
  EXPECT_EQ(widget->GetItemState(filaWidget, wxLIST_STATE_SELECTED), 0);
  lista.SetItemState(noDisponible, LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_EQ(lista.GetNextItem(-1, LVNI_SELECTED), -1);
  lista.SendMessage(WM_LBUTTONDOWN, 0, 0);
  EXPECT_EQ(motor->m_idHerrActual, herramienta);
}

// Three lines, two pen styles and one fill colour: the pen style shows nothing, the fill colour its
// name; the snaps show only while the current tool snaps; a change applies to the selection.
TEST_F(PanelHerramientasGuiTest, ThePropertiesShowWhatTheSelectionSharesAndTheSnapsOfASnappingTool) {
  CGraphicsToolsPageProperties& pagina = panel->Propiedades();
  const DWORD ids[] = {sgLinea(0, 0, 1, 1), sgLinea(0, 1, 1, 2), sgLinea(0, 2, 1, 3)};
  for (DWORD id : ids) {
    CEntidad* e = motor->BuscaEntidad(id);
    ASSERT_NE(e, nullptr);
    e->m_props.estiloLinea = id == ids[2] ? 2 : 1;
    e->m_props.colorRelleno = 5;
  }
  sgSeleccionaEntidades(ids, 3, 1, 0);
  panel->SeleccionarPagina(CGraphicsToolsSheet::kPropiedades);
  sgSeleccionaHerramienta(kHerrSeleccion);
  Repinta();
  CString titulo;
  pagina.Titulo().GetLBText(0, titulo);
  EXPECT_EQ(titulo, "Propiedades de 3 entidades");
  EXPECT_EQ(pagina.EstiloTrazo()->GetValue().Text(), "");
  CString azul;
  cad::DameNombreColor(5, azul);
  EXPECT_EQ(pagina.ColorRelleno()->Index(), 5);
  EXPECT_EQ(pagina.ColorRelleno()->FormatProperty(), azul);
  EXPECT_FALSE(pagina.AyudasDibujo()->IsVisible()) << "the pointer does not snap";
  sgSeleccionaHerramienta(kHerrLinea);
  Repinta();
  EXPECT_TRUE(pagina.AyudasDibujo()->IsVisible());
  EXPECT_EQ(pagina.EstiloTrazo()->GetValue().Text(), "") << "still mixed";
  EXPECT_EQ(pagina.EstiloTrazo()->Imagen(), -1) << "mixed: no picture";
  EXPECT_EQ(pagina.Captura(0)->IsChecked(), (motor->m_tiposRefEntAutomatica & 1) != 0);
  Captura("cad-panel-propiedades-linea.png");
  // A snap's check box ticked or cleared (Space on the line) sets its bit.
  const bool final = (motor->m_tiposRefEntAutomatica & 1) != 0;
  EXPECT_TRUE(pagina.Captura(0)->PushChar(' '));
  EXPECT_EQ((motor->m_tiposRefEntAutomatica & 1) != 0, !final);
  EXPECT_TRUE(pagina.Captura(0)->PushChar(' '));
  EXPECT_EQ((motor->m_tiposRefEntAutomatica & 1) != 0, final);
  // A style chosen in the grid goes to the three lines.
  CString continua;
  cad::DameNombreEstiloPluma(0, continua);
  EXPECT_TRUE(kv::CommitPropertyText(pagina.Rejilla(), *pagina.EstiloTrazo(), continua));
  for (DWORD id : ids) EXPECT_EQ(motor->BuscaEntidad(id)->m_props.estiloLinea, 0) << id;
  // The layer and the styles show their pictures; a fill by layer the layer's own fill's.
  Repinta();
  const CEntidad& primera = *motor->BuscaEntidad(ids[0]);
  const CCapa& capa = *primera.m_capa;
  EXPECT_EQ(pagina.EstiloTrazo()->Imagen(), 0);
  EXPECT_EQ(pagina.Capa()->Imagen(), capa.DameImagen(0));
  EXPECT_EQ(pagina.EstiloRelleno()->Imagen(),
            primera.m_props.estiloRelleno == 256 ? capa.m_props.estiloRelleno : primera.m_props.estiloRelleno);
  Captura("cad-panel-propiedades-imagenes.png");
  sgSeleccionaHerramienta(kHerrSeleccion);
  motor->m_seleccion.clear();
}

// Two fills of two colours show nothing; a colour's name or index typed in, or the chooser behind
// the line's button, goes to both; the swatch is the table's colour.
TEST_F(PanelHerramientasGuiTest, TheColourLinesShowTheTablesColourAndTakeANameAnIndexOrTheChooser) {
  CGraphicsToolsPageProperties& pagina = panel->Propiedades();
  const DWORD ids[] = {sgLinea(0, 0, 1, 1), sgLinea(0, 1, 1, 2)};
  auto relleno = [&](int i) -> short& { return motor->BuscaEntidad(ids[i])->m_props.colorRelleno; };
  relleno(0) = 3;
  relleno(1) = 5;
  sgSeleccionaEntidades(ids, 2, 1, 0);
  panel->SeleccionarPagina(CGraphicsToolsSheet::kPropiedades);
  Repinta();
  cad::CPropertyColor& color = *pagina.ColorRelleno();
  EXPECT_EQ(color.Index(), -1);
  EXPECT_EQ(color.FormatProperty(), "");
  CString rojo;
  cad::DameNombreColor(1, rojo);
  struct Caso {
    CString texto;
    bool tomado;
    short esperado;
  };
  const Caso casos[] = {{rojo, true, 1}, {"200", true, 200}, {"256", false, 200}, {"0", false, 200}, {"verde", false, 200}};
  for (const Caso& caso : casos) {
    EXPECT_EQ(kv::CommitPropertyText(pagina.Rejilla(), color, caso.texto), caso.tomado) << caso.texto;
    EXPECT_EQ(relleno(0), caso.esperado) << caso.texto;
    EXPECT_EQ(relleno(1), caso.esperado) << caso.texto;
  }
  Repinta();
  EXPECT_EQ(color.Index(), 200);
  Captura("cad-panel-propiedades-color.png");
  int abiertos = 0;
  {
    kv::test::ModalHookScope hook([&](CWnd& dialogo) {
      ++abiertos;
      static_cast<CDialog&>(dialogo).OnCancel();
    });
    color.OnClickButton(CPoint(0, 0));
  }
  EXPECT_EQ(abiertos, 1);
  EXPECT_EQ(relleno(0), 200) << "cancelled: nothing changes";
  motor->m_seleccion.clear();
}

// While the panel exists, a popup the bar owns shows the table's commands with the panel's
// pictures (the editing popup's "Mover"), besides the bar's own; without the panel they have none.
TEST_F(PanelHerramientasGuiTest, APopupOfTheBarShowsTheCommandsWithThePanelsPictures) {
  ASSERT_EQ(sgCreaBarraPropiedades(marco.m_hWnd, SW_HIDE), 1);
  CDrawPropertiesDialog* barra = motor->m_barraPropiedades.get();
  CMenu menu;
  ASSERT_TRUE(cad::CargaMenuContextual(menu));
  CMenu* edicion = menu.GetSubMenu(cad::kPopupEdicion);
  ASSERT_NE(edicion, nullptr);
  barra->SendMessage(WM_INITMENUPOPUP, WPARAM(edicion->m_hMenu), 0);
  int lado = 0;
  EXPECT_EQ(cad::ImagenMenu(33101, lado), Comandos().ImagenesPequenas().Image(6));
  EXPECT_EQ(lado, 16);
  EXPECT_FALSE(cad::ImagenMenu(40007, lado).empty()) << "the bar's own menu strip";
  CRect sitio;
  marco.GetWindowRect(&sitio);
  cadtest::AccionConMenu captura([&] {
    cadtest::GuardaPantalla(wxPoint(sitio.left + 330, sitio.top + 40), wxSize(300, 360), "cad-menu-edicion-iconos.png");
    wxUIActionSimulator().Char(WXK_ESCAPE);
  });
  edicion->TrackPopupMenu(TPM_RETURNCMD, sitio.left + 340, sitio.top + 50, barra);
  motor->m_panelHerramientas->DestroyWindow();
  motor->m_panelHerramientas.reset();
  barra->SendMessage(WM_INITMENUPOPUP, WPARAM(edicion->m_hMenu), 0);
  EXPECT_TRUE(cad::ImagenMenu(33101, lado).empty());
  motor->m_barraPropiedades.reset();
  ASSERT_NE(sgCreaPanelHerramientas(anfitrion.m_hWnd), nullptr);
}

TEST_F(PanelHerramientasGuiTest, DockedFloatedAndDockedBackThePagesStillFollowTheDrawing) {
  wxAuiManager gestor(marco.GetWidget());
  gestor.AddPane(anfitrion.GetWidget(), wxAuiPaneInfo().Name("panel").Caption("Herramientas").Left().BestSize(320, 360));
  gestor.Update();
  kv::WaitForIdle();
  gestor.GetPane("panel").Float().FloatingPosition(700, 100);
  gestor.Update();
  kv::WaitForIdle();
  gestor.GetPane("panel").Dock().Left();
  gestor.Update();
  kv::WaitForIdle();
  const DWORD linea = sgLinea(0, 0, 1, 1);
  sgSeleccionaEntidad(linea, 1, 0);
  panel->SeleccionarPagina(CGraphicsToolsSheet::kInformacion);
  Repinta();
  CTreeCtrl& arbol = panel->Informacion().Arbol();
  EXPECT_EQ(arbol.GetCount() > 0, true) << "the selected line's description";
  Captura("cad-panel-informacion.png");
  panel->SeleccionarPagina(CGraphicsToolsSheet::kComandos);
  Repinta();
  Captura("cad-panel-comandos-acoplado.png");
  panel->SeleccionarPagina(CGraphicsToolsSheet::kPropiedades);
  kv::WaitForIdle();
  Captura("cad-panel-propiedades.png");
  gestor.DetachPane(anfitrion.GetWidget());
  gestor.UnInit();
  motor->m_seleccion.clear();
}

}  // namespace
