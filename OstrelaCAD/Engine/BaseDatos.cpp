// The drawing database of the engine: ids, id maps, the working entity, adding, duplicating,
// replacing and deleting entities, and the repaint of a world rectangle.
#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/DibujoAparte.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/Zoom.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Enlace.h"
#include "OstrelaCAD/Tools/GraphicsToolsSheet.h"
#include "OstrelaCAD/Engine/Redondeo.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/Clipboard.h"
#include "Platform/Ui/Window.h"

namespace {

constexpr UINT kTamanoMinimoMapa = 1009;
constexpr int kMargenRepintado = 3;

using cad::Redondea;

// The context a redrawn area's mapping is read through: one per thread, made once, since making a
// context for every redrawn rectangle cost more than filing the entity. Its mapping goes back to a
// new context's before each use, so what the host set for one redraw never reaches the next; the
// host's other settings have no bearing on the mapping, and nothing draws on it.
CDC& ContextoMapeo() {
  thread_local CDC dc;
  if (!dc.GetSafeHdc()) dc.CreateCompatibleDC(nullptr);
  dc.SetMapMode(MM_TEXT);
  dc.SetWindowOrg(0, 0);
  dc.SetViewportOrg(0, 0);
  return dc;
}

}  // namespace

CEntidad* CDatosGraficos::BuscaEntidad(DWORD id) const {
  int tipo;
  return m_mapas.Busca(id, tipo);
}

CEntidad* CDatosGraficos::BuscaEntidadYFijaTrabajo(DWORD id) {
  CEntidad* entidad = BuscaEntidad(id);
  if (entidad) {
    m_idTrabajo = id;
    m_entidadTrabajo = entidad;
  }
  return entidad;
}

int CDatosGraficos::DameTipoEntidadTrabajo(DWORD id) {
  if (m_entidadTrabajo && id == m_idTrabajo) return m_entidadTrabajo->DameTipo();
  int tipo;
  CEntidad* entidad = m_mapas.Busca(id, tipo);
  if (!entidad) return -1;
  m_idTrabajo = id;
  m_entidadTrabajo = entidad;
  if (!m_mapas[tipo].TiposFijos()) return entidad->DameTipo();
  // The map answered without the entity; a host asking the kind reads the entity next.
  __builtin_prefetch(entidad);
  return tipo;
}

DWORD CDatosGraficos::AnadeEntidad(CEntidad* entidad, CCapa* capa) {
  if (!capa) capa = m_capaActual;
  // Id 0 means "not filed" to every caller: once the ids have run out nothing more is filed.
  if (!entidad || !capa || !m_siguienteIdEntidad) return 0;
  const DWORD id = m_siguienteIdEntidad++;
  entidad->m_id = id;
  capa->Anadir(this, entidad);  // also the calculation-layer rule
  const int tipo = entidad->DameTipo();
  m_mapas[tipo].SetAt(id, entidad);
  ArchivaEnAccion(entidad, CAction::kCreada);
  if (!m_cargaMasiva) {
    m_idTrabajo = id;
    m_entidadTrabajo = entidad;
    NotificaDibujoModificado();
    MarcaPanelHerramientas();
  }
  if (!m_cargaMasiva || EstadoGFlag(cad::kGFlagReportImported))
    EnviaMensajeVista(cad::kMsgEntityAdded, WPARAM(tipo), LPARAM(id));
  return id;
}

DWORD CDatosGraficos::AnadeEntidadDuplicada(CEntidad* origen, CEntidad* copia) {
  if (!origen || !copia || !origen->m_capa || !m_siguienteIdEntidad) return 0;
  // A paste passes the pasted entity as its own source: its id is the copied one until now.
  m_idDuplicadoOrigen = origen->m_id;
  const DWORD id = m_siguienteIdEntidad++;
  copia->m_id = id;
  m_idDuplicadoNuevo = id;
  origen->m_capa->Anadir(this, copia);
  const int tipo = copia->DameTipo();
  m_mapas[tipo].SetAt(id, copia);
  copia->m_flags &= ~kEFlagConectada;
  ArchivaEnAccion(copia, CAction::kCreada);
  EnviaMensajeVista(cad::kMsgEntityDuplicated, WPARAM(tipo), LPARAM(id));
  return id;
}

