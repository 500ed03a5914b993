/*
 * Implements the list row, the cell edit and the archive form of a variable. The variables list
 * ties a row to its variable by an object pointer kept as row data, so ActualizarEnLista finds the
 * row again wherever it now stands. An edit reaches the display unit alone.
 */
#include "OstrelaUnd/Variable.h"

#include "Platform/Ui/ListCtrl.h"

IMPLEMENT_SERIAL(CVariable, CItem, 1)

namespace {
constexpr SHORT kVariableVersion = 1;
constexpr int kUnitColumn = 1;
}  // namespace

int CVariable::InsertarEnLista(CListCtrl& list, int row) {
  row = list.InsertItem(row, m_strDescripcion);
  list.SetItemText(row, kUnitColumn, m_simbolo);
  // The cast to CObject* comes first because ActualizarEnLista compares this same pointer form;
  // both must change together.
  list.SetItemData(row, reinterpret_cast<DWORD_PTR>(static_cast<CObject*>(this)));
  return row;
}

int CVariable::ActualizarEnLista(CListCtrl& list) {
  for (int row = 0; row < list.GetItemCount(); ++row) {
    if (list.GetItemData(row) != reinterpret_cast<DWORD_PTR>(static_cast<CObject*>(this))) continue;
    list.SetItemText(row, 0, m_strDescripcion);
    list.SetItemText(row, kUnitColumn, m_simbolo);
    return row;
  }
  return -1;
}

BOOL CVariable::UpdateData(const CString& text, int column, CObArray&) {
  if (column != kUnitColumn) return FALSE;
  m_simbolo = text;
  return TRUE;
}

void CVariable::Serialize(CArchive& ar) {
  CItem::Serialize(ar);
  SHORT version = kVariableVersion;
  // The version stands between the base part and the five fields, which are read in the order
  // written.
  if (!ucSerializeVerObject(ar, kVariableVersion, version)) AfxThrowArchiveException(CArchiveException::badSchema);
  if (ar.IsStoring()) ar << m_tipo << m_base << m_simbolo << m_precision << m_etiqueta;
  else ar >> m_tipo >> m_base >> m_simbolo >> m_precision >> m_etiqueta;
}
