// The parametric point table in a real list (bin/screenshots/param-point-list.png for a person to
// look at): its rows, cells typed in place going to the point's texts, and the CSV import and
// export through the file dialogs, which never change the number of points.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "OstrelaBIM/Entities/ParamPointTable.h"
#include "OstrelaBIM/Model/ModelStrings.h"
#include "OstrelaBIM/Model/ParamText.h"
#include "OstrelaBIM/UiKit/ListCtrlEx.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

CParamPointTable Points(std::initializer_list<std::array<const char*, 3>> points) {
  CParamPointTable table;
  for (const auto& p : points) table.Add(std::make_unique<CItemParamPoint>(p[0], p[1], p[2]));
  return table;
}

// Lays the points out flat, three texts each, so point i starts at index 3*i and the Z of the
// second point is at index 5.
std::vector<CString> Texts(const CParamPointTable& table) {
  std::vector<CString> texts;
  for (int i = 0; i < table.GetCount(); ++i)
    texts.insert(texts.end(), {table.GetAt(i)->X, table.GetAt(i)->Y, table.GetAt(i)->Z});
  return texts;
}

// File dialogs answered with one path, the desktop's openings recorded, the user's separator ",".
class GuiParamPointTable : public ::testing::Test {
 protected:
  void SetUp() override {
    // A file left by an earlier run is removed, so what a test reads is what it wrote itself.
    std::filesystem::remove(path);
    // Setting a hook hands back the one it replaces. That one is kept in the fixture and goes back
    // in TearDown, so later tests do not reach a lambda holding a dead fixture.
    files = kv::SetFileDialogHook([this](CFileDialog& dialog) {
      dialog.SetChosenPaths({path.c_str()});
      return INT_PTR(IDOK);
    });
    opener = kv::SetDesktopOpenerHook([this](const CString& file) {
      opened.push_back(file);
      return true;
    });
    // The separator outlives the test, so the old value is saved before "," is set and is restored
    // in TearDown.
    separator = params::UserDecimalSeparator();
    params::SetUserDecimalSeparator(",");
  }
  void TearDown() override {
    kv::SetFileDialogHook(std::move(files));
    kv::SetDesktopOpenerHook(std::move(opener));
    params::SetUserDecimalSeparator(separator);
  }
  // Binary mode keeps the \r\n and \n of the cases exactly as given. The stream is a temporary
  // that closes at the end of the statement, so the file is complete before an import opens it.
  void Write(const char* text) { std::ofstream(path, std::ios::binary) << text; }

  const std::string path = (std::filesystem::temp_directory_path() / "puntos.csv").string();
  kv::FileDialogHook files;
  kv::DesktopOpener opener;
  std::vector<CString> opened;
  CString separator;
};

TEST_F(GuiParamPointTable, TheListShowsThePointsAndTakesTheCellsTyped) {
  CParamPointTable table = Points({{"0", "0", ""}, {"ancho", "fondo", "alto"}});
  CWnd owner;
  ASSERT_TRUE(owner.CreateEx(0, "Dialog", "Puntos", WS_POPUP | WS_CAPTION | WS_VISIBLE, CRect(40, 40, 400, 240), nullptr, 0));
  bimui::CListCtrlEx list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL, CRect(0, 0, 360, 200), &owner, 1));
  const char* headings[] = {"Nº", "X", "Y", "Z"};
  for (int c = 0; c < 4; ++c) list.InsertColumn(c, headings[c], LVCFMT_LEFT, 80);
  // Column 0 holds the row number and takes no typing. The other three are the point's X, Y and Z.
  list.m_aNoEditCols1 = {0};
  list.m_bValidate = 1;
  list.m_pfnValidate = &EditPointListCell;
  ASSERT_TRUE(table.FillListControl(list));
  ASSERT_EQ(list.GetItemCount(), 2);
  // Rows count from 0 and the number shown from 1, so row 1 reads "2".
  EXPECT_EQ(list.GetItemText(1, 0), "2");
  EXPECT_EQ(list.GetItemText(1, 3), "alto");
  EXPECT_EQ(list.GetItemText(0, 3), "") << "an empty Z leaves its cell";
  kv::WaitForIdle();
  EXPECT_TRUE(kv::CaptureWindow(owner.m_hWnd, kv::test::ScreenshotPath("param-point-list.png")));
  for (const int column : {1, 2, 3}) {
    CWnd* editor = list.EditSubItem(0, column);
    ASSERT_NE(editor, nullptr);
    // The digit comes from the column: column 2 gives '0' + 2, so the text is "a+2". Destroying
    // the editor is what ends the edit and hands the text over.
    editor->SetWindowText(CString("a+") + char('0' + column));
    editor->DestroyWindow();
  }
  // Read from the table and not from the list, so this shows that the typed texts reached the
  // first point and that the second kept its own.
  EXPECT_EQ(Texts(table), (std::vector<CString>{"a+1", "a+2", "a+3", "ancho", "fondo", "alto"}));
  CString ignored = "x";
  EXPECT_EQ(EditPointListCell(ignored, 0, 0, 1), 1) << "an item that is no point is left alone";
  owner.DestroyWindow();
}

