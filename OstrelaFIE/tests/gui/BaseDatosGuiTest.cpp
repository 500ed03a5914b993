// The price-code dialog with real widgets (run under xvfb-run): the rows of the work items the
// price-code database knows, their price codes edited in place, the import's file name check, and
// the export of the price-code database as .bc3. Screenshots land in bin/screenshots.
#include <gtest/gtest.h>

#include <filesystem>

#include "OstrelaFIE/App/OstrelaFIEApp.h"
#include "OstrelaFIE/Dialogos/BaseDatos.h"
#include "OstrelaFIE/Dialogos/DlgTipoPrograma.h"
#include "OstrelaFIE/Dialogos/InPlaceEdit.h"
#include "OstrelaFIE/Dialogos/Recursos.h"
#include "OstrelaFIE/res/Cadenas.h"
#include "OstrelaFIE/tests/Ayuda.h"
#include "Platform/Core/Registry.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/ListCells.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/WxPch.h"
#include "Platform/Ui/tests/ClickApart.h"

#include <wx/uiaction.h>

using namespace fie;

namespace {

// Drives the dialog as a user would: cells through simulated mouse and keys, buttons mostly
// through command messages, with hooks answering the file, folder, menu and modal windows. The
// fixture fills the application's two databases before it creates the dialog, and clears them
// after destroying it, because they belong to an application object shared by all tests. Simulated
// input is followed by a wait for idle, so the checks see its effect. Hooks and registry values
// also outlast a test and are put back by hand.
std::string Captura(const char* name) {
  const std::filesystem::path folder = std::filesystem::path(KV_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(folder);
  return (folder / name).string();
}

// The record is filed under the same code it carries. The database takes ownership, so filling two
// databases needs a call, and a new record, for each.
void AnadeConcepto(CFiebdc& database, const char* code, const char* summary, const char* unit) {
  auto concepto = std::make_unique<CConcepto>();
  concepto->codigo = code;
  concepto->resumen = summary;
  concepto->unidad = unit;
  database.conceptos.Anade(code, std::move(concepto));
}

// The dialog, modeless, over a budget of two work items and the seeded price-code database; it
// records the edited cells its list tells it about.
class CBaseDatosPrueba : public CBaseDatos {
 public:
  std::vector<std::pair<int, int>> editadas;

 protected:
  // The row and column arrive as the two message parameters. The message ends here and is not
  // passed on to the base class.
  LRESULT OnCeldaEditada(WPARAM row, LPARAM column) {
    editadas.emplace_back(int(row), int(column));
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseDatosPrueba, CBaseDatos)
  ON_MESSAGE(CListCtrlMP::kCeldaEditada, &CBaseDatosPrueba::OnCeldaEditada)
END_MESSAGE_MAP()

class BaseDatosGui : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("XDG_DATA_HOME", (test::Carpeta() + "datos").c_str(), 1);
    // The data folder was redirected first, so that what the application loads from it is the
    // test's and not the user's.
    COstrelaFIEApp& app = COstrelaFIEApp::Get();
    app.NuevaBase();
    ASSERT_EQ(app.CargaBaseCodigosPrecios(), 1);
    // Both databases get the same three concepts, since a row needs its concept in the budget and
    // in the price codes alike.
    for (CFiebdc* database : {app.base.get(), app.codigosPrecios.get()}) {
      AnadeConcepto(*database, "OSTRELA", "Conceptos de Ostrela", "");
      AnadeConcepto(*database, "0000000002", "Muro de fábrica de ladrillo perforado", "m2");
      AnadeConcepto(*database, "M01", "Hormigón armado HA-25 en zapatas", "m3");
    }
    // Only the budget has this one, so it must never show up as a row.
    AnadeConcepto(*app.base, "NOESTA", "Concepto que la base de códigos no conoce", "ud");
    // The dialog comes last because it fills its list from the databases on creation. It has to be
    // visible and idle before the mouse can hit a cell.
    ASSERT_TRUE(dialog.CreateIndirect(*PlantillaDialogo(IDD_BASE_DATOS)));
    dialog.ShowWindow(SW_SHOW);
    kv::WaitForIdle();
  }
  // The window goes first, while the databases behind its rows still exist.
  void TearDown() override {
    dialog.DestroyWindow();
    COstrelaFIEApp::Get().base.reset();
    COstrelaFIEApp::Get().ReemplazaCodigosPrecios(nullptr);
  }

  // The middle of a cell, in the list's client coordinates.
  CPoint Centro(int row, int column) {
    CRect cell;
    EXPECT_TRUE(dialog.lista.GetSubItemRect(row, column, LVIR_BOUNDS, cell));
    return cell.CenterPoint();
  }
  // A click of the mouse on the screen, as a person makes it.
  void Pulsa(int row, int column) {
    // The cell is measured in the list's coordinates, but the simulator moves the mouse in those
    // of the screen.
    CPoint at = Centro(row, column);
    dialog.lista.ClientToScreen(&at);
    wxUIActionSimulator person;
    person.MouseMove(at.x, at.y);
    kv::WaitForIdle();
    kv::test::ClickApart(person);
  }
  // The key goes to whatever has the focus, which is how the tests notice if the dialog takes an
  // Enter or Escape meant for the editor.
  void Tecla(int key) {
    wxUIActionSimulator person;
    person.Char(key);
    kv::WaitForIdle();
  }
  // Returns null when no cell is being edited. It is looked up afresh after each action, since an
  // earlier pointer must not be used once the editor has closed.
  CInPlaceEdit* Editor() {
    return dynamic_cast<CInPlaceEdit*>(dialog.lista.GetDlgItem(int(CListCtrlMP::kIdEditor)));
  }

  // Members are built in this order and destroyed in reverse, so the module scope and the message
  // recorder are there for the dialog's whole life.
  kv::ModuleScope scope{Modulo()};
  test::AvisosGrabados avisos;
  CBaseDatosPrueba dialog;
};

}  // namespace

