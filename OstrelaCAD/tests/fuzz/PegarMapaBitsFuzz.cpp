// libFuzzer target of the bitmap paste: any bytes as a packed device-independent bitmap are checked
// before the image tool gets them; a bitmap the check passes must lie within its bytes.
#include "OstrelaCAD/Engine/MapaBitsPegado.h"
#include "OstrelaCAD/tests/fuzz/PegadoFuzz.h"
#include "Platform/Core/File.h"

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return cadfuzz::Pegado([&](CDatosGraficos& motor) {
    // A copy of exactly the bytes, so the sanitizer sees any read past them.
    std::vector<BYTE> bytes(data, data + size);
    cad::MapaBitsEmpaquetadoValido(bytes.data(), bytes.size());
    CMemFile archivo(bytes.data(), UINT(bytes.size()));
    motor.PegarImagenDIB(archivo);
  });
}
