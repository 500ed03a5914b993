/*
 * Opens the display at most once, however many threads ask, and gives each caller the same handle.
 * A failure is kept as well: its reason stays readable and later calls do not try again.
 */
#include "Platform/Gl/EglDisplay.h"

#include <EGL/eglext.h>

#include <mutex>

namespace kv::gl {
namespace {
EGLDisplay g_display = EGL_NO_DISPLAY;
const char* g_error = "";
}  // namespace

EGLDisplay Display() {
  static std::once_flag once;
  std::call_once(once, [] {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) {
      g_error = "EGL has no eglGetPlatformDisplayEXT";
      return;
    }
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    // g_display is still EGL_NO_DISPLAY here, so callers do not get a display that failed to
    // initialize.
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
      g_error = "EGL's surfaceless platform is not available";
      return;
    }
    // The display stays open for the process: drivers unloaded at exit have crashed other programs.
    g_display = display;
  });
  return g_display;
}

const char* DisplayError() { return g_error; }

}  // namespace kv::gl
