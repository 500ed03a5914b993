#pragma once
// OstrelaItem: the versioned object header of archives, item bases in archive files and the
// item class. The byte layouts are in docs/ostrela-item-formats.md; project files carry them.
#include "Platform/Core/ArchiveValues.h"
#include "Platform/Core/Array.h"
#include "Platform/Core/Export.h"
#include "Platform/Core/File.h"
#include "Platform/Core/List.h"
#include "Platform/Core/Shell.h"

class CListCtrl;

namespace uc {

// "VO" in the file: the versioned object header.
inline constexpr WORD kVersionTag = 0x4F56;

// ucSerializeVerObject's work, inline for the readers of many records: an open reads one or two
// headers for every element of a project, and a call into the library cost more than the read.
inline bool SerializeVersionHeader(CArchive& ar, SHORT currentVersion, SHORT& version) {
  if (ar.IsStoring()) {
    ar << kVersionTag << currentVersion;
    version = currentVersion;
    return true;
  }
  WORD tag = 0;
  SHORT stored = 0;
  kv::archive::LoadValues(ar, tag, stored);
  if (tag != kVersionTag || stored < 0 || stored > currentVersion) return false;
  version = stored;
  return true;
}

}  // namespace uc

// Storing: writes the header with currentVersion. Loading: reads it into version. False when the
// header is not one (or holds a version newer than currentVersion): the caller then reads or
// writes nothing more of its class.
KV_EXPORT bool ucSerializeVerObject(CArchive& ar, SHORT currentVersion, SHORT& version);

// An entry of an item base: a reference (its key) and a description.
class KV_EXPORT_CPP CItem : public CObject {
  DECLARE_SERIAL(CItem)

 public:
  CItem() = default;
  CItem(const CString& referencia, const CString& descripcion) : m_strReferencia(referencia), m_strDescripcion(descripcion) {}
  CItem(const CItem& other) : CObject() { *this = other; }
  ~CItem() override = default;
  CItem& operator=(const CItem& other);

  const CString& DameReferencia() const { return m_strReferencia; }
  const CString& DameDescripcion() const { return m_strDescripcion; }
  void AsignaReferencia(const CString& referencia) { m_strReferencia = referencia; }
  void AsignaDescripcion(const CString& descripcion) { m_strDescripcion = descripcion; }

  // The item's row in a list: column 0 the reference, column 1 the description, the item as
  // the row's data. InsertarEnLista gives the new row's number; ActualizarEnLista rewrites the
  // item's row and gives its number (-1 when the item has none).
  virtual int InsertarEnLista(CListCtrl& list, int row);
  virtual int ActualizarEnLista(CListCtrl& list);
  // Removes the row when it is this item's; non-zero when removed.
  virtual BOOL EliminarEnLista(CListCtrl& list, int row);
  // Selects and shows the item's row, and only it.
  virtual void SeleccionarEnLista(CListCtrl& list);
  // Refills items with the items of the list's rows, in the rows' order.
  virtual void ActualizarBase(CListCtrl& list, CObArray& items);

  // Takes a text typed in column `column` of the item's row; non-zero when kept.
  virtual BOOL UpdateData(const CString& text, int column, CObArray& items);
  // Takes the item out of the list (it is not deleted); non-zero when it was there.
  virtual BOOL EliminarEnBase(CObArray& items);
  // The colour shown in a colour column; black when the item has none.
  virtual COLORREF GetRGBColor(int column) const;

  void Serialize(CArchive& ar) override;

 protected:
  CString m_strReferencia;
  CString m_strDescripcion;
};

// Frees every item of the list and empties it.
KV_EXPORT void ucLimpiarBase(CObArray& items);
KV_EXPORT_CPP void ucLimpiarBase(CObList& items);

// Header of a base file: the file tag and the versioned header. Load: false when the file is not
// a base file or is of a newer version.
KV_EXPORT_CPP bool ucSerializarCabeceraBase(CArchive& ar);

// ucCargarBase and ucSalvarBase run in the caller's module: the items are created by class name
// from the classes the caller registered (each module keeps its own class registry).
namespace uc::detail {

// Reads the whole base file, every object of class `expected` (or derived from it), and hands
// them to add only when all were read; on any fault the objects read are freed and it is false.
template <typename Add>
bool CargarBase(const char* path, const CRuntimeClass* expected, Add add) {
  auto bytes = kv::ReadWholeFile(path);
  if (!bytes || bytes->size() > UINT(-1)) return false;
  CObArray loaded;
  try {
    CMemFile file(bytes->data(), UINT(bytes->size()));
    CArchive ar(&file, CArchive::load);
    // Every item is an object of its own: a reference to one read before would be owned twice.
    ar.RefuseObjectReferences();
    if (!ucSerializarCabeceraBase(ar)) return false;
    ULONGLONG count = ar.ReadCount();
    ar.CheckCount(count, 2);
    for (ULONGLONG i = 0; i < count; ++i) {
      CObject* item = ar.ReadObject(expected);
      if (!item) AfxThrowArchiveException(CArchiveException::badClass, path);
      loaded.Add(item);
    }
  } catch (const CException&) {
    ucLimpiarBase(loaded);
    return false;
  }
  for (CObject* item : loaded) add(item);
  return true;
}

// Writes count objects, which each(store) hands to store in their order.
template <typename Each>
bool SalvarBase(const char* path, INT_PTR count, Each each) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    ucSerializarCabeceraBase(ar);
    ar.WriteCount(ULONGLONG(count));
    each([&](const CObject* item) { ar << item; });
    ar.Close();
  }
  std::vector<BYTE> bytes = file.Detach();
  return kv::WriteFileAtomically(path, bytes);
}

}  // namespace uc::detail

// Appends the items of the base file to the list; on a missing or damaged file the list is
// left as it was and the result is 0. The third argument is kept for the callers and unused.
inline BOOL ucCargarBase(const char* path, CObArray& items, int /*reserved*/) {
  return uc::detail::CargarBase(path, CItem::GetThisClass(), [&](CObject* item) { items.Add(item); });
}

// The same for a base of records of one class that are not items: an object of any other class
// refuses the whole file.
inline BOOL ucCargarBase(const char* path, CObList& items, const CRuntimeClass* expected) {
  return uc::detail::CargarBase(path, expected, [&](CObject* item) { items.AddTail(item); });
}

// Writes the list to the base file (a new file renamed over the old one); 0 when it fails.
inline BOOL ucSalvarBase(const char* path, const CObArray& items, int /*reserved*/) {
  return uc::detail::SalvarBase(path, items.GetSize(), [&](auto store) {
    for (const CObject* item : items) store(item);
  });
}
inline BOOL ucSalvarBase(const char* path, const CObList& items, int /*reserved*/) {
  return uc::detail::SalvarBase(path, items.GetCount(), [&](auto store) {
    for (POSITION pos = items.GetHeadPosition(); pos;) store(items.GetNext(pos));
  });
}
