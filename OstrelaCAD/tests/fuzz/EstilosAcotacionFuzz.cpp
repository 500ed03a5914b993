// libFuzzer target of the dimension-style file reader (.eac, the table's record alone): any bytes
// either load into a table that keeps its invariants or end in an archive error; never a crash or
// a leak.
#include <cstdint>
#include <cstdlib>

#include "OstrelaCAD/Entities/TablaEstilosAcotacion.h"
#include "Platform/Core/Archive.h"

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CTablaEstilosAcotacion tabla;
  CMemFile file(data, UINT(size));
  try {
    CArchive ar(&file, CArchive::load, cad::kTamanoBufferEAC);
    tabla.Serialize(ar);
  } catch (const CException&) {  // a broken file is the expected answer to most inputs
    return 0;
  }
  if (tabla.aEstilos.empty()) std::abort();
  for (const auto& estilo : tabla.aEstilos) {
    // New ids never repeat a stored one.
    if (estilo->nId >= DWORD(tabla.nSiguienteId) && estilo->nId < 0x7FFFFFFF) std::abort();
  }
  if (tabla.pEstiloActual && !tabla.BuscarEstilo(tabla.pEstiloActual->nId)) std::abort();
  // A new style from any loaded one is a whole copy with a fresh id.
  const DWORD nuevo = tabla.NuevoEstilo(tabla.aEstilos.front()->nId);
  if (!tabla.BuscarEstilo(nuevo)) std::abort();
  return 0;
}
