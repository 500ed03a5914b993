/*
 * Keeps the Spanish texts, tool bar layouts and dialog templates of three pages as compile-time
 * constants. Texts go into control arrays, the arrays into templates, and the templates into a
 * table by id, which Recursos() joins with the strings. The tool bars and the strings share the
 * same command ids, so changing an id affects both. CargarImagenesBarra does its work at run time
 * instead: it fills an image list from a strip embedded in the program module.
 */
#include "Kelvora/Shell/paginas/RecursosPaginas.h"

#include "Kelvora/Shell/res/Paginas.h"
#include "Kelvora/Shell/res/Recursos.h"
#include "Platform/Core/Embedded.h"

namespace {

// Commands in bar order; a 0 is not a command but parts one group from the next.
constexpr UINT kBarraVista3D[] = {ID_EXPORTAR_PDF_3D,   ID_EXPORTAR_MAPA_BITS_3D, ID_COPIAR_3D,         0,
                                   ID_ZOOM_TODO_3D,      ID_ZOOM_VENTANA_3D,       ID_ZOOM_PREVIO_3D,    ID_VISTA_DINAMICA_3D,
                                   0,                    ID_PLANTA_3D,             ID_NAVEGACION_3D,     ID_ANTERIOR_ELEMENTO_3D,
                                   ID_SIGUIENTE_ELEMENTO_3D};
// The order is that of the bar and does not follow the ids: ID_PRESENTACION_PRELIMINAR (32659)
// stands before ID_IMPRIMIR_LISTADO (32655).
constexpr UINT kBarraListado[] = {
    ID_PRESUPUESTO,          ID_MEMORIA_CALCULO,       0, ID_CONFIGURAR_PAGINA, ID_PRESENTACION_PRELIMINAR,
    ID_IMPRIMIR_LISTADO,     0,                        ID_EXPORTAR_PDF_LISTADO, ID_EXPORTAR_HOJA_CALCULO,
    ID_GUARDAR_COMO_LISTADO, 0,                        ID_CONFIGURAR_PRESUPUESTO, 0, ID_ESTILO_LISTADO};
// A link command minus kDesplazamientoEnlaces is the id of its address string: 32800 - 30689 =
// 2111, and 32806 - 30689 = 2117, which is IDS_ENLACE_PRIMERO + 6. Commands 32803 to 32805, 32807
// and 32808 have no address in kCadenas. The mail command, 32809, lies just past ID_ULTIMO_ENLACE.
constexpr UINT kBarraEnlaces[] = {32800, 32801, 32802, 32803, 32804, 32805, 32806, 32807, 32808, ID_CORREO_SOPORTE};
// The 16 by 16 size agrees with kLado in CargarImagenesBarra; change both together.
constexpr kv::ToolBarTemplate kPlantilla115{16, 16, kBarraVista3D};
constexpr kv::ToolBarTemplate kPlantilla117{16, 16, kBarraListado};
constexpr kv::ToolBarTemplate kPlantilla119{16, 16, kBarraEnlaces};

// A command's text has two parts split by \n: the long description, then the short name. A
// translation has to keep the split, as well as the %s of IDS_DESCARGA_FALLIDA and the | marks of
// the file filter. The module columns take consecutive ids, 3101 to 3108, so their order here is
// fixed by the offset and not by the position in the table.
constexpr kv::StringEntry kCadenas[] = {
    {ID_EXPORTAR_PDF_3D, "Exporta la vista 3D a un documento PDF\nExportar a PDF"},
    {ID_EXPORTAR_MAPA_BITS_3D, "Exporta la vista 3D a un mapa de bits\nExportar a mapa de bits"},
    {ID_COPIAR_3D, "Copia la vista 3D al portapapeles\nCopiar al portapapeles"},
    {ID_ZOOM_TODO_3D, "Muestra el modelo completo\nZoom todo"},
    {ID_ZOOM_VENTANA_3D, "Amplía una ventana de la vista\nZoom ventana"},
    {ID_ZOOM_PREVIO_3D, "Vuelve al zoom anterior\nZoom previo"},
    {ID_VISTA_DINAMICA_3D, "Gira la vista con el ratón\nVista dinámica"},
    {ID_PLANTA_3D, "Muestra el modelo en planta\nPlanta"},
    {ID_NAVEGACION_3D, "Recorre el modelo en primera persona\nNavegación en primeras persona"},
    {ID_ANTERIOR_ELEMENTO_3D, "Muestra el elemento anterior\nAnterior elemento"},
    {ID_SIGUIENTE_ELEMENTO_3D, "Muestra el elemento siguiente\nSiguiente elemento"},
    {ID_PRESUPUESTO, "Activa la visualización del presupuesto de la instalación\nPresupuesto"},
    {ID_MEMORIA_CALCULO, "Activa la visualización de la memoria de cálculo de la instalación\nMemoria de cálculo"},
    {ID_CONFIGURAR_PAGINA, "Configura la página para imprimir el listado\nConfigurar página..."},
    {ID_PRESENTACION_PRELIMINAR, "Muestra el listado tal como se imprimirá\nPresentación preliminar"},
    {ID_IMPRIMIR_LISTADO, "Imprime el listado\nImprimir..."},
    {ID_EXPORTAR_PDF_LISTADO, "Exporta el listado a un documento PDF\nExportar a PDF"},
    {ID_EXPORTAR_HOJA_CALCULO, "Exporta el listado a una hoja de cálculo\nExportar a hoja de cálculo"},
    {ID_GUARDAR_COMO_LISTADO, "Guarda el listado en un archivo\nGuardar como..."},
    {ID_CONFIGURAR_PRESUPUESTO, "Configura el descuento, la moneda y los conceptos del presupuesto\nConfigura el presupuesto"},
    {ID_ESTILO_LISTADO, "Cambiar el estilo de presentación del listado\nCambiar el estilo de presentación del listado"},
    // The web links: their addresses are the strings 2111 to 2119 (empty ones stay disabled).
    {IDS_ENLACE_PRIMERO, "https://www.dravenics.example/"},
    {IDS_ENLACE_PRIMERO + 1, "https://www.dravenics.example/kelvora/"},
    {IDS_ENLACE_PRIMERO + 2, "https://social.dravenics.example/"},
    {IDS_ENLACE_PRIMERO + 6, "https://videos.dravenics.example/"},
    {IDS_CORREO_SOPORTE, "soporte@dravenics.example"},
    {IDS_ENVIO_CORREO_FALLIDO, "No se pudo abrir el programa de correo para enviar el mensaje."},
    {ID_ENLACE_FABRICANTE, "Abre la página web de Dravenics\nDravenics en la web"},
    {ID_ENLACE_PRODUCTO, "Abre la página web de Kelvora\nKelvora en la web"},
    {ID_ENLACE_RED_SOCIAL, "Abre la página de Dravenics en la red social\nRed social"},
    {ID_ENLACE_VIDEOS, "Abre el canal de vídeos de Dravenics\nCanal de vídeos"},
    {ID_CORREO_SOPORTE, "Envía el proyecto por correo electrónico al soporte técnico\nEnviar a soporte técnico"},
    {IDS_TIP_MANUAL, "Abre el manual de usuario"},
    {IDS_TIP_DESCARGAR, "Comprueba si existe una versión actualizada del programa"},
    {IDS_TIP_MODULOS, "Muestra información de los archivos cargados"},
    {IDS_REINICIAR, "Para aplicar los cambios es necesario reiniciar la aplicación.\r\n¿Desea reiniciar ahora?"},
    {IDS_TIP_DETENER, "Cancela la descarga"},
    {IDS_TITULO_DESCARGA, "Kelvora: Proceso de descarga"},
    {IDS_DESCARGA_FALLIDA, "La actualización no pudo completarse :\r\n%s"},
    {IDS_NO_LISTA_MODULOS, "No se pudo mostrar la lista de componentes cargados por la aplicación."},
    {IDS_COLUMNA_MODULOS, "Nombre"},
    {IDS_COLUMNA_MODULOS + 1, "Localización"},
    {IDS_COLUMNA_MODULOS + 2, "Versión Archivo"},
    {IDS_COLUMNA_MODULOS + 3, "Tamaño"},
    {IDS_COLUMNA_MODULOS + 4, "Fecha Modificación"},
    {IDS_COLUMNA_MODULOS + 5, "Descripción"},
    {IDS_COLUMNA_MODULOS + 6, "Nombre de producto"},
    {IDS_COLUMNA_MODULOS + 7, "Versión Producto"},
    {IDS_TITULO_GUARDAR_MODULOS, "Guardar lista de componentes cargados"},
    {IDS_FILTRO_MODULOS, "Texto (*.txt)|*.txt||"},
};

// The texts fill TextosAbout by position, and every field is a const char*, so two swapped texts
// still compile and show up on the wrong controls. The \n in the two download captions breaks them
// into two lines, which their BS_MULTILINE style allows.
constexpr auto kControlesAbout = ControlesAbout({"Kelvora: Aire comprimido Dravenics", "Versión actual : ",
                                                  "< Carga dinámica >", "Versión disponible : ", "Descargar\nactualización",
                                                  "Detener\ndescarga",
                                                  "Comprobar automáticamente si existen actualizaciones al iniciar el programa.",
                                                  "Inf. avanzada", "Manual de usuario", "Selección de idioma:",
                                                  "Selección de catálogo:"});
constexpr kv::DialogTemplate kAbout = PaginaConControles("Acerca de", kControlesAbout);
constexpr kv::DialogTemplate kVista3D = PaginaVacia("Vista 3D");
constexpr kv::DialogTemplate kListado = PaginaVacia("Listados");

// Same positional filling, here for TextosModulos: list label, save, close. The & marks the access
// key of each button.
constexpr auto kControlesModulos = ControlesModulos({"Lista de componentes del sistema cargados por la aplicación :",
                                                    "&Guardar...", "&Cerrar"});
constexpr kv::DialogTemplate kModulos = DialogoModulos("Componentes cargados", kControlesModulos);

// Each entry holds the address of a template, so the templates must be named constants with static
// storage and not temporaries.
constexpr kv::DialogEntry kDialogos[] = {
    {IDD_PAGINA_VISTA3D, &kVista3D},
    {IDD_PAGINA_LISTADO, &kListado},
    {IDD_PAGINA_ABOUT, &kAbout},
    {IDD_MODULOS_CARGADOS, &kModulos},
};

}  // namespace

namespace paginas {

kv::ToolBarTemplate BarraVista3D() { return kPlantilla115; }
kv::ToolBarTemplate BarraListado() { return kPlantilla117; }
kv::ToolBarTemplate BarraEnlaces() { return kPlantilla119; }
kv::ResourceSet Recursos() { return kv::ResourceSet{kCadenas, kDialogos}; }

}  // namespace paginas

// The list is created even when no strip is found, so a wrong name leaves an empty but usable list
// instead of an error.
void CargarImagenesBarra(CImageList& imagenes, const char* nombre) {
  constexpr int kLado = 16;
  constexpr COLORREF kMagenta = RGB(255, 0, 255);
  // The search is made under the program module's name, so a strip placed in a language library
  // would not be found here.
  const auto png = kv::FindEmbedded(ModuloPrograma().Name(), nombre);
  // Starts with no pictures; the strip decides how many there are.
  imagenes.Create(kLado, kLado, ILC_COLOR32 | ILC_MASK, 0, 0);
  if (!png.empty()) imagenes.AddStrip(std::vector<BYTE>(png.begin(), png.end()), kMagenta);
}
