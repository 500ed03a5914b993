// libFuzzer target: any bytes as a riser-configuration base and as a user price bases file. A base
// that loads is walked, stored and loaded again, and must store to the same bytes. Outside the
// test run; see docs/fuzzing.md.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "Kelvora/Catalogues/bases/ItemBPUser.h"
#include "Kelvora/Catalogues/bases/ItemBasePreciosUser.h"
#include "Kelvora/Catalogues/bases/ItemConfBajante.h"
#include "OstrelaItem/OstrelaItem.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"

namespace {

std::string Lee(const CString& ruta) {
  std::ifstream entrada(kv::NativePath(ruta), std::ios::binary);
  return {std::istreambuf_iterator<char>(entrada), {}};
}

void Recorre(CObList& lista) {
  for (POSITION pos = lista.GetHeadPosition(); pos;) {
    CObject* objeto = lista.GetNext(pos);
    if (auto* conf = dynamic_cast<CItemConfBajante*>(objeto)) {
      for (const CString& componente : conf->m_arrComponentes) {
        int codigo = 0;
        CString tipo, modelo, dim, cp;
        DescomponerCadenaCampos(componente, codigo, tipo, modelo, dim, cp);
      }
      CItemConfBajante copia;
      copia = *conf;
    } else if (auto* base = dynamic_cast<CItemBasePreciosUser*>(objeto)) {
      CItemBasePreciosUser copia;
      copia = *base;
    }
  }
}

// Loads the file as a base of one class; one that loads must store, load and store to the same bytes.
void Prueba(const CString& archivo, const CString& copia, const CRuntimeClass* clase) {
  CObList lista;
  if (!ucCargarBase(archivo, lista, clase)) return;
  Recorre(lista);
  if (!ucSalvarBase(copia, lista, 0)) std::abort();
  const std::string primera = Lee(copia);
  CObList otra;
  if (!ucCargarBase(copia, otra, clase) || !ucSalvarBase(copia, otra, 0) || Lee(copia) != primera) {
    std::fputs("a base that loads does not store back to the same bytes\n", stderr);
    std::abort();
  }
  ucLimpiarBase(lista);
  ucLimpiarBase(otra);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const CString archivo = kv::CreateTempFile(CString(), "kvfuzz");
  static const CString copia = kv::CreateTempFile(CString(), "kvfuzz");
  {
    std::ofstream salida(kv::NativePath(archivo), std::ios::binary | std::ios::trunc);
    salida.write(reinterpret_cast<const char*>(data), std::streamsize(size));
  }
  Prueba(archivo, copia, RUNTIME_CLASS(CItemConfBajante));
  Prueba(archivo, copia, RUNTIME_CLASS(CItemBasePreciosUser));
  return 0;
}
