/*
 * Builds, copies, searches, reorders and frees trees of records held by raw child pointers.
 * Ownership rests on one link: a node frees just the children whose m_parent points back to it, so
 * AddChild sets that link, and CopyFrom and RemoveAll test it before a delete. Searches go through
 * the tree recursively and return pointers to live nodes, or null. Moving and sorting only reorder
 * pointers, so a node keeps its address.
 */
#include "OstrelaXML/XMLNode.h"

#include <algorithm>
#include <cmath>

#include "OstrelaXML/XMLText.h"

namespace {

constexpr double kTolerance = 1e-6;

// The pattern "*" accepts any value, the empty one included; an empty pattern accepts just an
// empty value.
bool Matches(const CString& pattern, const CString& value) { return pattern == "*" || pattern == value; }

}  // namespace

void CXMLAttribute::SetValue(short value) { m_value.Format("%d", int(value)); }
void CXMLAttribute::SetValue(LONG value) { m_value.Format("%d", value); }
void CXMLAttribute::SetValue(float value) { m_value.Format("%f", double(value)); }
void CXMLAttribute::SetValue(double value) { m_value.Format("%f", value); }

CXMLNode::~CXMLNode() { RemoveAll(); }

CXMLNode* CXMLNode::AddChild(const CString& name, const CString& text) {
  auto* child = new CXMLNode;
  child->m_name = name;
  child->m_text = text;
  child->m_parent = this;
  m_children.push_back(child);
  return child;
}

// Attributes are duplicated, but child pointers are shared and keep their own m_parent, so a copy
// held elsewhere does not own them. Copying such a backup of [a, b] over its live node, which
// meanwhile lists [a, b, c] and owns all three, frees c and keeps a and b.
void CXMLNode::CopyFrom(const CXMLNode& other) {
  m_attributes.clear();
  for (const auto& attribute : other.m_attributes)
    m_attributes.push_back(std::make_unique<CXMLAttribute>(attribute->m_name, attribute->m_value));
  m_name = other.m_name;
  m_text = other.m_text;
  m_parent = other.m_parent;
  if (&other == this) return;
  // Children this node owns and the other does not list would be lost: free them.
  for (CXMLNode* child : m_children)
    if (Owns(child) && std::find(other.m_children.begin(), other.m_children.end(), child) == other.m_children.end())
      delete child;
  m_children = other.m_children;
}

// Takes the node out of its parent's list and puts it back before (or after) the sibling.
int CXMLNode::MoveBeside(CXMLNode* sibling, bool after) {
  if (!sibling || !m_parent || sibling->m_parent != m_parent || sibling == this) return 0;
  auto& siblings = m_parent->m_children;
  auto self = std::find(siblings.begin(), siblings.end(), this);
  // An equal m_parent does not prove that a node is still listed, since RemoveChild leaves that
  // link set. Both are looked up before the erase, so a refused move changes nothing.
  if (self == siblings.end() || std::find(siblings.begin(), siblings.end(), sibling) == siblings.end()) return 0;
  siblings.erase(self);
  // The erase shifts the list, so the sibling is searched again. Moving a after c in [a, b, c]
  // leaves [b, c], then gives [b, c, a].
  auto target = std::find(siblings.begin(), siblings.end(), sibling);
  siblings.insert(after ? std::next(target) : target, this);
  return 1;
}

int CXMLNode::MoveBefore(CXMLNode* sibling) { return MoveBeside(sibling, false); }

int CXMLNode::MoveAfter(CXMLNode* sibling) { return MoveBeside(sibling, true); }

// Unlinks the child without freeing it; from then on the caller must see to its deletion.
int CXMLNode::RemoveChild(CXMLNode* child, int fromEnd) {
  if (fromEnd) {
    auto found = std::find(m_children.rbegin(), m_children.rend(), child);
    if (found == m_children.rend()) return 0;
    // A reverse iterator's base() lies one past its element, so the next one's base() is the
    // element itself: for b in [a, b, c], base() is at c and next(found).base() at b.
    m_children.erase(std::next(found).base());
    return 1;
  }
  auto found = std::find(m_children.begin(), m_children.end(), child);
  if (found == m_children.end()) return 0;
  m_children.erase(found);
  return 1;
}

void CXMLNode::RemoveAll() {
  for (CXMLNode* child : m_children)
    if (Owns(child)) delete child;
  m_children.clear();
  m_attributes.clear();
}

// A name already present keeps its value; to change it, call SetValue on what FindAttribute
// returns.
void CXMLNode::SetAttribute(const CString& name, const CString& value) {
  if (!FindAttribute(name)) m_attributes.push_back(std::make_unique<CXMLAttribute>(name, value));
}

CXMLAttribute* CXMLNode::FindAttribute(const CString& name) const {
  for (const auto& attribute : m_attributes)
    if (attribute->m_name == name) return attribute.get();
  return nullptr;
}

CString CXMLNode::GetAttribute(const CString& name) const {
  CXMLAttribute* attribute = FindAttribute(name);
  return attribute ? attribute->m_value : CString();
}

// Tests all direct children before going deeper, so a match at this level wins over one inside an
// earlier child. The node itself is not tested.
CXMLNode* CXMLNode::FindByFirstAttributeValue(const CString& text) {
  for (CXMLNode* child : m_children)
    if (!child->m_attributes.empty() && child->m_attributes.front()->m_value == text) return child;
  for (CXMLNode* child : m_children)
    if (CXMLNode* found = child->FindByFirstAttributeValue(text)) return found;
  return nullptr;
}

// Tests the node itself, then its subtrees in order. Name and value must match in the same
// attribute, so a node without attributes never matches, even with "*" for every pattern.
CXMLNode* CXMLNode::FindNode(const CString& element, const CString& text, const CString& attributeName,
                             const CString& attributeValue) {
  if (Matches(element, m_name) && Matches(text, m_text)) {
    for (const auto& attribute : m_attributes)
      if (Matches(attributeName, attribute->m_name) && Matches(attributeValue, attribute->m_value)) return this;
  }
  for (CXMLNode* child : m_children)
    if (CXMLNode* found = child->FindNode(element, text, attributeName, attributeValue)) return found;
  return nullptr;
}

// Each child goes before the first placed one it is less than, so equal children keep their order.
// Equality within a tolerance does not carry over from pair to pair, which std::sort would
// require; this scan does not.
void CXMLNode::SortChildren(const CString& attribute, const CString& kind) {
  if (kind != "N" && kind != "A") return;
  std::vector<CXMLNode*> sorted;
  for (CXMLNode* child : m_children) {
    auto at = std::find_if(sorted.begin(), sorted.end(),
                           [&](const CXMLNode* placed) { return CompareXMLNodes(child, placed, attribute, kind) == -1; });
    sorted.insert(at, child);
  }
  m_children = std::move(sorted);
}

int CompareXMLNodes(const CXMLNode* a, const CXMLNode* b, const CString& attribute, const CString& kind) {
  if (kind == "N") {
    // A missing attribute gives empty text, which reads as 0, so such records sort among the
    // zeros.
    double x = xml::ReadDouble(a->GetAttribute(attribute));
    double y = xml::ReadDouble(b->GetAttribute(attribute));
    if (std::fabs(x - y) <= kTolerance) return 0;
    return x < y ? -1 : 1;
  }
  if (kind == "A") {
    int order = a->GetAttribute(attribute).Compare(b->GetAttribute(attribute));
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
  }
  return 0;
}
