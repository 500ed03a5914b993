#include "Kelvora/Catalogues/catalogues/BaseDepositos.h"

#include "Kelvora/Catalogues/catalogues/AtributosXML.h"
#include "Kelvora/Catalogues/catalogues/LectorCatalogo.h"
#include "Kelvora/Catalogues/dialogs/DlgItemDeposito.h"
#include "Kelvora/Catalogues/dialogs/BotonImagen.h"
#include "Kelvora/Catalogues/res/Cadenas.h"

IMPLEMENT_SERIAL(CBaseDepositos, CBaseEquipos, 0)

namespace {

class CLectorDeposito : public CLectorEquipo {
 public:
  std::unique_ptr<CFamiliaCatalogo> CreaFamilia() const override { return std::make_unique<CBaseDepositoFamilia>(); }

  std::unique_ptr<CModeloCatalogo> LeeModelo(DWORD nodo) override {
    auto modelo = std::make_unique<CBaseDepositoModelo>();
    LeeModeloEquipo(nodo, *modelo);
    Lee(nodo, "capacidad", m_dCapacidad);
    Lee(nodo, "Pmax", m_dPresionMaxima);
    Lee(nodo, "orienta", m_nOrientacion);
    modelo->m_dCapacidad = m_dCapacidad;
    modelo->m_dPresionMaxima = m_dPresionMaxima;
    modelo->m_nOrientacion = m_nOrientacion;
    return modelo;
  }

 private:
  double m_dCapacidad = 0, m_dPresionMaxima = 0;
  int m_nOrientacion = 0;
};

}  // namespace

BOOL CBaseDepositos::CargarXML(const CString& ruta) {
  CLectorDeposito lector;
  return LeerArchivo(ruta, lector);
}

BOOL CBaseDepositos::DameDatosModelo(const CString& modelo, double& capacidad, double& presionMaxima,
                                     int& orientacion, double& largo, double& ancho, double& alto, double& peso,
                                     CString& familia, CString& codigoPrecio) const {
  CString nombreFamilia;
  const auto* encontrado = static_cast<const CBaseDepositoModelo*>(BuscarModeloYFamilia(modelo, nombreFamilia));
  if (!encontrado) return FALSE;
  capacidad = encontrado->DameCapacidad();
  presionMaxima = encontrado->DamePresionMaxima();
  orientacion = encontrado->DameOrientacion();
  encontrado->DameDimensiones(largo, ancho, alto, peso);
  familia = nombreFamilia;
  codigoPrecio = encontrado->DameCodigoPrecio();
  return TRUE;
}

BOOL CBaseDepositos::DameDimensionesModelo(const CString& modelo, double& largo, double& ancho, double& alto,
                                           int& orientacion, double& peso, int& color) const {
  const CBaseDepositoModelo* encontrado = BuscarModelo(modelo);
  if (!encontrado || !CBaseEquipos::DameDimensionesModelo(modelo, largo, ancho, alto, peso, color)) return FALSE;
  orientacion = encontrado->DameOrientacion();
  return TRUE;
}

BOOL CBaseDepositos::EditarCatalogo(int, CString& seleccion) {
  const Editor editor = {kArchivoDepositos, IDB_ARBOL_DEPOSITOS, IDS_CAPTION_DEPOSITOS, 1, ModificarNodoDeposito, NuevoNodoDeposito};
  return EditarCatalogoEquipo(editor, FALSE, seleccion);
}
