/*
 * Fills the riser-configuration combo and reads selections back from catalogue combos. Everything
 * rests on the item data: it holds a pointer to the entry's object, and a null value marks an
 * entry that stands for no choice.
 */
#include "Kelvora/Catalogues/dialogs/CombosOpciones.h"

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/bases/ItemConfBajante.h"
#include "Kelvora/Catalogues/catalogues/ModeloCatalogo.h"
#include "Platform/Ui/Controls.h"

void LlenarComboConfiguraciones(CComboBox& combo, CString& referencia) {
  combo.ResetContent();
  const CContextoAplicacion* aplicacion = DameAplicacion();
  if (!aplicacion) return;
  int elegida = -1;
  for (POSITION pos = aplicacion->m_lstConfBajantes.GetHeadPosition(); pos;) {
    auto* configuracion = static_cast<CItemConfBajante*>(aplicacion->m_lstConfBajantes.GetNext(pos));
    const int indice = combo.AddString(configuracion->m_strReferencia);
    // The entry points into the application's list without owning the object, so it is valid only
    // while that list keeps its items.
    combo.SetItemDataPtr(indice, configuracion);
    // When references repeat, the first match wins.
    if (elegida < 0 && configuracion->m_strReferencia == referencia) elegida = indice;
  }
  // With no configurations `referencia` keeps its value.
  if (combo.GetCount() == 0) return;
  combo.SetCurSel(elegida < 0 ? 0 : elegida);
  combo.GetLBText(combo.GetCurSel(), referencia);
}

bool ModeloElegido(const CComboBox& combo, CString& referencia) {
  const int elegido = combo.GetCurSel();
  if (elegido < 0) return false;
  // The cast is unchecked: the combo must have been filled with CModeloCatalogo pointers. On
  // failure `referencia` is left alone.
  const auto* modelo = static_cast<const CModeloCatalogo*>(combo.GetItemDataPtr(elegido));
  if (!modelo) return false;
  referencia = modelo->DameReferencia();
  return true;
}

bool TextoElegido(const CComboBox& combo, CString& texto) {
  const int elegido = combo.GetCurSel();
  if (elegido < 0 || !combo.GetItemData(elegido)) return false;
  combo.GetLBText(elegido, texto);
  return true;
}
