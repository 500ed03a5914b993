// The symbol dialogs with real widgets: the library to insert from (sgSeleccionarSimbolo), with
// screenshots for a person to look at.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Tools/SymbolCreateDialog.h"
#include "OstrelaCAD/Tools/SymbolInsertDialog.h"
#include "OstrelaCAD/Tools/SymbolManagerDialog.h"
#include "OstrelaCAD/Tools/SymbolPropertiesDialog.h"
#include "OstrelaCAD/Tools/VistasLista.h"
#include "OstrelaCAD/Engine/DialogosMotor.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaCAD/tests/SimboloPrueba.h"
#include "OstrelaCAD/tests/gui/MarcoMotorFixture.h"
#include "Platform/Core/Registry.h"
#include "Platform/Core/tests/ArchiveBytes.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/ClickApart.h"
#include "Platform/Ui/tests/UiTestSupport.h"

#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

namespace {

using kv::test::ModalHookScope;
using kv::test::ScreenshotPath;

// A symbol of a w x 1 rectangle.
std::unique_ptr<CSimbolo> Rectangulo(const char* nombre, WORD categoria, double ancho) {
  // With a width of 10 the rectangle runs from (0, 0) to (10, 1) and the circle is centred at (5,
  // 0.5) with radius 0.4, inside it. The symbol's one listed point is the corner (10, 0).
  CLinea rectangulo(CLinea::Rectangulo{0, 1, ancho, 0}, &cadtest::kPropsPrueba);
  CCurva circulo({ancho / 2, 0.5, 0, 1}, 0.4, 0, 0, &cadtest::kPropsPrueba, 0);
  return std::make_unique<CSimbolo>(nombre, cad::PuntoMundo{0, 0, 0, 1}, categoria,
                                    std::vector<const CEntidad*>{&rectangulo, &circulo},
                                    std::vector<cad::PuntoMundo>{{ancho, 0, 0, 1}});
}

// The widths 10, 9 and 2 are picked so that sorting by number (2, 9, 10) differs from sorting as
// text (10, 2, 9), and so that it is also the reverse of the order by name.
class GuiSimbolosTest : public cadtest::MarcoMotorTest {
 protected:
  GuiSimbolosTest() : MarcoMotorTest(CPoint(200, 150)) {}
  void SetUp() override {
    // Removed before the base SetUp, so settings stored under this key by an earlier test or run
    // do not carry over.
    kv::Registry::DeleteKey(kv::Hive::CurrentUser, "Software\\Ostrela\\OstrelaCAD");
    MarcoMotorTest::SetUp();
    motor->m_categorias = {"Compresores", "Válvulas"};
    motor->AnadeSimbolo(Rectangulo("Compresor", 0, 10));
    motor->AnadeSimbolo(Rectangulo("Filtro", 0, 9));
    motor->AnadeSimbolo(Rectangulo("Válvula", 1, 2));
    motor->NuevaCapa("Red", 0);
  }
  void TearDown() override {
    motor->BorraContenido();  // the insertions go with their symbols
    motor->m_simbolos.clear();
    motor->m_categorias.clear();
    MarcoMotorTest::TearDown();
  }

