#pragma once
// Popup menus of the library's dialogs.
#include <span>

#include "Platform/Ui/Menu.h"

namespace cad {
// The print pens list's popup: "&Espesor y color de impresión..." (40057).
std::span<const kv::MenuItemTemplate> MenuPlumillas();
// The dimension-style list's popup (popup 10 of menu 37): the management dialog's commands.
std::span<const kv::MenuItemTemplate> MenuEstilosAcotacion();
// The inherited values the style and colour buttons offer (popup 9 of menu 37).
std::span<const kv::MenuItemTemplate> MenuValoresHeredados();
}  // namespace cad
