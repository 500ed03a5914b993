/*
 * Asks the platform for the primary screen's size on each call.
 */
#include "OstrelaCAD/Engine/Screen.h"

#include "Platform/Ui/SystemMetrics.h"

namespace cad {

CSize TamanoPantalla() { return CSize(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)); }

}  // namespace cad
