#include "OstrelaUnd/Variable.h"

IMPLEMENT_SERIAL(CVariable, CItem, 1)

namespace {
constexpr SHORT kVariableVersion = 1;
constexpr int kUnitColumn = 1;
}  // namespace

BOOL CVariable::UpdateData(const CString& text, int column, CObArray&) {
  if (column != kUnitColumn) return FALSE;
  m_simbolo = text;
  return TRUE;
}

void CVariable::Serialize(CArchive& ar) {
  CItem::Serialize(ar);
  SHORT version = kVariableVersion;
  if (!ucSerializeVerObject(ar, kVariableVersion, version)) AfxThrowArchiveException(CArchiveException::badSchema);
  if (ar.IsStoring()) ar << m_tipo << m_base << m_simbolo << m_precision << m_etiqueta;
  else ar >> m_tipo >> m_base >> m_simbolo >> m_precision >> m_etiqueta;
}
