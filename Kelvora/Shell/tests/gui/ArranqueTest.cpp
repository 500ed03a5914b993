// The program's start-up in process, as the executable runs it: settings and data in folders of
// the test's own, the online services on a loopback port that refuses, the document manager
// registered in the test's machine hive. Screenshots of each page are written for a person.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Shell/aplicacion/Kelvora.h"
#include "Kelvora/Shell/hoja/PropSheet.h"
#include "Kelvora/Shell/online/ServiciosEnLinea.h"

using kelvora::kClaveMaquina;
#include "Kelvora/Shell/res/Recursos.h"
#include "Platform/Com/Dispatch.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Registry.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/ScreenDpi.h"
#include "Platform/Ui/WxPch.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

namespace fs = std::filesystem;
using kv::test::ModalHookScope;

constexpr int kEspanol = 0x0C0A, kIngles = 0x0809;
constexpr const char* kServicioRechazado = "http://127.0.0.1:9/";  // nothing listens on the discard port

class Arranque : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(m_raiz);
    fs::create_directories(m_raiz / "config");
    fs::create_directories(m_raiz / "datos");
    ::setenv("OSTRELA_CONFIG_HOME", (m_raiz / "config").c_str(), 1);
    ::setenv("OSTRELA_DATA_HOME", (m_raiz / "datos").string().append("/").c_str(), 1);
    ::setenv("no_proxy", "127.0.0.1", 1);
    for (const char* servicio : {"URLCambioDivisas", "ServidorArchivos"})
      kv::Registry::WriteString(kv::Hive::LocalMachine, kClaveMaquina, servicio, kServicioRechazado);
    RegistrarDocumentos("DllRegisterServer");
    // The language library is looked up in the settings of the program that runs: this test's.
    kv::Profile("Ostrela", "KelvoraShellGuiTests").WriteProfileInt(kSeccionPerfil, kPerfilCodigoIdioma, kEspanol);
    m_mensajes.clear();
    m_ganchoMensajes = kv::SetMessageBoxHook([this](const kv::MessageBoxRequest& peticion) {
      m_mensajes.push_back(peticion.text);
      return kv::DefaultMessageBoxAnswer(peticion.type);
    });
  }
  void TearDown() override {
    kv::SetMessageBoxHook(std::move(m_ganchoMensajes));
    ::unsetenv("OSTRELA_DATA_HOME");
    fs::remove_all(m_raiz);
  }

  static void RegistrarDocumentos(const char* funcion) {
    void* biblioteca = ::dlopen(KV_OSTRELADOC_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(biblioteca, nullptr) << ::dlerror();
    auto registrar = reinterpret_cast<HRESULT (*)()>(::dlsym(biblioteca, funcion));
    ASSERT_NE(registrar, nullptr);
    EXPECT_EQ(registrar(), S_OK);
    ::dlclose(biblioteca);
  }

  // Runs the program with the arguments; mientras runs inside the open sheet, which is then closed.
  int Ejecutar(CKelvora& kelvora, std::vector<std::string> argumentos,
               const std::function<void(CKelvora&, CPropSheet&)>& mientras) {
    argumentos.insert(argumentos.begin(), "Kelvora");
    std::vector<const char*> argv;
    for (const std::string& argumento : argumentos) argv.push_back(argumento.c_str());
    kelvora.AsignaArgumentos(int(argv.size()), argv.data());
    ModalHookScope gancho([&](CWnd& ventana) {
      auto& hoja = dynamic_cast<CPropSheet&>(ventana);
      kv::ProcessEvents(100);
      mientras(kelvora, hoja);
      hoja.PressButton(PSBTN_CANCEL);
    });
    return kelvora.Ejecutar();
  }

  CString Perfil(const char* valor) const { return DamePerfilPrograma().GetProfileString(kSeccionPerfil, valor, "?"); }
  std::string Proyecto() const { return (m_raiz / "Nave.kvr").string(); }

  // Saves a new project at Proyecto() from a run of the program.
  void CrearProyecto() {
    CKelvora kelvora;
    Ejecutar(kelvora, {}, [&](CKelvora& aplicacion, CPropSheet&) {
      ASSERT_TRUE(aplicacion.m_pProntuario->EscribirArchivo(Proyecto().c_str()));
    });
    ASSERT_TRUE(fs::exists(Proyecto()));
  }

  const fs::path m_raiz = fs::temp_directory_path() / ("kv_arranque_" + std::to_string(::getpid()));
  std::vector<CString> m_mensajes;
  kv::MessageBoxAnswerer m_ganchoMensajes;
};

