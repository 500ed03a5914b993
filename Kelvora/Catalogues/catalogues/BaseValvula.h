#pragma once
// The valve catalogue: shut-off and pressure-regulating valves by family, model and size.
#include "Kelvora/Catalogues/catalogues/BaseFiguras.h"
#include "Kelvora/Catalogues/catalogues/BaseValvulaModelo.h"

// The type code of pressure-regulating valves.
inline constexpr int kTipoValvulaReguladora = 11;

class CBaseValvula : public CBaseFiguras {
  DECLARE_SERIAL(CBaseValvula)
 public:
  BOOL CargarXML(const CString& ruta) override;

  CBaseValvulaModelo* BuscarModelo(const CString& referencia) const {
    return static_cast<CBaseValvulaModelo*>(CBaseFiguras::BuscarModelo(referencia));
  }
  // The first regulating model (flag set) or shut-off model of types 0 and 2; empty when none.
  CString DameModeloPorDefecto(BOOL reguladora) const;
  // The regulating models (flag set) or the shut-off models of types 0, 2 and 16.
  int LlenarComboModelos(CComboBox& combo, BOOL reguladora, CString* modelo);
  BOOL LlenarListaBajantes(CListCtrl& lista);

 protected:
  bool EntraEnListaModelos(const CModeloCatalogo& modelo) const override;
};
