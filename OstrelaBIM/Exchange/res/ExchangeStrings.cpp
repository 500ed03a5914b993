#include "OstrelaBIM/Exchange/ExchangeStrings.h"

namespace {
const kv::StringEntry kStrings[] = {
    {exchange_ids::kProjectionTitle, "Calculando proyección"},
    {exchange_ids::kMaterialsLine, "%d material%s con %d textura%s"},
    {exchange_ids::kNorthLine, "%s° respecto al eje OY"},
    {exchange_ids::kCentreQuestion, "¿ Desea centrar el modelo en el origen de coordenadas ?"},
    {exchange_ids::kExportingEntities, "Exportando entidades..."},
    {exchange_ids::kSavingFile, "Guardando archivo..."},
    {exchange_ids::kSketchUpImportUnavailable,
     "No se puede importar el modelo de SketchUp: este sistema no dispone de la biblioteca de SketchUp."},
    {exchange_ids::kSketchUpExportUnavailable,
     "No se puede exportar el modelo a SketchUp: este sistema no dispone de la biblioteca de SketchUp."},
    {exchange_ids::kDateLine, "Fecha:\t%s\r\n"},
    {exchange_ids::kTimeLine, "Hora:\t%s\r\n"},
};
}  // namespace

std::span<const kv::StringEntry> ExchangeStringTable() { return kStrings; }

CString ExchangeString(UINT id) {
  if (const char* text = kv::LoadModuleString(id)) return text;
  for (const kv::StringEntry& entry : kStrings)
    if (entry.id == id) return entry.text;
  return CString();
}
