/*
 * Implements the items of a base, their stored form and their link to list rows. A row carries the
 * item's address as its data, and rows are found by that address, so row numbers may shift and two
 * items may hold equal texts. Lists and arrays only refer to items: removing one from either does
 * not free it, which ucLimpiarBase or the caller does.
 */
#include "OstrelaItem/OstrelaItem.h"

#include "Platform/Core/Module.h"
#include "Platform/Ui/ListCtrl.h"

namespace {

kv::Module& TheModule() {
  static kv::Module module("OstrelaItem", kv::ResourceSet{});
  return module;
}

// "OIB1": an item base file.
constexpr DWORD kBaseTag = 0x3142494F;
constexpr SHORT kBaseVersion = 1;
// The header check accepts versions from 0 up to this one, so raising it to 2 would still admit
// files holding 1. Serialize reads the same two strings for each, and a new field would need a
// test of the version read.
constexpr SHORT kItemVersion = 1;

}  // namespace

IMPLEMENT_SERIAL(CItem, CObject, 1)

// Looks up nothing of the module, so it keeps the caller's.
bool ucSerializeVerObject(CArchive& ar, SHORT currentVersion, SHORT& version) {
  return uc::SerializeVersionHeader(ar, currentVersion, version);
}

bool ucSerializarCabeceraBase(CArchive& ar) {
  kv::ModuleScope scope(TheModule());
  SHORT version = kBaseVersion;
  if (ar.IsStoring()) {
    ar << kBaseTag;
    return ucSerializeVerObject(ar, kBaseVersion, version);
  }
  DWORD tag = 0;
  ar >> tag;
  // A wrong tag ends the test before the version header is read.
  return tag == kBaseTag && ucSerializeVerObject(ar, kBaseVersion, version);
}

void ucLimpiarBase(CObArray& items) {
  kv::ModuleScope scope(TheModule());
  for (CObject* item : items) delete item;
  items.RemoveAll();
}

void ucLimpiarBase(CObList& items) {
  kv::ModuleScope scope(TheModule());
  // GetNext moves pos on before the object is deleted.
  for (POSITION pos = items.GetHeadPosition(); pos;) delete items.GetNext(pos);
  items.RemoveAll();
}

CItem& CItem::operator=(const CItem& other) {
  m_strReferencia = other.m_strReferencia;
  m_strDescripcion = other.m_strDescripcion;
  return *this;
}

BOOL CItem::UpdateData(const CString& text, int column, CObArray&) {
  if (column == 0) m_strReferencia = text;
  else if (column == 1) m_strDescripcion = text;
  else return FALSE;
  return TRUE;
}

BOOL CItem::EliminarEnBase(CObArray& items) {
  for (INT_PTR i = 0; i < items.GetSize(); ++i) {
    // Compares addresses, not references, and takes out the first match only.
    if (items[i] == this) {
      items.RemoveAt(i);
      return TRUE;
    }
  }
  return FALSE;
}

COLORREF CItem::GetRGBColor(int) const { return RGB(0, 0, 0); }

void CItem::Serialize(CArchive& ar) {
  SHORT version = kItemVersion;
  // Throwing stops the load before any field is read; CargarBase catches it and reports failure.
  if (!ucSerializeVerObject(ar, kItemVersion, version)) AfxThrowArchiveException(CArchiveException::badSchema);
  if (ar.IsStoring()) ar << m_strReferencia << m_strDescripcion;
  else ar >> m_strReferencia >> m_strDescripcion;
}

namespace {

int FilaDe(CListCtrl& list, const CItem* item) {
  for (int row = 0; row < list.GetItemCount(); ++row)
    if (list.GetItemData(row) == reinterpret_cast<DWORD_PTR>(item)) return row;
  return -1;
}

}  // namespace

int CItem::InsertarEnLista(CListCtrl& list, int row) {
  // The row that InsertItem returns is used from here on, as it may differ from the one asked for.
  row = list.InsertItem(row, m_strReferencia);
  if (row < 0) return row;
  if (list.GetColumnCount() > 1) list.SetItemText(row, 1, m_strDescripcion);
  list.SetItemData(row, reinterpret_cast<DWORD_PTR>(this));
  return row;
}

int CItem::ActualizarEnLista(CListCtrl& list) {
  const int row = FilaDe(list, this);
  if (row < 0) return row;
  list.SetItemText(row, 0, m_strReferencia);
  if (list.GetColumnCount() > 1) list.SetItemText(row, 1, m_strDescripcion);
  return row;
}

BOOL CItem::EliminarEnLista(CListCtrl& list, int row) {
  // The address check keeps an outdated row number from removing another item's row.
  if (row < 0 || row >= list.GetItemCount() || list.GetItemData(row) != reinterpret_cast<DWORD_PTR>(this)) return FALSE;
  return list.DeleteItem(row);
}

void CItem::SeleccionarEnLista(CListCtrl& list) {
  const int row = FilaDe(list, this);
  // Clears the other rows even when the item has none, which then leaves nothing selected.
  for (int other = list.GetNextItem(-1, LVNI_SELECTED); other >= 0; other = list.GetNextItem(other, LVNI_SELECTED))
    if (other != row) list.SetItemState(other, 0, LVIS_SELECTED);
  if (row < 0) return;
  list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  list.EnsureVisible(row, FALSE);
}

void CItem::ActualizarBase(CListCtrl& list, CObArray& items) {
  // RemoveAll drops the pointers without deleting the objects, and the rows give them back in
  // their order. An object without a row leaves the array but still exists.
  items.RemoveAll();
  for (int row = 0; row < list.GetItemCount(); ++row)
    if (auto* item = reinterpret_cast<CObject*>(list.GetItemData(row))) items.Add(item);
}
