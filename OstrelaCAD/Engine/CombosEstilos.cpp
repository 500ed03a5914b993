/*
 * Refills a style combo from scratch: numbered styles first, then the by-layer entry. A callback
 * supplies the names, so one loop serves both pen and fill lists.
 */
#include "OstrelaCAD/Engine/CombosEstilos.h"

#include "OstrelaCAD/Engine/Colores.h"
#include "OstrelaCAD/Entities/Entidad.h"
#include "Platform/Ui/ComboBoxEx.h"

namespace {

void Anade(CComboBoxEx& combo, const CString& texto, int imagen, LPARAM dato) {
  COMBOBOXEXITEM item;
  item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_LPARAM;
  // Position -1 appends, so insertion order is list order.
  item.iItem = -1;
  item.pszText = texto.GetString();
  item.iImage = item.iSelectedImage = imagen;
  item.lParam = dato;
  combo.InsertItem(&item);
}

int Llena(CComboBoxEx& combo, short ultimo, void (*nombre)(short, CString&)) {
  combo.ResetContent();
  for (short estilo = 0; estilo <= ultimo; ++estilo) {
    CString texto;
    nombre(estilo, texto);
    Anade(combo, texto, estilo, estilo);
  }
  CString porCapa;
  nombre(kPorCapa, porCapa);
  // The item data is kPorCapa, not the entry's position, so read the selection through its data.
  Anade(combo, porCapa, -1, kPorCapa);
  return 1;
}

}  // namespace

int cad::LlenaComboEstilosLinea(CComboBoxEx& combo) { return Llena(combo, 4, DameNombreEstiloPluma); }

int cad::LlenaComboEstilosRelleno(CComboBoxEx& combo) { return Llena(combo, 7, DameNombreEstiloDibujo); }
