// The variables list with real widgets: each row offers its own variable's units; OK writes the
// variables file, Cancel leaves it and the variables as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "OstrelaItem/DlgBaseDatos.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

// Binary mode keeps the bytes as they are, so the accented names can be compared as UTF-8 and an
// unchanged file compares equal.
std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each test works on its own copy of the two units files, because OK in the dialog writes the
// variables file and must not touch the shipped one.
class GuiListaVariables : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kv::ToolkitRunning());
    m_folder = std::filesystem::temp_directory_path() / ("kvund_gui_" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_folder);
    for (const char* file : {"Convert.xml", "Unidades.xml"})
      std::filesystem::copy_file(std::string(KV_DATA_DIR) + "/" + file, m_folder / file,
                                 std::filesystem::copy_options::overwrite_existing);
    // The variables file is named first because initializing reads the conversion file and then
    // the variables file at once.
    cuArchivoUnidadesXML((m_folder / "Unidades.xml").c_str());
    cuInicializaUnidades((m_folder / "Convert.xml").c_str());
  }
  void TearDown() override {
    // The hook captures locals of the test by reference, so it must not outlive the test.
    kv::SetModalDialogHook(nullptr);
    std::filesystem::remove_all(m_folder);
  }
  // Opens the unit cell of the row whose description is given and picks a symbol from its list.
  static std::vector<CString> Pick(CDlgBaseDatos& dialog, const char* description, const char* symbol) {
    CListCtrlEx& list = dialog.GetLista();
    int row = 0;
    while (row < list.GetItemCount() && list.GetItemText(row, 0) != description) ++row;
    // Opening the cell is what creates the combo box with the units of that row; without one the
    // returned list stays empty.
    auto* combo = static_cast<CComboBox*>(list.EditSubLabel(row, 1));
    std::vector<CString> offered;
    if (!combo) return offered;
    kv::WaitForIdle();
    for (int i = 0; i < combo->GetCount(); ++i) {
      CString text;
      combo->GetLBText(i, text);
      offered.push_back(text);
    }
    // The exact search matters because one symbol can be the start of another, such as m and mm.
    combo->SetCurSel(combo->FindStringExact(-1, symbol));
    // Setting the selection from code sends no notification, so the change is sent by hand, as the
    // control would after a user's choice.
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(CListCtrlEx::kEditorId, CBN_SELCHANGE), LPARAM(combo->m_hWnd));
    return offered;
  }
  std::filesystem::path m_folder;
};

TEST_F(GuiListaVariables, OKWritesEveryVariableWithItsChosenUnit) {
  std::vector<CString> offered;
  // The hook is handed the dialog while cuMostrarListaVariables is still running, so the dialog
  // has to be worked and closed from in here. The checks on the file come after that call returns.
  kv::SetModalDialogHook([&](CWnd& window) {
    auto& dialog = dynamic_cast<CDlgBaseDatos&>(window);
    kv::WaitForIdle();
    // The variables are a fixed set, so the button for a new item must be hidden.
    EXPECT_FALSE(dialog.GetDlgItem(IDC_BD_NUEVO)->IsWindowVisible());
    CString caption;
    dialog.GetWindowText(caption);
    EXPECT_EQ(caption, "Unidades");
    offered = Pick(dialog, "Presión", "mbar");
    EXPECT_EQ(dialog.GetLista().GetItemText(1, 1), "mbar");
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("und_variables.png")));
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
  });
  cuMostrarListaVariables();
  // mbar must be offered for a pressure and l/min must not, which shows that the choices come from
  // the variable's own magnitude.
  EXPECT_NE(std::find(offered.begin(), offered.end(), CString("mbar")), offered.end());
  EXPECT_EQ(std::find(offered.begin(), offered.end(), CString("l/min")), offered.end()) << "the row's own units";
  // The new symbol is in force at once, without reading the file again.
  EXPECT_STREQ(cuSimbolo("Presión"), "mbar");
  const std::string written = Read(m_folder / "Unidades.xml");
  // The file is UTF-8 ("Presi\xC3\xB3n"), the seven attributes in their order.
  EXPECT_NE(written.find("<Variable nombre=\"Presi\xC3\xB3n\" descripcion=\"Presi\xC3\xB3n\" tipo=\"Presi\xC3\xB3n\" "
                         "base=\"bar\" simbolo=\"mbar\" precision=\"2\" etiqueta=\"~PRES~\""),
            std::string::npos)
      << written;
  // The file is written whole, so a variable nobody touched must still be in it.
  EXPECT_NE(written.find("nombre=\"Superficie\""), std::string::npos);
}

TEST_F(GuiListaVariables, CancelLeavesTheFileAndTheVariables) {
  // The content is taken before the dialog opens, to be compared byte for byte after Cancel.
  const std::string before = Read(m_folder / "Unidades.xml");
  kv::SetModalDialogHook([&](CWnd& window) {
    auto& dialog = dynamic_cast<CDlgBaseDatos&>(window);
    Pick(dialog, "Presión", "psi");
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
  });
  cuMostrarListaVariables();
  EXPECT_EQ(Read(m_folder / "Unidades.xml"), before);
  // Picking psi had already reached the dialog's row; Cancel reads the variables file again, which
  // brings bar back.
  EXPECT_STREQ(cuSimbolo("Presión"), "bar");
}

}  // namespace