TEST_F(BaseDatosGui, ListsTheKnownWorkItems) {
  ASSERT_EQ(dialog.lista.GetItemCount(), 3);
  // The rows follow the order of the price codes, not that of insertion, in which OSTRELA came
  // first.
  const char* kFilas[][3] = {{"Muro de fábrica de ladrillo perforado", "m2", "0000000002"},
                             {"Hormigón armado HA-25 en zapatas", "m3", "M01"},
                             {"Conceptos de Ostrela", "", "OSTRELA"}};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      EXPECT_EQ(dialog.lista.GetItemText(row, column), kFilas[row][column]) << row << "," << column;
  EXPECT_EQ(dialog.lista.GetColumnWidth(0), 600);
  EXPECT_EQ(dialog.lista.GetColumnWidth(1), 60);
  EXPECT_EQ(dialog.lista.GetColumnWidth(2), 100);
  EXPECT_TRUE(kv::CaptureWindow(dialog.m_hWnd, Captura("ostrelafie_base_datos.png")));
}

TEST_F(BaseDatosGui, EditsOnlyThePriceCodeInPlace) {
  // The description and the unit do not open an editor; only column 2 does.
  for (int column : {0, 1}) {
    Pulsa(0, column);
    EXPECT_EQ(Editor(), nullptr) << column;
  }
  Pulsa(1, 2);
  CInPlaceEdit* editor = Editor();
  ASSERT_NE(editor, nullptr);
  CString shown;
  editor->GetWindowText(shown);
  EXPECT_EQ(shown, "M01");
  editor->SetWindowText("HZ01");
  EXPECT_TRUE(kv::CaptureWindow(dialog.m_hWnd, Captura("ostrelafie_base_datos_edicion.png")));
  Tecla(WXK_RETURN);
  EXPECT_EQ(Editor(), nullptr);
  EXPECT_EQ(dialog.lista.GetItemText(1, 2), "HZ01");
  // Exactly one notice, for row 1 and column 2: opening the editor does not count as an edit.
  EXPECT_EQ(dialog.editadas, (std::vector<std::pair<int, int>>{{1, 2}}));
  EXPECT_TRUE(dialog.IsWindowVisible());  // Enter did not reach the dialog's default button
}

