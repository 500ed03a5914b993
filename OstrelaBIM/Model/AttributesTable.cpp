/*
 * Keeps heap-allocated attributes in a hash map keyed by id and deletes them in RemoveAll, which
 * the destructor also calls. The three setters share one template that changes an entry or files a
 * new one; the three getters look up through Find and leave the kind check to the attribute.
 * ReadXml goes through the same setters, so loaded values obey the same rules as set ones. Map
 * order is arbitrary, so the tree listing goes through GetSortedArray first.
 */
#include "OstrelaBIM/Model/AttributesTable.h"

#include "OstrelaBIM/Model/Attribute.h"
#include "OstrelaXML/OstrelaXML.h"

IMPLEMENT_DYNCREATE(CAttributesTable, CObject)

namespace {

constexpr UINT kHashBuckets = 17;
constexpr int kAttributesImage = 5;

// Sets an existing attribute through its own kind's setter, or files a new one of the call's kind.
template <typename Kind, typename Value, typename Setter>
int SetAttribute(CMap<int, int, CAttribute*, CAttribute*&>& map, int id, const Value& value, Setter setter) {
  // Lookup only reads; indexing the map with a missing id would file a null entry, which the loops
  // below would dereference.
  CAttribute* attribute = nullptr;
  if (map.Lookup(id, attribute)) {
    (attribute->*setter)(value);
    return 1;
  }
  map[id] = new Kind(id, value);
  return 1;
}

}  // namespace

CAttributesTable::CAttributesTable() { m_attributes.InitHashTable(kHashBuckets); }

CAttributesTable::~CAttributesTable() { RemoveAll(); }

void CAttributesTable::RemoveAll() {
  int id = 0;
  CAttribute* attribute = nullptr;
  // Deleting the values leaves the map's own nodes intact, so the position stays valid; the
  // dangling pointers go when the map is emptied after the loop.
  for (POSITION pos = m_attributes.GetStartPosition(); pos;) {
    m_attributes.GetNextAssoc(pos, id, attribute);
    delete attribute;
  }
  m_attributes.RemoveAll();
}

int CAttributesTable::SetString(int id, const CString& text) {
  if (text.IsEmpty()) return 0;
  return SetAttribute<CAttributeString>(m_attributes, id, text, &CAttribute::SetStringValue);
}

int CAttributesTable::SetDouble(int id, const double& value) {
  return SetAttribute<CAttributeDouble>(m_attributes, id, value, &CAttribute::SetDoubleValue);
}

int CAttributesTable::SetLong(int id, const LONG& value) {
  return SetAttribute<CAttributeLong>(m_attributes, id, value, &CAttribute::SetLongValue);
}

CAttribute* CAttributesTable::Find(int id) const {
  CAttribute* attribute = nullptr;
  return m_attributes.Lookup(id, attribute) ? attribute : nullptr;
}

int CAttributesTable::GetSortedArray(CObArray& out) const {
  int added = 0;
  int id = 0;
  CAttribute* attribute = nullptr;
  // An attribute goes before the first one in out with a greater id: with 2 and 9 present, 5 stops
  // at 9 and lands at index 1. This needs out in ascending order on entry; nulls and objects of
  // other classes are stepped over. The pointers still belong to the table and die with RemoveAll.
  for (POSITION pos = m_attributes.GetStartPosition(); pos; ++added) {
    m_attributes.GetNextAssoc(pos, id, attribute);
    INT_PTR at = 0;
    for (; at < out.GetSize(); ++at) {
      const CObject* present = out[at];
      if (present && present->IsKindOf(RUNTIME_CLASS(CAttribute)) &&
          static_cast<const CAttribute*>(present)->GetId() > id)
        break;
    }
    out.InsertAt(at, attribute);
  }
  return added;
}

int CAttributesTable::GetString(int id, CString& out) const {
  const CAttribute* attribute = Find(id);
  return attribute ? attribute->GetStringValue(out) : 0;
}

int CAttributesTable::GetLong(int id, LONG& out) const {
  const CAttribute* attribute = Find(id);
  return attribute ? attribute->GetLongValue(out) : 0;
}

int CAttributesTable::GetDouble(int id, double& out) const {
  const CAttribute* attribute = Find(id);
  return attribute ? attribute->GetDoubleValue(out) : 0;
}

int CAttributesTable::WriteXml(DWORD parentNode) const {
  if (m_attributes.IsEmpty()) return 0;
  const DWORD node = xmlAppendChildNode(parentNode, "AttributesTable");
  if (node == 0) return 0;
  xmlAppendIntAttribute(node, "Count", GetCount());
  int id = 0;
  CAttribute* attribute = nullptr;
  for (POSITION pos = m_attributes.GetStartPosition(); pos;) {
    m_attributes.GetNextAssoc(pos, id, attribute);
    attribute->WriteXml(node);
  }
  return 1;
}

int CAttributesTable::ReadXml(DWORD node) {
  // Emptying comes before the node check, so a null node also leaves the table empty.
  RemoveAll();
  if (node == 0) return 0;
  CString name;
  for (DWORD child = xmlGetFirstChildNode(node); child != 0; child = xmlGetNextSiblingNode(child)) {
    int id = 0;
    if (!xmlGetNodeName(child, name) || !xmlGetIntAttribute(child, "Id", id)) continue;
    if (name == "StringAttribute") {
      CString value;
      // SetString refuses an empty text, so such an element files nothing.
      if (xmlGetTextAttribute(child, "Value", value)) SetString(id, value);
    } else if (name == "DoubleAttribute") {
      double value = 0.0;
      if (xmlGetFloatAttribute(child, "Value", value)) SetDouble(id, value);
    } else if (name == "IntAttribute") {
      int value = 0;
      if (xmlGetIntAttribute(child, "Value", value)) SetLong(id, value);
    }
  }
  return 1;
}

InfoTreeItem CAttributesTable::AddToTree(IInfoTreeSink& tree, InfoTreeItem parent) const {
  if (m_attributes.IsEmpty()) return 0;
  const InfoTreeItem item = tree.InsertItem("Atributos", kAttributesImage, parent);
  CObArray sorted;
  GetSortedArray(sorted);
  for (INT_PTR i = 0; i < sorted.GetSize(); ++i) static_cast<const CAttribute*>(sorted[i])->AddToTree(tree, item);
  return item;
}
