// Drawing-database services on the selection: deleting it, what the duplicate tool copies,
// vertex insertion and removal, and copying another engine's drawing.
#include <algorithm>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/EntidadVinculo.h"
#include "OstrelaCAD/Tools/Herr.h"

namespace {

constexpr UINT kComandoInsertarVertice = 40023;
constexpr UINT kComandoBorrarVertice = 40022;

// Pictures and links of a copied drawing take their extents again from what they hold, a link
// first gathering again what its own copied drawing shows. Links are not read again from their
// files: the copy shows what its source showed.
void ActualizaImagenesYVinculos(const CDatosGraficos& motor) {
  std::vector<CEntidad*> entidades;
  motor.ObtieneEntidadesDibujo(entidades);
  for (CEntidad* entidad : entidades) {
    if (entidad->EsVinculo()) static_cast<CEntidadVinculo*>(entidad)->RecogerEntidades();
    if (entidad->EsVinculo() || entidad->EsImagen()) entidad->ActualizarExtension();
  }
}

}  // namespace

int CDatosGraficos::BorraSeleccion() {
  std::vector<DWORD> ids;
  for (const CEntidad* e : m_seleccion) ids.push_back(e->m_id);
  const int antes = int(m_seleccion.size());
  // Emptied first, so no deletion below has to look for its entity in the list.
  m_seleccion.clear();
  for (DWORD id : ids)
    if (CEntidad* entidad = BuscaEntidad(id)) EliminaEntidad(entidad, false);  // else gone with an earlier one
  if (antes > 0) {
    EnviaMensajeVista(cad::kMsgSelectionCount, WPARAM(antes), 0);
    MarcaPanelHerramientas();
  }
  NotificaDibujoModificado();
  RefrescaPanelHerramientas();
  return 1;
}

int CDatosGraficos::BorraEntidadesSeleccionadas() {
  if (m_herrActual && m_herrActual->id == kHerrVertices && m_herrActual->PuedeEliminarVertice()) {
    m_herrActual->EliminarVertice();  // the vertex the tool holds goes, not the entities
    return 1;
  }
  const int cuenta = int(m_seleccion.size());
  NotificaInicioOperacion(cad::kOpDeleteSelection, LPARAM(cuenta));
  const int resultado = BorraSeleccion();
  if (resultado && cuenta > 0) EnviaMensajeVista(cad::kMsgOperationDone, cad::kOpDeleteSelection, LPARAM(cuenta));
  else EnviaMensajeVista(cad::kMsgOperationCancelled, cad::kOpDeleteSelection, 0);
  return resultado;
}

int CDatosGraficos::DameEntidadesACopiar(std::vector<CEntidad*>& entidades) const {
  std::vector<CEntidad*> todas;
  ObtieneEntidadesDibujo(todas);
  auto anade = [&](CEntidad* e) {
    if (e && e->PuedeDuplicarse() && std::find(entidades.begin(), entidades.end(), e) == entidades.end())
      entidades.push_back(e);
  };
  for (CEntidad* e : m_seleccion) {
    if (!e->EsEnlace()) {
      anade(e);
      continue;
    }
    // The entities at the connector's ends (1 the origin, 2 the destination), first end first.
    CEntidad* extremos[2] = {nullptr, nullptr};
    for (CEntidad* otra : todas) {
      int extremo = 0;
      if (otra != e && e->ConectaA(otra->m_id) && e->IndiceConexionDe(otra->m_id, &extremo) && extremo >= 1 &&
          extremo <= 2)
        extremos[extremo - 1] = otra;
    }
    anade(e);
    anade(extremos[0]);
    anade(extremos[1]);
  }
  return int(entidades.size());
}

int CDatosGraficos::SeleccionPermiteInsertarVertice(const double* punto) const {
  return std::any_of(m_seleccion.begin(), m_seleccion.end(), [&](const CEntidad* e) { return e->PuedeInsertarVertice(punto); });
}

int CDatosGraficos::SeleccionPermiteBorrarVertice(const double* punto) const {
  return std::any_of(m_seleccion.begin(), m_seleccion.end(), [&](const CEntidad* e) { return e->PuedeBorrarVertice(punto); });
}

int CDatosGraficos::InsertaBorraVertice(const double* punto, const double* segundo, UINT comando) {
  DWORD primera = 0;
  bool cambiada = false;
  const std::vector<CEntidad*> seleccion = m_seleccion;
  for (CEntidad* e : seleccion) {
    if (!e->DentroDeArea(punto)) continue;
    if (primera == 0) {
      primera = e->m_id;
      NotificaInicioOperacion(cad::kOpEntityEdit, LPARAM(primera));
    }
    ArchivaEnAccion(e, CAction::kModificada);
    double antes[4];
    std::copy(e->m_extension, e->m_extension + 4, antes);
    const int hecho = comando == kComandoInsertarVertice ? e->InsertarVertice(punto, segundo)
                      : comando == kComandoBorrarVertice ? e->BorrarVertice(punto)
                                                          : 0;
    if (!hecho) continue;
    cambiada = true;
    RedibujarAreas(antes, e->m_extension);
  }
  if (cambiada) NotificaDibujoModificado();
  EnviaMensajeVista(cambiada ? cad::kMsgOperationDone : cad::kMsgOperationCancelled, cad::kOpEntityEdit,
                    LPARAM(primera));
  return 1;
}

int CDatosGraficos::CopiaDibujo(const CDatosGraficos& otro) {
  VaciaDibujo();
  m_papel = otro.m_papel;
  for (const auto& simbolo : otro.m_simbolos) m_simbolos.push_back(simbolo->Clonar());
  for (const auto& capa : otro.m_capas)
    if (CCapa* clon = capa->Clonar()) m_capas.emplace_back(clon);
  AjustaTablasEntidades();
  for (const auto& simbolo : m_simbolos) simbolo->AsignarMotor(this);
  for (const auto& capa : m_capas) capa->AsignarMotor(this);
  ActualizaGraficas();
  ActualizarSombreados();
  ActualizaImagenesYVinculos(*this);
  ConvierteEnlacesAntiguos();
  RecuperaCapaActual();
  return 1;
}
