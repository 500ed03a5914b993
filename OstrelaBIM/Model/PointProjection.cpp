/*
 * Keeps one projection mode for the whole program, which Shift inverts while held down.
 */
#include "OstrelaBIM/Model/PointProjection.h"

#include "Platform/Ui/Menu.h"
#include "Platform/Ui/Messages.h"

UINT& PointProjectionMode() {
  static UINT mode = kProjectVertically;
  return mode;
}

// The inequality acts as an exclusive or: vertical mode with Shift down compares true with true
// and answers false.
bool ProjectsVertically() { return (PointProjectionMode() == kProjectVertically) != (GetKeyState(VK_SHIFT) < 0); }