  // Names come in display order, so comparing the result with a list checks the sorting as well as
  // the contents.
  static std::vector<CString> Nombres(const CListCtrl& lista) {
    std::vector<CString> nombres;
    for (int i = 0; i < lista.GetItemCount(); ++i) nombres.push_back(lista.GetItemText(i, 0));
    return nombres;
  }
};

TEST_F(GuiSimbolosTest, InsertDialogListsGroupsSortsAndHandsBackTheChoice) {
  char nombre[32] = "Filtro";
  double escala = 1.5;
  // Counts the dialogs shown. The checks in the hook would be skipped silently if no dialog
  // opened, and the final count of 1 rules that out.
  int vistas = 0;
  ModalHookScope hook([&](CWnd& dialogo) {
    ++vistas;
    auto& d = static_cast<CSymbolInsertDialog&>(dialogo);
    kv::WaitForIdle();
    CQ4SymbolListCtrl& lista = d.Lista();
    EXPECT_EQ(Nombres(lista), (std::vector<CString>{"Compresor", "Filtro", "Válvula"}));
    EXPECT_EQ(lista.GetNextItem(-1, LVNI_SELECTED), 1);  // the preselected name
    EXPECT_TRUE(lista.IsGroupViewEnabled());
    CString cabecera, subtitulo;
    ASSERT_TRUE(lista.GetGroupInfo(0, cabecera, subtitulo));
    EXPECT_EQ(cabecera, "Compresores");
    EXPECT_EQ(subtitulo, "2 elementos");
    ASSERT_TRUE(lista.GetGroupInfo(1, cabecera, subtitulo));
    EXPECT_EQ(subtitulo, "1 elemento");
    // Row 2 is "Válvula"; its group id is the category index, 1.
    EXPECT_EQ(lista.GetItemGroupId(2), 1);
    EXPECT_EQ(d.Categorias().GetCount(), 3);  // "Todas" and the two categories
    // Icons apart by the picture and twice the font's height, rows by 10 more.
    const CSize espacio = lista.GetIconSpacing();
    EXPECT_GT(espacio.cx, CSymbolInsertDialog::kLadoGrande);
    EXPECT_EQ(espacio.cy, espacio.cx + 10);
    EXPECT_TRUE(kv::CaptureWindow(d.m_hWnd, ScreenshotPath("cad-libreria-simbolos-iconos.png")));

    // Widths sort as numbers: 2, 9, 10.
    d.SendMessage(WM_COMMAND, cad::kComandoDetalle);
    kv::WaitForIdle();
    EXPECT_EQ(d.Vista(), DWORD(LVS_REPORT));
    EXPECT_EQ(d.Lista().GetNextItem(-1, LVNI_SELECTED), 1);  // the choice survives the new view
    d.Lista().Ordena(CQ4SymbolListCtrl::kAncho);
    EXPECT_EQ(Nombres(d.Lista()), (std::vector<CString>{"Válvula", "Filtro", "Compresor"}));
    for (int fila = 0; fila < d.Lista().GetItemCount(); ++fila) {  // widths red, heights green
      EXPECT_EQ(d.Lista().GetCellTextColor(fila, CQ4SymbolListCtrl::kAncho), RGB(255, 0, 0));
      EXPECT_EQ(d.Lista().GetCellTextColor(fila, CQ4SymbolListCtrl::kAlto), RGB(0, 0x7F, 0));
      EXPECT_EQ(d.Lista().GetCellTextColor(fila, CQ4SymbolListCtrl::kNombre), CLR_DEFAULT);
    }
    EXPECT_TRUE(kv::CaptureWindow(d.m_hWnd, ScreenshotPath("cad-libreria-simbolos-detalle.png")));

    // One category: only its symbols.
    d.Categorias().SetCurSel(2);
    // SetCurSel does not notify the parent, unlike a choice made by the user, so the test sends
    // CBN_SELCHANGE itself; without it the list would keep its three rows.
    d.SendMessage(WM_COMMAND, MAKEWPARAM(cad::IDC_CATEGORIAS, CBN_SELCHANGE), LPARAM(d.Categorias().m_hWnd));
    EXPECT_EQ(Nombres(d.Lista()), (std::vector<CString>{"Válvula"}));

    // OK with nothing chosen keeps the dialog open; then the valve at scale 2 on layer "Red".
    d.Lista().SetItemState(0, 0, LVIS_SELECTED);
    d.SendMessage(WM_COMMAND, IDOK);
    EXPECT_TRUE(IsWindow(d.m_hWnd));
    d.Lista().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    d.GetDlgItem(cad::IDC_ESCALA_SIMBOLO)->SetWindowText("2");
    auto* capas = static_cast<CComboBox*>(d.GetDlgItem(cad::IDC_CAPA_SIMBOLO));
    capas->SelectString(-1, "Red");
    d.SendMessage(WM_COMMAND, IDOK);
  });
  // The name and scale go both ways: "Filtro" comes in as the row to preselect and "Válvula" goes
  // out, while 1.5 is replaced by the 2 typed in the dialog. The result is 1 for OK and 0 for
  // Cancel.
  EXPECT_EQ(sgSeleccionarSimbolo(nullptr, nombre, sizeof nombre, &escala, nullptr, 0, 0, 0), 1);
  EXPECT_EQ(vistas, 1);
  EXPECT_STREQ(nombre, "Válvula");
  EXPECT_DOUBLE_EQ(escala, 2);
  // The layer has no output argument here; accepting the dialog makes the chosen one the engine's
  // current layer.
  EXPECT_EQ(motor->m_capaActual->m_nombre, "Red");
  // Closing stores the view last used. The default of -1 would show that nothing had been written.
  EXPECT_EQ(cad::ReadSetting("ListCtrlStyleSymbolInsert", -1), int(LVS_REPORT));
}

TEST_F(GuiSimbolosTest, InsertDialogHidesWhatTheCallerAsksAndCancelWritesNothing) {
  char nombre[8] = "Nadie";
  const unsigned short soloValvulas[] = {1};
  ModalHookScope hook([&](CWnd& dialogo) {
    auto& d = static_cast<CSymbolInsertDialog&>(dialogo);
    kv::WaitForIdle();
    EXPECT_FALSE(d.GetDlgItem(cad::IDC_ESCALA_SIMBOLO)->IsWindowVisible());  // no scale pointer
    EXPECT_FALSE(d.GetDlgItem(cad::IDC_CAPA_SIMBOLO)->IsWindowVisible());
    EXPECT_TRUE(d.GetDlgItem(cad::IDC_CATEGORIAS)->IsWindowVisible());
    // The combo holds "Todas" plus the allowed categories, so "Válvulas" is at position 1 here and
    // at 2 in the full list: a position cannot be turned into a category index by subtracting one.
    EXPECT_EQ(d.Categorias().GetCount(), 2);  // "Todas" and the one allowed
    EXPECT_EQ(Nombres(d.Lista()), (std::vector<CString>{"Válvula"}));
    EXPECT_EQ(d.Lista().GetNextItem(-1, LVNI_SELECTED), 0);  // an unknown name: the top row
    EXPECT_TRUE(kv::CaptureWindow(d.m_hWnd, ScreenshotPath("cad-libreria-simbolos-reducida.png")));
    d.SendMessage(WM_COMMAND, IDCANCEL);
  });
  // On Cancel the buffer must keep the caller's text, even though the dialog had preselected
  // another symbol's row.
  EXPECT_EQ(sgSeleccionarSimbolo(nullptr, nombre, sizeof nombre, nullptr, soloValvulas, 1, 0, 0x4), 0);
  EXPECT_STREQ(nombre, "Nadie");
}

TEST_F(GuiSimbolosTest, InsertDialogWithoutCategoriesOffersAllSymbolsUnderTodas) {
  // The symbols keep their category numbers 0 and 1, which now index nothing; all three must still
  // be listed.
  motor->m_categorias.clear();
  char nombre[4] = "";
  ModalHookScope hook([&](CWnd& dialogo) {
    auto& d = static_cast<CSymbolInsertDialog&>(dialogo);
    EXPECT_EQ(d.Categorias().GetCount(), 1);
    EXPECT_FALSE(d.Categorias().IsWindowEnabled());
    EXPECT_EQ(d.Lista().GetItemCount(), 3);
    d.SendMessage(WM_COMMAND, IDOK);  // "Compresor", cut to the buffer without terminator
  });
  // Four bytes hold just "Comp", with no room for a terminator, so the check is a memcmp; a string
  // comparison would read past the array.
  EXPECT_EQ(sgSeleccionarSimbolo(nullptr, nombre, sizeof nombre, nullptr, nullptr, 0, 0, 0), 1);
  EXPECT_EQ(std::memcmp(nombre, "Comp", 4), 0);
  // A size of 0 cannot take any name and is answered with 0. The hook is still installed, so a
  // dialog opened by this call would be closed too.
  EXPECT_EQ(sgSeleccionarSimbolo(nullptr, nombre, 0, nullptr, nullptr, 0, 0, 0), 0);
}

// Message boxes answered and their texts kept.
struct Avisos {
  // The hook is global and captures `this`, so the object has to stay where it was built, and two
  // of them cannot collect texts at the same time.
  Avisos() {
    kv::SetMessageBoxHook([this](const kv::MessageBoxRequest& caja) {
      textos.push_back(caja.text);
      return IDOK;
    });
  }
  // Clears whichever hook is installed by then, including one a test put in place of this one.
  ~Avisos() { kv::SetMessageBoxHook(nullptr); }
  std::vector<CString> textos;
};

TEST_F(GuiSimbolosTest, CreateDialogWantsANameNoOtherSymbolHas) {
  const CSimbolo* filtro = motor->BuscarSimbolo("Filtro");
  Avisos avisos;
  ModalHookScope hook([&](CWnd& dialogo) {
    auto& d = static_cast<CSymbolCreateDialog&>(dialogo);
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(d.m_hWnd, ScreenshotPath("cad-nuevo-simbolo.png")));
    EXPECT_FALSE(d.GetDlgItem(cad::IDC_CATEGORIA_SIMBOLO)->IsWindowEnabled());  // flags 0: shown, fixed
    d.SetDlgItemText(cad::IDC_NOMBRE_SIMBOLO, "");
    // The first refusal, for the empty name. The next IDOK is the second, for a name in use, and
    // the dialog must survive both.
    d.SendMessage(WM_COMMAND, IDOK);
    d.SetDlgItemText(cad::IDC_NOMBRE_SIMBOLO, "Compresor");
    d.SendMessage(WM_COMMAND, IDOK);
    EXPECT_TRUE(IsWindow(d.m_hWnd));
    d.SetDlgItemText(cad::IDC_NOMBRE_SIMBOLO, "Filtro");  // its own name, redefining it
    d.SendMessage(WM_COMMAND, IDOK);
  });
  CSymbolCreateDialog dialogo(*motor, &marco);
  dialogo.m_nombre = "Filtro";
  // The id exempts this symbol from the duplicate check: "Filtro" is accepted although the library
  // holds it, while "Compresor" is still refused.
  dialogo.m_idRedefinido = filtro->m_id;
  dialogo.m_flagsCategoria = 0;
  EXPECT_EQ(dialogo.DoModal(), IDOK);
  EXPECT_EQ(dialogo.m_nombre, "Filtro");
  // One text for each refusal, in order; the accepted third attempt adds none.
  EXPECT_EQ(avisos.textos, (std::vector<CString>{
                               "Introduzca un nombre o identificador válido para el símbolo.",
                               "Ya existe un símbolo definido en el dibujo con nombre 'Compresor'. Debe elegir un "
                               "nombre diferente."}));
}

