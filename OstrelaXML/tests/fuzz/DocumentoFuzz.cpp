// libFuzzer target of the XML reader and the update merge: the bytes up to the first NUL are an
// XML file, the rest its update file beside it. The document opens with the merge as the flat
// interface does, every node and attribute is read through the handles, its name and text also
// through the views readers of large files take (which must hold the copies' text in UTF-8), and it
// is saved again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "OstrelaXML/OstrelaXML.h"
#include "Platform/Core/Encoding.h"
#include "Platform/Core/tests/FuzzInput.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr int kProfundidadRecorrido = 64;  // the walk stops there; the reader bounds the rest

void CompruebaVista(std::string_view vista, const CString& copia, const char* que) {
  if (kv::Utf8ToCp1252(vista) == copia.str()) return;
  std::fprintf(stderr, "the %s view differs from its copy\n", que);
  std::abort();
}

void Recorre(DWORD nodo, int profundidad) {
  CString texto;
  xmlGetNodeName(nodo, texto);
  CompruebaVista(xmlGetNodeNameView(nodo), texto, "name");
  xmlGetNodeText(nodo, texto);
  CompruebaVista(xmlGetNodeTextView(nodo), texto, "text");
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
