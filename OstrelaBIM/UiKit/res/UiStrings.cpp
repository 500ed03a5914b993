/*
 * Keeps the kit's Spanish texts in one constant table of id and text pairs and serves them in two
 * ways. A host module can take the whole table as a span, or a caller can ask for one text by its
 * id. A lookup tries the current module first and falls back to the table, so a translation
 * replaces the Spanish text id by id and an incomplete one still yields a text for the ids listed
 * here. Nothing here is written after start-up, so the calls need no set-up of their own.
 */
#include "OstrelaBIM/UiKit/res/UiStrings.h"

namespace bimui {
namespace {
const kv::StringEntry kStrings[] = {
    {10250, "Nombre"},
    {10253, "Fecha"},
    {10254, "Proyecto"},
    {10255, "Autor"},
    {10256, "Ubicación"},
    {IDS_YES_NO, "Si\nNo"},
    {12053, "Configuración de la Interfaz Gráfica 3D"},
    {12144, "Geometría"},
    {13220, "Introduzca un nombre o identificador válido para el símbolo"},
    {13221, "Ya existe un símbolo con nombre '%1'. Debe elegir un nombre diferente."},
    {13236, "Ha modificado la librería de símbolos 3D. ¿Está seguro de abandonar el cuadro de diálogo sin guardar "
            "los cambios?"},
    {14057, "Espacio en memoria: %s kB"},
    {13226, "¿ Desea recuperar la configuración predeterminada de dibujo de las etiquetas informativas personalizadas ?"},
    {13230, "¿ Desea recuperar la configuración predeterminada de dibujo de las aristas de las entidades ?"},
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
    {33201, "Realiza un zoom todo\nZoom todo"},
    {33202, "Realiza un zoom ventana\nZoom ventana"},
    {33203, "Realiza un zoom previo\nZoom previo"},
    {33204, "Realiza un zoom selección\nZoom selección"},
    {33205, "Realiza un zoom alejar\nZoom alejar"},
    {33206, "Realiza un zoom acercar\nZoom acercar"},
    {33207, "Vista dinámica del modelo\nVista dinámica"},
    {33208, "Centra el origen de la vista respecto al centro de la selección actual\nCentrar vista"},
    {33227, "Activa la visualización de fondo normal\nFondo normal"},
    {33228, "Activa la visualización del fondo con un degradado de colores\nFondo degradado"},
    {33229, "Activa la visualización del fondo con textura\nFondo con textura"},
    {33230, "Activa el estilo de visualización normal\nNormal"},
    {33231, "Activa el estilo de visualización sólo con aristas\nAristas"},
    {33232, "Activa el estilo de visualización sólo con aristas visibles\nAristas visibles"},
    {33721, "Ocultar las líneas de cursor\nSin líneas de cursor"},
    {33722, "Mostrar líneas de cursor alineadas a los ejes principales del sistema\nLíneas de cursor en modo espacio"},
    {33723, "Mostrar líneas de cursor alineadas a los ejes principales de la pantalla\nLíneas de cursor en modo pantalla"},
    {33724, "Alterna la activación de la caja recorte de visualización\nActivar caja de recorte"},
    {33725, "Define la caja de recorte de visualización a partir de la selección actual\nSelección a caja de recorte"},
    {33726, "Define la caja de recorte de visualización\nPropiedades caja de recorte"},
    {33732, "Aisla las entidades seleccionadas ocultando el resto\nAislar selección"},
    {33733, "Oculta las entidades seleccionadas aislando el resto\nOcultar selección"},
    {35050, "Vuelve a cargar los vínculos seleccionados\nCargar o actualizar"},
    {35051, "Descarga los vínculos seleccionados\nDescargar"},
    {35052, "Alterna la visibilidad de los vínculos seleccionados\nVisible / Oculto"},
    {35053, "Alterna el bloqueo de los vínculos seleccionados\nBloquear / Desbloquear"},
    {35054, "Alterna entre ubicación relativa y absoluta del fichero\nUbicación relativa / Absoluta"},
    {35055, "Cambia la carpeta contenedora de los vínculos seleccionados\nCambiar ubicación"},
    {35056, "Selecciona todos los vínculos\nSeleccionar todo"},
    {35057, "Deselecciona todos los vínculos\nEliminar selección"},
    {35058, "Invierte los vínculos seleccionados\nInvertir selección"},
    {35059, "Divide el cuadro de diálogo para ver la representación del vínculo seleccionado\nVer representación"},
};
}  // namespace

// The span views the static array without copying it, so it stays valid for the whole run.
std::span<const kv::StringEntry> UiStringTable() { return kStrings; }

const char* UiString(UINT id) {
  // The test is on the pointer, not on the text: an empty string from the module counts as found
  // and hides the built-in one.
  if (const char* text = kv::LoadModuleString(id)) return text;
  // The first entry with the id wins, so a second one with the same id would never be reached. For
  // 15106, with no text in the module, the scan returns "Continuar".
  for (const kv::StringEntry& entry : kStrings)
    if (entry.id == id) return entry.text;
  // An id in neither table gives null, which a caller must check before formatting or copying the
  // text.
  return nullptr;
}

}  // namespace bimui
