// libFuzzer target of the XML reader and the update merge: the bytes up to the first NUL are an
// XML file, the rest its update file beside it. The document opens with the merge as the flat
// interface does, every node and attribute is read through the handles, and it is saved again.
#include <cstdint>
#include <cstring>
#include <string>

#include "OstrelaXML/OstrelaXML.h"
#include "Platform/Core/tests/FuzzInput.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr int kProfundidadRecorrido = 64;  // the walk stops there; the reader bounds the rest

void Recorre(DWORD nodo, int profundidad) {
  CString texto;
  xmlGetNodeName(nodo, texto);
  xmlGetNodeText(nodo, texto);
  double numero = 0;
  int entero = 0;
  xmlGetFloatAttribute(nodo, "id", numero);
  xmlGetIntAttribute(nodo, "version", entero);
  if (profundidad == kProfundidadRecorrido) return;
  for (DWORD hijo = xmlGetFirstChildNode(nodo); hijo; hijo = xmlGetNextSiblingNode(hijo)) Recorre(hijo, profundidad + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto hook = kv::SetMessageBoxHook([](const kv::MessageBoxRequest&) { return IDOK; });
  (void)hook;
  return kv::fuzz::RunInput([&] {
    const auto* fin = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    const size_t largo = fin ? size_t(fin - data) : size;
    const std::string destino = kv::fuzz::WriteFile("datos.xml", data, largo);
    const std::string actualizacion = kv::fuzz::WriteFile("datos.upd", fin ? fin + 1 : data, fin ? size - largo - 1 : 0);
    if (xmlOpenDocument(destino.c_str(), 1)) {
      Recorre(0, 0);
      xmlSaveDocument(kv::fuzz::WriteFile("copia.xml", "", 0).c_str());
    }
  });
}
