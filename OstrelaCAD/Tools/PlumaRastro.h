#pragma once
// The pens the tools draw their feedback with, held for the scope of one drawing.
#include "OstrelaCAD/Tools/Herr.h"
#include "Platform/Gdi/DC.h"

namespace cad {

// A one-pixel pen and a null brush for the scope of a feedback drawing, transparent background.
class PlumaRastro {
 public:
  PlumaRastro(CDC& dc, int estilo, COLORREF color) : m_dc(dc), m_pluma(estilo, 1, color) {
    m_plumaAnterior = dc.SelectObject(&m_pluma);
    m_brochaAnterior = dc.SelectStockObject(NULL_BRUSH);
    m_modoAnterior = dc.SetBkMode(TRANSPARENT);
  }
  ~PlumaRastro() {
    m_dc.SetBkMode(m_modoAnterior);
    m_dc.SelectObject(static_cast<CBrush*>(m_brochaAnterior));
    m_dc.SelectObject(m_plumaAnterior);
  }
  PlumaRastro(const PlumaRastro&) = delete;
  PlumaRastro& operator=(const PlumaRastro&) = delete;

 private:
  CDC& m_dc;
  CPen m_pluma;
  CPen* m_plumaAnterior = nullptr;
  CGdiObject* m_brochaAnterior = nullptr;
  int m_modoAnterior = OPAQUE;
};

inline PlumaRastro PlumaSolida(CDC& dc) { return {dc, CHerr::Comun().estiloPluma, CHerr::Comun().colorSolido}; }

}  // namespace cad
