#pragma once
// A row of the table edit: the cells of one child record in display form, and its node.
#include <vector>

#include "OstrelaItem/OstrelaItem.h"

class CXMLNode;

class CItemMultiEdicion : public CItem {
  DECLARE_SERIAL(CItemMultiEdicion)

 public:
  CItemMultiEdicion() = default;

  int InsertarEnLista(CListCtrl& list, int row) override;
  int ActualizarEnLista(CListCtrl& list) override;
  BOOL UpdateData(const CString& text, int column, CObArray& items) override;
  void Serialize(CArchive& ar) override;

  std::vector<CString> m_cells;
  CXMLNode* m_node = nullptr;  // none for a new row
  BOOL m_newRow = FALSE;
};
