// The chart's data and options pages and the series and categories editors with real widgets,
// clicks and keys: series added and drawn, the rules that enable the tool bar, the refusals, and a
// cancelled sheet leaving the chart as it was. Screenshots for a person to look at.
#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include "OstrelaCAD/Engine/DialogosMotor.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Entities/Grafica.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Tools/DlgTabGraficaDatos.h"
#include "OstrelaCAD/Tools/DlgTabGraficaOpciones.h"
#include "OstrelaCAD/Tools/DlgTabTexto.h"
#include "OstrelaCAD/Tools/EntityDialog.h"
#include "OstrelaCAD/Tools/GraficaDlgEditCategorias.h"
#include "OstrelaCAD/Tools/GraficaDlgEditSerie.h"
#include "OstrelaCAD/res/DialogsGrafica.h"
#include "OstrelaCAD/tests/gui/MarcoMotorFixture.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/ToolBar.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::ModalHookScope;
using kv::test::ScreenshotPath;

using cadtest::Clic;
using cadtest::Foto;

// Real keys: the text, then Enter when asked.
void Teclea(const char* texto, bool intro = false) {
  // The keys are real input and go to whatever has the focus, so callers first click a control or
  // open a cell. The wait at the end lets the keys be handled before anything is read.
  wxUIActionSimulator teclado;
  teclado.Text(texto);
  if (intro) teclado.Char(WXK_RETURN);
  kv::WaitForIdle();
}

// Types a cell of an editor's list in place: the cell opens, the keys go to it and Enter ends it.
void TecleaCelda(CListCtrlEx& lista, int fila, int columna, const char* texto) {
  // Null means the cell did not open; typing is then skipped, as the keys would land in another
  // control.
  ASSERT_NE(lista.EditSubLabel(fila, columna), nullptr);
  kv::WaitForIdle();
  Teclea(texto, true);
}

// Finds the tool bar among the page's children by the framework's standard id, without needing a
// member of the page.
CToolBar& Barra(CPropertyPage& pagina) {
  auto* barra = dynamic_cast<CToolBar*>(pagina.GetDlgItem(AFX_IDW_TOOLBAR));
  EXPECT_NE(barra, nullptr);
  return *barra;
}

// Buttons are enabled and disabled in the idle update. The kick forces one, so the style read next
// reflects the change just made and not the previous pass.
bool Habilitado(CPropertySheet& hoja, CToolBar& barra, UINT comando) {
  hoja.SendMessage(WM_KICKIDLE);
  return !(barra.GetButtonStyle(barra.CommandToIndex(comando)) & TBBS_DISABLED);
}

// Buttons are pressed by position, hence the lookup of the command. When the command opens an
// editor, the test's hook runs for it before this returns, so callers can check its result on the
// next line.
void Pulsa(CToolBar& barra, UINT comando) {
  kv::PressToolButton(barra.m_hWnd, barra.CommandToIndex(comando));
  kv::WaitForIdle();
}

// The sheet shown on the page of the class.
template <class Pagina>
Pagina* MuestraPagina(CEntityDialog& hoja) {
  // Searches by the page's class and not by its number, so the order of the pages may change
  // without touching the tests.
  for (int i = 0; i < hoja.GetPageCount(); ++i)
    if (auto* pagina = dynamic_cast<Pagina*>(hoja.GetPage(i))) {
      // Activating the page creates its window; before that its controls cannot be reached through
      // GetDlgItem.
      hoja.SetActivePage(i);
      kv::WaitForIdle();
      return pagina;
    }
  // Reached when no page has the class. The failure is recorded here, and callers get null.
  ADD_FAILURE() << "no such page";
  return nullptr;
}

