// The pipe run's edit dialogs: the rigid pipe's and the hose's, each given a copy of the run's
// choices and taking back what the user accepted.
#include "Kelvora/Catalogues/dialogs/DlgDatosTuboFlexible.h"
#include "Kelvora/Network/elementos/DialogosElementos.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "OstrelaCAD/OstrelaCAD.h"

// The hose flag alone picks the dialog. Either branch returns FALSE when its dialog is not
// accepted, and by then nothing in the run has been written.
BOOL CElmConducto::Editar(CWnd* padre, int*) { return m_bFlexible ? EditarTuboFlexible(padre) : EditarTuberia(padre); }

BOOL CElmConducto::EditarTuberia(CWnd* padre) {
  CDatosConducto datos;
  CopiarNombreRotulo(*this, datos);
  datos.tipoTramo = m_nTipoTramo;
  datos.longitudForzada = m_bLongitudForzada;
  datos.longitud = DameLongitud();
  datos.serieForzada = m_bSerieForzada;
  datos.tamanoForzado = m_bTamanoForzado;
  datos.opcionDimensionado1 = m_nOpcionDimensionado1;
  datos.opcionDimensionado2 = m_nOpcionDimensionado2;
  datos.serie = DameSerie();
  datos.modelo = DameModeloSerie();
  datos.referencia = m_strReferencia;
  datos.sistemaFijacion = m_bSistemaFijacion;
  datos.fijaciones.Copy(m_arrFijaciones);
  // So far only the copy has been filled, so leaving here on a cancelled dialog keeps the run as
  // it was.
  if (!AbrirDialogo(DameDialogosElementos().conducto, padre, datos)) return FALSE;

  TomarNombreRotulo(*this, datos);
  m_nTipoTramo = datos.tipoTramo;
  m_bLongitudForzada = datos.longitudForzada;
  // The dialog was given the current length for display. It is stored only when forced, otherwise
  // m_dLongitud keeps its value.
  if (m_bLongitudForzada) m_dLongitud = datos.longitud;
  m_nOpcionDimensionado1 = datos.opcionDimensionado1;
  m_nOpcionDimensionado2 = datos.opcionDimensionado2;
  // Unforced choices are emptied so the run follows the project's defaults again.
  m_bSerieForzada = datos.serieForzada;
  m_strSerie = m_bSerieForzada ? datos.serie : CString();
  m_strModelo = m_bSerieForzada ? datos.modelo : CString();
  m_bTamanoForzado = datos.tamanoForzado;
  // A forced reference is the key DimensionarTuberia looks up in the catalogue. An unforced one is
  // emptied here and filled again by the next sizing that finds a size.
  m_strReferencia = m_bTamanoForzado ? datos.referencia : CString();
  m_bSistemaFijacion = datos.sistemaFijacion;
  m_arrFijaciones.Copy(datos.fijaciones);
  // The run type also becomes the project's own, but only when the user asked for that in the
  // dialog.
  if (datos.tramoPorDefecto) {
    if (CProntuario* proyecto = DameProyecto()) proyecto->m_nTipoTramo = m_nTipoTramo;
  }
  return TRUE;
}

BOOL CElmConducto::EditarTuboFlexible(CWnd* padre) {
  CDatosTuboFlexible datos;
  CopiarNombreRotulo(*this, datos);
  datos.serie = DameSerie();
  datos.modelo = DameModeloSerie();
  datos.tamano = m_strTamanoFlexible;
  datos.tipoTramo = m_nTipoTramo;
  datos.montaje = m_nMontaje;
  datos.tamanoForzado = m_bTamanoForzado;
  datos.opcionDimensionado1 = m_nOpcionDimensionado1;
  if (!AbrirDialogo(DameDialogosElementos().tuboFlexible, padre, datos)) return FALSE;

  TomarNombreRotulo(*this, datos);
  m_nTipoTramo = datos.tipoTramo;
  // Unlike the rigid pipe's, the hose's series and model are kept whether or not the size is
  // forced.
  m_strSerieFlexible = datos.serie;
  m_strModeloFlexible = datos.modelo;
  m_bTamanoForzado = datos.tamanoForzado;
  m_nOpcionDimensionado1 = datos.opcionDimensionado1;
  m_strTamanoFlexible = m_bTamanoForzado ? datos.tamano : CString();
  const CProntuario* proyecto = DameProyecto();
  const bool cortos = proyecto && (proyecto->m_nFlags & kFlagRejillaFina);
  const CString simbolo = DameSimboloTuboFlexible(datos.montaje, cortos);
  // The mounting and the drawn symbol change together. When no symbol is found for the new
  // mounting, the old mounting stays, so the field keeps matching the drawing.
  if (datos.montaje != m_nMontaje && !simbolo.IsEmpty()) {
    m_nMontaje = datos.montaje;
    sgCambiaSimboloAsociado(m_idEntidad, simbolo);
  }
  return TRUE;
}