int CDatosGraficos::SustituyeEntidad(CEntidad* antigua, CEntidad* nueva) {
  CambiaDibujo();
  m_seleccion.Sustituye(antigua, nueva);
  if (m_entidadTrabajo == antigua) m_entidadTrabajo = nueva;
  if (antigua->m_capa)
    if (POSITION pos = antigua->m_capa->m_entidades.Find(antigua)) antigua->m_capa->m_entidades.SetAt(pos, nueva);
  m_mapas[antigua->DameTipo()].RemoveKey(antigua->m_id);
  m_mapas[nueva->DameTipo()].SetAt(nueva->m_id, nueva);
  return 1;
}

void CDatosGraficos::EliminaEntidad(CEntidad* entidad, bool quitarDeSeleccion) {
  if (!entidad || !entidad->m_capa) return;
  const std::size_t archivo = PreparaEliminacion(*entidad, quitarDeSeleccion);
  if (entidad->m_capa->QuitarEntidad(this, entidad)) m_acciones.Entrega(archivo, entidad);
  MarcaPanelHerramientas();
}

void CDatosGraficos::EliminaEntidades(const std::vector<CEntidad*>& entidades, bool quitarDeSeleccion) {
  // Links and what links end on take other entities along: those go one by one.
  std::unordered_map<const CEntidad*, std::size_t> simples;  // each with its undo filing
  std::set<CCapa*> capas;
  for (CEntidad* entidad : entidades) {
    if (!entidad || !entidad->m_capa || simples.contains(entidad)) continue;
    if (entidad->EsDeClase(kClaseEnlace) || (entidad->m_flags & kEFlagConectada)) {
      EliminaEntidad(entidad, quitarDeSeleccion);
      continue;
    }
    simples.emplace(entidad, PreparaEliminacion(*entidad, quitarDeSeleccion));
    capas.insert(entidad->m_capa);
  }
  for (CCapa* capa : capas)
    for (CEntidad* e : capa->QuitarEntidades(this, [&](const CEntidad* e) { return simples.contains(e); }))
      m_acciones.Entrega(simples.at(e), e);
  if (!simples.empty()) MarcaPanelHerramientas();
}

std::size_t CDatosGraficos::PreparaEliminacion(CEntidad& entidad, bool quitarDeSeleccion) {
  const int tipo = entidad.DameTipo();
  const DWORD id = entidad.m_id;
  EnviaMensajeVista(cad::kMsgEntityDeleting, WPARAM(tipo), LPARAM(id));
  if (quitarDeSeleccion) m_seleccion.Quita(&entidad);
  if (entidad.PuedeLimitarSombreado() && !m_mapas[kTipoSombreado].IsEmpty()) {
    // The hatches bound to it keep their own copies of their boundaries from now on.
    std::vector<CEntidad*> sombreados;
    DameSombreadosAsociados(entidad, sombreados);
    for (CEntidad* sombreado : sombreados) {
      ArchivaEnAccion(sombreado, CAction::kModificada);
      sombreado->EliminarRelaciones();
    }
  }
  CambiaDibujo();
  const std::size_t archivo = m_acciones.ArchivaBorrada(entidad);
  m_idTrabajo = 0;
  m_entidadTrabajo = nullptr;
  // Filed under its type; one whose type changed since is looked for in every map.
  if (!m_mapas[tipo].RemoveKey(id)) QuitaIdEntidad(&entidad);
  std::erase(m_bufferEntidades, &entidad);
  return archivo;
}

void CDatosGraficos::AjustaTablasEntidades() {
  int cuenta[kNumeroTipos] = {};
  for (const auto& capa : m_capas) {
    POSITION pos = capa->m_entidades.GetHeadPosition();
    while (pos) {
      const int tipo = capa->m_entidades.GetNext(pos)->DameTipo();
      if (tipo >= 0 && tipo < kNumeroTipos) ++cuenta[tipo];
    }
  }
  AjustaTablasEntidades(cuenta);
}

void CDatosGraficos::AjustaTablasEntidades(const int (&cuenta)[kNumeroTipos]) {
  for (int tipo = 1; tipo < kNumeroTipos; ++tipo) {
    CMapaEntidades& mapa = m_mapas[tipo];
    if (!mapa.IsEmpty()) continue;
    const UINT size = std::max(kTamanoMinimoMapa, UINT(std::llround(120.0 * cuenta[tipo] / 100.0)));
    if (size != mapa.GetHashTableSize()) mapa.InitHashTable(size, cuenta[tipo] != 0);
  }
}

void CDatosGraficos::VaciaTablasEntidades() {
  // The maps keep their sizes: a drawing cleared and drawn again does not start from 17 buckets.
  for (CMapaEntidades& mapa : m_mapas) mapa.RemoveAll();
}

