#pragma once
// The variables list: one row per variable with its description and display unit; the unit cell
// offers the units of the row's own variable.
#include <vector>

#include "OstrelaItem/DlgBaseDatos.h"

class CVariable;

class CDlgListaVariables : public CDlgBaseDatos {
 public:
  CDlgListaVariables();
  ~CDlgListaVariables() override;

  BOOL OnInitDialog() override;
  void OnOK() override;

  // The units of a variable's magnitude become the unit column's choices.
  void OfreceUnidades(const CVariable& variable);
  // The dialog running now, for the list control's combo hook; none outside a run.
  static CDlgListaVariables* Actual();

 protected:
  // Only a unit of the row's own magnitude is taken.
  BOOL ComprobarCelda(const CString& text, int row, int column) override;
  void OnContextMenu(CWnd*, CPoint) {}
  DECLARE_MESSAGE_MAP()

  CStringList m_unidades;
  void (*m_ganchoAnterior)(CWnd*, int, int);
};

// The combo hook of the list control: the units of the row's variable.
void CreaListaUnidades(CWnd* list, int row, int column);
