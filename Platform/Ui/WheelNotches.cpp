/*
 * Sums partial wheel turns per window and shares one turn's result between two callers.
 * WheelDeltaForFilter adds the turn and stores the delta; WheelDeltaForWindow takes that stored
 * answer once, and adds the turn itself only when none is waiting.
 */
#include "Platform/Ui/WheelNotches.h"

#include <algorithm>
#include <map>

#include "Platform/Ui/WxPch.h"

namespace kv {
namespace {

struct WindowWheel {
  WheelNotches notches;
  // The filter's answer for the turn being delivered, until the window's handler takes it.
  bool filtered = false;
  int delta = 0;
};

std::map<HWND, WindowWheel>& Wheels() {
  static std::map<HWND, WindowWheel> wheels;
  return wheels;
}

}  // namespace

int WheelNotches::Add(int rotation, int unit) {
  unit = std::max(unit, 1);
  if (unit != m_unit || (m_sum > 0 && rotation < 0) || (m_sum < 0 && rotation > 0)) m_sum = 0;
  m_unit = unit;
  m_sum += rotation;
  // Division truncates toward zero, so both directions keep their remainder: with unit 120, a sum
  // of -150 gives -WHEEL_DELTA and leaves -30.
  const int whole = m_sum / unit;
  m_sum -= whole * unit;
  return whole * WHEEL_DELTA;
}

int WheelDeltaForFilter(HWND window, const wxMouseEvent& turn) {
  WindowWheel& wheel = Wheels()[window];
  wheel.delta = wheel.notches.Add(turn.GetWheelRotation(), turn.GetWheelDelta());
  wheel.filtered = true;
  return wheel.delta;
}

int WheelDeltaForWindow(HWND window, const wxMouseEvent& turn) {
  WindowWheel& wheel = Wheels()[window];
  if (!wheel.filtered) return wheel.notches.Add(turn.GetWheelRotation(), turn.GetWheelDelta());
  wheel.filtered = false;
  return wheel.delta;
}

}  // namespace kv
