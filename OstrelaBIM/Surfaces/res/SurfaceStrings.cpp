/*
 * Holds the Spanish texts for the surface string ids and looks them up: the module's own string
 * wins, the table is the fallback, and an id found in neither gives an empty string, not null.
 */
#include "OstrelaBIM/Surfaces/SurfaceStrings.h"

namespace {
using namespace surface_ids;
// A text's %d or %s must match the argument its caller formats, so translations have to keep it.
const kv::StringEntry kStrings[] = {
    {kModel, "Modelo"},
    {kShafts, "Huecos (%d)"},
    {kSolidRendering, "Representación sólida"},
    {kLongitudinalLines, "Líneas en dirección longitudinal (%d)"},
    {kTransversalLines, "Líneas en dirección transversal (%d)"},
    {kContourLines, "Líneas de contorno (%d)"},
    {kAuxiliaryLines, "Líneas auxiliares (%d)"},
    {kSpacing, "Separación = %s"},
    {kExternalLines, "Líneas externas (%d)"},
    {kContainedEntities, "Entidades contenidas (%d)"},
    {kPointInsideSurface, "El punto debe estar en el interior de la superificie."},
    {kDeleteWholeShaft, "Sólo quedan tres vértices. ¿ Desea eliminar el hueco por completo ?"},
};
}  // namespace

std::span<const kv::StringEntry> SurfaceStringTable() { return kStrings; }

const char* SurfaceString(UINT id) {
  if (const char* text = kv::LoadModuleString(id)) return text;
  for (const kv::StringEntry& entry : kStrings)
    if (entry.id == id) return entry.text;
  return "";
}
