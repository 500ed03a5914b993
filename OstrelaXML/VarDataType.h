#pragma once
// The type of one column of the table edit, from a "Propiedad" of the data definition, and the
// two forms of its cells: the stored form of the record attribute and the form shown.
#include "OstrelaXML/ValueTypes.h"
#include "Platform/Core/List.h"

class CXMLNode;

class CVarDataType {
 public:
  explicit CVarDataType(const CXMLNode& propiedad);

  // The check of a typed cell (element by element with a separator); false after the message.
  BOOL Check(const CString& text) const;
  CString DisplayForm(const CString& stored) const;
  CString StoredForm(const CString& shown) const;
  // The choices of a list column ("Lista", "ListaIndice", and "Si"/"No" for booleans).
  const CStringList& Options() const { return m_options; }
  bool IsListColumn() const { return m_list || m_type == xml::ValueType::Bool; }

  xml::ValueType m_type;
  CString m_tipo;
  CString m_separator;
  CString m_unit;
  int m_decimals = -1;
  double m_minimum;
  double m_maximum;
  CStringList m_options;
  bool m_list;

 private:
  CString ElementDisplay(const CString& element) const;
  CString ElementStored(const CString& element) const;
};
