// A stand-in for libspnav, the spacenavd client library, for the 3D mouse's tests: it answers as
// the library does when the daemon is running, and hands out the events a test sends it. Built
// under the library's own name and linked into the test program, so that the program's dlopen of
// "libspnav.so.0" finds it already loaded.
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace {

constexpr int kEventWords = 7;  // the type, then the motion's six values or press and number

int g_pipe[2] = {-1, -1};
std::atomic<bool> g_refuse{false};
std::atomic<int> g_closes{0};

}  // namespace

extern "C" {

int spnav_open() {
  if (g_refuse || g_pipe[0] >= 0) return -1;
  return pipe2(g_pipe, O_NONBLOCK | O_CLOEXEC) == 0 ? 0 : -1;
}

int spnav_close() {
  if (g_pipe[0] < 0) return -1;
  close(g_pipe[0]);
  close(g_pipe[1]);
  g_pipe[0] = g_pipe[1] = -1;
  ++g_closes;
  return 0;
}

int spnav_fd() { return g_pipe[0]; }

// The library's event is a union at least this long; the caller's buffer is larger.
int spnav_poll_event(int* event) {
  int words[kEventWords] = {};
  if (g_pipe[0] < 0 || read(g_pipe[0], words, sizeof words) != ssize_t(sizeof words)) return 0;
  std::memcpy(event, words, sizeof words);
  return words[0];
}

// ---- What the tests drive

void spnav_standin_refuse_open(int refuse) { g_refuse = refuse != 0; }

int spnav_standin_closes() { return g_closes; }

// One event as the daemon sends it; false without an open connection.
int spnav_standin_send(int type, int a, int b, int c, int d, int e, int f) {
  const int words[kEventWords] = {type, a, b, c, d, e, f};
  return g_pipe[1] >= 0 && write(g_pipe[1], words, sizeof words) == ssize_t(sizeof words);
}
}
