#pragma once
// The document manager as the program has it: registered in a settings home of the benchmark's
// own (a folder under the temporary one), then created by class id. Done once per process.
#include <dlfcn.h>
#include <stdlib.h>

#include <filesystem>

#include "Kelvora/Network/controles/OstrelaDoc.h"

inline bool CrearControlDocumentos(const std::filesystem::path& casa) {
  static const bool creado = [&] {
    std::filesystem::create_directories(casa);
    ::setenv("OSTRELA_CONFIG_HOME", casa.c_str(), 1);
    void* biblioteca = ::dlopen(KV_OSTRELADOC_PATH, RTLD_NOW | RTLD_LOCAL);
    auto registrar = biblioteca ? reinterpret_cast<long (*)()>(::dlsym(biblioteca, "DllRegisterServer")) : nullptr;
    return registrar && registrar() == 0 && DameControlDocumentos().Create();
  }();
  return creado;
}