TEST_F(GuiSimbolosTest, CreateDialogWithoutCategoriesShowsNoCategory) {
  motor->m_categorias.clear();
  ModalHookScope hook([&](CWnd& dialogo) {
    // With no categories the combo and its label are hidden, unlike the case above, where the
    // combo stays visible but disabled.
    EXPECT_FALSE(dialogo.GetDlgItem(cad::IDC_CATEGORIA_SIMBOLO)->IsWindowVisible());
    EXPECT_FALSE(dialogo.GetDlgItem(cad::IDC_ETIQUETA_CATEGORIA_NUEVO)->IsWindowVisible());
    dialogo.SetDlgItemText(cad::IDC_NOMBRE_SIMBOLO, "Nuevo");
    dialogo.SendMessage(WM_COMMAND, IDOK);
  });
  CSymbolCreateDialog dialogo(*motor, &marco);
  EXPECT_EQ(dialogo.DoModal(), IDOK);
  EXPECT_EQ(dialogo.m_nombre, "Nuevo");
}

TEST_F(GuiSimbolosTest, PropertiesDialogShowsTheSymbolAndTakesNameDataAndCategory) {
  CSimbolo* filtro = motor->BuscarSimbolo("Filtro");
  Avisos avisos;
  ModalHookScope hook([&](CWnd& dialogo) {
    auto& d = static_cast<CSymbolPropertiesDialog&>(dialogo);
    kv::WaitForIdle();
    EXPECT_GT(d.Informacion().GetCount(), 2u);
    EXPECT_TRUE(d.GetDlgItem(cad::IDC_CATEGORIA_SIMBOLO)->IsWindowEnabled());
    EXPECT_TRUE(kv::CaptureWindow(d.m_hWnd, ScreenshotPath("cad-propiedades-simbolo.png")));
    d.SetDlgItemText(cad::IDC_NOMBRE_SIMBOLO, "Compresor");
    // Refused with a warning and the dialog stays open, so the fields can be filled again below.
    d.SendMessage(WM_COMMAND, IDOK);  // another symbol's name
    d.SetDlgItemText(cad::IDC_NOMBRE_SIMBOLO, "compresor");  // differs in case only: accepted
    d.SetDlgItemText(cad::IDC_DATOS_ADJUNTOS, "Caudal 10");
    // This combo has no "Todas" entry, so position 1 is category 1 itself.
    static_cast<CComboBox*>(d.GetDlgItem(cad::IDC_CATEGORIA_SIMBOLO))->SetCurSel(1);
    d.SendMessage(WM_COMMAND, IDOK);
  });
  // The symbol list is passed in for the name clash check, and the edits are in the symbol once
  // the call returns true.
  EXPECT_TRUE(filtro->Propiedades(motor->ListaSimbolos(), &marco));
  EXPECT_EQ(filtro->m_nombre, "compresor");
  EXPECT_EQ(filtro->m_datosAdjuntos, "Caudal 10");
  EXPECT_EQ(filtro->m_categoria, 1);
  ASSERT_EQ(avisos.textos.size(), 1u);
  EXPECT_EQ(avisos.textos[0], "No puede cambiar el nombre del símbolo «Filtro» por «Compresor», puesto que ya existe un "
                              "símbolo en la librería con este nombre.");
}

