#pragma once
// CAttributesTable: the typed attributes of one entity by id, read and written as the
// "AttributesTable" element of the model exchange and listed in the entity's information tree.
// The table owns its attributes. It has no archive form: attributes travel through XML only.
#include "OstrelaBIM/Geometry/InfoTree.h"
#include "Platform/Core/Array.h"
#include "Platform/Core/Map.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/String.h"

class CAttribute;

class CAttributesTable : public CObject {
  DECLARE_DYNCREATE(CAttributesTable)
 public:
  CAttributesTable();
  CAttributesTable(const CAttributesTable&) = delete;
  CAttributesTable& operator=(const CAttributesTable&) = delete;
  ~CAttributesTable() override;

  virtual void RemoveAll();
  // A new id takes the call's kind; an existing id keeps its kind and only a setter of that kind
  // changes it. Every set answers 1, except that an empty text is refused (0, nothing changes).
  virtual int SetString(int id, const CString& text);
  virtual int SetDouble(int id, const double& value);
  virtual int SetLong(int id, const LONG& value);
  virtual int GetCount() const { return int(m_attributes.GetCount()); }
  // Inserts the attributes into out in ascending id order among what out already holds; returns
  // how many it added.
  virtual int GetSortedArray(CObArray& out) const;
  // 0 when the id is missing or holds another kind (out is then untouched).
  virtual int GetString(int id, CString& out) const;
  virtual int GetLong(int id, LONG& out) const;
  virtual int GetDouble(int id, double& out) const;
  // Nothing is written for an empty table (0).
  virtual int WriteXml(DWORD parentNode) const;
  // Replaces the content by the attribute elements under node; elements of other names, or
  // without "Id" or "Value", are skipped. 0 for no node.
  virtual int ReadXml(DWORD node);
  // The "Atributos" item with one line per attribute in id order; 0 for an empty table.
  virtual InfoTreeItem AddToTree(IInfoTreeSink& tree, InfoTreeItem parent) const;

 private:
  CAttribute* Find(int id) const;

  CMap<int, int, CAttribute*, CAttribute*&> m_attributes;
};
