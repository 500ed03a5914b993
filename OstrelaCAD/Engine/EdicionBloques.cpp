// Block-definition edit mode: a symbol's entities edited with the ordinary tools in a working
// layer that stands for the whole drawing, whose own layers wait aside until the mode ends.
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/PreguntaOpciones.h"
#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// The same key saves the zoom on entry and recalls it on exit, so the view comes back to where it
// was before the mode.
constexpr LONG kClaveVistaEdicion = 9999;
constexpr DWORD kIdCapaTrabajo = 1000;
constexpr const char* kNombreCapaTrabajo = "0";
constexpr tagLOGDRAWPROP kPropiedadesCapaTrabajo{7, 0, 7, 0};
constexpr WPARAM kOperacionEdicionBloques = 10201;

}  // namespace

int CDatosGraficos::PreguntarFinEdicion(const CString& nombre) {
  CString formato, texto;
  formato.LoadString(cad::IDS_FIN_EDICION_SIMBOLO);
  texto.Format(formato.GetString(), nombre.GetString());
  return cad::PreguntaDosOpciones(m_hWndFrame, texto, IDYES, IDNO);
}

int CDatosGraficos::ModoEdicionBloques(int activar) {
  // A request for the state already in force leaves this at 1: nothing is switched, but the view
  // message and the two refreshes still go out.
  int hecho = 1;
  if (activar && !m_modoEdicionBloques) hecho = EntraEdicionBloques();
  else if (!activar && m_modoEdicionBloques) hecho = SaleEdicionBloques(true);
  if (!hecho) return 0;
  EnviaMensajeVista(cad::kMsgOperationDone, kOperacionEdicionBloques, 1);
  ActualizaBarraTrasCarga();
  RefrescaPanelHerramientas();
  return 1;
}

int CDatosGraficos::EntraEdicionBloques() {
  if (m_seleccion.empty()) return 0;
  GuardaZoom(kClaveVistaEdicion);
  // Only the first selected entity counts. One that is no block, or a block without a symbol, ends
  // the entry before any layer is moved.
  auto* bloque = dynamic_cast<CBloque*>(m_seleccion.front());
  CSimbolo* simbolo = bloque ? bloque->DameSimbolo() : nullptr;
  if (!simbolo) return 0;
  m_bloqueEditado = bloque;
  m_simboloEditado = simbolo;
  m_acciones.BorraAcciones();
  VaciaSeleccion();
  m_capaActualApartada = m_capaActual;
  // The layers move with their owning pointers, so each CCapa keeps its address and
  // m_capaActualApartada still points at a live layer.
  m_capasApartadas = std::move(m_capas);
  m_capas.clear();
  CambiaDibujo();
  auto trabajo = std::make_unique<CCapa>(kNombreCapaTrabajo, 0, &kPropiedadesCapaTrabajo);
  trabajo->m_id = kIdCapaTrabajo;
  CCapa* capa = trabajo.get();
  m_capas.push_back(std::move(trabajo));
  AsignaCapaActual(capa);
  DWORD id = 1;
  // The working layer gets duplicates, so a discard can drop them and leave the definition
  // unchanged. Ids run without gaps: if the second of three entities gives no copy, the others get
  // 1 and 2.
  for (const auto& entidad : simbolo->m_entidades) {
    CEntidad* copia = entidad->Duplicar();
    if (!copia) continue;
    copia->m_id = id++;
    capa->Anadir(this, copia);
  }
  VinculaEntidades();
  // Cleared a second time so that filling the working layer leaves no action behind.
  m_acciones.BorraAcciones();
  ZoomExtension();
  m_modoEdicionBloques = 1;
  return 1;
}

int CDatosGraficos::SaleEdicionBloques(bool preguntar) {
  if (m_capas.empty() || !m_simboloEditado) return 0;
  // Without the question the answer is IDNO, a discard. Any answer other than yes or no returns 0
  // with the mode still on.
  const int respuesta = preguntar ? PreguntarFinEdicion(m_bloqueEditado->NombreSimbolo()) : IDNO;
  if (respuesta != IDYES && respuesta != IDNO) return 0;
  CSimbolo* simbolo = m_simboloEditado;
  // This test comes before the first change, so a refusal leaves the working layer and the mode as
  // they were.
  if (respuesta == IDYES) {
    // An entity placing the edited symbol would make the symbol draw itself.
    for (const auto& capa : m_capas)
      for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;)
        if (capa->m_entidades.GetNext(pos)->UsaSimbolo(simbolo)) {
          AfxMessageBox(cad::IDS_SIMBOLO_EN_SI_MISMO, MB_ICONEXCLAMATION | MB_OK);
          return 0;
        }
  }
  m_acciones.BorraAcciones();
  VaciaSeleccion();
  if (respuesta == IDYES) {
    simbolo->m_entidades.clear();
    simbolo->m_siguienteIdEntidad = 1;
    for (const auto& capa : m_capas)
      while (!capa->m_entidades.IsEmpty()) {
        // Each entity leaves the list before the symbol takes it, because the working layer is
        // destroyed below and must no longer hold it.
        CEntidad* entidad = capa->m_entidades.RemoveHead();
        short* valores[4] = {&entidad->m_props.colorLinea, &entidad->m_props.estiloLinea,
                             &entidad->m_props.colorRelleno, &entidad->m_props.estiloRelleno};
        // By-layer values would refer to a layer that is about to go, so they become by-block. A
        // colorLinea of kPorCapa turns into kPorBloque, while an explicit 3 stays 3.
        for (short* valor : valores)
          if (*valor == kPorCapa) *valor = kPorBloque;
        entidad->AsignarCapa(nullptr);
        simbolo->AnadirEntidad(entidad);
      }
  }
  m_capas = std::move(m_capasApartadas);  // the working layers (and a discard's entities) go
  m_capasApartadas.clear();
  CambiaDibujo();
  m_capaActual = m_capaActualApartada;
  VinculaEntidades();
  if (respuesta == IDYES) {
    // The definition may have changed size, so the entities that use the symbol recompute their
    // extents once the drawing's own layers are back.
    for (const auto& capa : m_capas)
      for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;)
        if (CEntidad* entidad = capa->m_entidades.GetNext(pos); entidad->UsaSimbolo(simbolo)) entidad->ActualizarExtension();
    m_bloqueEditado->ActualizarExtension();
  }
  // Uses m_bloqueEditado, so the edit pointers are reset only after it.
  AlternaSeleccionEntidades({m_bloqueEditado});
  RecuperaZoom(kClaveVistaEdicion);
  m_bloqueEditado = nullptr;
  m_simboloEditado = nullptr;
  m_capaActualApartada = nullptr;
  m_modoEdicionBloques = 0;
  return 1;
}

void CDatosGraficos::AbandonaEdicionBloques() {
  if (m_modoEdicionBloques) SaleEdicionBloques(false);
}

// Runs after each swap of m_capas, on entry and on exit, since it indexes whatever layers the
// drawing holds at that moment.
void CDatosGraficos::VinculaEntidades() {
  // The id maps name only the entities of the layers now in the drawing, and so does the working
  // entity: one set aside (or discarded with the working layer) is no longer found by its id.
  m_idTrabajo = 0;
  m_entidadTrabajo = nullptr;
  VaciaTablasEntidades();
  AjustaTablasEntidades();
  for (const auto& capa : m_capas)
    for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;) IndexaEntidad(capa->m_entidades.GetNext(pos));
  for (const auto& simbolo : m_simbolos) simbolo->AsignarMotor(this);
  for (const auto& capa : m_capas) capa->AsignarMotor(this);
}