// The child of an item with that text.
HTREEITEM Hijo(const CTreeCtrl& arbol, HTREEITEM padre, const char* texto) {
  // Looks at direct children and not deeper, so the same text under another category is not found;
  // null when there is no match.
  for (HTREEITEM item = arbol.GetChildItem(padre); item; item = arbol.GetNextSiblingItem(item))
    if (arbol.GetItemText(item) == texto) return item;
  return nullptr;
}

std::vector<CString> Hijos(const CTreeCtrl& arbol, HTREEITEM padre) {
  std::vector<CString> textos;
  for (HTREEITEM item = arbol.GetChildItem(padre); item; item = arbol.GetNextSiblingItem(item))
    textos.push_back(arbol.GetItemText(item));
  return textos;
}

// Adds what a library edit can affect outside the library: two insertions in the drawing, and a
// symbol, "Anidado", whose own contents insert "Válvula".
class GuiGestionSimbolosTest : public GuiSimbolosTest {
 protected:
  void SetUp() override {
    GuiSimbolosTest::SetUp();
    CCapa* red = motor->BuscaCapaPorNombre("Red");
    anidado = cadtest::AnadeAnidadoPorNombre(*motor, "Anidado", "Válvula");
    // Moves the nested symbol to "Compresores", so that category lists three symbols and
    // "Válvulas" starts with one.
    anidado->m_categoria = 0;
    const double escala[2] = {1, 1};
    filtro = new CBloque(motor->BuscarSimbolo("Filtro"), nullptr, {0, 0, 0, 1}, 0, escala);
    valvula = new CBloque(motor->BuscarSimbolo("Válvula"), nullptr, {5, 0, 0, 1}, 0, escala);
    // The ids are kept beside the pointers because deleting a symbol also removes its insertions;
    // afterwards an entity can be looked up by id, but its old pointer must not be followed.
    idFiltro = motor->AnadeEntidad(filtro, red);
    idValvula = motor->AnadeEntidad(valvula, red);
  }
  // The whole drawing as the engine serializes it, so two states can be compared byte by byte
  // without naming what might have changed.
  std::vector<BYTE> Dibujo() { return kv::test::StoreBytes([&](CArchive& ar) { motor->Serialize(ar); }); }
  CSimbolo* anidado = nullptr;
  CBloque *filtro = nullptr, *valvula = nullptr;
  DWORD idFiltro = 0, idValvula = 0;
};

