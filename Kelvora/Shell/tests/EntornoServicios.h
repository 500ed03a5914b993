#pragma once
// What the online-service tests share: a user data folder of their own and a server setting that
// points at the test's server on 127.0.0.1, both put back after each test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Shell/online/ServiciosEnLinea.h"
#include "Platform/Core/Registry.h"
#include "Platform/Net/tests/TestHttpServer.h"

namespace kelvora::pruebas {

namespace fs = std::filesystem;

// Stand-ins for the desktop's tools, in carpeta/bin and first in PATH: xdg-mime names an installer
// when carpeta/instalador holds one; xdg-open writes its arguments to carpeta/abierto.
inline void SimularEscritorio(const fs::path& carpeta) {
  const fs::path programas = carpeta / "bin";
  fs::create_directories(programas);
  const auto programa = [&](const char* nombre, const std::string& cuerpo) {
    std::ofstream(programas / nombre, std::ios::binary) << "#!/bin/sh\n" << cuerpo << "\n";
    fs::permissions(programas / nombre, fs::perms::owner_all);
  };
  // What xdg-open was given appears whole, by a rename, so a test may read it once it is there.
  const std::string abierto = (carpeta / "abierto").string();
  programa("xdg-open", "printf '%s\\n' \"$@\" > '" + abierto + ".part' && mv '" + abierto + ".part' '" + abierto + "'");
  programa("xdg-mime", "cat '" + (carpeta / "instalador").string() + "' 2>/dev/null");
  ::setenv("PATH", (programas.string() + ":" + std::getenv("PATH")).c_str(), 1);
}

class EntornoServicios : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ::setenv("no_proxy", "127.0.0.1", 1); }
  void SetUp() override {
    m_datos = fs::temp_directory_path() / ("kv_shell_" + std::to_string(::getpid()));
    fs::remove_all(m_datos);
    fs::create_directories(m_datos);
    ::setenv("OSTRELA_DATA_HOME", (m_datos.string() + "/").c_str(), 1);
    AsignaAplicacion(&aplicacion);
  }
  void TearDown() override {
    for (const char* valor : m_valores) kv::Registry::DeleteValue(kv::Hive::LocalMachine, kClaveMaquina, valor);
    AsignaAplicacion(nullptr);
    ::unsetenv("OSTRELA_DATA_HOME");
    fs::remove_all(m_datos);
  }

  void Configurar(const char* valor, const std::string& texto) {
    m_valores.push_back(valor);
    ASSERT_TRUE(kv::Registry::WriteString(kv::Hive::LocalMachine, kClaveMaquina, valor, texto.c_str()));
  }

  static std::string Leer(const fs::path& ruta) {
    std::ifstream entrada(ruta, std::ios::binary);
    std::stringstream texto;
    texto << entrada.rdbuf();
    return texto.str();
  }
  static void Escribir(const fs::path& ruta, const std::string& texto) { std::ofstream(ruta, std::ios::binary) << texto; }

  // What the simulated xdg-open was given, once it has written it: it runs on its own.
  std::string Abierto() const {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fs::exists(m_datos / "abierto") && std::chrono::steady_clock::now() < limite)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return Leer(m_datos / "abierto");
  }

  // The files of the data folder but the one named (temporary files left behind).
  int OtrosArchivos(const std::string& nombre) const {
    int cuenta = 0;
    for (const auto& entrada : fs::directory_iterator(m_datos)) cuenta += entrada.path().filename() != nombre;
    return cuenta;
  }

  CContextoAplicacion aplicacion;
  fs::path m_datos;
  std::vector<const char*> m_valores;
  kv::net::TestHttpServer servidor;
};

}  // namespace kelvora::pruebas
