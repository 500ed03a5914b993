/*
 * Reads and writes ~K records, whose per-scope values are stored as one list per value, with the
 * scope as the index. In the text they run scope by scope, so LeeGrupos deals sub-fields out to
 * the lists in turn and the groups lambda in Texto gathers them again. The order of the lists in
 * each call is therefore the field layout, and reader and writer must agree on it.
 */
#include "OstrelaFIE/Fiebdc/Coeficiente.h"

#include <initializer_list>

#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CCoeficiente, CObject, 1)

using namespace fie;

// The pointers lead to this object's own members: changes made through them are kept, and they die
// with the object.
std::vector<Lista*> CCoeficiente::ListasPorAmbito() {
  return {&DR, &DP, &DM, &DRC, &DC, &DFS, &DRS, &DUO, &DI, &DES, &DN, &DD, &DS, &DSP, &DEC, &DIVISA, &DRO, &DFO};
}

// Appends the sub-fields of field to lists in turn, one group per scope; gives whether any came.
static bool LeeGrupos(std::string_view field, std::initializer_list<Lista*> lists) {
  bool any = false;
  while (!field.empty()) {
    for (Lista* list : lists) {
      // A short last group leaves the later lists one entry shorter; Texto fills such gaps with
      // empty text through Entrada.
      if (field.empty()) break;
      list->push_back(ATexto(CortaORestante(field, '\\')));
      any = true;
    }
  }
  return any;
}

void CCoeficiente::Lee(int n, std::string_view texto) {
  letra = 'K';
  QuitaEtiqueta(texto);
  std::string_view first = CortaORestante(texto, '|');
  if (LeeGrupos(first, {&DN, &DD, &DS, &DR, &DI, &DP, &DC, &DM, &DIVISA})) decimalesCampo1 = 1;
  if (!texto.empty()) {
    std::string_view second = CortaORestante(texto, '|');
    for (CString* value : {&CI, &GG, &BI, &BAJA, &IVA}) {
      // Percentages missing at the end keep the value they had.
      if (second.empty()) break;
      *value = ATexto(CortaORestante(second, '\\'));
    }
  }
  if (!texto.empty()) {
    std::string_view third = CortaORestante(texto, '|');
    // An empty third field leaves the values of the first in place. Otherwise those lists are
    // cleared first, because reading appends and DC, DI or DN would hold both sets.
    if (!third.empty()) {
      for (Lista* list : {&DN, &DD, &DS, &DR, &DI, &DP, &DC, &DM, &DIVISA}) list->clear();
      decimalesCampo3 = 1;
      if (n == 2002 || n == 2004)
        LeeGrupos(third, {&DRC, &DC, &DRO, &DFS, &DRS, &DFO, &DUO, &DI, &DES, &DN, &DD, &DS, &DIVISA});
      else if (n >= 2007)
        LeeGrupos(third, {&DRC, &DC, &DRO, &DFS, &DRS, &DFO, &DUO, &DI, &DES, &DN, &DD, &DS, &DSP, &DEC, &DIVISA});
    }
  }
  if (!texto.empty()) PG = ATexto(CortaORestante(texto, '|'));
}

CString CCoeficiente::Texto(int n) const {
  // Fills the places of DRO and DFO in the layout from 2007 on with empty sub-fields, so the
  // values after them keep their positions.
  static const Lista none;
  // DIVISA decides how many groups are written: with two currencies, each list gives its entries 0
  // and 1, and with none no group appears.
  std::size_t scopes = DIVISA.size();
  auto groups = [scopes](CString& text, std::initializer_list<const Lista*> lists) {
    for (std::size_t i = 0; i < scopes; ++i)
      for (const Lista* list : lists) text += Entrada(*list, i) + "\\";
  };
  CString text = "~K|";
  if (n < 2002) {
    bool firstValue = true;
    // This layout has a single scope, so only entry 0 is written, without a currency or a closing
    // "\".
    for (const Lista* list : {&DN, &DD, &DS, &DR, &DI, &DP, &DC, &DM}) {
      if (!firstValue) text += "\\";
      text += Entrada(*list, 0);
      firstValue = false;
    }
  } else {
    groups(text, {&DN, &DD, &DS, &DR, &DI, &DP, &DC, &DM, &DIVISA});
  }
  text += "|" + CI + "\\" + GG + "\\" + BI + "\\" + BAJA + "\\" + IVA + "|";
  if (n >= 2002) {
    if (n == 2002 || n == 2004)
      groups(text, {&DRC, &DC, &DRO, &DFS, &DRS, &DFO, &DUO, &DI, &DES, &DN, &DD, &DS, &DIVISA});
    else if (n >= 2007)
      groups(text, {&DRC, &DC, &none, &DFS, &DRS, &none, &DUO, &DI, &DES, &DN, &DD, &DS, &DSP, &DEC, &DIVISA});
    text += "|";
  }
  if (!PG.IsEmpty()) text += PG + "|";
  text += "\r\n";
  return text;
}

// Only letra and PG pass through the archive, in the same order both ways.
void CCoeficiente::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << letra << PG;
  } else {
    ar >> letra >> PG;
  }
}
