// The pages' browser in a real window: local files, back and forward states, "app:" links taken
// whatever their case, other schemes refused, a PDF shown as its pages.
#include <cairo-pdf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Kelvora/Shell/hoja/HtmlCtrl.h"
#include "Platform/Core/Path.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

#include <wx/webview.h>

namespace {

namespace fs = std::filesystem;

// A browser control that records what it reports instead of acting on it: the text of "app:" links
// goes to ordenes and the address of each finished document to completos. The tests navigate, wait
// on these lists, and then check the control.
class CHtmlRegistro : public CHtmlCtrl {
 public:
  std::vector<CString> ordenes, completos;
  // Finished documents as their owner is told of them.
  CHtmlRegistro() {
    // The callback holds this object's address, so the object must stay where it was built.
    m_alCompletarDocumento = [this](const CString& url) { completos.push_back(url); };
  }
  void OnAppCmd(LPCTSTR orden) override { ordenes.emplace_back(orden); }
};

// Gives each test a real frame with the browser inside it and an empty folder for its files.
// Loading is asynchronous, so tests go through Ir or Completo before looking at the result.
class HtmlCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(m_carpeta);
    // A failed ASSERT here skips the test body, but TearDown still runs and removes the folder.
    ASSERT_TRUE(m_pagina.CreateEx(0, "Frame", "Listado", WS_OVERLAPPEDWINDOW, CRect(20, 20, 640, 500), nullptr, 0));
    ASSERT_TRUE(m_html.Crear(&m_pagina, CRect(0, 0, 600, 440)));
    m_pagina.ShowWindow(SW_SHOW);
    kv::WaitForIdle();
  }
  void TearDown() override {
    // Destroying the frame takes the browser's window with it while both C++ objects are still
    // alive.
    m_pagina.DestroyWindow();
    fs::remove_all(m_carpeta);
  }

  std::string Archivo(const char* nombre, const char* cuerpo) {
    const fs::path ruta = m_carpeta / nombre;
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before the browser opens it.
    std::ofstream(ruta) << "<!DOCTYPE html><html><body style=\"font:20px sans-serif\">" << cuerpo << "</body></html>";
    return ruta.string();
  }
  // Waits until the browser has finished a document whose address holds the name.
  bool Completo(const char* nombre) {
    auto terminado = [&] {
      return std::any_of(m_html.completos.begin(), m_html.completos.end(),
                         [&](const CString& url) { return url.Find(nombre) >= 0; });
    };
    // Waits up to 30 seconds while the message loop runs. The list is then emptied whatever the
    // outcome, so the next wait, such as one after GoBack, cannot be met by an old document.
    const bool hecho = kv::WaitUntil(terminado, 30000);
    m_html.completos.clear();
    return hecho;
  }
  bool Ir(const std::string& direccion, const char* nombre) {
    // Forgets documents that finished earlier, which might hold the same name.
    m_html.completos.clear();
    m_html.Navigate(direccion.c_str());
    return Completo(nombre);
  }

  // The process id keeps test programs running side by side out of each other's folder.
  const fs::path m_carpeta = fs::temp_directory_path() / ("kv_html_" + std::to_string(::getpid()));
  // Declared before the browser, so it is destroyed after it.
  CWnd m_pagina;
  CHtmlRegistro m_html;
};

TEST_F(HtmlCtrlTest, FilesBackAndForwardAndAppLinks) {
  EXPECT_EQ(m_html.m_bAtrasActivo, 0);
  EXPECT_EQ(m_html.m_bAdelanteActivo, 0) << "before the first navigation both are off";
  ASSERT_EQ(m_html.GetDlgCtrlID(), int(kIdControlHtml));

  const std::string uno = Archivo("uno.htm", "<h1>Uno</h1><a id=\"a\" href=\"APP:Calcular\">calcular</a>");
  const std::string dos = Archivo("dos.htm", "<h1>Dos</h1>");
  ASSERT_TRUE(Ir(uno, "uno.htm"));
  EXPECT_NE(m_html.GetLocationURL().Find("uno.htm"), -1);
  ASSERT_TRUE(Ir(dos, "dos.htm"));
  EXPECT_EQ(m_html.m_bAtrasActivo, 1);
  EXPECT_EQ(m_html.m_bAdelanteActivo, 0);
  m_html.GoBack();
  // GoBack is called directly, without Ir, and relies on the previous wait having emptied the
  // list.
  ASSERT_TRUE(Completo("uno.htm"));
  EXPECT_NE(m_html.GetLocationURL().Find("uno.htm"), -1);
  EXPECT_EQ(m_html.m_bAdelanteActivo, 1);

  // A link of the page with the prefix in capitals reaches OnAppCmd, and nothing is navigated.
  m_html.Navigate("APP:Listar");
  kv::WaitUntil([&] { return !m_html.ordenes.empty(); });
  // The prefix is cut off whatever its case, so "APP:Listar" arrives as "Listar".
  EXPECT_EQ(m_html.ordenes, std::vector<CString>{"Listar"});
  EXPECT_NE(m_html.GetLocationURL().Find("uno.htm"), -1) << "still on the page";
  EXPECT_TRUE(kv::CaptureWindow(m_pagina.m_hWnd, kv::test::ScreenshotPath("kelvora_html_archivo.png")));
}

