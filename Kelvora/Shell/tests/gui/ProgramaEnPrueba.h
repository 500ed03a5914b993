#pragma once
// The program run in process as the executable runs it: settings and data in folders of the test's
// own, the online services on a loopback port that refuses, the document manager and the 3D control
// registered in the test's hives. A test's code runs inside the open sheet, which is then closed.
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
#include "Kelvora/Network/controles/OstrelaBIM.h"
#include "Kelvora/Shell/aplicacion/Kelvora.h"
#include "Kelvora/Shell/hoja/PropSheet.h"
#include "Kelvora/Shell/online/ServiciosEnLinea.h"
#include "Platform/Com/Dispatch.h"
#include "Platform/Core/Registry.h"
#include "Platform/Net/tests/TestHttpServer.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace kvtest {

namespace fs = std::filesystem;
using kelvora::kClaveMaquina;
using kv::test::ModalHookScope;

constexpr int kEspanol = 0x0C0A;
constexpr const char* kServicioRechazado = "http://127.0.0.1:9/";  // nothing listens on the discard port

class ProgramaEnPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(m_raiz);
    fs::create_directories(m_raiz / "config");
    fs::create_directories(m_raiz / "datos");
    ::setenv("OSTRELA_CONFIG_HOME", (m_raiz / "config").c_str(), 1);
    ::setenv("OSTRELA_DATA_HOME", (m_raiz / "datos").string().append("/").c_str(), 1);
    ::setenv("no_proxy", "127.0.0.1", 1);
    for (const char* servicio : {"ServidorArchivos", "ServidorActualizaciones"})
      kv::Registry::WriteString(kv::Hive::LocalMachine, kClaveMaquina, servicio, kServicioRechazado);
    // Fresh rates, so that the start-up warns of nothing.
    m_tasas.Respond({200, {}, "<gesmes:subject>Reference rates</gesmes:subject><Cube time='2025-01-31'>\r\n"});
    kv::Registry::WriteString(kv::Hive::LocalMachine, kClaveMaquina, "URLCambioDivisas", m_tasas.Url("/daily.xml").c_str());
    RegistrarDocumentos("DllRegisterServer");
    ASSERT_TRUE(kv::RegisterControlClass(kv::Hive::CurrentUser, {kClaseOstrelaBIM, kProgIdOstrelaBIM, "3D control"},
                                         KV_OSTRELABIM_PATH));
    // The language library is looked up in the settings of the program that runs: this test's.
    kv::Profile("Ostrela", "KelvoraShellGuiTests").WriteProfileInt(kSeccionPerfil, kPerfilCodigoIdioma, kEspanol);
    // The start-up video is answered by tests of its own (VideoInicioTest.cpp).
    DamePerfilPrograma().WriteProfileString(kSeccionPerfil, kPerfilSinVideo, "1");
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
      kv::WaitForIdle();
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

  const fs::path m_raiz = fs::temp_directory_path() / ("kv_programa_" + std::to_string(::getpid()));
  std::vector<CString> m_mensajes;
  kv::net::TestHttpServer m_tasas;
  kv::MessageBoxAnswerer m_ganchoMensajes;
};

}  // namespace kvtest
