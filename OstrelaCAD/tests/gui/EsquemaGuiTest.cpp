// The schema item dialog and the link page of the entity sheet with real widgets, clicked with the
// mouse; each is written to a screenshot for a person to look at.
#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include <filesystem>

#include "OstrelaCAD/Engine/DialogosMotor.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/EntidadVinculo.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Schemas/DlgEsquemaItem.h"
#include "OstrelaCAD/Schemas/Esquema.h"
#include "OstrelaCAD/Tools/DlgTabVinculoDatos.h"
#include "OstrelaCAD/Tools/EntityDialog.h"
#include "OstrelaCAD/res/DialogsEsquema.h"
#include "OstrelaCAD/tests/DibujoPrueba.h"
#include "OstrelaCAD/tests/MensajesCapturados.h"
#include "OstrelaCAD/tests/SimboloPrueba.h"
#include "OstrelaCAD/tests/gui/MarcoMotorFixture.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::ModalHookScope;
using kv::test::ScreenshotPath;

using cadtest::Clic;
using cadtest::Foto;

class GuiEsquemaTest : public cadtest::MarcoMotorTest {
 protected:
  void SetUp() override {
    MarcoMotorTest::SetUp();
    capa = motor->NuevaCapa("Esquemas", 0);
    motor->AsignaCapaActual(capa);
    CEntityDialog::s_ultimaPagina = CEntityDialog::kPrimeraDeTipo;
    carpeta = std::filesystem::path(::testing::TempDir()) / "GuiEsquemaTest";
    std::filesystem::create_directories(carpeta);
  }
  CCapa* capa = nullptr;
  std::filesystem::path carpeta;
};

TEST_F(GuiEsquemaTest, TheItemDialogShowsTheItemAndTakesAClickedKind) {
  cadtest::AnadeRectangulo(*motor, "MOTOR");
  CEsquemaItem item("M1", kItemUnion);
  item.m_simbolo = "MOTOR";
  item.m_atributos = {"P\n5 kW", "Tensión\n400 V"};
  item.m_propiedades = {3, 1, 5, 2};
  ModalHookScope hook([&](CWnd& ventana) {
    auto& dialogo = static_cast<CDlgEsquemaItem&>(ventana);
    kv::ProcessEvents(150);
    CString nombre;
    dialogo.GetDlgItemText(cad::IDC_ITEM_NOMBRE, nombre);
    EXPECT_STREQ(nombre, "M1");
    EXPECT_EQ(dialogo.IsDlgButtonChecked(cad::IDC_ITEM_UNION), BST_CHECKED);
    auto* lista = static_cast<CListCtrl*>(dialogo.GetDlgItem(cad::IDC_ITEM_ATRIBUTOS));
    EXPECT_EQ(lista->GetItemCount(), 2);
    EXPECT_STREQ(lista->GetItemText(1, 1), "400 V");
    Foto(dialogo, "cad-esquema-item.png");
    Clic(dialogo, cad::IDC_ITEM_NUDO);
    EXPECT_EQ(dialogo.IsDlgButtonChecked(cad::IDC_ITEM_NUDO), BST_CHECKED);
    dialogo.SetDlgItemText(cad::IDC_ITEM_NOMBRE, "M2");
    Clic(dialogo, IDOK);
  });
  ASSERT_TRUE(item.Editar());
  EXPECT_STREQ(item.m_nombre, "M2");
  EXPECT_EQ(item.m_tipo, kItemNudo);
  EXPECT_EQ(item.m_propiedades, (tagLOGDRAWPROP{3, 1, 5, 2}));
  EXPECT_EQ(item.m_atributos.size(), 2u);

  ModalHookScope cancelar([&](CWnd& ventana) {
    kv::ProcessEvents(100);
    static_cast<CDialog&>(ventana).SetDlgItemText(cad::IDC_ITEM_NOMBRE, "otro");
    Clic(ventana, IDCANCEL);
  });
  EXPECT_FALSE(item.Editar());
  EXPECT_STREQ(item.m_nombre, "M2");
}

