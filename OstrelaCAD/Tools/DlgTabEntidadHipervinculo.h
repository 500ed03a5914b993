#pragma once
// CDlgTabEntidadHipervinculo ("Hipervínculo"): the second page of the entity property sheet. With
// "Asignar hipervínculo:" ticked, every entity takes the text of the combo box, which offers the
// hyperlinks already in the drawing.
#include <vector>

#include "Platform/Ui/PropertySheet.h"

class CDlgTabEntidadHipervinculo : public CMFCPropertyPage {
 public:
  CDlgTabEntidadHipervinculo();

  int m_asignar = 0;
  CString m_hipervinculo;
  std::vector<CString> m_propuestas;  // in the order offered

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

 private:
  CComboBox m_combo;
};
