#pragma once
// The real document manager for a test: its library registered in the test's settings home and
// the program's control created by class id; released and unregistered at the end. And a file's
// bytes, to read what it built.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Kelvora/Network/controles/OstrelaDoc.h"

class CDocumentosReales {
 public:
  // Registers and creates; false (with the reason in a test failure) when either fails.
  bool Iniciar() {
    m_biblioteca = ::dlopen(KV_OSTRELADOC_PATH, RTLD_NOW | RTLD_LOCAL);
    if (!m_biblioteca) {
      ADD_FAILURE() << ::dlerror();
      return false;
    }
    if (Servidor("DllRegisterServer") != S_OK) return false;
    CString error;
    const bool creado = DameControlDocumentos().Create(&error);
    if (!creado) ADD_FAILURE() << error;
    return creado;
  }
  ~CDocumentosReales() {
    DameControlDocumentos().ReleaseDispatch();
    if (!m_biblioteca) return;
    EXPECT_EQ(Servidor("DllUnregisterServer"), S_OK);
    ::dlclose(m_biblioteca);
  }

  static std::string Lee(const std::filesystem::path& ruta) {
    std::ifstream entrada(ruta, std::ios::binary);
    std::ostringstream texto;
    texto << entrada.rdbuf();
    return texto.str();
  }

 private:
  HRESULT Servidor(const char* funcion) {
    auto entrada = reinterpret_cast<HRESULT (*)()>(::dlsym(m_biblioteca, funcion));
    return entrada ? entrada() : E_FAIL;
  }
  void* m_biblioteca = nullptr;
};
