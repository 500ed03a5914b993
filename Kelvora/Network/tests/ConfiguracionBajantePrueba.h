#pragma once
// The drop-line configuration the riser tests and benchmarks size against: two valves and a
// quick coupling of the shipped catalogues.
#include <utility>

#include "Kelvora/Catalogues/CamposTexto.h"
#include "Kelvora/Catalogues/bases/ItemConfBajante.h"

inline CItemConfBajante* ConfiguracionBajantePrueba(const char* referencia) {
  auto* configuracion = new CItemConfBajante;
  configuracion->m_strReferencia = referencia;
  for (const auto& [letra, modelo] : {std::pair{"V", "DRV-V00"}, std::pair{"V", "KVR-V11"}, std::pair{"A", "DRV-36"}}) {
    bool correcta = false;
    configuracion->m_arrComponentes.Add(ComponerCadenaCamposBajante(letra, modelo, "", "", correcta));
  }
  return configuracion;
}
