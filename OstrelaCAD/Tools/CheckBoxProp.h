#pragma once
// CCheckBoxProp: a property-grid line shown as a check box, ticked by a click; its data is what
// its owner finds it again by.
#include "Platform/Ui/PropertyGridCtrl.h"

class CCheckBoxProp : public CMFCPropertyGridProperty {
 public:
  CCheckBoxProp(const CString& nombre, bool marcada, const CString& descripcion, DWORD_PTR dato);
  bool Marcada() const { return GetValue().Boolean(); }
};
