/*
 * Loads libspnav at run time and has a reader thread translate the daemon's events into a queue,
 * posting the window one message for each event queued. GetDeviceEvent later takes them out in
 * arrival order, so the reader and the window share the queue under the device's own mutex. A
 * separate lock covers opening and closing, and g_device keeps a second open from succeeding until
 * the first is closed. The action set and hint calls simply report failure.
 */
#include "Platform/Ui/Mouse3D.h"

#include <dlfcn.h>
#include <poll.h>

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include "Platform/Ui/Window.h"

namespace kv::mouse3d {

namespace {

// libspnav's event: a type word, then the motion's six values or the button's press and number.
// Newer libraries add members, so the buffer is generous.
union SpnavEvent {
  int type;
  struct {
    // Repeats the leading type word, so that it overlays the union's own type and the values after
    // it line up with the library's layout.
    int type, x, y, z, rx, ry, rz;
  } motion;
  struct {
    int type, press, bnum;
  } button;
  unsigned char room[256];
};
constexpr int kSpnavMotion = 1, kSpnavButton = 2;

struct Device {
  void* library = nullptr;
  int (*close)() = nullptr;
  int (*pollEvent)(SpnavEvent*) = nullptr;
  int fd = -1;
  HWND window = nullptr;
  // Guards events alone. The other fields the reader uses are set before it starts and then stay
  // as they are, except stop, which is atomic.
  std::mutex mutex;
  std::deque<DeviceEvent> events;
  std::atomic<bool> stop{false};
  std::thread reader;
};

std::mutex g_openMutex;
Device* g_device = nullptr;

DeviceEvent Translate(const SpnavEvent& e) {
  DeviceEvent event;
  if (e.type == kSpnavMotion) {
    event.type = kMotionEvent;
    const int values[6] = {e.motion.x, e.motion.y, e.motion.z, e.motion.rx, e.motion.ry, e.motion.rz};
    std::copy(values, values + 6, event.motion);
  } else {
    event.type = e.button.press ? kButtonPressEvent : kButtonReleaseEvent;
    // The library counts buttons from 0 and DeviceEvent from 1, so bnum 0 becomes button 1.
    event.button = e.button.bnum + 1;
  }
  return event;
}

// Waits on the daemon's socket and hands each event to the window's queue.
void ReadEvents(Device* device) {
  while (!device->stop) {
    pollfd p{device->fd, POLLIN, 0};
    // The timeout bounds how long a quiet reader takes to notice stop, and with it the wait in
    // CloseDevice.
    if (poll(&p, 1, 100) <= 0) continue;
    if (p.revents & (POLLERR | POLLHUP)) break;
    SpnavEvent e{};
    // One wake-up can stand for several events, so the library is drained before polling again.
    while (!device->stop && device->pollEvent(&e) > 0) {
      if (e.type != kSpnavMotion && e.type != kSpnavButton) continue;
      {
        std::lock_guard lock(device->mutex);
        device->events.push_back(Translate(e));
      }
      PostMessage(device->window, DeviceMessage(), 0, 0);
    }
  }
}

}  // namespace

UINT DeviceMessage() {
  static const UINT message = RegisterWindowMessage("SpaceWareMessage00");
  return message;
}

Connection OpenDevice(HWND window) {
  std::lock_guard lock(g_openMutex);
  if (g_device || !window) return nullptr;
  void* library = dlopen("libspnav.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!library) library = dlopen("libspnav.so", RTLD_NOW | RTLD_LOCAL);
  if (!library) return nullptr;
  auto open = reinterpret_cast<int (*)()>(dlsym(library, "spnav_open"));
  auto close = reinterpret_cast<int (*)()>(dlsym(library, "spnav_close"));
  auto fd = reinterpret_cast<int (*)()>(dlsym(library, "spnav_fd"));
  auto pollEvent = reinterpret_cast<int (*)(SpnavEvent*)>(dlsym(library, "spnav_poll_event"));
  // open() is tested last, so the daemon is contacted only when all four functions were found.
  if (!open || !close || !fd || !pollEvent || open() == -1) {
    dlclose(library);
    return nullptr;
  }
  auto* device = new Device;
  device->library = library;
  device->close = close;
  device->pollEvent = pollEvent;
  device->fd = fd();
  device->window = window;
  // Started once the fields are filled, because the reader uses them without a lock.
  device->reader = std::thread(ReadEvents, device);
  g_device = device;
  return device;
}

void CloseDevice(Connection connection) {
  if (!connection) return;
  std::lock_guard lock(g_openMutex);
  auto* device = static_cast<Device*>(connection);
  device->stop = true;
  // The reader calls into the library and uses its socket, so it must have ended before the
  // connection closes, the library unloads and the device is freed.
  if (device->reader.joinable()) device->reader.join();
  device->close();
  dlclose(device->library);
  if (g_device == device) g_device = nullptr;
  delete device;
}

bool GetDeviceEvent(Connection connection, DeviceEvent& event) {
  if (!connection) return false;
  auto* device = static_cast<Device*>(connection);
  std::lock_guard lock(device->mutex);
  if (device->events.empty()) return false;
  event = device->events.front();
  device->events.pop_front();
  return true;
}

bool WriteActionSet(Connection, const ActionNode&) { return false; }
bool WriteActionImages(Connection, const std::vector<ActionImage>&) { return false; }
bool ActivateActionSet(Connection, const std::string&) { return false; }
bool ShowHint(Connection, HWND, const CString&, const char*, int) { return false; }

}  // namespace kv::mouse3d
