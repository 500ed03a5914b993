// The property bar on screen, driven with the real mouse: its tabs (a screenshot each, with a hot
// and disabled buttons), buttons that start tools and set snaps, the find-and-replace dialog, a
// popup it owns with its pictures and checks, and the bar moved, closed and shown again.
#include <gtest/gtest.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include "OstrelaCAD/Engine/ComandosHerramienta.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Entidad.h"
#include "OstrelaCAD/Tools/DrawPropertiesDialog.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/Tools/MenuContextual.h"
#include "OstrelaCAD/res/BarrasHerramientas.h"
#include "OstrelaCAD/tests/gui/BotonEnPantalla.h"
#include "OstrelaCAD/tests/gui/MarcoMotorFixture.h"
#include "OstrelaCAD/tests/gui/MenuEnPantalla.h"
#include "Platform/Ui/FindReplaceDialog.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/ToolTip.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/ClickApart.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::ScreenshotPath;

class BarraPropiedadesGuiTest : public cadtest::MarcoMotorTest {
 protected:
  void SetUp() override {
    MarcoMotorTest::SetUp();
    ASSERT_EQ(sgCreaBarraPropiedades(marco.m_hWnd, SW_SHOW), 1);
    barra = motor->m_barraPropiedades.get();
    barra->MoveWindow(700, 80, Ancho(), Alto());
    kv::WaitForIdle();
  }
  void TearDown() override {
    motor->m_barraPropiedades.reset();
    MarcoMotorTest::TearDown();
  }
  int Ancho() const {
    CRect r;
    barra->GetWindowRect(&r);
    return r.Width();
  }
  int Alto() const {
    CRect r;
    barra->GetWindowRect(&r);
    return r.Height();
  }
  static void Clic(wxPoint pantalla) {
    wxUIActionSimulator raton;
    raton.MouseMove(pantalla);
    kv::WaitForIdle();
    kv::test::ClickApart(raton);
  }
  // The tab's middle on the screen.
  wxPoint Pestana(int indice) {
    auto* pestanas = static_cast<CTabCtrl*>(barra->GetDlgItem(cad::IDC_BARRA_PESTANAS));
    CRect rect;
    if (!pestanas->GetItemRect(indice, &rect)) return {};
    return pestanas->GetWidget()->ClientToScreen(wxPoint(rect.CenterPoint().x, rect.CenterPoint().y));
  }
  static wxPoint Boton(CXPToolBar& barraHerramientas, UINT id) { return cadtest::BotonEnPantalla(barraHerramientas, id); }
  bool Marcado(CToolBar& b, UINT id) { return (b.GetButtonStyle(b.CommandToIndex(id)) & TBBS_CHECKED) != 0; }
  void Refresca() {
    CadApp().OnIdle(1);
    kv::WaitForIdle();
  }

  CDrawPropertiesDialog* barra = nullptr;
};

TEST_F(BarraPropiedadesGuiTest, EveryTabClickedShowsItsTitleAndBars) {
  const char* titulos[] = {"Propiedades de dibujo", "Navegación", "Dibujo", "Edición", "Alineación",
                           "Referencia a entidades", "Tablas y herramientas"};
  sgLinea(0, 0, 1, 1);
  for (int pestana = 6; pestana >= 0; --pestana) {
    const wxPoint sitio = Pestana(pestana);
    ASSERT_NE(sitio, wxPoint()) << pestana;
    Clic(sitio);
    EXPECT_EQ(barra->PestanaActual(), pestana);
    CString titulo;
    barra->GetWindowText(titulo);
    EXPECT_EQ(titulo, titulos[pestana]);
    if (pestana >= 2) {
      // The mouse rests over the first row's first button: it shows hot.
      CHiColorToolBar* fila = barra->Barra(cad::BarrasPropiedades()[std::size_t(2 * pestana - 2)].id);
      ASSERT_TRUE(fila && fila->IsWindowVisible());
      wxUIActionSimulator().MouseMove(fila->GetWidget()->ClientToScreen(wxPoint(10, fila->GetWidget()->GetSize().y / 2)));
      kv::WaitUntil([&] { return fila->BotonActivo() == 0; });
      EXPECT_EQ(fila->BotonActivo(), 0) << "the first button shows hot";
      const kv::ModuleScope modulo(cad::CadModule());
      EXPECT_EQ(kv::GetToolTip(fila->m_hWnd), fila->GetButtonTip(0)) << "its tip";
      EXPECT_FALSE(kv::GetToolTip(fila->m_hWnd).IsEmpty());
    }
    Refresca();
    CString nombre;
    nombre.Format("cad-barra-pestana-%d.png", pestana);
    EXPECT_TRUE(kv::CaptureWindow(barra->m_hWnd, ScreenshotPath(nombre)));
  }
}

