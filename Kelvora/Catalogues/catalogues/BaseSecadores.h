#pragma once
// The dryer catalogue: dryers by family and model.
#include "Kelvora/Catalogues/catalogues/BaseEquipos.h"

class CBaseSecadores : public CBaseEquipos {
  DECLARE_SERIAL(CBaseSecadores)
 public:
  BOOL CargarXML(const CString& ruta) override;
  // Edits the catalogue file in the XML editor and reloads it on OK; the mode is not used. FALSE
  // when the file cannot be opened or read again.
  BOOL EditarCatalogo(int modo, CString& seleccion);

  CBaseSecadorModelo* BuscarModelo(const CString& referencia) const {
    return BuscarModeloDe<CBaseSecadorModelo>(referencia);
  }
  // Every value of the model and its family's name; FALSE and nothing set when there is none.
  BOOL DameDatosModelo(const CString& modelo, CString& refrigerante, double& caudal, double& caidaPresion, int& fases,
                       double& tension, CString& frecuencia, double& largo, double& ancho, double& alto, double& peso,
                       CString& familia, CString& codigoPrecio) const;
};
