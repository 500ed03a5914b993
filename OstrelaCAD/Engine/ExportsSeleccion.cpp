// The selection exports: its count, walk, extents and layer, selecting entities by id, the bulk
// selections, deleting and editing the selection.
#include <vector>

#include "OstrelaCAD/Engine/EdicionSeleccion.h"
#include "OstrelaCAD/Engine/ExportsEntidad.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/OstrelaCAD.h"

using cad::g_motor;

namespace {

// An engine operation with nothing to find first: its result, 0 without an engine.
template <typename Body>
int ConMotor(Body&& body) {
  // The body receives the engine by reference and needs no test of its own, but its result must
  // convert to int. The exports that return a DWORD or nothing use the export frame directly and
  // test g_motor themselves.
  return cad::Exportacion(0, [&](int& result) {
    if (g_motor) result = body(*g_motor);
  });
}

std::vector<CEntidad*> Seleccionables(const CCapa& capa) {
  std::vector<CEntidad*> lista;
  capa.DameEntidadesSeleccionables(lista);
  return lista;
}

}  // namespace

KV_EXPORT int sgDameNumeroEntSel() {
  return ConMotor([](CDatosGraficos& motor) { return int(motor.m_seleccion.size()); });
}

KV_EXPORT DWORD sgDamePrimeraEntSel() {
  return cad::Exportacion(DWORD(0), [](DWORD& result) {
    // front() is undefined on an empty selection, hence the test before it. An empty selection
    // answers 0.
    if (g_motor && !g_motor->m_seleccion.empty()) result = g_motor->m_seleccion.front()->m_id;
  });
}

KV_EXPORT DWORD sgDameSiguienteEntSel(DWORD id) {
  return cad::Exportacion(DWORD(0), [&](DWORD& result) {
    if (!g_motor) return;
    const CEntidad* entidad = g_motor->BuscaEntidad(id);
    // No position is kept between calls: the id is looked up again and the selection is asked for
    // the entity after it. The caller continues the walk by passing back the id it last received.
    if (const CEntidad* siguiente = entidad ? g_motor->m_seleccion.Siguiente(entidad) : nullptr) result = siguiente->m_id;
  });
}

KV_EXPORT int sgEstaSeleccionada(DWORD id) {
  return ConMotor([&](CDatosGraficos& motor) {
    const CEntidad* entidad = motor.BuscaEntidad(id);
    return entidad && motor.m_seleccion.Contiene(entidad) ? 1 : 0;
  });
}

KV_EXPORT int sgSeleccionaEntidad(DWORD id, int solo, int zoom) {
  return cad::ConEntidad<int>(id, [&](CEntidad& entidad) {
    // With solo the entity replaces the selection; without it the entity is toggled, so a second
    // call takes it out again.
    if (solo) g_motor->SeleccionaSoloEntidad(&entidad, 1);
    else g_motor->AlternaSeleccionEntidad(&entidad, 1);
    // The zoom comes last because it works on the selection that the call has just made.
    if (zoom) g_motor->ZoomSeleccion();
    return 1;
  });
}

KV_EXPORT int sgSeleccionaEntidades(const DWORD* ids, int cuenta, int solo, int zoom) {
  return ConMotor([&](CDatosGraficos& motor) {
    std::vector<CEntidad*> entidades;
    // A null ids makes the loop run no turns, and ids that are not found are left out.
    for (int i = 0; ids && i < cuenta; ++i)
      if (CEntidad* entidad = motor.BuscaEntidad(ids[i])) entidades.push_back(entidad);
    // This is tested before the selection is emptied, so a call whose ids are all unknown leaves
    // the old selection as it was, even with solo.
    if (entidades.empty()) return 0;
    // Emptying first makes the toggle below start from nothing; otherwise it would drop those of
    // the entities that were already selected.
    if (solo) motor.VaciaSeleccion();
    motor.AlternaSeleccionEntidades(entidades, 0);
    if (zoom) motor.ZoomSeleccion();
    return 1;
  });
}

