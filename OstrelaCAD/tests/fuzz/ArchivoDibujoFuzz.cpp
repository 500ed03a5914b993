// libFuzzer target of the drawing reader: any bytes either load, or end in the archive's errors
// with the engine and the drawing-version global as they were; never a crash, a leak or another
// exception. A drawing that loads stores, loads and stores again to the same bytes.
#include "OstrelaCAD/tests/fuzz/IdaYVuelta.h"

// fontconfig keeps its configuration for the life of the process once a text measures a face.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

std::vector<BYTE> Guarda(CDatosGraficos& motor) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  motor.Serialize(ar);
  ar.Close();
  return file.Detach();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return cadfuzz::IdaYVuelta(data, size, Guarda, [](CDatosGraficos& motor, const BYTE* datos, size_t tamano) {
    CMemFile file(datos, UINT(tamano));
    CArchive ar(&file, CArchive::load, 8192);
    motor.Serialize(ar);
  });
}