TEST_F(BaseDatosGui, EscapeOrAClickElsewhereChangesNothing) {
  Pulsa(0, 2);
  ASSERT_NE(Editor(), nullptr);
  Editor()->SetWindowText("X1");
  Tecla(WXK_ESCAPE);
  EXPECT_EQ(Editor(), nullptr);
  EXPECT_TRUE(dialog.IsWindowVisible());  // Escape did not cancel the dialog

  Pulsa(0, 2);
  ASSERT_NE(Editor(), nullptr);
  Editor()->SetWindowText("X2");
  // The click lands on a column that cannot be edited, so no second editor opens and a null result
  // really means that the first one closed.
  Pulsa(1, 0);
  EXPECT_EQ(Editor(), nullptr);
  EXPECT_EQ(dialog.lista.GetItemText(0, 2), "0000000002");
  // Discarded text sends no notice either.
  EXPECT_TRUE(dialog.editadas.empty());
}

TEST_F(BaseDatosGui, TheEditorWidensToItsTextOnlyWithinTheList) {
  Pulsa(1, 2);
  CInPlaceEdit* editor = Editor();
  ASSERT_NE(editor, nullptr);
  // Converts the editor's rectangle to the list's client coordinates, so that it can be compared
  // with the list's own edges.
  auto box = [&] {
    CRect onScreen;
    editor->GetWindowRect(&onScreen);
    dialog.lista.ScreenToClient(&onScreen);
    return onScreen;
  };
  CRect client;
  dialog.lista.GetClientRect(&client);
  const CRect opened = box();
  auto type = [&](const char* text) {
    wxUIActionSimulator person;
    person.Text(text);
    kv::WaitForIdle();
  };

  // Moves the caret behind "M01", so that what is typed is added to the code instead of replacing
  // it.
  Tecla(WXK_END);
  type("-A");  // still fits its cell
  EXPECT_EQ(box(), opened);

  // The text no longer fits, and the box grows to the right only: its left, top and bottom edges
  // stay where they were.
  type(" HORMIGON ARMADO");
  const CRect widened = box();
  EXPECT_GT(widened.Width(), opened.Width());
  EXPECT_EQ(widened.left, opened.left);
  EXPECT_EQ(widened.top, opened.top);
  EXPECT_EQ(widened.bottom, opened.bottom);
  EXPECT_LE(widened.right, client.right);
  EXPECT_TRUE(kv::CaptureWindow(dialog.m_hWnd, Captura("ostrelafie_base_datos_editor_ancho.png")));

  // Far more text than the list is wide. The box stops at the list's right edge, yet the whole
  // text is kept, as the cell shows after Enter.
  type(" HA-25 EN ZAPATAS CORRIDAS DE CIMENTACION, VERTIDO CON BOMBA, VIBRADO Y CURADO");
  EXPECT_EQ(box().left, opened.left);
  EXPECT_EQ(box().right, client.right);
  EXPECT_TRUE(kv::CaptureWindow(dialog.m_hWnd, Captura("ostrelafie_base_datos_editor_tope.png")));

  Tecla(WXK_RETURN);
  EXPECT_EQ(dialog.lista.GetItemText(1, 2),
            "M01-A HORMIGON ARMADO HA-25 EN ZAPATAS CORRIDAS DE CIMENTACION, VERTIDO CON BOMBA, VIBRADO Y CURADO");
}

