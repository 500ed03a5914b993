#include "OstrelaBIM/Ui/res/UiStrings.h"

namespace bimui {
namespace {
const kv::StringEntry kStrings[] = {
    {IDS_YES_NO, "Si\nNo"},
    {17501, "Rojo"},
    {17502, "Amarillo"},
    {17503, "Verde"},
    {17504, "Ciano"},
    {17505, "Azul"},
    {17506, "Magenta"},
    {17507, "Negro"},
    {17508, "Gris oscuro"},
    {17509, "Gris claro"},
    {IDS_CHOOSE_OTHER_COLOR, "Elegir otro..."},
};
}  // namespace

std::span<const kv::StringEntry> UiStringTable() { return kStrings; }

const char* UiString(UINT id) {
  if (const char* text = kv::LoadModuleString(id)) return text;
  for (const kv::StringEntry& entry : kStrings)
    if (entry.id == id) return entry.text;
  return nullptr;
}

}  // namespace bimui
