#pragma once
// The catalogues' English resources, which Kelvora-ENG joins with the shell's.
#include <span>

#include "Platform/Core/Module.h"

namespace eng {

std::span<const kv::StringEntry> CadenasCatalogos();
std::span<const kv::DialogEntry> DialogosDatos();
std::span<const kv::DialogEntry> DialogosDibujo();
// The option tabs, the configuration, the results window and the label position.
std::span<const kv::DialogEntry> DialogosOpciones();
// The query, the drop line configurations, the user's price bases, the equipment items and the
// fixing accessory.
std::span<const kv::DialogEntry> DialogosCatalogos();

}  // namespace eng
