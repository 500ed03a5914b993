#include "Kelvora/Catalogues/catalogues/BaseEquipos.h"

#include "Platform/Ui/TreeCtrl.h"

IMPLEMENT_DYNAMIC(CBaseEquipos, CBaseXML)

void CBaseEquipos::LlenarArbol(CTreeCtrl& arbol, int tipo) {
  CBaseXML::LlenarArbol(arbol, tipo);
  for (const auto& familia : Familias()) arbol.Expand(familia->DameItemArbol(), TVE_EXPAND);
}

CModeloEquipo* CBaseEquipos::BuscarModeloYFamilia(const CString& modelo, CString& familia) const {
  const CFamiliaCatalogo* encontrada = BuscarFamiliaDeModelo(modelo);
  if (!encontrada) return nullptr;
  familia = encontrada->DameNombre();
  return static_cast<CModeloEquipo*>(encontrada->BuscarModelo(modelo));
}

CString CBaseEquipos::DameFamiliaDeModelo(const CString& modelo) const {
  const CFamiliaCatalogo* familia = BuscarFamiliaDeModelo(modelo);
  return familia ? familia->DameNombre() : CString();
}

BOOL CBaseEquipos::DameDimensionesModelo(const CString& modelo, double& largo, double& ancho, double& alto,
                                         double& peso, int& color) const {
  const CModeloEquipo* encontrado = BuscarModeloDe<CModeloEquipo>(modelo);
  if (!encontrado) return FALSE;
  encontrado->DameDimensiones(largo, ancho, alto, peso);
  color = encontrado->DameColor();
  return TRUE;
}

CString DameTextoTrasAlmohadilla(const CString& texto) {
  const int almohadilla = texto.Find('#');
  return almohadilla < 0 ? CString() : texto.Mid(almohadilla + 1);
}
