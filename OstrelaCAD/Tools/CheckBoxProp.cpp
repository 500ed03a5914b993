#include "OstrelaCAD/Tools/CheckBoxProp.h"

CCheckBoxProp::CCheckBoxProp(const CString& nombre, bool marcada, const CString& descripcion, DWORD_PTR dato)
    : CMFCPropertyGridProperty(nombre, CComVariant::Bool(marcada), descripcion, dato) {
  // A boolean line without the list of its two labels shows as a check box, and takes no typing.
  m_dwFlags &= ~AFX_PROP_HAS_LIST;
  AllowEdit(FALSE);
}
