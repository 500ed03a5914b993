/*
 * Gives the placing tools their angle in radians, free or snapped, and hangs the submenu of fixed
 * angles in their popup.
 */
#include "OstrelaCAD/Tools/AnguloColocacion.h"

#include <cmath>

#include "OstrelaCAD/Tools/MenuContextual.h"
#include "OstrelaCAD/res/Menus.h"
#include "OstrelaCAD/res/Strings.h"

namespace {

constexpr UINT kPosicionFijarRotacion = 1;
constexpr double kGradosAnguloRecto = 90;

}  // namespace

double cad::AnguloColocacion(const PuntoMundo& desde, const PuntoMundo& hasta, DWORD flagsHerramienta) {
  const double angulo = std::atan2(hasta.y - desde.y, hasta.x - desde.x);
  if (!(flagsHerramienta & kFlagHerrAnguloRecto)) return angulo;
  const double grados = angulo * 180 / M_PI;
  // Rounding with floor treats negative angles like positive ones: 50 degrees gives floor(1.06) =
  // 1, so 90, and -50 gives floor(-0.06) = -1, so -90.
  return std::floor(grados / kGradosAnguloRecto + 0.5) * kGradosAnguloRecto * M_PI / 180;
}

void cad::AnadeMenuFijarRotacion(CMenu& menu37, CMenu& popup) {
  InsertaSubmenu(popup, kPosicionFijarRotacion, menu37, kPopupAngulos, cad::IDS_MENU_FIJAR_ROTACION);
}
