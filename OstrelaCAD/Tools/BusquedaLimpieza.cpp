#include "OstrelaCAD/Tools/BusquedaLimpieza.h"

#include <algorithm>
#include <cmath>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/EstiloAcotacion.h"
#include "OstrelaCAD/res/Strings.h"

namespace cad {
namespace {

constexpr const char* kCapaCero = "0";
constexpr const char* kEstiloEstandar = "Estándar";
constexpr double kAreaNula = 1e-6;
constexpr int kPasosPorCapa = 5, kPasos = 7;  // a step per layer in five steps, one after each step
// Equal entities have equal extents: only entities of one type whose extents agree within this
// are compared (far above the 1e-6 of the comparisons themselves).
constexpr double kHolguraExtension = 1e-3;
constexpr int kPrimerTipoConFila = 1, kUltimoTipoConFila = 8;  // line .. bitmap: rows 5 .. 12

std::vector<CEntidad*> EntidadesDe(const CCapa& capa) {
  std::vector<CEntidad*> entidades;
  entidades.reserve(std::size_t(capa.m_entidades.GetCount()));
  for (POSITION pos = capa.m_entidades.GetHeadPosition(); pos;) entidades.push_back(capa.m_entidades.GetNext(pos));
  return entidades;
}

bool ExtensionesCercanas(const double* a, const double* b) {
  for (int i = 0; i < 4; ++i)
    if (std::fabs(a[i] - b[i]) > kHolguraExtension) return false;
  return true;
}

}  // namespace

int BusquedaLimpieza::PasosTotales() const {
  int entidades = 0;
  for (const auto& capa : m_motor.m_capas) entidades += int(capa->m_entidades.GetCount());
  return entidades + kPasosPorCapa * int(m_motor.m_capas.size()) + kPasos;
}

int BusquedaLimpieza::Total() const {
  int total = 0;
  for (const auto& fila : m_filas) total += int(fila.size());
  return total;
}

int BusquedaLimpieza::Grupos() const {
  return int(std::count_if(m_filas.begin(), m_filas.end(), [](const auto& fila) { return !fila.empty(); }));
}

void BusquedaLimpieza::Archiva(int fila, Clase clase, DWORD id) {
  if (!m_archivados.insert({clase, id}).second) return;
  m_filas[std::size_t(fila)].push_back(id);
  if (m_avisos.archivado) m_avisos.archivado(fila);
}

void BusquedaLimpieza::VaciaFila(int fila) {
  for (DWORD id : m_filas[std::size_t(fila)])
    m_archivados.erase({fila == kFilaCapasVacias ? kCapa : fila == kFilaEstilos ? kEstilo : kEntidad, id});
  m_filas[std::size_t(fila)].clear();
  if (m_avisos.archivado) m_avisos.archivado(fila);
}

bool BusquedaLimpieza::Inicio() {
  for (int fila = 0; fila < kFilasLimpieza; ++fila) VaciaFila(fila);
  for (const auto& capa : m_motor.m_capas) {
    Paso();
    if (Detener()) return false;
    Estado(IDS_LIMPIEZA_INICIANDO, capa->m_nombre);
    for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;) {
      CEntidad* e = capa->m_entidades.GetNext(pos);
      e->ActualizarExtension();
      e->m_flags &= ~kEFlagMarcaTemporal;
    }
  }
  return true;
}

bool BusquedaLimpieza::CapasVacias() {
  for (const auto& capa : m_motor.m_capas) {
    Paso();
    if (Detener()) return false;
    if (capa->m_nombre == kCapaCero || (capa->m_flags & (kCFlagActual | kCFlagProtegida)) || !capa->m_entidades.IsEmpty())
      continue;
    Estado(IDS_LIMPIEZA_BUSCANDO_CAPAS_VACIAS, capa->m_nombre);
    Archiva(kFilaCapasVacias, kCapa, capa->m_id);
  }
  return true;
}

bool BusquedaLimpieza::EstilosNoUsados() {
  const CTablaEstilosAcotacion& tabla = m_motor.m_estilosAcotacion;
  for (DWORD id = tabla.DamePrimerEstilo(); id; id = tabla.DameSiguienteEstilo(id)) {
    const CEstiloAcotacion* estilo = tabla.BuscarEstilo(id);
    if (estilo && estilo->strNombre != kEstiloEstandar && !m_motor.EstiloAcotacionEnUso(id)) Archiva(kFilaEstilos, kEstilo, id);
  }
  return true;
}

template <class Prueba>
bool BusquedaLimpieza::BuscaEntidades(UINT texto, int fila, bool soloCalculo, Prueba prueba) {
  for (const auto& capa : m_motor.m_capas) {
    Estado(texto, capa->m_nombre);
    Paso();
    if (soloCalculo && !(capa->m_flags & kCFlagCalculo)) continue;
    for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;) {
      const CEntidad* e = capa->m_entidades.GetNext(pos);
      if (Detener()) return false;
      if (prueba(*e)) Archiva(fila, kEntidad, e->m_id);
    }
  }
  return true;
}

bool BusquedaLimpieza::EntidadesDefectuosas() {
  return BuscaEntidades(IDS_LIMPIEZA_BUSCANDO_DEFECTUOSAS, kFilaDefectuosas, false, [](const CEntidad& e) { return e.EsNula(); });
}

