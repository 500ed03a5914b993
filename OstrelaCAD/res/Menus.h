#pragma once
// Popup menus of the library's dialogs.
#include <span>

#include "Platform/Ui/Menu.h"

namespace cad {
// The print pens list's popup: "&Espesor y color de impresión..." (40057).
std::span<const kv::MenuItemTemplate> MenuPlumillas();
}  // namespace cad
