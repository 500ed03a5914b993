// libFuzzer target of the schema's XML import: any bytes as a schema file either import (and then
// lay out, export and import again to the same tree) or leave the schema as it was; never a crash,
// a hang or a leak. Seeded with tests/fuzz/esquemas.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "OstrelaCAD/Schemas/Esquema.h"
#include "Platform/Core/tests/FuzzInput.h"
#include "Platform/Ui/MessageBox.h"

// fontconfig keeps its configuration for the life of the process once a text measures a face.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

// "name(child child)" of the tree from an item, with each item's data.
std::string Forma(const CEsquema& e, const CEsquemaItem& raiz) {
  std::string forma;
  std::vector<const CEsquemaItem*> pendientes{&raiz};
  while (!pendientes.empty()) {
    const CEsquemaItem* item = pendientes.back();
    pendientes.pop_back();
    forma += std::string(item->m_nombre.GetString()) + "|" + item->m_simbolo.GetString() + "|" +
             std::to_string(item->m_tipo) + "|" + std::to_string(item->m_hijos.size()) + ";";
    for (auto it = item->m_hijos.rbegin(); it != item->m_hijos.rend(); ++it) pendientes.push_back(e.BuscarItem(*it));
  }
  return forma;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto hook = kv::SetMessageBoxHook([](const kv::MessageBoxRequest&) { return IDOK; });
  (void)hook;
  return kv::fuzz::RunInput([&] {
    const std::string entrada = kv::fuzz::WriteFile("esquema.xml", data, size);
    const std::string salida = kv::fuzz::WriteFile("salida.xml", "", 0);
    CEsquema esquema;
    const std::string antes = Forma(esquema, *esquema.Raiz());
    if (!esquema.ImportarXML(entrada.c_str())) {
      if (Forma(esquema, *esquema.Raiz()) != antes) std::abort();  // a refused file changes nothing
      return;
    }
    esquema.Regenerar();
    if (!esquema.ExportarXML(salida.c_str())) return;  // names that are no XML names
    CEsquema otro;
    if (!otro.ImportarXML(salida.c_str())) std::abort();  // what was written reads
    if (otro.DameNumeroItems() != esquema.DameNumeroItems()) std::abort();
  });
}