// The tree's own label editor, while one is open.
wxTextCtrl* EditorEtiqueta(CTreeCtrl& arbol) { return static_cast<wxTreeCtrl*>(arbol.GetWidget())->GetEditControl(); }

// The middle of an item's label on the screen.
wxPoint CentroEnPantalla(CTreeCtrl& arbol, HTREEITEM item) {
  CRect lugar;
  // TRUE asks for the label's rectangle instead of the full row. It comes in client coordinates,
  // while the mouse simulator works in screen coordinates, hence the conversion.
  EXPECT_TRUE(arbol.GetItemRect(item, &lugar, TRUE));
  arbol.ClientToScreen(&lugar);
  return wxPoint(lugar.CenterPoint().x, lugar.CenterPoint().y);
}

TEST_F(GuiGestionSimbolosTest, RenameDragAndDeleteApplyOnOK) {
  Avisos avisos;
  // Replaces the hook set by `avisos`, whose IDOK would not be a yes to the delete question, but
  // keeps collecting into the same list. The destructor of `avisos` still clears it.
  kv::SetMessageBoxHook([&](const kv::MessageBoxRequest& caja) {
    avisos.textos.push_back(caja.text);
    return IDYES;
  });
  ModalHookScope hook([&](CWnd& dialogo) {
    auto& d = static_cast<CSymbolManagerDialog&>(dialogo);
    kv::WaitForIdle();
    CTreeCtrl& arbol = d.Arbol();
    const HTREEITEM raiz = arbol.GetRootItem();
    EXPECT_EQ(arbol.GetItemText(raiz), "Categorías");
    EXPECT_EQ(Hijos(arbol, raiz), (std::vector<CString>{"Compresores", "Válvulas"}));
    const HTREEITEM compresores = d.ItemCategoria(0), valvulas = d.ItemCategoria(1);
    EXPECT_EQ(Hijos(arbol, compresores), (std::vector<CString>{"Anidado", "Compresor", "Filtro"}));
    // Counted through all levels without the root: 2 categories and 4 symbols.
    EXPECT_EQ(cad::ContarHijosArbol(arbol, raiz, true), 6);
    EXPECT_EQ(d.Barra().GetButtonTip(0), "Propiedades...");
    EXPECT_TRUE(kv::CaptureWindow(d.m_hWnd, ScreenshotPath("cad-gestion-simbolos.png")));

    // Only symbol items are renamed, in the tree's label editor.
    arbol.EditLabel(compresores);
    kv::WaitForIdle();
    EXPECT_FALSE(d.EditandoNombre());
    EXPECT_EQ(EditorEtiqueta(arbol), nullptr);

    // Rename "Filtro": OK ends the edit, not the dialog; a name another copy has is refused and
    // the item keeps its text; Cancel drops the edit.
    const HTREEITEM itemFiltro = Hijo(arbol, compresores, "Filtro");
    arbol.SelectItem(itemFiltro);
    ASSERT_NE(d.Actual(), nullptr);
    d.SendMessage(WM_COMMAND, CSymbolManagerDialog::kComandoNombre);
    kv::WaitForIdle();
    ASSERT_TRUE(d.EditandoNombre());
    ASSERT_NE(EditorEtiqueta(arbol), nullptr);
    EditorEtiqueta(arbol)->SetValue(wxString::FromUTF8("Compresor"));
    // While the label editor is open, IDOK goes to the edit and not to the dialog. The name
    // clashes with "Compresor", so both the symbol copy and the item text must stay "Filtro".
    d.SendMessage(WM_COMMAND, IDOK);
    kv::WaitForIdle();
    EXPECT_TRUE(IsWindow(d.m_hWnd));
    EXPECT_EQ(d.Actual()->m_nombre, "Filtro");
    EXPECT_EQ(arbol.GetItemText(itemFiltro), "Filtro");
    d.SendMessage(WM_COMMAND, CSymbolManagerDialog::kComandoNombre);
    kv::WaitForIdle();
    EditorEtiqueta(arbol)->SetValue(wxString::FromUTF8("Otro"));
    d.SendMessage(WM_COMMAND, IDCANCEL);
    kv::WaitForIdle();
    EXPECT_TRUE(IsWindow(d.m_hWnd));
    EXPECT_EQ(d.Actual()->m_nombre, "Filtro");
    d.SendMessage(WM_COMMAND, CSymbolManagerDialog::kComandoNombre);
    kv::WaitForIdle();
    EditorEtiqueta(arbol)->SetValue(wxString::FromUTF8("Filtro fino"));
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(d.m_hWnd, ScreenshotPath("cad-gestion-simbolos-nombre.png")));
    d.SendMessage(WM_COMMAND, IDOK);
    kv::WaitForIdle();
    EXPECT_FALSE(d.EditandoNombre());
    EXPECT_EQ(d.Actual()->m_nombre, "Filtro fino");
    EXPECT_NE(Hijo(arbol, compresores, "Filtro fino"), nullptr);

    // "Compresor" dragged with the mouse to "Válvulas"; "Válvula" deleted.
    wxUIActionSimulator raton;
    raton.MouseMove(CentroEnPantalla(arbol, Hijo(arbol, compresores, "Compresor")));
    kv::WaitForIdle();
    // Lets the double-click time run out, so the press below starts a drag and is not paired with
    // an earlier click.
    kv::test::WaitPastDoubleClick();
    raton.MouseDown();
    kv::WaitForIdle();
    const wxPoint destino = CentroEnPantalla(arbol, valvulas);
    for (int paso = 1; paso <= 8; ++paso) {
      const wxPoint origen = CentroEnPantalla(arbol, Hijo(arbol, compresores, "Compresor"));
      // Multiplying before dividing makes the last step land exactly on the target: for an offset
      // of 60 pixels, step 4 gives 30 and step 8 gives 60, whereas 60 / 8 * 8 in integers would
      // stop at 56.
      raton.MouseMove(origen + (destino - origen) * paso / 8);
      kv::WaitForIdle();
    }
    EXPECT_TRUE(kv::CaptureWindow(d.m_hWnd, ScreenshotPath("cad-gestion-simbolos-arrastre.png")));
    raton.MouseUp();
    kv::WaitForIdle();
    // The dropped symbol goes to the end of its new category, not to its alphabetical place.
    EXPECT_EQ(Hijos(arbol, valvulas), (std::vector<CString>{"Válvula", "Compresor"}));
    arbol.SelectItem(Hijo(arbol, valvulas, "Válvula"));
    // Takes the item out of the tree at once, after the question is answered with yes; the
    // engine's own library is checked after OK.
    d.SendMessage(WM_COMMAND, CSymbolManagerDialog::kComandoEliminar);
    EXPECT_EQ(Hijos(arbol, valvulas), (std::vector<CString>{"Compresor"}));
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(d.m_hWnd, ScreenshotPath("cad-gestion-simbolos-editada.png")));
    d.SendMessage(WM_COMMAND, IDOK);
  });
  // The result is 1 after OK and also after Cancel in the tests below, so it does not say whether
  // anything was applied.
  EXPECT_EQ(sgDialogoEx(cad::kDialogoSimbolos), 1);
  ASSERT_EQ(avisos.textos.size(), 2u);  // the clash, then the question
  EXPECT_EQ(avisos.textos[0], "No puede cambiar el nombre del símbolo «Filtro» por «Compresor», puesto que ya existe un "
                              "símbolo en la librería con este nombre.");
  // The block was never touched directly; it has to pick up the new name from its symbol.
  EXPECT_EQ(filtro->m_nombre, "Filtro fino");  // the insertion follows the rename
  EXPECT_EQ(motor->BuscarSimbolo("Compresor")->m_categoria, 1);
  EXPECT_EQ(motor->BuscarSimbolo("Válvula"), nullptr);
  // Searched by id because the entity behind `valvula` is gone by now.
  EXPECT_EQ(motor->BuscaEntidad(idValvula), nullptr);  // its insertion went with it
  EXPECT_NE(motor->BuscaEntidad(idFiltro), nullptr);
  // The insertion nested in "Anidado" now places nothing.
  EXPECT_EQ(static_cast<CBloque*>(anidado->m_entidades.back().get())->m_simbolo, nullptr);
}

