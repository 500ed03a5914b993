// The layer's own dialogs (video compression, find and replace, font, progress) speak the language
// the program set, whole: caption, labels, lists and buttons; another language the buttons know
// gets the English windows, so no window mixes two. Each is captured in Spanish and in English.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Platform/Ui/AviSaveOptions.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/FindReplaceDialog.h"
#include "Platform/Ui/FontDialog.h"
#include "Platform/Ui/ProgressDlg.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/StockLabels.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::ModalHookScope;
using kv::test::ScreenshotPath;

// One language together with the texts expected in it. A row serves the modal and the modeless
// test alike, so a text changed in a dialog is changed here once for both.
struct Idioma {
  kv::LANGID id;
  const char* nombre;  // of the screenshots; none for a language only checked
  const char* avi;
  const char* fotogramas;
  const char* reemplazar;
  const char* buscar;
  const char* fuente;
  const char* cursiva;
  const char* progreso;
  const char* aceptar;
  const char* cancelar;
};
// Id 0 is the default and gives Spanish. The last row expects the English texts under a different
// id, and having no name it is checked without writing pictures over the English ones.
constexpr Idioma kIdiomas[] = {
    {0, "es", "Compresión de vídeo", "Fotogramas completos (sin comprimir)", "Reemplazar", "Buscar", "Fuente",
     "Cursiva", "Progreso", "Aceptar", "Cancelar"},
    {0x0809, "en", "Video compression", "Full frames (uncompressed)", "Replace", "Find", "Font", "Italic", "Progress",
     "OK", "Cancel"},
    {0x040C, nullptr, "Video compression", "Full frames (uncompressed)", "Replace", "Find", "Font", "Italic",
     "Progress", "OK", "Cancel"},
};

class GuiStockDialogs : public ::testing::Test {
 protected:
  // The language is set outside the fixture and would outlast the test, so it goes back to the
  // default even after a failed assertion.
  void TearDown() override { kv::SetStockLanguage(0); }

  // Id 0 reads the window's own text, its caption; another id reads the control with that id
  // inside it.
  static CString Texto(CWnd& ventana, int id = 0) {
    CString texto;
    (id ? *ventana.GetDlgItem(id) : ventana).GetWindowText(texto);
    return texto;
  }
  static CString Elemento(CWnd& ventana, int combo, int indice) {
    CString texto;
    static_cast<CComboBox*>(ventana.GetDlgItem(combo))->GetLBText(indice, texto);
    return texto;
  }
  // The name joins dialog and language: the font dialog in Spanish goes to stock_font_es.png.
  static void Capturar(CWnd& ventana, const Idioma& idioma, const char* dialogo) {
    if (!idioma.nombre) return;
    kv::WaitForIdle();
    const std::string nombre = std::string("stock_") + dialogo + "_" + idioma.nombre + ".png";
    EXPECT_TRUE(kv::CaptureWindow(ventana.m_hWnd, ScreenshotPath(nombre.c_str())));
  }
};

TEST_F(GuiStockDialogs, TheModalOnesSpeakTheLanguageInForce) {
  constexpr int kCompresor = 1001;
  for (const Idioma& idioma : kIdiomas) {
    SCOPED_TRACE(idioma.avi);
    kv::SetStockLanguage(idioma.id);
    // The checks run inside the hook, so a dialog that never opened would pass unnoticed. Counting
    // to 2 for each language rules that out.
    int vistos = 0;
    // A modal call returns only when its dialog closes, so the dialog is examined from this hook
    // while the call is still running. The hook must be in place before the first dialog opens and
    // lasts until the end of the loop's pass.
    ModalHookScope gancho([&](CWnd& ventana) {
      ++vistos;
      // The font dialog is recognised by its type; the only other one opened here is video
      // compression, so the else branch needs no test of its own.
      if (auto* fuente = dynamic_cast<CFontDialog*>(&ventana)) {
        EXPECT_EQ(Texto(*fuente), idioma.fuente);
        EXPECT_EQ(Elemento(*fuente, CFontDialog::kStyleId, CFontDialog::kItalic), idioma.cursiva);
        Capturar(*fuente, idioma, "font");
      } else {
        EXPECT_EQ(Texto(ventana), idioma.avi);
        EXPECT_EQ(Elemento(ventana, kCompresor, 0), idioma.fotogramas);
        Capturar(ventana, idioma, "video_compression");
      }
      EXPECT_EQ(Texto(ventana, IDOK), idioma.aceptar);
      EXPECT_EQ(Texto(ventana, IDCANCEL), idioma.cancelar);
      // Sent as a click on Cancel would arrive, with the button's id, notification and handle. It
      // ends the modal loop; the calls below then return FALSE and IDCANCEL.
      ventana.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), LPARAM(ventana.GetDlgItem(IDCANCEL)->m_hWnd));
    });
    AVICOMPRESSOPTIONS opciones;
    EXPECT_FALSE(AVISaveOptions(nullptr, opciones));
    CFontDialog fuente;
    EXPECT_EQ(fuente.DoModal(), IDCANCEL);
    EXPECT_EQ(vistos, 2);
  }
}

TEST_F(GuiStockDialogs, TheModelessOnesSpeakTheLanguageInForce) {
  CWnd propietario;
  // Only an owner for the dialogs: it is created without WS_VISIBLE and is never shown.
  ASSERT_TRUE(propietario.CreateEx(0, "Static", "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  for (const Idioma& idioma : kIdiomas) {
    SCOPED_TRACE(idioma.reemplazar);
    kv::SetStockLanguage(idioma.id);
    // FALSE creates the replace form and TRUE the find-only form, which differ in their caption.
    for (const BOOL soloBuscar : {FALSE, TRUE}) {
      auto* busqueda = new CFindReplaceDialog;  // frees itself with its window
      ASSERT_TRUE(busqueda->Create(soloBuscar, "Alto", "Ancho", FR_DOWN, &propietario));
      EXPECT_EQ(Texto(*busqueda), soloBuscar ? idioma.buscar : idioma.reemplazar);
      EXPECT_EQ(Texto(*busqueda, IDCANCEL), idioma.cancelar);
      // Both forms would be written under the same file name, so only the replace form is
      // captured.
      if (!soloBuscar) Capturar(*busqueda, idioma, "find_replace");
      busqueda->DestroyWindow();
    }
    // Unlike the search dialog, this one is a local object, destroyed at the end of each pass; its
    // window is closed explicitly before that.
    kv::CProgressDlg progreso;
    ASSERT_TRUE(progreso.Create(&propietario));
    progreso.SetPos(40);
    EXPECT_EQ(Texto(progreso), idioma.progreso);
    EXPECT_EQ(Texto(progreso, IDCANCEL), idioma.cancelar);
    Capturar(progreso, idioma, "progress");
    progreso.DestroyWindow();
  }
  propietario.DestroyWindow();
}

}  // namespace