void CDatosGraficos::VaciaDibujo() {
  // Pictures of a copy still to be drawn need this drawing's symbols and styles: drawn now.
  RenderClipboardFormatsOf(this);
  CambiaDibujo();
  VaciaTablasEntidades();
  m_nudos.clear();
  m_indiceNudos.clear();
  m_seleccion.clear();
  m_bufferEntidades.clear();
  m_idTrabajo = 0;
  m_entidadTrabajo = nullptr;
  m_capaActual = nullptr;
  m_capas.clear();
  m_simbolos.clear();
}

int CDatosGraficos::ObtieneEntidadesDibujo(std::vector<CEntidad*>& lista) const {
  for (const auto& capa : m_capas) {
    POSITION pos = capa->m_entidades.GetHeadPosition();
    while (pos) lista.push_back(capa->m_entidades.GetNext(pos));
  }
  return int(lista.size());
}

int CDatosGraficos::DameEntidadesTipo(int tipo, std::vector<CEntidad*>& lista) const {
  if (tipo <= 0 || tipo >= kNumeroTipos) return 0;
  m_mapas[tipo].ForEach([&](DWORD, CEntidad* entidad) { lista.push_back(entidad); });
  return int(m_mapas[tipo].GetCount());
}

int CDatosGraficos::RecalculaEntidadesDependientes(DWORD id) {
  std::vector<CEntidad*> todas;
  ObtieneEntidadesDibujo(todas);
  for (CEntidad* entidad : todas) {
    if (!entidad->ConectaA(id)) continue;
    ArchivaEnAccion(entidad, CAction::kModificada);
    double antes[4];
    std::copy(entidad->m_extension, entidad->m_extension + 4, antes);
    entidad->ActualizarExtension();
    RedibujarAreas(antes, entidad->m_extension);
  }
  return 1;
}

int CDatosGraficos::EliminaEntidadesDependientes(DWORD id) {
  std::vector<CEntidad*> todas;
  ObtieneEntidadesDibujo(todas);
  for (CEntidad* entidad : todas) {
    if (!entidad->ConectaA(id)) continue;
    double antes[4];
    std::copy(entidad->m_extension, entidad->m_extension + 4, antes);
    EliminaEntidad(entidad, true);
    RedibujaRectangulo(antes, 0);
  }
  return 1;
}

int CDatosGraficos::ExisteEnlace(DWORD a, DWORD b) const {
  std::vector<CEntidad*> todas;
  ObtieneEntidadesDibujo(todas);
  return std::any_of(todas.begin(), todas.end(), [&](const CEntidad* e) { return e->Une(a, b); }) ? 1 : 0;
}

int CDatosGraficos::EsUnicoEnlace(const CEntidad* enlace, DWORD id) const {
  std::vector<CEntidad*> todas;
  ObtieneEntidadesDibujo(todas);
  return std::none_of(todas.begin(), todas.end(), [&](const CEntidad* e) { return e != enlace && e->ConectaA(id); });
}

int CDatosGraficos::CambiaTrazadoEnlaces() {
  int cambiados = 0;
  for (CEntidad* entidad : std::vector<CEntidad*>(m_seleccion)) {
    auto* enlace = dynamic_cast<CEnlace*>(entidad);
    if (!enlace) continue;
    ArchivaEnAccion(enlace, CAction::kModificada);
    double antes[4];
    std::copy(enlace->m_extension, enlace->m_extension + 4, antes);
    const int forma = enlace->DameForma();
    enlace->AsignarForma(forma >= 0 && forma < kNumeroFormasEnlace - 1 ? forma + 1 : kFormaFlechas);
    RedibujarAreas(antes, enlace->m_extension);
    cambiados = 1;
  }
  return cambiados;
}

void CDatosGraficos::ConvierteEnlacesAntiguos() {
  std::vector<CEntidad*> todas;
  ObtieneEntidadesDibujo(todas);
  for (CEntidad* entidad : todas)
    if (auto* enlace = dynamic_cast<CEnlace*>(entidad)) enlace->SincronizarIndices();
  for (CEntidad* entidad : todas) entidad->ActualizarExtension();
}

void CDatosGraficos::InvierteExtremosEnlaces(DWORD idLinea) {
  std::vector<CEntidad*> todas;
  ObtieneEntidadesDibujo(todas);
  for (CEntidad* entidad : todas)
    if (auto* enlace = dynamic_cast<CEnlace*>(entidad); enlace && enlace->ConectaA(idLinea))
      enlace->InvertirExtremo(idLinea);
}

