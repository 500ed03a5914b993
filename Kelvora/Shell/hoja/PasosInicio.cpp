#include "Kelvora/Shell/hoja/PasosInicio.h"

#include "Kelvora/Shell/aplicacion/Kelvora.h"
#include "Kelvora/Shell/aplicacion/Version.h"
#include "Kelvora/Shell/hoja/PropSheet.h"
#include "Kelvora/Shell/online/Actualizacion.h"
#include "Kelvora/Shell/online/EntregaActualizacion.h"
#include "Kelvora/Shell/online/ListaPrecios.h"

namespace {

// The check runs only while the About page's "check at start" box is ticked; the last update's
// package is removed either way.
BOOL ComprobarActualizacion(CPropSheet& hoja) {
  const CKelvora* aplicacion = DameKelvora();
  if (aplicacion && !aplicacion->m_nAutoUpdate) {
    kelvora::BorrarPaqueteAnterior();
    return FALSE;
  }
  switch (kelvora::ComprobarActualizacionInicio(hoja.GetSafeHwnd(), DameVersionEnEjecucion())) {
    case kelvora::DecisionActualizacion::kDescargar:
      hoja.SetActivePage(kPaginaAbout);  // the About page downloads it when shown
      return TRUE;
    case kelvora::DecisionActualizacion::kTerminar:
      hoja.EndDialog(IDCANCEL);
      return TRUE;
    default:
      return FALSE;
  }
}

void ActualizarPrecios() {
  if (CKelvora* aplicacion = DameKelvora()) kelvora::ActualizarPrecios(aplicacion->m_bCambioDivisas, aplicacion->m_listaPrecios);
}

}  // namespace

CPasosInicio& PasosInicio() {
  static CPasosInicio pasos{&ComprobarActualizacion, &ActualizarPrecios};
  return pasos;
}
