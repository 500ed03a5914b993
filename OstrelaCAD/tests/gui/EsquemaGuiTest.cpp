// The schema item dialog, the schema pages and the link page of the entity sheet with real widgets,
// clicked with the mouse; each is written to a screenshot for a person to look at.
#include <gtest/gtest.h>
#include <wx/propgrid/manager.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <functional>
#include <string>

#include "OstrelaCAD/Engine/DialogosMotor.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/EntidadVinculo.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Schemas/DlgEsquemaItem.h"
#include "OstrelaCAD/Schemas/DlgTabEsquemaDatos.h"
#include "OstrelaCAD/Schemas/DlgTabEsquemaOpciones.h"
#include "OstrelaCAD/Schemas/Esquema.h"
#include "OstrelaCAD/Tools/DlgTabVinculoDatos.h"
#include "OstrelaCAD/Tools/EntityDialog.h"
#include "OstrelaCAD/res/DialogsEsquema.h"
#include "OstrelaCAD/tests/DibujoPrueba.h"
#include "OstrelaCAD/tests/MensajesCapturados.h"
#include "OstrelaCAD/tests/SimboloPrueba.h"
#include "OstrelaCAD/tests/gui/BotonEnPantalla.h"
#include "OstrelaCAD/tests/gui/MarcoMotorFixture.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/ClickApart.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::ScreenshotPath;

using cadtest::Clic;
using cadtest::Foto;

// The point is in screen pixels, not client ones, so callers convert first, as NombreEnArbol does.
// The move gets its own idle round before the press, so the widget under the pointer has already
// handled the motion when the button goes down.
void ClicEn(wxPoint pantalla, bool doble = false) {
  wxUIActionSimulator raton;
  raton.MouseMove(pantalla);
  kv::WaitForIdle();
  kv::test::ClickApart(raton, doble);
}

// Answers every modal window opened while it lives, then cancels the window if the answer left it
// open (a failed assertion returns early), so a failing test never hangs on it.
struct ModalHookScope : kv::test::ModalHookScope {
  // The answer is moved into the base scope's hook, which owns it from then on; whatever the
  // answer captured by reference has to outlive this scope.
  explicit ModalHookScope(std::function<void(CWnd&)> respuesta)
      : kv::test::ModalHookScope([respuesta = std::move(respuesta)](CWnd& ventana) {
          respuesta(ventana);
          // Sheets and dialogs are cast separately because in the MFC class tree CPropertySheet
          // derives from CWnd, not CDialog. The IsModal test skips a window that the answer has
          // already closed, so its OK result is not replaced by IDCANCEL.
          if (auto* hoja = dynamic_cast<CPropertySheet*>(&ventana); hoja && hoja->IsModal())
            hoja->EndDialog(IDCANCEL);
          else if (auto* dialogo = dynamic_cast<CDialog*>(&ventana); dialogo && dialogo->IsModal())
            dialogo->EndDialog(IDCANCEL);
        }) {}
};

// Answers the file dialogs opened while it lives with a path.
struct RespuestaArchivo {
  // The hook keeps its own copy of the path, so the caller's string may go away first. Returning
  // IDOK makes the dialog count as accepted with that path.
  explicit RespuestaArchivo(const std::string& ruta) {
    anterior = kv::SetFileDialogHook([ruta](CFileDialog& d) {
      d.SetChosenPaths({ruta.c_str()});
      return INT_PTR(IDOK);
    });
  }
  // Putting back the hook found at construction lets these objects nest, provided they end in
  // reverse order. In the data page test the import answer is built over the export one and goes
  // first.
  ~RespuestaArchivo() { kv::SetFileDialogHook(anterior); }
  kv::FileDialogHook anterior;
};

// The middle of a tree item's name on the screen.
wxPoint NombreEnArbol(CTreeCtrl& arbol, HTREEITEM item) {
  // TRUE asks for the rectangle of the text alone, so its centre lies on the name and not on the
  // expand button or the blank rest of the row. An item with no visible rectangle yields the point
  // 0,0, and a click there would miss the tree.
  CRect lugar;
  if (!arbol.GetItemRect(item, &lugar, TRUE)) return {};
  CPoint centro = lugar.CenterPoint();
  arbol.ClientToScreen(&centro);
  return {centro.x, centro.y};
}

