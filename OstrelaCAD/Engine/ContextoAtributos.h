#pragma once
// Host contexts that measure through another one: a print preview's screen context answers device
// questions (resolution, sizes) through the printer's attribute context.
#include "Platform/Gdi/DC.h"

namespace cad {

// Runs body on the context of hdc made to answer device questions through atributos (itself
// when null), then lets it answer for itself again, whatever way body leaves.
template <class Body>
void ConAtributos(HDC hdc, HDC atributos, Body&& body) {
  CDC* dc = CDC::FromHandle(hdc);
  if (!dc) return;
  struct Devuelve {
    CDC* dc;
    ~Devuelve() { dc->ReleaseAttribDC(); }
  } devuelve{dc};
  dc->SetAttribDC(atributos ? atributos : hdc);
  body(dc);
}

}  // namespace cad
