// libFuzzer target of the drawing reader: any bytes either load, or end in the archive's errors
// with the engine and the drawing-version global as they were; never a crash, a leak or another
// exception. A drawing that loads stores, loads and stores again to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/tests/FuzzInput.h"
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

// True when the bytes loaded; false when the archive refused them.
bool Carga(CDatosGraficos& motor, const BYTE* data, size_t size) {
  CMemFile file(data, UINT(size));
  try {
    CArchive ar(&file, CArchive::load, 8192);
    motor.Serialize(ar);
    return true;
  } catch (const CArchiveException&) {
  } catch (const CFileException&) {
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto hook = kv::SetMessageBoxHook([](const kv::MessageBoxRequest&) { return IDOK; });
  (void)hook;
  return kv::fuzz::RunInput([&] {
    auto motor = std::make_unique<CDatosGraficos>();
    const std::vector<BYTE> antes = Guarda(*motor);
    const bool cargado = Carga(*motor, data, size);
    if (cad::VersionArchivoDibujo() != cad::kVersionDibujo) std::abort();
    if (!cargado) {
      if (Guarda(*motor) != antes) std::abort();  // a refused file changes nothing
      return;
    }
    const std::vector<BYTE> primero = Guarda(*motor);
    auto otro = std::make_unique<CDatosGraficos>();
    if (!Carga(*otro, primero.data(), primero.size())) std::abort();  // what was stored loads
    if (Guarda(*otro) != primero) std::abort();                        // and stores the same
  });
}
