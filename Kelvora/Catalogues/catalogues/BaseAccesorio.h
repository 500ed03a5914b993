#pragma once
// The fittings catalogue: fittings of each pipe system and the general accessories, by type code.
#include "Kelvora/Catalogues/catalogues/BaseAccesorioModelo.h"
#include "Kelvora/Catalogues/catalogues/BaseFiguras.h"

// The fitting type of flexible hoses, whose sizes the hose dialog lists.
inline constexpr int kTipoTuboFlexible = 9;

class CBaseAccesorio : public CBaseFiguras {
  DECLARE_SERIAL(CBaseAccesorio)
 public:
  CBaseAccesorio() { m_bMostrarDiametros = TRUE; }
  BOOL CargarXML(const CString& ruta) override;

  CBaseAccesorioModelo* BuscarModelo(const CString& referencia) const {
    return static_cast<CBaseAccesorioModelo*>(CBaseFiguras::BuscarModelo(referencia));
  }
  CDiametroFigura* DameDiametroPorDimensiones(const CString& modelo, double a, double b, BOOL primero) const;

  // The reference (or the name in the program language) of the first model of the type in the
  // families of that name; empty when there is none.
  CString DameModeloPorTipo(const CString& familia, int tipo) const;
  CString DameNombreModeloPorTipo(const CString& familia, int tipo) const;
  int LlenarComboModelosTipo(CComboBox& combo, int tipo, CString* familia, CString* modelo);
  int LlenarComboDiametrosFlexible(CComboBox& combo, CString* familia, CString* modelo, CString* diametro);
  BOOL LlenarListaBajantes(CListCtrl& lista);
  // The fixing accessories, each with "--" as its quantity.
  BOOL LlenarListaFijaciones(CListCtrl& lista);
};
