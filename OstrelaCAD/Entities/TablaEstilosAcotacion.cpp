/*
 * Keeps an ordered, owning list of dimension styles in which each style is found by a numeric id,
 * while the current style is a plain pointer into that list. New styles pass through Anade, which
 * takes their id from a single counter; copying and loading bring the ids along and set the
 * counter themselves. Because the current pointer owns nothing, code that replaces the list has to
 * look it up again once the new styles are in place.
 */
#include "OstrelaCAD/Entities/TablaEstilosAcotacion.h"

#include <algorithm>
#include <limits>
#include <set>

#include "OstrelaCAD/Entities/ArchivoObjetos.h"
#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CTablaEstilosAcotacion, CObject, 0)

CTablaEstilosAcotacion::~CTablaEstilosAcotacion() { Vaciar(); }

void CTablaEstilosAcotacion::Vaciar() { aEstilos.clear(); }

void CTablaEstilosAcotacion::Copiar(const CTablaEstilosAcotacion& otra) {
  // Copying a table onto itself would empty the very list the loop below reads from.
  if (this == &otra) return;
  nSiguienteId = otra.nSiguienteId;
  Vaciar();
  pEstiloActual = nullptr;
  for (const auto& estilo : otra.aEstilos) {
    aEstilos.push_back(std::make_unique<CEstiloAcotacion>());
    *aEstilos.back() = *estilo;
  }
  // The other table's pointer leads to its own objects, so the current style is carried over by id
  // and found among the copies.
  if (otra.pEstiloActual) pEstiloActual = BuscarEstilo(otra.pEstiloActual->nId);
}

void CTablaEstilosAcotacion::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << nVersionTabla << nSiguienteId << int(DameIdActual());
    cad::EscribeObjetos(ar, aEstilos);
    return;
  }
  int version = 0, siguienteId = 0, idActual = 0;
  ar >> version >> siguienteId >> idActual;
  const ULONGLONG cuenta = ar.ReadCount();
  ar.CheckCount(cuenta, 2);
  std::vector<std::unique_ptr<CEstiloAcotacion>> leidos;
  std::set<const CObject*> vistos;
  for (ULONGLONG i = 0; i < cuenta; ++i) {
    auto* estilo = static_cast<CEstiloAcotacion*>(ar.ReadObject(RUNTIME_CLASS(CEstiloAcotacion)));
    // A null entry or a reference back to a style read before is damage: each style has one owner.
    if (estilo && vistos.insert(estilo).second) leidos.emplace_back(estilo);
  }
  // Ids handed out later must not repeat a stored one, whatever the stored counter says; a table
  // whose ids leave none free for the int counter is damage.
  long long siguiente = siguienteId;
  // A stored counter of 100 with ids 100 and 104 gives 105. The sum is made in long long so that
  // the largest DWORD id cannot wrap to 0.
  for (const auto& estilo : leidos) siguiente = std::max(siguiente, static_cast<long long>(estilo->nId) + 1);
  // Thrown before any member is assigned, so a damaged record leaves the table as it was.
  if (siguiente >= std::numeric_limits<int>::max()) AfxThrowArchiveException(CArchiveException::badIndex);
  nVersionTabla = version;
  nSiguienteId = int(siguiente);
  Vaciar();
  aEstilos = std::move(leidos);
  // Only possible after the move, since the search runs over aEstilos.
  pEstiloActual = BuscarEstilo(DWORD(idActual));
  if (aEstilos.empty()) {
    // The counter restarts before the style is made, so the standard style gets id 100 and the
    // counter ends at 101.
    nSiguienteId = cad::kPrimerIdEstiloAcotacion;
    pEstiloActual = NuevoEstiloEstandar();
  }
  // A stored current id that names no style: the standard style stands in, so that dimensions
  // whose own style is missing still have one.
  if (!pEstiloActual) pEstiloActual = BuscarEstiloPorNombre(cad::kNombreEstiloEstandar);
}

