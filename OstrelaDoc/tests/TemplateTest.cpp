/*
 * Runs small templates through CDocByTemplate and checks the bytes written, the error state and
 * the calls made to the user interface. A template is plain text with commands between tildes;
 * values are lists of items stored under a number, and the commands that read them move through
 * those lists. The usual path is AddValue, OpenDocuments, BuildDocument, CloseDocuments, then
 * reading the output file. Values outlive a build, so tests that reuse the document either clear
 * it with RemoveAll or rely on what is left. RecordingUi stands in for dialogs and viewers and
 * keeps a record of messages, progress events and opened files.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "OstrelaDoc/DocByTemplate.h"
#include "OstrelaDoc/DocIds.h"
#include "OstrelaDoc/tests/DocTestSupport.h"

using docfixture::ReadFile;
using docfixture::WriteFile;

namespace {

// Google Test makes a new fixture for each test, so values and errors do not leak between tests,
// only between builds within one. The document is declared last and is therefore destroyed first,
// while the folder and the interface still exist.
class TemplateTest : public testing::Test {
 protected:
  // Runs a template through the engine; the output file's bytes.
  std::string Build(const std::string& templateText, const std::map<int, std::vector<const char*>>& values,
                    BOOL* result = nullptr, const char* extension = ".rtf") {
    const std::string source = folder / (std::string("plantilla") + extension);
    const std::string output = folder / (std::string("salida") + extension);
    WriteFile(source, templateText);
    // Items are added to those already stored under the same id. A second call with an empty map
    // reuses the values of the first.
    for (const auto& [id, items] : values) {
      for (const char* item : items) doc.AddValue(id, item);
    }
    // EXPECT and not ASSERT, because ASSERT needs a function that returns void.
    EXPECT_TRUE(doc.OpenDocuments(source.c_str(), output.c_str(), FALSE));
    const BOOL built = doc.BuildDocument();
    if (result) *result = built;
    // Closing comes before reading, since output still in the engine's buffer would be missing
    // from the file.
    doc.CloseDocuments(FALSE);
    return ReadFile(output);
  }

  docfixture::TempFolder folder;
  docfixture::RecordingUi ui;
  CDocByTemplate doc;
};

}  // namespace

TEST_F(TemplateTest, CommandsWriteWhatTheValuesSay) {
  struct Case {
    const char* name;
    const char* text;
    std::map<int, std::vector<const char*>> values;
    const char* output;
  };
  // R and REPLACE both write the next item and wrap round, so items a and b give "aba". IF takes
  // "1" as true, and "0", an empty item and the word "true" as false. Each start of a FOR takes
  // one item as its count: in the nested case the inner loop gets 2, then 1, giving "(ab)(c)".
  // Skipped text uses up no items and needs no values. For chapters, two + commands write "1." and
  // "2.", and IN then opens a level and writes "2.1.".
  const Case cases[] = {
      {"plain text is copied", "{\\rtf1 a\r\nb\x80\xFF}", {}, "{\\rtf1 a\r\nb\x80\xFF}"},
      {"replace cycles the items", "~R~4~~REPLACE~4~~R~4~", {{4, {"a", "b"}}}, "aba"},
      {"identifier after blanks and sign", "~R~ +4 rest~", {{4, {"v"}}}, "v"},
      {"if true", "~IF~2~x~ENDIF~2~", {{2, {"1"}}}, "x"},
      {"if 0", "~IF~2~x~ENDIF~2~", {{2, {"0"}}}, ""},
      {"if true-word", "~IF~2~x~ENDIF~2~", {{2, {"true"}}}, ""},
      {"if empty", "~IF~2~x~ENDIF~2~", {{2, {""}}}, ""},
      {"else taken", "~IF~2~a~ELSE~2~b~ENDIF~2~", {{2, {"0"}}}, "b"},
      {"else skipped", "~IF~2~a~ELSE~2~b~ENDIF~2~", {{2, {"1"}}}, "a"},
      {"for repeats", "~FOR~1~[~R~2~]~ENDFOR~1~", {{1, {"3"}}, {2, {"x", "y", "z"}}}, "[x][y][z]"},
      {"for zero", "~FOR~1~[~R~2~]~ENDFOR~1~~R~2~", {{1, {"0"}}, {2, {"x", "y", "z"}}}, "x"},
      {"for negative", "~FOR~1~[~R~2~]~ENDFOR~1~~R~2~", {{1, {"-2"}}, {2, {"x", "y"}}}, "x"},
      {"for zeros", "~FOR~1~[~R~2~]~ENDFOR~1~", {{1, {"00"}}, {2, {"x"}}}, ""},
      {"nested for", "~FOR~1~(~FOR~2~~R~3~~ENDFOR~2~)~ENDFOR~1~", {{1, {"2"}}, {2, {"2", "1"}}, {3, {"a", "b", "c"}}},
       "(ab)(c)"},
      {"if inside a zero for", "~FOR~1~~IF~2~x~ENDIF~2~~ENDFOR~1~", {{1, {"0"}}, {2, {"1"}}}, ""},
      {"skipped replace of a missing value", "~IF~2~~R~9~~ENDIF~2~ok", {{2, {"0"}}}, "ok"},
      {"skipped text keeps the items", "~IF~2~~R~4~~ENDIF~2~~R~4~", {{2, {"0"}}, {4, {"a", "b"}}}, "a"},
      {"chapters", "~C~R~~C~+~A~C~+~B~C~IN~C~C~OUT~~C~OUT~", {}, "1.A2.B2.1.C"},
      {"reset level counts 0", "~C~R~~C~IN~", {}, "0.1."},
      {"in0 writes nothing", "~C~R~~C~IN0~~C~+~", {}, "0.1."},
      {"comment", "a~COMMENT~anything at all~b", {}, "ab"},
      {"line breaks inside a command", "~COMMENT~two\nlines~x", {}, "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, items from earlier cases would come first in the lists, as the cases share
    // ids.
    doc.RemoveAll();
    BOOL result = FALSE;
    EXPECT_EQ(Build(c.text, c.values, &result), c.output);
    EXPECT_TRUE(result);
    EXPECT_EQ(doc.m_nErrorCode, 0);
  }
  EXPECT_TRUE(ui.messages.empty());
}

// A failing command ends the build, but the text before it stays in the output. The report names
// the template, the line and the command, and is shown to the user exactly once.
TEST_F(TemplateTest, ErrorsStopTheBuildWithTheirReport) {
  struct Case {
    const char* text;
    std::map<int, std::vector<const char*>> values;
    int code;
    const char* output;  // what was written before the stop
    const char* tail;    // end of the report
  };
  // In the last case the level opened by C~R is closed by OUT in the first pass, which writes two
  // line breaks. The second pass writes a third and then fails at OUT with no level left, so the
  // output is three breaks while the line reported is still 2. PROGBAR~CREATE fails because the
  // progress total has not been set.
  const Case cases[] = {
      {"~IF~2~x~ENDIF~2~", {}, doc::IDS_ERROR_NO_VALUE, "", "Línea 1. Variable inexistente: ~IF~2~"},
      {"a~R~7~b", {}, doc::IDS_ERROR_NO_VALUE, "a", "Línea 1. Variable inexistente: ~R~7~"},
      {"~FOR~7~~ENDFOR~7~", {}, doc::IDS_ERROR_NO_VALUE, "", "Variable inexistente: ~FOR~7~"},
      {"~IF~2~a~ENDIF~3~", {{2, {"1"}}}, doc::IDS_ERROR_SYNTAX, "a", "Sintaxis incorrecta: ~ENDIF~3~"},
      {"~IF~2~a~ENDFOR~2~", {{2, {"1"}}}, doc::IDS_ERROR_SYNTAX, "a", "~ENDFOR~2~"},
      {"~ELSE~1~", {}, doc::IDS_ERROR_SYNTAX, "", "~ELSE~1~"},
      {"x\ny\n~XYZ~1~z", {}, doc::IDS_ERROR_UNKNOWN_COMMAND, "x\ny\n", "Línea 3. Comando desconocido: ~XYZ~1~"},
      {"~C~R~~C~OUT~~C~OUT~", {}, doc::IDS_ERROR_CHAPTER, "", "Capítulo incorrecto: ~C~OUT~"},
      {"~C~SIDEWAYS~", {}, doc::IDS_ERROR_CHAPTER, "", "~C~SIDEWAYS~"},
      {"~P~STEPIT~", {}, doc::IDS_ERROR_NO_PROGRESS, "", "Barra de progreso indefinida. ~P~STEPIT~"},
      {"~PROGBAR~CREATE~", {}, doc::IDS_ERROR_PROGRESS_RANGE, "", "Rango nulo en barra de progreso. ~PROGBAR~CREATE~"},
      // An error inside a repeated body names the template's line, not a count of lines scanned.
      {"~C~R~~FOR~1~\n~C~OUT~\n~ENDFOR~1~", {{1, {"3"}}}, doc::IDS_ERROR_CHAPTER, "\n\n\n",
       "Línea 2. Capítulo incorrecto: ~C~OUT~"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    doc.RemoveAll();
    ui.messages.clear();
    // Starts as TRUE so that the FALSE checked below must come from the build.
    BOOL result = TRUE;
    const std::string output = Build(c.text, c.values, &result);
    EXPECT_FALSE(result);
    EXPECT_EQ(doc.m_nErrorCode, c.code);
    EXPECT_EQ(output, c.output);
    const std::string report = doc.m_strError.str();
    // The path shown is that of the template, not of the output.
    const std::string expectedStart = "Error en " + (folder / "plantilla.rtf") + ":\n";
    EXPECT_EQ(report.substr(0, expectedStart.size()), expectedStart);
    EXPECT_TRUE(report.ends_with(c.tail)) << report;
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], report);
  }
}

// A false block deep inside true ones silences everything within it, however deep the nesting.
TEST_F(TemplateTest, DeepNestingFollowsEveryOpenCondition) {
  // Deep enough that an engine using a nested call for every open block would risk running out of
  // stack.
  const int depth = 100000;
  std::string text;
  for (int i = 0; i < depth; ++i) text += "~IF~1~a";
  text += "~IF~2~b";
  // These conditions are true in themselves, yet their text must stay silent because the block
  // around them is false.
  for (int i = 0; i < depth; ++i) text += "~IF~1~c";
  for (int i = 0; i < depth; ++i) text += "~ENDIF~1~d";
  // ELSE turns the false block on, so "e" is written. The "f" follows its ENDIF and depends only
  // on the true blocks still open.
  text += "~ELSE~2~e~ENDIF~2~f";
  for (int i = 0; i < depth; ++i) text += "~ENDIF~1~g";
  BOOL result = FALSE;
  const std::string output = Build(text, {{1, {"1"}}, {2, {"0"}}}, &result);
  EXPECT_TRUE(result);
  EXPECT_EQ(output, std::string(depth, 'a') + "ef" + std::string(depth, 'g'));
}

TEST_F(TemplateTest, EndAndUnclosedBlocks) {
  BOOL result = TRUE;
  // END stops the build at once: "b" is not written, and BuildDocument returns FALSE with a
  // general message instead of one naming a line.
  EXPECT_EQ(Build("a~END~~b", {}, &result), "a");
  EXPECT_FALSE(result);
  EXPECT_EQ(doc.m_strError, "Error desconocido en OstrelaDoc");

  // A template ending inside an IF is reported, and the build still succeeds.
  EXPECT_EQ(Build("~IF~2~x", {{2, {"1"}}}, &result), "x");
  EXPECT_TRUE(result);
  // BuildDocument returned TRUE here, so its result alone does not tell a caller that a block was
  // left open; the error code does.
  EXPECT_EQ(doc.m_nErrorCode, doc::IDS_ERROR_UNCLOSED);
  EXPECT_TRUE(doc.m_strError.str().ends_with("Comando IF ó FOR sin END: ~IF~2~"));
}

TEST_F(TemplateTest, ProgressBarFollowsTheTemplate) {
  // CREATE takes its range from this total, and a total of zero is an error, so it is set before
  // the build.
  doc.m_nProgressTotal = 10;
  BOOL result = FALSE;
  EXPECT_EQ(Build("~P~CREATE~a~P~Tuberías~~P~STEPIT~b~P~STEPIT~", {}, &result), "ab");
  EXPECT_TRUE(result);
  ASSERT_EQ(ui.progressDialogs, 1);
  const std::vector<std::string> expected = {"range", "status", "step", "step", "closed"};
  // ASSERT, since the loop below indexes the events by the expected count.
  ASSERT_EQ(ui.events.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(ui.events[i].what, expected[i]);
  EXPECT_EQ(ui.events[0].value, 10);
  EXPECT_EQ(ui.events[1].text, "Tuberías");
}

TEST_F(TemplateTest, CancelStopsTheBuildAndOpensNothing) {
  doc.m_nProgressTotal = 5;
  // With a limit of 2, two characters of text get out before the stop. The cancel is therefore
  // polled while text is copied, not only at commands.
  ui.cancelAfterChecks = 2;
  const std::string source = folder / "plantilla.txt";
  const std::string output = folder / "salida.txt";
  WriteFile(source, "~P~CREATE~abcdef");
  ASSERT_TRUE(doc.OpenDocuments(source.c_str(), output.c_str(), FALSE));
  EXPECT_FALSE(doc.BuildDocument());
  EXPECT_EQ(doc.m_nErrorCode, doc::IDS_ERROR_CANCELLED);
  EXPECT_EQ(doc.m_strError, "¡Operación cancelada!");
  // Asks for the document to be shown, but after a cancel neither the template nor the output is
  // opened.
  doc.CloseDocuments(TRUE);
  EXPECT_TRUE(ui.opened.empty());
  EXPECT_EQ(ReadFile(output), "ab");
}

TEST_F(TemplateTest, CloseOpensTheTemplateAfterAnErrorAndTheOutputOtherwise) {
  const std::string source = folder / "plantilla.txt";
  const std::string output = folder / "salida.txt";
  // The same document runs both rounds, so the error from the first must be gone by the second;
  // otherwise the template would be opened twice.
  for (const char* text : {"~XYZ~~", "fine"}) {
    WriteFile(source, text);
    ASSERT_TRUE(doc.OpenDocuments(source.c_str(), output.c_str(), FALSE));
    doc.BuildDocument();
    doc.CloseDocuments(TRUE);
  }
  EXPECT_EQ(ui.opened, (std::vector<std::string>{source, output}));
}

TEST_F(TemplateTest, HtmlTemplatesEscapeTextButNotFileContents) {
  doc.AddValue(1, "<b>R&D</b>");
  // The third argument marks the value as ready-made content, so its quotes and angle brackets
  // reach the HTML unchanged.
  doc.AddValue(2, "<img src=\"data:image/png;base64,AAAA\">", true);
  // The extension decides the escaping: the same value 1 is escaped for .htm here and written as
  // it is for .rtf below.
  EXPECT_EQ(Build("<p>~R~1~</p>~R~2~", {}, nullptr, ".htm"), "<p>&lt;b&gt;R&amp;D&lt;/b&gt;</p><img src=\"data:image/png;base64,AAAA\">");
  // RTF and text templates take the values as the host prepared them.
  EXPECT_EQ(Build("~R~1~", {}, nullptr, ".rtf"), "<b>R&D</b>");
}

TEST_F(TemplateTest, OutputLargerThanTheBufferIsWhole) {
  const std::string row(500, 'r');
  doc.AddValue(1, "3000");
  doc.AddValue(2, row.c_str());
  // A single value longer than the whole buffer, which cannot be written by filling the buffer
  // once.
  const std::string big(CDocByTemplate::kOutputBufferSize + 1000, 'b');
  doc.AddValue(3, big.c_str(), true);
  const std::string output = Build("~FOR~1~~R~2~\n~ENDFOR~1~~R~3~.", {});
  // Each pass writes 500 characters and a line break, so 3000 passes give 1,503,000 bytes before
  // the big value and the final dot. A short output must stop the test here, because substr throws
  // when it starts past the end.
  ASSERT_EQ(output.size(), 3000 * 501 + big.size() + 1);
  EXPECT_EQ(output.substr(0, 501), row + "\n");
  EXPECT_EQ(output.substr(3000 * 501), big + ".");
}

// The template is read again from its start, but the item position is kept: the first build writes
// "a;" and the second goes on with "b;".
TEST_F(TemplateTest, SecondBuildAppendsToTheOpenOutput) {
  const std::string source = folder / "plantilla.txt";
  const std::string output = folder / "salida.txt";
  WriteFile(source, "~R~1~;");
  doc.AddValue(1, "a");
  doc.AddValue(1, "b");
  ASSERT_TRUE(doc.OpenDocuments(source.c_str(), output.c_str(), FALSE));
  EXPECT_TRUE(doc.BuildDocument());
  EXPECT_TRUE(doc.BuildDocument());
  doc.CloseDocuments(FALSE);
  EXPECT_EQ(ReadFile(output), "a;b;");
}

TEST_F(TemplateTest, SaveAsChoosesTheOutputAndTheTemplatesExtension) {
  WriteFile(folder / "Memoria.ht", "<p>~R~1~</p>");
  doc.AddValue(1, "x<y");
  // The interface has no answer set yet, which counts as a cancel, and OpenDocuments returns
  // FALSE.
  EXPECT_FALSE(doc.OpenDocuments((folder / "Memoria").c_str(), (folder / "a.rtf").c_str(), TRUE));  // cancelled

  ui.saveAsAnswer = folder / "informe.htm";
  ASSERT_TRUE(doc.OpenDocuments((folder / "Memoria").c_str(), (folder / "a.rtf").c_str(), TRUE));
  // The source was given without an extension; with informe.htm chosen, the template found is
  // Memoria.ht.
  EXPECT_EQ(doc.TemplatePath(), (folder / "Memoria.ht").c_str());
  EXPECT_TRUE(doc.BuildDocument());
  doc.CloseDocuments(FALSE);
  EXPECT_EQ(ReadFile(folder / "informe.htm"), "<p>x&lt;y</p>");
}

TEST_F(TemplateTest, FilesThatCannotBeOpenedAreReported) {
  WriteFile(folder / "plantilla.txt", "x");
  EXPECT_FALSE(doc.OpenDocuments((folder / "missing.txt").c_str(), (folder / "out.txt").c_str(), FALSE));
  // The template exists this time, but the output's folder does not, so creating the file fails.
  EXPECT_FALSE(doc.OpenDocuments((folder / "plantilla.txt").c_str(), (folder / "no/such/out.txt").c_str(), FALSE));
  EXPECT_EQ(ui.messages.size(), 2u);
  EXPECT_FALSE(doc.IsOpen());
  // With nothing open, a build is refused by its return value.
  EXPECT_FALSE(doc.BuildDocument());
}
