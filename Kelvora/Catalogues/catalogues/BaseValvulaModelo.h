#pragma once
// A valve model (shut-off or regulating, by type code) and its sizes.
#include "Kelvora/Catalogues/catalogues/ModeloCatalogo.h"

class CBaseValvulaDiametro : public CDiametroFigura {
  DECLARE_SERIAL(CBaseValvulaDiametro)
 public:
  double DameDiametroInterior() const { return DameDint1(); }
  double DameDiametroInterior2() const { return DameDint2(); }
  double DameLe() const { return m_dLe; }
  double DameKv() const { return m_dKv; }

  double m_dKv = 0;
  double m_dLe = 0;

 protected:
  CString DameTextoArbol() const override;
};

class CBaseValvulaModelo : public CModeloFiguras {
  DECLARE_SERIAL(CBaseValvulaModelo)
 public:
  double DameLambda() const { return m_dLambda; }
  void AnadeDiametro(std::unique_ptr<CBaseValvulaDiametro> diametro) { AnadeDiametroCatalogo(std::move(diametro)); }
  // The picture of the valve's type in the element image list; FALSE for types without one.
  BOOL DameIndiceImagen(int* indice) const;

  double m_dTmax = 0;
  double m_dLambda = 0;

 protected:
  UINT DameCadenaBaseTipo() const override;
};
