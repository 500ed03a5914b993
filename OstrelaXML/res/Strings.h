#pragma once
// The built-in Spanish resources of OstrelaXML.
#include <span>

#include "Platform/Core/Module.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/ToolBar.h"

namespace xml {
kv::ResourceSet BuiltinResources();
// Tool bars 186 (the editor's and the table edit's) and 187 (the record dialog's).
kv::ToolBarTemplate ToolBarTreeDocument();
kv::ToolBarTemplate ToolBarProperties();
// The menu "IDR_TREE_DOCUMENT" (popup "BASE_DATOS") and its accelerators.
std::span<const kv::MenuItemTemplate> MenuTreeDocument();
std::span<const ACCEL> AcceleratorsTreeDocument();
}  // namespace xml
