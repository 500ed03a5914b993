// The start-up video with real widgets: the shipped clip plays in a loop under the step's caption,
// the "do not show again" choice is stored only when ticked, and a missing clip closes the dialog
// at once. A screenshot of the playing clip is written for a person.
#include <gtest/gtest.h>

#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Kelvora/Shell/hoja/DlgInfoVideo.h"
#include "Kelvora/Shell/hoja/VideoInicio.h"
#include "Kelvora/Shell/online/ListaPrecios.h"
#include "Kelvora/Shell/res/Recursos.h"
#include "Kelvora/Shell/tests/EntornoServicios.h"
#include "Platform/Core/Module.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace kelvora::pruebas {
namespace {

using kv::test::ModalHookScope;

// Both tables of cases change state that belongs to the whole program, not to the fixture: the
// language library of the program's module and the stored video choice. The base class is set up
// first and torn down last, so this fixture's own steps run while its environment still stands.
class VideoInicio : public EntornoServicios {
 protected:
  void SetUp() override {
    EntornoServicios::SetUp();
    aplicacion.m_strTiposCambio = "<gesmes:subject>Reference rates<Cube time='2025-01-31'>";
  }
  void TearDown() override {
    // The language test ends with the English library in force and the first test ends with "2"
    // stored. Without these two resets, the tests that follow would read English texts or find the
    // video already refused.
    ModuloPrograma().SetLanguageLibrary("");
    Perfil().WriteProfileString(kSeccionPerfil, kPerfilSinVideo, nullptr);
    EntornoServicios::TearDown();
  }
  static const kv::Profile& Perfil() { return DamePerfilPrograma(); }
};

TEST_F(VideoInicio, TheStepPlaysTheClipUntilTheUserAsksNotToSeeItAgain) {
  kv::ModuleScope modulo(ModuloPrograma());
  // Each row stores a value, runs the step once, then checks how often the dialog opened and what
  // the profile holds afterwards. The "?" expected in the first row is the default given to the
  // read, so it proves that closing without a tick stores nothing.
  const struct {
    const char* caso;
    const char* guardado;  // nullptr: never stored
    bool marcar;
    int mostrado;
    const char* despues;
  } casos[] = {
      {"first start, closed as it is", nullptr, false, 1, "?"},
      {"shown again, ticked", "0", true, 1, "1"},
      {"asked not to", "1", false, 0, "1"},
      {"a later value", "2", false, 0, "2"},
  };
  for (const auto& caso : casos) {
    // A null value deletes the entry, so a row never inherits what the row before it left.
    Perfil().WriteProfileString(kSeccionPerfil, kPerfilSinVideo, caso.guardado);
    int mostrado = 0;
    // The hook plays the user while the dialog is modal, so it has to end the dialog itself;
    // DoModal would otherwise keep waiting.
    ModalHookScope gancho([&](CWnd& ventana) {
      ++mostrado;
      CString titulo;
      ventana.GetWindowText(titulo);
      EXPECT_EQ(titulo, "Nuevo método de trazado de tubería") << caso.caso;
      auto* clip = static_cast<CAnimateCtrl*>(ventana.GetDlgItem(IDC_INFO_VIDEO_CLIP));
      ASSERT_NE(clip, nullptr);
      // Frames arrive while messages are handled, not at creation, so the test waits for the first
      // one before it asks about the clip.
      EXPECT_TRUE(kv::WaitUntil([&] { return kv::CurrentAnimationFrame(clip->m_hWnd) != nullptr; })) << caso.caso;
      EXPECT_TRUE(clip->IsPlaying()) << caso.caso;
      // The box must start unticked in both rows that open the dialog, also where "0" is stored.
      EXPECT_EQ(static_cast<CButton*>(ventana.GetDlgItem(IDC_INFO_VIDEO_NO_MOSTRAR))->GetCheck(), BST_UNCHECKED);
      if (caso.marcar) {
        static_cast<CButton*>(ventana.GetDlgItem(IDC_INFO_VIDEO_NO_MOSTRAR))->SetCheck(BST_CHECKED);
        EXPECT_TRUE(kv::CaptureWindow(ventana.m_hWnd, kv::test::ScreenshotPath("kelvora_video_inicio.png")));
      }
      // This is the message a real click sends: the button's id and BN_CLICKED packed in wParam,
      // its window in lParam.
      ventana.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), LPARAM(ventana.GetDlgItem(IDOK)->m_hWnd));
    });
    CListaPrecios lista;
    ActualizarPrecios(TRUE, lista);
    // The count is checked outside the hook because the rows that expect 0 never enter it, and
    // expectations inside it would then pass unseen.
    EXPECT_EQ(mostrado, caso.mostrado) << caso.caso;
    EXPECT_EQ(Perfil().GetProfileString(kSeccionPerfil, kPerfilSinVideo, "?"), caso.despues) << caso.caso;
    EXPECT_FALSE(lista.Registros().empty()) << "the price list is loaded first";
  }
}