TEST_F(HtmlCtrlTest, OnlyFileAndWebAddressesAreFollowed) {
  struct Caso {
    const char* direccion;
    BOOL cancelada;
    const char* orden;
  };
  // An "app:" address is both cancelled and passed on as an order. File, http and https go
  // through, and the remaining schemes are cancelled with no order.
  const Caso casos[] = {{"APP:Calcular", TRUE, "Calcular"}, {"app:x y", TRUE, "x y"},
                        {"file:///tmp/a.htm", FALSE, nullptr}, {"http://127.0.0.1/", FALSE, nullptr},
                        {"HTTPS://127.0.0.1/", FALSE, nullptr}, {"ftp://127.0.0.1/", TRUE, nullptr},
                        {"javascript:alert(1)", TRUE, nullptr}, {"data:text/html,x", TRUE, nullptr}};
  for (const Caso& caso : casos) {
    m_html.ordenes.clear();
    BOOL cancelada = FALSE;
    // The handler is called directly, so the decision is checked without loading or contacting any
    // of these addresses.
    m_html.OnBeforeNavigate2(caso.direccion, 0, "", "", &cancelada);
    EXPECT_EQ(cancelada, caso.cancelada) << caso.direccion;
    EXPECT_EQ(m_html.ordenes, caso.orden ? std::vector<CString>{caso.orden} : std::vector<CString>{}) << caso.direccion;
  }
}

// A PDF of three pages, each with a band of its own colour.
void EscribirPdf(const std::string& ruta) {
  // The size is in points, 595 by 842, which is an A4 page.
  cairo_surface_t* superficie = cairo_pdf_surface_create(ruta.c_str(), 595, 842);
  cairo_t* cr = cairo_create(superficie);
  const double colores[3][3] = {{0.8, 0.1, 0.1}, {0.1, 0.6, 0.1}, {0.1, 0.2, 0.8}};
  for (const auto& color : colores) {
    cairo_set_source_rgb(cr, color[0], color[1], color[2]);
    cairo_rectangle(cr, 60, 60, 475, 200);
    cairo_fill(cr);
    // Ends the current page, so three passes of the loop give three pages.
    cairo_show_page(cr);
  }
  cairo_destroy(cr);
  // With the last reference gone cairo finishes the file, so the PDF is complete when the function
  // returns.
  cairo_surface_destroy(superficie);
}

TEST_F(HtmlCtrlTest, APdfShowsAsItsPagesUnderItsOwnAddress) {
  const std::string pdf = (m_carpeta / "Catalogo.pdf").string();
  EscribirPdf(pdf);
  ASSERT_TRUE(Ir(pdf, "Catalogo.pdf")) << "the document complete names the PDF, not its pages";
  EXPECT_NE(m_html.GetLocationURL().Find("Catalogo.pdf"), -1) << m_html.GetLocationURL();
  EXPECT_EQ(m_html.GetLocationURL().Left(5), "file:");
  // Three pages, each a picture of the page's width (595 points at 96 dpi).
  auto* web = dynamic_cast<wxWebView*>(m_html.GetWidget());
  ASSERT_NE(web, nullptr);
  wxString paginas, ancho;
  ASSERT_TRUE(web->RunScript("document.images.length", &paginas));
  EXPECT_EQ(paginas, "3");
  ASSERT_TRUE(web->RunScript("document.images[0].naturalWidth", &ancho));
  // 595 points at 72 to the inch and 96 dots to the inch make 793.3, rounded up to 794.
  EXPECT_EQ(ancho, "794");
  EXPECT_TRUE(kv::CaptureWindow(m_pagina.m_hWnd, kv::test::ScreenshotPath("kelvora_html_pdf.png")));
  m_html.Navigate((m_carpeta / "NoExiste.pdf").string().c_str());
  kv::WaitForIdle();
  EXPECT_NE(m_html.GetLocationURL().Find("Catalogo.pdf"), -1) << "no readable PDF: what was shown stays";
}

