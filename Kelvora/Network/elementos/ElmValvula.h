#pragma once
// The valve (shut-off or pressure-regulating). What the element base and the walks read of it;
// its dialog, sizing and outputs come with its own Part.
#include "Kelvora/Network/Elemento.h"

enum : int { kValvulaCorte = 0, kValvulaReguladora = 1 };

class CElmValvula : public CElemento {
  DECLARE_SERIAL(CElmValvula)
 public:
  CElmValvula() { CElmValvula::Inicializar(); }
  CElmValvula(const CString& nombre, DWORD idEntidad) : CElmValvula() {
    m_strNombre = nombre;
    m_idEntidad = idEntidad;
  }

  BOOL Inicializar() override;
  BOOL EsValvulaCorte() const override { return m_nTipoValvula == kValvulaCorte; }
  BOOL EsValvulaReguladora() const override { return m_nTipoValvula == kValvulaReguladora; }
  BOOL Numerar(int* contadores) override;
  double DamePresionRegulacion() const override { return m_dPresionRegulacion; }
  BOOL DamePresionMaximaCatalogo(double& presion) const override;

  int m_nTipoValvula = kValvulaCorte;
  double m_dPresionRegulacion = 0;
  double m_dDiametro1 = 18.0;
  double m_dDiametro2 = 18.0;
};
