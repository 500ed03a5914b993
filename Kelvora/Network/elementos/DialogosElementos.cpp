/*
 * Holds the single table of element dialogs that installers and elements share, and copies name
 * and label values between an element and its dialog data.
 */
#include "Kelvora/Network/elementos/DialogosElementos.h"

#include "Kelvora/Network/Elemento.h"

CDialogosElementos& DameDialogosElementos() {
  static CDialogosElementos dialogos;
  return dialogos;
}

void CopiarNombreRotulo(const CElemento& elemento, CDatosNombreRotulo& datos) {
  datos.idEntidad = elemento.m_idEntidad;
  datos.nombre = elemento.m_strNombre;
  datos.nombreManual = elemento.m_bNombreManual;
  datos.rotular = elemento.m_bRotular;
  datos.posicionRotulo = elemento.m_nPosicionRotulo;
}

// The entity id is not taken back, so a dialog cannot change which entity the element belongs to.
void TomarNombreRotulo(CElemento& elemento, const CDatosNombreRotulo& datos) {
  elemento.m_strNombre = datos.nombre;
  elemento.m_bNombreManual = datos.nombreManual;
  elemento.m_bRotular = datos.rotular;
  elemento.m_nPosicionRotulo = datos.posicionRotulo;
}
