/*
 * Builds one table of pixel formats from the EGL configurations that render OpenGL into RGB
 * buffers, and answers the describe, choose and attribute calls from it. The table is built on
 * first use and does not change afterwards; an index is the position in it plus 1, so 0 can stand
 * for none. Choosing goes either by a penalty for distance from the request or by a list of
 * attributes to match. The format set for a device context is kept apart, in a map under a lock.
 */
#include "Platform/Gl/PixelFormat.h"

#include <EGL/egl.h>
#include <GL/gl.h>

#include <climits>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "Platform/Gl/EglDisplay.h"

namespace kv::gl {
namespace {

// descriptors and samples run in parallel: format index 5 is entry 4 of both. Nothing is added
// once Load has returned, so they can be read without a lock.
struct Formats {
  std::vector<PIXELFORMATDESCRIPTOR> descriptors;
  std::vector<int> samples;
  std::string renderer;
};


// Asked on a thread of its own, so whatever context (EGL or the canvas's GLX) is current on the
// caller's thread stays current.
std::string QueryRenderer(EGLDisplay display, EGLConfig config) {
  std::string renderer;
  std::thread worker([&] {
    eglBindAPI(EGL_OPENGL_API);
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, nullptr);
    if (context == EGL_NO_CONTEXT) return;
    if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
      const auto* text = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
      renderer = text ? text : "";
      eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    eglDestroyContext(display, context);
    // Frees EGL's per-thread state, such as the API bound above, before the thread ends.
    eglReleaseThread();
  });
  // The lambda uses this function's variables by reference, so the thread has to end before they
  // do.
  worker.join();
  return renderer;
}

const Formats& Load() {
  static Formats formats;
  static std::once_flag once;
  // A second thread that arrives during the first call waits here until the table is complete.
  // Without a display or a usable configuration the table and the renderer's name stay empty, and
  // that result is kept.
  std::call_once(once, [] {
    EGLDisplay display = Display();
    if (display == EGL_NO_DISPLAY) return;
    EGLint count = 0;
    eglGetConfigs(display, nullptr, 0, &count);
    std::vector<EGLConfig> configs(std::size_t(count > 0 ? count : 0));
    eglGetConfigs(display, configs.data(), count, &count);
    std::vector<EGLConfig> usable;
    for (EGLConfig config : configs) {
      EGLint renderable = 0, bufferType = 0;
      eglGetConfigAttrib(display, config, EGL_RENDERABLE_TYPE, &renderable);
      eglGetConfigAttrib(display, config, EGL_COLOR_BUFFER_TYPE, &bufferType);
      if ((renderable & EGL_OPENGL_BIT) && bufferType == EGL_RGB_BUFFER) usable.push_back(config);
    }
    if (usable.empty()) return;
    formats.renderer = QueryRenderer(display, usable.front());
    const bool software = IsSoftwareRenderer(formats.renderer);
    for (EGLConfig config : usable) {
      auto get = [&](EGLint attribute) {
        EGLint value = 0;
        eglGetConfigAttrib(display, config, attribute, &value);
        return value;
      };
      PIXELFORMATDESCRIPTOR pfd{};
      pfd.nSize = sizeof(PIXELFORMATDESCRIPTOR);
      pfd.nVersion = 1;
      // A window's canvas takes the same configurations, double-buffered.
      pfd.dwFlags = PFD_SUPPORT_OPENGL | PFD_DRAW_TO_WINDOW | PFD_DOUBLEBUFFER | (software ? PFD_GENERIC_FORMAT : 0);
      pfd.iPixelType = PFD_TYPE_RGBA;
      pfd.cRedBits = BYTE(get(EGL_RED_SIZE));
      pfd.cGreenBits = BYTE(get(EGL_GREEN_SIZE));
      pfd.cBlueBits = BYTE(get(EGL_BLUE_SIZE));
      pfd.cAlphaBits = BYTE(get(EGL_ALPHA_SIZE));
      // Alpha is left out of the colour bits: 8 bits each of red, green, blue and alpha give 24,
      // not 32.
      pfd.cColorBits = BYTE(pfd.cRedBits + pfd.cGreenBits + pfd.cBlueBits);
      // The shifts count up from blue in the lowest bits: with 8 bits each, blue is at 0, green at
      // 8, red at 16 and alpha at 24.
      pfd.cBlueShift = 0;
      pfd.cGreenShift = pfd.cBlueBits;
      pfd.cRedShift = BYTE(pfd.cBlueBits + pfd.cGreenBits);
      pfd.cAlphaShift = pfd.cAlphaBits ? BYTE(pfd.cRedShift + pfd.cRedBits) : 0;
      pfd.cDepthBits = BYTE(get(EGL_DEPTH_SIZE));
      pfd.cStencilBits = BYTE(get(EGL_STENCIL_SIZE));
      pfd.iLayerType = PFD_MAIN_PLANE;
      formats.descriptors.push_back(pfd);
      formats.samples.push_back(get(EGL_SAMPLE_BUFFERS) ? get(EGL_SAMPLES) : 0);
    }
  });
  return formats;
}

}  // namespace

