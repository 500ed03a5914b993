/*
 * Keeps one row of the table edit in step with the list control: the cells fill the row when it is
 * inserted or updated, and an edited text goes back into its cell.
 */
#include "OstrelaXML/ItemMultiEdicion.h"

#include "Platform/Ui/ListCtrl.h"

IMPLEMENT_SERIAL(CItemMultiEdicion, CItem, 1)

namespace {
constexpr SHORT kVersion = 1;
}  // namespace

int CItemMultiEdicion::InsertarEnLista(CListCtrl& list, int row) {
  row = list.InsertItem(row, m_cells.empty() ? CString() : m_cells[0]);
  // The cast to CObject* comes first so the item data holds that base's address, the type it has
  // to be read back as.
  list.SetItemData(row, reinterpret_cast<DWORD_PTR>(static_cast<CObject*>(this)));
  for (std::size_t column = 1; column < m_cells.size(); ++column) list.SetItemText(row, int(column), m_cells[column]);
  return row;
}

int CItemMultiEdicion::ActualizarEnLista(CListCtrl& list) {
  const int row = CItem::ActualizarEnLista(list);
  if (row < 0) return row;
  for (std::size_t column = 0; column < m_cells.size(); ++column) list.SetItemText(row, int(column), m_cells[column]);
  return row;
}

BOOL CItemMultiEdicion::UpdateData(const CString& text, int column, CObArray&) {
  if (column < 0 || column >= int(m_cells.size())) return FALSE;
  m_cells[std::size_t(column)] = text;
  return TRUE;
}

void CItemMultiEdicion::Serialize(CArchive& ar) {
  CItem::Serialize(ar);
  SHORT version = kVersion;
  ucSerializeVerObject(ar, kVersion, version);
}
