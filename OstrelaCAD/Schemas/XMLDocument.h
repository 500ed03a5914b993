#pragma once
// The library's own XML document: the file's element tree as the node classes of the XML library,
// copied one to one in both directions with no filter, sorting or captions. Schemas write their
// item trees through it.
#include "OstrelaXML/XMLNode.h"
#include "Platform/Core/String.h"

namespace cad {

// Results in the DOM's terms: 0 success, E_FAIL otherwise.
inline constexpr long kXMLCorrecto = 0;
inline constexpr long kXMLFallo = long(0x80004005u);

class CXMLDocument {
 public:
  CXMLDocument() = default;
  CXMLDocument(const CXMLDocument&) = delete;
  CXMLDocument& operator=(const CXMLDocument&) = delete;
  virtual ~CXMLDocument() { m_root.RemoveAll(); }

  // Replaces the tree by the file's. White space is kept, so an element has a text only when its
  // single child node is text (or an element with text); only element children are copied.
  // A missing, unreadable, malformed (a second document element or an attribute named twice
  // included) or too deeply nested file leaves the tree empty.
  long Load(const CString& path);
  // Writes the tree without a declaration, in UTF-8, over the file atomically. A name that is no
  // XML name fails without a file; a file that cannot be written shows "No es posible guardar el
  // archivo" and keeps the old one. Both fail.
  long Save(const CString& path);

  CXMLNode m_root;
  CString m_path;
};

}  // namespace cad