TEST_F(BaseDatosGui, ImportTakesOnlyThePriceCodeFile) {
  // A price-code file of its own, with one more concept than the one in use.
  std::string folder = test::Carpeta() + "importada/";
  std::filesystem::create_directories(folder);
  CFiebdc other;
  other.codigoRaiz = "OSTRELA";
  AnadeConcepto(other, "OSTRELA", "Conceptos de Ostrela", "");
  AnadeConcepto(other, "M01", "Hormigón importado", "m3");
  GuardaImagen(other, (folder + "codigosprecios.srl").c_str());
  // A copy of a good file whose name differs only in its capital C, so the name alone can be the
  // reason for refusing it.
  std::filesystem::copy_file(folder + "codigosprecios.srl", folder + "Codigosprecios.srl",
                             std::filesystem::copy_options::overwrite_existing);
  // The opposite case: the right name with content that is no image.
  test::Escribe("importada/dañada/codigosprecios.srl", "no es una imagen");

  CString chosen;
  // The hook captures chosen by reference, so one hook serves all three imports and each just sets
  // the path first.
  auto previous = kv::SetFileDialogHook([&](CFileDialog& files) {
    files.SetChosenPaths({chosen});
    return INT_PTR(IDOK);
  });
  // The address of the database in use shows whether it was replaced: a refused import must leave
  // the same object in place.
  CFiebdc* before = COstrelaFIEApp::Get().codigosPrecios.get();
  chosen = (folder + "Codigosprecios.srl").c_str();
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_IMPORTAR, BN_CLICKED), 0);
  ASSERT_EQ(avisos.mensajes.size(), 1u);
  EXPECT_EQ(avisos.mensajes[0], "Solo se admite importar fichero con el nombre codigosprecios.srl");
  EXPECT_EQ(COstrelaFIEApp::Get().codigosPrecios.get(), before);

  chosen = (test::Carpeta() + "importada/dañada/codigosprecios.srl").c_str();
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_IMPORTAR, BN_CLICKED), 0);
  EXPECT_EQ(avisos.mensajes.size(), 2u);
  EXPECT_EQ(COstrelaFIEApp::Get().codigosPrecios.get(), before);

  chosen = (folder + "codigosprecios.srl").c_str();
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_IMPORTAR, BN_CLICKED), 0);
  kv::SetFileDialogHook(previous);
  // Still two messages, one for the name and one for the damaged content; the good import adds
  // none.
  EXPECT_EQ(avisos.mensajes.size(), 2u);
  EXPECT_NE(COstrelaFIEApp::Get().codigosPrecios.get(), before);
  // The imported file lacks 0000000002, so that row is gone. The description shown is the imported
  // one, although the budget still has its own for M01.
  ASSERT_EQ(dialog.lista.GetItemCount(), 2);
  EXPECT_EQ(dialog.lista.GetItemText(0, 0), "Hormigón importado");
}

TEST_F(BaseDatosGui, ExportsThePriceCodeDatabaseAndRefilesEditedCodes) {
  std::string path = test::Carpeta() + "codigos.bc3";
  auto previous = kv::SetFileDialogHook([&](CFileDialog& files) {
    files.SetChosenPaths({CString(path.c_str())});
    return INT_PTR(IDOK);
  });
  // Sets the edition of the export, which the file read back must then name.
  dialog.formato = "FIEBDC-3/2016";
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_EXPORTAR_BC3, BN_CLICKED), 0);
  kv::SetFileDialogHook(previous);
  CFiebdc read;
  test::Carga(read, path);
  EXPECT_EQ(read.version.formato, "FIEBDC-3/2016");
  ASSERT_TRUE(read.conceptos.Busca("M01"));
  EXPECT_EQ(read.conceptos.Busca("M01")->resumen, "Hormigón armado HA-25 en zapatas");
  EXPECT_EQ(read.conceptos.Busca("OSTRELA")->resumen, "Conceptos de Ostrela");

  // "Aceptar" files an edited code anew; a code another concept holds becomes unique.
  dialog.lista.SetItemText(0, 2, "M01");
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  const CFiebdc& codes = *COstrelaFIEApp::Get().codigosPrecios;
  EXPECT_FALSE(codes.conceptos.Busca("0000000002"));
  ASSERT_TRUE(codes.conceptos.Busca("M01_01"));
  EXPECT_EQ(codes.conceptos.Busca("M01_01")->resumen, "Muro de fábrica de ladrillo perforado");
}

