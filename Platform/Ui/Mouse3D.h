#pragma once
// The 3D mouse driver's command interface: the action sets a program hands the driver so that the
// device's buttons can run its commands. No such driver exists on this system, so every call
// fails, as the driver's own calls do when it is not installed.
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
Connection OpenDevice(HWND window);
// Closes what OpenDevice opened; null is ignored.
void CloseDevice(Connection connection);

bool WriteActionSet(Connection connection, const ActionNode& set);
bool WriteActionImages(Connection connection, const std::vector<ActionImage>& images);
bool ActivateActionSet(Connection connection, const std::string& id);

}  // namespace kv::mouse3d
