#pragma once
// The compressor catalogue: compressors by family and model.
#include "Kelvora/Catalogues/catalogues/BaseEquipos.h"

// The compressor types, "tipo" 0 to 7.
inline constexpr int kTiposCompresor = 8;

class CBaseCompresores : public CBaseEquipos {
  DECLARE_SERIAL(CBaseCompresores)
 public:
  BOOL CargarXML(const CString& ruta) override;

  CBaseCompresorModelo* BuscarModelo(const CString& referencia) const {
    return BuscarModeloDe<CBaseCompresorModelo>(referencia);
  }
  // Every value of the model and its family's name; FALSE and nothing set when there is none.
  BOOL DameDatosModelo(const CString& modelo, int& tipo, double& presion, double& deposito, double& caudal,
                       double& potencia, double& largo, double& ancho, double& alto, double& peso, CString& conexion,
                       CString& familia, CString& codigoPrecio) const;
};
