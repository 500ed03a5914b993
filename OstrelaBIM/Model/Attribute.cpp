/*
 * Implements the text, floating-point and integer attributes, each overriding the setter and
 * getter of its own kind. For XML, the shared base creates the element and writes the id, and the
 * kind then adds its value. For the tree, the base supplies the label and the kind formats the
 * value after it.
 */
#include "OstrelaBIM/Model/Attribute.h"

#include "OstrelaBIM/Geometry/NumberText.h"
#include "OstrelaXML/OstrelaXML.h"

IMPLEMENT_DYNCREATE(CAttribute, CObject)
IMPLEMENT_DYNCREATE(CAttributeString, CAttribute)
IMPLEMENT_DYNCREATE(CAttributeDouble, CAttribute)
IMPLEMENT_DYNCREATE(CAttributeLong, CAttribute)

namespace {

constexpr int kAttributeImage = 100;

struct KnownName {
  int id;
  const char* name;
};

constexpr KnownName kKnownNames[] = {
    {101, "ID"},   {102, "IfcGUID"}, {103, "Clase"},   {104, "Clase Tipo"}, {504, "Tipo"},
    {505, "Fuente"}, {506, "Función"}, {507, "Nombre"}, {508, "Material"},
};

InfoTreeItem InsertLine(IInfoTreeSink& tree, InfoTreeItem parent, const CString& text) {
  return tree.InsertItem(text, kAttributeImage, parent);
}

}  // namespace

CString CAttribute::GetName() const {
  // The table is searched first and the number is the fallback: 507 gives "Nombre", while 600,
  // which is not listed, gives "600".
  for (const KnownName& known : kKnownNames) {
    if (known.id == m_id) return known.name;
  }
  CString text;
  text.Format("%d", m_id);
  return text;
}

DWORD CAttribute::AppendElement(DWORD parent, const char* name) const {
  // A node of 0 means that the element could not be created. It is returned without writing the
  // id, and each WriteXml then stops before adding a value.
  const DWORD node = xmlAppendChildNode(parent, name);
  if (node != 0) xmlAppendIntAttribute(node, "Id", m_id);
  return node;
}

int CAttributeString::SetStringValue(const CString& value) {
  m_value = value;
  return 1;
}

int CAttributeString::GetStringValue(CString& out) const {
  out = m_value;
  return 1;
}

int CAttributeString::WriteXml(DWORD parent) const {
  const DWORD node = AppendElement(parent, "StringAttribute");
  if (node == 0) return 0;
  xmlAppendTextAttribute(node, "Value", m_value);
  return 1;
}

InfoTreeItem CAttributeString::AddToTree(IInfoTreeSink& tree, InfoTreeItem parent) const {
  CString text;
  // The string returned by GetName lives until the end of this statement, so its pointer stays
  // valid during the formatting.
  text.Format("%s: \"%s\"", GetName().GetString(), m_value.GetString());
  return InsertLine(tree, parent, text);
}

int CAttributeDouble::SetDoubleValue(double value) {
  m_value = value;
  return 1;
}

int CAttributeDouble::GetDoubleValue(double& out) const {
  out = m_value;
  return 1;
}

int CAttributeDouble::WriteXml(DWORD parent) const {
  const DWORD node = AppendElement(parent, "DoubleAttribute");
  if (node == 0) return 0;
  xmlAppendFloatAttribute(node, "Value", m_value);
  return 1;
}

InfoTreeItem CAttributeDouble::AddToTree(IInfoTreeSink& tree, InfoTreeItem parent) const {
  CString text;
  // The tree shows formatted text, while WriteXml passes on the stored number itself.
  text.Format("%s: %s", GetName().GetString(), geo::FormatNumber(m_value, 15, 3).GetString());
  return InsertLine(tree, parent, text);
}

int CAttributeLong::SetLongValue(LONG value) {
  m_value = value;
  return 1;
}

int CAttributeLong::GetLongValue(LONG& out) const {
  out = m_value;
  return 1;
}

int CAttributeLong::WriteXml(DWORD parent) const {
  const DWORD node = AppendElement(parent, "IntAttribute");
  if (node == 0) return 0;
  xmlAppendIntAttribute(node, "Value", m_value);
  return 1;
}

InfoTreeItem CAttributeLong::AddToTree(IInfoTreeSink& tree, InfoTreeItem parent) const {
  CString text;
  // The cast makes the argument the long that %ld expects, whatever type LONG stands for.
  text.Format("%s: %ld", GetName().GetString(), long(m_value));
  return InsertLine(tree, parent, text);
}
