// The colour-table presets, expressions in the user's number format and the back-face texture.
#include <gtest/gtest.h>

#include <filesystem>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "Platform/Core/Registry.h"

namespace {

// The same characters swap roles between cases: with "," as decimal and "." as thousands,
// "1.234,5" reads as 1234.5, while with the roles reversed "1,234.5+0.5" gives 1235.
TEST(ExpressionTest, ExpressionsAreReadWithTheUsersSeparators) {
  struct Case {
    const char* decimal;
    const char* thousands;
    const char* text;
    bool evaluated;
    double value;
    bool calculatorError;
  } cases[] = {
      {",", ".", "1.234,5", true, 1234.5, false},  // a Spanish user
      {",", ".", "2,5*2", true, 5, false},
      {".", ",", "1,234.5+0.5", true, 1235, false},
      {",", ".", "2*(3", false, 0, true},
      {",", ".", "2*\xC3\xA1", false, 0, false},  // an accented letter: refused before evaluating
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    double value = -1;
    CString error;
    EXPECT_EQ(CIGDoc::EvaluateWithSeparators(c.text, c.decimal, c.thousands, value, error), c.evaluated);
    if (c.evaluated) {
      EXPECT_DOUBLE_EQ(value, c.value);
    }
    // There are two ways to fail. The open bracket of "2*(3" reaches the calculator, which leaves
    // an error text; the accented letter is refused earlier and the text stays empty.
    EXPECT_EQ(!error.IsEmpty(), c.calculatorError);
  }
}

TEST_F(DocumentTest, AnExpressionTheCalculatorRefusesLeavesItsErrorAsTheLastError) {
  double value = 7;
  EXPECT_TRUE(doc.EvaluateExpression("2*3", &value));
  EXPECT_EQ(value, 6);
  EXPECT_FALSE(doc.EvaluateExpression("2*(3", &value));
  EXPECT_EQ(value, 6) << "the result is left alone";
  EXPECT_FALSE(doc.m_lastError.IsEmpty());
  // A marker text, so that an early refusal which cleared or replaced the last error would show.
  doc.m_lastError = "antes";
  EXPECT_FALSE(doc.EvaluateExpression("\xC3\xA1", &value));
  EXPECT_EQ(doc.m_lastError, "antes") << "refused at once, the last error untouched";
}

TEST_F(DocumentTest, APresetFillsTheTableAndEntrySevenContrastsTheBackground) {
  struct Case {
    int preset;
    COLORREF background;
    COLORREF seven;
  } cases[] = {{0, RGB(255, 255, 255), RGB(0, 0, 0)},
               {0, RGB(0, 0, 0), RGB(255, 255, 255)},
               {3, RGB(200, 0, 0), RGB(0, 0, 0)},
               {9, RGB(20, 20, 20), RGB(255, 255, 255)}};
  // Each case starts again from the default table, because preset 3 changes entries that the next
  // case would otherwise inherit.
  for (const Case& c : cases) {
    doc.m_colours.LoadDefaultColors();
    // Entry 10 is the witness for the whole table: it differs from its default after preset 3 and
    // keeps it after 0 and 9.
    const COLORREF first = doc.m_colours.GetRGB(10);
    doc.m_colours.SetBackground(c.background);
    // The answer is 1 even for preset 9, which changes no witness entry, so the return value does
    // not tell whether the preset was known.
    EXPECT_EQ(doc.LoadColorTablePreset(&c.preset), 1);
    EXPECT_EQ(doc.m_colours.GetRGB(7), c.seven) << c.preset;
    EXPECT_EQ(doc.m_colours.GetRGB(10) != first, c.preset == 3) << "only a known preset changes the entries";
  }
}

// The chooser the user interface registers, played by the test: it edits an entry or not, then
// confirms or cancels.
TEST_F(DocumentTest, AColourChosenWithAnEditedTableMarksTheDocumentModified) {
  struct Case {
    const char* name;
    bool edits, confirms;
    int answer;
    bool modified;
  };
  const Case cases[] = {
      {"an entry chosen", false, true, 1, false},
      {"an entry edited and chosen", true, true, 1, true},
      {"cancelled", true, false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc.SetModifiedFlag(FALSE);
    doc.m_colours.LoadDefaultColors();
    // The table's own flag is cleared after the defaults are loaded, so that only an edit made
    // inside the chooser can count as a change.
    doc.m_colours.SetModified(false);
    // The chooser is shared by the whole program and this one captures locals by reference, so the
    // previous one is kept and put back as soon as the dialog returns.
    const ColorChooser previous = SetColorChooser([&](CWnd*, CColorTable& table, ColorChoice& choice) {
      if (c.edits) table.SetColor(42, RGB(1, 2, 3));
      choice.mode = ColorChoice::kEntry;
      choice.index = 42;
      return c.confirms;
    });
    short colour = 7;
    EXPECT_EQ(doc.ChooseColorDialog(nullptr, colour, true, true), c.answer);
    SetColorChooser(previous);
    // The caller's colour is written only on confirmation; after a cancel it keeps the 7 it came
    // with.
    EXPECT_EQ(colour, c.confirms ? 42 : 7);
    EXPECT_EQ(doc.IsModified() != FALSE, c.modified);
    // The table's flag ends cleared in all three cases: an edit is passed on to the document's
    // modified flag and does not linger in the table.
    EXPECT_FALSE(doc.m_colours.IsModified());
    EXPECT_EQ(doc.m_colours.GetRGB(42) == RGB(1, 2, 3), c.modified);
  }
}

TEST_F(DocumentTest, TheBackFaceTextureIsReadOnce) {
  const char* const key = "Software\\Ostrela\\Carpetas";
  const std::filesystem::path common = std::filesystem::temp_directory_path() / "kvbackface";
  std::filesystem::create_directories(common / "Texturas");
  ASSERT_TRUE(kv::Registry::WriteString(kv::Hive::LocalMachine, key, "Componentes Comunes", common.c_str()));
  EXPECT_EQ(doc.GetBackFaceTexture(), -1) << "no file";
  {
    CImageDC picture(8, 8);
    picture.FillSolidRect(0, 0, 8, 8, RGB(90, 90, 90));
    ASSERT_TRUE(picture.SaveAsPng(CString((common / "Texturas" / "~Trasdos.png").c_str())));
  }
  // The picture exists by now, yet the answer is still -1: the first failure was remembered, which
  // spares a disk lookup per frame.
  EXPECT_EQ(doc.GetBackFaceTexture(), -1) << "a missing file is not looked for on every frame";
  // Forgetting the names already looked for is what allows a second attempt at the file.
  doc.m_texturesLookedFor.clear();
  const int id = doc.GetBackFaceTexture();
  EXPECT_NE(id, -1);
  // With the folder gone, the same id can only come from the texture already loaded, and the count
  // of 1 confirms that no second one was made.
  std::filesystem::remove_all(common);
  EXPECT_EQ(doc.GetBackFaceTexture(), id) << "found by name the second time";
  EXPECT_EQ(doc.m_textures.GetCount(), 1);
  kv::Registry::DeleteValue(kv::Hive::LocalMachine, key, "Componentes Comunes");
}

}  // namespace
