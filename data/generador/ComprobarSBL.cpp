// Checks a shipped symbol library against the host's categories:
//   ComprobarSBL biblioteca.sbl [categoría ...]
// Prints one line per fault and ends with 1 when there is any, 2 when the file cannot be opened.
#include <cstdio>

#include "OstrelaCAD/Engine/ArchivoSimbolos.h"
#include "Platform/Core/Shell.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "Uso: %s biblioteca.sbl [categoría ...]\n", argv[0]);
    return 2;
  }
  const auto bytes = kv::ReadWholeFile(CString::FromUtf8(argv[1]));
  if (!bytes) {
    std::fprintf(stderr, "No se puede abrir %s\n", argv[1]);
    return 2;
  }
  std::vector<CString> categorias;
  for (int i = 2; i < argc; ++i) categorias.push_back(CString::FromUtf8(argv[i]));
  const std::vector<CString> fallos = cad::ComprobarSBL(bytes->data(), bytes->size(), categorias);
  for (const CString& fallo : fallos) std::printf("%s: %s\n", argv[1], fallo.ToUtf8().c_str());
  return fallos.empty() ? 0 : 1;
}
