// The budget's prices: the price base file with the maker's price list over it, the user's price
// bases and the pieces per box of the catalogues.
#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/bases/CSVRecord.h"
#include "Kelvora/Catalogues/bases/ItemBPUser.h"
#include "Kelvora/Catalogues/bases/ItemBasePreciosUser.h"
#include "Kelvora/Network/Prontuario.h"
#include "OstrelaFIE/OstrelaFIE.h"

// The maps are filled in two passes, the file first and the maker's list after it, so a repeated
// code keeps its last value. When the file can't be loaded it returns before either pass, and the
// maps stay as they were.
BOOL CProntuario::CargarBasePrecios(const CString& ruta) {
  if (!FIEBDC_CargarFichero(ruta)) return FALSE;
  char letra = 0;
  while (FIEBDC_ImportarSiguienteRegistro(&letra) == 1) {
    if (letra != 'C') continue;
    const CString codigo = FIEBDC_Dame_C_Codigo();
    // A code without a price gets no summary either, so the budget shows the element's own
    // description for it.
    if (FIEBDC_Dame_C_Cuantos_Precios(codigo) <= 0) continue;
    // Just the first price is taken from a code that carries several.
    m_mapPrecios[codigo] = FIEBDC_Dame_C_Precio(codigo, 1);
    m_mapResumenes[codigo] = FIEBDC_Dame_C_Resumen(codigo);
  }
  // The maker's price list wins over the file.
  if (const CContextoAplicacion* aplicacion = DameAplicacion(); aplicacion && aplicacion->m_pListaPrecios) {
    const CString idioma = DameIdiomaPrograma();
    for (const auto& articulo : *aplicacion->m_pListaPrecios) {
      // The key and the price must come from the same column of the list: catalogue 1 uses the NPT
      // pair, any other the plain pair.
      const CString& codigo = m_nCatalogo == 1 ? articulo->m_strCodigoNPT : articulo->m_strCodigo;
      m_mapPrecios[codigo] = m_nCatalogo == 1 ? articulo->m_dPrecioNPT : articulo->m_dPrecio;
      m_mapResumenes[codigo] = articulo->DameDescripcion(idioma);
    }
  }
  FIEBDC_Cerrar();
  return TRUE;
}

// An unknown code gives an empty text, which GenerarPresupuesto takes as the sign to fall back on
// the description.
CString CProntuario::DameResumenPrecio(const CString& codigo) const {
  const auto resumen = m_mapResumenes.find(codigo);
  return resumen == m_mapResumenes.end() ? CString() : resumen->second;
}

// The price is written just before returning TRUE; on FALSE the caller's value is untouched.
BOOL CProntuario::DamePrecioUsuario(const CString& codigo, double& precio) const {
  const CContextoAplicacion* aplicacion = DameAplicacion();
  if (!aplicacion) return FALSE;
  for (POSITION pos = aplicacion->m_lstBasesPreciosUser.GetHeadPosition(); pos;) {
    const auto* base = dynamic_cast<const CItemBasePreciosUser*>(aplicacion->m_lstBasesPreciosUser.GetNext(pos));
    if (!base || base->m_strReferencia != m_strBasePreciosUsuario) continue;
    for (POSITION item = base->m_lstItems.GetHeadPosition(); item;) {
      const auto* articulo = dynamic_cast<const CItemBPUser*>(base->m_lstItems.GetNext(item));
      if (!articulo || articulo->DameCodigo() != codigo) continue;
      precio = articulo->DamePrecio();
      return TRUE;
    }
    // The first base with the project's reference settles the search, even when it lacks the code.
    return FALSE;
  }
  return FALSE;
}

// Zero stands for an unknown box size, and TextoCajas turns it into an empty text. The first
// catalogue that answers for the code wins.
double DameUnidadesCaja(const CString& codigo) {
  const CContextoAplicacion* aplicacion = DameAplicacion();
  if (!aplicacion) return 0.0;
  double unidades = 0.0;
  for (const CBaseXML* catalogo : {static_cast<const CBaseXML*>(&aplicacion->m_baseTuberia),
                                   static_cast<const CBaseXML*>(&aplicacion->m_baseAccesorios),
                                   static_cast<const CBaseXML*>(&aplicacion->m_baseValvulas)})
    if (catalogo->DameUnidadesPorCaja(codigo, &unidades)) return unidades;
  return 0.0;
}
