// Registers (or with -u unregisters) control libraries in the machine hive beside this program,
// as the platform's server registration tool does: loads each library and calls its
// DllRegisterServer (DllUnregisterServer). The exit code is the number of libraries that failed.
#include <dlfcn.h>

#include <cstdio>
#include <cstring>

#include "Platform/Com/Dispatch.h"

int main(int argc, char** argv) {
  const bool quitar = argc > 1 && std::strcmp(argv[1], "-u") == 0;
  const char* funcion = quitar ? "DllUnregisterServer" : "DllRegisterServer";
  int fallos = 0;
  for (int i = quitar ? 2 : 1; i < argc; ++i) {
    void* biblioteca = ::dlopen(argv[i], RTLD_NOW | RTLD_LOCAL);
    auto registrar = biblioteca ? reinterpret_cast<HRESULT (*)()>(::dlsym(biblioteca, funcion)) : nullptr;
    if (!registrar || registrar() != S_OK) {
      std::fprintf(stderr, "%s: %s failed%s%s\n", argv[i], funcion, biblioteca ? "" : ": ", biblioteca ? "" : ::dlerror());
      ++fallos;
    }
    if (biblioteca) ::dlclose(biblioteca);
  }
  return fallos;
}
