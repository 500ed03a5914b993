#pragma once
// A named variable: a value held in a base unit and shown in the user's display unit.
#include "OstrelaItem/OstrelaItem.h"

class CVariable : public CItem {
  DECLARE_SERIAL(CVariable)

 public:
  CVariable() = default;

  // The reference is the name, the description the text shown in the variables list.
  const CString& DameNombre() const { return m_strReferencia; }

  // The row of the variables list: the description, then the display unit.
  int InsertarEnLista(CListCtrl& list, int row) override;
  int ActualizarEnLista(CListCtrl& list) override;
  // Column 1 of the variables list is the display unit.
  BOOL UpdateData(const CString& text, int column, CObArray& items) override;
  void Serialize(CArchive& ar) override;

  CString m_tipo;     // magnitude type
  CString m_base;     // symbol of the base unit, in which values are held
  CString m_simbolo;  // symbol of the display unit
  LONG m_precision = 0;  // decimals a value deserves in the base unit
  CString m_etiqueta;    // tag that stands for the display unit symbol in texts
};
