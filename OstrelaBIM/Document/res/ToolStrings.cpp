/*
 * Finds a tool's display name by string number, asking the current module before the Spanish table
 * built in here. The same table is handed out whole for a module that wants to include it in its
 * own strings. Tool 4, for example, is 17104, "línea".
 */
#include "OstrelaBIM/Document/res/ToolStrings.h"

namespace {
// 17119, 17181, 17189 and 17190 name enumerators that no tool of the table holds.
const kv::StringEntry kStrings[] = {
    {17100, "selección"},
    {17101, "vista dinámica"},
    {17102, "zoom"},
    {17103, "punto"},
    {17104, "línea"},
    {17105, "polilínea"},
    {17106, "cara 3D"},
    {17107, "superficie"},
    {17108, "hueco"},
    {17109, "dirección"},
    {17110, "línea más corta"},
    {17111, "prisma"},
    {17112, "prisma paramétrico"},
    {17113, "definir símbolo"},
    {17114, "insertar símbolo"},
    {17115, "círculo"},
    {17116, "cilindro paramétrico"},
    {17117, "carga superficial"},
    {17118, "pirámide"},
    {17119, "pirámide paramétrica"},
    {17120, "mover"},
    {17121, "duplicar"},
    {17122, "escalar"},
    {17123, "girar 2D"},
    {17124, "girar 3D"},
    {17125, "copiar propiedades"},
    {17126, "Simetría"},
    {17127, "Paralela"},
    {17128, "Prolongar"},
    {17129, "Esquina"},
    {17130, "Partir"},
    {17131, "Descomponer"},
    {17132, "Recortar"},
    {17133, "Unir"},
    {17134, "Pegar"},
    {17140, "distancia"},
    {17141, "identificar punto"},
    {17142, "área"},
    {17180, "cerramiento"},
    {17181, "cerramiento paramétrico"},
    {17182, "esfera"},
    {17183, "esfera paramétrica"},
    {17184, "puerta"},
    {17185, "ventana"},
    {17186, "recorrido de cámara"},
    {17187, "cilindro"},
    {17188, "ábaco en superficie"},
    {17189, "carga en superficie"},
    {17190, "hueco en superficie"},
    {17191, "cara 3D paramétrica"},
    {17193, "arco"},
    {17194, "sector toroidal"},
    {17195, "sector toroidal paramétrico"},
    {17196, "imagen"},
    {17197, "Vínculo externo"},
};
}  // namespace

// A view on the static table, not a copy; it stays valid for the whole run.
std::span<const kv::StringEntry> ToolStringTable() { return kStrings; }

// The numbers have gaps, such as 17135 to 17139 and 17192; unless the module supplies a text,
// these give an empty string, never null.
const char* ToolString(UINT id) {
  if (const char* text = kv::LoadModuleString(id)) return text;
  for (const kv::StringEntry& entry : kStrings)
    if (entry.id == id) return entry.text;
  return "";
}