// The dialog speaks the language in force, as every other window of the start: the built-in
// Spanish, or English through the program's language library.
TEST_F(VideoInicio, TheDialogSpeaksTheLanguageInForce) {
  kv::ModuleScope modulo(ModuloPrograma());
  const struct {
    const char* biblioteca;
    const char* titulo;
    const char* noMostrar;
    const char* cerrar;
  } casos[] = {
      {"", "Nuevo método de trazado de tubería", "No volver a mostrar", "&Cerrar"},
      {KV_BINARY_DIR "/Kelvora-ENG.so", "New way of drawing pipes", "Do not show again", "&Close"},
  };
  for (const auto& caso : casos) {
    // A library that does not load ends the test here, as the texts below would be compared in the
    // wrong language.
    ASSERT_TRUE(ModuloPrograma().SetLanguageLibrary(caso.biblioteca)) << caso.biblioteca;
    int mostrado = 0;
    ModalHookScope gancho([&](CWnd& ventana) {
      ++mostrado;
      CString titulo, noMostrar, cerrar;
      ventana.GetWindowText(titulo);
      ventana.GetDlgItem(IDC_INFO_VIDEO_NO_MOSTRAR)->GetWindowText(noMostrar);
      ventana.GetDlgItem(IDOK)->GetWindowText(cerrar);
      EXPECT_EQ(titulo, caso.titulo);
      EXPECT_EQ(noMostrar, caso.noMostrar);
      EXPECT_EQ(cerrar, caso.cerrar);
      ventana.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), LPARAM(ventana.GetDlgItem(IDOK)->m_hWnd));
    });
    MostrarVideoInicio();
    EXPECT_EQ(mostrado, 1) << caso.biblioteca;
  }
}

TEST_F(VideoInicio, AMissingClipClosesTheDialogAtOnceWithThePresetChoice) {
  kv::ModuleScope modulo(ModuloPrograma());
  // Both presets are tried, so a dialog that always left the same choice would fail one of the two
  // rounds.
  for (const int preset : {0, 1}) {
    int mostrado = 0;
    ModalHookScope gancho([&](CWnd&) { ++mostrado; });
    CDlgInfoVideo video;
    video.m_strVideo = (m_datos / "Media/Avi/Video01.avi").c_str();
    video.m_strTitulo = "Nuevo método de trazado de tubería";
    video.m_bNoMostrar = preset;
    // The result is IDOK although nobody pressed the button, so a caller takes the same path as
    // after a normal close and finds the choice it had put in.
    EXPECT_EQ(video.DoModal(), IDOK) << preset;
    EXPECT_EQ(mostrado, 0) << "closed before anyone saw it";
    EXPECT_EQ(video.m_bNoMostrar, preset);
  }
}

}  // namespace
}  // namespace kelvora::pruebas