TEST_F(GuiGestionSimbolosTest, CancelLeavesTheDrawingAsItWas) {
  const std::vector<BYTE> antes = Dibujo();
  // Answers yes, so the deletion does go ahead and whatever survives in the drawing is due to
  // Cancel.
  kv::SetMessageBoxHook([](const kv::MessageBoxRequest&) { return IDYES; });
  ModalHookScope hook([&](CWnd& dialogo) {
    auto& d = static_cast<CSymbolManagerDialog&>(dialogo);
    d.Arbol().SelectItem(d.Arbol().GetRootItem());
    d.SendMessage(WM_COMMAND, CSymbolManagerDialog::kComandoEliminar);
    // Confirms that the tree really shrank. Without this, an unchanged drawing would prove
    // nothing, since the delete command might have done nothing.
    EXPECT_EQ(cad::ContarHijosArbol(d.Arbol(), nullptr, true), 2);
    d.SendMessage(WM_COMMAND, IDCANCEL);
  });
  EXPECT_EQ(sgDialogoEx(cad::kDialogoSimbolos), 1);
  kv::SetMessageBoxHook(nullptr);
  EXPECT_EQ(Dibujo(), antes);
}

TEST_F(GuiGestionSimbolosTest, ExportToAFolderWritesOneSafeFilePerCategory) {
  // Used unchanged as a file name, "../x" would put the file in the parent of the chosen folder.
  motor->m_categorias = {"../x", "Válvulas"};
  // The chosen folder is nested one level down so that its parent also belongs to the test: a file
  // that climbed out would land where the test can look for it and remove it.
  const std::filesystem::path carpeta = std::filesystem::temp_directory_path() / "kv-sbl-carpeta" / "dentro";
  // Leftovers of an earlier run would satisfy the exists() checks, so the tree is removed first.
  std::filesystem::remove_all(carpeta.parent_path());
  std::filesystem::create_directories(carpeta);
  kv::SetFolderDialogHook([&](CFolderPickerDialog& selector) {
    selector.SetChosenPath(carpeta.string().c_str());
    return INT_PTR(IDOK);
  });
  ModalHookScope hook([&](CWnd& dialogo) {
    auto& d = static_cast<CSymbolManagerDialog&>(dialogo);
    d.Arbol().SelectItem(d.Arbol().GetRootItem());
    d.SendMessage(WM_COMMAND, CSymbolManagerDialog::kComandoExportarCarpeta);
    // The files are expected despite the Cancel: exporting writes at once and does not wait for
    // OK.
    d.SendMessage(WM_COMMAND, IDCANCEL);
  });
  EXPECT_EQ(sgDialogoEx(cad::kDialogoSimbolos), 1);
  // The hook holds a reference to `carpeta`, so it is removed before that variable goes out of
  // scope.
  kv::SetFolderDialogHook(nullptr);
  // The slash becomes an underscore and the dots stay, which turns "../x" into the single name
  // ".._x".
  EXPECT_TRUE(std::filesystem::exists(carpeta / ".._x.sbl"));
  EXPECT_TRUE(std::filesystem::exists(carpeta / std::filesystem::path(u8"Válvulas.sbl")));
  EXPECT_FALSE(std::filesystem::exists(carpeta.parent_path() / "x.sbl"));
  // The folder is remembered as soon as the export is done, even though the dialog was then
  // cancelled.
  EXPECT_EQ(cad::CadProfile().GetProfileString(cad::kSectionSettings, "SBLExportFolder", ""), carpeta.string().c_str());
  std::filesystem::remove_all(carpeta.parent_path());
}

}  // namespace
