// libFuzzer target: any bytes as a price-code database image, the way the price-code dialog's
// import loads one, then price codes resolved against what it loaded. Outside the test run; see
// OstrelaFIE/CMakeLists.txt (KV_BUILD_FUZZ).
#include <cstddef>
#include <cstdint>

#include "OstrelaFIE/Fiebdc/Fiebdc.h"
#include "OstrelaFIE/Fiebdc/ResolutorPrecios.h"
#include "Platform/Core/Archive.h"

namespace {

// Messages of refused texts go nowhere.
class SinAvisos : public fie::IAvisos {
 public:
  void Muestra(const CString&) override {}
  bool PreguntaSiNo(const CString&) override { return false; }
  std::unique_ptr<fie::IProgreso> CreaProgreso(const char*, const CString&) override { return nullptr; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static SinAvisos avisos;
  fie::AsignaAvisos(&avisos);
  CMemFile file(data, UINT(size));
  CFiebdc codes;
  try {
    CArchive ar(&file, CArchive::load);
    codes.Serialize(ar);
  } catch (const CException&) {
    return 0;  // a damaged image is refused; only a crash or a leak is a finding
  }
  fie::CResolutorPrecios resolutor(codes);
  fie::PrecioResuelto price;
  for (const char* text : {"Muro de ladrillo", "Muro de ladrillo|M01|Muro de fábrica", "Muro de ladrillo|M01",
                           "Conceptos de Ostrela", "Otro|OSTRELA|Con resumen largo"})
    for (unsigned unit : {0u, 1u})
      resolutor.ResuelveCodigoPrecio(text, unit, 0, price);
  if (!codes.conceptos.Registros().empty())
    resolutor.CambiaCodigo(codes.conceptos.Registros().begin()->first, "NUEVO");
  return 0;
}