TEST_F(BarraPropiedadesGuiTest, ButtonClicksStartToolsAndSetSnaps) {
  Clic(Pestana(2));
  CHiColorToolBar& dibujo = *barra->Barra(24);
  Clic(Boton(dibujo, 33303));
  EXPECT_EQ(motor->m_idHerrActual, kHerrPolilinea);
  Refresca();
  EXPECT_TRUE(Marcado(dibujo, 33303));
  EXPECT_FALSE(Marcado(dibujo, 33302));

  Clic(Pestana(5));
  CHiColorToolBar& fijas = *barra->Barra(38);
  CHiColorToolBar& automaticas = *barra->Barra(39);
  Clic(Boton(fijas, 33804));
  EXPECT_EQ(motor->m_refEntActual, 903);
  sgAsignaPropiedadesAutRefEnt(0x1, 10, 0);
  Clic(Boton(automaticas, 40050));
  EXPECT_EQ(cad::ReadSetting(cad::kValueAutoSnapKinds, 0), 0x81);
  Refresca();
  EXPECT_TRUE(Marcado(fijas, 33804));
  EXPECT_TRUE(Marcado(automaticas, 40050));
  EXPECT_TRUE(Marcado(automaticas, 40043));
  EXPECT_FALSE(Marcado(automaticas, 40044));
  EXPECT_TRUE(kv::CaptureWindow(barra->m_hWnd, ScreenshotPath("cad-barra-referencias-marcadas.png")));
}

// The layer bar stands right of the layer list, top-aligned with it. With the selection on two
// layers its four buttons show disabled and indeterminate; with a layer chosen they follow it, and
// a real click on "Hacer visible" on the visible layer hides it.
TEST_F(BarraPropiedadesGuiTest, TheLayerBarFollowsTheChosenLayerAndItsClicksChangeIt) {
  constexpr UINT kBotonesCapa[] = {32906, 32907, 32909, 32911};
  CMFCDialogToolBar& capas = barra->BarraCapas();
  CRect lista, barraCapas;
  barra->m_comboCapas.GetWindowRect(&lista);
  capas.GetWindowRect(&barraCapas);
  EXPECT_EQ(barraCapas.TopLeft(), CPoint(lista.right, lista.top));

  CCapa* otra = motor->NuevaCapa("Otra", 0);
  ASSERT_NE(otra, nullptr);
  const DWORD lineas[] = {sgLinea(0, 0, 1, 1), sgLinea(2, 0, 3, 1)};
  motor->BuscaEntidad(lineas[1])->CambiarCapa(*motor, otra, 0);
  sgSeleccionaEntidades(lineas, 2, 1, 0);
  motor->ActualizaBarraPropiedades();
  Refresca();
  EXPECT_EQ(barra->m_comboCapas.GetCurSel(), -1);
  for (UINT id : kBotonesCapa) {
    const UINT estilo = capas.GetButtonStyle(capas.CommandToIndex(id));
    EXPECT_TRUE(estilo & TBBS_DISABLED) << id;
    EXPECT_TRUE(estilo & TBBS_INDETERMINATE) << id;
  }
  EXPECT_TRUE(kv::CaptureWindow(barra->m_hWnd, ScreenshotPath("cad-barra-capas-sin-capa.png")));

  motor->m_seleccion.clear();
  barra->m_comboCapas.SetCurSel(barra->m_comboCapas.FindStringExact(-1, "Otra"));
  barra->SendMessage(WM_COMMAND, MAKEWPARAM(CDrawPropertiesDialog::IDC_COMBO_CAPAS, CBN_SELCHANGE),
                     LPARAM(barra->m_comboCapas.m_hWnd));
  motor->ActualizaBarraPropiedades();
  Refresca();
  const int visible = capas.CommandToIndex(32907);
  EXPECT_TRUE(Marcado(capas, 32906)) << "chosen with nothing selected, it became current";
  EXPECT_TRUE(Marcado(capas, 32907));
  EXPECT_FALSE(capas.GetButtonStyle(visible) & TBBS_DISABLED);
  EXPECT_TRUE(kv::CaptureWindow(barra->m_hWnd, ScreenshotPath("cad-barra-capas-activa.png")));
  Clic(cadtest::BotonEnPantalla(capas, 32907));
  EXPECT_TRUE(otra->m_flags & kCFlagOculta) << "\"Hacer visible\" on a visible layer hides it";
  Refresca();
  EXPECT_FALSE(Marcado(capas, 32907));
}

