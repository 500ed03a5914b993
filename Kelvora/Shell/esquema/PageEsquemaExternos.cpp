// The page's seam with the commands that live with their own code: element insertion and pipe
// runs, and the detail sheet with its exports.
#include "Kelvora/Shell/detalle/ExportaDetalle.h"
#include "Kelvora/Shell/esquema/ComandosEsquema.h"
#include "Kelvora/Shell/esquema/PageEsquema.h"

namespace {

bool EsExportacionDetalle(UINT id) { return id >= ID_EXPORTAR_PDF && id <= ID_COPIAR_PORTAPAPELES; }

// Insertion and pipe commands without a rule of their own are always there.
bool EsInsercionLibre(UINT id) { return DameSimboloInsercion(id) || (id >= ID_TUBERIA && id <= ID_TUBO_FLEXIBLE); }

}  // namespace

BOOL CPageEsquema::RutarComandoExterno(UINT id, int codigo, void* extra) {
  if (codigo == CN_UPDATE_COMMAND_UI) {
    auto* ui = static_cast<CCmdUI*>(extra);
    if (EsExportacionDetalle(id)) ui->Enable(DibujoConEntidades());
    else if (EsInsercionLibre(id) || id == ID_CONFIGURACION_DETALLE) ui->Enable(TRUE);
    else return ActualizarComandoInsercion(ui);
    return TRUE;
  }
  if (codigo != CN_COMMAND) return FALSE;
  switch (id) {
    case ID_EXPORTAR_PDF: ExportarDetallePdf(m_nOrientacion, m_nPapel, m_nResolucion); return TRUE;
    case ID_EXPORTAR_MAPA_BITS: ExportarDetalleMapaBits(); return TRUE;
    case ID_COPIAR_PORTAPAPELES: CopiarDetalleAlPortapapeles(); return TRUE;
    case ID_CONFIGURACION_DETALLE: ConfigurarDetalle(this, m_nOrientacion, m_bCajetin, m_nPapel, m_nResolucion); return TRUE;
    default: return EjecutarComandoInsercion(id, *this);
  }
}

void CPageEsquema::ActivarVistaDetalle() { ::ActivarVistaDetalle(m_nOrientacion, m_nPapel, m_bCajetin); }