// Each test fills motor->m_seleccion, sets enDialogo if its pages open dialogs, and then runs the
// sheet through Hoja. The selection has to come first, because it decides which pages the sheet is
// built with.
class GuiEsquemaTest : public cadtest::MarcoMotorTest {
 protected:
  // The base SetUp runs first because the lines after it already use motor.
  void SetUp() override {
    MarcoMotorTest::SetUp();
    capa = motor->NuevaCapa("Esquemas", 0);
    motor->AsignaCapaActual(capa);
    // The last page is static and so carries over from one test to the next. Setting it here makes
    // the first sheet of a test open on the page of the entity's own type, which the casts of
    // GetActivePage rely on.
    CEntityDialog::s_ultimaPagina = CEntityDialog::kPrimeraDeTipo;
    // The folder is the same for all tests of this fixture and is not emptied here, so a file of
    // an earlier run may still be in it. A test that checks that a file gets written must remove
    // it first.
    carpeta = std::filesystem::path(::testing::TempDir()) / "GuiEsquemaTest";
    std::filesystem::create_directories(carpeta);
  }
  // A schema of the example's five items, filed in the drawing.
  CEsquema* NuevoEsquema() {
    // The example is a root "Inicio", its child "Enlace" and three nodes under that, five items in
    // all. The item counts in the tests start from this.
    auto* esquema = new CEsquema;
    esquema->CrearEjemplo();
    esquema->Regenerar();
    motor->AnadeEntidad(esquema, capa);
    return esquema;
  }
  // The sheet on the selection, its pages run by the hook; the sheet's result.
  int Hoja(const std::function<void(CEntityDialog&)>& paginas) {
    // One hook serves both levels: the sheet itself goes to paginas, and a dialog opened from one
    // of its pages goes to enDialogo while paginas is still running. With enDialogo empty such a
    // dialog gets no answer and the scope cancels it. enDialogo is read anew for each dialog, so a
    // test may replace it while the sheet is open.
    ModalHookScope hook([&](CWnd& ventana) {
      if (auto* hoja = dynamic_cast<CEntityDialog*>(&ventana)) {
        kv::WaitForIdle();
        paginas(*hoja);
      } else if (enDialogo) {
        enDialogo(ventana);
      }
    });
    // The call returns once the sheet has closed, so the hook and everything paginas captured by
    // reference are still alive while the pages run. The tests expect 1 after OK.
    return sgDialogoEx(cad::kDialogoPropiedades);
  }
  // The sheet's idle round: the page's tool bar asks the page what it may do.
  static void Ocioso(CEntityDialog& hoja) {
    // WM_KICKIDLE is the message MFC's modal loops send when idle. Sending it directly brings the
    // tool bar up to date at once, so call this after changing the selection and before asking
    // Activo.
    hoja.SendMessage(WM_KICKIDLE, 0, 0);
    kv::WaitForIdle();
  }
  // This reads the state the button had after the last idle round; it does not ask the page again.
  static bool Activo(CDlgTabEsquemaDatos& pagina, UINT comando) {
    return !(pagina.Barra().GetButtonStyle(pagina.Barra().CommandToIndex(comando)) & TBBS_DISABLED);
  }

  CCapa* capa = nullptr;
  std::filesystem::path carpeta;
  // Answers the dialogs the pages open.
  std::function<void(CWnd&)> enDialogo;
};

