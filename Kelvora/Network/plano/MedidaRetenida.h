#pragma once
// While the scope lives the engine measures texts in the view as the host prepared it for the
// first of them; for runs of texts made while the view stands still.
#include "OstrelaCAD/OstrelaCAD.h"

class CMedidaRetenida {
 public:
  CMedidaRetenida() { sgRetenContextoMedida(1); }
  ~CMedidaRetenida() { sgRetenContextoMedida(0); }
  CMedidaRetenida(const CMedidaRetenida&) = delete;
  CMedidaRetenida& operator=(const CMedidaRetenida&) = delete;
};
