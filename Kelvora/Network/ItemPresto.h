#pragma once
// One priced line of the budget, in the budget's currency.
#include "Platform/Core/Object.h"
#include "Platform/Core/String.h"

class CItemPresto : public CObject {
 public:
  CString m_strCodigo;
  CString m_strDescripcion;
  CString m_strCantidad;  // as shown
  CString m_strCajas;     // as shown; empty when not computed
  double m_dPrecio = 0;
  double m_dNeto = 0;     // after the discount
  bool m_bSinDescuento = false;  // its net price is its price, whatever the discount
  double m_dTotal = 0;    // quantity times the net price
};
