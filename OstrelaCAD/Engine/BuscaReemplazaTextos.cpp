// Find and replace over the texts of the drawing (the property bar's find dialog). Case is folded
// with Windows-1252 letters (á/Á, ñ/Ñ), never the C locale.
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "Platform/Ui/MessageBox.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/res/Strings.h"

namespace {

CString Mayusculas(CString texto) {
  texto.MakeUpper();
  return texto;
}

// An empty search text matches nothing.
bool Coincide(const CString& texto, const CString& buscar, bool completa, bool mayusculas) {
  if (buscar.IsEmpty()) return false;
  if (completa) return mayusculas ? texto == buscar : texto.CompareNoCase(buscar) == 0;
  return mayusculas ? texto.Find(buscar) >= 0 : Mayusculas(texto).Find(Mayusculas(buscar)) >= 0;
}

// Every occurrence, left to right without overlapping; without match case an occurrence in any
// case is replaced.
CString Reemplaza(const CString& texto, const CString& buscar, const CString& por, bool mayusculas) {
  const CString donde = mayusculas ? texto : Mayusculas(texto);
  const CString que = mayusculas ? buscar : Mayusculas(buscar);
  CString salida;
  int desde = 0;
  // The inserted text is never searched again. With "aa" replaced by "b" in "aaaaa", matches at 0
  // and 2 give "bb", and the rest from 4 makes "bba".
  for (int i = donde.Find(que, desde); i >= 0; i = donde.Find(que, desde)) {
    salida += texto.Mid(desde, i - desde);
    salida += por;
    desde = i + que.GetLength();
  }
  return salida + texto.Mid(desde);
}

// The view centred on the entity (when there is a view to centre), which becomes the selection.
void CentraEnEntidad(CDatosGraficos& motor, CEntidad* entidad) {
  motor.CentraVistaEnEntidad(entidad, 0);
  motor.SeleccionaSoloEntidad(entidad);
}

}  // namespace

// With reemplazarActual and a last match that still exists, that entity is the only candidate.
// Otherwise siguiente looks for one match and shows it, and without it each match is gathered and
// replaced. The result is 0 only when no candidate yields its text at the moment of replacing;
// finding nothing still gives 1.
int CDatosGraficos::CambiaTextoEntidades(const CString& buscar, const CString& reemplazar, bool siguiente,
                                         bool reemplazarActual, bool informar, bool palabraCompleta,
                                         bool mayusculas) {
  std::vector<CEntidad*> candidatas;
  // The last match is kept as an id and looked up afresh, so when the look-up finds nothing the
  // search starts from the first entity.
  CEntidad* actual = m_idUltimoEncontrado ? BuscaEntidad(m_idUltimoEncontrado) : nullptr;
  if (reemplazarActual && actual) {
    candidatas.push_back(actual);
  } else {
    // Replacing leaves the texts of locked layers alone; finding shows them.
    const bool reemplaza = !siguiente;
    // Until the walk reaches the last match, a matching entity is only remembered in primera. With
    // matches A, B and C and B found last, the next search takes C; after C it goes back to A.
    bool pasada = actual == nullptr;
    CEntidad* primera = nullptr;
    for (const auto& capa : m_capas) {
      if ((capa->m_flags & kCFlagOculta) || (reemplaza && (capa->m_flags & kCFlagBloqueada))) continue;
      for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;) {
        auto* e = static_cast<CEntidad*>(capa->m_entidades.GetNext(pos));
        // Tested before the filters, so the walk resumes from the last match even if its text no
        // longer matches.
        if (e == actual) pasada = true;
        CString texto;
        if ((e->m_flags & kEFlagOculta) || !e->DameTexto(texto) || !Coincide(texto, buscar, palabraCompleta, mayusculas))
          continue;
        if (!primera) primera = e;
        if (siguiente && pasada && e != actual) {
          candidatas.assign(1, e);
          break;
        }
        if (!siguiente) candidatas.push_back(e);
      }
      if (siguiente && !candidatas.empty()) break;
    }
    // Nothing lies beyond the last match, so the search wraps round; a sole match is found again.
    if (siguiente && candidatas.empty() && primera) candidatas.push_back(primera);
    // Zero forgets the last match, and the next search starts over.
    if (siguiente) m_idUltimoEncontrado = candidatas.empty() ? 0 : candidatas.front()->m_id;
  }
  if (candidatas.empty()) {
    MuestraMensaje(cad::IDS_SIN_COINCIDENCIAS, MB_OK);
    return 1;
  }
  if (siguiente) {
    CentraEnEntidad(*this, candidatas.front());
    return 1;
  }

  NotificaInicioOperacion(cad::kOpChangeText, LPARAM(candidatas.size()));
  std::vector<CEntidad*> cambiadas;
  for (CEntidad* e : candidatas) {
    CString texto;
    if (!e->DameTexto(texto)) continue;
    // Archived before the change, while the entity still has its old text.
    ArchivaEnAccion(e, CAction::kModificada);
    // The new text may cover less than the old one, so the old extent is kept and both areas are
    // redrawn.
    double antes[4];
    std::copy(e->m_extension, e->m_extension + 4, antes);
    e->AsignarTexto(Reemplaza(texto, buscar, reemplazar, mayusculas));
    e->ActualizarExtension();
    RedibujarAreas(antes, e->m_extension);
    cambiadas.push_back(e);
  }
  // The operation announced above must be closed by a message, cancelled here or done below.
  if (cambiadas.empty()) {
    EnviaMensajeVista(cad::kMsgOperationCancelled, cad::kOpChangeText, 0);
    return 0;
  }
  const int cuenta = int(cambiadas.size());
  EnviaMensajeVista(cad::kMsgOperationDone, cad::kOpChangeText, LPARAM(cuenta));
  if (cuenta == 1) {
    CentraEnEntidad(*this, cambiadas.front());
  } else {
    VaciaSeleccion();
    AlternaSeleccionEntidades(cambiadas);
    ZoomSeleccion();
  }
  if (informar) {
    CString informe;
    informe.Format("Se ha modificado el texto de %d entidad%s.", cuenta, cuenta == 1 ? "" : "es");
    MuestraTexto(informe, MB_OK);
  }
  NotificaDibujoModificado();
  return 1;
}
