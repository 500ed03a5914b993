#pragma once
// One XML record as a property grid: a line per attribute, typed and labelled by the record's
// definition; in edit mode OK writes the checked values back into the record.
#include <map>

#include "OstrelaXML/DialogToolBar.h"
#include "OstrelaXML/EditorHooks.h"
#include "OstrelaXML/PropertyGridCtrl.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/Dialog.h"

class CXMLAttribute;
class CXMLNode;

class CDlgPropertiesList : public CDialog {
 public:
  explicit CDlgPropertiesList(CWnd* parent = nullptr);

  BOOL m_edit = TRUE;
  CString m_title;
  CXMLNode* m_record = nullptr;
  CXMLNode* m_definition = nullptr;  // the record's "Registro"; none: untyped lines
  BOOL m_newRecord = FALSE;
  XMLPropertyChangedHook m_changedHook = nullptr;
  XMLPropertyButtonHook m_buttonHook = nullptr;

  CPropertyGridCtrl& Grid() { return m_grid; }

  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void Fill();
  // The check of one value before it is written: "ListaIndice" texts become indexes, "unique"
  // values must be neither empty nor another record's.
  bool CheckValue(CMFCPropertyGridProperty& line, CString& text);
  void Refuse(CMFCPropertyGridProperty& line, const CString& message);
  LRESULT OnPropertyChanged(WPARAM, LPARAM line);
  LRESULT OnKickIdle(WPARAM, LPARAM);
  void OnExpandir();
  void OnOrdenar();
  void OnUpdateOrdenar(CCmdUI* state);
  void OnRestaurar();
  void OnConversor();
  void OnUpdateCommand(CCmdUI* state) { state->Enable(TRUE); }
  DECLARE_MESSAGE_MAP()

  xml::CMFCDialogToolBar m_toolBar;
  CImageList m_toolImages;
  CPropertyGridCtrl m_grid;
  CFont m_gridFont;
  CMFCPropertyGridProperty* m_group = nullptr;
  BOOL m_textNode = FALSE;
  std::map<CString, CXMLAttribute*> m_attributes;  // a line's name to the attribute it edits
};
