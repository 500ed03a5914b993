/*
 * Holds the Spanish texts and formats of the exchange and looks them up by id. The same table
 * serves twice: other code can link it into a module, and the lookup here falls back on it when
 * the module has no string for the id.
 */
#include "OstrelaBIM/Exchange/ExchangeStrings.h"

namespace {
// The placeholders are a contract with the callers, in number, order and type. The materials line
// takes a count and a plural ending twice: 3, "es", 1, "" gives "3 materiales con 1 textura". The
// byte and kilobyte lines take integers, the larger units doubles.
const kv::StringEntry kStrings[] = {
    {exchange_ids::kProjectionTitle, "Calculando proyección"},
    {exchange_ids::kMaterialsLine, "%d material%s con %d textura%s"},
    {exchange_ids::kNorthLine, "%s° respecto al eje OY"},
    {exchange_ids::kCancelQuestion, "¿ Confirma que desea cancelar el proceso ?"},
    {exchange_ids::kDownloading, "Descargando archivo..."},
    {exchange_ids::kDownloadBytes, "Descargando - %dB/%dB"},
    {exchange_ids::kDownloadKilobytes, "Descargando - %dKB/%dKB"},
    {exchange_ids::kDownloadMegabytes, "Descargando - %.1lfMB/%.1lfMB"},
    {exchange_ids::kDownloadGigabytes, "Descargando - %.2lfGB/%.2lfGB"},
    {exchange_ids::kLoadingEntities, "Cargando entidades..."},
    {exchange_ids::kLoadingFaces, "Cargando caras..."},
    {exchange_ids::kLoadingEdges, "Cargando aristas..."},
    {exchange_ids::kProcessing, "Procesando..."},
    {exchange_ids::kCentreQuestion, "¿ Desea centrar el modelo en el origen de coordenadas ?"},
    {exchange_ids::kExportingEntities, "Exportando entidades..."},
    {exchange_ids::kSavingFile, "Guardando archivo..."},
    {exchange_ids::kSketchUpImportUnavailable,
     "No se puede importar el modelo de SketchUp: este sistema no dispone de la biblioteca de SketchUp."},
    {exchange_ids::kSketchUpExportUnavailable,
     "No se puede exportar el modelo a SketchUp: este sistema no dispone de la biblioteca de SketchUp."},
    {exchange_ids::kDownloadFailed, "No se ha podido descargar el archivo «%s»."},
    {exchange_ids::kDateLine, "Fecha:\t%s\r\n"},
    {exchange_ids::kTimeLine, "Hora:\t%s\r\n"},
};
}  // namespace

std::span<const kv::StringEntry> ExchangeStringTable() { return kStrings; }

CString ExchangeString(UINT id) {
  // A string of the module goes before the table's own. An id found in neither gives an empty
  // string, not an error.
  if (const char* text = kv::LoadModuleString(id)) return text;
  for (const kv::StringEntry& entry : kStrings)
    if (entry.id == id) return entry.text;
  return CString();
}
