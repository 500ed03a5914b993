#pragma once
// The tank catalogue: air receivers by family and model.
#include "Kelvora/Catalogues/catalogues/BaseEquipos.h"

class CBaseDepositos : public CBaseEquipos {
  DECLARE_SERIAL(CBaseDepositos)
 public:
  BOOL CargarXML(const CString& ruta) override;
  // Edits the catalogue file in the XML editor and reloads it on OK; the mode is not used. FALSE
  // when the file cannot be opened or read again.
  BOOL EditarCatalogo(int modo, CString& seleccion);

  CBaseDepositoModelo* BuscarModelo(const CString& referencia) const {
    return BuscarModeloDe<CBaseDepositoModelo>(referencia);
  }
  // Every value of the model and its family's name; FALSE and nothing set when there is none.
  BOOL DameDatosModelo(const CString& modelo, double& capacidad, double& presionMaxima, int& orientacion,
                       double& largo, double& ancho, double& alto, double& peso, CString& familia,
                       CString& codigoPrecio) const;
  // A tank's drawing symbol also takes its orientation.
  BOOL DameDimensionesModelo(const CString& modelo, double& largo, double& ancho, double& alto, int& orientacion,
                             double& peso, int& color) const;
};
