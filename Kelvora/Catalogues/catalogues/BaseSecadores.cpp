/*
 * Loads the dryer catalogue from XML and hands out a model's values in one call. A table pairs
 * attribute names with model fields, the reader built on it fills the models while the file is
 * read, and later lookups work on what that load left in memory. Editing goes to the base's shared
 * equipment editor, which gets the file, its resources and the node functions as one description.
 */
#include "Kelvora/Catalogues/catalogues/BaseSecadores.h"

#include "Kelvora/Catalogues/catalogues/AtributosXML.h"
#include "Kelvora/Catalogues/catalogues/LectorCatalogo.h"
#include "Kelvora/Catalogues/dialogs/DlgItemSecador.h"
#include "Kelvora/Catalogues/dialogs/BotonImagen.h"
#include "Kelvora/Catalogues/res/Cadenas.h"

IMPLEMENT_SERIAL(CBaseSecadores, CBaseEquipos, 0)

namespace {

// The slot a pointer stands in tells the kind of field: text directly after the name, then whole
// number, then decimal. So "fases" fills the third slot and "caudal" the fourth, with nulls before
// them.
constexpr CampoAtributo<CBaseSecadorModelo> kCampos[] = {
    {"refrig", &CBaseSecadorModelo::m_strRefrigerante},
    {"caudal", nullptr, nullptr, &CBaseSecadorModelo::m_dCaudal},
    {"caidaP", nullptr, nullptr, &CBaseSecadorModelo::m_dCaidaPresion},
    {"fases", nullptr, &CBaseSecadorModelo::m_nFases},
    {"voltaje", nullptr, nullptr, &CBaseSecadorModelo::m_dTension},
    {"frecuencia", &CBaseSecadorModelo::m_strFrecuencia},
};

}  // namespace

BOOL CBaseSecadores::CargarXML(const CString& ruta) {
  CLectorEquipo<CBaseSecadorFamilia, CBaseSecadorModelo> lector(kCampos);
  return LeerArchivo(ruta, lector);
}

BOOL CBaseSecadores::DameDatosModelo(const CString& modelo, CString& refrigerante, double& caudal,
                                     double& caidaPresion, int& fases, double& tension, CString& frecuencia,
                                     double& largo, double& ancho, double& alto, double& peso, CString& familia,
                                     CString& codigoPrecio) const {
  // The lookup writes to a local, so the caller's familia stays as it was when the model is not
  // found.
  CString nombreFamilia;
  const auto* encontrado = static_cast<const CBaseSecadorModelo*>(BuscarModeloYFamilia(modelo, nombreFamilia));
  if (!encontrado) return FALSE;
  refrigerante = encontrado->DameRefrigerante();
  caudal = encontrado->DameCaudal();
  caidaPresion = encontrado->DameCaidaPresion();
  fases = encontrado->DameFases();
  tension = encontrado->DameTension();
  frecuencia = encontrado->DameFrecuencia();
  encontrado->DameDimensiones(largo, ancho, alto, peso);
  familia = nombreFamilia;
  codigoPrecio = encontrado->DameCodigoPrecio();
  return TRUE;
}

BOOL CBaseSecadores::EditarCatalogo(int, CString& seleccion) {
  const Editor editor = {kArchivoSecadores, IDB_ARBOL_SECADORES, IDS_CAPTION_SECADORES, 1, ModificarNodoSecador, NuevoNodoSecador};
  return EditarCatalogoEquipo(editor, FALSE, seleccion);
}
