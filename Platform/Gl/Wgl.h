#pragma once
// The WGL context calls over our rendering contexts (the off-screen EGL context, a window's
// canvas context): HGLRC names a CRenderingContext, and the thread's current context and device
// context are tracked here, so a scope can put its own context current and give the old one back.
#include "Platform/Core/Types.h"
#include "Platform/Gdi/GdiTypes.h"

struct HGLRC__;
using HGLRC = HGLRC__*;

namespace kv::gl {

class CRenderingContext {
 public:
  CRenderingContext();
  CRenderingContext(const CRenderingContext&) = delete;
  CRenderingContext& operator=(const CRenderingContext&) = delete;
  // A context current on the thread when it goes is no longer current.
  virtual ~CRenderingContext();

  HGLRC Handle() { return reinterpret_cast<HGLRC>(this); }
  static CRenderingContext* FromHandle(HGLRC rc) { return reinterpret_cast<CRenderingContext*>(rc); }
  // Whether the handle names a context that still exists: a handle kept past its context's end
  // (a view restoring another view's context) is refused, not followed.
  static bool Exists(HGLRC rc);

  // Puts the context current on the calling thread; false, with a reason in Error(), on failure.
  virtual bool Activate() = 0;
  // Makes no context current on the calling thread, this one included.
  virtual void Deactivate();
  virtual const char* Error() const = 0;
  // The frame buffer that stands for the window's own (0 on screen).
  virtual unsigned DefaultFrameBuffer() const { return 0; }

 protected:
  // For the context's own MakeCurrent and release: what wglGetCurrentContext answers.
  void NoteCurrent(HDC dc);
  static void NoteNoneCurrent();
};

// The current context's own frame buffer, to bind again after drawing into another one.
unsigned CurrentDefaultFrameBuffer();

// Why the thread's last wglMakeCurrent failed; empty after a success.
const char* LastMakeCurrentError();

}  // namespace kv::gl

// A null context makes none current. FALSE on failure, with the reason in LastMakeCurrentError().
BOOL wglMakeCurrent(HDC dc, HGLRC rc);
HGLRC wglGetCurrentContext();
HDC wglGetCurrentDC();
