#include "OstrelaCAD/Schemas/XMLDocument.h"

#include <algorithm>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "OstrelaXML/XMLText.h"
#include "Platform/Core/Encoding.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/MessageBox.h"

namespace cad {
namespace {

CString DesdeDom(const char* utf8) { return CString(kv::Utf8ToCp1252(utf8)); }

// The element's name, attributes in document order and, with a single child node and no
// attribute, the text of everything below it.
void LeeElemento(pugi::xml_node elemento, CXMLNode& nodo) {
  nodo.m_name = DesdeDom(elemento.name());
  const bool unHijo = elemento.first_child() && !elemento.first_child().next_sibling();
  if (unHijo && !elemento.first_attribute()) nodo.m_text = CString(kv::Utf8ToCp1252(xml::JoinedText(elemento)));
  for (pugi::xml_attribute a = elemento.first_attribute(); a; a = a.next_attribute())
    nodo.m_attributes.push_back(std::make_unique<CXMLAttribute>(DesdeDom(a.name()), DesdeDom(a.value())));
}

// Element children only, walked with a stack of pending pairs (the file's nesting is bounded).
void LeeArbol(pugi::xml_node raiz, CXMLNode& destino) {
  std::vector<std::pair<pugi::xml_node, CXMLNode*>> pendientes{{raiz, &destino}};
  while (!pendientes.empty()) {
    auto [elemento, nodo] = pendientes.back();
    pendientes.pop_back();
    LeeElemento(elemento, *nodo);
    std::vector<std::pair<pugi::xml_node, CXMLNode*>> hijos;
    for (pugi::xml_node hijo = elemento.first_child(); hijo; hijo = hijo.next_sibling()) {
      if (hijo.type() != pugi::node_element) continue;
      auto* nuevo = new CXMLNode;
      nuevo->m_parent = nodo;
      nodo->m_children.push_back(nuevo);
      hijos.emplace_back(hijo, nuevo);
    }
    pendientes.insert(pendientes.end(), hijos.rbegin(), hijos.rend());
  }
}

// An element that names an attribute twice, which the parse takes and a well-formed file never has.
bool AtributoRepetido(pugi::xml_node elemento) {
  if (!elemento.first_attribute() || !elemento.first_attribute().next_attribute()) return false;
  std::vector<std::string_view> nombres;
  for (pugi::xml_attribute a = elemento.first_attribute(); a; a = a.next_attribute()) nombres.emplace_back(a.name());
  std::sort(nombres.begin(), nombres.end());
  return std::adjacent_find(nombres.begin(), nombres.end()) != nombres.end();
}

// What the parse lets through but makes a file malformed: a second document element, or an
// element naming an attribute twice.
bool BienFormado(pugi::xml_document& dom) {
  int elementos = 0;
  for (pugi::xml_node n = dom.first_child(); n; n = n.next_sibling()) elementos += n.type() == pugi::node_element;
  if (elementos != 1) return false;
  struct Recorrido : pugi::xml_tree_walker {
    bool for_each(pugi::xml_node& nodo) override { return !(repetido = AtributoRepetido(nodo)); }
    bool repetido = false;
  } recorrido;
  dom.traverse(recorrido);
  return !recorrido.repetido;
}

bool NombreValido(const CString& nombre, std::string& utf8) {
  utf8 = nombre.ToUtf8();
  return xml::IsValidName(utf8);
}

// Text (also empty), attributes and children of each node in order; false for a name that is
// no XML name.
bool EscribeArbol(pugi::xml_node raiz, const CXMLNode& origen) {
  std::vector<std::pair<pugi::xml_node, const CXMLNode*>> pendientes{{raiz, &origen}};
  std::string nombre;
  while (!pendientes.empty()) {
    auto [elemento, nodo] = pendientes.back();
    pendientes.pop_back();
    if (!nodo->m_text.IsEmpty() && !elemento.append_child(pugi::node_pcdata).set_value(nodo->m_text.ToUtf8().c_str()))
      return false;
    for (const auto& atributo : nodo->m_attributes) {
      if (!NombreValido(atributo->m_name, nombre)) return false;
      // As the DOM's attribute map: a second attribute of a name replaces the first one's value.
      pugi::xml_attribute escrito = elemento.attribute(nombre.c_str());
      if (!escrito) escrito = elemento.append_attribute(nombre.c_str());
      escrito.set_value(atributo->m_value.ToUtf8().c_str());
    }
    std::vector<std::pair<pugi::xml_node, const CXMLNode*>> hijos;
    for (const CXMLNode* hijo : nodo->m_children) {
      if (!NombreValido(hijo->m_name, nombre)) return false;
      hijos.emplace_back(elemento.append_child(nombre.c_str()), hijo);
    }
    pendientes.insert(pendientes.end(), hijos.rbegin(), hijos.rend());
  }
  return true;
}

}  // namespace

long CXMLDocument::Load(const CString& path) {
  m_root.RemoveAll();
  m_root.m_name.Empty();
  m_root.m_text.Empty();
  m_path = path;
  const auto bytes = kv::ReadWholeFile(path);
  if (!bytes) return kXMLFallo;
  std::string texto(bytes->begin(), bytes->end());
  pugi::xml_encoding codificacion = pugi::encoding_auto;
  if (xml::DeclaresWindows1252(*bytes)) {
    texto = kv::Cp1252ToUtf8(texto);
    codificacion = pugi::encoding_utf8;
  }
  pugi::xml_document dom;
  if (!dom.load_buffer(texto.data(), texto.size(), pugi::parse_default | pugi::parse_ws_pcdata, codificacion))
    return kXMLFallo;
  const pugi::xml_node raiz = dom.document_element();
  if (!raiz || !BienFormado(dom) || xml::FirstTooDeep(dom)) return kXMLFallo;
  LeeArbol(raiz, m_root);
  return kXMLCorrecto;
}

long CXMLDocument::Save(const CString& path) {
  pugi::xml_document dom;
  std::string nombre;
  if (!NombreValido(m_root.m_name, nombre)) return kXMLFallo;
  if (!EscribeArbol(dom.append_child(nombre.c_str()), m_root)) return kXMLFallo;
  std::ostringstream salida;
  dom.save(salida, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
  const std::string bytes = salida.str();
  if (kv::WriteFileAtomically(path, std::vector<BYTE>(bytes.begin(), bytes.end()))) return kXMLCorrecto;
  CString mensaje;
  mensaje.Format("No es posible guardar el archivo %s", path.GetString());
  AfxMessageBox(mensaje, MB_OK);
  return kXMLFallo;
}

}  // namespace cad