TEST_F(BaseDatosGui, TheFolderButtonSetsTheUsersFolder) {
  ASSERT_TRUE(kv::Registry::WriteString(kv::Hive::LocalMachine, kClaveCarpetas, "Componentes Comunes", "/datos/comunes"));
  UINT choice = 0;
  // The hook returns the current value of choice, so each click below picks the menu entry set
  // just before it.
  auto previousMenu = kv::SetPopupMenuHook([&](CMenu&, CPoint) { return choice; });
  auto previousFolder = kv::SetFolderDialogHook([](CFolderPickerDialog&) { return INT_PTR(IDCANCEL); });
  CString shown;
  choice = ID_LOCALIZACION_DEFECTO;
  dialog.botonLocalizacion.Click();
  dialog.GetDlgItemText(IDC_CARPETA_CODIGOS, shown);
  EXPECT_EQ(shown, "/datos/comunes");
  choice = 0;  // a click without a choice changes nothing
  dialog.botonLocalizacion.Click();
  dialog.GetDlgItemText(IDC_CARPETA_CODIGOS, shown);
  EXPECT_EQ(shown, "/datos/comunes");
  choice = ID_LOCALIZACION_UNICA;  // the picker cancelled empties the folder
  dialog.botonLocalizacion.Click();
  dialog.GetDlgItemText(IDC_CARPETA_CODIGOS, shown);
  EXPECT_EQ(shown, "");
  // Chosen again because the cancelled picker left the folder empty, and accepting has to store a
  // real one.
  choice = ID_LOCALIZACION_DEFECTO;
  dialog.botonLocalizacion.Click();
  kv::SetPopupMenuHook(previousMenu);
  kv::SetFolderDialogHook(previousFolder);
  // "Aceptar" makes it the user's folder of the price-code database, read before the machine's.
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  // Written after the dialog stored the user's value, so both exist and the user's has to win.
  // Once that is deleted, the machine's folder is returned.
  ASSERT_TRUE(kv::Registry::WriteString(kv::Hive::LocalMachine, kClaveOstrelaFIE, kValorCodigosPrecios, "/maquina"));
  EXPECT_EQ(COstrelaFIEApp::DameCarpetaCodigosPrecios(), "/datos/comunes");
  kv::Registry::DeleteValue(kv::Hive::CurrentUser, kClaveOstrelaFIE, kValorCodigosPrecios);
  EXPECT_EQ(COstrelaFIEApp::DameCarpetaCodigosPrecios(), "/maquina");
  // The registry outlives the test, so the remaining values are deleted too.
  kv::Registry::DeleteValue(kv::Hive::LocalMachine, kClaveOstrelaFIE, kValorCodigosPrecios);
  kv::Registry::DeleteValue(kv::Hive::LocalMachine, kClaveCarpetas, "Componentes Comunes");
}

TEST(DlgTipoProgramaGui, ItsHiddenButtonOpensThePriceCodeDialog) {
  kv::ModuleScope scope{Modulo()};
  CDlgTipoPrograma exportDialog;
  ASSERT_TRUE(exportDialog.CreateIndirect(*PlantillaDialogo(IDD_TIPO_PROGRAMA)));
  CString given;
  bool opened = false;
  // The hook stands in for the user: it notes that the dialog appeared, copies its format while it
  // is open and ends it with a cancel. Other modal windows are left alone by the cast.
  auto previous = kv::SetModalDialogHook([&](CWnd& shown) {
    if (auto* codes = dynamic_cast<CBaseDatos*>(&shown)) {
      opened = true;
      given = codes->formato;
      codes->EndDialog(IDCANCEL);
    }
  });
  exportDialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CODIGOS_PRECIOS, BN_CLICKED), 0);
  kv::SetModalDialogHook(previous);
  exportDialog.DestroyWindow();
  EXPECT_TRUE(opened);
  // Nothing was chosen in the export dialog, so this is the format it hands over by default.
  EXPECT_EQ(given, "FIEBDC-3/2020");
}
