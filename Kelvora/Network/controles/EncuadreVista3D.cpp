/*
 * Sets flags, background, centre, direction and zoom on the control in turn, then has all its
 * views updated once at the end.
 */
#include "Kelvora/Network/controles/EncuadreVista3D.h"

#include "Kelvora/Network/controles/OstrelaBIM.h"

namespace {
constexpr LONG kVistaCuartoCuadrante = 9;
}  // namespace

void EncuadrarVista3D(COstrelaBIM& bim) {
  for (const LONG flag : {8, 128, 128, 8}) bim.SetFlagState(flag, 1);
  constexpr struct {
    LONG flag;
    SHORT estado;
  } kFlagsPanel[] = {{1, 0}, {16, 0}, {256, 0}, {4, 0}, {8, 1}, {kMarcoVista, 1}};
  for (const auto& f : kFlagsPanel) bim.SetPaneFlagState(f.flag, f.estado, kPanelActivo);
  bim.SetDegradedBackgroundColors(-1, 0xEAB373);
  double minimo[3] = {}, maximo[3] = {};
  bim.GetBoundingCube(1, minimo, maximo);
  // The middle of the box in plan, with the height left at 0: corners (2, 4) and (10, 8) give (6,
  // 6, 0).
  double centro[3] = {(minimo[0] + maximo[0]) * 0.5, (minimo[1] + maximo[1]) * 0.5, 0};
  bim.CenterView(centro, kPanelActivo);
  bim.SetPredefinedView(kVistaCuartoCuadrante, kPanelActivo);
  bim.MakeZoom(kZoomTodo, kPanelActivo);
  bim.UpdateAllViews();
}
