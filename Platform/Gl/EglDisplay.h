#pragma once
// The process's one EGL display on Mesa's surfaceless platform, opened on first use and kept.
#include <EGL/egl.h>

namespace kv::gl {

// EGL_NO_DISPLAY when the platform is missing; the reason is then in DisplayError().
EGLDisplay Display();
const char* DisplayError();

}  // namespace kv::gl