TEST_F(BarraPropiedadesGuiTest, FindAndReplaceOpensFromItsButtonAndFromCtrlF) {
  sgLinea(0, 0, 1, 1);
  Clic(Pestana(6));
  Clic(Boton(*barra->Barra(41), 33126));
  CFindReplaceDialog* dialogo = barra->DialogoBuscar();
  ASSERT_NE(dialogo, nullptr);
  dialogo->MoveWindow(700, 260, 420, 150);
  dialogo->SetDlgItemText(CFindReplaceDialog::IDC_FIND_TEXT, "Tubo");
  dialogo->SetDlgItemText(CFindReplaceDialog::IDC_REPLACE_TEXT, "Tubería");
  kv::WaitForIdle();
  EXPECT_TRUE(kv::CaptureWindow(dialogo->m_hWnd, ScreenshotPath("cad-barra-buscar-reemplazar.png")));
  dialogo->SendMessage(WM_COMMAND, IDCANCEL);
  kv::WaitForIdle();
  EXPECT_EQ(barra->DialogoBuscar(), nullptr);

  // Ctrl+F in the drawing reaches the current tool's keys.
  CHerr* herramienta = motor->HerramientaActual();
  ASSERT_NE(herramienta, nullptr);
  herramienta->OnChar('F' - '@', 1, 0);
  EXPECT_NE(barra->DialogoBuscar(), nullptr);
}

