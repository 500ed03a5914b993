#include "Kelvora/Catalogues/catalogues/BaseDepositos.h"

#include "Kelvora/Catalogues/catalogues/AtributosXML.h"
#include "Kelvora/Catalogues/catalogues/LectorCatalogo.h"
#include "Kelvora/Catalogues/dialogs/DlgItemDeposito.h"
#include "Kelvora/Catalogues/dialogs/BotonImagen.h"
#include "Kelvora/Catalogues/res/Cadenas.h"

IMPLEMENT_SERIAL(CBaseDepositos, CBaseEquipos, 0)

namespace {

constexpr CampoAtributo<CBaseDepositoModelo> kCampos[] = {
    {"capacidad", nullptr, nullptr, &CBaseDepositoModelo::m_dCapacidad},
    {"Pmax", nullptr, nullptr, &CBaseDepositoModelo::m_dPresionMaxima},
    {"orienta", nullptr, &CBaseDepositoModelo::m_nOrientacion},
};

}  // namespace

BOOL CBaseDepositos::CargarXML(const CString& ruta) {
  CLectorEquipo<CBaseDepositoFamilia, CBaseDepositoModelo> lector(kCampos);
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
