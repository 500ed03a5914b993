#include "Kelvora/Shell/hoja/PasosInicio.h"

#include "Kelvora/Shell/aplicacion/Kelvora.h"

namespace {

constexpr const char* kListaPrecios = "KVRPrice.csv";

void DescargarYCargarPrecios() {
  if (CKelvora* aplicacion = DameKelvora()) {
    aplicacion->m_listaPrecios.DescargarListaPrecios();
    aplicacion->m_listaPrecios.CargarListaPrecios(kListaPrecios);
  }
}

}  // namespace

CPasosInicio& PasosInicio() {
  static CPasosInicio pasos{nullptr, &DescargarYCargarPrecios};
  return pasos;
}
