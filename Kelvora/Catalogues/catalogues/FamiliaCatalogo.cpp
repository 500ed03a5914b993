/*
 * Fills combos and trees from a family's models and finds a model by its reference. The controls
 * get raw pointers to the family and its models as item data while the family keeps the ownership,
 * so they must be emptied before it is deleted. Models are shown and searched in the order they
 * were added.
 */
#include "Kelvora/Catalogues/catalogues/FamiliaCatalogo.h"

#include <algorithm>

#include "Kelvora/Catalogues/catalogues/ImagenesArbol.h"
#include "Kelvora/Catalogues/catalogues/RellenoControles.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/TreeCtrl.h"

IMPLEMENT_DYNAMIC(CFamiliaCatalogo, CObject)
IMPLEMENT_SERIAL(CBaseTuberiaFamilia, CFamiliaCatalogo, 0)
IMPLEMENT_SERIAL(CBaseAccesorioFamilia, CFamiliaCatalogo, 0)
IMPLEMENT_SERIAL(CBaseValvulaFamilia, CFamiliaCatalogo, 0)
IMPLEMENT_DYNAMIC(CFamiliaEquipo, CFamiliaCatalogo)
IMPLEMENT_SERIAL(CBaseCompresorFamilia, CFamiliaEquipo, 0)
IMPLEMENT_SERIAL(CBaseSecadorFamilia, CFamiliaEquipo, 0)
IMPLEMENT_SERIAL(CBaseDepositoFamilia, CFamiliaEquipo, 0)

CFamiliaCatalogo::~CFamiliaCatalogo() = default;

void CFamiliaCatalogo::LlenarComboModelos(CComboBox& combo) const {
  combo.ResetContent();
  for (const auto& modelo : m_modelos) AnadirAlCombo(combo, modelo->DameNombre(), modelo.get());
}

void CFamiliaCatalogo::InsertarEnArbol(CTreeCtrl& arbol, HTREEITEM padre, BOOL mostrarDiametros, int tipo) {
  const bool conModelos =
      std::any_of(m_modelos.begin(), m_modelos.end(), [tipo](const auto& modelo) { return modelo->EsDeTipo(tipo); });
  // A pipe or equipment family gets its item even without a model of the type; a fitting or valve
  // family is left out.
  if (!conModelos && !InsertaSinModelos()) return;
  m_hItem = arbol.InsertItem(m_strNombre, kImagenFamilia, kImagenFamilia, padre);
  arbol.SetItemData(m_hItem, DWORD_PTR(this));
  for (const auto& modelo : m_modelos)
    if (modelo->EsDeTipo(tipo)) modelo->InsertarEnArbol(arbol, m_hItem, mostrarDiametros);
}

// Of two models with the same reference the first added is found; null without a match.
CModeloCatalogo* CFamiliaCatalogo::BuscarModelo(const CString& referencia) const {
  for (const auto& modelo : m_modelos)
    if (modelo->DameReferencia() == referencia) return modelo.get();
  return nullptr;
}
