#include "Kelvora/Catalogues/catalogues/BaseAccesorioModelo.h"

#include "Kelvora/Catalogues/res/Cadenas.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/Controls.h"

IMPLEMENT_SERIAL(CBaseAccesorioDiametro, CDiametroFigura, 0)
IMPLEMENT_SERIAL(CBaseAccesorioModelo, CModeloFiguras, 0)

CString CBaseAccesorioDiametro::DameTextoArbol() const {
  CString texto;
  texto.Format("%s [%s]", m_strReferencia.GetString(), nuConvertFltToIntlStr(m_dDint1, 2, 2).GetString());
  return texto;
}

// A fitting's label names its kind by its budget text.
UINT CBaseAccesorioModelo::DameCadenaBaseTipo() const { return IDS_PRESUPUESTO_ACCESORIO; }

int CBaseAccesorioModelo::LlenarComboDiametros(CComboBox& combo, CString* seleccion) const {
  const int elegido = CModeloCatalogo::LlenarComboDiametros(combo, *seleccion);
  if (elegido >= 0) combo.GetLBText(elegido, *seleccion);
  return elegido;
}

CDiametroFigura* CBaseAccesorioModelo::DameDiametroPorDimensiones(double a, double b, BOOL primero) const {
  for (std::size_t i = 0; i < Diametros().size(); ++i) {
    CDiametroFigura* diametro = Diametro(i);
    const double paraA = primero ? diametro->DameDint1() : diametro->DameDint2();
    const double paraB = primero ? diametro->DameDint2() : diametro->DameDint1();
    if (AlcanzaDimension(paraA, a) && AlcanzaDimension(paraB, b) && !diametro->EstaMarcado()) return diametro;
  }
  return nullptr;
}
