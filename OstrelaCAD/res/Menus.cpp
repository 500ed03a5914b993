/*
 * Holds the popup menus as constant tables and hands them out as spans. A row is either a command
 * with its id, a separator with null text, or a submenu with id 0 and a nested array; nested
 * arrays are defined before the tables that point to them. In a caption, "&" marks the mnemonic
 * and the text after a tab merely displays a shortcut, so the key itself must be handled apart
 * from the menu. Some arrays serve two menus, and a change to one shows in both.
 */
#include "OstrelaCAD/res/Menus.h"

#include "OstrelaCAD/res/Dialogs.h"

namespace cad {
namespace {

// Used twice: under the one-entry bar below and as popup 8 of kMenuContextual.
constexpr kv::MenuItemTemplate kPlumillas[] = {
    {"&Espesor y color de impresión...", ID_ESPESOR_Y_COLOR, 0, {}},
};
// A single top-level row wraps the commands, so the popup is submenu 0 here, reached by position
// just as in the context menu table.
constexpr kv::MenuItemTemplate kBarraPlumillas[] = {{"Plumillas", 0, 0, kPlumillas}};

// Shared by the bar below and popup 10 of kMenuContextual. The ids are named because they belong
// to the style dialog's commands.
constexpr kv::MenuItemTemplate kEstilosAcotacion[] = {
    {"&Nuevo...\tIns", ID_ESTILO_NUEVO, 0, {}},
    {"&Duplicar...\tCtrl+C", ID_ESTILO_DUPLICAR, 0, {}},
    {nullptr, 0, 0, {}},
    {"&Eliminar\tSupr", ID_ESTILO_ELIMINAR, 0, {}},
    {nullptr, 0, 0, {}},
    {"Cam&biar nombre\tF2", ID_ESTILO_NOMBRE, 0, {}},
    {"&Modificar...\tAlt+Intro", ID_ESTILO_MODIFICAR, 0, {}},
    {nullptr, 0, 0, {}},
    {"Establecer como &actual\tCtrl+A", ID_ESTILO_ACTUAL, 0, {}},
};
constexpr kv::MenuItemTemplate kBarraEstilosAcotacion[] = {{"Estilos", 0, 0, kEstilosAcotacion}};

// The leading separator divides these two rows from entries placed above them when the list is
// appended to another menu.
constexpr kv::MenuItemTemplate kValoresHeredados[] = {
    {nullptr, 0, 0, {}},
    {"Por &capa", ID_POR_CAPA, 0, {}},
    {"Por &bloque", ID_POR_BLOQUE, 0, {}},
};

// Copied by value into the arrays below, so it has to be defined before them.
constexpr kv::MenuItemTemplate kSeparador{nullptr, 0, 0, {}};

constexpr kv::MenuItemTemplate kMenuSeleccion[] = {
    {"Cor&tar", 57635, 0, {}},
    {"&Copiar", 57634, 0, {}},
    {"&Pegar", 57637, 0, {}},
    kSeparador,
    {"Pr&opiedades...", 40008, 0, {}},
    {"Seguir hipervínculo...", 2606, 0, {}},
    kSeparador,
    {"Buscar y reempla&zar texto...", 33126, 0, {}},
    {"&Definir entramado...", 40125, 0, {}},
    {"&Area de impresión...", 40029, 0, {}},
};

constexpr kv::MenuItemTemplate kMenuHerramienta[] = {
    {"C&ontinuar", 40012, 0, {}},
    kSeparador,
    {"Coor&denadas...", 40010, 0, {}},
    kSeparador,
    {"&Herramienta continua", 40062, 0, {}},
    kSeparador,
    {"&Cancelar", 40007, 0, {}},
};

// The rows show the right angles first, but the ids follow the angle: 40013 plus the angle divided
// by 45. For 225° that is 40013 + 5 = 40018, and 315° gives 40020. Reordering rows is harmless as
// long as each angle keeps its id.
constexpr kv::MenuItemTemplate kMenuAngulos[] = {
    {"0°", 40013, 0, {}},   {"90°", 40015, 0, {}},  {"180°", 40017, 0, {}}, {"270°", 40019, 0, {}},
    {"45°", 40014, 0, {}},  {"135°", 40016, 0, {}}, {"225°", 40018, 0, {}}, {"315°", 40020, 0, {}},
    kSeparador,
    {"Introducir...", 40021, 0, {}},
};

// Same four captions as kOrdenarCapa, told apart by id alone: each entity command is the layer
// command plus 4, as in 40135 and 40131 for bringing to the front.
constexpr kv::MenuItemTemplate kOrdenarEntidad[] = {
    {"Traer al &frente", 40135, 0, {}},
    {"Enviar al &fondo", 40136, 0, {}},
    {"Traer &adelante", 40137, 0, {}},
    {"Enviar a&trás", 40138, 0, {}},
};
constexpr kv::MenuItemTemplate kOrdenarCapa[] = {
    {"Traer al &frente", 40131, 0, {}},
    {"Enviar al &fondo", 40132, 0, {}},
    {"Traer &adelante", 40133, 0, {}},
    {"Enviar a&trás", 40134, 0, {}},
};
// The two "Ordenar" rows carry id 0 because they open submenus and send no command. The edit ids
// have gaps and end out of order (33116, 33118, 33117), so they should not be treated as one
// unbroken run.
constexpr kv::MenuItemTemplate kMenuEdicion[] = {
    {"&Mover", 33101, 0, {}},
    {"&Girar", 33102, 0, {}},
    {"&Escalar", 33103, 0, {}},
    {"&Duplicar", 33104, 0, {}},
    {"&Simetría", 33105, 0, {}},
    kSeparador,
    {"&Paralela", 33106, 0, {}},
    {"Esq&uina", 33107, 0, {}},
    {"P&rolongar", 33108, 0, {}},
    {"C&onectar", 33109, 0, {}},
    {"P&artir", 33110, 0, {}},
    {"D&ividir", 33111, 0, {}},
    {"Desc&omponer", 33112, 0, {}},
    {"U&nir", 33116, 0, {}},
    {"Simp&lificar", 33118, 0, {}},
    kSeparador,
    {"Ordenar entidad", 0, 0, kOrdenarEntidad},
    {"Ordenar capa", 0, 0, kOrdenarCapa},
    kSeparador,
    {"Propiedades geométricas...", 33117, 0, {}},
};

// The nine snap kinds come in the same order as in kMenuReferencias, with a separate run of ids:
// "Centro" is 40045 here and 33804 there. "Ninguno" has no counterpart in this list.
constexpr kv::MenuItemTemplate kAutomaticas[] = {
    {"&Final", 40043, 0, {}},        {"&Medio", 40044, 0, {}},          {"&Centro", 40045, 0, {}},
    {"In&serción", 40046, 0, {}},    {"C&onexión", 40047, 0, {}},       {"&Intersección", 40048, 0, {}},
    {"C&ercano", 40049, 0, {}},      {"&Perpendicular", 40050, 0, {}},  {"&Tangente", 40051, 0, {}},
    kSeparador,
    {"Confi&gurar...", 40052, 0, {}},
};
// Ids 33801 to 33810 follow the row order, with "Ninguno" first. The last row nests the automatic
// snaps, so that table must be defined above.
constexpr kv::MenuItemTemplate kMenuReferencias[] = {
    {"&Ninguno", 33801, 0, {}},      {"&Final", 33802, 0, {}},          {"&Medio", 33803, 0, {}},
    {"&Centro", 33804, 0, {}},       {"In&serción", 33805, 0, {}},      {"C&onexión", 33806, 0, {}},
    {"&Intersección", 33807, 0, {}}, {"C&ercano", 33808, 0, {}},        {"&Perpendicular", 33809, 0, {}},
    {"&Tangente", 33810, 0, {}},
    kSeparador,
    {"&Automático", 0, 0, kAutomaticas},
};

// Rows are grouped by kind, not by number: "Texto multilínea" is 33319 yet stands beside "Texto",
// 33308.
constexpr kv::MenuItemTemplate kMenuNuevo[] = {
    {"&Línea", 33302, 0, {}},      {"&Polilínea", 33303, 0, {}},       {"&Rectángulo", 33304, 0, {}},
    {"Polígono re&gular", 33305, 0, {}}, {"&Círculo", 33306, 0, {}},   {"&Arco", 33307, 0, {}},
    kSeparador,
    {"&Texto", 33308, 0, {}},      {"Texto &multilínea", 33319, 0, {}}, {"&Etiqueta", 33309, 0, {}},
    {"C&ota lineal", 33310, 0, {}}, {"P&untero", 33311, 0, {}},
    kSeparador,
    {"&Símbolo", 33312, 0, {}},    {"&Imagen...", 33313, 0, {}},      {"&Vínculo...", 33314, 0, {}},
    {"&Sombreado", 33317, 0, {}},  {"&Boceto", 33318, 0, {}},
};

constexpr kv::MenuItemTemplate kMenuSimbolos[] = {
    {"Propiedades...\tAlt+Intro", 40173, 0, {}},
    {"&Eliminar\tSupr", 40171, 0, {}},
    {"Cambiar &nombre\tF2", 40024, 0, {}},
    kSeparador,
    {"Exportar", 40025, 0, {}},
    {"Exportar a carpeta", 40026, 0, {}},
};

// Opposite states are separate commands, not one toggle, and their ids need not be neighbours:
// calculation is switched on by 32911 and off by 32915.
constexpr kv::MenuItemTemplate kMenuCapas[] = {
    {"&Nueva\tIns", 32901, 0, {}},
    {"&Eliminar\tSupr", 32902, 0, {}},
    {"Ca&mbiar nombre\tF2", 32903, 0, {}},
    kSeparador,
    {"&Seleccionar todo", 32905, 0, {}},
    kSeparador,
    {"Hacer &actual", 32906, 0, {}},
    {"Hacer &visible", 32907, 0, {}},
    {"&Ocultar", 32908, 0, {}},
    {"&Bloquear", 32909, 0, {}},
    {"&Desbloquear", 32910, 0, {}},
    {"Activar &cálculo", 32911, 0, {}},
    {"Desactivar cá&lculo", 32915, 0, {}},
    kSeparador,
    {"&Propiedades de dibujo...", 32916, 0, {}},
};

// The list and the tree below show the same first two captions under different ids, so a handler
// can tell which control was meant. In the tree the order of the numbers is reversed: selecting is
// 40154 and deselecting 40153.
constexpr kv::MenuItemTemplate kMenuListaCapas[] = {
    {"&Seleccionar todo", 40148, 0, {}},
    {"&Deseleccionar todo", 40150, 0, {}},
};
constexpr kv::MenuItemTemplate kMenuArbolCapas[] = {
    {"&Seleccionar todo", 40154, 0, {}},
    {"&Deseleccionar todo", 40153, 0, {}},
    kSeparador,
    {"Seleccionar &rama", 40156, 0, {}},
    {"Deseleccionar ra&ma", 40157, 0, {}},
};

constexpr kv::MenuItemTemplate kMenuSeleccionMultiple[] = {
    {"&Ventana", 40161, 0, {}},
    {"&Lazo", 40162, 0, {}},
};

// Row order is a contract: callers pick a popup by position through the kPopup constants in
// Menus.h, such as 3 for "Edición" and 13 for "Selección múltiple". A row inserted in the middle
// would shift the later ones and open the wrong menu, so add new popups at the end or renumber the
// constants too.
constexpr kv::MenuItemTemplate kMenuContextual[] = {
    {"Selección", 0, 0, kMenuSeleccion},
    {"Herramienta", 0, 0, kMenuHerramienta},
    {"Ángulos", 0, 0, kMenuAngulos},
    {"Edición", 0, 0, kMenuEdicion},
    {"Referencias", 0, 0, kMenuReferencias},
    {"Nuevo", 0, 0, kMenuNuevo},
    {"Símbolos", 0, 0, kMenuSimbolos},
    {"Capas", 0, 0, kMenuCapas},
    {"Plumillas", 0, 0, kPlumillas},
    {"Valores heredados", 0, 0, kValoresHeredados},
    {"Estilos", 0, 0, kEstilosAcotacion},
    {"Lista de capas", 0, 0, kMenuListaCapas},
    {"Árbol de capas", 0, 0, kMenuArbolCapas},
    {"Selección múltiple", 0, 0, kMenuSeleccionMultiple},
};

// Menu 23: the tool panel's commands list.
constexpr kv::MenuItemTemplate kListaComandos[] = {
    {"Agrupar", 35011, 0, {}},
    {"Expandir todos los grupos", 35012, 0, {}},
    {"Contraer todos los grupos", 35013, 0, {}},
    kSeparador,
    {"Mostrar sólo comandos permitidos", 35010, 0, {}},
    kSeparador,
    {"&Comando", 35014, 0, {}},
    {"&Descripción", 35015, 0, {}},
    {"&Grupo", 35016, 0, {}},
    {"&Uso", 35017, 0, {}},
    {"Uso acu&mulado", 35018, 0, {}},
    kSeparador,
    {"&Ascendente", 35019, 0, {}},
    {"&Descendente", 35020, 0, {}},
    kSeparador,
    {"Iconos", 34050, 0, {}},
    {"Iconos pequeños", 34051, 0, {}},
    {"Lista", 34052, 0, {}},
    {"Detalle", 34053, 0, {}},
};
// One-entry bar again, making the commands list popup 0.
constexpr kv::MenuItemTemplate kMenuListaComandos[] = {{"Comandos", 0, 0, kListaComandos}};

}  // namespace

// The spans view arrays with static storage, so callers may keep them; nothing is copied or freed.
std::span<const kv::MenuItemTemplate> MenuListaComandos() { return kMenuListaComandos; }
std::span<const kv::MenuItemTemplate> MenuContextual() { return kMenuContextual; }
// Returns the bare rows, not a bar with a popup inside: the first element is the separator.
std::span<const kv::MenuItemTemplate> MenuValoresHeredados() { return kValoresHeredados; }
std::span<const kv::MenuItemTemplate> MenuPlumillas() { return kBarraPlumillas; }
std::span<const kv::MenuItemTemplate> MenuEstilosAcotacion() { return kBarraEstilosAcotacion; }

}  // namespace cad
