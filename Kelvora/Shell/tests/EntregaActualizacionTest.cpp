// The hand-over of a downloaded package: the project saved first when the user wants it, then the
// package given to the desktop's installer (recording stand-ins for xdg-mime and xdg-open), the
// package named for removal and the main window closed.
#include "Kelvora/Shell/online/EntregaActualizacion.h"

#include <sys/stat.h>

#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Kelvora/Shell/online/DescargaActualizacion.h"
#include "Kelvora/Shell/tests/EntornoServicios.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Window.h"

namespace kelvora::pruebas {
namespace {

// Records whether it was asked to close.
class CPrincipal : public CWnd {
 public:
  bool cerrada = false;

 protected:
  LRESULT WindowProc(UINT mensaje, WPARAM wParam, LPARAM lParam) override {
    // The request is noted and goes no further. The base class would destroy the window on
    // WM_CLOSE, and the cases below use the same window one after another.
    if (mensaje == WM_CLOSE) {
      cerrada = true;
      return 0;
    }
    return CWnd::WindowProc(mensaje, wParam, lParam);
  }
};

class EntregaActualizacion : public EntornoServicios {
 protected:
  void SetUp() override {
    EntornoServicios::SetUp();
    m_path = std::getenv("PATH");
    SimularEscritorio(m_datos);
    // The previous hook is kept so that TearDown can put it back; this one uses the fixture and
    // must not outlive it.
    m_gancho = kv::SetMessageBoxHook([this](const kv::MessageBoxRequest& caja) {
      cajas.push_back(caja.text.GetString());
      return respuesta;
    });
    paquete = DameCarpetaActualizaciones() + "kelvora_1.3.9.0_amd64.deb";
    ASSERT_TRUE(principal.CreateEx(0, "Principal", "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  }
  void TearDown() override {
    principal.DestroyWindow();
    kv::SetMessageBoxHook(std::move(m_gancho));
    ::setenv("PATH", m_path.c_str(), 1);
    DamePerfilPrograma().WriteProfileString(kSeccionPerfil, kPerfilBorrarActualizacion, "");
    EntornoServicios::TearDown();
  }
  std::vector<std::string> cajas;
  int respuesta = IDYES;
  CString paquete;
  CPrincipal principal;
  std::string m_path;
  kv::MessageBoxAnswerer m_gancho;
};

TEST_F(EntregaActualizacion, ThePackageGoesToTheInstallerAfterTheProjectIsSaved) {
  const std::string cerrara = "Para completar la actualización la aplicación se cerrará";
  // An empty project path changes two things: the question speaks of the current file, and the
  // save is run as Save As, so guardados ends as 2. With /p/a.kvr the question names that path and
  // a plain save gives 1.
  const struct {
    const char* caso;
    int modificado;
    const char* rutaProyecto;
    int boton;
    BOOL guardado;  // what the save answers
    BOOL entregado;
    std::string caja;
    int guardados;  // saves run, as Save As (2) or Save (1)
  } casos[] = {
      {"no changes", 0, "/p/a.kvr", IDYES, TRUE, TRUE, cerrara, 0},
      {"saved", 1, "/p/a.kvr", IDYES, TRUE, TRUE, cerrara + ".\r\n¿Desea antes guardar los cambios en /p/a.kvr?", 1},
      {"saved as", 1, "", IDYES, TRUE, TRUE, cerrara + ".\r\n¿Desea antes guardar los cambios en el archivo actual?", 2},
      {"not saved", 1, "/p/a.kvr", IDNO, TRUE, TRUE, cerrara + ".\r\n¿Desea antes guardar los cambios en /p/a.kvr?", 0},
      {"a failing save", 1, "/p/a.kvr", IDYES, FALSE, FALSE, cerrara + ".\r\n¿Desea antes guardar los cambios en /p/a.kvr?", 1},
  };
  // With this file present the simulated xdg-mime prints an installer's name, so the hand-over can
  // go ahead.
  Escribir(m_datos / "instalador", "org.debian.apt.desktop\n");
  for (const auto& caso : casos) {
    fs::remove(m_datos / "abierto");
    DamePerfilPrograma().WriteProfileString(kSeccionPerfil, kPerfilBorrarActualizacion, "");
    cajas.clear();
    respuesta = caso.boton;
    principal.cerrada = false;
    int modificado = caso.modificado, guardados = 0;
    // The flag is shared by pointer, so the code under test sees what the save did to it. A
    // failing save leaves it at 1 and returns FALSE, which must stop the hand-over.
    CProyectoAbierto proyecto{&modificado, caso.rutaProyecto, [&](BOOL como) {
                                guardados = como ? 2 : 1;
                                if (caso.guardado) modificado = 0;
                                return caso.guardado;
                              }};
    EXPECT_EQ(EntregarActualizacion(paquete, proyecto, principal.m_hWnd), caso.entregado) << caso.caso;
    EXPECT_EQ(cajas, std::vector<std::string>{caso.caja}) << caso.caso;
    EXPECT_EQ(guardados, caso.guardados) << caso.caso;
    // Delivers the messages still waiting in the queue before cerrada is read; a close that was
    // posted would otherwise not have arrived yet.
    kv::PumpPostedMessages();
    EXPECT_EQ(principal.cerrada, bool(caso.entregado)) << caso.caso;
    const CString borrar = DamePerfilPrograma().GetProfileString(kSeccionPerfil, kPerfilBorrarActualizacion, "");
    if (caso.entregado) {
      EXPECT_EQ(Abierto(), std::string(paquete.GetString()) + "\n") << caso.caso << ": one argument, the package";
      EXPECT_EQ(borrar, paquete) << caso.caso;
      // In the "not saved" case the callback never runs, yet the flag goes from 1 to 0: the
      // hand-over itself clears it through the pointer once the user has declined to save.
      EXPECT_EQ(modificado, 0) << caso.caso << ": closing asks nothing more";
    } else {
      EXPECT_FALSE(fs::exists(m_datos / "abierto")) << caso.caso;
      EXPECT_EQ(borrar, "") << caso.caso;
      EXPECT_EQ(modificado, 1) << caso.caso << ": the project is still to be saved";
    }
  }
}

// No instalador file is written here, so the simulated xdg-mime names nothing. The first box is
// the usual question, the second carries the command to type; the window stays open and the
// package is not handed over.
TEST_F(EntregaActualizacion, WithoutAnInstallerTheUserIsToldWhereThePackageIs) {
  CProyectoAbierto proyecto;
  EXPECT_FALSE(EntregarActualizacion(paquete, proyecto, principal.m_hWnd));
  ASSERT_EQ(cajas.size(), 2u);
  EXPECT_NE(cajas[1].find(std::string("sudo apt install \"") + paquete.GetString() + "\""), std::string::npos) << cajas[1];
  kv::PumpPostedMessages();
  EXPECT_FALSE(principal.cerrada);
  EXPECT_FALSE(fs::exists(m_datos / "abierto"));
}

}  // namespace
}  // namespace kelvora::pruebas