TEST_F(GuiEsquemaTest, TheItemDialogShowsTheItemAndTakesAClickedKind) {
  cadtest::AnadeRectangulo(*motor, "MOTOR");
  CEsquemaItem item("M1", kItemUnion);
  item.m_simbolo = "MOTOR";
  // An attribute is one string, its name and value parted by a line break. The dialog splits it
  // into columns, so row 1, column 1 of the list reads "400 V".
  item.m_atributos = {"P\n5 kW", "Tensión\n400 V"};
  item.m_propiedades = {3, 1, 5, 2};
  ModalHookScope hook([&](CWnd& ventana) {
    auto& dialogo = static_cast<CDlgEsquemaItem&>(ventana);
    kv::WaitForIdle();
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
  // Editar runs the dialog and returns true on OK. The name and the kind change, while the
  // properties and the two attributes, untouched in the dialog, must come back as they were.
  ASSERT_TRUE(item.Editar());
  EXPECT_STREQ(item.m_nombre, "M2");
  EXPECT_EQ(item.m_tipo, kItemNudo);
  EXPECT_EQ(item.m_propiedades, (tagLOGDRAWPROP{3, 1, 5, 2}));
  EXPECT_EQ(item.m_atributos.size(), 2u);

  // This scope is opened while the first one still lives, and the newer hook has to answer. If the
  // first did, it would press OK and Editar would return true.
  ModalHookScope cancelar([&](CWnd& ventana) {
    kv::WaitForIdle();
    static_cast<CDialog&>(ventana).SetDlgItemText(cad::IDC_ITEM_NOMBRE, "otro");
    Clic(ventana, IDCANCEL);
  });
  EXPECT_FALSE(item.Editar());
  EXPECT_STREQ(item.m_nombre, "M2");
}

TEST_F(GuiEsquemaTest, TheLinkPageClickedToAbsoluteRewritesThePath) {
  // The drawing's path must be set before the link is made, since the link is stored relative to
  // its folder: carpeta/proyecto.kvr and carpeta/planos/plano.od give "planos/plano.od", with a
  // forward slash.
  sgSetCurrentFilePath((carpeta / "proyecto.kvr").string().c_str());
  std::filesystem::create_directories(carpeta / "planos");
  // A second drawing, separate from motor, that serves only to write the file the link points to.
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
    kv::WaitForIdle();
    auto* pagina = dynamic_cast<CDlgTabVinculoDatos*>(hoja.GetActivePage());
    ASSERT_NE(pagina, nullptr);
    EXPECT_STREQ(hoja.GetActivePage()->GetCaption().GetString(), "Vínculo externo");
    CString mostrado;
    pagina->GetDlgItemText(cad::IDC_VINCULO_CAMINO, mostrado);
    EXPECT_STREQ(mostrado, "planos/plano.od");
    Foto(hoja, "cad-hoja-vinculo.png");
    // The box starts ticked, so one click clears it. The page must show the full path straight
    // away, before OK stores anything in the link.
    Clic(*pagina, cad::IDC_VINCULO_RELATIVO);
    EXPECT_EQ(pagina->IsDlgButtonChecked(cad::IDC_VINCULO_RELATIVO), BST_UNCHECKED);
    pagina->GetDlgItemText(cad::IDC_VINCULO_CAMINO, mostrado);
    EXPECT_STREQ(mostrado, ruta.c_str());
    Foto(hoja, "cad-hoja-vinculo-absoluto.png");
    hoja.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sgDialogoEx(cad::kDialogoPropiedades), 1);
  // After OK both halves have to agree: the relative flag is gone and the stored path is the
  // absolute one. A flag left set beside an absolute path would contradict it.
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
    kv::WaitForIdle();
    auto* pagina = dynamic_cast<CDlgTabVinculoDatos*>(hoja.GetActivePage());
    ASSERT_NE(pagina, nullptr);
    EXPECT_EQ(pagina->IsDlgButtonChecked(cad::IDC_VINCULO_RELATIVO), BST_UNCHECKED);
    // Being cleared is not enough: the box must also refuse a click, or the user could still ask
    // for a relative path.
    EXPECT_FALSE(pagina->GetDlgItem(cad::IDC_VINCULO_RELATIVO)->IsWindowEnabled());
    Foto(hoja, "cad-hoja-vinculo-sin-fichero.png");
    hoja.PressButton(PSBTN_CANCEL);
  });
  sgDialogoEx(cad::kDialogoPropiedades);
}

