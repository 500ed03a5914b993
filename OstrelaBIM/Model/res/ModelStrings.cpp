#include "OstrelaBIM/Model/ModelStrings.h"

namespace {
using namespace model_ids;
const kv::StringEntry kStrings[] = {
    {kYes, "Si"},
    {kNo, "No"},
    {kExport, "Exportar"},
    {kBlockSheetQuestion, "¿Desea dibujar en el modelo una tabla con todos los símbolos disponibles?"},
    {kBlockReference, "Referencia: "},
    {kBlockDescription, "Descripción: "},
    {kConnectionPointCount, "%d Puntos de conexión"},
    {kBasePoint, "Base"},
    {kInsertionPoint, "Inserción"},
    {kConnectionPoint, "Conexión %d"},
    {kParametricConnectionPoint, "Conexión paramétrica %d"},
    {kBlockVersion, "Versión: %s"},
    {kEntityCount, "%ld entidades."},
    {kLayerTable, "Tabla de capas (%d)"},
    {kLayerItem, "«%s» (%d)"},
    {kCurrent, "Actual: %s"},
    {kVisible, "Visible: %s"},
    {kLocked, "Bloqueada: %s"},
    {kCalculation, "De cálculo: %s"},
    {kColor, "Color: %d."},
    {kProperties, "Propiedades"},
    {kMemoryKB, "Espacio en memoria: %s kB"},
    {kBlockTable, "Tabla de bloques (%d)"},
    {kCurrentMark, "o"},
    {kFlagMark, "x"},
    {kNoMark, ""},
};
}  // namespace

std::span<const kv::StringEntry> ModelStringTable() { return kStrings; }

const char* ModelString(UINT id) {
  if (const char* text = kv::LoadModuleString(id)) return text;
  for (const kv::StringEntry& entry : kStrings)
    if (entry.id == id) return entry.text;
  return "";
}