const std::vector<PIXELFORMATDESCRIPTOR>& PixelFormats() { return Load().descriptors; }

int PixelFormatSamples(int index) {
  const auto& samples = Load().samples;
  return index >= 1 && index <= int(samples.size()) ? samples[std::size_t(index - 1)] : 0;
}

const char* RendererName() { return Load().renderer.c_str(); }

bool IsSoftwareRenderer(const std::string& renderer) {
  // The match is on a part of the name and is case-sensitive. An empty name matches nothing and so
  // answers false.
  for (const char* name : {"llvmpipe", "softpipe", "swrast", "Software"})
    if (renderer.find(name) != std::string::npos) return true;
  return false;
}

}  // namespace kv::gl

int DescribePixelFormat(HDC, int index, UINT size, PIXELFORMATDESCRIPTOR* descriptor) {
  const auto& formats = kv::gl::PixelFormats();
  if (index < 1 || index > int(formats.size())) return 0;
  if (descriptor && size >= sizeof(PIXELFORMATDESCRIPTOR)) *descriptor = formats[std::size_t(index - 1)];
  return int(formats.size());
}

// The closest format: a buffer asked for and missing weighs most, then bits short of the request,
// then extra bits and multisampling; flags asked for that a format lacks rule it out.
int ChoosePixelFormat(HDC, const PIXELFORMATDESCRIPTOR* wanted) {
  if (!wanted) return 0;
  const auto& formats = kv::gl::PixelFormats();
  int best = 0;
  long bestPenalty = LONG_MAX;
  for (int i = 0; i < int(formats.size()); ++i) {
    const PIXELFORMATDESCRIPTOR& f = formats[std::size_t(i)];
    const DWORD required = wanted->dwFlags & (PFD_SUPPORT_OPENGL | PFD_DRAW_TO_WINDOW | PFD_DOUBLEBUFFER);
    if ((f.dwFlags & required) != required || f.iPixelType != wanted->iPixelType) continue;
    // Four samples add 4000, less than the 100000 for a missing buffer: a multisampled format that
    // has the buffer still wins over a plain one that lacks it.
    long penalty = kv::gl::PixelFormatSamples(i + 1) * 1000L;
    // With weight 2, a depth of 16 bits where 24 are wanted costs 8 * 2 * 10 = 160, while 32 bits
    // cost 8 * 2 = 16. When want is 0, all the bits a format has count as extra.
    auto compare = [&](int have, int want, long weight) {
      if (want > 0 && have == 0) penalty += 100000;
      else penalty += have < want ? (want - have) * weight * 10 : (have - want) * weight;
    };
    // The formats' colour bits do not include alpha, so a request for 32 is cut to 24; otherwise
    // an ordinary 24-bit format would count as 8 bits short.
    compare(f.cColorBits, std::min<int>(wanted->cColorBits, 24), 4);
    compare(f.cAlphaBits, wanted->cAlphaBits, 2);
    compare(f.cDepthBits, wanted->cDepthBits, 2);
    compare(f.cStencilBits, wanted->cStencilBits, 1);
    // The strict comparison keeps the lowest index among equally good formats. best stays 0 when
    // no format passes the flags and type.
    if (penalty < bestPenalty) {
      bestPenalty = penalty;
      best = i + 1;
    }
  }
  return best;
}

