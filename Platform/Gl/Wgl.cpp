/*
 * Keeps, for each thread, which rendering context and device context are current, and carries out
 * the wgl calls on top of that. wglMakeCurrent looks the handle up in a process-wide set of living
 * contexts, lets the context activate itself and then records the pair. Contexts enter that set
 * when constructed and leave it when destroyed.
 */
#include "Platform/Gl/Wgl.h"

#include <mutex>
#include <string>
#include <unordered_set>

#include "Platform/Gl/OffscreenContext.h"

namespace kv::gl {
namespace {

struct CurrentBinding {
  HGLRC rc = nullptr;
  HDC dc = nullptr;
};

thread_local CurrentBinding t_current;
thread_local std::string t_error;

struct LiveContexts {
  std::mutex lock;
  std::unordered_set<const CRenderingContext*> contexts;
};
LiveContexts& Live() {
  static LiveContexts live;
  return live;
}

}  // namespace

CRenderingContext::CRenderingContext() {
  std::lock_guard guard(Live().lock);
  Live().contexts.insert(this);
}

CRenderingContext::~CRenderingContext() {
  if (t_current.rc == Handle()) t_current = {};
  std::lock_guard guard(Live().lock);
  Live().contexts.erase(this);
}

bool CRenderingContext::Exists(HGLRC rc) {
  std::lock_guard guard(Live().lock);
  // FromHandle only converts the pointer and nothing is read through it, so the handle of a
  // destroyed context can be looked up here.
  return Live().contexts.count(FromHandle(rc)) != 0;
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
  if (!CRenderingContext::Exists(rc)) {
    kv::gl::t_error = "The rendering context no longer exists.";
    return FALSE;
  }
  CRenderingContext* context = CRenderingContext::FromHandle(rc);
  if (!context->Activate()) {
    kv::gl::t_error = context->Error();
    return FALSE;
  }
  // Activate may have recorded the context already, as the off-screen one does with a null dc;
  // this puts in the caller's dc.
  kv::gl::t_current = {rc, dc};
  return TRUE;
}

HGLRC wglGetCurrentContext() { return kv::gl::t_current.rc; }

HDC wglGetCurrentDC() { return kv::gl::t_current.dc; }
