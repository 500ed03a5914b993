#pragma once
// CDlgTabEsquemaOpciones ("Opciones de esquema"): the schema's options as check boxes in a property
// grid, in three groups, each with its description.
#include "OstrelaCAD/Tools/Q4PropertyGridCtrl.h"
#include "Platform/Ui/PropertySheet.h"

class CDlgTabEsquemaOpciones : public CMFCPropertyPage {
 public:
  CDlgTabEsquemaOpciones();

  DWORD m_opciones = 0;
  CQ4PropertyGridCtrl& Rejilla() { return m_rejilla; }

 protected:
  BOOL OnInitDialog() override;
  // The options from the grid's boxes.
  void OnOK() override;

 private:
  CQ4PropertyGridCtrl m_rejilla;
  // The grid's display settings.
  int m_aspectoNet = 1;
  int m_marcarModificadas = 1;
};