namespace {

// Guards the map that SetFormats() hands out by reference, so it has to be held for as long as an
// entry is in use.
std::mutex g_setFormatsLock;
std::map<HDC, int>& SetFormats() {
  static std::map<HDC, int> formats;
  return formats;
}

}  // namespace

BOOL SetPixelFormat(HDC dc, int index, const PIXELFORMATDESCRIPTOR*) {
  if (!dc || index < 1 || index > int(kv::gl::PixelFormats().size())) return FALSE;
  std::lock_guard<std::mutex> lock(g_setFormatsLock);
  // emplace does not overwrite: if dc has an entry already, added is false and entry points to the
  // old one, whose index then decides the answer.
  auto [entry, added] = SetFormats().emplace(dc, index);
  return added || entry->second == index;
}

int GetPixelFormat(HDC dc) {
  std::lock_guard<std::mutex> lock(g_setFormatsLock);
  const auto found = SetFormats().find(dc);
  return found == SetFormats().end() ? 0 : found->second;
}

namespace {

// A format's value for one WGL attribute; false for attributes not known here.
bool AttributeValue(int index, int attribute, int& value) {
  PIXELFORMATDESCRIPTOR f{};
  // The number of formats does not depend on index, so it is answered before the index is checked,
  // even for index 0.
  if (attribute == WGL_NUMBER_PIXEL_FORMATS_ARB) {
    value = int(kv::gl::PixelFormats().size());
    return true;
  }
  if (!DescribePixelFormat(nullptr, index, sizeof f, &f)) return false;
  const bool generic = f.dwFlags & PFD_GENERIC_FORMAT, genericAccelerated = f.dwFlags & PFD_GENERIC_ACCELERATED;
  switch (attribute) {
    case WGL_DRAW_TO_WINDOW_ARB: value = (f.dwFlags & PFD_DRAW_TO_WINDOW) != 0; break;
    case WGL_DRAW_TO_BITMAP_ARB: value = (f.dwFlags & PFD_DRAW_TO_BITMAP) != 0; break;
    case WGL_ACCELERATION_ARB:
      // Load sets PFD_GENERIC_FORMAT for software renderers and does not set
      // PFD_GENERIC_ACCELERATED, so formats from the table answer either full acceleration or
      // none.
      value = !generic ? WGL_FULL_ACCELERATION_ARB : genericAccelerated ? WGL_GENERIC_ACCELERATION_ARB : WGL_NO_ACCELERATION_ARB;
      break;
    case WGL_NEED_PALETTE_ARB:
    case WGL_NEED_SYSTEM_PALETTE_ARB:
    case WGL_SWAP_LAYER_BUFFERS_ARB:
    case WGL_NUMBER_OVERLAYS_ARB:
    case WGL_NUMBER_UNDERLAYS_ARB:
    case WGL_SUPPORT_GDI_ARB:
    case WGL_STEREO_ARB: value = 0; break;
    case WGL_SUPPORT_OPENGL_ARB: value = (f.dwFlags & PFD_SUPPORT_OPENGL) != 0; break;
    case WGL_DOUBLE_BUFFER_ARB: value = (f.dwFlags & PFD_DOUBLEBUFFER) != 0; break;
    case WGL_PIXEL_TYPE_ARB: value = f.iPixelType == PFD_TYPE_RGBA ? WGL_TYPE_RGBA_ARB : WGL_TYPE_COLORINDEX_ARB; break;
    case WGL_COLOR_BITS_ARB: value = f.cColorBits; break;
    case WGL_RED_BITS_ARB: value = f.cRedBits; break;
    case WGL_GREEN_BITS_ARB: value = f.cGreenBits; break;
    case WGL_BLUE_BITS_ARB: value = f.cBlueBits; break;
    case WGL_ALPHA_BITS_ARB: value = f.cAlphaBits; break;
    case WGL_ACCUM_BITS_ARB: value = f.cAccumBits; break;
    case WGL_DEPTH_BITS_ARB: value = f.cDepthBits; break;
    case WGL_STENCIL_BITS_ARB: value = f.cStencilBits; break;
    case WGL_SAMPLE_BUFFERS_ARB: value = kv::gl::PixelFormatSamples(index) > 0; break;
    case WGL_SAMPLES_ARB: value = kv::gl::PixelFormatSamples(index); break;
    default: return false;
  }
  return true;
}

// Bit counts and sample counts ask for at least; kinds and switches for exactly.
bool AtLeast(int attribute) {
  switch (attribute) {
    case WGL_COLOR_BITS_ARB:
    case WGL_RED_BITS_ARB:
    case WGL_GREEN_BITS_ARB:
    case WGL_BLUE_BITS_ARB:
    case WGL_ALPHA_BITS_ARB:
    case WGL_ACCUM_BITS_ARB:
    case WGL_DEPTH_BITS_ARB:
    case WGL_STENCIL_BITS_ARB:
    case WGL_SAMPLES_ARB: return true;
    default: return false;
  }
}

}  // namespace

