/*
 * Turns a text id into a string for menus and messages. A string of the module wins; the table
 * below is the fallback and is searched from its start, so its order matters only if an id were
 * repeated.
 */
#include "OstrelaBIM/Tools/ToolTexts.h"

#include "Platform/Core/Module.h"

namespace {
// The ids match the constants the tools use, so a text may change but its id may not. An ampersand
// marks the menu's access key. ShowViewMenu replaces %1 with a tool's name; texts with %s or %d
// are printf-style formats whose order and types must match their arguments. The two "similar"
// texts carry a line break because the view menu shows only the part after it.
const kv::StringEntry kTexts[] = {
    {10101, "&Punto de Referencia"},
    {10102, "&Opciones"},
    {10103, "Fijar &rotación"},
    {10104, "&Calcular siguiente punto como"},
    {10105, "Fijar factor de &escala"},
    {10106, "Seleccionar"},
    {10107, "Propi&edades de"},
    {13021, "El punto definido no es válido por no estar en el mismo plano que los anteriores."},
    {13022, "No se ha encontrado ninguna entidad válida que admita el hueco definido."},
    {13023, "No se ha encontrado ninguna entidad válida que admita el ábaco definido."},
    {13025, "No se ha encontrado ninguna entidad válida que admita el vector de dirección definido."},
    {13026, "No se ha encontrado ninguna entidad válida que admita la carga superficial definida."},
    {13214, "No hay entidades seleccionadas sobre las que buscar la distancia más corta. Seleccione al menos dos "
            "líneas del dibujo y vuelva a iniciar esta herramienta."},
    {13215, "No se ha encontrado un segmento válido con la distancia más corta entre las entidades seleccionadas."},
    {13238, "Ha seleccionado para descomponer una o más entidades complejas cuya descomposición pueden genera un "
            "gran número de entidades simples, ralentizando la visualización del modelo y aumentando el peso del "
            "mismo, ¿Está seguro que quiere continuar?"},
    {13244, "Ha seleccionado:\n- Una referencia del símbolo «%s: %s».\n- %d entidades sueltas.\n¿Desea añadir estas "
            "últimas a la definición del símbolo?"},
    {13245, "El símbolo «%s: %s» ha sido redefinido.\n%d referencias han sido actualizadas."},
    {13246, "Se han encontrado %d puntos de conexión coincidentes.\nNo se ha podido definir el símbolo."},
    {17020, "Girar con referencia"},
    {17021, "&Repetir %1"},
    {17022, "&Cerrar"},
    {17023, "&Terminar"},
    {17024, "Fijar &altura..."},
    {17026, "&Deshacer último punto"},
    {17027, "&Eliminar vértice"},
    {17028, "&Insertar vértice"},
    {17029, "&Crear copia"},
    {17030, "&Partir al dibujar"},
    {17031, "Arista &visible"},
    {17032, "Pegar en la ubicación original"},
    {17033, "Líneas múltiples"},
    {17034, "Configurar líneas múltiples..."},
    {33124, "Crear similar\nCrear similar"},
    {33127, "Seleccionar similar\nSeleccionar similar"},
};
}  // namespace

// Without a module string, 17022 gives "&Cerrar" from the table, and 13024, which the table lacks,
// gives the empty text.
const char* ToolText(UINT id) {
  if (const char* text = kv::LoadModuleString(id)) return text;
  for (const kv::StringEntry& entry : kTexts)
    if (entry.id == id) return entry.text;
  // An empty text and not null, so callers can build a CString from it without a test.
  return "";
}
