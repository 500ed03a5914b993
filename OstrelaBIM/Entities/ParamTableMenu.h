#pragma once
// Menu 50112 of the lists of parameters and parametric points: "Importar CSV...", "Exportar
// CSV..." and "Listado TXT...", its items enabled by the target's update handlers.
#include "Platform/Core/Geometry.h"

class CCmdTarget;
class CWnd;

namespace param_table_menu {

inline constexpr UINT kImportCsv = 32224, kExportCsv = 32225, kTextList = 32226;

// Shown at the point (screen coordinates); the chosen command goes to the owner.
void Show(CCmdTarget& target, CWnd& owner, CPoint point);

}  // namespace param_table_menu