const char* wglGetExtensionsStringARB(HDC) {
  return "WGL_ARB_extensions_string WGL_ARB_pixel_format WGL_ARB_multisample";
}

BOOL wglChoosePixelFormatARB(HDC, const int* intAttributes, const float*, UINT maxFormats, int* formats, UINT* count) {
  if (!formats || !count) return FALSE;
  *count = 0;
  const int total = int(kv::gl::PixelFormats().size());
  // Matches are listed in index order, not by closeness, and the search stops once maxFormats are
  // found.
  for (int index = 1; index <= total && *count < maxFormats; ++index) {
    bool matches = true;
    // The list holds pairs of attribute and value and ends at attribute 0; a null list matches
    // every format. WGL_DEPTH_BITS_ARB with 16 accepts a 24-bit depth, while WGL_DOUBLE_BUFFER_ARB
    // with 1 accepts only 1.
    for (const int* a = intAttributes; a && a[0] != 0 && matches; a += 2) {
      int value = 0;
      if (!AttributeValue(index, a[0], value)) return FALSE;
      matches = AtLeast(a[0]) ? value >= a[1] : value == a[1];
    }
    if (matches) formats[(*count)++] = index;
  }
  return TRUE;
}

BOOL wglGetPixelFormatAttribivARB(HDC, int format, int layer, UINT count, const int* attributes, int* values) {
  if (layer != 0 || !attributes || !values) return FALSE;
  for (UINT i = 0; i < count; ++i)
    if (!AttributeValue(format, attributes[i], values[i])) return FALSE;
  return TRUE;
}

void* wglGetProcAddress(const char* name) {
  if (!name) return nullptr;
  struct Entry {
    const char* name;
    void* address;
  };
  static const Entry ours[] = {
      {"wglGetExtensionsStringARB", reinterpret_cast<void*>(&wglGetExtensionsStringARB)},
      {"wglChoosePixelFormatARB", reinterpret_cast<void*>(&wglChoosePixelFormatARB)},
      {"wglGetPixelFormatAttribivARB", reinterpret_cast<void*>(&wglGetPixelFormatAttribivARB)},
  };
  for (const Entry& entry : ours)
    if (std::strcmp(entry.name, name) == 0) return entry.address;
  // Names that are neither in the table above nor begin with "gl" get null, other WGL names
  // included.
  if (std::strncmp(name, "gl", 2) != 0) return nullptr;
  // GLVND answers every "gl" name with a dispatch stub; what the driver lacks is a stub that does nothing.
  kv::gl::Display();
  return reinterpret_cast<void*>(eglGetProcAddress(name));
}
