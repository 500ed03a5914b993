/*
 * Checks the two roads from an HTML page to a PDF: HTMLToPDFGenerate, which writes a settings file
 * and hands it to an outside program, and HTMLToPDFConvert, which runs the converter itself and
 * reports progress. Small shell scripts play the outside programs where a test is about which one
 * is started and with what; the other conversions run for real, and command-line PDF tools inspect
 * the result. Messages, progress and opened documents go to the recording interface. Some tests
 * write registry values and remove them again, since those outlive the temporary folder.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "OstrelaDoc/HtmlToPdf.h"
#include "OstrelaDoc/OstrelaDocCtrl.h"
#include "OstrelaDoc/tests/DocTestSupport.h"
#include "Platform/Core/Registry.h"
#include "Platform/Core/Shell.h"

using docfixture::ReadFile;
using docfixture::WriteFile;

namespace {

// Output of one of the PDF tools.
std::string RunTool(const std::vector<CString>& argv, const std::string& outputFile, int* exitCode = nullptr) {
  const kv::ProcessResult result = kv::RunProcess(argv, true, outputFile.c_str());
  // A tool that did not start gives -1, so the checks for exit code 0 fail for it too.
  if (exitCode) *exitCode = result.started ? result.exitCode : -1;
  return ReadFile(outputFile);
}

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  // The directory iterator promises no order, so the names are sorted for comparison with a fixed
  // list.
  std::sort(names.begin(), names.end());
  return names;
}

class HtmlToPdfTest : public testing::Test {
 protected:
  docfixture::TempFolder folder;
  // Declared before control, so the recorder is in place when the control is made and is taken out
  // only after the control is gone.
  docfixture::RecordingUi ui;
  COstrelaDocCtrl control;
};

}  // namespace

TEST_F(HtmlToPdfTest, TargetTakesTheSourcesNameWithThePdfExtension) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\Docs\\Memoria.htm", "C:\\Docs\\Memoria.pdf"},
      {"C:\\a.b\\doc", "C:\\a.b\\doc.pdf"},  // only the file's extension changes
      {"/tmp/x.y/listado.html", "/tmp/x.y/listado.pdf"},
  };
  for (const auto& [source, target] : cases) EXPECT_EQ(doc::PdfTargetFor(source, ""), target);
  // A target that is given is taken as it stands.
  EXPECT_EQ(doc::PdfTargetFor("a.htm", "b.pdf"), "b.pdf");
}

TEST_F(HtmlToPdfTest, SettingsFileHoldsThePageSettingsAndLists) {
  CPdfSettings settings;
  // The last argument becomes the line before the source: "1" for TRUE, "0" for FALSE.
  const std::vector<CString> defaults = doc::PdfSettingsFileLines(settings, "in.htm", "out.pdf", TRUE);
  const std::vector<CString> expected = {"-- GLOBAL SETTINGS --", "out.pdf", "A4", "300", "1.5cm", "1.5cm", "1.5cm",
                                         "1.5cm", "Portrait", "Color", "600", "-- DOCUMENT SETTINGS --", "1",
                                         "in.htm", "true", "-- OBJECTS SETTINGS --"};
  EXPECT_EQ(defaults, expected);

  control.HTMLToPDFGlobalSetting("documentTitle", "Memoria");
  // An empty name or one with a line break is dropped. The file is made of lines, so a break
  // inside a name or value would start a line of its own.
  control.HTMLToPDFGlobalSetting("", "x");
  control.HTMLToPDFGlobalSetting("evil\r\nline", "x");
  control.HTMLToPDFDocumentSetting("toc", "true");
  control.HTMLToPDFObjectSetting("", "x", "page");
  control.HTMLToPDFObjectSetting("header.left", "[page]", "cover");
  control.HTMLToPDFObjectSetting("footer", "a\nb", "cover");
  control.HTMLToPDFMargins("1cm", "2cm", "3cm", "4cm");
  // One bad margin refuses the whole call: the three values of 9cm are not taken either, and 1cm
  // to 4cm stay.
  control.HTMLToPDFMargins("9cm", "9cm\n-- OBJECTS SETTINGS --", "9cm", "9cm");
  control.HTMLToPDFPageSize("A3");
  control.HTMLToPDFPageWidth("100mm");  // stored, never written
  control.HTMLToPDFOrientation("Landscape");
  control.HTMLToPDFOrientation("Portrait\r\n");
  const std::vector<CString> lines = doc::PdfSettingsFileLines(control.Engine().m_pdf, "in.htm", "out.pdf", FALSE);
  const std::vector<CString> expectedLines = {"-- GLOBAL SETTINGS --", "out.pdf", "A3", "300", "1cm", "2cm", "3cm",
                                              "4cm", "Landscape", "Color", "600", "documentTitle@Memoria",
                                              "-- DOCUMENT SETTINGS --", "0", "in.htm", "true", "toc@true",
                                              "-- OBJECTS SETTINGS --", "cover@header.left@[page]"};
  EXPECT_EQ(lines, expectedLines);

  control.HTMLToPDFReset();
  const std::vector<CString> reset = doc::PdfSettingsFileLines(control.Engine().m_pdf, "in.htm", "out.pdf", FALSE);
  // Reset empties the three lists, so the 19 lines go back to the 16 of the default file.
  EXPECT_EQ(reset.size(), expected.size());
  EXPECT_EQ(reset[2], "A3");  // page settings survive a reset
}

TEST_F(HtmlToPdfTest, GenerateRunsTheOutsideProgramFromTheCommonFolder) {
  const std::string common = folder / "Comunes";
  std::filesystem::create_directory(common);
  const std::string received = folder / "received.txt";
  // The script copies the file named by its first argument and notes that name, so the test can
  // see what the program was given and where it was.
  WriteFile(common + "/OstrelaPDF", "#!/bin/sh\ncp \"$1\" \"" + received + "\"\necho \"$1\" > \"" + received + ".name\"\n");
  std::filesystem::permissions(common + "/OstrelaPDF", std::filesystem::perms::owner_all);

  // Missing in both places: FALSE, and nothing runs.
  ASSERT_TRUE(kv::Registry::DeleteKey(kv::Hive::LocalMachine, "Software\\Ostrela\\Carpetas") || true);
  EXPECT_FALSE(control.HTMLToPDFGenerate("in.htm", "", 0, 0));

  ASSERT_TRUE(kv::Registry::WriteString(kv::Hive::LocalMachine, "Software\\Ostrela\\Carpetas", "Componentes Comunes",
                                        common.c_str()));
  EXPECT_FALSE(control.HTMLToPDFGenerate("", "", 1, 0));  // a simple document needs a source
  EXPECT_FALSE(std::filesystem::exists(received));

  control.HTMLToPDFDocumentSetting("copies", "2");
  // The last argument 1 asks for the PDF to be opened afterwards. With an empty target, the PDF is
  // named after the source, as PdfTargetFor gives it.
  ASSERT_TRUE(control.HTMLToPDFGenerate("C:\\Docs\\Memoria.htm", "", 1, 1));
  EXPECT_EQ(ReadFile(received),
            "-- GLOBAL SETTINGS --\r\nC:\\Docs\\Memoria.pdf\r\nA4\r\n300\r\n1.5cm\r\n1.5cm\r\n1.5cm\r\n1.5cm\r\n"
            "Portrait\r\nColor\r\n600\r\n-- DOCUMENT SETTINGS --\r\n1\r\nC:\\Docs\\Memoria.htm\r\ntrue\r\ncopies@2\r\n"
            "-- OBJECTS SETTINGS --\r\n");
  EXPECT_EQ(ui.opened, (std::vector<std::string>{"C:\\Docs\\Memoria.pdf"}));
  // The settings file is a temporary file, left in place once the program has ended.
  std::string settingsFile = ReadFile(received + ".name");
  // Removes the line feed that echo added.
  settingsFile.pop_back();
  EXPECT_TRUE(settingsFile.find("/PDF") != std::string::npos) << settingsFile;
  EXPECT_EQ(ReadFile(settingsFile), ReadFile(received));
  // The settings file lies outside the test's folder, so deleting that folder would not remove it.
  std::filesystem::remove(settingsFile);

  // Registry values stay after the test's objects are gone, and other tests here look for the
  // program through this key.
  kv::Registry::DeleteKey(kv::Hive::LocalMachine, "Software\\Ostrela\\Carpetas");
}

TEST_F(HtmlToPdfTest, GeneratePrefersTheOutsideProgramBesideTheHost) {
  // The script leaves a marker file as proof that it ran; comparing the two markers shows which
  // program was chosen.
  const auto writeProgram = [&](const std::string& path, const std::string& marker) {
    WriteFile(path, "#!/bin/sh\ntouch \"" + marker + "\"\nrm -f \"$1\"\n");  // the settings file is the test's
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  };
  const std::string common = folder / "Comunes";
  std::filesystem::create_directory(common);
  writeProgram(common + "/OstrelaPDF", folder / "ran-common");
  const std::string beside = (kv::ProgramFolder() + "OstrelaPDF").str();
  // The path lies in the real program folder, so the test stops rather than overwrite and later
  // delete a program already there.
  ASSERT_FALSE(std::filesystem::exists(beside));
  writeProgram(beside, folder / "ran-beside");
  // A failed ASSERT returns early from the test, and the destructor still removes the script then;
  // left behind, it would stop the next run at the check above.
  struct Removal {
    std::string path;
    ~Removal() { std::filesystem::remove(path); }
  } removal{beside};
  ASSERT_TRUE(kv::Registry::WriteString(kv::Hive::LocalMachine, "Software\\Ostrela\\Carpetas", "Componentes Comunes",
                                        common.c_str()));

  EXPECT_TRUE(control.HTMLToPDFGenerate("in.htm", "out.pdf", 0, 0));
  EXPECT_TRUE(std::filesystem::exists(folder / "ran-beside"));
  EXPECT_FALSE(std::filesystem::exists(folder / "ran-common"));
  kv::Registry::DeleteKey(kv::Hive::LocalMachine, "Software\\Ostrela\\Carpetas");
}

// A listing built from a template with a style sheet in the templates' folder, converted to PDF.
TEST_F(HtmlToPdfTest, ConvertsATemplateDocumentToA4Pdf) {
  const std::string templates = folder / "Plantillas";
  const std::string work = folder / "Trabajo";
  std::filesystem::create_directories(templates + "/Estilos");
  std::filesystem::create_directories(work);
  std::filesystem::copy_file(KV_TEST_DATA_DIR "/Listado.htm", templates + "/Listado.htm");
  // An ampersand in the style sheet's path survives the escaping of the value.
  const std::string styleSheet = templates + "/Estilos/Azul & Gris.css";
  std::filesystem::copy_file(KV_TEST_DATA_DIR "/Estilo.css", styleSheet);

  const std::string html = work + "/Listado.htm";
  // The values follow the open here, while ControlTest sets them first; both orders work because
  // the table is read by BuildDocument.
  ASSERT_TRUE(control.OpenDocuments((templates + "/Listado.htm").c_str(), html.c_str(), FALSE));
  control.SetString(10, "Presupuesto de la instalación");
  control.SetString(11, "Precios <sin IVA> & portes");
  control.SetString(20, styleSheet.c_str());
  // Kept equal to the number of rows: ids 501 to 503 receive one item per row below.
  control.SetLong(500, 3);
  const char* rows[][3] = {{"KV-001", "Tubería de aluminio 20 mm", "12.5"},
                           {"KV-002", "Codo 90° 20 mm", "4"},
                           {"KV-003", "Válvula de bola 3/4\"", "2"}};
  for (const auto& row : rows) {
    control.SetString(501, row[0]);
    control.SetString(502, row[1]);
    control.SetString(503, row[2]);
  }
  ASSERT_TRUE(control.BuildDocument()) << control.GetErrorString();
  control.CloseDocuments(FALSE);
  // Value 11 is checked in two places: escaped in the HTML here, and as plain characters in the
  // PDF's text further down.
  EXPECT_NE(ReadFile(html).find("Precios &lt;sin IVA&gt; &amp; portes"), std::string::npos);

  ASSERT_TRUE(control.HTMLToPDFConvert(html.c_str(), "", FALSE)) << (ui.messages.empty() ? "" : ui.messages[0]);
  const std::string pdf = work + "/Listado.pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_EQ(FilesIn(work), (std::vector<std::string>{"Listado.htm", "Listado.pdf"}));  // no temporary files left

  int exitCode = -1;
  RunTool({"qpdf", "--check", pdf.c_str()}, folder / "qpdf.txt", &exitCode);
  EXPECT_EQ(exitCode, 0) << ReadFile(folder / "qpdf.txt");
  const std::string info = RunTool({"pdfinfo", pdf.c_str()}, folder / "pdfinfo.txt");
  // A4 is 210 by 297 mm, and at 72 points to 25.4 mm that makes 595 by 842.
  EXPECT_NE(info.find("595 x 842 pts (A4)"), std::string::npos) << info;  // portrait: 595 wide, 842 high
  const std::string fonts = RunTool({"pdffonts", pdf.c_str()}, folder / "pdffonts.txt");
  for (const char* face : {"LiberationSans", "LiberationSerif", "LiberationMono", "Carlito"}) {
    EXPECT_NE(fonts.find(face), std::string::npos) << face << "\n" << fonts;
  }
  const std::string text = RunTool({"pdftotext", "-layout", pdf.c_str(), "-"}, folder / "pdftotext.txt");
  for (const char* expected : {"KV-001", "Codo 90", "Precios <sin IVA> & portes"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  }

  // The rendered page, kept beside the test binary's working folder for a person to look at.
  RunTool({"pdftoppm", "-r", "60", "-png", "-singlefile", pdf.c_str(), "rendered-listado"}, folder / "ppm.txt", &exitCode);
  EXPECT_EQ(exitCode, 0);
  EXPECT_TRUE(std::filesystem::exists("rendered-listado.png"));

  // Progress: the dialog opens at phase 1 and 0 %, phases only go forward, each update is held
  // on screen, and the dialog closes once at the end.
  ASSERT_FALSE(ui.events.empty());
  EXPECT_EQ(ui.events.front().what, "status");
  EXPECT_EQ(ui.events.front().text, "Fase 1/6");
  EXPECT_EQ(ui.events.back().what, "closed");
  std::string lastPhase = "Fase 1/6";
  int lastPercent = 0;
  int updates = 0;
  // Stops one short of the end, because the last event is the "closed" already checked and would
  // fail in the "hold" branch.
  for (std::size_t i = 0; i + 1 < ui.events.size(); ++i) {
    const docfixture::ProgressEvent& event = ui.events[i];
    if (event.what == "status") {
      // Comparing phases as text works while the phase number has one digit: "Fase 1/6" sorts
      // before "Fase 2/6".
      EXPECT_GE(event.text, lastPhase);
      // A new phase may count its percentage from 0 again, so the floor drops when the phase
      // changes.
      if (event.text != lastPhase) lastPercent = 0;
      lastPhase = event.text;
      // Guards the two look-aheads below; an update is the triple of status, position and hold.
      ASSERT_LT(i + 2, ui.events.size());
      EXPECT_EQ(ui.events[i + 1].what, "pos");
      EXPECT_EQ(ui.events[i + 2].what, "hold");
      EXPECT_EQ(ui.events[i + 2].value, 150);
      ++updates;
    } else if (event.what == "pos") {
      EXPECT_GE(event.value, lastPercent);
      lastPercent = event.value;
    } else {
      EXPECT_EQ(event.what, "hold");
    }
  }
  EXPECT_GT(updates, 2);
  EXPECT_EQ(lastPhase, "Fase 2/6");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(HtmlToPdfTest, FailedConversionReportsTheErrorAndReturnsFalse) {
  const std::string source = folder / "missing.htm";
  // The last argument asks for the PDF to be opened, yet a failed conversion opens nothing and
  // leaves no file.
  EXPECT_FALSE(control.HTMLToPDFConvert(source.c_str(), "", TRUE));
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_NE(ui.messages[0].find("missing.htm"), std::string::npos) << ui.messages[0];
  // The error closed the dialog at once; nothing touched it afterwards.
  ASSERT_FALSE(ui.events.empty());
  EXPECT_EQ(ui.events.back().what, "closed");
  int closed = 0;
  for (const auto& event : ui.events) closed += event.what == "closed";
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(ui.opened.empty());
  EXPECT_TRUE(FilesIn(folder.Path()).empty());
}

TEST_F(HtmlToPdfTest, PagesReadNothingOutsideTheirFolders) {
  std::filesystem::create_directories(folder / "page");
  std::filesystem::create_directories(folder / "elsewhere");
  WriteFile(folder / "elsewhere/secret.css", "h1 { color: red; }");
  const std::string page = folder / "page/doc.htm";
  WriteFile(page, "<html><head><link rel=\"stylesheet\" href=\"" + (folder / "elsewhere/secret.css") +
                      "\"></head><body><h1>x</h1></body></html>");
  EXPECT_FALSE(control.HTMLToPDFConvert(page.c_str(), "", FALSE));
  // The warning about the blocked style sheet comes first and the failure after it, hence at least
  // two messages.
  ASSERT_GE(ui.messages.size(), 2u);
  EXPECT_NE(ui.messages[0].find("Blocked access"), std::string::npos) << ui.messages[0];  // the warning
  // A blocked file fails the whole conversion rather than giving a page without its style.
  EXPECT_FALSE(std::filesystem::exists(folder / "page/doc.pdf"));
  EXPECT_EQ(FilesIn(folder / "page"), (std::vector<std::string>{"doc.htm"}));
}

TEST_F(HtmlToPdfTest, PageSettingsReachTheConverter) {
  const std::string page = folder / "page.htm";
  WriteFile(page, "<html><body style=\"background:#c00\"><p>Apaisado</p></body></html>");
  control.HTMLToPDFPageSize("A5");
  control.HTMLToPDFOrientation("Landscape");
  control.HTMLToPDFMargins("0mm", "0mm", "0mm", "0mm");
  // With the background off the paper stays white. The colour #c00 has no green, and turned to
  // grey it would still be far below 200, so the green check catches a printed background in
  // either colour mode.
  control.HTMLToPDFBackground("false");
  control.HTMLToPDFColorMode("Grayscale");
  const std::string pdf = folder / "apaisado.pdf";
  ASSERT_TRUE(control.HTMLToPDFConvert(page.c_str(), pdf.c_str(), FALSE));

  const std::string info = RunTool({"pdfinfo", pdf.c_str()}, folder / "pdfinfo.txt");
  double width = 0, height = 0;
  const std::size_t size = info.find("Page size:");
  ASSERT_NE(size, std::string::npos) << info;
  ASSERT_EQ(std::sscanf(info.c_str() + size, "Page size: %lf x %lf", &width, &height), 2) << info;
  // A5 is 148 by 210 mm; turned on its side, 210 mm gives 595.3 points of width and 148 mm gives
  // 419.5 of height.
  EXPECT_NEAR(width, 595.3, 1.0);
  EXPECT_NEAR(height, 419.5, 1.0);
  // No background printed: the rendered page is white, not red.
  int exitCode = -1;
  RunTool({"pdftoppm", "-r", "10", "-singlefile", "-png", pdf.c_str(), (folder / "apaisado").c_str()},
          folder / "ppm.txt", &exitCode);
  ASSERT_EQ(exitCode, 0);
  // Shrinking the page to one pixel averages it, so a few dark letters hardly lower the value.
  const std::string colour = RunTool({"convert", (folder / "apaisado.png").c_str(), "-resize", "1x1!", "-format",
                                      "%[fx:int(255*r)] %[fx:int(255*g)]", "info:"},
                                     folder / "colour.txt");
  int red = 0, green = 0;
  ASSERT_EQ(std::sscanf(colour.c_str(), "%d %d", &red, &green), 2) << colour;
  EXPECT_GT(green, 200) << colour;
}

// An HTML page is converted whatever its name says: no extension, or one naming no document.
TEST_F(HtmlToPdfTest, PagesNamedWithoutAnHtmlExtensionConvert) {
  const std::string pages = folder / "a.b";
  std::filesystem::create_directories(pages);
  // For doc the target doc.pdf is made by addition and for informe.dat by replacement, as
  // informe.pdf, both inside a folder whose own name holds a dot.
  for (const char* name : {"doc", "informe.dat"}) {
    SCOPED_TRACE(name);
    const std::string page = pages + "/" + name;
    WriteFile(page, "<html><body><p>Sin <b>extensi&oacute;n</b></p></body></html>");
    ASSERT_TRUE(control.HTMLToPDFConvert(page.c_str(), "", FALSE)) << (ui.messages.empty() ? "" : ui.messages[0]);
    const std::string pdf = doc::PdfTargetFor(page.c_str(), "").str();
    const std::string text = RunTool({"pdftotext", pdf.c_str(), "-"}, folder / "pdftotext.txt");
    EXPECT_NE(text.find("Sin extensi"), std::string::npos) << text;  // read as HTML: no tags in the text
    EXPECT_EQ(text.find("<b>"), std::string::npos) << text;
    // The PDF goes first so that the listing shows whether the conversion left other files behind.
    std::filesystem::remove(pdf);
    EXPECT_EQ(FilesIn(pages), (std::vector<std::string>{name}));  // the page alone is left
    std::filesystem::remove(page);
  }
}

// A value the converter cannot read leaves that setting at its default; the page is still made.
TEST_F(HtmlToPdfTest, UnreadableSettingsKeepTheirDefaults) {
  const std::string page = folder / "page.htm";
  WriteFile(page, "<html><body><p>Ajustes</p></body></html>");
  struct Case {
    const char* name;
    std::function<void(COstrelaDocCtrl&)> set;
    const char* pageSize;  // as pdfinfo gives it
  };
  // Lower case is understood: landscape turns the page to 842 by 595 and a5 gives 420 by 595.
  // Sideways and Z9 fall back to portrait and A4, 595 by 842. The margin, resolution and colour
  // cases check only that a page of the normal size comes out without a message.
  const Case cases[] = {
      {"unknown orientation", [](COstrelaDocCtrl& c) { c.HTMLToPDFOrientation("Sideways"); }, "595 x 842"},
      {"orientation in lower case", [](COstrelaDocCtrl& c) { c.HTMLToPDFOrientation("landscape"); }, "842 x 595"},
      {"unknown page size", [](COstrelaDocCtrl& c) { c.HTMLToPDFPageSize("Z9"); }, "595 x 842"},
      {"page size in lower case", [](COstrelaDocCtrl& c) { c.HTMLToPDFPageSize("a5"); }, "420 x 595"},
      {"margins with a decimal comma, a sign or no number",
       [](COstrelaDocCtrl& c) { c.HTMLToPDFMargins("1,5cm", "-1cm", "cm", "--help"); }, "595 x 842"},
      {"margins in different units", [](COstrelaDocCtrl& c) { c.HTMLToPDFMargins("1in", "2cm", "10pt", "1pc"); },
       "595 x 842"},
      {"resolution that is no number", [](COstrelaDocCtrl& c) { c.HTMLToPDFPageDPI("300ppp"); }, "595 x 842"},
      {"colour mode in lower case", [](COstrelaDocCtrl& c) { c.HTMLToPDFColorMode("grayscale"); }, "595 x 842"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new control per case, because settings stay with a control and would mix.
    COstrelaDocCtrl converter;
    c.set(converter);
    ui.messages.clear();
    const std::string pdf = folder / "ajustes.pdf";
    ASSERT_TRUE(converter.HTMLToPDFConvert(page.c_str(), pdf.c_str(), FALSE)) << (ui.messages.empty() ? "" : ui.messages[0]);
    EXPECT_TRUE(ui.messages.empty());
    const std::string info = RunTool({"pdfinfo", pdf.c_str()}, folder / "pdfinfo.txt");
    // pdfinfo pads the label with blanks, and the search text repeats them exactly.
    EXPECT_NE(info.find(std::string("Page size:       ") + c.pageSize), std::string::npos) << info;
    std::filesystem::remove(pdf);
  }
}

TEST_F(HtmlToPdfTest, TheConverterStartsByTheSettingsAbsolutePathNeverThroughPath) {
  const char* const kKey = "Software\\Ostrela\\OstrelaDoc";
  const std::string page = folder / "page.htm";
  WriteFile(page, "<html><body><p>Ruta</p></body></html>");
  // A program of the converter's name first in PATH, and another one named by the setting.
  std::filesystem::create_directories(folder / "bin");
  // Exit code 1 makes a conversion through the script fail, so besides the marker the return value
  // also tells which program was started.
  const auto fake = [&](const std::string& path, const std::string& marker) {
    WriteFile(path, "#!/bin/sh\ntouch \"" + marker + "\"\nexit 1\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  };
  fake(folder / "bin/wkhtmltopdf", folder / "ran-from-path");
  fake(folder / "conversor", folder / "ran-from-setting");
  // Copied into a string, since the text getenv points to may change once setenv replaces the
  // variable.
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (folder / "bin:" + path).c_str(), 1);
  // Without the setting the control takes its default program; the fake in PATH would have failed
  // the conversion, so success shows it was not used.
  kv::Registry::DeleteKey(kv::Hive::LocalMachine, kKey);

  // The default is the package's program.
  EXPECT_TRUE(control.HTMLToPDFConvert(page.c_str(), (folder / "a.pdf").c_str(), FALSE));
  EXPECT_TRUE(std::filesystem::exists(folder / "a.pdf"));

  ASSERT_TRUE(kv::Registry::WriteString(kv::Hive::LocalMachine, kKey, "wkhtmltopdf", (folder / "conversor").c_str()));
  EXPECT_FALSE(control.HTMLToPDFConvert(page.c_str(), (folder / "b.pdf").c_str(), FALSE));
  EXPECT_TRUE(std::filesystem::exists(folder / "ran-from-setting"));

  // A bare name would be looked up in PATH: it is refused and nothing runs.
  ui.messages.clear();
  ASSERT_TRUE(kv::Registry::WriteString(kv::Hive::LocalMachine, kKey, "wkhtmltopdf", "wkhtmltopdf"));
  EXPECT_FALSE(control.HTMLToPDFConvert(page.c_str(), (folder / "c.pdf").c_str(), FALSE));
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_NE(ui.messages[0].find("absolute path"), std::string::npos) << ui.messages[0];

  // Checked last, so it covers the three conversions: by default, by absolute path and by bare
  // name.
  EXPECT_FALSE(std::filesystem::exists(folder / "ran-from-path"));
  ::setenv("PATH", path.c_str(), 1);
  kv::Registry::DeleteKey(kv::Hive::LocalMachine, kKey);
}