TEST_F(GuiParamPointTable, ExportWritesLocalisedFieldsThatImportTakesBackAsTheyStand) {
  // The first X has a decimal point, so the export must turn "1.5*a" into "1,5*a" for a user whose
  // separator is a comma.
  CParamPointTable table = Points({{"1.5*a", "b+1", ""}, {"0", "2", ""}});
  ASSERT_TRUE(table.ExportCsv(nullptr));
  EXPECT_EQ(opened, (std::vector<CString>{path.c_str()}));
  std::ifstream written(path);
  std::string first;
  std::getline(written, first);
  // Each field is quoted and followed by a semicolon, the last and the empty one too. getline
  // takes off the \n, and the \r of the line end stays.
  EXPECT_EQ(first, "\"1,5*a\";\"b+1\";\"\";\r");
  kv::MessageBoxScript boxes;
  boxes.Answer(IDYES);
  ASSERT_TRUE(table.ImportCsv(nullptr));
  // Import does not turn the comma back into a point, so the first X differs from the one
  // exported.
  EXPECT_EQ(Texts(table), (std::vector<CString>{"1,5*a", "b+1", "", "0", "2", ""}));
}

TEST_F(GuiParamPointTable, AnImportMustKeepTheNumberOfPoints) {
  const std::vector<CString> before{"0", "0", "", "1", "0", "", "1", "1", ""};
  const std::vector<CString> imported{"a", "b", "", "c", "d", "", "e", "f", ""};
  // Blank lines do not count, so the first file has three lines for three points and its missing
  // third fields give an empty Z. In the last case the file fits, but the answer No leaves the
  // table alone.
  const struct {
    const char* file;
    int answer;
    bool imported;
    int boxes;
  } cases[] = {
      {"\"a\";\"b\"\r\n\r\n\"c\";\"d\"\r\n\n\"e\";\"f\"\r\n", IDYES, true, 1},
      {"\"a\";\"b\"\r\n\"c\";\"d\"\r\n", IDYES, false, 2},  // two lines for three points: 13240
      {"\"a\";\"b\"\r\n\"c\";\"d\"\r\n\"e\";\"f\"\r\n", IDNO, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    CParamPointTable table = Points({{"0", "0", ""}, {"1", "0", ""}, {"1", "1", ""}});
    Write(c.file);
    kv::MessageBoxScript boxes;
    // The first answer goes to the question before the import. The second is used just when the
    // line count does not match and another box follows.
    boxes.Answer(c.answer).Answer(IDOK);
    EXPECT_EQ(table.ImportCsv(nullptr), c.imported);
    EXPECT_EQ(int(boxes.Boxes().size()), c.boxes);
    if (c.boxes == 2) {
      // Index 0 is the question, so the mismatch message is the second text.
      EXPECT_EQ(boxes.Texts()[1], ModelString(CParamPointTable::kLineCountMismatch));
    }
    EXPECT_EQ(Texts(table), c.imported ? imported : before);
  }
}

}  // namespace