TEST_F(Arranque, TheSheetOpensOnItsSixPagesWithANewProject) {
  CKelvora kelvora;
  bool abierta = false;
  Ejecutar(kelvora, {}, [&](CKelvora& aplicacion, CPropSheet& hoja) {
    abierta = true;
    EXPECT_EQ(aplicacion.m_pHoja, &hoja);
    EXPECT_TRUE(aplicacion.m_strArchivo.IsEmpty());
    EXPECT_EQ(aplicacion.m_pProntuario->m_bModificado, 0);
    EXPECT_FALSE(aplicacion.m_baseCompresores.Familias().empty()) << "the catalogues are loaded";
    EXPECT_EQ(hoja.GetPageCount(), 6);
    EXPECT_FALSE(hoja.GetDlgItem(IDOK)->IsWindowVisible());
    CString cerrar;
    hoja.GetDlgItem(IDCANCEL)->GetWindowText(cerrar);
    EXPECT_EQ(cerrar, "Cerrar");
    const CSize dpi = kv::ScreenPixelsPerInch();
    EXPECT_DOUBLE_EQ(aplicacion.m_dFactorDpiX, dpi.cx * 100.0 / 96.0);
    EXPECT_DOUBLE_EQ(aplicacion.m_dFactorDpiY, dpi.cy * 100.0 / 96.0);
    MSG escape{hoja.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 1, 0, {0, 0}};
    EXPECT_TRUE(hoja.PreTranslateMessage(&escape)) << "Escape is taken before it can close the sheet";
    const char* nombres[] = {"general", "esquema", "detalle", "listado", "catalogo", "about"};
    for (int pagina = kPaginaGeneral; pagina <= kPaginaAbout; ++pagina) {
      ASSERT_TRUE(hoja.SetActivePage(pagina));
      kv::ProcessEvents(50);
      EXPECT_TRUE(hoja.GetPage(pagina)->IsWindowVisible());
      const std::string archivo = std::string("kelvora_hoja_") + nombres[pagina] + ".png";
      EXPECT_TRUE(kv::CaptureWindow(hoja.m_hWnd, kv::test::ScreenshotPath(archivo.c_str())));
    }
  });
  EXPECT_TRUE(abierta);
  EXPECT_TRUE(m_mensajes.empty());
  EXPECT_EQ(Perfil(kPerfilArchivo), "");
  EXPECT_EQ(Perfil(kPerfilCSS), "Segoe - Office");
  EXPECT_EQ(DamePerfilPrograma().GetProfileInt(kSeccionPerfil, kPerfilAutoUpdate, 0), 1u);
  EXPECT_EQ(kelvora.m_lstConfBajantes.GetCount(), 0) << "the sheet empties the user bases as it goes";
}

TEST_F(Arranque, ASwitchBeforeThePathTakesItAsValueAndTheProjectOpens) {
  CrearProyecto();
  for (const std::vector<std::string>& argumentos : {std::vector<std::string>{"/x", Proyecto()}, {Proyecto()}}) {
    CKelvora kelvora;
    Ejecutar(kelvora, argumentos, [&](CKelvora& aplicacion, CPropSheet&) {
      EXPECT_EQ(aplicacion.m_strArchivo, Proyecto().c_str());
    });
    if (argumentos.size() == 2) {
      EXPECT_EQ(kelvora.m_mapParametros["x"], Proyecto().c_str());
    }
    EXPECT_EQ(Perfil(kPerfilArchivo), Proyecto().c_str());
  }
  EXPECT_TRUE(m_mensajes.empty());
}

TEST_F(Arranque, AProjectDeletedSinceTheLastRunGivesANewProject) {
  CrearProyecto();
  DamePerfilPrograma().WriteProfileString(kSeccionPerfil, kPerfilArchivo, Proyecto().c_str());
  fs::remove(Proyecto());
  CKelvora kelvora;
  Ejecutar(kelvora, {}, [&](CKelvora& aplicacion, CPropSheet&) { EXPECT_TRUE(aplicacion.m_strArchivo.IsEmpty()); });
  EXPECT_TRUE(m_mensajes.empty());
  EXPECT_EQ(Perfil(kPerfilArchivo), "");
}

CRect Rectangulo(CWnd& hoja, CWnd* ventana) {
  CRect rect;
  ventana->GetWindowRect(&rect);
  hoja.ScreenToClient(&rect);
  return rect;
}

CRect Desplazado(CRect rect, int dx, int dy) {
  rect.OffsetRect(dx, dy);
  return rect;
}

// Resizes the sheet by (dx, dy) as a user does, and lets the layout follow.
void Agrandar(CPropSheet& hoja, int dx, int dy) {
  CRect marco;
  hoja.GetWindowRect(&marco);
  hoja.SetWindowPos(nullptr, 0, 0, marco.Width() + dx, marco.Height() + dy, SWP_NOMOVE | SWP_NOZORDER);
  kv::ProcessEvents(100);
}

