/*
 * Holds the Spanish texts, dialog layouts, tool bars, menu and accelerators as constant tables,
 * and hands them out through the functions at the end. The command ids tie the tables together:
 * one id can stand for a button, a menu entry, a key and a hint text, so a command added or
 * removed has to be followed through each table.
 */
#include "OstrelaXML/res/Strings.h"

#include "OstrelaItem/BaseDatosPlantilla.h"
#include "OstrelaXML/res/Resource.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/TreeCtrl.h"

namespace xml {
namespace {

// Placeholders are filled by number and messages nest: "(línea 2, columna 6)" fills %1 of
// IDS_MOTIVO_MAL_FORMADO, and that sentence fills %2 of IDS_ERROR_LEYENDO. The reasons bring their
// own full stop, so the outer text ends without one. Command texts hold a sentence, a line break
// and a short name. The loader tests compare finished messages letter by letter, so new wording
// must be changed there too.
const kv::StringEntry kStrings[] = {
    {IDS_ERROR_LEYENDO, "Se ha producido un error leyendo el archivo %1. %2"},
    {IDS_CONFIRMAR_ELIMINAR, "¿Está seguro(a) de que desea eliminar el registro %1?"},
    {IDS_REFERENCIA_VACIA, "La referencia o descripción del registro no puede esta vacía."},
    {IDS_REFERENCIA_REPETIDA, "Ya existe el elemento %1 en la base de datos. No es posible crear otro igual."},
    {IDS_CARACTER_ALMOHADILLA, "Esta propiedad no puede contener el carácter '#'."},
    {IDS_BASE_INCOMPATIBLE, "El archivo %1 no es una base de datos compatible."},
    {IDS_CERRAR, "Cerrar"},
    {IDS_NUEVO, "Nuevo"},
    {IDS_COPIA_DE, "Copia de"},
    {IDS_SI, "Si"},
    {IDS_NO, "No"},
    {IDS_IMPORTAR, "Importar"},
    {IDS_NO_GUARDA, "No es posible guardar el archivo %1"},
    {IDS_MOTIVO_NO_EXISTE, "El archivo no existe."},
    {IDS_MOTIVO_NO_LEGIBLE, "No es posible leer el archivo."},
    {IDS_MOTIVO_MAL_FORMADO, "El documento XML no está bien formado %1."},
    {IDS_MOTIVO_SIN_ELEMENTO, "El documento no tiene elemento raíz."},
    {IDS_MOTIVO_POSICION, "(línea %1, columna %2)"},
    {IDS_MOTIVO_PROFUNDO, "El documento XML anida sus elementos en más de %1 niveles %2."},
    {ID_NUEVO, "Añade un nuevo elemento a la base de datos.\nNuevo"},
    {ID_MODIFICAR, "Modifica el elemento seleccionado.\nModificar"},
    {ID_VER, "Muestra las propiedades del elemento seleccionado.\nVer"},
    {ID_ELIMINAR, "Elimina el elemento seleccionado.\nEliminar"},
    {ID_DUPLICAR, "Crea una copia del elemento seleccionado.\nDuplicar"},
    {ID_IMPORTAR, "Importa los elementos contenidos en otra base de datos.\nImportar"},
    {ID_SUBIR, "Sube en la lista el elemento seleccionado.\nSubir"},
    {ID_BAJAR, "Baja en la lista el elemento seleccionado.\nBajar"},
    {ID_TABLA, "Edición conjunta de los elementos contenidos en el elemento seleccionado.\nTabla"},
    {ID_ACCION, "Ejecuta una acción personalizada.\nAcción"},
    {ID_EXPANDIR, "Expandir todo.\nExpandir"},
    {ID_ORDENAR, "Ordenar propiedades.\nOrdenar"},
    {ID_RESTAURAR, "Restaurar valores originales.\nRestaurar"},
    {ID_CONVERSOR, "Conversor de unidades.\nConversor"},
};

// Positions are in dialog units as x, y, width, height. The tree ends at y 260 (24 + 236), above
// the buttons at 267, and both end at x 313 (7 + 306 and 263 + 50), 7 short of the dialog's width.
// TVS_SHOWSELALWAYS keeps the selection visible while another control has the focus; without
// SS_NOTIFY the link text would send no clicks.
constexpr kv::DialogItem kXMLDocumentItems[] = {
    kv::Control("", IDC_TREE, WC_TREEVIEW, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS |
                                               WS_BORDER | WS_TABSTOP,
                7, 24, 306, 236, WS_EX_CLIENTEDGE),
    kv::DefPushButton("Aceptar", IDOK, 207, 267, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 263, 267, 50, 14),
    kv::DialogItem{WC_STATIC, "Catálogos completos en la galería de fabricantes", IDC_LINK, 7, 270, 180, 10,
                   WS_CHILD | SS_LEFT | SS_NOTIFY},
};

// The template places just the two buttons, from y 247 down; the area above them stays free.
constexpr kv::DialogItem kPropertiesListItems[] = {
    kv::DefPushButton("Aceptar", IDOK, 157, 247, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 213, 247, 50, 14),
};

// WS_THICKFRAME gives the border that can be dragged to resize. The properties dialog below has
// the same styles without it, so its size is fixed.
constexpr DWORD kResizable = DS_MODALFRAME | DS_SHELLFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
constexpr kv::DialogTemplate kXMLDocument{"", 0, 0, 320, 288, kResizable, 0, "MS Shell Dlg", 8, kXMLDocumentItems};
constexpr kv::DialogTemplate kPropertiesList{"Propiedades", 0, 0, 270, 268, DS_MODALFRAME | DS_SHELLFONT | WS_POPUP |
                                                 WS_CAPTION | WS_SYSMENU, 0, "MS Shell Dlg", 8, kPropertiesListItems};

// Maps dialog ids to templates by address, so the templates must outlive the table. uc::kBaseDatos
// is a dialog template, unrelated to the menu array kBaseDatos below.
const kv::DialogEntry kDialogs[] = {
    {IDD_XMLDOCUMENT, &kXMLDocument},
    {IDD_PROPERTIES_LIST, &kPropertiesList},
    {IDD_BASE_DATOS, &uc::kBaseDatos},
};

// Buttons stand in the order of the array, with ID_SEPARATOR between groups. Every command listed
// in these two bars has its text in kStrings.
constexpr UINT kTreeDocumentButtons[] = {ID_NUEVO,  ID_DUPLICAR, ID_MODIFICAR, ID_VER,       ID_ELIMINAR,
                                         ID_SEPARATOR, ID_IMPORTAR, ID_SEPARATOR, ID_SUBIR, ID_BAJAR,
                                         ID_SEPARATOR, ID_TABLA, ID_SEPARATOR, ID_ACCION};
constexpr UINT kPropertiesButtons[] = {ID_EXPANDIR, ID_SEPARATOR, ID_ORDENAR, ID_SEPARATOR,
                                       ID_RESTAURAR, ID_SEPARATOR, ID_CONVERSOR};

// The key named after the tab is only label text; the key itself works through
// kTreeDocumentAccelerators, so the two must change together. Duplicar has no key in either.
constexpr kv::MenuItemTemplate kBaseDatos[] = {
    {"Nuevo...\tIns", ID_NUEVO, 0, {}},
    {"Duplicar", ID_DUPLICAR, 0, {}},
    {"Modificar...\tAlt+Intro", ID_MODIFICAR, 0, {}},
    {"Eliminar\tSupr", ID_ELIMINAR, 0, {}},
};
constexpr kv::MenuItemTemplate kTreeDocumentMenu[] = {{"BASE_DATOS", 0, 0, kBaseDatos}};

// FVIRTKEY makes the key a virtual-key code instead of a character. The command field is 16 bits
// wide, so ids must stay at or below 65535.
constexpr ACCEL kTreeDocumentAccelerators[] = {
    {FVIRTKEY, VK_INSERT, WORD(ID_NUEVO)},
    {FVIRTKEY | FALT, VK_RETURN, WORD(ID_MODIFICAR)},
    {FVIRTKEY, VK_DELETE, WORD(ID_ELIMINAR)},
};

}  // namespace

kv::ResourceSet BuiltinResources() { return kv::ResourceSet{kStrings, kDialogs}; }

kv::ToolBarTemplate ToolBarTreeDocument() { return {32, 32, kTreeDocumentButtons}; }
kv::ToolBarTemplate ToolBarProperties() { return {32, 32, kPropertiesButtons}; }
// The span views a static array: it stays valid for the whole run and the caller frees nothing.
std::span<const kv::MenuItemTemplate> MenuTreeDocument() { return kTreeDocumentMenu; }
std::span<const ACCEL> AcceleratorsTreeDocument() { return kTreeDocumentAccelerators; }

}  // namespace xml
