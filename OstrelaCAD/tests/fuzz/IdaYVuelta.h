#pragma once
// The round trip the engine's readers are fuzzed with: any bytes either load into a new engine, or
// end in the archive's errors with the engine and the drawing-version global as they were (never a
// crash, a leak or another exception); what loads writes, loads into a fresh engine and writes
// again to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/tests/FuzzInput.h"
#include "Platform/Ui/MessageBox.h"

namespace cadfuzz {

// escribe(motor) gives the bytes; lee(motor, datos, tamano) reads them and throws the archive's errors.
template <typename Escribe, typename Lee>
int IdaYVuelta(const uint8_t* data, size_t size, Escribe escribe, Lee lee) {
  static const auto hook = kv::SetMessageBoxHook([](const kv::MessageBoxRequest&) { return IDOK; });
  (void)hook;
  auto leido = [&](CDatosGraficos& motor, const BYTE* datos, size_t tamano) {
    try {
      lee(motor, datos, tamano);
      return true;
    } catch (const CArchiveException&) {
    } catch (const CFileException&) {
    }
    return false;
  };
  return kv::fuzz::RunInput([&] {
    auto motor = std::make_unique<CDatosGraficos>();
    const std::vector<BYTE> antes = escribe(*motor);
    const bool cargado = leido(*motor, data, size);
    if (cad::VersionArchivoDibujo() != cad::kVersionDibujo) std::abort();
    if (!cargado) {
      if (escribe(*motor) != antes) std::abort();  // refused bytes change nothing
      return;
    }
    const std::vector<BYTE> primero = escribe(*motor);
    auto otro = std::make_unique<CDatosGraficos>();
    if (!leido(*otro, primero.data(), primero.size())) std::abort();  // what was written reads
    if (escribe(*otro) != primero) std::abort();                       // and writes the same
  });
}

}  // namespace cadfuzz
