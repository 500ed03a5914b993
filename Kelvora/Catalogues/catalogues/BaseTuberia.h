#pragma once
// The pipe catalogue: pipe systems (families), their models by standard and the models' sizes.
#include "Kelvora/Catalogues/catalogues/BaseTuberiaModelo.h"
#include "Kelvora/Catalogues/catalogues/BaseXML.h"

class CBaseTuberia : public CBaseXML {
  DECLARE_SERIAL(CBaseTuberia)
 public:
  BOOL CargarXML(const CString& ruta) override;

  CBaseTuberiaDiametro* BuscarDiametro(const CString& modelo, const CString& diametro) const;
  CBaseTuberiaDiametro* DameDiametroMinimo(const CString& modelo, double x) const;
  CBaseTuberiaDiametro* DameDiametroMinimoPara(const CString& modelo, double a, double b, double c) const;
  CBaseTuberiaDiametro* DameDiametroMaximo(const CString& modelo, double x) const;

  CBaseTuberiaModelo* BuscarModelo(const CString& referencia) const {
    return static_cast<CBaseTuberiaModelo*>(BuscarModeloCatalogo(referencia));
  }
  CString DameNombrePrimeraFamilia() const;
  // The family's first model (nullptr for a family missing or without models) and its reference.
  const CBaseTuberiaModelo* BuscarPrimerModelo(const CString& familia) const;
  CString DamePrimerModeloFamilia(const CString& familia) const;
  // Every family's name at the end; selects the last equal to the given one, else the first, and
  // writes the selection back. Answers the number of items.
  int LlenarComboFamilias(CComboBox& combo, CString* familia);
  // The sizes of the models with that reference in the families of that name.
  int LlenarComboDiametros(CComboBox& combo, const CString& familia, const CString& modelo, CString* diametro);
};
