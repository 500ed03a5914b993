#include "OstrelaItem/OstrelaItem.h"

#include "Platform/Core/Module.h"

namespace {

kv::Module& TheModule() {
  static kv::Module module("OstrelaItem", kv::ResourceSet{});
  return module;
}

// "VO" in the file: the versioned object header.
constexpr WORD kVersionTag = 0x4F56;
// "OIB1": an item base file.
constexpr DWORD kBaseTag = 0x3142494F;
constexpr SHORT kBaseVersion = 1;
constexpr SHORT kItemVersion = 1;

}  // namespace

IMPLEMENT_SERIAL(CItem, CObject, 1)

bool ucSerializeVerObject(CArchive& ar, SHORT currentVersion, SHORT& version) {
  kv::ModuleScope scope(TheModule());
  if (ar.IsStoring()) {
    ar << kVersionTag << currentVersion;
    version = currentVersion;
    return true;
  }
  WORD tag = 0;
  SHORT stored = 0;
  ar >> tag >> stored;
  if (tag != kVersionTag || stored < 0 || stored > currentVersion) return false;
  version = stored;
  return true;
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
  return tag == kBaseTag && ucSerializeVerObject(ar, kBaseVersion, version);
}

void ucLimpiarBase(CObArray& items) {
  kv::ModuleScope scope(TheModule());
  for (CObject* item : items) delete item;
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
  if (!ucSerializeVerObject(ar, kItemVersion, version)) AfxThrowArchiveException(CArchiveException::badSchema);
  if (ar.IsStoring()) ar << m_strReferencia << m_strDescripcion;
  else ar >> m_strReferencia >> m_strDescripcion;
}