void TeclaControl(const char* accion) {
  ASSERT_EQ(kv::RunProcess({"xdotool", accion, "Control_L"}, true).exitCode, 0);
  kv::ProcessEvents(50);
}

TEST_F(Arranque, TheLayoutFollowsTheSizeAndWithCtrlOnlyTheBar) {
  CKelvora kelvora;
  Ejecutar(kelvora, {}, [&](CKelvora&, CPropSheet& hoja) {
    CWnd* barra = hoja.GetTabControl();
    CWnd* cerrar = hoja.GetDlgItem(IDCANCEL);
    CWnd* pagina = hoja.GetActivePage();
    const CRect barra0 = Rectangulo(hoja, barra), cerrar0 = Rectangulo(hoja, cerrar), pagina0 = Rectangulo(hoja, pagina);

    Agrandar(hoja, 120, 80);
    EXPECT_EQ(Rectangulo(hoja, barra).Height(), barra0.Height() + 80);
    EXPECT_EQ(Rectangulo(hoja, barra).Width(), barra0.Width());
    EXPECT_EQ(Rectangulo(hoja, cerrar), Desplazado(cerrar0, 120, 80));
    EXPECT_EQ(Rectangulo(hoja, pagina).Size(), pagina0.Size() + CSize(120, 80));
    EXPECT_EQ(Rectangulo(hoja, pagina).TopLeft(), pagina0.TopLeft());

    TeclaControl("keydown");
    Agrandar(hoja, 40, 30);
    EXPECT_EQ(Rectangulo(hoja, barra).Height(), barra0.Height() + 110);
    EXPECT_EQ(Rectangulo(hoja, cerrar), Desplazado(cerrar0, 120, 80)) << "with Ctrl the button stays";
    EXPECT_EQ(Rectangulo(hoja, pagina).Size(), pagina0.Size() + CSize(120, 80)) << "with Ctrl the page stays";
    TeclaControl("keyup");
    Agrandar(hoja, 10, 0);
    EXPECT_EQ(Rectangulo(hoja, cerrar), Desplazado(cerrar0, 170, 110)) << "they follow on the next size";
    EXPECT_EQ(Rectangulo(hoja, pagina).Size(), pagina0.Size() + CSize(170, 110));
  });
}

TEST_F(Arranque, TheWindowCannotBeDraggedBelowItsFirstSize) {
  CKelvora kelvora;
  Ejecutar(kelvora, {}, [&](CKelvora&, CPropSheet& hoja) {
    wxWindow* ventana = hoja.GetWidget();
    ASSERT_NE(ventana, nullptr);
    const wxSize primero = ventana->GetSize();
    EXPECT_EQ(ventana->GetMinSize(), wxSize(hoja.m_sizeMinimo.cx, hoja.m_sizeMinimo.cy));
    for (const wxSize& menor : {wxSize(primero.x - 100, primero.y), wxSize(primero.x, primero.y - 100)}) {
      ventana->SetSize(menor);  // as a drag of the frame asks the toolkit
      kv::ProcessEvents(50);
      EXPECT_GE(ventana->GetSize().x, ventana->GetMinSize().x);
      EXPECT_GE(ventana->GetSize().y, ventana->GetMinSize().y);
    }
  });
}

TEST_F(Arranque, InEnglishTheLanguageLibrarySpeaks) {
  kv::Profile("Ostrela", "KelvoraShellGuiTests").WriteProfileInt(kSeccionPerfil, kPerfilCodigoIdioma, kIngles);
  CKelvora kelvora;
  Ejecutar(kelvora, {}, [&](CKelvora& aplicacion, CPropSheet& hoja) {
    EXPECT_EQ(aplicacion.m_strIdioma, "ENG");
    CString cerrar;
    hoja.GetDlgItem(IDCANCEL)->GetWindowText(cerrar);
    EXPECT_EQ(cerrar, "Close");
    EXPECT_EQ(hoja.GetPage(kPaginaAbout)->GetCaption(), "About");
    EXPECT_TRUE(kv::CaptureWindow(hoja.m_hWnd, kv::test::ScreenshotPath("kelvora_hoja_eng.png")));
  });
}

TEST_F(Arranque, WithoutTheDocumentManagerOneMessageAndNoSheet) {
  RegistrarDocumentos("DllUnregisterServer");
  CKelvora kelvora;
  bool abierta = false;
  Ejecutar(kelvora, {}, [&](CKelvora&, CPropSheet&) { abierta = true; });
  EXPECT_FALSE(abierta);
  EXPECT_EQ(m_mensajes, std::vector<CString>{"No es posible cargar OstrelaDocMng.ocx."});
}

}  // namespace