void CDatosGraficos::InicializaHistorialZoom() {
  if (m_historialZoom.size() > 1) m_historialZoom.resize(1);
}

void CDatosGraficos::BorraContenido() {
  cad::EsperarDibujoAparte();  // a new drawing waits for the one a load replaced, as a load does
  AbandonaEdicionBloques();
  // Ids start again after this, so older actions could name other entities: they go too.
  m_acciones.BorraAcciones();
  VaciaDibujo();
  // Dimension styles go with the drawing; a new one gets its standard style again.
  m_estilosAcotacion.Vaciar();
  m_estilosAcotacion.nSiguienteId = cad::kPrimerIdEstiloAcotacion;
  m_estilosAcotacion.pEstiloActual = nullptr;
  InicializaHistorialZoom();
  m_almacenZoom.clear();
  m_estadoCapas.clear();
  InicializaValores();
}

CCapa* CDatosGraficos::NuevaCapa(const char* nombre, DWORD flags, const tagLOGDRAWPROP* props) {
  if (CCapa* existente = BuscaCapaPorNombre(nombre)) return existente;
  m_capas.push_back(std::make_unique<CCapa>(CString(nombre), flags, props));
  CCapa* capa = m_capas.back().get();
  capa->m_id = m_siguienteIdCapa++;
  if (flags & kCFlagActual) AsignaCapaActual(capa);
  if (!m_cargaMasiva) ActualizaBarraTrasCarga();
  EnviaMensajeVista(cad::kMsgLayerCreated, WPARAM(LOWORD(flags)), LPARAM(capa->m_id));
  return capa;
}

void CDatosGraficos::AsignaCapaActual(CCapa* capa) {
  for (const auto& otra : m_capas) otra->m_flags &= ~kCFlagActual;
  capa->m_flags |= kCFlagActual;
  m_capaActual = capa;
}

CCapa* CDatosGraficos::BuscaCapaPorNombre(const char* nombre) const {
  for (const auto& capa : m_capas)
    if (capa->m_nombre == nombre) return capa.get();
  return nullptr;
}

void CDatosGraficos::RecalculaMapeo() {
  const double ancho = m_papel.xmax - m_papel.xmin;
  m_desplazamiento[0] = -m_papel.xmin;
  m_desplazamiento[1] = -m_papel.ymin;
  m_escala = ancho != 0 ? m_tamanoTotal.cx / ancho : 0;
  m_escalaInversa = m_tamanoTotal.cx != 0 ? ancho / m_tamanoTotal.cx : 0;
  // A vertex is found at a grip point within the grip's half side.
  m_toleranciaMundo = m_medioAgarre.cx * m_escalaInversa;
}

CPoint CDatosGraficos::ConviertePuntoALogico(double x, double y) const {
  return CPoint(Redondea((x + m_desplazamiento[0]) * m_escala), Redondea(-(y + m_desplazamiento[1]) * m_escala));
}

CRect CDatosGraficos::ConvierteRectanguloALogico(const double rect[4]) const {
  return CRect(ConviertePuntoALogico(rect[0], rect[1]), ConviertePuntoALogico(rect[2], rect[3]));
}

int CDatosGraficos::RedibujaRectangulo(const double rect[4], int forzar) {
  if (!forzar && EstadoGFlag(cad::kGFlagNoInvalidate)) return 0;
  if (!IsWindow(m_hWndVista)) return 0;
  // A device context of the view; the host sets its mapping exactly as for painting.
  CDC& dc = ContextoMapeo();
  SendMessage(m_hWndVista, cad::kMsgPrepareDC, WPARAM(dc.GetSafeHdc()), 0);
  CRect area = ConvierteRectanguloALogico(rect);
  dc.LPtoDP(&area);
  area.NormalizeRect();
  area.InflateRect(kMargenRepintado, kMargenRepintado);
  InvalidateRect(m_hWndVista, &area, TRUE);
  return 1;
}

void CDatosGraficos::RedibujarAreas(const double a[4], const double b[4]) {
  CambiaDibujo();
  RedibujaRectangulo(a, 0);
  RedibujaRectangulo(b, 0);
}

int CDatosGraficos::DameSombreadosAsociados(const CEntidad& entidad, std::vector<CEntidad*>& sombreados) const {
  m_mapas[kTipoSombreado].ForEach([&](DWORD, CEntidad* sombreado) {
    if (sombreado->EstaAsociadoA(entidad.m_id)) sombreados.push_back(sombreado);
  });
  return int(sombreados.size());
}
