// libFuzzer target of the drawing reader: any bytes either load or end in an archive or file
// error; never a crash, a leak or an engine left half-changed.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "Platform/Core/Archive.h"
#include "Platform/Ui/MessageBox.h"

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
  static const auto hook = kv::SetMessageBoxHook([](const kv::MessageBoxRequest&) { return IDOK; });
  (void)hook;
  auto motor = std::make_unique<CDatosGraficos>();
  const std::vector<BYTE> antes = Guarda(*motor);
  CMemFile file(data, UINT(size));
  try {
    CArchive ar(&file, CArchive::load, 8192);
    motor->Serialize(ar);
  } catch (const CException&) {  // a refused file is the expected answer to most inputs
    if (Guarda(*motor) != antes) std::abort();  // a refused file changes nothing
  }
  if (cad::VersionArchivoDibujo() != cad::kVersionDibujo) std::abort();
  return 0;
}
