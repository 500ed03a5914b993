// libFuzzer target of the symbol library reader (.sbl): any bytes either import, or end in the
// archive's errors with the collection and the drawing-version global as they were; never a
// crash, a leak or another exception. A library that imports exports, imports into a fresh engine
// and exports again to the same bytes.
#include "OstrelaCAD/Engine/ArchivoSimbolos.h"
#include "OstrelaCAD/tests/fuzz/IdaYVuelta.h"

// fontconfig keeps its configuration for the life of the process once a text measures a face.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return cadfuzz::IdaYVuelta(
      data, size, [](const CDatosGraficos& motor) { return cad::BytesSBL(motor.ListaSimbolos()); },
      [](CDatosGraficos& motor, const BYTE* datos, size_t tamano) { motor.ImportarSBL(datos, tamano); });
}
