// The project's searches for the element kinds: hose chains by entity and default fixings.
#include "Kelvora/Catalogues/CamposTexto.h"
#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/Ramal.h"
#include "Kelvora/Network/elementos/Fijaciones.h"

// Searches the project's own lists for the hose chain that holds an entity and for the default
// fixing of a category. Both scans run in list order, the first match wins, and a miss gives
// nullptr or FALSE.
CRamalTFlex* CProntuario::BuscarRamalTFlex(DWORD idEntidad) const {
  for (CRamalTFlex* ramal : m_arrRamalesFlexibles)
    if (ramal->ContieneEntidad(idEntidad)) return ramal;
  return nullptr;
}

BOOL CProntuario::BuscarAccesorioProyecto(DWORD categoria, CString& modelo, double& separacion,
                                          CString& codigoPrecio) const {
  const int tipo = TipoAccesorioFijacion(categoria);
  const CContextoAplicacion* aplicacion = DameAplicacion();
  if (!tipo || !aplicacion) return FALSE;
  for (POSITION pos = m_arrFijaciones.GetHeadPosition(); pos;) {
    int codigo = 0;
    CString f1, f2, f3, f4, f5;
    DescomponerCadenaCamposNum(m_arrFijaciones.GetNext(pos), codigo, f1, f2, f3, f4, f5);
    const CModeloFiguras* encontrado = aplicacion->m_baseAccesorios.BuscarModelo(f3);
    // Skips entries whose model is not in the catalogue or is of another type. The outputs are
    // written only on a match, so otherwise the caller's values stay.
    if (!encontrado || encontrado->DameTipo() != tipo) continue;
    modelo = f3;
    separacion = NumeroDeCampo(f2);
    codigoPrecio = f5;
    return TRUE;
  }
  return FALSE;
}
