/*
 * Drives the document control as its host does and checks the files it writes. The fixture loads
 * the shared library, registers it, and gives its tests a newly created control and a temporary
 * folder. A typical test puts values into the control's table by numeric id, opens a template with
 * an output path, builds, closes, and then compares the output bytes or the error text. Values may
 * be set before the documents are opened, since the table is read during the build. Two tests at
 * the end use the control's classes directly, without the registered library.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "OstrelaDoc/OstrelaDoc.h"
#include "OstrelaDoc/OstrelaDocCtrl.h"
#include "OstrelaDoc/OstrelaDocPropPage.h"
#include "OstrelaDoc/res/Dialogs.h"
#include "OstrelaDoc/res/Strings.h"
#include "Platform/Gdi/DC.h"
#include "OstrelaDoc/tests/DocTestSupport.h"
#include "OstrelaDoc/tests/OstrelaDocWrapper.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Com/ControlClass.h"
#include "Platform/Ui/ControlPictures.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/tests/UiTestSupport.h"

using docfixture::ReadFile;
using docfixture::WriteFile;

namespace {

using RegisterFunction = HRESULT (*)();

// The control as the program has it: the library registered by its own entry point, the control
// created by class id and called only by dispatch id.
class ControlTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // RTLD_NOW makes an unresolved symbol fail here rather than in the middle of a test, and
    // RTLD_LOCAL keeps the library's symbols from serving libraries loaded later.
    s_library = dlopen(KV_OSTRELADOC_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(s_library, nullptr) << dlerror();
    auto registerServer = reinterpret_cast<RegisterFunction>(dlsym(s_library, "DllRegisterServer"));
    ASSERT_NE(registerServer, nullptr);
    ASSERT_EQ(registerServer(), S_OK);
  }
  // Unregistering runs code of the library, so it has to come before dlclose.
  static void TearDownTestSuite() {
    auto unregisterServer = reinterpret_cast<RegisterFunction>(dlsym(s_library, "DllUnregisterServer"));
    EXPECT_EQ(unregisterServer(), S_OK);
    dlclose(s_library);
  }

  void SetUp() override {
    CString error;
    ASSERT_TRUE(control.Create(&error)) << error;
    control.ShowErrors(FALSE);
  }

  // Builds a text template with the values set so far.
  std::string Build(const std::string& templateText) {
    const std::string source = folder / "plantilla.txt";
    const std::string output = folder / "salida.txt";
    WriteFile(source, templateText);
    EXPECT_TRUE(control.OpenDocuments(source.c_str(), output.c_str(), FALSE));
    EXPECT_TRUE(control.BuildDocument()) << control.GetErrorString();
    // Closing comes before reading, so the comparison sees the finished file.
    control.CloseDocuments(FALSE);
    return ReadFile(output);
  }

  static void* s_library;
  // Declared before control, so it is destroyed after it: the control is gone before its files are
  // deleted.
  docfixture::TempFolder folder;
  COstrelaDoc control;
};

void* ControlTest::s_library = nullptr;

}  // namespace

TEST_F(ControlTest, RegistrationNamesTheLibrary) {
  CString path;
  ASSERT_TRUE(kv::FindControlLibrary(doc::kClassIdDocumentManager, path));
  EXPECT_EQ(path, KV_OSTRELADOC_PATH);
  CString classId;
  ASSERT_TRUE(kv::ClassIdFromProgId("Ostrela.OstrelaDoc.DocumentManager.1", classId));
  EXPECT_EQ(classId, doc::kClassIdDocumentManager);
}

// Calls append to the list of their id, and each ~R~ takes the next item; once the list has run
// out, its last item is repeated. Id 5 gets three items "x", the count 0 adds none, and the fourth
// read gives "x" again. Id 6 gets nothing from the count -1, so -42 is its single item and both
// reads return it.
TEST_F(ControlTest, SetMethodsAppendItemsToValues) {
  control.SetControl(3, TRUE);
  control.SetControl(3, TRUE);
  control.SetControl(3, FALSE);
  control.SetStringX(5, "x", 3);
  control.SetLongX(5, 7, 0);
  control.SetControlX(6, TRUE, -1);
  control.SetLong(6, -42);
  // The second argument is the number of decimals: 3.14159 with 2 and 2.5 with 0, the same pairs
  // that the expected text passes to nuConvertFltToIntlStr.
  control.SetDoubleFix(7, 2, 3.14159);
  control.SetDoubleFixX(7, 0, 2.5, 1);
  control.SetDouble(8, 0.25);
  control.SetDoubleX(8, 12.0, 1);
  control.SetString(9, "a");
  control.SetLongX(10, 1, 2);
  // Decimal numbers are written by OstrelaNum in the user's format, with the arguments the host's
  // methods stand for.
  const CString numbers = nuConvertFltToIntlStr(3.14159, 2, 3) + " " + nuConvertFltToIntlStr(2.5, 0, 3) + "|" +
                          nuConvertFltToIntlStr(0.25, 0, 1) + " " + nuConvertFltToIntlStr(12.0, 0, 1);
  EXPECT_EQ(Build("~R~3~~R~3~~R~3~|~R~5~~R~5~~R~5~~R~5~|~R~6~~R~6~|~R~7~ ~R~7~|~R~8~ ~R~8~|~R~9~~R~10~~R~10~"),
            "110|xxxx|-42-42|" + numbers.str() + "|a11");
}

// The flags act when a value is set, not at the build: one Build writes all three values, yet the
// first keeps its raw text after SetFormat(0) and SetCode(1). With format 0 the braces and the
// backslash gain a backslash, while the tab and the line feed stay and are followed by \tab and
// \par. With code 1 the ñ becomes the two UTF-8 bytes C3 B1 instead of F1.
TEST_F(ControlTest, TextsArePreparedByTheFormatAndCodeFlags) {
  const char* text = "a{b}\\c\t\nñ";
  control.SetString(1, text);  // the default format keeps the text
  control.SetFormat(0);
  control.SetString(2, text);
  control.SetCode(1);
  control.SetString(3, "ñ");
  EXPECT_EQ(Build("~R~1~|~R~2~|~R~3~"), "a{b}\\c\t\n\xF1|a\\{b\\}\\\\c\t\\tab\n\\par \xF1|\xC3\xB1");
}

TEST_F(ControlTest, TooLongTextsAreReplacedByTheMessage) {
  // 0x100000 is 1,048,576 characters, the longest text that is kept; one more and the whole value
  // gives way to the message, with the build still succeeding.
  const std::string longest(0x100000, 'a');
  control.SetString(1, longest.c_str());
  control.SetString(2, (longest + "a").c_str());
  const std::string output = Build("~R~1~|~R~2~");
  EXPECT_EQ(output, longest + "|Error: No hay memoria suficiente para el buffer de escritura.");
}

TEST_F(ControlTest, ContentFilesAsTextAndBase64) {
  // The length 13 (8 + 1 + 4 bytes) is given because a string made from the literal alone would
  // end at the NUL. As text the file's content ends there too, so "tail" does not appear.
  WriteFile(folder / "frag.txt", std::string("<b>a</b>\0tail", 13));
  WriteFile(folder / "bin.dat", "foobar");
  control.SetContentFile(1, (folder / "frag.txt").c_str(), FALSE);
  control.SetContentFile(2, (folder / "bin.dat").c_str(), TRUE);
  // A file that cannot be read still sets a value, an empty one, so ~R~3~ does not end in the
  // unknown variable error.
  control.SetContentFile(3, (folder / "missing.png").c_str(), TRUE);
  EXPECT_EQ(Build("~R~1~|~R~2~|[~R~3~]"), "<b>a</b>|Zm9vYmFy|[]");
}

// The host's whole road for one template: values first, then open, build and close.
TEST_F(ControlTest, TemplatesBuildAsTheHostFillsThem) {
  struct Case {
    const char* name;
    std::function<void(COstrelaDoc&)> values;
    const char* extension;
    std::string text;
    std::string output;
  };
  const Case cases[] = {
      {"if taken", [](COstrelaDoc& c) { c.SetControl(3, TRUE); }, ".txt",
       "~IF~3~ first ~ELSE~3~ second ~ENDIF~3~", " first "},
      {"else taken", [](COstrelaDoc& c) { c.SetControl(3, FALSE); }, ".txt",
       "~IF~3~ first ~ELSE~3~ second ~ENDIF~3~", " second "},
      {"one line per item",
       [](COstrelaDoc& c) {
         c.SetLong(8, 2);
         c.SetString(9, "a");
         c.SetString(9, "b");
       },
       ".txt", "~FOR~8~Line ~R~9~ ~ENDFOR~8~", "Line a Line b "},
      {"conditions nested in a loop take one item per turn",
       [](COstrelaDoc& c) {
         // Three turns meet TRUE, FALSE, TRUE in that order, which gives A, B, A.
         c.SetLong(1, 3);
         c.SetControlX(2, TRUE, 1);
         c.SetControl(2, FALSE);
         c.SetControl(2, TRUE);
       },
       ".txt", "~FOR~1~~IF~2~A~ELSE~2~B~ENDIF~2~~ENDFOR~1~", "ABA"},
      // No rows: the body, with its values never set and its inner blocks, is skipped quietly.
      {"a loop of no rows", [](COstrelaDoc& c) { c.SetLong(8, 0); }, ".txt",
       "<~FOR~8~~R~9~~FOR~10~~R~11~~ENDFOR~10~~IF~12~x~ENDIF~12~~ENDFOR~8~>", "<>"},
      {"markup characters in an HTML template", [](COstrelaDoc& c) { c.SetString(1, "<a href=\"x\">R&D's</a>"); },
       ".htm", "<p>~R~1~</p>", "<p>&lt;a href=&quot;x&quot;&gt;R&amp;D&#39;s&lt;/a&gt;</p>"},
      {"markup characters in a text template", [](COstrelaDoc& c) { c.SetString(1, "<b>&</b>"); }, ".txt", "~R~1~",
       "<b>&</b>"},
      // Templates in other encodings are copied byte for byte; the host recodes its values to match.
      {"UTF-8 template",
       [](COstrelaDoc& c) {
         // SetCode has to come before SetString, as the recoding is done when the value is set: ED
         // becomes C3 AD. The literal is split because the hex escape would otherwise take the
         // following letter a as a digit.
         c.SetCode(1);
         c.SetString(1, "Tuber\xED" "a");
       },
       ".htm", "\xEF\xBB\xBF<p>Secci\xC3\xB3n ~R~1~</p>", "\xEF\xBB\xBF<p>Secci\xC3\xB3n Tuber\xC3\xAD" "a</p>"},
      {"Windows-1252 template", [](COstrelaDoc& c) { c.SetString(1, "Tuber\xED" "a"); }, ".rtf",
       "{\\rtf1 Secci\xF3n \x80 ~R~1~}", "{\\rtf1 Secci\xF3n \x80 Tuber\xED" "a}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    COstrelaDoc host;
    ASSERT_TRUE(host.Create());
    host.ShowErrors(FALSE);
    c.values(host);
    // The extension matters: markup characters are escaped for .htm and left alone for .txt.
    const std::string source = folder / (std::string("plantilla") + c.extension);
    const std::string output = folder / (std::string("salida") + c.extension);
    WriteFile(source, c.text);
    ASSERT_TRUE(host.OpenDocuments(source.c_str(), output.c_str(), FALSE));
    EXPECT_TRUE(host.BuildDocument()) << host.GetErrorString();
    EXPECT_EQ(host.GetErrorString(), "");
    host.CloseDocuments(FALSE);
    EXPECT_EQ(ReadFile(output), c.output);
  }
}

TEST_F(ControlTest, TemplateErrorsReachTheHostAsTheirReport) {
  const std::string source = folder / "plantilla.txt";
  struct Case {
    const char* text;
    // An unclosed loop still returns TRUE and leaves a report, so the return value alone does not
    // tell that a template was faultless.
    BOOL built;
    const char* report;  // after "Error en <template>:\n"
  };
  const Case cases[] = {
      {"ab~ENDFOR~1~", FALSE, "L\xEDnea 1. Sintaxis incorrecta: ~ENDFOR~1~"},
      {"~IF~1~~FOR~2~\n~ENDIF~1~~ENDFOR~2~", FALSE, "L\xEDnea 2. Sintaxis incorrecta: ~ENDIF~1~"},
      {"~R~77~", FALSE, "L\xEDnea 1. Variable inexistente: ~R~77~"},
      {"~FOR~2~x", TRUE, "L\xEDnea 1. Comando IF \xF3 FOR sin END: ~FOR~2~"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The cases share one control, so the values of the previous one are cleared before ids 1 and
    // 2 are set again; otherwise they would pile up as further items.
    control.RemoveAll();
    control.SetControl(1, TRUE);
    control.SetLong(2, 1);
    WriteFile(source, c.text);
    ASSERT_TRUE(control.OpenDocuments(source.c_str(), (folder / "salida.txt").c_str(), FALSE));
    EXPECT_EQ(control.BuildDocument(), c.built);
    EXPECT_EQ(control.GetErrorString(), ("Error en " + source + ":\n" + c.report).c_str());
    control.CloseDocuments(FALSE);
  }
}

TEST_F(ControlTest, ProgressStepsAddUpToTheBarsRange) {
  const std::string source = folder / "plantilla.txt";
  // The StepIt calls made on the control before the build add up to the bar's total; with a total
  // of 0 or below the build fails with the null range error.
  WriteFile(source, "~P~CREATE~~P~STEPIT~ok");
  struct Case {
    std::vector<LONG> steps;
    BOOL built;
  };
  // 4 + 6 gives 10 and builds, 10 - 10 gives 0 and fails. Plain 32-bit sums would turn INT_MAX
  // twice into -2 and INT_MIN twice into 0.
  const Case cases[] = {
      {{}, FALSE},
      {{4, 6}, TRUE},
      {{10, -10}, FALSE},
      {{INT_MAX, INT_MAX}, TRUE},  // held at the top, not wrapped round below 0
      {{INT_MIN, INT_MIN}, FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.steps));
    control.RemoveAll();  // the total starts again at 0
    for (LONG steps : c.steps) control.StepIt(steps);
    ASSERT_TRUE(control.OpenDocuments(source.c_str(), (folder / "salida.txt").c_str(), FALSE));
    EXPECT_EQ(control.BuildDocument(), c.built) << control.GetErrorString();
    EXPECT_EQ(control.GetErrorString().Find("Rango nulo en barra de progreso.") >= 0, !c.built);
    control.CloseDocuments(FALSE);
  }
}

TEST_F(ControlTest, FilesThatCannotServeAreRefusedAndLeftAsTheyWere) {
  const std::string source = folder / "plantilla.txt";
  WriteFile(source, "~R~1~");
  control.SetString(1, "x");
  // A missing template creates no output; a missing folder takes no output.
  EXPECT_FALSE(control.OpenDocuments((folder / "falta.txt").c_str(), (folder / "salida.txt").c_str(), FALSE));
  EXPECT_FALSE(std::filesystem::exists(folder / "salida.txt"));
  EXPECT_FALSE(control.OpenDocuments(source.c_str(), (folder / "no/existe/salida.txt").c_str(), FALSE));
  EXPECT_FALSE(control.BuildDocument());
  control.CloseDocuments(FALSE);
  // The template as its own output, by its name or through a link, would be emptied first.
  std::filesystem::create_symlink(source, folder / "enlace.txt");
  // The third spelling differs from the source as text but names the same file, so comparing path
  // strings would not be enough.
  for (const std::string& output : {source, folder / "enlace.txt", folder.Path() + "/./plantilla.txt"}) {
    SCOPED_TRACE(output);
    EXPECT_FALSE(control.OpenDocuments(source.c_str(), output.c_str(), FALSE));
    EXPECT_EQ(ReadFile(source), "~R~1~");
  }
  // Afterwards a proper pair works as ever.
  EXPECT_EQ(Build("~R~1~"), "x");
}

TEST_F(ControlTest, RemoveAllEmptiesTheValueTable) {
  control.SetString(1, "a");
  control.RemoveAll();
  const std::string source = folder / "plantilla.txt";
  WriteFile(source, "~R~1~");
  ASSERT_TRUE(control.OpenDocuments(source.c_str(), (folder / "out.txt").c_str(), FALSE));
  EXPECT_FALSE(control.BuildDocument());
  EXPECT_NE(control.GetErrorString().Find("Variable inexistente:"), -1);
  control.CloseDocuments(FALSE);
}

// One call has too few arguments, one an id the control does not know, and one a text where a
// number is expected.
TEST_F(ControlTest, BadCallsThrow) {
  EXPECT_THROW(control.InvokeHelper(doc::dispidSetString, {CComVariant(LONG(1))}), COleDispatchException);
  EXPECT_THROW(control.InvokeHelper(99), COleDispatchException);
  EXPECT_THROW(control.InvokeHelper(doc::dispidSetLong, {CComVariant("one"), CComVariant(LONG(1))}), COleDispatchException);
}

TEST_F(ControlTest, EveryMethodIsReachableByItsDispatchId) {
  COstrelaDocCtrl inProcess;
  for (const kv::DispatchEntry& row : inProcess.DispatchTable()) EXPECT_EQ(row.ParamCount(), row.arity) << row.name;
  EXPECT_EQ(inProcess.DispatchTable().size(), 36u);

  // Each wrapper method's arguments are taken by the control as the types it declares.
  control.HTMLToPDFPageSize("A4");
  control.HTMLToPDFMargins("1cm", "1cm", "1cm", "1cm");
  control.HTMLToPDFColorMode("Color");
  control.HTMLToPDFOrientation("Portrait");
  control.HTMLToPDFBackground("true");
  control.HTMLToPDFImageDPI("600");
  control.HTMLToPDFPageWidth("210mm");
  control.HTMLToPDFPageHeight("297mm");
  control.HTMLToPDFPageDPI("300");
  control.HTMLToPDFGlobalSetting("a", "b");
  control.HTMLToPDFDocumentSetting("a", "b");
  control.HTMLToPDFObjectSetting("a", "b", "c");
  control.HTMLToPDFReset();
  control.StepIt(3);
  control.SetDouble(1, 1.5);
  control.SetDoubleX(1, 1.5, 2);
  control.SetCode(0);
  control.SetFormat(1);
  EXPECT_FALSE(control.HTMLToPDFGenerate("", "", 1, 0));
  EXPECT_EQ(control.GetErrorString(), "");
}

TEST_F(ControlTest, AboutDialogShowsTheControlsIconAndVersion) {
  CString title, text;
  HICON icon = nullptr;
  int iconWidth = 0;
  {
    // AboutBox does not return until the dialog ends, so the checks run in a hook that reads the
    // dialog and then closes it.
    kv::test::ModalHookScope hook([&](CWnd& dialog) {
      dialog.GetWindowText(title);
      CWnd* picture = dialog.GetWindow(GW_CHILD);
      ASSERT_NE(picture, nullptr);
      icon = static_cast<CStatic*>(picture)->GetIcon();
      if (icon) iconWidth = icon->width;
      picture->GetWindow(GW_HWNDNEXT)->GetWindowText(text);
      static_cast<CDialog&>(dialog).EndDialog(IDOK);
    });
    control.AboutBox();
  }
  EXPECT_EQ(title, "Acerca de OstrelaDoc Control");
  EXPECT_EQ(text, "OstrelaDoc Control, versi\xF3n 1.0");
  EXPECT_NE(icon, nullptr);
  EXPECT_EQ(iconWidth, 32);
}

TEST(ControlFaceTest, WhiteRectangleWithAnEllipseInside) {
  COstrelaDocCtrl control;
  CImageDC dc(80, 40);
  // Painting the ground black first shows that the white pixels come from OnDraw. In an 80 by 40
  // face the ellipse touches the left edge at half height, at (0, 20).
  dc.FillRect(CRect(0, 0, 80, 40), static_cast<CBrush*>(GetStockObject(BLACK_BRUSH)));
  control.OnDraw(&dc, CRect(0, 0, 80, 40));
  EXPECT_EQ(dc.GetPixel(1, 1), RGB(255, 255, 255));    // corner: the white rectangle
  EXPECT_EQ(dc.GetPixel(40, 20), RGB(255, 255, 255));  // centre: inside the ellipse
  EXPECT_EQ(dc.GetPixel(0, 20), RGB(0, 0, 0));         // the ellipse's outline at its left end
}

TEST(ControlFaceTest, PropertyPageIsCaptionedGeneralAndEmpty) {
  kv::ModuleScope scope(doc::DocModule());
  COstrelaDocPropPage page;
  EXPECT_EQ(page.GetCaption(), "General");
  const kv::DialogTemplate* page200 = doc::DocModule().FindDialog(doc::IDD_PROPPAGE);
  ASSERT_NE(page200, nullptr);
  EXPECT_TRUE(page200->items.empty());
}
