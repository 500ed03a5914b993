/*
 * Looks up the texts of the model-wide operations by number. A text found in the current module
 * wins over the Spanish one built in here, and an unknown number ends as an empty string, so
 * callers need no null check. SecondLineOf builds on that lookup, so it follows the same
 * translation.
 */
#include "OstrelaBIM/Document/res/OperationStrings.h"

#include <span>

namespace {
// The search is linear, so order is free (12467 sits among the 13000s), but with a duplicate id
// the first entry would win. The %d and %s places belong to the text: a translation must keep
// their types and order.
const kv::StringEntry kStrings[] = {
    {13020,
     "Se han encontrado errores de correspondencia entre nudos y elementos lineales del modelo. Los elementos "
     "afectados han sido seleccionados. Si desea continuar, elimine los elementos seleccionados, redibuje las partes "
     "afectadas y vuelva a calcular."},
    {13024,
     "Se han encontrado elementos lineales que terminan en un punto intermedio de otros elementos lineales, no "
     "habiéndose producido la conexión necesaria. Los elementos afectados han sido seleccionados."},
    {13027,
     "Se han encontrado elementos coincidentes en el modelo. Los elementos afectados han sido seleccionados. Si "
     "desea continuar, elimine los elementos seleccionados, y vuelva a calcular."},
    {13033, "Se han encontrado tramos de línea que unen nudos de un mismo símbolo. Los tramos han sido seleccionados."},
    {13038,
     "Se han encontrado errores de correspondencia entre superficies y cargas superficiales. Los elementos afectados "
     "han sido seleccionados. Si desea continuar, elimine los elementos seleccionados, redibuje las partes afectadas "
     "y vuelva a calcular."},
    {13231, "¿ Confirma que desea cancelar el proceso ?"},
    {13232,
     "Se han encontrado %d agrupaciones de entidades con igual forma que las seleccionadas.\n¿ Desea convertirlas "
     "también en referencias de bloque ?"},
    {12467, "%d entidades (%s bytes) han sido transformadas en %d referencias de bloque (%s bytes)"},
    {13247, "Se han creado %d nuevos bloques:"},
    {13248, "No se han creado %d nuevos bloques porque ya existen en la librería:"},
    {13249, "No se ha creado ningún bloque nuevo."},
    {13250,
     "No se han encontrado elementos suficientes para la creación automática de bloques.\nSe necesita:\n- Un "
     "rectángulo (polilínea cerrada) con la etiqueta BLOCKDEF que encierre el bloque.\n- Puntos con etiquetas "
     "numéricas para los puntos de conexión.\n- Textos con las etiquetas REFERENCE, DESCRIPTION y CATEGORY."},
    {15046, "Analizando entidades"},
    {33121, "Simplificar\nSimplificar"},
    {33805, "Limpiar dibujo\nLimpiar dibujo"},
    {33807, "Convertir en bloque\nConvertir en bloque"},
};
}  // namespace

// The module is asked on each call, so nothing here has to be refreshed when the current module
// changes. A text from the built-in table is a literal and stays valid for the whole run.
const char* OperationString(UINT id) {
  if (const char* text = kv::LoadModuleString(id)) return text;
  for (const kv::StringEntry& entry : kStrings)
    if (entry.id == id) return entry.text;
  return "";
}

// For 33805, "Limpiar dibujo\nLimpiar dibujo", this gives the second "Limpiar dibujo". It cuts at
// the first feed only: a message of several lines such as 13250 returns everything after its first
// line. An unknown id gives an empty string.
CString SecondLineOf(UINT id) {
  const CString text = OperationString(id);
  const int feed = text.Find('\n');
  return feed < 0 ? text : text.Mid(feed + 1);
}
