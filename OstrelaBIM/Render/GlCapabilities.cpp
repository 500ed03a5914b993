/*
 * Finds out what the current OpenGL context offers and keeps the answers for the process.
 * Extension names are looked up in the driver's lists on each call, while the frame-buffer
 * functions are fetched into one table and their availability recorded in the shared capabilities.
 * A context must be current for the lookups and the loading, since both the lists and the
 * addresses come from it.
 */
#include "OstrelaBIM/Render/GlCapabilities.h"

#include <algorithm>
#include <cstring>

#include "OstrelaBIM/Render/FrameBufferEntryPoints.h"
#include "Platform/Gl/PixelFormat.h"
#include "Platform/Gl/Wgl.h"

CGlCapabilities& GlCapabilities() {
  static CGlCapabilities capabilities;
  return capabilities;
}

// Goes from hit to hit, as a name may begin a longer one: for "GL_ab" in "GL_abc GL_ab" the first
// hit is followed by 'c' and refused, the second ends the list and counts. An empty name is
// refused, as strstr would find it everywhere.
bool ContainsExtension(const char* list, const char* name) {
  if (!list || !name || !*name) return false;
  const std::size_t length = std::strlen(name);
  for (const char* hit = std::strstr(list, name); hit; hit = std::strstr(hit + 1, name)) {
    // The test for the list's start comes first, so the character before the list is never read.
    const bool starts = hit == list || hit[-1] == ' ';
    const bool ends = hit[length] == ' ' || hit[length] == '\0';
    if (starts && ends) return true;
  }
  return false;
}

bool IsWGLExtensionSupported(const char* name) {
  using GetExtensions = const char* (*)(HDC);
  const char* list = nullptr;
  if (auto get = reinterpret_cast<GetExtensions>(wglGetProcAddress("wglGetExtensionsStringARB")))
    list = get(wglGetCurrentDC());
  if (!list) list = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  return ContainsExtension(list, name);
}

bool IsWGLMultisampleSupported() { return IsWGLExtensionSupported("WGL_ARB_multisample"); }

bool IsStencilWrapSupported() {
  return ContainsExtension(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), "GL_EXT_stencil_wrap");
}

namespace {

CFrameBufferEntryPoints g_entryPoints;

template <class F>
bool Fetch(F& function, const char* name) {
  // wglGetProcAddress gives null without a current context or for an unknown name.
  function = reinterpret_cast<F>(wglGetProcAddress(name));
  return function != nullptr;
}

}  // namespace

const CFrameBufferEntryPoints& FrameBufferEntryPoints() { return g_entryPoints; }

// Can be called for each new context. Once the main functions are found they are not fetched
// again; after a failure the next call tries anew.
bool LoadFrameBufferEntryPoints() {
  CGlCapabilities& caps = GlCapabilities();
  if (!caps.FrameBufferAvailable) {
    CFrameBufferEntryPoints& e = g_entryPoints;
    // Two of them only tell that the driver is recent enough.
    const bool found = Fetch(e.DeleteFramebuffers, "glDeleteFramebuffers") && wglGetProcAddress("glActiveTexture") &&
                       Fetch(e.GenFramebuffers, "glGenFramebuffers") && Fetch(e.BindFramebuffer, "glBindFramebuffer") &&
                       wglGetProcAddress("glGetFragDataLocation") && Fetch(e.DrawBuffers, "glDrawBuffers") &&
                       Fetch(e.FramebufferTexture2D, "glFramebufferTexture2D") &&
                       Fetch(e.CheckFramebufferStatus, "glCheckFramebufferStatus") &&
                       Fetch(e.GenRenderbuffers, "glGenRenderbuffers") &&
                       Fetch(e.BindRenderbuffer, "glBindRenderbuffer") &&
                       Fetch(e.RenderbufferStorage, "glRenderbufferStorage") &&
                       Fetch(e.RenderbufferStorageMultisample, "glRenderbufferStorageMultisample") &&
                       Fetch(e.FramebufferRenderbuffer, "glFramebufferRenderbuffer") &&
                       Fetch(e.DeleteRenderbuffers, "glDeleteRenderbuffers") &&
                       Fetch(e.BlitFramebuffer, "glBlitFramebuffer");
    // The chain stops at the first missing function, so the table may be partly filled; the flag
    // stays false and keeps users away from it.
    if (!found) return false;
    caps.FrameBufferAvailable = true;
  }
  if (!caps.MultisampleFrameBuffer) {
    Fetch(g_entryPoints.TexImage2DMultisample, "glTexImage2DMultisample");
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // The count can only fall: from 16, a driver limit of 8 gives 8. It stays 0 if the query sets
    // nothing.
    caps.FrameBufferSamples = std::min(caps.FrameBufferSamples, int(maxSamples));
  }
  // Multisampling needs both the texture function and 4 samples: a limit of 2 turns it off, though
  // the load still succeeds.
  caps.MultisampleFrameBuffer = g_entryPoints.TexImage2DMultisample && caps.FrameBufferSamples >= 4;
  return true;
}
