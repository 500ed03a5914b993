#pragma once
// A pipe model (one name, a standard) and its sizes (inner diameter and wall thickness).
#include "Kelvora/Catalogues/catalogues/ModeloCatalogo.h"
#include "Platform/Ui/Messages.h"

class CBaseTuberiaDiametro : public CDiametroCatalogo {
  DECLARE_SERIAL(CBaseTuberiaDiametro)
 public:
  double DameDint() const { return m_dDint; }
  double DameEspesor() const { return m_dEspesor; }

  double m_dDint = 0;
  double m_dEspesor = 0;

 protected:
  CString DameTextoArbol() const override;
};

class CBaseTuberiaModelo : public CModeloCatalogo {
  DECLARE_SERIAL(CBaseTuberiaModelo)
 public:
  CString DameNombre() const override { return m_strNombre; }
  double DameLambda() const { return m_dLambda; }
  double DameCoeficiente(WPARAM) const { return 1.0; }
  CString DameTextoArbol() const override;
  void LlenarListaDiametros(CListCtrl& lista) const override;

  void AnadeDiametro(std::unique_ptr<CBaseTuberiaDiametro> diametro) { AnadeDiametroCatalogo(std::move(diametro)); }
  CBaseTuberiaDiametro* Diametro(std::size_t indice) const {
    return static_cast<CBaseTuberiaDiametro*>(Diametros()[indice].get());
  }
  CBaseTuberiaDiametro* BuscarDiametro(const CString& referencia) const {
    return static_cast<CBaseTuberiaDiametro*>(CModeloCatalogo::BuscarDiametro(referencia));
  }
  // The size with the smallest inner diameter not below x (within the tolerance); of sizes within
  // the tolerance of each other the earlier one.
  CBaseTuberiaDiametro* DameDiametroMinimo(double x) const;
  // The same with the required value of each size: the larger of a and, with the outer-diameter
  // flag, c less twice the size's wall, else b.
  CBaseTuberiaDiametro* DameDiametroMinimoPara(double a, double b, double c) const;
  // The largest size not above x, or the first size when every size is above it.
  CBaseTuberiaDiametro* DameDiametroMaximo(double x) const;

  CString m_strNombre;
  CString m_strNormativa;
  short m_nColor = 0;
  short m_nDiametroExterior = 0;  // no attribute of the file sets it
  double m_dLambda = 0;
  double m_dKa = 0;
  double m_dHw = 0;

 private:
  template <typename Requerido>
  CBaseTuberiaDiametro* DameDiametroMinimoCon(Requerido requerido) const;
};
