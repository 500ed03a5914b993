// What the editing tools do when they complete: extend, corner, offset, divide, connect and split
// the selected entities. Every changed entity is filed for undo before it changes.
#include <cmath>
#include <limits>
#include <memory>

#include "OstrelaCAD/Engine/Action.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"

namespace {

constexpr int kMarcaEsquina = 5, kMarcaProlongacion = 6;  // the transform marker the painting reads
// The same radius serves twice in ConectaSeleccion: as the selection aperture while it runs and,
// scaled to world units, as the reach around the point.
constexpr int kRadioConexionPixeles = 16;
// World distance below which two points count as one, so a point already on the target is not
// filed or moved.
constexpr double kMismoPunto = 1e-6;

// The engine's transform marker for the scope of an operation, 0 again however it ends.
class MarcaTransformacion {
 public:
  MarcaTransformacion(CDatosGraficos& motor, int marca) : m_motor(motor) { m_motor.m_transformando = marca; }
  // Resets to 0 rather than to the earlier marker, so a second scope nested in the first would end
  // the outer one's marker too.
  ~MarcaTransformacion() { m_motor.m_transformando = 0; }
  // Not copyable, as the copy's destructor would clear the marker while the operation still runs.
  MarcaTransformacion(const MarcaTransformacion&) = delete;
  MarcaTransformacion& operator=(const MarcaTransformacion&) = delete;

 private:
  CDatosGraficos& m_motor;
};

// Reads only x and y, and sets z to 0 and the homogeneous weight to 1. It dereferences the
// pointer, so callers reject a null point first.
cad::PuntoMundo Punto(const double* p) { return cad::PuntoMundo{p[0], p[1], 0, 1}; }

void Terminada(CDatosGraficos& motor) {
  motor.RedibujaSeleccion();
  motor.NotificaDibujoModificado();
}

}  // namespace

// A trial run of ProlongaSeleccion: the first selected entity is the one to extend, the second its
// limit, and the computed points are dropped, so nothing changes.
int CDatosGraficos::PuedeProlongar(const double* punto) const {
  if (m_seleccion.size() < 2 || !punto) return 0;
  cad::PuntoMundo extremo, destino;
  int primero = 0;
  return m_seleccion[0]->CalcularProlongacion(*m_seleccion[1], Punto(punto), extremo, destino, primero) ? 1 : 0;
}

int CDatosGraficos::ProlongaSeleccion(const double* punto) {
  if (m_seleccion.size() < 2 || !punto) return 0;
  // Lives until the return, so the redraw in Terminada still runs with the marker set.
  const MarcaTransformacion marca(*this, kMarcaProlongacion);
  CEntidad* primera = m_seleccion[0];
  ArchivaEnAccion(primera, CAction::kModificada);
  // On failure the function leaves before Terminada, so the drawing is not reported as modified.
  if (!primera->Prolongar(Punto(punto), *m_seleccion[1])) return 0;
  Terminada(*this);
  return 1;
}

int CDatosGraficos::PuedeHacerEsquina(const double* punto) const {
  if (m_seleccion.size() < 2 || !punto) return 0;
  cad::PuntoMundo a, b, esquina;
  int pa = 0, pb = 0;
  return m_seleccion[0]->CalcularEsquina(*m_seleccion[1], Punto(punto), a, b, esquina, pa, pb) ? 1 : 0;
}

int CDatosGraficos::EsquinaSeleccion(const double* punto) {
  if (m_seleccion.size() < 2 || !punto) return 0;
  const MarcaTransformacion marca(*this, kMarcaEsquina);
  ArchivaEnAccion(m_seleccion[0], CAction::kModificada);
  // A corner involves both entities, so both are filed before Esquina runs.
  ArchivaEnAccion(m_seleccion[1], CAction::kModificada);
  if (!m_seleccion[0]->Esquina(Punto(punto), *m_seleccion[1])) return 0;
  Terminada(*this);
  return 1;
}

int CDatosGraficos::ParalelaSeleccion(const double* punto, double distancia) {
  if (!punto) return 0;
  std::vector<CEntidad*> copias;
  // The loop runs over a copy, so it does not depend on the selection list staying still while
  // entities are added.
  const std::vector<CEntidad*> origen = m_seleccion;
  for (CEntidad* e : origen) {
    if (!e->PuedeHacerseParalela()) continue;
    std::unique_ptr<CEntidad> copia = e->Paralela(distancia, Punto(punto));
    if (!copia) continue;
    CEntidad* puesta = copia.release();
    // The copy goes to the layer of its source, which need not be the current one.
    AnadeEntidad(puesta, e->m_capa);
    copias.push_back(puesta);
  }
  if (copias.empty()) return 0;
  // The next call toggles, so the list is emptied first and only the new copies end up selected.
  VaciaSeleccion();
  AlternaSeleccionEntidades(copias);
  Terminada(*this);
  return 1;
}

