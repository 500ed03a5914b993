#pragma once
// The fitting, drawn or made by the calculation as an auxiliary element. What the element base
// reads of it and what an adapter chain gives it; its sizing and outputs come with its own Part.
#include "Kelvora/Network/Elemento.h"

// The fitting kind of the S-bent tube.
inline constexpr int kAccesorioTuboDobladoS = 54;

class CElmAccesorio : public CElemento {
  DECLARE_SERIAL(CElmAccesorio)
 public:
  CElmAccesorio() { CElmAccesorio::Inicializar(); }
  CElmAccesorio(const CString& nombre, DWORD idEntidad) : CElmAccesorio() {
    m_strNombre = nombre;
    m_idEntidad = idEntidad;
  }

  BOOL Inicializar() override;
  BOOL EsAccesorio() const override { return TRUE; }
  BOOL EsTuboDobladoS() const override { return m_nTipoAccesorio == kAccesorioTuboDobladoS; }
  BOOL DamePresionMaximaCatalogo(double& presion) const override;
  void AsignaTipoAccesorio(int tipo) { m_nTipoAccesorio = tipo; }
  // The two inner diameters of the size, mm.
  void AsignaDimensiones(double dimension1, double dimension2) {
    m_dDimension1 = dimension1;
    m_dDimension2 = dimension2;
  }

  int m_nTipoAccesorio = 0;
  double m_dDimension1 = 0;  // inlet, mm
  double m_dDimension2 = 0;  // outlet, mm
};