TEST_F(GuiEsquemaTest, TheLinkPageClickedToAbsoluteRewritesThePath) {
  sgSetCurrentFilePath((carpeta / "proyecto.kvr").string().c_str());
  std::filesystem::create_directories(carpeta / "planos");
  CDatosGraficos plano;
  plano.AnadeEntidad(new CLinea(0, 0, 10, 10), plano.NuevaCapa("Plano", kCFlagActual));
  const std::string ruta = (carpeta / "planos" / "plano.od").string();
  cadtest::GuardaDibujo(plano, ruta.c_str());
  const DWORD id = sgVinculo(ruta.c_str(), nullptr, 0.0, nullptr, 0);
  ASSERT_NE(id, 0u);
  auto* vinculo = static_cast<CEntidadVinculo*>(motor->BuscaEntidad(id));
  ASSERT_STREQ(vinculo->m_camino, "planos/plano.od");
  motor->m_seleccion = {vinculo};
  ModalHookScope hook([&](CWnd& ventana) {
    auto& hoja = static_cast<CEntityDialog&>(ventana);
    kv::ProcessEvents(150);
    auto* pagina = dynamic_cast<CDlgTabVinculoDatos*>(hoja.GetActivePage());
    ASSERT_NE(pagina, nullptr);
    EXPECT_STREQ(hoja.GetActivePage()->GetCaption().GetString(), "Vínculo externo");
    CString mostrado;
    pagina->GetDlgItemText(cad::IDC_VINCULO_CAMINO, mostrado);
    EXPECT_STREQ(mostrado, "planos/plano.od");
    Foto(hoja, "cad-hoja-vinculo.png");
    Clic(*pagina, cad::IDC_VINCULO_RELATIVO);
    EXPECT_EQ(pagina->IsDlgButtonChecked(cad::IDC_VINCULO_RELATIVO), BST_UNCHECKED);
    pagina->GetDlgItemText(cad::IDC_VINCULO_CAMINO, mostrado);
    EXPECT_STREQ(mostrado, ruta.c_str());
    Foto(hoja, "cad-hoja-vinculo-absoluto.png");
    hoja.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sgDialogoEx(cad::kDialogoPropiedades), 1);
  EXPECT_FALSE(vinculo->m_flags & kEFlagVinculoRelativo);
  EXPECT_STREQ(vinculo->m_camino, ruta.c_str());
}

TEST_F(GuiEsquemaTest, ANeverSavedDrawingShowsTheRelativeBoxClearedAndDisabled) {
  sgSetCurrentFilePath("");
  CDatosGraficos plano;
  plano.AnadeEntidad(new CLinea(0, 0, 10, 10), plano.NuevaCapa("Plano", kCFlagActual));
  const std::string ruta = (carpeta / "suelto.od").string();
  cadtest::GuardaDibujo(plano, ruta.c_str());
  auto* vinculo = static_cast<CEntidadVinculo*>(motor->BuscaEntidad(sgVinculo(ruta.c_str(), nullptr, 0.0, nullptr, 0)));
  ASSERT_NE(vinculo, nullptr);
  motor->m_seleccion = {vinculo};
  ModalHookScope hook([&](CWnd& ventana) {
    auto& hoja = static_cast<CEntityDialog&>(ventana);
    kv::ProcessEvents(150);
    auto* pagina = dynamic_cast<CDlgTabVinculoDatos*>(hoja.GetActivePage());
    ASSERT_NE(pagina, nullptr);
    EXPECT_EQ(pagina->IsDlgButtonChecked(cad::IDC_VINCULO_RELATIVO), BST_UNCHECKED);
    EXPECT_FALSE(pagina->GetDlgItem(cad::IDC_VINCULO_RELATIVO)->IsWindowEnabled());
    Foto(hoja, "cad-hoja-vinculo-sin-fichero.png");
    hoja.PressButton(PSBTN_CANCEL);
  });
  sgDialogoEx(cad::kDialogoPropiedades);
}

// The schema in a real tree control and the data page's commands on it.
TEST_F(GuiEsquemaTest, TreeCommandsAddDeleteAndResetTheSchemasItems) {
  CTreeCtrl arbol;
  ASSERT_TRUE(arbol.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 300, 300), &marco, 1333));
  CEsquema esquema;
  esquema.CrearEjemplo();
  ASSERT_TRUE(esquema.LlenarArbol(arbol));
  EXPECT_EQ(arbol.GetCount(), 5u);
  const HTREEITEM raiz = arbol.GetRootItem();
  EXPECT_STREQ(arbol.GetItemText(raiz), "Inicio");
  const HTREEITEM enlace = arbol.GetChildItem(raiz);
  const HTREEITEM item2 = arbol.GetNextSiblingItem(arbol.GetChildItem(enlace));
  EXPECT_STREQ(arbol.GetItemText(item2), "Ítem2");
  int imagen = -1, seleccionada = -1;
  arbol.GetItemImage(enlace, imagen, seleccionada);
  EXPECT_EQ(imagen, 1);

  arbol.SelectItem(raiz);
  EXPECT_TRUE(esquema.PuedeAnadir(arbol));
  EXPECT_FALSE(esquema.PuedeEliminar(arbol)) << "the root is not offered";
  // A new item under the root: named in the item dialog and accepted with a click.
  {
    ModalHookScope hook([&](CWnd& ventana) {
      kv::ProcessEvents(100);
      static_cast<CDialog&>(ventana).SetDlgItemText(cad::IDC_ITEM_NOMBRE, "Nuevo");
      Clic(ventana, IDOK);
    });
    ASSERT_TRUE(esquema.AnadirElemento(arbol));
  }
  EXPECT_EQ(esquema.DameNumeroItems(), 6);
  EXPECT_STREQ(arbol.GetItemText(arbol.GetNextSiblingItem(enlace)), "Nuevo");

  // The junction with its three nodes goes on Yes.
  arbol.SelectItem(enlace);
  {
    cadtest::MensajesCapturados si(IDYES);
    ASSERT_TRUE(esquema.EliminarElemento(arbol));
    ASSERT_EQ(si.textos.size(), 1u);
    EXPECT_STREQ(si.textos[0], "¿ Desea realmente eliminar el elemento \"Enlace\" y todos sus hijos ?");
  }
  EXPECT_EQ(esquema.DameNumeroItems(), 2);
  EXPECT_EQ(arbol.GetCount(), 2u);
  EXPECT_TRUE(kv::CaptureWindow(marco.m_hWnd, ScreenshotPath("cad-esquema-arbol.png")));

  // Reset asks first; the tree then shows the single root.
  {
    cadtest::MensajesCapturados no(IDNO);
    EXPECT_FALSE(esquema.Reiniciar(arbol));
  }
  EXPECT_EQ(esquema.DameNumeroItems(), 2);
  {
    cadtest::MensajesCapturados si(IDYES);
    ASSERT_TRUE(esquema.Reiniciar(arbol));
  }
  EXPECT_EQ(arbol.GetCount(), 1u);
  EXPECT_STREQ(arbol.GetItemText(arbol.GetRootItem()), "Inicio");
  EXPECT_FALSE(esquema.PuedeReiniciar(arbol));
  arbol.DestroyWindow();
}

}  // namespace
