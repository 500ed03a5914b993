#pragma once
// ~K: decimal counts per scope (currency), the five budget percentages and PG. Three layouts:
// before 2002, 2002 and 2004, and from 2007 on.
#include <string_view>

#include "OstrelaFIE/Fiebdc/Campos.h"
#include "Platform/Core/Object.h"

class CCoeficiente : public CObject {
  DECLARE_SERIAL(CCoeficiente)

 public:
  fie::Lista DR, DP, DM;
  CString CI, GG, BI, BAJA, IVA;
  CString letra;
  CString PG;
  fie::Lista DRC, DC, DFS, DRS, DUO, DI, DES, DN, DD, DS, DSP, DEC, DIVISA, DRO, DFO;
  int decimalesCampo1 = 0;
  int decimalesCampo3 = 0;

  void Lee(int formatNumber, std::string_view texto);
  CString Texto(int formatNumber) const;
  void Serialize(CArchive& ar) override;

  // The eighteen per-scope lists, in the order the setters name them.
  std::vector<fie::Lista*> ListasPorAmbito();
};
