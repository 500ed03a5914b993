// Hyperlinks of entities: setting one, and following one. A link starting with "#" leads to the
// next entity of the drawing carrying the same link; any other is opened by the desktop; an empty
// link on a connector or a line leads to its far end.
#include "OstrelaCAD/Engine/Action.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Tools/Herr.h"

namespace {

constexpr char kPrefijoInterno = '#';

// The entities of the visible layers, in layer and list order.
template <typename Visita>
void RecorreVisibles(const CDatosGraficos& motor, Visita&& visita) {
  for (const auto& capa : motor.m_capas) {
    if (capa->m_flags & kCFlagOculta) continue;
    POSITION pos = capa->m_entidades.GetHeadPosition();
    while (pos)
      if (!visita(capa->m_entidades.GetNext(pos))) return;
  }
}

}  // namespace

int CDatosGraficos::AsignaHipervinculo(DWORD id, const char* texto) {
  CEntidad* entidad = BuscaEntidadTrabajo(id);
  const CString nuevo(texto ? texto : "");
  if (!entidad || entidad->m_hipervinculo == nuevo) return 0;
  ArchivaEnAccion(entidad, CAction::kModificada);
  entidad->m_hipervinculo = nuevo;
  ActualizaHipervinculosBarra();
  return 1;
}

int CDatosGraficos::SeleccionTieneHipervinculo() const {
  for (const CEntidad* e : m_seleccion)
    if (!e->m_hipervinculo.IsEmpty() || e->EsDeClase(kClaseEnlace) || e->EsDeClase(kClaseLinea)) return 1;
  return 0;
}

int CDatosGraficos::SigueHipervinculo(const CString& destino) {
  // The pointer tools select what they show; any other tool leaves the selection alone.
  const int seleccionar = m_idHerrActual == kHerrSeleccion || m_idHerrActual == kHerrVertices ? 1 : 0;
  CEntidad* objetivo = nullptr;
  if (!destino.IsEmpty()) {
    RecorreVisibles(*this, [&](CEntidad* e) {
      if (e->m_hipervinculo == destino) objetivo = e;
      return objetivo == nullptr;
    });
    if (!objetivo) return 0;
    CentraVistaEnEntidad(objetivo, seleccionar);
    return 1;
  }
  if (m_seleccion.empty()) return 0;
  CEntidad* ultima = m_seleccion.back();
  const CString enlace = ultima->m_hipervinculo;
  if (enlace.IsEmpty()) {
    VeAlOtroExtremo(ultima);
    return 1;
  }
  if (enlace[0] != kPrefijoInterno) {
    ultima->AbrirHipervinculo("");
    return 1;
  }
  bool vista = false;
  RecorreVisibles(*this, [&](CEntidad* e) {
    if (vista && e->m_hipervinculo == enlace) objetivo = e;
    if (e == ultima) vista = true;
    return objetivo == nullptr;
  });
  // On a hidden layer the entity itself is never met: nothing to step from.
  if (!vista) return 1;
  if (!objetivo)
    RecorreVisibles(*this, [&](CEntidad* e) {
      if (e->m_hipervinculo == enlace) objetivo = e;
      return objetivo == nullptr;
    });
  CentraVistaEnEntidad(objetivo, seleccionar);
  return 1;
}
