/*
 * Holds the interface's Spanish texts by id, handed out whole as a span or singly by UiString.
 */
#include "OstrelaBIM/Ui/res/UiStrings.h"

namespace bimui {
namespace {
const kv::StringEntry kStrings[] = {
    {IDS_YES_NO, "Si\nNo"},
    {13231, "¿ Confirma que desea cancelar el proceso ?"},
    {15001, "Progreso"},
    {15008, "%d día%s, "},
    {15009, "%d hora%s, "},
    {15010, "%d minuto%s, "},
    {15011, "%d segundo%s."},
    {15012, "\r\nTiempo total transcurrido: "},
    {15104, "Paus&a"},
    {15106, "Continuar"},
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

// The module's own string wins and the table is the fallback, searched from the top; an id in
// neither gives null, which callers must expect.
const char* UiString(UINT id) {
  if (const char* text = kv::LoadModuleString(id)) return text;
  for (const kv::StringEntry& entry : kStrings)
    if (entry.id == id) return entry.text;
  return nullptr;
}

}  // namespace bimui
