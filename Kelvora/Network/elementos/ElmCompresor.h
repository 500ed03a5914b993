#pragma once
// The compressor room. What the element base and the walks read of it; its models, dialog,
// balance and outputs come with its own Part.
#include "Kelvora/Network/Elemento.h"

class CElmCompresor : public CElemento {
  DECLARE_SERIAL(CElmCompresor)
 public:
  CElmCompresor() { CElmCompresor::Inicializar(); }
  CElmCompresor(const CString& nombre, DWORD idEntidad) : CElmCompresor() {
    m_strNombre = nombre;
    m_idEntidad = idEntidad;
  }

  BOOL Inicializar() override;
  BOOL EsCompresor() const override { return TRUE; }
  BOOL EsCompresorPrincipal() const override { return m_bPrincipal; }
  BOOL PropagarPresion() override;
  BOOL InsertarAccesorios(CStringArray* lista) override;
  BOOL Numerar(int* contadores) override;
  double DameCaudalAportado() const override { return m_dCaudalAportado; }

  int m_bPrincipal = 0;
  double m_dCaudalAportado = 0;  // free air delivered, base flow units
};
