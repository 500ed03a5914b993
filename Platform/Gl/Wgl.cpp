#include "Platform/Gl/Wgl.h"

#include <string>

#include "Platform/Gl/OffscreenContext.h"

namespace kv::gl {
namespace {

struct CurrentBinding {
  HGLRC rc = nullptr;
  HDC dc = nullptr;
};

thread_local CurrentBinding t_current;
thread_local std::string t_error;

}  // namespace

CRenderingContext::~CRenderingContext() {
  if (t_current.rc == Handle()) t_current = {};
}

void CRenderingContext::Deactivate() { COffscreenContext::ReleaseCurrent(); }

void CRenderingContext::NoteCurrent(HDC dc) { t_current = {Handle(), dc}; }

void CRenderingContext::NoteNoneCurrent() { t_current = {}; }

unsigned CurrentDefaultFrameBuffer() {
  return t_current.rc ? CRenderingContext::FromHandle(t_current.rc)->DefaultFrameBuffer() : 0;
}

const char* LastMakeCurrentError() { return t_error.c_str(); }

}  // namespace kv::gl

BOOL wglMakeCurrent(HDC dc, HGLRC rc) {
  using kv::gl::CRenderingContext;
  kv::gl::t_error.clear();
  if (!rc) {
    if (kv::gl::t_current.rc) CRenderingContext::FromHandle(kv::gl::t_current.rc)->Deactivate();
    else kv::gl::COffscreenContext::ReleaseCurrent();
    return TRUE;
  }
  CRenderingContext* context = CRenderingContext::FromHandle(rc);
  if (!context->Activate()) {
    kv::gl::t_error = context->Error();
    return FALSE;
  }
  kv::gl::t_current = {rc, dc};
  return TRUE;
}

HGLRC wglGetCurrentContext() { return kv::gl::t_current.rc; }

HDC wglGetCurrentDC() { return kv::gl::t_current.dc; }