CTablaEstilosAcotacion::Estilos::const_iterator CTablaEstilosAcotacion::Posicion(DWORD id) const {
  return std::find_if(aEstilos.begin(), aEstilos.end(), [id](const auto& e) { return e->nId == id; });
}

CEstiloAcotacion* CTablaEstilosAcotacion::BuscarEstilo(DWORD id) const {
  const auto it = Posicion(id);
  return it == aEstilos.end() ? nullptr : it->get();
}

void CTablaEstilosAcotacion::AseguraEstiloEstandar() {
  CEstiloAcotacion* estandar = BuscarEstiloPorNombre(cad::kNombreEstiloEstandar);
  if (!estandar) estandar = NuevoEstiloEstandar();
  if (!pEstiloActual) pEstiloActual = estandar;
}

CEstiloAcotacion* CTablaEstilosAcotacion::EstiloDeEntidad(DWORD id) const {
  CEstiloAcotacion* estilo = BuscarEstilo(id);
  return estilo ? estilo : pEstiloActual;
}

CEstiloAcotacion* CTablaEstilosAcotacion::BuscarEstiloPorNombre(const CString& nombre) const {
  const auto it =
      std::find_if(aEstilos.begin(), aEstilos.end(), [&](const auto& e) { return e->strNombre == nombre; });
  return it == aEstilos.end() ? nullptr : it->get();
}

CEstiloAcotacion* CTablaEstilosAcotacion::Anade(std::unique_ptr<CEstiloAcotacion> estilo) {
  // Overwrites whatever id the style arrives with, so one filled by copying another whole style
  // cannot repeat its id.
  estilo->nId = DWORD(nSiguienteId++);
  aEstilos.push_back(std::move(estilo));
  return aEstilos.back().get();
}

CEstiloAcotacion* CTablaEstilosAcotacion::NuevoEstiloEstandar() {
  return Anade(std::make_unique<CEstiloAcotacion>(cad::kNombreEstiloEstandar, 0));
}

DWORD CTablaEstilosAcotacion::NuevoEstilo(DWORD idOrigen) {
  CString nombre;
  // Uses the counter before Anade advances it: at 103 the style is named "Nuevo 103" and gets id
  // 103.
  nombre.Format(cad::kFormatoNombreEstiloNuevo, nSiguienteId);
  auto estilo = std::make_unique<CEstiloAcotacion>(nombre, 0);
  if (const CEstiloAcotacion* origen = BuscarEstilo(idOrigen)) {
    *estilo = *origen;
    estilo->strNombre = cad::kPrefijoCopiaEstilo + origen->strNombre;
  }
  return Anade(std::move(estilo))->nId;
}

bool CTablaEstilosAcotacion::BorrarEstilo(DWORD id) {
  const auto it = Posicion(id);
  // The end test must come first because the other two dereference the iterator. Erasing the
  // current style would leave pEstiloActual dangling.
  if (it == aEstilos.end() || (*it)->strNombre == cad::kNombreEstiloEstandar || it->get() == pEstiloActual)
    return false;
  aEstilos.erase(it);
  return true;
}

DWORD CTablaEstilosAcotacion::DameSiguienteEstilo(DWORD id) const {
  const auto it = Posicion(id);
  if (it == aEstilos.end() || std::next(it) == aEstilos.end()) return 0;
  return (*std::next(it))->nId;
}

void CTablaEstilosAcotacion::Escalar(double factor) {
  for (const auto& estilo : aEstilos) {
    estilo->dTamanoExtremo *= factor;
    estilo->dExtension *= factor;
    estilo->dDesfaseOrigen *= factor;
    estilo->dAlturaTexto *= factor;
    // With factor 2 a measured length of 10 becomes 20 and a multiplier of 1 becomes 0.5, so the
    // dimension still reads 10. The factor must not be zero.
    estilo->dMultiplicador /= factor;
  }
}