bool BusquedaLimpieza::LongitudNula() {
  return BuscaEntidades(IDS_LIMPIEZA_BUSCANDO_LONGITUD_CERO, kFilaLongitudNula, true, [](const CEntidad& e) { return e.EsLongitudNula(); });
}

bool BusquedaLimpieza::AreaNula() {
  return BuscaEntidades(IDS_LIMPIEZA_BUSCANDO_AREA_CERO, kFilaAreaNula, false, [](const CEntidad& e) {
    return e.EsDeClase(kClaseLinea) && e.EsPolilineaCerrada() && std::fabs(e.DameArea()) <= kAreaNula;
  });
}

// Of each set of equal entities of a layer the first stays and the others are filed, each
// compared by the first's own test. Only entities of its type with nearly the same extents can
// be equal to one: the layer is sorted once by type and left edge, and each entity looks only
// at its neighbours there (from its own place outwards), in the layer's order.
bool BusquedaLimpieza::Solapadas() {
  struct Clave {
    double izquierda;  // a left edge that is not a number sorts last and meets no other
    int tipo;
    unsigned orden;
    bool operator<(const Clave& o) const { return tipo != o.tipo ? tipo < o.tipo : izquierda < o.izquierda; }
  };
  std::vector<Clave> claves;
  std::vector<std::size_t> lugar;  // where each entity of the layer stands among the keys
  std::vector<std::size_t> vecinas;
  for (const auto& capa : m_motor.m_capas) {
    Estado(IDS_LIMPIEZA_BUSCANDO_SOLAPADAS, capa->m_nombre);
    const std::vector<CEntidad*> entidades = EntidadesDe(*capa);
    claves.clear();
    for (std::size_t i = 0; i < entidades.size(); ++i) {
      const double izquierda = entidades[i]->m_extension[0];
      claves.push_back({std::isnan(izquierda) ? HUGE_VAL : izquierda, entidades[i]->DameTipo(), unsigned(i)});
    }
    std::sort(claves.begin(), claves.end());
    lugar.resize(entidades.size());
    for (std::size_t k = 0; k < claves.size(); ++k) lugar[claves[k].orden] = k;
    const auto cercana = [&](std::size_t k, const Clave& propia) {
      return claves[k].tipo == propia.tipo && std::fabs(claves[k].izquierda - propia.izquierda) <= kHolguraExtension;
    };
    for (std::size_t i = 0; i < entidades.size(); ++i) {
      CEntidad* e = entidades[i];
      Paso();
      if (Detener()) return false;
      if (e->m_flags & kEFlagMarcaTemporal) continue;
      const std::size_t k = lugar[i];
      const Clave& propia = claves[k];
      vecinas.clear();
      const auto mira = [&](std::size_t otra) {
        const std::size_t j = claves[otra].orden;
        if (ExtensionesCercanas(e->m_extension, entidades[j]->m_extension)) vecinas.push_back(j);
      };
      for (std::size_t j = k; j > 0 && cercana(j - 1, propia); --j) mira(j - 1);
      for (std::size_t j = k + 1; j < claves.size() && cercana(j, propia); ++j) mira(j);
      std::sort(vecinas.begin(), vecinas.end());
      for (std::size_t j : vecinas) {
        if (Detener()) return false;
        CEntidad* d = entidades[j];
        if (!e->EsIgual(*d)) continue;
        d->m_flags |= kEFlagMarcaTemporal;
        const int tipoD = d->DameTipo();
        // A type without a row of its own (a multiline text equal to a text) stays in the drawing.
        if (tipoD >= kPrimerTipoConFila && tipoD <= kUltimoTipoConFila)
          Archiva(kFilaPrimerSolapado + tipoD - kPrimerTipoConFila, kEntidad, d->m_id);
      }
    }
  }
  return true;
}

int BusquedaLimpieza::Eliminar(const std::array<bool, kFilasLimpieza>& filas) {
  int borradas = 0;
  for (int fila = 0; fila < kFilasLimpieza; ++fila) {
    if (!filas[std::size_t(fila)]) continue;
    for (DWORD id : m_filas[std::size_t(fila)]) {
      if (fila == kFilaCapasVacias) {
        m_motor.BorraCapa(id, 1);
      } else if (fila == kFilaEstilos) {
        m_motor.m_estilosAcotacion.BorrarEstilo(id);  // the current style is refused and stays
      } else if (CEntidad* e = m_motor.BuscaEntidad(id)) {
        m_motor.EliminaEntidad(e, true);
        ++borradas;
      }
    }
    VaciaFila(fila);
  }
  return borradas;
}

std::vector<CEntidad*> BusquedaLimpieza::Entidades(const std::array<bool, kFilasLimpieza>& filas) const {
  std::set<DWORD> ids;
  for (int fila = kFilaDefectuosas; fila < kFilasLimpieza; ++fila)
    if (filas[std::size_t(fila)]) ids.insert(m_filas[std::size_t(fila)].begin(), m_filas[std::size_t(fila)].end());
  std::vector<CEntidad*> entidades;
  for (DWORD id : ids)
    if (CEntidad* e = m_motor.BuscaEntidad(id)) entidades.push_back(e);
  return entidades;
}

}  // namespace cad
