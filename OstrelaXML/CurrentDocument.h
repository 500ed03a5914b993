#pragma once
// The one current document of the flat interface and the operations of its exports.
#include <memory>
#include <string>
#include <string_view>

#include "OstrelaXML/HandleTable.h"
#include "OstrelaXML/Loader.h"
#include "OstrelaXML/NombresLeidos.h"

namespace xml {

class CCurrentDocument {
 public:
  bool HasDocument() const { return m_dom != nullptr; }
  const pugi::xml_document* Dom() const { return m_dom ? &m_dom->document : nullptr; }
  // Releases the current document; every handle given out stops naming a node.
  void Release();
  // Replaces the current document (none when dom is null).
  void Adopt(std::unique_ptr<CDomDocument> dom);
  // An empty document holding the processing instruction "xml".
  bool New();
  bool Save(const CString& path) const;

  DWORD FirstChild(DWORD handle);  // handle 0: the document element
  DWORD LastChild(DWORD handle);
  DWORD PreviousSibling(DWORD handle);
  DWORD NextSibling(DWORD handle);
  DWORD Parent(DWORD handle);

  // parent 0: the new element replaces the document element.
  DWORD AppendChild(DWORD parent, const CString& name);
  DWORD AppendChildText(DWORD parent, const CString& name, const CString& text);

  bool SetAttribute(DWORD handle, const CString& name, const CString& value);
  // Windows-1252 text of the attribute; false (out untouched) when the element has none.
  bool GetAttribute(DWORD handle, const char* name, CString& out) const;  // name in Windows-1252

  bool Remove(DWORD handle);
  bool Name(DWORD handle, CString& out) const;
  bool Text(DWORD handle, CString& out) const;
  // The same in the document's UTF-8, as it holds them: empty for no node.
  std::string_view NameView(DWORD handle) const;
  std::string_view TextView(DWORD handle) const;
  bool SetText(DWORD handle, const CString& text);

  const CHandleTable& Handles() const { return m_handles; }

 private:
  // Inline: every walk step and attribute read starts here.
  pugi::xml_node NodeOf(DWORD handle) const { return m_dom ? m_handles.NodeOf(handle) : pugi::xml_node(); }
  // The value of the first attribute named name (in UTF-8) of the element read last, or null:
  // found on from the attribute after the one read last when no name passed is its own, else
  // from the element's first attribute.
  const char* Busca(const char* name) const;
  // A name not there leaves the place of the reads as it was.
  const char* BuscaDesdeElPrimero(const char* name, unsigned bit) const;
  // Any change may free the attribute the next look-up would start from.
  void OlvidaSiguiente() {
    m_leido = 0;
    m_leidoNodo = pugi::xml_node();
    m_leidoElemento = false;
    m_siguiente = pugi::xml_attribute();
    m_pasados.Vacia();  // their names may be freed
  }

  std::unique_ptr<CDomDocument> m_dom;
  CHandleTable m_handles;
  // An element's text in several pieces, joined for the last TextView.
  mutable std::string m_joinedText;
  // Every attribute name and value is ASCII: reads need neither check nor conversion. Cleared by
  // the first edit that writes other letters.
  bool m_asciiAttributes = false;
  // The node read last, by handle (one node, one handle) and node, whether it is an element, the
  // attribute after the one read and the names from the element's first attribute to that one: a
  // record read attribute by attribute in the order it stores them finds each one at the first
  // try, the first of its name unless a name passed is its own, and its handle is resolved once.
  // Only nodes that exist are kept, so a handle not yet given out is never taken for one.
  mutable DWORD m_leido = 0;
  mutable pugi::xml_node m_leidoNodo;
  mutable bool m_leidoElemento = false;
  mutable pugi::xml_attribute m_siguiente;
  mutable NombresLeidos m_pasados;
};

// The library's current document.
CCurrentDocument& Current();

// Number texts of attributes and elements: "%.15f" and "%d" in the C format.
CString FormatDouble(double value);
CString FormatInt(int value);

}  // namespace xml
