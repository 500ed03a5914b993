#pragma once
// Popup menus of the library's dialogs.
#include <span>

#include "Platform/Ui/Menu.h"

namespace cad {
// The print pens list's popup: "&Espesor y color de impresión..." (40057).
std::span<const kv::MenuItemTemplate> MenuPlumillas();
// The dimension-style list's popup (popup 10 of menu 37): the management dialog's commands.
std::span<const kv::MenuItemTemplate> MenuEstilosAcotacion();
// Menu 37: the popups of the drawing's context menus, picked by position (MenuContextual).
inline constexpr int kPopupSeleccion = 0, kPopupHerramienta = 1, kPopupAngulos = 2, kPopupEdicion = 3,
                     kPopupReferencias = 4, kPopupNuevo = 5, kPopupSeleccionMultiple = 13;
std::span<const kv::MenuItemTemplate> MenuContextual();
// Menu 23: the tool panel's commands list (popup 0): grouping, only the allowed commands, the sort
// column and direction, the view.
std::span<const kv::MenuItemTemplate> MenuListaComandos();
// The inherited values the style and colour buttons offer (popup 9 of menu 37).
std::span<const kv::MenuItemTemplate> MenuValoresHeredados();
}  // namespace cad