KV_EXPORT void sgAnularSeleccion() {
  cad::ExportacionSinResultado([] {
    if (g_motor) g_motor->AnulaSeleccion();
  });
}

KV_EXPORT int sgDameExtSel(double* xmin, double* ymax, double* xmax, double* ymin) {
  return ConMotor([&](CDatosGraficos& motor) {
    double extension[4];
    // All four outputs are required, and the extents are computed into a local array, so an answer
    // of 0 leaves the caller's values untouched. Slot 1 holds the top and slot 3 the bottom.
    if (!xmin || !ymax || !xmax || !ymin || !motor.CalculaExtensionGrupo(motor.m_seleccion, extension)) return 0;
    *xmin = extension[0];
    *ymax = extension[1];
    *xmax = extension[2];
    *ymin = extension[3];
    return 1;
  });
}

KV_EXPORT DWORD sgDameCapaEntSel() {
  return cad::Exportacion(DWORD(0), [](DWORD& result) {
    if (g_motor) result = g_motor->DameCapaSeleccion();
  });
}

KV_EXPORT int sgSeleccionaCapa(DWORD id) {
  return ConMotor([&](CDatosGraficos& motor) {
    const CCapa* capa = motor.BuscarCapa(id);
    // An unknown layer returns before the selection is replaced.
    if (!capa) return 0;
    motor.ReemplazaSeleccion(Seleccionables(*capa));  // the layer's own hidden and locked flags do not count here
    return 1;
  });
}

KV_EXPORT int sgSeleccionaTodoCalculo() {
  return ConMotor([](CDatosGraficos& motor) {
    std::vector<CEntidad*> nueva;
    // One list is passed for every layer, which relies on DameEntidadesSeleccionables adding to it
    // and not starting it anew. Unlike sgSeleccionaCapa, this respects the layer's own state: a
    // calculation layer that fails VisibleYLibre is passed over.
    for (const auto& capa : motor.m_capas)
      if ((capa->m_flags & kCFlagCalculo) && capa->VisibleYLibre()) capa->DameEntidadesSeleccionables(nueva);
    // The list replaces the selection even when it is empty, so without a matching layer the
    // previous selection is lost and the result is still 1.
    motor.ReemplazaSeleccion(nueva);
    return 1;
  });
}

KV_EXPORT int sgInvertirSeleccion() {
  return ConMotor([](CDatosGraficos& motor) { return motor.InvierteSeleccion(); });
}

KV_EXPORT int sgSeleccionaTodo() {
  return ConMotor([](CDatosGraficos& motor) { return motor.SeleccionaTodoConFiltro(); });
}

KV_EXPORT int sgSeleccionaTodoEx(int conDialogo) {
  return ConMotor([&](CDatosGraficos& motor) { return motor.SeleccionaTodoEx(conDialogo); });
}

KV_EXPORT int sgSeleccionaEntidadesConectadas() {
  return ConMotor([](CDatosGraficos& motor) {
    motor.SeleccionaEntidadesConectadas();
    // The 1 says that there was an engine, not that something was selected.
    return 1;
  });
}

KV_EXPORT int sgBorraEntidadesSeleccionadas() {
  return ConMotor([](CDatosGraficos& motor) { return motor.BorraEntidadesSeleccionadas(); });
}

// The three names open one sheet, whose pages follow the selected entities; with nothing selected
// it is still the sheet (not the information dialog the commands open), told as the operation.
KV_EXPORT int sgEditarEntidadesSeleccionadas() {
  return ConMotor([](CDatosGraficos& motor) { return cad::EditaSeleccion(motor); });
}

// Nothing is filtered by kind here: the sheet covers the whole selection, not just its texts.
KV_EXPORT int sgEditarEntidadesDeTextoSeleccionadas() { return sgEditarEntidadesSeleccionadas(); }

KV_EXPORT int sgEditarEntidadesDeCotaSeleccionadas() { return sgEditarEntidadesSeleccionadas(); }
