/*
 * Gives OpenGL code a place to draw without a window: an EGL context with no surface, plus a frame
 * buffer object with its renderbuffers. Create makes the context current, loads the frame buffer
 * functions and only then builds the buffer; ReadPixels works while the context is current. The
 * GLX context set aside on the way is kept per thread, so making current and releasing belong on
 * the same thread. RenderOffscreenPicture runs the whole sequence for one picture.
 */
#include "Platform/Gl/OffscreenContext.h"

#include <EGL/egl.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <dlfcn.h>

#include <cstring>
#include <vector>

#include "Platform/Gl/EglDisplay.h"
#include "Platform/Gl/PixelFormat.h"
#include "Platform/Imaging/ImageData.h"

namespace kv::gl {
namespace {

// GLVND lets a thread hold one current context, GLX or EGL, at a time: making the off-screen
// context current puts aside the canvas's GLX context (found only when libGL is loaded), and
// releasing it brings that one back.
struct GlxBinding {
  using GetPointer = void* (*)();
  using MakeContextCurrent = int (*)(void* display, unsigned long draw, unsigned long read, void* context);
  using GetDrawable = unsigned long (*)();

  void* display = nullptr;
  unsigned long draw = 0, read = 0;
  void* context = nullptr;

  static void* Symbol(const char* name) { return dlsym(RTLD_DEFAULT, name); }

  void PutAside() {
    auto currentContext = reinterpret_cast<GetPointer>(Symbol("glXGetCurrentContext"));
    auto makeCurrent = reinterpret_cast<MakeContextCurrent>(Symbol("glXMakeContextCurrent"));
    if (!currentContext || !makeCurrent) return;
    void* current = currentContext();
    if (!current) return;
    context = current;
    display = reinterpret_cast<GetPointer>(Symbol("glXGetCurrentDisplay"))();
    draw = reinterpret_cast<GetDrawable>(Symbol("glXGetCurrentDrawable"))();
    read = reinterpret_cast<GetDrawable>(Symbol("glXGetCurrentReadDrawable"))();
    // The display, drawables and context have to be read before this call, as GLX reports none
    // once the context is released.
    makeCurrent(display, 0, 0, nullptr);
  }

  void Restore() {
    if (!context) return;
    auto makeCurrent = reinterpret_cast<MakeContextCurrent>(Symbol("glXMakeContextCurrent"));
    if (makeCurrent) makeCurrent(display, draw, read, context);
    context = nullptr;
  }
};

// Kept per thread because a context is current on a thread, not in the process; one slot serves
// all the off-screen contexts of that thread.
thread_local GlxBinding t_glxAside;

}  // namespace

// Keeps the EGL handles and function pointers out of the header. The pointers stay null until
// Create loads them, which DeleteFrameBuffer checks through deleteFramebuffers.
struct COffscreenContext::Egl {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
  PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
  PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
  PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
  PFNGLGENRENDERBUFFERSPROC genRenderbuffers = nullptr;
  PFNGLDELETERENDERBUFFERSPROC deleteRenderbuffers = nullptr;
  PFNGLBINDRENDERBUFFERPROC bindRenderbuffer = nullptr;
  PFNGLRENDERBUFFERSTORAGEPROC renderbufferStorage = nullptr;
  PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer = nullptr;
  PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;

