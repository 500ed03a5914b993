#pragma once
// A fitting model (its type code is the kind of the fitting element that uses it) and its sizes.
#include "Kelvora/Catalogues/catalogues/ModeloCatalogo.h"

class CBaseAccesorioDiametro : public CDiametroFigura {
  DECLARE_SERIAL(CBaseAccesorioDiametro)
 public:
  double DameLongitud() const { return m_dLongitud; }

  double m_dLongitud = 0;

 protected:
  CString DameTextoArbol() const override;
};

class CBaseAccesorioModelo : public CModeloFiguras {
  DECLARE_SERIAL(CBaseAccesorioModelo)
 public:
  void AnadeDiametro(std::unique_ptr<CBaseAccesorioDiametro> diametro) { AnadeDiametroCatalogo(std::move(diametro)); }
  // The size combo; writes the selected reference back when the combo is not empty.
  int LlenarComboDiametros(CComboBox& combo, CString* seleccion) const;
  // The first available size whose diameters reach a and b: dint1 and dint2 with the flag set,
  // dint2 and dint1 without it.
  CDiametroFigura* DameDiametroPorDimensiones(double a, double b, BOOL primero) const;

 protected:
  UINT DameCadenaBaseTipo() const override;
};
