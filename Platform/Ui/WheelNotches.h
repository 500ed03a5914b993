#pragma once
// Wheels and touchpads that scroll smoothly report parts of a notch; windows get WM_MOUSEWHEEL in
// whole notches of WHEEL_DELTA. The parts are summed per window until they make one, the rest
// kept for the next turn; a turn the other way starts the sum again.
#include "Platform/Ui/Messages.h"

class wxMouseEvent;

namespace kv {

class WheelNotches {
 public:
  // The whole notches, in WHEEL_DELTA units, that a turn of rotation in units of unit per notch
  // completes; 0 while the sum stays under one.
  int Add(int rotation, int unit);

 private:
  int m_sum = 0;
  int m_unit = 0;
};

// The delta of the window's WM_MOUSEWHEEL for the turn. The mouse filter asks first and the
// window's own handler of the same turn then gets the same answer, so a turn counts once.
int WheelDeltaForFilter(HWND window, const wxMouseEvent& turn);
int WheelDeltaForWindow(HWND window, const wxMouseEvent& turn);

}  // namespace kv
