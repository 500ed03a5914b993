// libFuzzer target of the symbol library reader (.sbl): any bytes either import, or end in the
// archive's errors with the collection and the drawing-version global as they were; never a
// crash, a leak or another exception. A library that imports exports, imports into a fresh engine
// and exports again to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "OstrelaCAD/Engine/ArchivoSimbolos.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/tests/FuzzInput.h"
#include "Platform/Ui/MessageBox.h"

// fontconfig keeps its configuration for the life of the process once a text measures a face.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

std::vector<BYTE> Exporta(const CDatosGraficos& motor) { return cad::BytesSBL(motor.ListaSimbolos()); }

bool Importa(CDatosGraficos& motor, const BYTE* data, size_t size) {
  try {
    motor.ImportarSBL(data, size);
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
    const std::vector<BYTE> antes = Exporta(*motor);
    const bool importado = Importa(*motor, data, size);
    if (cad::VersionArchivoDibujo() != cad::kVersionDibujo) std::abort();
    if (!importado) {
      if (Exporta(*motor) != antes) std::abort();  // a refused library adds nothing
      return;
    }
    const std::vector<BYTE> primero = Exporta(*motor);
    auto otro = std::make_unique<CDatosGraficos>();
    if (!Importa(*otro, primero.data(), primero.size())) std::abort();  // what was exported imports
    if (Exporta(*otro) != primero) std::abort();                        // and exports the same
  });
}
