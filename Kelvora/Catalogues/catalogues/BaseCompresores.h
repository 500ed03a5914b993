#pragma once
// The compressor catalogue: compressors by family and model.
#include "Kelvora/Catalogues/catalogues/BaseEquipos.h"

// The compressor types, "tipo" 0 to 7.
inline constexpr int kTiposCompresor = 8;

class CBaseCompresores : public CBaseEquipos {
  DECLARE_SERIAL(CBaseCompresores)
 public:
  BOOL CargarXML(const CString& ruta) override;
  // Mode 0 edits the catalogue file (reloaded on OK); mode 1 lets the user choose a model, shown
  // read-only, into seleccion ("family#model", the model chosen last when empty). FALSE when the
  // file cannot be opened or, in mode 1, what was chosen is not a model.
  BOOL EditarCatalogo(int modo, CString& seleccion);

  CBaseCompresorModelo* BuscarModelo(const CString& referencia) const {
    return BuscarModeloDe<CBaseCompresorModelo>(referencia);
  }
  // Every value of the model and its family's name; FALSE and nothing set when there is none.
  BOOL DameDatosModelo(const CString& modelo, int& tipo, double& presion, double& deposito, double& caudal,
                       double& potencia, double& largo, double& ancho, double& alto, double& peso, CString& conexion,
                       CString& familia, CString& codigoPrecio) const;
};
