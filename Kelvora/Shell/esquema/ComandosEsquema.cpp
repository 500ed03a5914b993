/*
 * Holds the constant tables behind the schema page: tool bar layouts, the picture order, menus,
 * accelerators and command strings. Nothing here runs commands; the accessors at the end hand out
 * references and spans to these tables, and the page loads its bars, menus and keys from them. The
 * tables depend on one another by number: a button finds its picture by its command's place in the
 * strip, a drop-down is taken by its position in kDesplegables, and a key reaches the same handler
 * as the menu item with its command. Changing an order or an id here therefore also means checking
 * the page's code.
 */
#include "Kelvora/Shell/esquema/ComandosEsquema.h"

#include "Kelvora/Shell/esquema/Q4cadWndCtrl.h"

namespace esquema {
namespace {

using kv::MenuItemTemplate;

// A 0 is a separator. The page attaches drop-down menus by looking up a button's command, not its
// position, so buttons can be moved freely, but each command needs an entry in kComandosConImagen
// to get its picture.
constexpr UINT kBarraEsquema[] = {
    ID_GUARDAR,      0,           ID_CALCULAR, 0,          ID_PLANTILLA_FONDO, 0,           ID_COMPRESOR,
    ID_TUBERIA,      ID_CAMBIO_NIVEL, ID_ACCESORIO, ID_COMPONENTE, ID_VALVULA,     ID_BAJANTE,  ID_APARATO,
    0,               ID_DESHACER, ID_REHACER,  0,          ID_EDITAR,          ID_ROTAR,    ID_ELIMINAR,
    0,               ID_ZOOM_TODO, 0,          ID_ENCUADRE};
// ID_ZOOM_TODO and ID_ENCUADRE are also on the schema bar; the picture strip lists each once and
// both bars use that one entry.
constexpr UINT kBarraDetalle[] = {ID_EXPORTAR_PDF, ID_EXPORTAR_MAPA_BITS, ID_COPIAR_PORTAPAPELES, 0,
                                  ID_CONFIGURACION_DETALLE, 0, ID_ZOOM_TODO, ID_ZOOM_VENTANA, ID_ZOOM_PREVIO,
                                  ID_ENCUADRE, 0, ID_VISTA_IMPRESION};
// The picture strip: tool bar 112's commands, then 114's, then the menu commands of 113's images.
constexpr UINT kComandosConImagen[] = {
    ID_GUARDAR, ID_CALCULAR, ID_PLANTILLA_FONDO, ID_COMPRESOR, ID_TUBERIA, ID_CAMBIO_NIVEL, ID_ACCESORIO,
    ID_COMPONENTE, ID_VALVULA, ID_BAJANTE, ID_APARATO, ID_DESHACER, ID_REHACER, ID_EDITAR, ID_ROTAR, ID_ELIMINAR,
    ID_ZOOM_TODO, ID_ENCUADRE, ID_EXPORTAR_PDF, ID_EXPORTAR_MAPA_BITS, ID_COPIAR_PORTAPAPELES,
    ID_CONFIGURACION_DETALLE, ID_ZOOM_VENTANA, ID_ZOOM_PREVIO, ID_VISTA_IMPRESION, ID_TUBERIA_45, ID_TUBO_FLEXIBLE};

// The 32 by 32 here must agree with kTamanoImagen, the size the page gives the image list that
// both bars share.
constexpr kv::ToolBarTemplate kPlantilla112{32, 32, kBarraEsquema};
constexpr kv::ToolBarTemplate kPlantilla114{32, 32, kBarraDetalle};

// A null text with command 0 makes a separator. The part after the tab is only shown beside the
// item: the key works because kAceleradores has its own entry for the same command, so the two are
// changed together.
constexpr MenuItemTemplate kPlantilla[] = {
    {"Plantilla de fondo...", ID_PLANTILLA_FONDO, 0, {}},   {"Ver/ocultar plantilla", ID_VER_PLANTILLA, 0, {}},
    {"Eliminar plantilla", ID_ELIMINAR_PLANTILLA, 0, {}},   {"Calibrar plantilla", ID_CALIBRAR_PLANTILLA, 0, {}},
    {"Girar plantilla...", ID_GIRAR_PLANTILLA, 0, {}},      {nullptr, 0, 0, {}},
    {"Aumentar brillo\tCtrl++", ID_AUMENTAR_BRILLO, 0, {}}, {"Reducir brillo\tCtrl+-", ID_REDUCIR_BRILLO, 0, {}}};
// One table serves five entries of kDesplegables, so a change here shows in the pipe menu of each
// grid and length.
constexpr MenuItemTemplate kTuberias[] = {{"Tubería", ID_TUBERIA, 0, {}},
                                          {"Tubería a 45°", ID_TUBERIA_45, 0, {}},
                                          {"Tubo flexible", ID_TUBO_FLEXIBLE, 0, {}}};
// The numbers run without gaps from ID_CAMBIO_NIVEL, 34031, to 34039. The page's CabezaFamilia
// repeats these limits to give the whole family the picture of 34031, so a tenth item needs its
// range widened too.
constexpr MenuItemTemplate kCambiosNivel[] = {
    {"Cambio de nivel 1", 34031, 0, {}}, {"Cambio de nivel 2", 34032, 0, {}}, {"Cambio de nivel 3", 34033, 0, {}},
    {"Cambio de nivel 4", 34034, 0, {}}, {"Cambio de nivel 5", 34035, 0, {}}, {"Cambio de nivel 6", 34036, 0, {}},
    {"Cambio de nivel 7", 34037, 0, {}}, {"Cambio de nivel 8", 34038, 0, {}}, {"Cambio de nivel 9", 34039, 0, {}}};
// The family starts at ID_ACCESORIO, 34061, and ends at 34066, the limits that CabezaFamilia also
// uses.
constexpr MenuItemTemplate kAccesorios[] = {
    {"Accesorio 1", 34061, 0, {}}, {"Accesorio 2", 34062, 0, {}}, {"Accesorio 3", 34063, 0, {}},
    {"Accesorio 4", 34064, 0, {}}, {"Accesorio 5", 34065, 0, {}}, {"Accesorio 6", 34066, 0, {}}};
// The first item, 34041, is ID_COMPONENTE itself, so choosing it gives the command the tool bar
// button has when loaded.
constexpr MenuItemTemplate kComponentes[] = {
    {"Depósito", 34041, 0, {}},   {"Filtro", 34042, 0, {}},       {"Purgador", 34043, 0, {}},
    {"Secador", 34044, 0, {}},    {"Refrigerador", 34045, 0, {}}, {"Lubricador", 34046, 0, {}},
    {"Medidor de caudal", 34047, 0, {}}, {"Medidor de temperatura", 34048, 0, {}},
    {"Medidor de presión", 34049, 0, {}}};
constexpr MenuItemTemplate kValvulas[] = {{"Válvula de corte", 34071, 0, {}},
                                          {"Válvula reguladora de presión", 34072, 0, {}}};
// These two follow straight after the 34081 to 34083 of kAparatos but form a family of their own,
// with the picture of ID_BAJANTE; a new item in kAparatos cannot take 34084.
constexpr MenuItemTemplate kBajantes[] = {{"Bajante", 34084, 0, {}}, {"Bajante con collarín", 34085, 0, {}}};
constexpr MenuItemTemplate kAparatos[] = {
    {"Punto de consumo", 34081, 0, {}}, {"Tapón", 34082, 0, {}}, {"Manguera", 34083, 0, {}}};
// The first two commands must keep consecutive ids, because the page handles them as one range
// from ID_ROTULACION_REDUCIDA to ID_ROTULACION_COMPLETA. The table stands before kHerramientas,
// which nests it as a sub-menu.
constexpr MenuItemTemplate kRotulacion[] = {{"Reducida", ID_ROTULACION_REDUCIDA, 0, {}},
                                            {"Completa", ID_ROTULACION_COMPLETA, 0, {}},
                                            {nullptr, 0, 0, {}},
                                            {"Configurar rotulación...", ID_CONFIGURAR_ROTULACION, 0, {}}};
// This menu hangs from the ID_ZOOM_TODO button of the schema bar. The two grid commands are also
// handled as a range and need neighbouring ids, 32601 and 32602.
constexpr MenuItemTemplate kHerramientas[] = {
    {"Zoom todo", ID_ZOOM_TODO, 0, {}},
    {"Zoom ventana", ID_ZOOM_VENTANA, 0, {}},
    {"Zoom previo", ID_ZOOM_PREVIO, 0, {}},
    {"Encuadre", ID_ENCUADRE, 0, {}},
    {nullptr, 0, 0, {}},
    {"Medir distancia", ID_MEDIR_DISTANCIA, 0, {}},
    {"Medir área", ID_MEDIR_AREA, 0, {}},
    {"Dibujar etiqueta", ID_ETIQUETA, 0, {}},
    {"Dibujar puntero", ID_PUNTERO, 0, {}},
    {"Enlazar", ID_ENLAZAR, 0, {}},
    {"Intercambio bajante-collarín", ID_INTERCAMBIO_BAJANTE, 0, {}},
    {nullptr, 0, 0, {}},
    {"Ver/ocultar rejilla\tF7", ID_VER_REJILLA, 0, {}},
    {"Ver/ocultar tooltips\tF6", ID_VER_TOOLTIPS, 0, {}},
    {"Ver/ocultar avisos y errores\tF8", ID_VER_AVISOS, 0, {}},
    {nullptr, 0, 0, {}},
    {"Cuadrícula de un metro", ID_CUADRICULA_METRO, 0, {}},
    {"Cuadrícula de medio metro", ID_CUADRICULA_MEDIO_METRO, 0, {}},
    {"Configurar dimensión del entramado...", ID_CONFIGURAR_ENTRAMADO, 0, {}},
    {"Configurar tabla de resultados...", ID_CONFIGURAR_TABLA, 0, {}},
    {"Rotulación", 0, MF_POPUP, kRotulacion}};
// The order is a contract: the page fetches sub-menus by position, partly through the kMenu
// constants of the header and partly as plain 2 to 7. PLANTILLA is 0, APARATOS 7, HERRAMIENTAS 8
// and TUBERIA_C05T4 9, so a new entry belongs at the end. The names are not used for the lookup.
constexpr MenuItemTemplate kDesplegables[] = {
    {"PLANTILLA", 0, MF_POPUP, kPlantilla},       {"TUBERIA", 0, MF_POPUP, kTuberias},
    {"CAMBIO_NIVEL", 0, MF_POPUP, kCambiosNivel}, {"ACCESORIOS", 0, MF_POPUP, kAccesorios},
    {"COMPONENTES", 0, MF_POPUP, kComponentes},   {"VALVULAS", 0, MF_POPUP, kValvulas},
    {"BAJANTES", 0, MF_POPUP, kBajantes},         {"APARATOS", 0, MF_POPUP, kAparatos},
    {"HERRAMIENTAS", 0, MF_POPUP, kHerramientas}, {"TUBERIA_C05T4", 0, MF_POPUP, kTuberias},
    {"TUBERIA_C05T6", 0, MF_POPUP, kTuberias},    {"TUBERIA_C1T4", 0, MF_POPUP, kTuberias},
    {"TUBERIA_C1T6", 0, MF_POPUP, kTuberias}};
// The page puts a repeat item and a separator above these entries at run time, so code that
// addresses them by position would be off by two after that; use the commands instead.
constexpr MenuItemTemplate kContextual[] = {
    {"Unir con tuberías", ID_UNIR_CON_TUBERIAS, 0, {}},
    {nullptr, 0, 0, {}},
    {"Copiar\tCtrl+C", ID_COPIAR, 0, {}},
    {"Cortar\tCtrl+X", ID_CORTAR, 0, {}},
    {"Pegar\tCtrl+V", ID_PEGAR, 0, {}},
    {nullptr, 0, 0, {}},
    {"Propiedades...", ID_EDITAR, 0, {}},
    {"Rotar...", ID_ROTAR, 0, {}},
    {"Eliminar\tSupr", ID_ELIMINAR, 0, {}}};
// The items sit one level down because a pop-up is tracked from a sub-menu: the page loads the
// menu and takes its GetSubMenu(0).
constexpr MenuItemTemplate kMenuContextual[] = {{"ContextMenu", 0, MF_POPUP, kContextual}};
// Pairs each menu with the id that LoadMenu asks for: 121 for the context menu and 122 for the
// drop-downs.
constexpr kv::MenuEntry kMenus[] = {{IDR_MENU_CONTEXTUAL, kMenuContextual}, {IDR_MENU_DESPLEGABLES, kDesplegables}};

// FVIRTKEY makes the key a virtual-key code instead of a character, so 'C' matches the C key
// whether or not Caps Lock is on, and the shift and control flags take effect.
constexpr BYTE kVirtual = FVIRTKEY, kCtrl = FVIRTKEY | FCONTROL, kShift = FVIRTKEY | FSHIFT;
// The page tries this table before anything else, so a combination listed here never reaches the
// drawing as a key. Ctrl+Left moves the background template, while plain Left is not listed and
// goes on to the CAD. VK_ADD and VK_SUBTRACT are the keys of the numeric keypad. G and R both
// rotate, and work without a modifier.
constexpr ACCEL kAceleradores[] = {
    {kCtrl, 'C', ID_COPIAR},           {kCtrl, VK_INSERT, ID_COPIAR},     {kCtrl, 'X', ID_CORTAR},
    {kCtrl, 'V', ID_PEGAR},            {kShift, VK_INSERT, ID_PEGAR},     {kCtrl, 'Z', ID_DESHACER},
    {kCtrl, 'Y', ID_REHACER},          {kCtrl, 'E', ID_SELECCIONAR_TODO}, {kCtrl, 'S', ID_GUARDAR},
    {kVirtual, VK_DELETE, ID_ELIMINAR}, {kVirtual, 'G', ID_ROTAR},        {kVirtual, 'R', ID_ROTAR},
    {kVirtual, 'H', ID_VOLTEAR},       {kVirtual, 'K', ID_SIN_USO},       {kCtrl, VK_ADD, ID_AUMENTAR_BRILLO},
    {kCtrl, VK_SUBTRACT, ID_REDUCIR_BRILLO}, {kCtrl, VK_RIGHT, ID_MOVER_PLANTILLA_DERECHA},
    {kCtrl, VK_LEFT, ID_MOVER_PLANTILLA_IZQUIERDA}, {kCtrl, VK_UP, ID_MOVER_PLANTILLA_ARRIBA},
    {kCtrl, VK_DOWN, ID_MOVER_PLANTILLA_ABAJO}, {kVirtual, VK_F6, ID_VER_TOOLTIPS},
    {kVirtual, VK_F7, ID_VER_REJILLA}, {kVirtual, VK_F8, ID_VER_AVISOS}};

// A command's description, a line break and its short name.
constexpr kv::StringEntry kCadenas[] = {
    {IDS_REPETIR, "Repetir %s"},
    {ID_GUARDAR, "Guarda el documento actual\nGuardar"},
    {ID_CALCULAR, "Calcula la instalación\nCalcular"},
    {ID_PLANTILLA_FONDO, "Inserta una plantilla de fondo\nPlantilla de fondo"},
    {ID_COMPRESOR, "Inserta un equipo compresor\nEquipo Compresor"},
    {ID_TUBERIA, "Inserta una tubería\nInsertar tubería"},
    {ID_TUBERIA_45, "Inserta una tubería a 45 grados\nInsertar tubería"},
    {ID_TUBO_FLEXIBLE, "Inserta un tubo flexible\nInsertar tubo flexible"},
    {ID_CAMBIO_NIVEL, "Inserta un cambio de nivel\nInsertar cambio de nivel"},
    {ID_ACCESORIO, "Inserta un accesorio\nInsertar Accesorio"},
    {ID_COMPONENTE, "Inserta un componente\nInsertar componente"},
    {34048, "Inserta un medidor de temperatura\nMedidor de temperatura"},
    {34049, "Inserta un medidor de presión\nMedidor de presión"},
    {ID_VALVULA, "Inserta una válvula\nInsertar válvula"},
    {ID_APARATO, "Inserta un punto de consumo\nInsertar punto de consumo"},
    {ID_BAJANTE, "Inserta una bajante\nInsertar Bajante"},
    {ID_ENLAZAR, "Enlaza dos elementos\nEnlazar"},
    {ID_INTERCAMBIO_BAJANTE, "Cambia bajantes por collarines y al revés\nIntercambio bajante-collarín"},
    {ID_EDITAR, "Edita las propiedades de la selección\nEditar"},
    {ID_ROTAR, "Gira la selección\nRotar"},
    {ID_ELIMINAR, "Elimina la selección\nEliminar"},
    {ID_VER_REJILLA, "Muestra u oculta la rejilla\nVer/ocultar rejilla"},
    {ID_CONFIGURAR_ENTRAMADO, "Configura la dimensión del entramado\nConfigurar dimensión del entramado"},
    {ID_CONFIGURAR_TABLA, "Configura la tabla de resultados\nConfigurar tabla de resultados"},
    {ID_CUADRICULA_METRO, "Cuadrícula de un metro\nCuadrícula de un metro"},
    {ID_CUADRICULA_MEDIO_METRO, "Cuadrícula de medio metro\nCuadrícula de medio metro"},
    {ID_VER_PLANTILLA, "Muestra u oculta la plantilla\nVer/ocultar plantilla"},
    {ID_ELIMINAR_PLANTILLA, "Elimina la plantilla\nEliminar plantilla"},
    {ID_CALIBRAR_PLANTILLA, "Calibra la plantilla midiendo una distancia\nCalibrar plantilla"},
    {ID_GIRAR_PLANTILLA, "Gira la plantilla\nGirar plantilla"},
    {ID_AUMENTAR_BRILLO, "Aumenta el brillo de la plantilla\nAumentar brillo"},
    {ID_REDUCIR_BRILLO, "Reduce el brillo de la plantilla\nReducir brillo"},
    {ID_MEDIR_DISTANCIA, "Mide una distancia\nMedir distancia"},
    {ID_MEDIR_AREA, "Mide un área\nMedir área"},
    {ID_ETIQUETA, "Dibuja una etiqueta\nDibujar etiqueta"},
    {ID_PUNTERO, "Dibuja un puntero\nDibujar puntero"},
    {ID_ZOOM_TODO, "Muestra todo el dibujo\nZoom todo"},
    {ID_ZOOM_VENTANA, "Amplía una ventana\nZoom ventana"},
    {ID_ZOOM_PREVIO, "Vuelve al zoom anterior\nZoom previo"},
    {ID_ENCUADRE, "Desplaza la vista\nEncuadre"},
    {ID_VER_TOOLTIPS, "Muestra u oculta los tooltips\nVer/ocultar tooltips"},
    {ID_VER_AVISOS, "Muestra u oculta los avisos y errores\nVer/ocultar avisos y errores"},
    {ID_VISTA_IMPRESION, "Muestra el dibujo como se imprime\nVista Impresión"},
    {ID_CONFIGURACION_DETALLE, "Configura la hoja de detalle\nConfiguración detalle"},
    {ID_COPIAR_PORTAPAPELES, "Copia el detalle al portapapeles\nCopiar al portapapeles"},
    {ID_EXPORTAR_PDF, "Exporta el detalle a PDF\nExportar detalle a PDF"},
    {ID_EXPORTAR_MAPA_BITS, "Exporta el detalle a un mapa de bits\nExportar detalle a mapa de bits"},
    {ID_INDICADOR_LONGITUD, "..."},
    {ID_INDICADOR_X, "0,00"},
    {ID_INDICADOR_Y, "0,00"},
};

}  // namespace

// The tables have static storage, so the references and spans returned from here on stay valid for
// the whole run and the caller frees nothing.
const kv::ToolBarTemplate& BarraEsquema() { return kPlantilla112; }
const kv::ToolBarTemplate& BarraDetalle() { return kPlantilla114; }
// The index of a command in this span is its picture number in the image list, which is how
// ImagenComandoEsquema uses it.
std::span<const UINT> ComandosConImagen() { return kComandosConImagen; }
std::span<const ACCEL> Aceleradores() { return kAceleradores; }

std::span<const kv::MenuEntry> Menus() { return kMenus; }
// Carries only the strings; the second member is left empty and the menus are handed over
// separately by Menus().
kv::ResourceSet Recursos() { return kv::ResourceSet{kCadenas, {}}; }

}  // namespace esquema