// The schema in a real tree control and the data page's commands on it.
TEST_F(GuiEsquemaTest, TreeCommandsAddDeleteAndResetTheSchemasItems) {
  // The tree is a child of the fixture's frame and is destroyed by hand at the end of the test,
  // while esquema, whose items it shows, still exists.
  CTreeCtrl arbol;
  ASSERT_TRUE(arbol.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 300, 300), &marco, 1333));
  CEsquema esquema;
  esquema.CrearEjemplo();
  ASSERT_TRUE(esquema.LlenarArbol(arbol));
  EXPECT_EQ(arbol.GetCount(), 5u);
  const HTREEITEM raiz = arbol.GetRootItem();
  EXPECT_STREQ(arbol.GetItemText(raiz), "Inicio");
  const HTREEITEM enlace = arbol.GetChildItem(raiz);
  // The second child of "Enlace" is reached as the first child's next sibling, which also checks
  // that the nodes keep their order.
  const HTREEITEM item2 = arbol.GetNextSiblingItem(arbol.GetChildItem(enlace));
  EXPECT_STREQ(arbol.GetItemText(item2), "Ítem2");
  int imagen = -1, seleccionada = -1;
  arbol.GetItemImage(enlace, imagen, seleccionada);
  EXPECT_EQ(imagen, 1);

  // The commands take their target from the tree's selection, so each one below needs the right
  // item selected first.
  arbol.SelectItem(raiz);
  EXPECT_TRUE(esquema.PuedeAnadir(arbol));
  EXPECT_FALSE(esquema.PuedeEliminar(arbol)) << "the root is not offered";
  // A new item under the root: named in the item dialog and accepted with a click.
  {
    ModalHookScope hook([&](CWnd& ventana) {
      kv::WaitForIdle();
      static_cast<CDialog&>(ventana).SetDlgItemText(cad::IDC_ITEM_NOMBRE, "Nuevo");
      Clic(ventana, IDOK);
    });
    ASSERT_TRUE(esquema.AnadirElemento(arbol));
  }
  // Five items plus the new one make six. It was added under the root, so in the tree it follows
  // "Enlace" as its sibling.
  EXPECT_EQ(esquema.DameNumeroItems(), 6);
  EXPECT_STREQ(arbol.GetItemText(arbol.GetNextSiblingItem(enlace)), "Nuevo");

  // The junction with its three nodes goes on Yes.
  arbol.SelectItem(enlace);
  {
    // The captured messages answer Yes and keep the text of each question. The braces end the
    // capture, so the next question needs an answer of its own.
    cadtest::MensajesCapturados si(IDYES);
    ASSERT_TRUE(esquema.EliminarElemento(arbol));
    ASSERT_EQ(si.textos.size(), 1u);
    EXPECT_STREQ(si.textos[0], "¿ Desea realmente eliminar el elemento \"Enlace\" y todos sus hijos ?");
  }
  // Deleting "Enlace" takes its three nodes along: 6 - 4 leaves the root and "Nuevo", and the tree
  // must agree with the schema.
  EXPECT_EQ(esquema.DameNumeroItems(), 2);
  EXPECT_EQ(arbol.GetCount(), 2u);
  EXPECT_TRUE(kv::CaptureWindow(marco.m_hWnd, ScreenshotPath("cad-esquema-arbol.png")));

  // Reset asks first; the tree then shows the single root.
  {
    // A No must make Reiniciar return false and leave both items in place.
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


TEST_F(GuiEsquemaTest, TheSheetOffersBothSchemaPagesForOneSchemaAndNeitherForTwo) {
  CEsquema* a = NuevoEsquema();
  CEsquema* b = NuevoEsquema();
  motor->m_seleccion = {a, b};
  // With two schemas selected only the two common pages remain. One schema adds its data and
  // options pages, which makes four, with index 3 the last.
  Hoja([&](CEntityDialog& hoja) {
    EXPECT_EQ(hoja.GetPageCount(), 2);
    hoja.PressButton(PSBTN_CANCEL);
  });
  motor->m_seleccion = {a};
  Hoja([&](CEntityDialog& hoja) {
    ASSERT_EQ(hoja.GetPageCount(), 4);
    // The sheet before closed on "General" and this one opens there again.
    EXPECT_EQ(hoja.GetActiveIndex(), CEntityDialog::kGeneral);
    // The sheet remembers "General" by now, in spite of what SetUp chose, so the data page has to
    // be activated explicitly.
    ASSERT_TRUE(hoja.SetActivePage(CEntityDialog::kPrimeraDeTipo));
    auto* datos = dynamic_cast<CDlgTabEsquemaDatos*>(hoja.GetActivePage());
    ASSERT_NE(datos, nullptr);
    EXPECT_STREQ(datos->GetCaption().GetString(), "Datos de esquema");
    CTreeCtrl& arbol = datos->Arbol();
    EXPECT_EQ(arbol.GetCount(), 5u);
    int imagen = -1, seleccionada = -1;
    arbol.GetItemImage(arbol.GetRootItem(), imagen, seleccionada);
    EXPECT_EQ(imagen, 0);
    // The tool bar sits over the tree, both as wide as the hidden mark.
    CRect barra, lugarArbol, marca;
    datos->Barra().GetWindowRect(&barra);
    arbol.GetWindowRect(&lugarArbol);
    datos->GetDlgItem(cad::IDC_ESQUEMA_AREA)->GetWindowRect(&marca);
    EXPECT_EQ(barra.top, marca.top);
    EXPECT_EQ(lugarArbol.top, barra.bottom);
    EXPECT_EQ(lugarArbol.Width(), marca.Width());
    Ocioso(hoja);
    Foto(hoja, "cad-hoja-esquema-datos.png");
    ASSERT_TRUE(hoja.SetActivePage(3));
    auto* opciones = dynamic_cast<CDlgTabEsquemaOpciones*>(hoja.GetActivePage());
    ASSERT_NE(opciones, nullptr);
    EXPECT_STREQ(opciones->GetCaption().GetString(), "Opciones de esquema");
    CRect rejilla;
    opciones->Rejilla().GetClientRect(&rejilla);
    // The left column takes three quarters of the client width. Multiplying before dividing keeps
    // the precision: 402 pixels give 1206 / 4 = 301.
    EXPECT_EQ(opciones->Rejilla().GetLeftColumnWidth(), rejilla.Width() * 3 / 4);
    Foto(hoja, "cad-hoja-esquema-opciones.png");
    hoja.PressButton(PSBTN_CANCEL);
  });
}

// Every command of the data page through its tool bar, clicked; the enabling follows the selected
// item on the sheet's idle rounds. Only OK puts the page's copy back into the schema.
TEST_F(GuiEsquemaTest, TheDataPageCommandsChangeTheCopyThatOnlyOkPutsBack) {
  CEsquema* esquema = NuevoEsquema();
  const std::string exportado = (carpeta / "datos.xml").string();
  // A file left by an earlier run would make the later exists check pass without any export.
  std::filesystem::remove(exportado);
  motor->m_seleccion = {esquema};
  // Counts the confirmation questions; deleting and resetting each ask once, hence the 2 expected
  // at the end.
  int preguntas = 0;
  enDialogo = [&](CWnd& ventana) {
    auto& dialogo = static_cast<CDialog&>(ventana);
    kv::WaitForIdle();
    dialogo.SetDlgItemText(cad::IDC_ITEM_NOMBRE, "Nuevo");
    Clic(dialogo, IDOK);
  };
  const int resultado = Hoja([&](CEntityDialog& hoja) {
    // SetUp made the sheet open on the data page, so the cast holds without activating it.
    auto& pagina = *dynamic_cast<CDlgTabEsquemaDatos*>(hoja.GetActivePage());
    CTreeCtrl& arbol = pagina.Arbol();
    const HTREEITEM raiz = arbol.GetRootItem();
    const HTREEITEM enlace = arbol.GetChildItem(raiz);
    ClicEn(NombreEnArbol(arbol, raiz));
    Ocioso(hoja);
    EXPECT_TRUE(Activo(pagina, cad::ID_ESQUEMA_ANADIR));
    EXPECT_FALSE(Activo(pagina, cad::ID_ESQUEMA_ELIMINAR)) << "the root is not offered";
    EXPECT_TRUE(Activo(pagina, cad::ID_ESQUEMA_REINICIAR));
    ClicEn(cadtest::BotonEnPantalla(pagina.Barra(), cad::ID_ESQUEMA_ANADIR));
    EXPECT_EQ(pagina.m_esquema.DameNumeroItems(), 6);
    EXPECT_EQ(arbol.GetCount(), 6u);

    // The selection moves from the root to the junction, and the idle round lets the tool bar see
    // it before the delete button is checked and clicked.
    ClicEn(NombreEnArbol(arbol, enlace));
    Ocioso(hoja);
    EXPECT_TRUE(Activo(pagina, cad::ID_ESQUEMA_ELIMINAR));
    {
      cadtest::MensajesCapturados si(IDYES);
      ClicEn(cadtest::BotonEnPantalla(pagina.Barra(), cad::ID_ESQUEMA_ELIMINAR));
      preguntas += int(si.textos.size());
    }
    EXPECT_EQ(pagina.m_esquema.DameNumeroItems(), 2);
    Foto(hoja, "cad-hoja-esquema-borrado.png");

    // Modify renames the selected item through the item dialog.
    ClicEn(NombreEnArbol(arbol, arbol.GetRootItem()));
    // Replaces the answer while the sheet is open; the next dialog gets this one and the root
    // becomes "Planta".
    enDialogo = [&](CWnd& ventana) {
      kv::WaitForIdle();
      static_cast<CDialog&>(ventana).SetDlgItemText(cad::IDC_ITEM_NOMBRE, "Planta");
      Clic(ventana, IDOK);
    };
    ClicEn(cadtest::BotonEnPantalla(pagina.Barra(), cad::ID_ESQUEMA_MODIFICAR));
    EXPECT_STREQ(arbol.GetItemText(arbol.GetRootItem()), "Planta");

    // Export writes the copy; import reads it back into the copy and the tree.
    RespuestaArchivo guardar(exportado);
    ClicEn(cadtest::BotonEnPantalla(pagina.Barra(), cad::ID_ESQUEMA_EXPORTAR));
    EXPECT_TRUE(std::filesystem::exists(exportado));
    {
      // Resetting between export and import empties the copy to the root alone, so the two items
      // seen afterwards can only have come from the file.
      cadtest::MensajesCapturados si(IDYES);
      ClicEn(cadtest::BotonEnPantalla(pagina.Barra(), cad::ID_ESQUEMA_REINICIAR));
      preguntas += int(si.textos.size());
    }
    EXPECT_EQ(arbol.GetCount(), 1u);
    EXPECT_STREQ(arbol.GetItemText(arbol.GetRootItem()), "Inicio");
    Ocioso(hoja);
    EXPECT_FALSE(Activo(pagina, cad::ID_ESQUEMA_REINICIAR)) << "only the root is left";
    RespuestaArchivo abrir(exportado);
    ClicEn(cadtest::BotonEnPantalla(pagina.Barra(), cad::ID_ESQUEMA_IMPORTAR));
    // The file holds the copy as it was exported, "Planta" with its child "Nuevo", so the tree
    // goes from one item back to two.
    EXPECT_EQ(arbol.GetCount(), 2u);
    EXPECT_STREQ(arbol.GetItemText(arbol.GetRootItem()), "Planta");
    EXPECT_EQ(esquema->DameNumeroItems(), 5) << "the schema waits for OK";
    hoja.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(resultado, 1);
  EXPECT_EQ(preguntas, 2);
  // OK carries the copy over whole: five items become two, with the renamed root and its one
  // child.
  ASSERT_EQ(esquema->DameNumeroItems(), 2);
  EXPECT_STREQ(esquema->Raiz()->m_nombre, "Planta");
  EXPECT_EQ(esquema->Raiz()->DameNumeroHijos(), 1);
}

TEST_F(GuiEsquemaTest, CancellingTheSheetLeavesTheSchemaAsItWas) {
  CEsquema* esquema = NuevoEsquema();
  motor->m_seleccion = {esquema};
  Hoja([&](CEntityDialog& hoja) {
    auto& pagina = *dynamic_cast<CDlgTabEsquemaDatos*>(hoja.GetActivePage());
    // The first child of the root is "Enlace"; deleting it with its three nodes takes the copy
    // from 5 items to 1, while the schema must keep all five.
    ClicEn(NombreEnArbol(pagina.Arbol(), pagina.Arbol().GetChildItem(pagina.Arbol().GetRootItem())));
    cadtest::MensajesCapturados si(IDYES);
    ClicEn(cadtest::BotonEnPantalla(pagina.Barra(), cad::ID_ESQUEMA_ELIMINAR));
    EXPECT_EQ(pagina.m_esquema.DameNumeroItems(), 1);
    hoja.PressButton(PSBTN_CANCEL);
  });
  EXPECT_EQ(esquema->DameNumeroItems(), 5);
}

// A double click on an item's name edits it; one on empty tree space opens nothing. The mouse
// resting on an item shows its whole listing.
TEST_F(GuiEsquemaTest, TheTreeEditsADoubleClickedItemAndTipsItsListing) {
  CEsquema* esquema = NuevoEsquema();
  // Ids follow the order of creation: the root, then "Enlace" at +1, then the first node at +2.
  // The tree's item data is compared with this id further down, so a change of numbering shows
  // there.
  CEsquemaItem* item1 = esquema->BuscarItem(esquema->Raiz()->DameId() + 2);
  ASSERT_NE(item1, nullptr);
  // Set before the sheet opens, so that the page's copy of the schema includes the attributes in
  // the listing.
  item1->m_atributos = {"Caudal\n12 m³/min", "Presión\n8 bar"};
  motor->m_seleccion = {esquema};
  int dialogos = 0;
  enDialogo = [&](CWnd& ventana) {
    ++dialogos;
    kv::WaitForIdle();
    static_cast<CDialog&>(ventana).SetDlgItemText(cad::IDC_ITEM_NOMBRE, "Secador");
    Clic(ventana, IDOK);
  };
  Hoja([&](CEntityDialog& hoja) {
    auto& pagina = *dynamic_cast<CDlgTabEsquemaDatos*>(hoja.GetActivePage());
    CTreeCtrl& arbol = pagina.Arbol();
    const HTREEITEM enlace = arbol.GetChildItem(arbol.GetRootItem());
    const HTREEITEM primero = arbol.GetChildItem(enlace);
    ASSERT_EQ(DWORD(arbol.GetItemData(primero)), item1->DameId());

    CRect vacio;
    arbol.GetClientRect(&vacio);
    // A point near the lower left corner of the client area, below the rows of the five items.
    CPoint abajo(vacio.left + 20, vacio.bottom - 10);
    arbol.ClientToScreen(&abajo);
    ClicEn({abajo.x, abajo.y}, true);
    EXPECT_EQ(dialogos, 0);

    ClicEn(NombreEnArbol(arbol, primero), true);
    EXPECT_EQ(dialogos, 1);
    EXPECT_STREQ(arbol.GetItemText(primero), "Secador");

    // The tip is read from the wxWidgets control underneath, so the test sees the text the user
    // would see.
    auto* widget = dynamic_cast<wxTreeCtrl*>(arbol.GetWidget());
    ASSERT_NE(widget, nullptr);
    wxUIActionSimulator raton;
    const wxPoint sobre = NombreEnArbol(arbol, primero);
    raton.MouseMove(sobre.x + 2, sobre.y + 2);
    kv::WaitForIdle();
    const auto consejo = [&] { return CString::FromUtf8(widget->GetToolTipText().utf8_string()); };
    // Going to another item first, and waiting for its tip, makes sure that the text compared
    // later was set by coming back to the first item.
    raton.MouseMove(NombreEnArbol(arbol, enlace));
    kv::WaitUntil([&] { return consejo().Find("Enlace") >= 0; });
    // The listing is taken from the page's copy, because the rename to "Secador" exists only there
    // until OK. It ends its lines with CR LF while the tip uses LF alone, so the two are brought
    // to the same form.
    CString listado = pagina.m_esquema.DameListadoItem(item1->DameId());
    listado.Replace("\r\n", "\n");
    // The hand rests over the item as a user's does, a pixel either way, until its tip follows.
    int paso = 0;
    // The condition also moves the mouse: x gains 0, 1, 0, 1 on successive polls, so each poll
    // produces a real motion event. The result of the wait is not used; the comparison after it
    // fails the test and prints both texts.
    kv::WaitUntil([&] {
      raton.MouseMove(sobre.x + paso++ % 2, sobre.y);
      return consejo() == listado;
    });
    EXPECT_STREQ(CString::FromUtf8(widget->GetToolTipText().utf8_string()).GetString(), listado.GetString());
    hoja.PressButton(PSBTN_CANCEL);
  });
}

// Every option unticked with the mouse (a double-click on its line) gives options 0: a vertical tree of bare frames.
TEST_F(GuiEsquemaTest, UntickingEveryOptionGivesNoOptions) {
  CEsquema* esquema = NuevoEsquema();
  // 0x1FF has the low nine bits set, one for each of the nine boxes counted below, so every box
  // starts ticked and each double click can only clear one.
  esquema->AsignarOpciones(0x1FF);
  esquema->Regenerar();
  motor->m_seleccion = {esquema};
  const int resultado = Hoja([&](CEntityDialog& hoja) {
    ASSERT_TRUE(hoja.SetActivePage(3));
    auto& pagina = *dynamic_cast<CDlgTabEsquemaOpciones*>(hoja.GetActivePage());
    kv::WaitForIdle();
    // The grid's widget is a manager; the lines, their rectangles and the splitter belong to the
    // property grid inside it.
    auto* gestor = dynamic_cast<wxPropertyGridManager*>(pagina.Rejilla().GetWidget());
    ASSERT_NE(gestor, nullptr);
    wxPropertyGrid* rejilla = gestor->GetGrid();
    Foto(hoja, "cad-hoja-esquema-opciones-todas.png");
    // Each tick rebuilds the grid's lines: they are found again by name for every click.
    std::vector<wxString> casillas;
    // Category headings are skipped because they have no box. The names are copied as strings,
    // since a property pointer would not survive the rebuild.
    for (wxPropertyGridIterator it = rejilla->GetIterator(); !it.AtEnd(); ++it)
      if (!(*it)->IsCategory()) casillas.push_back((*it)->GetName());
    EXPECT_EQ(casillas.size(), 9u);
    for (const wxString& nombre : casillas) {
      wxPGProperty* linea = rejilla->GetPropertyByName(nombre);
      ASSERT_NE(linea, nullptr) << nombre;
      // The same property as both ends gives the rectangle of that one line, in client pixels. The
      // click goes 8 pixels right of the splitter, into the value column, and halfway down the
      // line: y 40 with height 20 gives 50.
      const wxRect lugar = rejilla->GetPropertyRect(linea, linea);
      ClicEn(rejilla->ClientToScreen(wxPoint(rejilla->GetSplitterPosition() + 8, lugar.y + lugar.height / 2)), true);
    }
    Foto(hoja, "cad-hoja-esquema-opciones-ninguna.png");
    hoja.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(resultado, 1);
  EXPECT_EQ(esquema->DameOpciones(), 0u);
  // With no options left the regenerated drawing must hold no text at all, only the frames and
  // their lines.
  for (const CEntidad* grafico : esquema->GraficosTodos()) EXPECT_FALSE(grafico->EsTexto());
}

}  // namespace
