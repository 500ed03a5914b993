#pragma once
// The 3D mouse: its motion and buttons reach the window that opened it as the registered message
// "SpaceWareMessage00", read from the spacenavd daemon through libspnav when the library is
// installed (loaded at run time); without it no device opens. The driver's command interface (the
// action sets a program hands it so that the device's buttons run its commands) and its hint boxes
// have no counterpart here, so those calls fail, as the driver's own do when it is not installed.
#include <string>
#include <vector>

#include "Platform/Core/String.h"
#include "Platform/Ui/Messages.h"

namespace kv::mouse3d {

using Connection = void*;  // the program's connection to the driver; null without one

enum class NodeKind { ActionSet, Category, Action };

// A node of an action set; texts in UTF-8.
struct ActionNode {
  NodeKind kind;
  std::string id;
  std::string label;
  std::string description;
  std::vector<ActionNode> children;
};

// A picture of an action: the picture at an index of a strip file.
struct ActionImage {
  std::string id;
  CString file;
  int index;
};

// Opens the device for a window, whose messages then carry its events; null without a driver.
// One window of the process holds the device at a time.
Connection OpenDevice(HWND window);
// Closes what OpenDevice opened; null is ignored.
void CloseDevice(Connection connection);

// The registered message that tells the window an event waits.
UINT DeviceMessage();
// Device event kinds, as the view dispatches them.
inline constexpr int kMotionEvent = 2, kButtonPressEvent = 12, kButtonReleaseEvent = 13;
struct DeviceEvent {
  int type = 0;
  long motion[6] = {};  // translations x, y, z, then rotations about x, y, z
  int button = 0;       // the device's key code, from 1
};
// Takes the next waiting event; false when none waits (always without a device).
bool GetDeviceEvent(Connection connection, DeviceEvent& event);

bool WriteActionSet(Connection connection, const ActionNode& set);
bool WriteActionImages(Connection connection, const std::vector<ActionImage>& images);
bool ActivateActionSet(Connection connection, const std::string& id);
// The driver's hint box for the device's user (type 1 a notice, 2 a request), under an identifier
// of the program's; spacenavd has none either.
bool ShowHint(Connection connection, HWND window, const CString& text, const char* id, int type);

}  // namespace kv::mouse3d
