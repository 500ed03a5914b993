/*
 * Supplies the geometry texts by id, with a built-in Spanish table behind the module's own string
 * resources.
 */
#include "OstrelaBIM/Geometry/GeometryStrings.h"

namespace geo {
namespace {
// The placeholders are a contract with the formatting callers: a changed text must keep their kind
// and order.
const kv::StringEntry kStrings[] = {
    {kIdsMinimumSpace, "Espacio mínimo ocupado en SCU"},
    {kIdsLowestCoordinate, "Menor coordenada"},
    {kIdsHighestCoordinate, "Mayor coordenada"},
    {kIdsDistanceX, "Distancia X: %s"},
    {kIdsDistanceY, "Distancia Y: %s"},
    {kIdsDistanceZ, "Distancia Z: %s"},
    {kIdsScale, "Escala"},
    {kIdsMissingChar, "Falta «%c»"},
    {kIdsUnknownExpression, "Expresión desconocida: «%s»"},
    {kIdsExpressionErrorCaption, "Error en expresión paramétrica"},
    {kIdsExpressionError, "Expresión: «%s»\n%s"},
    {kIdsExpressionErrorEntity, "Expresión: «%s»\nEntidad: «%d»\n%s"},
};
}  // namespace

std::span<const kv::StringEntry> GeometryStringTable() { return kStrings; }

const char* GeometryString(UINT id) {
  // The module's string wins, so a resource can replace a built-in text. An id found in neither
  // place still yields a valid pointer.
  if (const char* text = kv::LoadModuleString(id)) return text;
  for (const kv::StringEntry& entry : kStrings)
    if (entry.id == id) return entry.text;
  return "";
}
}  // namespace geo