  template <class F>
  void Load(F& function, const char* name) {
    function = reinterpret_cast<F>(eglGetProcAddress(name));
  }
};

COffscreenContext::COffscreenContext() : m_egl(std::make_unique<Egl>()) {}

COffscreenContext::~COffscreenContext() {
  if (m_egl->context == EGL_NO_CONTEXT) return;
  // Deleting the frame buffer needs this context current for a moment: another context that was
  // current is current again afterwards.
  const HGLRC previous = wglGetCurrentContext();
  const HDC previousDC = wglGetCurrentDC();
  // The frame buffer's names mean something only in this context, so they can be deleted only
  // while it is current; if that fails they go with the context.
  if (eglGetCurrentContext() == m_egl->context || MakeCurrent()) DeleteFrameBuffer();
  if (eglGetCurrentContext() == m_egl->context) ReleaseCurrent();
  eglDestroyContext(m_egl->display, m_egl->context);
  // The check on Handle() keeps a context that is going away from being made current again.
  if (previous && previous != Handle()) wglMakeCurrent(previousDC, previous);
}

bool COffscreenContext::IsValid() const { return m_egl->context != EGL_NO_CONTEXT && m_frameBuffer != 0; }

bool COffscreenContext::Create(int width, int height, int pixelFormat) {
  if (m_egl->context != EGL_NO_CONTEXT) {
    m_error = "the context exists already";
    return false;
  }
  if (width <= 0 || height <= 0) {
    m_error = "the size is empty";
    return false;
  }
  m_egl->display = Display();
  if (m_egl->display == EGL_NO_DISPLAY) {
    m_error = DisplayError();
    return false;
  }
  // The pixel format's colour, depth and stencil decide the frame buffer; the EGL configuration
  // itself only has to render OpenGL.
  const EGLint wanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_SURFACE_TYPE, 0, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  if (!eglChooseConfig(m_egl->display, wanted, &config, 1, &count) || count < 1) {
    m_error = "no EGL configuration renders OpenGL";
    return false;
  }
  // Only the index is tested here: with size 0 and no descriptor, DescribePixelFormat fills
  // nothing in and just answers whether the format exists.
  if (pixelFormat != 0 && !DescribePixelFormat(nullptr, pixelFormat, 0, nullptr)) {
    m_error = "no such pixel format";
    return false;
  }
  // The bound API is per-thread state, and eglCreateContext makes a context for the API bound at
  // that moment.
  eglBindAPI(EGL_OPENGL_API);
  m_egl->context = eglCreateContext(m_egl->display, config, EGL_NO_CONTEXT, nullptr);
  if (m_egl->context == EGL_NO_CONTEXT) {
    m_error = "EGL could not create an OpenGL context";
    return false;
  }
  // Has to come before the frame buffer is built, as GL calls act on the current context.
  // m_frameBuffer is still 0, so MakeCurrent does not call bindFramebuffer before it is loaded.
  if (!MakeCurrent()) return false;
  m_egl->Load(m_egl->genFramebuffers, "glGenFramebuffers");
  m_egl->Load(m_egl->deleteFramebuffers, "glDeleteFramebuffers");
  m_egl->Load(m_egl->bindFramebuffer, "glBindFramebuffer");
  m_egl->Load(m_egl->genRenderbuffers, "glGenRenderbuffers");
  m_egl->Load(m_egl->deleteRenderbuffers, "glDeleteRenderbuffers");
  m_egl->Load(m_egl->bindRenderbuffer, "glBindRenderbuffer");
  m_egl->Load(m_egl->renderbufferStorage, "glRenderbufferStorage");
  m_egl->Load(m_egl->framebufferRenderbuffer, "glFramebufferRenderbuffer");
  m_egl->Load(m_egl->checkFramebufferStatus, "glCheckFramebufferStatus");
  m_width = width;
  m_height = height;
  return CreateFrameBuffer();
}

bool COffscreenContext::CreateFrameBuffer() {
  Egl& e = *m_egl;
  e.genFramebuffers(1, &m_frameBuffer);
  e.bindFramebuffer(GL_FRAMEBUFFER, m_frameBuffer);
  e.genRenderbuffers(1, &m_colour);
  e.bindRenderbuffer(GL_RENDERBUFFER, m_colour);
  e.renderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, m_width, m_height);
  e.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_colour);
  e.genRenderbuffers(1, &m_depthStencil);
  e.bindRenderbuffer(GL_RENDERBUFFER, m_depthStencil);
  e.renderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, m_width, m_height);
  e.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depthStencil);
  if (e.checkFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    m_error = "the frame buffer is not complete";
    DeleteFrameBuffer();
    return false;
  }
  glDrawBuffer(GL_COLOR_ATTACHMENT0);
  glReadBuffer(GL_COLOR_ATTACHMENT0);
  glViewport(0, 0, m_width, m_height);
  return true;
}

