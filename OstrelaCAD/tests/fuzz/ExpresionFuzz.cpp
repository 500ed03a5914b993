// libFuzzer target of the user's expressions (sgEvaluateExpression): any text either evaluates or
// reports an error; never a crash, a hang or a leak. Seeded with tests/fuzz/expresiones.
#include <cstdint>
#include <string>

#include "OstrelaCAD/OstrelaCAD.h"

// fontconfig keeps its configuration for the life of the process once the library measures a face.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string texto(reinterpret_cast<const char*>(data), size);  // stops at the first NUL
  double valor = 0;
  sgEvaluateExpression(texto.c_str(), &valor);
  return 0;
}