// Going back to a PDF from another page or another PDF shows its pages again, under its own address.
TEST_F(HtmlCtrlTest, BackToAPdfShowsItsPagesAgain) {
  const std::string uno = (m_carpeta / "Uno.pdf").string(), dos = (m_carpeta / "Dos.pdf").string();
  EscribirPdf(uno);
  EscribirPdf(dos);
  // The history becomes Uno.pdf, web.htm, Dos.pdf, so going back twice passes through an ordinary
  // page and ends at the first PDF.
  ASSERT_TRUE(Ir(uno, "Uno.pdf"));
  ASSERT_TRUE(Ir(Archivo("web.htm", "<h1>Web</h1>"), "web.htm"));
  ASSERT_TRUE(Ir(dos, "Dos.pdf"));
  EXPECT_NE(m_html.GetLocationURL().Find("Dos.pdf"), -1) << m_html.GetLocationURL();
  auto* web = dynamic_cast<wxWebView*>(m_html.GetWidget());
  ASSERT_NE(web, nullptr);
  for (const char* anterior : {"web.htm", "Uno.pdf"}) {
    m_html.GoBack();
    ASSERT_TRUE(Completo(anterior)) << anterior;
    EXPECT_NE(m_html.GetLocationURL().Find(anterior), -1) << m_html.GetLocationURL();
  }
  wxString paginas;
  ASSERT_TRUE(web->RunScript("document.images.length", &paginas));
  EXPECT_EQ(paginas, "3") << "the first PDF's pages are still there";
  // Two steps back leave web.htm and Dos.pdf ahead.
  EXPECT_EQ(m_html.m_bAdelanteActivo, 1);
}

// Pages and PDFs in a folder whose name Windows-1252 lacks show, and a PDF shown saves from its own
// file. (The engine itself loads no file whose name is no UTF-8.)
TEST_F(HtmlCtrlTest, FilesUnderAnyNameShowAndSave) {
  // The literal is split because "d" is a hexadecimal digit and would otherwise be read as part of
  // the escape before it.
  const fs::path carpeta = m_carpeta / "\xCE\xA9" "dir";
  fs::create_directories(carpeta);
  const fs::path pagina = carpeta / "pagina.htm";
  std::ofstream(pagina) << "<!DOCTYPE html><html><body><h1>Hola</h1></body></html>";
  // The path on disk is converted to the program's own text form, the one Navigate is given.
  ASSERT_TRUE(Ir(kv::FromNativePath(pagina.string()).str(), "pagina.htm"));
  auto* web = dynamic_cast<wxWebView*>(m_html.GetWidget());
  ASSERT_NE(web, nullptr);
  wxString titulos;
  ASSERT_TRUE(web->RunScript("document.getElementsByTagName('h1').length", &titulos));
  EXPECT_EQ(titulos, "1") << "the page itself, not the engine's page of a file not found";

  const fs::path pdf = carpeta / "Catalogo.pdf", copia = m_carpeta / "copia.pdf";
  EscribirPdf(pdf.string());
  ASSERT_TRUE(Ir(kv::FromNativePath(pdf.string()).str(), "Catalogo.pdf"));
  wxString paginas;
  ASSERT_TRUE(web->RunScript("document.images.length", &paginas));
  EXPECT_EQ(paginas, "3");
  // Answers the save dialog with the chosen path and OK, so ExecWB does not wait for a user.
  kv::SetFileDialogHook([&](CFileDialog& dialogo) {
    dialogo.SetChosenPaths({kv::FromNativePath(copia.string())});
    return INT_PTR(IDOK);
  });
  EXPECT_TRUE(m_html.ExecWB(OLECMDID_SAVEAS));
  // The hook refers to the local copia, so it is removed before the test ends.
  kv::SetFileDialogHook(nullptr);
  std::ifstream a(pdf, std::ios::binary), b(copia, std::ios::binary);
  // Comparing inside EXPECT_TRUE keeps a failure from printing both binary files.
  EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(a), {}) == std::string(std::istreambuf_iterator<char>(b), {}))
      << "the copy is the PDF shown";
}

TEST_F(HtmlCtrlTest, NothingShownNothingToSaveOrPrint) {
  // No file dialog hook is set here, because with nothing loaded both commands must return false
  // before asking anything.
  EXPECT_FALSE(m_html.ExecWB(OLECMDID_SAVEAS));
  EXPECT_FALSE(m_html.ExecWB(OLECMDID_PAGESETUP));
  EXPECT_EQ(m_html.GetLocationURL(), "");
}

}  // namespace