TEST_F(BarraPropiedadesGuiTest, APopupOfTheDrawingShowsPicturesAndChecksAndItsCommandsReachTheBar) {
  CHerr::Comun().continua = true;
  CMenu menu;
  ASSERT_TRUE(cad::CargaMenuContextual(menu));
  CMenu* herramienta = menu.GetSubMenu(1);
  ASSERT_NE(herramienta, nullptr);
  barra->SendMessage(WM_INITMENUPOPUP, WPARAM(herramienta->m_hMenu), 0);
  EXPECT_EQ(herramienta->GetMenuState(40062, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
  // The native menu on screen: its pictures and check marks, then the mnemonic of "&Cancelar"
  // ("c") typed while it is open runs that item.
  CRect sitio;
  barra->GetWindowRect(&sitio);
  cadtest::AccionConMenu captura([&] {
    cadtest::GuardaPantalla(wxPoint(sitio.left, sitio.bottom), wxSize(360, 300), "cad-barra-menu-herramienta.png");
    wxUIActionSimulator().Char('c');
  });
  const UINT elegido = UINT(herramienta->TrackPopupMenu(TPM_RETURNCMD, sitio.left + 20, sitio.bottom + 10, barra));
  EXPECT_EQ(elegido, 40007u) << "\"&Cancelar\" by its mnemonic";
  CHerr::Comun().continua = false;
}

// The selection box and the conversions arrive from the drawing's menus as the bar's commands: the
// box is the setting the vertex tool drags with, the conversions change the selected entity.
TEST_F(BarraPropiedadesGuiTest, MenuCommandsSetTheSelectionBoxAndConvertTextsAndLeaders) {
  barra->SendMessage(WM_COMMAND, 40162);
  EXPECT_EQ(CHerr::Comun().seleccionMultiple, kSeleccionLazo);
  CMenu menu;
  ASSERT_TRUE(cad::CargaMenuContextual(menu));
  CMenu* caja = menu.GetSubMenu(13);
  ASSERT_NE(caja, nullptr);
  barra->SendMessage(WM_INITMENUPOPUP, WPARAM(caja->m_hMenu), 0);
  EXPECT_EQ(caja->GetMenuState(40162, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
  EXPECT_EQ(caja->GetMenuState(40161, MF_BYCOMMAND) & MF_CHECKED, 0u);
  barra->SendMessage(WM_COMMAND, 40161);
  EXPECT_EQ(CHerr::Comun().seleccionMultiple, kSeleccionVentana);

  const double punto[3] = {1, 1, 0};
  const DWORD id = sgMTexto(punto, 0.0, 0, 8, "Nota", 0.5, 0.0, "Arial", 0, nullptr, 0);
  ASSERT_NE(id, 0u);
  sgSeleccionaEntidad(id, 1, 0);
  barra->SendMessage(WM_COMMAND, 40030);
  ASSERT_NE(motor->BuscaEntidad(id), nullptr);
  EXPECT_TRUE(motor->BuscaEntidad(id)->EsPuntero());
  sgSeleccionaEntidad(id, 1, 0);
  barra->SendMessage(WM_COMMAND, 40031);
  EXPECT_TRUE(motor->BuscaEntidad(id)->EsTextoMultilinea());
}

TEST_F(BarraPropiedadesGuiTest, TheBarIsMovedClosedAndShownAgain) {
  barra->MoveWindow(300, 500, Ancho(), Alto());
  kv::WaitForIdle();
  barra->SendMessage(WM_CLOSE);
  kv::WaitForIdle();
  EXPECT_FALSE(barra->IsWindowVisible());
  EXPECT_EQ(sgBarraPropiedadesOnOff(), 1);
  kv::WaitForIdle();
  EXPECT_TRUE(barra->IsWindowVisible());
  CRect rect;
  barra->GetWindowRect(&rect);
  EXPECT_EQ(rect.TopLeft(), CPoint(300, 500));
}

// The bar stores where it stands when it is destroyed with the engine; created again by the next
// run, it comes back there.
TEST_F(BarraPropiedadesGuiTest, AfterARestartTheBarComesBackWhereItWas) {
  barra->MoveWindow(320, 260, Ancho(), Alto());
  kv::WaitForIdle();
  motor->m_barraPropiedades.reset();
  ASSERT_EQ(sgCreaBarraPropiedades(marco.m_hWnd, SW_SHOW), 1);
  barra = motor->m_barraPropiedades.get();
  kv::WaitForIdle();
  CRect rect;
  barra->GetWindowRect(&rect);
  EXPECT_EQ(rect.TopLeft(), CPoint(320, 260));
  EXPECT_TRUE(barra->IsWindowVisible());
}

// The bar keeps its template's size; on every tab each shown control lies whole inside it, as the
// toolkit lays it out (a list's closed box, not its drop-down height).
TEST_F(BarraPropiedadesGuiTest, EveryTabsControlsLieInsideTheTemplatesSize) {
  CRect cliente, plantilla(0, 0, 210, 48);
  barra->GetClientRect(&cliente);
  barra->MapDialogRect(&plantilla);
  EXPECT_EQ(cliente.Size(), plantilla.Size());
  wxWindow* ventana = barra->GetWidget();
  for (int pestana = 0; pestana < CDrawPropertiesDialog::kNumeroPestanas; ++pestana) {
    Clic(Pestana(pestana));
    ASSERT_EQ(barra->PestanaActual(), pestana);
    for (CWnd* hijo = barra->GetWindow(GW_CHILD); hijo; hijo = hijo->GetWindow(GW_HWNDNEXT)) {
      if (!hijo->IsWindowVisible() || !hijo->GetWidget()) continue;
      const wxRect r(ventana->ScreenToClient(hijo->GetWidget()->GetScreenPosition()), hijo->GetWidget()->GetSize());
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.GetRight() < cliente.Width() && r.GetBottom() < cliente.Height())
          << "tab " << pestana << ", control " << hijo->GetDlgCtrlID() << " at " << r.x << "," << r.y << " " << r.width
          << "x" << r.height;
    }
  }
}

}  // namespace