// Also clears up after a frame buffer that came out incomplete. The context has to be current. The
// names are set to 0, so a second call deletes nothing and IsValid answers false until a new
// buffer is built.
void COffscreenContext::DeleteFrameBuffer() {
  Egl& e = *m_egl;
  if (!e.deleteFramebuffers) return;
  e.bindFramebuffer(GL_FRAMEBUFFER, 0);
  if (m_colour) e.deleteRenderbuffers(1, &m_colour);
  if (m_depthStencil) e.deleteRenderbuffers(1, &m_depthStencil);
  if (m_frameBuffer) e.deleteFramebuffers(1, &m_frameBuffer);
  m_colour = m_depthStencil = m_frameBuffer = 0;
}

bool COffscreenContext::Resize(int width, int height) {
  if (m_egl->context == EGL_NO_CONTEXT || width <= 0 || height <= 0 || !MakeCurrent()) return false;
  // Storage is not resized in place: the old objects go and new ones are built, so the picture
  // drawn so far is lost and FrameBuffer() may answer another name.
  DeleteFrameBuffer();
  m_width = width;
  m_height = height;
  return CreateFrameBuffer();
}

bool COffscreenContext::MakeCurrent() {
  if (m_egl->context == EGL_NO_CONTEXT) return false;
  // A GLX context can be current only when no EGL one is. Switching between two off-screen
  // contexts therefore skips this and keeps the GLX context put aside earlier.
  if (eglGetCurrentContext() == EGL_NO_CONTEXT) t_glxAside.PutAside();
  if (!eglMakeCurrent(m_egl->display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_egl->context)) {
    m_error = "EGL could not make the context current";
    return false;
  }
  if (m_frameBuffer) m_egl->bindFramebuffer(GL_FRAMEBUFFER, m_frameBuffer);
  NoteCurrent(nullptr);
  return true;
}

void COffscreenContext::ReleaseCurrent() {
  EGLDisplay display = Display();
  if (display != EGL_NO_DISPLAY) eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  t_glxAside.Restore();
  NoteNoneCurrent();
}

void COffscreenContext::ForgetPutAside(void* glxContext) {
  if (glxContext && t_glxAside.context == glxContext) t_glxAside = GlxBinding{};
}

bool COffscreenContext::ReadPixels(BTCImageData& out) const {
  // The context is not made current here: reading while another one is current fails.
  if (!IsValid() || eglGetCurrentContext() != m_egl->context) return false;
  glFinish();
  m_egl->bindFramebuffer(GL_READ_FRAMEBUFFER, m_frameBuffer);
  glReadBuffer(GL_COLOR_ATTACHMENT0);
  std::vector<BYTE> rows(std::size_t(m_width) * std::size_t(m_height) * 4);
  // Four bytes a pixel make each row a multiple of 4, so this alignment adds no padding: a width
  // of 3 gives rows of 12 bytes, as the size of rows assumes.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, m_width, m_height, GL_BGRA, GL_UNSIGNED_BYTE, rows.data());
  if (glGetError() != GL_NO_ERROR) return false;
  if (!out.Create(m_width, m_height, 32)) return false;
  // OpenGL's rows run bottom-up.
  const std::size_t line = std::size_t(m_width) * 4;
  // With a height of 4, picture row 0 is copied from OpenGL row 3 and picture row 3 from OpenGL
  // row 0. The target steps by GetBytesPerLine, the source by line.
  for (int y = 0; y < m_height; ++y)
    std::memcpy(out.GetBits() + std::size_t(y) * std::size_t(out.GetBytesPerLine()),
                rows.data() + std::size_t(m_height - 1 - y) * line, line);
  return true;
}

std::unique_ptr<BTCImageData> RenderOffscreenPicture(int width, int height, const std::function<void()>& draw) {
  auto image = std::make_unique<BTCImageData>();
  if (!image->Create(width, height, 24)) return nullptr;
  COffscreenContext context;
  // On failure draw is not called, and the destructor of context undoes whatever was set up.
  if (!context.Create(width, height)) return image;
  draw();
  BTCImageData drawn;
  if (context.ReadPixels(drawn) && drawn.ConvertTo24BPP()) *image = std::move(drawn);
  // Brings back the caller's GLX context. The destructor of context then makes its own current
  // once more, to delete the frame buffer, and releases it again.
  COffscreenContext::ReleaseCurrent();
  return image;
}

}  // namespace kv::gl