// Returns the selected entity whose nearest point lies closest to the given one in x and y, or
// null when none offers a point; cercano is optional and is then left untouched.
CEntidad* CDatosGraficos::EntidadMasCercana(const double* punto, double cercano[4]) const {
  CEntidad* elegida = nullptr;
  double mejor = std::numeric_limits<double>::max();
  for (CEntidad* e : m_seleccion) {
    cad::PuntoMundo p;
    if (!e->PuntoMasCercano(Punto(punto), p)) continue;
    const double d = std::hypot(p.x - punto[0], p.y - punto[1]);
    // On a tie the entity earlier in the selection stays chosen.
    if (d >= mejor) continue;
    mejor = d;
    elegida = e;
    if (cercano) {
      cercano[0] = p.x;
      cercano[1] = p.y;
      cercano[2] = p.z;
      cercano[3] = 1;
    }
  }
  return elegida;
}

int CDatosGraficos::DivideSeleccion(int porDistancia, int partes, int maximo, double distancia, int desdeFinal) {
  int cambiadas = 0;
  for (CEntidad* e : m_seleccion) {
    // Only lines are divided; other selected entities are skipped without being filed.
    if (!e->EsDeClase(kClaseLinea)) continue;
    ArchivaEnAccion(e, CAction::kModificada);
    if (e->Dividir(porDistancia, partes, maximo, distancia, desdeFinal)) ++cambiadas;
  }
  if (!cambiadas) return 0;
  NotificaDibujoModificado();
  InvalidaVista(true);
  return 1;
}

int CDatosGraficos::ConectaSeleccion(const double* punto) {
  if (!punto) return 0;
  struct Apertura {
    CDatosGraficos& motor;
    int antes;
    // Restores the caller's aperture on every way out, including the early returns below.
    ~Apertura() { motor.m_aperturaSeleccion = antes; }
  } apertura{*this, m_aperturaSeleccion};
  m_aperturaSeleccion = kRadioConexionPixeles;
  // Pixels become world units here: with an inverse scale of 0.25 the radius is 16 * 0.25 = 4.
  const double r = kRadioConexionPixeles * m_escalaInversa;
  const auto conectable = [](const CEntidad* e) { return e->EsDeClase(kClaseLinea) || e->EsDeClase(kClaseBloque); };

  // The target: a block's point within r wins over any line's, a later one only when nearer.
  double objetivo[4] = {0, 0, 0, 1};
  bool hay = false, deBloque = false;
  double mejor = std::numeric_limits<double>::max();
  for (const CEntidad* e : m_seleccion) {
    if (!conectable(e)) continue;
    double p[4];
    int indice = 0;
    if (!e->PuntoConexionMasCercano(punto, p, indice)) continue;
    const double d = std::hypot(p[0] - punto[0], p[1] - punto[1]);
    const bool bloque = e->EsDeClase(kClaseBloque);
    // The first block within r replaces a line's point whatever its distance, since mejor may
    // still hold the line's. With r = 4, a line at 1 and a block at 3, the block's point is the
    // target.
    if (bloque && d <= r && (!deBloque || d < mejor)) {
      std::copy(p, p + 4, objetivo);
      mejor = d;
      hay = deBloque = true;
    } else if (!bloque && !deBloque && d < mejor) {
      std::copy(p, p + 4, objetivo);
      mejor = d;
      hay = true;
    }
  }
  // A line's point can be the target from beyond r, but then the second pass finds no point within
  // r and the result is still 0.
  if (!hay) return 0;
  int movidas = 0;
  for (CEntidad* e : m_seleccion) {
    if (!conectable(e)) continue;
    double p[4];
    int indice = 0;
    if (!e->PuntoConexionMasCercano(punto, p, indice)) continue;
    if (std::hypot(p[0] - punto[0], p[1] - punto[1]) > r) continue;
    // This also skips the entity that supplied the target, whose nearest point is the target
    // itself.
    if (std::hypot(p[0] - objetivo[0], p[1] - objetivo[1]) <= kMismoPunto) continue;
    ArchivaEnAccion(e, CAction::kModificada);
    // A line's connection points are its ends; a block follows the grip dragged onto the target.
    const bool movida = e->EsDeClase(kClaseLinea)
                            ? e->AsignaPunto(indice == 0 ? 0 : e->DameNumeroPuntos() - 1, Punto(objetivo)) != 0
                            : e->MoverPunto(p, objetivo) != 0;
    if (movida) ++movidas;
  }
  if (!movidas) return 0;
  Terminada(*this);
  return 1;
}

int CDatosGraficos::PartirSeleccion(const double* punto) {
  if (!punto) return 0;
  std::vector<CEntidad*> nuevas;
  // A copy is needed because splitting removes the original entity from the drawing while the loop
  // runs.
  const std::vector<CEntidad*> origen = m_seleccion;
  for (CEntidad* e : origen) {
    if (!e->EsDeClase(kClaseLinea)) continue;
    ListaEntidades partes;
    if (!static_cast<const CLinea*>(e)->Partir(partes, Punto(punto), 0)) continue;
    for (auto& parte : partes) {
      CEntidad* puesta = parte.release();
      AnadeEntidad(puesta, e->m_capa);
      nuevas.push_back(puesta);
    }
    // Comes last, since the parts above still take their layer from the original.
    EliminaEntidad(e, true);
  }
  if (nuevas.empty()) return 0;
  // The selection is not emptied first, unlike in ParalelaSeleccion, so entities that were not
  // split stay selected.
  AlternaSeleccionEntidades(nuevas);
  Terminada(*this);
  return 1;
}
