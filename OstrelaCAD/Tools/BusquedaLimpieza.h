#pragma once
// The clean-up search over a drawing: thirteen rows of findings (empty layers, unused dimension
// styles, defective entities, zero-length calculation lines, zero-area polygons and the duplicates
// of the entity types 1 to 8), kept as ids so that a finding gone meanwhile (a deletion may take
// linked entities with it) is skipped, never touched. The steps report through the caller's hooks.
#include <array>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "Platform/Core/String.h"

class CDatosGraficos;
class CEntidad;

namespace cad {

inline constexpr int kFilasLimpieza = 13;
inline constexpr int kFilaCapasVacias = 0, kFilaEstilos = 1, kFilaDefectuosas = 2, kFilaLongitudNula = 3,
                     kFilaAreaNula = 4, kFilaPrimerSolapado = 5;

class BusquedaLimpieza {
 public:
  struct Avisos {
    std::function<void()> paso;                                // one step of the progress bar
    std::function<bool()> detener;                             // the stop check: true stops the step
    std::function<void(UINT texto, const CString& capa)> estado;  // a status string with a layer name
    std::function<void(int fila)> archivado;                   // a row's findings grew
  };

  BusquedaLimpieza(CDatosGraficos& motor, Avisos avisos) : m_motor(motor), m_avisos(std::move(avisos)) {}

  // The steps in their order; each answers false when a stop check stopped it.
  bool Inicio();
  bool CapasVacias();
  bool EstilosNoUsados();
  bool EntidadesDefectuosas();
  bool LongitudNula();
  bool AreaNula();
  bool Solapadas();

  // The progress positions a whole search takes: entities + 5 x layers + 7.
  int PasosTotales() const;
  const std::vector<DWORD>& Fila(int fila) const { return m_filas[std::size_t(fila)]; }
  int Total() const;
  int Grupos() const;
  void VaciaFila(int fila);
  // Deletes the findings of the rows marked, those still there; the number of entities deleted.
  int Eliminar(const std::array<bool, kFilasLimpieza>& filas);
  // The entities still there of the marked rows 2 to 12, by increasing id.
  std::vector<CEntidad*> Entidades(const std::array<bool, kFilasLimpieza>& filas) const;

 private:
  enum Clase { kCapa, kEstilo, kEntidad };
  void Archiva(int fila, Clase clase, DWORD id);
  bool Detener() const { return m_avisos.detener && m_avisos.detener(); }
  void Paso() const {
    if (m_avisos.paso) m_avisos.paso();
  }
  void Estado(UINT texto, const CString& capa) const {
    if (m_avisos.estado) m_avisos.estado(texto, capa);
  }
  template <class Prueba>
  bool BuscaEntidades(UINT texto, int fila, bool soloCalculo, Prueba prueba);

  CDatosGraficos& m_motor;
  Avisos m_avisos;
  std::array<std::vector<DWORD>, kFilasLimpieza> m_filas;
  std::set<std::pair<Clase, DWORD>> m_archivados;  // an object stands in one row at most
};

}  // namespace cad
