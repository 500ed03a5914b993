#pragma once
// The current XML document's elements as the site's readers walk them: each child element with its
// name (prefix included), and a node's text.
#include "OstrelaXML/OstrelaXML.h"

// visit(name, child) for each child of node, in document order.
template <typename Visit>
void ForEachChildElement(DWORD node, const Visit& visit) {
  CString name;  // one buffer for every child's name
  for (DWORD child = xmlGetFirstChildNode(node); child; child = xmlGetNextSiblingNode(child))
    if (xmlGetNodeName(child, name)) visit(name, child);
}

// Empty for no node.
inline CString NodeText(DWORD node) {
  CString text;
  if (node) xmlGetNodeText(node, text);
  return text;
}
