#pragma once
// The record model of an XML database: plain nodes with attributes, copied from a DOM.
#include <memory>
#include <vector>

#include "Platform/Core/Export.h"
#include "Platform/Core/String.h"

class KV_EXPORT_CPP CXMLAttribute {
 public:
  CXMLAttribute() = default;
  CXMLAttribute(CString name, CString value) : m_name(std::move(name)), m_value(std::move(value)) {}
  virtual ~CXMLAttribute() = default;

  // Typed values as the database stores them as text.
  void SetValue(short value);
  void SetValue(LONG value);
  void SetValue(float value);
  void SetValue(double value);
  void SetValue(const CString& value) { m_value = value; }

  CString m_name;
  CString m_value;
};

// A node owns the children whose parent it is. CopyFrom shares child pointers without taking
// them, so a copy kept as an edit backup can be freed without freeing the live record's children.
class KV_EXPORT_CPP CXMLNode {
 public:
  CXMLNode() = default;
  CXMLNode(const CXMLNode&) = delete;
  CXMLNode& operator=(const CXMLNode&) = delete;
  virtual ~CXMLNode();

  CXMLNode* AddChild(const CString& name, const CString& text);
  void CopyFrom(const CXMLNode& other);
  int MoveBefore(CXMLNode* sibling);
  int MoveAfter(CXMLNode* sibling);
  int RemoveChild(CXMLNode* child, int fromEnd);
  void RemoveAll();

  void SetAttribute(const CString& name, const CString& value);
  CXMLAttribute* FindAttribute(const CString& name) const;
  CString GetAttribute(const CString& name) const;

  CXMLNode* FindByFirstAttributeValue(const CString& text);
  CXMLNode* FindNode(const CString& element, const CString& text, const CString& attributeName, const CString& attributeValue);
  void SortChildren(const CString& attribute, const CString& kind);

  bool Owns(const CXMLNode* child) const { return child && child->m_parent == this; }

 private:
  int MoveBeside(CXMLNode* sibling, bool after);

 public:

  std::vector<CXMLNode*> m_children;  // owned when their parent is this node
  std::vector<std::unique_ptr<CXMLAttribute>> m_attributes;
  CXMLNode* m_parent = nullptr;
  CString m_name;
  CString m_text;
};

// -1, 0 or 1: kind "N" compares the attribute values as numbers (equal within 1e-6), kind "A"
// as case-sensitive text; any other kind gives 0.
int CompareXMLNodes(const CXMLNode* a, const CXMLNode* b, const CString& attribute, const CString& kind);
