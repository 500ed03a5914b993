// libFuzzer target of the text paste: any bytes as clipboard text, pasted as independent texts
// (the first byte odd) or as one multiline text, within the paste's limits.
#include "OstrelaCAD/tests/fuzz/PegadoFuzz.h"
#include "Platform/Core/File.h"
#include "Platform/Ui/TaskDialog.h"

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int modo = (data[0] & 1) ? 6 : 7;
  kv::SetTaskDialogHook([modo](const kv::TaskDialogRequest&) { return modo; });
  return cadfuzz::Pegado([&](CDatosGraficos& motor) {
    CMemFile archivo(data + 1, UINT(size - 1));
    motor.PegarTexto(archivo);
  });
}
