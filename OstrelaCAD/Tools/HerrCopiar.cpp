#include "OstrelaCAD/Tools/HerrCopiar.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Enlace.h"

namespace {

constexpr std::size_t kCubetasMinimas = 1009;

}  // namespace

void CHerrCopiar::Ejecutar() {
  RepintarVista(nullptr);
  const cad::PuntoMundo d = Desplazamiento();
  std::vector<CEntidad*> reunidas;
  m_motor.DameEntidadesACopiar(reunidas);
  // The engine gathers what can be duplicated alone; a connector is copied with its ends.
  for (CEntidad* e : m_motor.m_seleccion)
    if (e->EsEnlace() && std::find(reunidas.begin(), reunidas.end(), e) == reunidas.end()) reunidas.push_back(e);
  std::unordered_map<DWORD, CEntidad*> copiaDe;
  copiaDe.reserve(std::max(kCubetasMinimas, reunidas.size() * 6 / 5));
  std::vector<CEntidad*> copias;
  auto copia = [&](CEntidad& origen) -> CEntidad* {
    CEntidad* nueva = origen.Duplicar();
    if (!nueva) return nullptr;
    nueva->Mover(&d.x);
    const DWORD idOrigen = origen.m_id;
    if (!m_motor.AnadeEntidadDuplicada(&origen, nueva)) {
      delete nueva;
      return nullptr;
    }
    copias.push_back(nueva);
    return copiaDe[idOrigen] = nueva;
  };
  // The connectors after their ends: a connector whose two ends were not both copied is not
  // copied, so that no connector lacks its ends.
  for (CEntidad* origen : reunidas)
    if (!origen->EsEnlace()) copia(*origen);
  for (CEntidad* origen : reunidas) {
    auto* enlace = dynamic_cast<CEnlace*>(origen);
    if (!enlace) continue;
    const auto a = copiaDe.find(enlace->m_idOrigen), b = copiaDe.find(enlace->m_idDestino);
    if (a == copiaDe.end() || b == copiaDe.end()) continue;
    auto* nuevo = static_cast<CEnlace*>(copia(*enlace));
    if (!nuevo) continue;
    nuevo->AsignarExtremos(a->second, b->second);
    a->second->m_flags |= kEFlagConectada;
    b->second->m_flags |= kEFlagConectada;
    nuevo->InicializarRuta(false, false);
    nuevo->ActualizarExtension();
  }
  m_motor.SeleccionaSoloEntidades(copias);
  m_motor.ActualizaPaneles();
  Completa();
}

void CHerrCopiar::Reiniciar() {
  const cad::PuntoMundo ultimo = m_puntos[0];
  const CPoint ultimoVista = m_puntosVista[0];
  CHerrMover::Reiniciar();
  if (!Comun().continua || m_motor.HerramientaActual() != this) return;
  m_puntos[0] = m_puntos[1] = m_puntos[2] = ultimo;
  m_puntosVista[0] = m_puntosVista[1] = m_puntosVista[2] = ultimoVista;
  estado = 1;
}
