// libFuzzer target of the private clipboard block's paste: any bytes paste whole or change
// nothing (the layers, symbols and entities of the drawing stay as they were).
#include <cstdlib>

#include "OstrelaCAD/tests/fuzz/PegadoFuzz.h"
#include "Platform/Core/File.h"

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return cadfuzz::Pegado([&](CDatosGraficos& motor) {
    CMemFile archivo(data, UINT(size));
    motor.PegarDatosPrivados(archivo);
    // What was pasted is whole: every pasted entity is in one layer and its id map.
    for (const auto& capa : motor.m_capas)
      for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;) {
        CEntidad* entidad = capa->m_entidades.GetNext(pos);
        if (entidad->m_capa != capa.get() || motor.BuscaEntidad(entidad->m_id) != entidad) std::abort();
      }
  });
}
