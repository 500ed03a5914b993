/*
 * Serves the Spanish texts for commands' filters, groups and column headings by id. A lookup asks
 * the module's loaded strings first and falls back on the table here, so a text the module has
 * wins over the row with the same id. The table can also be had whole, as a span over the same
 * rows.
 */
#include "OstrelaBIM/Control/res/CommandStrings.h"

namespace {
// Filters take offsets 0 to 8 and groups 0 to 23 from their first id, so kIdsPrimerGrupo + 10 is
// "Zoom"; renumbering a row changes the text its old id gives.
const kv::StringEntry kStrings[] = {
    {kIdsPrimerFiltro, "Todos los comandos"},
    {kIdsPrimerFiltro + 1, "Comandos de intercambio de archivos"},
    {kIdsPrimerFiltro + 2, "Comandos de edición"},
    {kIdsPrimerFiltro + 3, "Comandos de visualización"},
    {kIdsPrimerFiltro + 4, "Comandos de dibujo"},
    {kIdsPrimerFiltro + 5, "Comandos de ayuda al dibujo"},
    {kIdsPrimerFiltro + 6, "Comandos de utilidad y trucos"},
    {kIdsPrimerFiltro + 7, "Comandos avanzados"},
    {kIdsPrimerFiltro + 8, "Comandos más usados"},
    {kIdsPrimerGrupo, "Archivo"},
    {kIdsPrimerGrupo + 1, "Edición"},
    {kIdsPrimerGrupo + 2, "Edición / Seleccionar"},
    {kIdsPrimerGrupo + 3, "Edición / Portapapeles"},
    {kIdsPrimerGrupo + 4, "Edición / Bloques"},
    {kIdsPrimerGrupo + 5, "Ver"},
    {kIdsPrimerGrupo + 6, "Ver / estilo"},
    {kIdsPrimerGrupo + 7, "Ver / estilo de fondo"},
    {kIdsPrimerGrupo + 8, "Ver / ocultar"},
    {kIdsPrimerGrupo + 9, "Ver / punto de vista"},
    {kIdsPrimerGrupo + 10, "Zoom"},
    {kIdsPrimerGrupo + 11, "Dibujar sólidos paramétricos"},
    {kIdsPrimerGrupo + 12, "Dibujar partiendo de la selección"},
    {kIdsPrimerGrupo + 13, "Dibujar cerramientos"},
    {kIdsPrimerGrupo + 14, "Dibujar sólidos"},
    {kIdsPrimerGrupo + 15, "Dibujar"},
    {kIdsPrimerGrupo + 16, "Ayudas al dibujo"},
    {kIdsPrimerGrupo + 17, "Referencias fijas"},
    {kIdsPrimerGrupo + 18, "Referencias automáticas"},
    {kIdsPrimerGrupo + 19, "Aislar selección"},
    {kIdsPrimerGrupo + 20, "Caja de recorte"},
    {kIdsPrimerGrupo + 21, "Líneas de cursor"},
    {kIdsPrimerGrupo + 22, "Herramientas"},
    {kIdsPrimerGrupo + 23, "Avanzado"},
    {kIdsConjuntoAcciones, "Herramientas gráficas 3D"},
    {kIdsColumnaComando, "Comando"},
    {kIdsColumnaDescripcion, "Descripción"},
    {kIdsColumnaGrupo, "Grupo"},
    {kIdsColumnaUso, "Uso"},
    {kIdsColumnaUsoAcumulado, "Uso acumulado"},
};
}  // namespace

std::span<const kv::StringEntry> CommandStringTable() { return kStrings; }

const char* CommandString(UINT id) {
  // Only a null falls through to the table; an empty text from the module is returned as it is.
  if (const char* text = kv::LoadModuleString(id)) return text;
  for (const kv::StringEntry& entry : kStrings)
    if (entry.id == id) return entry.text;
  // An id found in neither place gives an empty text, never null.
  return "";
}
