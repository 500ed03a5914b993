#include "OstrelaBIM/Control/res/CommandStrings.h"

namespace {
const kv::StringEntry kStrings[] = {
    {kIdsColumnaComando, "Comando"},
    {kIdsColumnaDescripcion, "Descripción"},
    {kIdsColumnaGrupo, "Grupo"},
    {kIdsColumnaUso, "Uso"},
    {kIdsColumnaUsoAcumulado, "Uso acumulado"},
};
}  // namespace

std::span<const kv::StringEntry> CommandStringTable() { return kStrings; }

const char* CommandString(UINT id) {
  if (const char* text = kv::LoadModuleString(id)) return text;
  for (const kv::StringEntry& entry : kStrings)
    if (entry.id == id) return entry.text;
  return "";
}
