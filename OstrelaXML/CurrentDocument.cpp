/*
 * Runs the flat interface's one current document on a pugixml tree. Callers hold numeric handles,
 * which the handle table maps to nodes, and pass Windows-1252 text, while the tree holds UTF-8.
 * Attribute reads keep a cursor on the node read last, so edits drop it through OlvidaSiguiente
 * before they touch the tree, and nodes about to be removed have their handles forgotten first.
 */
#include "OstrelaXML/CurrentDocument.h"

#include <cstring>
#include <string_view>

#include "Platform/Core/Encoding.h"
#include "Platform/Core/Shell.h"

namespace xml {
namespace {

// Names the DOM gives nodes that have none of their own.
const char* KindName(pugi::xml_node node) {
  // Null makes Name and NameView fall back on the node's own name, as for elements and processing
  // instructions.
  switch (node.type()) {
    case pugi::node_pcdata: return "#text";
    case pugi::node_cdata: return "#cdata-section";
    case pugi::node_comment: return "#comment";
    case pugi::node_document: return "#document";
    default: return nullptr;
  }
}

}  // namespace

CCurrentDocument& Current() {
  static CCurrentDocument document;
  return document;
}

void CCurrentDocument::Release() {
  // The cursor and the handles refer to nodes inside m_dom, so both are emptied before the tree is
  // freed.
  OlvidaSiguiente();
  m_handles.Reset();
  m_dom.reset();
}

void CCurrentDocument::Adopt(std::unique_ptr<CDomDocument> dom) {
  Release();
  m_dom = std::move(dom);
  // Read through m_dom, since dom was moved from above; without a document the flag is false.
  m_asciiAttributes = m_dom && m_dom->asciiAttributes;
}

bool CCurrentDocument::New() {
  auto dom = std::make_unique<CDomDocument>();
  pugi::xml_node instruction = dom->document.append_child(pugi::node_pi);
  instruction.set_name("xml");
  instruction.set_value("version='1.0' encoding='utf-8'");
  // True because there are no attributes yet: the instruction's text is a node value. SetAttribute
  // clears the flag when needed.
  dom->asciiAttributes = true;
  Adopt(std::move(dom));
  return true;
}

bool CCurrentDocument::Save(const CString& path) const {
  if (!m_dom) return false;
  std::string bytes = Serialize(*m_dom, pugi::format_raw);
  return kv::WriteFileAtomically(path, std::vector<BYTE>(bytes.begin(), bytes.end()));
}

DWORD CCurrentDocument::FirstChild(DWORD handle) {
  if (!m_dom) return 0;
  // Goes straight to the element, past the instruction or comments before it; other handles give
  // the first child of whatever kind.
  if (handle == 0) return m_handles.HandleOf(m_dom->document.document_element());
  return m_handles.HandleOf(NodeOf(handle).first_child());
}

// pugixml answers calls on a null node with a null node, so a handle that names nothing needs no
// check here or in the steps below.
DWORD CCurrentDocument::LastChild(DWORD handle) { return m_handles.HandleOf(NodeOf(handle).last_child()); }

DWORD CCurrentDocument::PreviousSibling(DWORD handle) { return m_handles.HandleOf(NodeOf(handle).previous_sibling()); }

DWORD CCurrentDocument::NextSibling(DWORD handle) { return m_handles.HandleOf(NodeOf(handle).next_sibling()); }

DWORD CCurrentDocument::Parent(DWORD handle) { return m_handles.HandleOf(NodeOf(handle).parent()); }

DWORD CCurrentDocument::AppendChild(DWORD parentHandle, const CString& name) {
  OlvidaSiguiente();
  if (!m_dom) return 0;
  std::string utf8 = name.ToUtf8();
  // Checked before the old document element is removed, so a refused name changes nothing.
  if (!IsValidName(utf8)) return 0;
  pugi::xml_node parent;
  if (parentHandle == 0) {
    parent = m_dom->document;
    if (pugi::xml_node element = m_dom->document.document_element()) {
      // The handles go while the subtree can still be walked; remove_child frees it.
      m_handles.ForgetSubtree(element, true);
      parent.remove_child(element);
    }
  } else {
    parent = NodeOf(parentHandle);
    // A document holds one element: a second would make a file no reader accepts.
    if (parent.type() == pugi::node_document && m_dom->document.document_element()) return 0;
  }
  // Also refuses a handle that names no node, whose type is node_null.
  if (parent.type() != pugi::node_element && parent.type() != pugi::node_document) return 0;
  return m_handles.HandleOf(parent.append_child(utf8.c_str()));
}

DWORD CCurrentDocument::AppendChildText(DWORD parent, const CString& name, const CString& text) {
  DWORD handle = AppendChild(parent, name);
  // The handle is returned whatever SetText answers: it tells that the element was added.
  if (handle) SetText(handle, text);
  return handle;
}

bool CCurrentDocument::SetAttribute(DWORD handle, const CString& name, const CString& value) {
  OlvidaSiguiente();
  pugi::xml_node node = NodeOf(handle);
  std::string utf8 = name.ToUtf8();
  if (node.type() != pugi::node_element || !IsValidName(utf8)) return false;
  std::string utf8Value = value.ToUtf8();
  // Edits can only clear the flag: after one value such as "Presión", reads check and convert
  // until another document is adopted.
  m_asciiAttributes = m_asciiAttributes && IsAscii(utf8) && IsAscii(utf8Value);
  // An existing attribute is overwritten in place and keeps its position; a new one goes last.
  pugi::xml_attribute attribute = node.attribute(utf8.c_str());
  if (!attribute) attribute = node.append_attribute(utf8.c_str());
  return attribute.set_value(utf8Value.c_str());
}

// With attributes A, B and C, once B is read m_siguiente is C, so asking for C succeeds at the
// first step. Asking for A, a name already passed, goes back to the first attribute. On a node's
// first read m_siguiente is null, the loop ends at once and the look-up also starts from the
// beginning.
const char* CCurrentDocument::Busca(const char* name) const {
  // No attribute has an empty name, which the bit needs.
  if (!name[0]) return nullptr;
  const unsigned bit = NombresLeidos::Bit(name);
  // If the name was already passed, a match further on would be a later duplicate, not the first
  // of its name.
  if (!m_pasados.Tiene(name, bit)) {
    // On from the attribute after the one read last, noting the names passed: the first found is
    // the first of its name.
    const NombresLeidos::Marca before = m_pasados.Marcado();
    for (pugi::xml_attribute a = m_siguiente;; a = a.next_attribute()) {
      const char* own = a.name();  // "" past the last attribute
      if (!own[0]) break;
      const unsigned ownBit = NombresLeidos::Bit(own);
      m_pasados.Anade(own, ownBit);
      // Equal names have equal bits, so strcmp runs only when the bits agree.
      if (ownBit == bit && std::strcmp(own, name) == 0) {
        m_siguiente = a.next_attribute();
        return a.value();
      }
    }
    // m_siguiente has not moved, so the names noted on the way must go too, or the two would
    // disagree.
    m_pasados.Vuelve(before);
  }
  return BuscaDesdeElPrimero(name, bit);
}

const char* CCurrentDocument::BuscaDesdeElPrimero(const char* name, unsigned bit) const {
  const pugi::xml_attribute found = m_leidoNodo.attribute(name);
  if (!found) return nullptr;
  // Emptied only after a hit, then rebuilt with the names from the first attribute to the one
  // found.
  m_pasados.Vacia();
  for (pugi::xml_attribute a = m_leidoNodo.first_attribute(); a != found; a = a.next_attribute()) {
    const char* own = a.name();
    m_pasados.Anade(own, NombresLeidos::Bit(own));
  }
  // Keeps the attribute's own name, not the text asked for, which may be a converted temporary of
  // GetAttribute.
  m_pasados.Anade(found.name(), bit);
  m_siguiente = found.next_attribute();
  return found.value();
}

bool CCurrentDocument::GetAttribute(DWORD handle, const char* name, CString& out) const {
  // Handle 0 equals an emptied m_leido, skips this block and fails at the element check below.
  if (handle != m_leido) {
    pugi::xml_node node = NodeOf(handle);
    const pugi::xml_node_type type = node.type();
    if (type == pugi::node_null) return false;
    m_leido = handle;
    m_leidoNodo = node;
    m_leidoElemento = type == pugi::node_element;
    m_siguiente = pugi::xml_attribute();
    m_pasados.Vacia();
  }
  if (!m_leidoElemento) return false;
  if (!name) name = "";
  // With ASCII attributes a name in other letters matches none as it stands, and a value is its
  // own Windows-1252 text.
  const bool ascii = m_asciiAttributes;
  const char* value = ascii || IsAscii(name) ? Busca(name) : Busca(kv::Cp1252ToUtf8(name).c_str());
  if (!value) return false;
  const std::size_t length = std::strlen(value);
  if (ascii || IsAscii(std::string_view(value, length))) {
    // Cleared and appended: into the room the text already has, without assign's overlap checks.
    out.str().clear();
    out.str().append(value, length);
  } else {
    out = CString(kv::Utf8ToCp1252(std::string_view(value, length)));
  }
  return true;
}

bool CCurrentDocument::Remove(DWORD handle) {
  OlvidaSiguiente();
  pugi::xml_node node = NodeOf(handle);
  pugi::xml_node parent = node.parent();
  // The document node has no parent, so it cannot be removed.
  if (!node || !parent) return false;
  m_handles.ForgetSubtree(node, true);
  return parent.remove_child(node);
}

bool CCurrentDocument::Name(DWORD handle, CString& out) const {
  pugi::xml_node node = NodeOf(handle);
  if (!node) return false;
  const char* kind = KindName(node);
  kv::Utf8ToCp1252(kind ? kind : node.name(), out.str());
  return true;
}

bool CCurrentDocument::Text(DWORD handle, CString& out) const {
  pugi::xml_node node = NodeOf(handle);
  if (!node) return false;
  // Other kinds, such as text and comments, give their own value.
  const bool joined = node.type() == pugi::node_element || node.type() == pugi::node_document;
  kv::Utf8ToCp1252(joined ? JoinedText(node) : std::string_view(node.value()), out.str());
  return true;
}

std::string_view CCurrentDocument::NameView(DWORD handle) const {
  pugi::xml_node node = NodeOf(handle);
  if (!node) return {};
  const char* kind = KindName(node);
  return kind ? kind : node.name();
}

std::string_view CCurrentDocument::TextView(DWORD handle) const {
  pugi::xml_node node = NodeOf(handle);
  if (!node) return {};
  if (node.type() != pugi::node_element && node.type() != pugi::node_document) return node.value();
  // Mostly one piece of text and nothing else, which the document holds as it is.
  const pugi::xml_node first = node.first_child();
  const auto isText = [](pugi::xml_node child) {
    return child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata;
  };
  if (!first) return {};
  if (isText(first) && !first.next_sibling()) return first.value();
  // Kept in a member because the returned view points into it; the next joined text overwrites it,
  // so a caller must use or copy the view before then.
  m_joinedText = JoinedText(node);
  return m_joinedText;
}

bool CCurrentDocument::SetText(DWORD handle, const CString& text) {
  OlvidaSiguiente();
  pugi::xml_node node = NodeOf(handle);
  if (!node) return false;
  std::string utf8 = text.ToUtf8();
  // pugixml refuses a value for kinds that hold none, such as the document node, and the result is
  // false.
  if (node.type() != pugi::node_element) return node.set_value(utf8.c_str());
  // False here, true in Remove: the element itself stays and only its content goes.
  m_handles.ForgetSubtree(node, false);
  while (pugi::xml_node child = node.first_child()) node.remove_child(child);
  // Empty text leaves the element without children rather than with an empty text node.
  return utf8.empty() || node.append_child(pugi::node_pcdata).set_value(utf8.c_str());
}


CString FormatDouble(double value) {
  CString text;
  // Fixed decimals: 0.1 becomes 0.100000000000000, and 1e-16 is written as zero.
  text.Format("%.15f", value);
  return text;
}

CString FormatInt(int value) {
  CString text;
  text.Format("%d", value);
  return text;
}


}  // namespace xml
