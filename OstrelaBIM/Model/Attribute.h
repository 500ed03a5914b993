#pragma once
// CAttribute: one typed value of an entity's attribute table, keyed by an integer id. The kind is
// fixed at creation: a setter or getter of another kind answers 0 and leaves everything alone.
#include "OstrelaBIM/Geometry/InfoTree.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/String.h"
#include "Platform/Core/Types.h"

class CAttribute : public CObject {
  DECLARE_DYNCREATE(CAttribute)
 public:
  CAttribute() = default;
  explicit CAttribute(int id) : m_id(id) {}

  virtual int SetStringValue(const CString&) { return 0; }
  virtual int SetDoubleValue(double) { return 0; }
  virtual int SetLongValue(LONG) { return 0; }
  virtual int GetId() const { return m_id; }
  // The name users know the attribute by; ids without one show as their number.
  virtual CString GetName() const;
  virtual int GetStringValue(CString&) const { return 0; }
  virtual int GetLongValue(LONG&) const { return 0; }
  virtual int GetDoubleValue(double&) const { return 0; }
  // Appends this attribute's element to an XML node of the current document; 0 when it cannot.
  virtual int WriteXml(DWORD) const { return 0; }
  // Inserts this attribute's line under parent and returns it.
  virtual InfoTreeItem AddToTree(IInfoTreeSink&, InfoTreeItem) const { return 0; }

 protected:
  // Appends an element of this kind holding the id; 0 when it cannot be created.
  DWORD AppendElement(DWORD parent, const char* name) const;

 private:
  int m_id = 0;
};

class CAttributeString : public CAttribute {
  DECLARE_DYNCREATE(CAttributeString)
 public:
  CAttributeString() = default;
  CAttributeString(int id, const CString& value) : CAttribute(id), m_value(value) {}

  int SetStringValue(const CString& value) override;
  int GetStringValue(CString& out) const override;
  int WriteXml(DWORD parent) const override;
  InfoTreeItem AddToTree(IInfoTreeSink& tree, InfoTreeItem parent) const override;

 private:
  CString m_value;
};

class CAttributeDouble : public CAttribute {
  DECLARE_DYNCREATE(CAttributeDouble)
 public:
  CAttributeDouble() = default;
  CAttributeDouble(int id, double value) : CAttribute(id), m_value(value) {}

  int SetDoubleValue(double value) override;
  int GetDoubleValue(double& out) const override;
  int WriteXml(DWORD parent) const override;
  InfoTreeItem AddToTree(IInfoTreeSink& tree, InfoTreeItem parent) const override;

 private:
  double m_value = 0.0;
};

class CAttributeLong : public CAttribute {
  DECLARE_DYNCREATE(CAttributeLong)
 public:
  CAttributeLong() = default;
  CAttributeLong(int id, LONG value) : CAttribute(id), m_value(value) {}

  int SetLongValue(LONG value) override;
  int GetLongValue(LONG& out) const override;
  int WriteXml(DWORD parent) const override;
  InfoTreeItem AddToTree(IInfoTreeSink& tree, InfoTreeItem parent) const override;

 private:
  LONG m_value = 0;
};
