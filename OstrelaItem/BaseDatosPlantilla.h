/*
 * Lays out the item list, its description text and a column of buttons as constant data, each
 * control bound to an id that CDlgBaseDatos looks up.
 */
#pragma once
// The standard template of the item-base dialog, for the resources of the libraries that use it.
#include "OstrelaItem/DlgBaseDatos.h"
#include "Platform/Ui/ListCtrl.h"

namespace uc {

// LVS_SINGLESEL matters to the dialog, whose handlers act on the one row that FilaSeleccionada
// finds.
inline constexpr kv::DialogItem kBaseDatosControles[] = {
    kv::Control("", IDC_BD_LISTA, WC_LISTVIEW,
                LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_EDITLABELS | WS_BORDER | WS_TABSTOP, 7, 7, 240, 190,
                WS_EX_CLIENTEDGE),
    kv::LText("", IDC_BD_DESCRIPCION, 7, 202, 240, 21),
    kv::DefPushButton("Aceptar", IDOK, 257, 7, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 257, 24, 50, 14),
    kv::PushButton("&Nuevo...", IDC_BD_NUEVO, 257, 48, 50, 14),
    kv::PushButton("&Modificar...", IDC_BD_MODIFICAR, 257, 65, 50, 14),
    kv::PushButton("&Eliminar", IDC_BD_ELIMINAR, 257, 82, 50, 14),
    kv::DialogItem{WC_BUTTON, "&Importar...", IDC_BD_IMPORTAR, 257, 106, 50, 14,
                   WS_CHILD | WS_DISABLED | BS_PUSHBUTTON | WS_TABSTOP},
    kv::DialogItem{WC_BUTTON, "&Copiar...", IDC_BD_COPIAR, 257, 123, 50, 14,
                   WS_CHILD | WS_DISABLED | BS_PUSHBUTTON | WS_TABSTOP},
};

// Sizes are in dialog units and leave a margin of 7: the buttons end at 257 + 50 = 307 of 314, the
// description at 202 + 21 = 223 of 230.
inline constexpr kv::DialogTemplate kBaseDatos{
    "", 0, 0, 314, 230, DS_MODALFRAME | DS_SHELLFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, 0,
    "MS Shell Dlg", 8, kBaseDatosControles};

}  // namespace uc
