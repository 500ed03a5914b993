#include "Platform/Ui/Mouse3D.h"

namespace kv::mouse3d {

Connection OpenDevice(HWND) { return nullptr; }
void CloseDevice(Connection) {}

bool WriteActionSet(Connection, const ActionNode&) { return false; }
bool WriteActionImages(Connection, const std::vector<ActionImage>&) { return false; }
bool ActivateActionSet(Connection, const std::string&) { return false; }

}  // namespace kv::mouse3d