// Each test starts from a line chart without series, on its own layer and selected, and opens the
// properties dialog on it. The hooks work in the sheet, while the chart is checked after
// sgDialogoEx returns, when accepting or cancelling has taken effect.
class GuiGraficaPaginasTest : public cadtest::MarcoMotorTest {
 protected:
  void SetUp() override {
    MarcoMotorTest::SetUp();
    capa = motor->NuevaCapa("Graficas", 0);
    // sgGrafica is given no layer, so the right one has to be current before the call.
    motor->AsignaCapaActual(capa);
    // Static and kept from one sheet to the next; reset so that an earlier test does not decide
    // the first page.
    CEntityDialog::s_ultimaPagina = CEntityDialog::kPrimeraDeTipo;
    id = sgGrafica(0, 0, 10, 8, kGraficaLineas);
    grafica = dynamic_cast<CGrafica*>(motor->BuscaEntidad(id));
    // A fatal failure in SetUp keeps the test body from running, so the tests may use grafica
    // unchecked.
    ASSERT_NE(grafica, nullptr);
    // The dialog call names no entity: the selection tells it what to edit.
    motor->m_seleccion = {grafica};
  }

  CCapa* capa = nullptr;
  DWORD id = 0;
  CGrafica* grafica = nullptr;
};

// The same hook receives the sheet and, nested inside the press of the add button, the series
// editor. The sheet's checks after that press therefore see the editor already closed and its
// series listed.
TEST_F(GuiGraficaPaginasTest, AThreeRowXYSeriesIsAddedThroughTheEditorAndDrawn) {
  ModalHookScope hook([&](CWnd& ventana) {
    if (auto* editor = dynamic_cast<CGraficaDlgEditSerie*>(&ventana)) {
      kv::WaitForIdle();
      auto* lista = dynamic_cast<CListCtrlEx*>(editor->GetDlgItem(cad::IDC_SERIE_VALORES));
      ASSERT_NE(lista, nullptr);
      EXPECT_EQ(lista->GetItemCount(), 0);  // a new X-Y series has no values
      Clic(*editor, cad::IDC_SERIE_NOMBRE);
      Teclea("Caudal");
      for (int i = 0; i < 3; ++i) Clic(*editor, cad::IDC_SERIE_ANADIR);
      ASSERT_EQ(lista->GetItemCount(), 3);
      // The row just added is the selected one.
      EXPECT_EQ(lista->GetItemState(2, LVIS_SELECTED), UINT(LVIS_SELECTED));
      const char* valores[3][2] = {{"1", "4"}, {"2", "9"}, {"3", "1"}};
      // Column 0 is x and column 1 is y; the row typed as 2 and 9 is found again below as
      // puntos[1].
      for (int fila = 0; fila < 3; ++fila)
        for (int columna = 0; columna < 2; ++columna) TecleaCelda(*lista, fila, columna, valores[fila][columna]);
      EXPECT_STREQ(lista->GetItemText(1, 1), "9");
      Foto(*editor, "cad-grafica-editor-serie.png");
      Clic(*editor, IDOK);
      return;
    }
    auto& hoja = dynamic_cast<CEntityDialog&>(ventana);
    auto* datos = MuestraPagina<CDlgTabGraficaDatos>(hoja);
    ASSERT_NE(datos, nullptr);
    CToolBar& barra = Barra(*datos);
    EXPECT_FALSE(Habilitado(hoja, barra, cad::ID_GRAFICA_BARRAS));  // bars need categories
    EXPECT_TRUE(Habilitado(hoja, barra, cad::ID_GRAFICA_VALORES_XY));
    EXPECT_FALSE(Habilitado(hoja, barra, cad::ID_GRAFICA_ELIMINAR_SERIE));
    Foto(hoja, "cad-grafica-datos-vacia.png");
    Pulsa(barra, cad::ID_GRAFICA_ANADIR_SERIE);
    auto* lista = dynamic_cast<CListCtrl*>(datos->GetDlgItem(cad::IDC_GRAFICA_SERIES));
    ASSERT_EQ(lista->GetItemCount(), 1);
    EXPECT_STREQ(lista->GetItemText(0, 0), "Caudal");
    EXPECT_TRUE(lista->GetCheck(0));
    // The series' colour is shown as the background of its cell; CLR_DEFAULT would mean that none
    // was set.
    EXPECT_NE(lista->GetCellBkColor(0, CGraficaSeriesListCtrl::kColumnaColor), CLR_DEFAULT);
    // With a series listed the value type is fixed.
    EXPECT_FALSE(Habilitado(hoja, barra, cad::ID_GRAFICA_VALORES_XY));
    EXPECT_FALSE(Habilitado(hoja, barra, cad::ID_GRAFICA_VALORES_CATEGORIAS));
    EXPECT_TRUE(Habilitado(hoja, barra, cad::ID_GRAFICA_MODIFICAR_SERIE));
    Foto(hoja, "cad-grafica-datos-serie.png");
    MuestraPagina<CDlgTabGraficaOpciones>(hoja);
    Foto(hoja, "cad-grafica-opciones.png");
    hoja.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sgDialogoEx(cad::kDialogoPropiedades), 1);
  ASSERT_EQ(grafica->m_series.size(), 1u);
  const CGraficaSerie& serie = *grafica->m_series.front();
  EXPECT_EQ(serie.nombre, "Caudal");
  ASSERT_EQ(serie.puntos.size(), 3u);
  EXPECT_FLOAT_EQ(serie.puntos[1]->x, 2);
  EXPECT_FLOAT_EQ(serie.puntos[1]->y, 9);
  // The largest y typed, out of 4, 9 and 1.
  EXPECT_FLOAT_EQ(serie.maxY, 9);
  CImageDC imagen(600, 480);
  // Drawn into an image in memory. The picture is only saved, nothing about it is asserted.
  sgDrawEntity(imagen.GetSafeHdc(), id, 0, 0, 600, 480, 1, 1, 0);
  imagen.SaveAsPng(ScreenshotPath("cad-grafica-serie-dibujada.png").c_str());
}

TEST_F(GuiGraficaPaginasTest, ZeroDivisionsAndBarsOverXYValuesAreRefusedAndTheSheetStays) {
  kv::MessageBoxScript cajas;
  // One answer for each refusal expected; the third OK has to go through without a box.
  cajas.Answer(IDOK).Answer(IDOK);
  int intentos = 0;
  ModalHookScope hook([&](CWnd& ventana) {
    auto& hoja = dynamic_cast<CEntityDialog&>(ventana);
    auto* opciones = MuestraPagina<CDlgTabGraficaOpciones>(hoja);
    ASSERT_NE(opciones, nullptr);
    Foto(hoja, "cad-grafica-opciones-divisiones.png");
    Clic(*opciones, cad::IDC_GRAFICA_POR_NUMERO);
    EXPECT_EQ(opciones->IsDlgButtonChecked(cad::IDC_GRAFICA_POR_NUMERO), BST_CHECKED);
    EXPECT_EQ(opciones->IsDlgButtonChecked(cad::IDC_GRAFICA_POR_PASO), BST_UNCHECKED);
    // The two ways of dividing the axes exclude each other: choosing by number disables the step
    // box and enables the divisions.
    EXPECT_FALSE(opciones->GetDlgItem(cad::IDC_GRAFICA_PASO_X)->IsWindowEnabled());
    EXPECT_TRUE(opciones->GetDlgItem(cad::IDC_GRAFICA_DIVISIONES_X)->IsWindowEnabled());
    Clic(*opciones, cad::IDC_GRAFICA_DIVISIONES_X);
    wxUIActionSimulator teclado;
    // Selects what the box holds, so that the next key replaces it instead of being added to it.
    teclado.Char('A', wxMOD_CONTROL);
    Teclea("0");
    hoja.PressButton(PSBTN_OK);  // refused: IDS_DIVISIONES_NO_VALIDAS
    // Reaching this line shows that the press came back with the hook still in control of the
    // sheet.
    ++intentos;
    EXPECT_TRUE(hoja.IsWindowVisible());
    teclado.Char('A', wxMOD_CONTROL);  // the focus is on the refused edit
    Teclea("5");
    // A bar chart of X-Y values is refused too (its button stays disabled: only a switch of the
    // value type after choosing bars reaches here).
    auto* datos = MuestraPagina<CDlgTabGraficaDatos>(hoja);
    datos->m_tipoGrafica = kGraficaBarras;
    hoja.PressButton(PSBTN_OK);  // refused: IDS_TIPO_GRAFICA_NO_APTO
    ++intentos;
    // A type that suits X-Y values again, so the last OK is accepted together with the 5 divisions
    // typed earlier.
    datos->m_tipoGrafica = kGraficaLineas;
    hoja.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sgDialogoEx(cad::kDialogoPropiedades), 1);
  EXPECT_EQ(intentos, 2);
  ASSERT_EQ(cajas.Boxes().size(), 2u);
  EXPECT_EQ(cajas.Boxes()[0].text, "El número de divisiones por eje tiene que ser un entero positivo.");
  EXPECT_EQ(cajas.Boxes()[1].text,
            "El tipo de gráfica seleccionado no es apto para el tipo de valores escogido para las series.");
  EXPECT_EQ(grafica->m_tipoDivisiones, kDivisionesPorNumero);
  EXPECT_EQ(grafica->m_nMaximoDivisiones[0], 5);
  EXPECT_EQ(grafica->m_tipoGrafica, kGraficaLineas);
}

TEST_F(GuiGraficaPaginasTest, CancellingAfterAddingAndRemovingSeriesLeavesTheChartAsItWas) {
  // Pairs of x and y: the points (0, 1), (1, 3) and (2, 2).
  const double valores[] = {0, 1, 1, 3, 2, 2};
  sgAddSerie(id, "base", "Base", valores, 3, 1, 3, 0, 3, 1);
  ASSERT_EQ(grafica->m_series.size(), 1u);
  // Kept to compare addresses after cancelling: the chart must hold the same series object, not an
  // equal copy of it.
  const CGraficaSerie* original = grafica->m_series.front().get();
  kv::MessageBoxScript cajas;
  cajas.Answer(IDYES);
  ModalHookScope hook([&](CWnd& ventana) {
    if (auto* editor = dynamic_cast<CGraficaDlgEditSerie*>(&ventana)) {
      kv::WaitForIdle();
      Clic(*editor, cad::IDC_SERIE_NOMBRE);
      Teclea("Nueva");
      Clic(*editor, IDOK);
      return;
    }
    auto& hoja = dynamic_cast<CEntityDialog&>(ventana);
    auto* datos = MuestraPagina<CDlgTabGraficaDatos>(hoja);
    CToolBar& barra = Barra(*datos);
    auto* lista = dynamic_cast<CListCtrl*>(datos->GetDlgItem(cad::IDC_GRAFICA_SERIES));
    Pulsa(barra, cad::ID_GRAFICA_ANADIR_SERIE);
    ASSERT_EQ(lista->GetItemCount(), 2);
    // Selects "base" and, on the next line, takes the selection off the new series, so that the
    // removal affects the first row alone.
    lista->SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    lista->SetItemState(1, 0, LVIS_SELECTED);
    Pulsa(barra, cad::ID_GRAFICA_ELIMINAR_SERIE);
    ASSERT_EQ(lista->GetItemCount(), 1);
    EXPECT_STREQ(lista->GetItemText(0, 0), "Nueva");
    hoja.PressButton(PSBTN_CANCEL);
  });
  EXPECT_EQ(sgDialogoEx(cad::kDialogoPropiedades), 0);
  ASSERT_EQ(grafica->m_series.size(), 1u);
  // Removing the series in the list must not have destroyed it, or this pointer and the checks
  // after it would be invalid.
  EXPECT_EQ(grafica->m_series.front().get(), original);
  EXPECT_EQ(original->nombre, "base");
  EXPECT_EQ(original->puntos.size(), 3u);
  ASSERT_EQ(cajas.Boxes().size(), 1u);  // the removal's question
}

// The categories editor opens twice, before and after a series is added. The counter tells the two
// visits apart: the first may add rows, the second has to find the controls locked.
TEST_F(GuiGraficaPaginasTest, CategoriesAreAddedInTheEditorAndLockedOnceASeriesExists) {
  // Set while the chart has no series, because the sheet fixes the value type once one is listed.
  sgSetTiposValores(id, kValoresCategorias);
  int abiertos = 0;
  ModalHookScope hook([&](CWnd& ventana) {
    if (auto* categorias = dynamic_cast<CGraficaDlgEditCategorias*>(&ventana)) {
      kv::WaitForIdle();
      ++abiertos;
      const bool bloqueado = !categorias->GetDlgItem(cad::IDC_CATEGORIAS_ANADIR)->IsWindowEnabled();
      // Locked on the second visit only, when the series already has one value for each category.
      EXPECT_EQ(bloqueado, abiertos == 2);
      EXPECT_EQ(categorias->GetDlgItem(cad::IDC_CATEGORIAS_EJE_Y)->IsWindowEnabled(), abiertos != 2);
      if (abiertos == 1) {
        Clic(*categorias, cad::IDC_CATEGORIAS_ANADIR);
        Clic(*categorias, cad::IDC_CATEGORIAS_ANADIR);
        Foto(*categorias, "cad-grafica-categorias.png");
      }
      Clic(*categorias, IDOK);
      return;
    }
    if (auto* editor = dynamic_cast<CGraficaDlgEditSerie*>(&ventana)) {
      kv::WaitForIdle();
      auto* lista = dynamic_cast<CListCtrlEx*>(editor->GetDlgItem(cad::IDC_SERIE_VALORES));
      EXPECT_EQ(lista->GetItemCount(), 2);  // one row per category, fixed
      EXPECT_FALSE(editor->GetDlgItem(cad::IDC_SERIE_ANADIR)->IsWindowEnabled());
      Clic(*editor, cad::IDC_SERIE_NOMBRE);
      Teclea("Consumo");
      // Only the second row gets a value; it belongs to the second category.
      TecleaCelda(*lista, 1, 1, "7");
      Clic(*editor, IDOK);
      return;
    }
    auto& hoja = dynamic_cast<CEntityDialog&>(ventana);
    auto* datos = MuestraPagina<CDlgTabGraficaDatos>(hoja);
    CToolBar& barra = Barra(*datos);
    EXPECT_FALSE(Habilitado(hoja, barra, cad::ID_GRAFICA_ANADIR_SERIE));  // no category yet
    EXPECT_TRUE(Habilitado(hoja, barra, cad::ID_GRAFICA_BARRAS));
    Pulsa(barra, cad::ID_GRAFICA_CATEGORIAS);
    EXPECT_TRUE(Habilitado(hoja, barra, cad::ID_GRAFICA_ANADIR_SERIE));
    Pulsa(barra, cad::ID_GRAFICA_ANADIR_SERIE);
    Pulsa(barra, cad::ID_GRAFICA_CATEGORIAS);
    hoja.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sgDialogoEx(cad::kDialogoPropiedades), 1);
  EXPECT_EQ(abiertos, 2);
  // Both keep the name a new category starts with, so repeated names are accepted.
  EXPECT_EQ(grafica->m_categorias, (std::vector<CString>{"<Sin nombre>", "<Sin nombre>"}));
  ASSERT_EQ(grafica->m_series.size(), 1u);
  ASSERT_EQ(grafica->m_series.front()->puntos.size(), 2u);
  // In a series over categories x is the position of the category, counted from 0; the typed 7 is
  // y.
  EXPECT_FLOAT_EQ(grafica->m_series.front()->puntos[1]->x, 1);
  EXPECT_FLOAT_EQ(grafica->m_series.front()->puntos[1]->y, 7);
}

// The title's format button hands the edit's text to the text sheet and takes back what the user
// typed there; the legend's keeps the legend's text and takes only the format. "Mostrar leyenda:"
// enables the positions and the legend's button.
TEST_F(GuiGraficaPaginasTest, FormatButtonsOpenTheTextSheetAndTheLegendBoxEnablesItsControls) {
  // Taken before the dialog opens, to show at the end that the legend's sheet changed the format
  // and not the text.
  const CString textoLeyenda = grafica->m_textoLeyenda.m_texto;
  int hojas = 0;
  ModalHookScope hook([&](CWnd& ventana) {
    auto& hoja = dynamic_cast<CEntityDialog&>(ventana);
    // All three windows are CEntityDialog, so the class cannot tell them apart and the order does:
    // 1 is the chart's sheet, 2 the title's text and 3 the legend's.
    ++hojas;
    kv::WaitForIdle();
    if (hojas > 1) {  // the text's own sheet, on its text page
      auto* texto = dynamic_cast<CDlgTabTexto*>(hoja.GetActivePage());
      ASSERT_NE(texto, nullptr);
      if (hojas == 2) {
        CString actual;
        texto->GetDlgItemText(cad::IDC_TEXTO, actual);
        EXPECT_EQ(actual, "Consumo");
        Clic(*texto, cad::IDC_TEXTO);
        // The click leaves the caret somewhere in the text; End takes it to the end, so "Consumo"
        // becomes "Consumo anual".
        wxUIActionSimulator().Char(WXK_END);
        Teclea(" anual");
        Foto(hoja, "cad-grafica-formato-titulo.png");
      } else {
        // Bold is the only change made for the legend; it appears below as a font weight of 700.
        Clic(*texto, cad::IDC_NEGRITA);
      }
      hoja.PressButton(PSBTN_OK);
      return;
    }
    auto* opciones = MuestraPagina<CDlgTabGraficaOpciones>(hoja);
    ASSERT_NE(opciones, nullptr);
    const int posiciones[] = {cad::IDC_GRAFICA_LEYENDA_ARRIBA, cad::IDC_GRAFICA_LEYENDA_DERECHA,
                              cad::IDC_GRAFICA_FORMATO_LEYENDA};
    for (int id : posiciones) EXPECT_FALSE(opciones->GetDlgItem(id)->IsWindowEnabled()) << id;
    Clic(*opciones, cad::IDC_GRAFICA_MOSTRAR_LEYENDA);
    for (int id : posiciones) EXPECT_TRUE(opciones->GetDlgItem(id)->IsWindowEnabled()) << id;
    // The ids of the position buttons follow the order of the position values, so the value is
    // added to the first id.
    Clic(*opciones, cad::IDC_GRAFICA_LEYENDA_ARRIBA + kLeyendaAbajo);

    // A click toggles the box, so it is clicked only when it is not yet ticked.
    if (opciones->IsDlgButtonChecked(cad::IDC_GRAFICA_MOSTRAR_TITULO) != BST_CHECKED)
      Clic(*opciones, cad::IDC_GRAFICA_MOSTRAR_TITULO);
    Clic(*opciones, cad::IDC_GRAFICA_TITULO);
    wxUIActionSimulator().Char('A', wxMOD_CONTROL);
    Teclea("Consumo");
    // The text sheet opens and closes within this click, so the edit read next already holds the
    // returned title.
    Clic(*opciones, cad::IDC_GRAFICA_FORMATO_TITULO);
    CString titulo;
    opciones->GetDlgItemText(cad::IDC_GRAFICA_TITULO, titulo);
    EXPECT_EQ(titulo, "Consumo anual");
    Clic(*opciones, cad::IDC_GRAFICA_FORMATO_LEYENDA);
    Foto(hoja, "cad-grafica-opciones-leyenda.png");
    hoja.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sgDialogoEx(cad::kDialogoPropiedades), 1);
  EXPECT_EQ(hojas, 3);
  EXPECT_EQ(grafica->m_titulos[kTituloGrafica], "Consumo anual");
  EXPECT_EQ(grafica->m_mostrarLeyenda, 1);
  EXPECT_EQ(grafica->m_posicionLeyenda, kLeyendaAbajo);
  EXPECT_EQ(grafica->m_textoLeyenda.m_fuente.lfWeight, 700);
  EXPECT_EQ(grafica->m_textoLeyenda.m_texto, textoLeyenda);
}

}  // namespace
