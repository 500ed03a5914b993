#pragma once
// Typed lines of the record dialog's grid: values held in base units and the stored number format,
// shown and typed in the user's units and number format, checked against the definition's bounds.
#include "OstrelaXML/EditorHooks.h"
#include "OstrelaXML/ValueTypes.h"
#include "Platform/Ui/PropertyGridCtrl.h"

class CGridDefaultProperty : public CMFCPropertyGridProperty {
 public:
  // A group line.
  explicit CGridDefaultProperty(const CString& groupName);
  // A value line.
  CGridDefaultProperty(const CString& name, const CComVariant& value, const CString& description);

  // A line of the grid is typed when its data points to itself.
  static CGridDefaultProperty* Typed(CMFCPropertyGridProperty* line);

  CString FormatProperty() override;
  BOOL TextToVar(const CString& text) override;
  // The check of the edit's text when editing ends: false after the message, the edit kept.
  BOOL CheckText(const CString& text);
  // A typed list line (its options are picked, not typed).
  bool IsListLine() const { return GetOptionCount() > 0; }

  CString m_type = "string";
  CString m_separator;
  CString m_unit;
  CString m_error;
  BOOL m_valid = TRUE;
  BOOL m_busy = FALSE;
  int m_decimals = -1;
  double m_minimum;
  double m_maximum;

 private:
  xml::ValueType CurrentType() const;
};

class CGridCustomProperty : public CGridDefaultProperty {
 public:
  CGridCustomProperty(const CString& name, const CComVariant& value, const CString& description, CWnd* dialog,
                      XMLPropertyButtonHook hook);
  void OnClickButton(CPoint point) override;

 private:
  CWnd* m_dialog;
  XMLPropertyButtonHook m_hook;
};
