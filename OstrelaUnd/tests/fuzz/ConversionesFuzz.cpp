// libFuzzer target of the units reader: any bytes as a conversion file, then every conversion and
// decimal count between the units of each magnitude read.
#include <algorithm>
#include <cstdint>
#include <string>

#include "OstrelaUnd/BaseUnidades.h"
#include "Platform/Core/tests/FuzzInput.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr std::size_t kUnidadesProbadas = 16;  // per magnitude, enough to reach every pairing rule

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto hook = kv::SetMessageBoxHook([](const kv::MessageBoxRequest&) { return IDOK; });
  (void)hook;
  return kv::fuzz::RunInput([&] {
    CBaseUnidades base;
    if (!base.CargaConversiones(kv::fuzz::WriteFile("Convert.xml", data, size).c_str())) return;
    for (const auto& magnitud : base.m_magnitudes) {
      const std::size_t n = std::min(magnitud->m_unidades.size(), kUnidadesProbadas);
      for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) {
          const CUnidad& de = *magnitud->m_unidades[i];
          const CUnidad& a = *magnitud->m_unidades[j];
          ConvierteUnidad(1234.5, de, a);
          DecimalesUnidad(de, a, 2);
          base.Convertir(-7, de.m_simbolo, a.m_simbolo, magnitud->m_tipo);
        }
    }
  });
}
