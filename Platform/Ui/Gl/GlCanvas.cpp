#include "Platform/Ui/Gl/GlCanvas.h"

#include <dlfcn.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include <wx/glcanvas.h>

#include "Platform/Gdi/DC.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/Window.h"
#include "Platform/Ui/WxPeer.h"

// Last: X's headers define macros (None, Bool, Status) that clash with the toolkit's names.
#include <GL/glx.h>

namespace kv::gl {
namespace {

class CCanvas;

struct CanvasTable {
  std::mutex mutex;
  // Kept for the process's life, so a handle is never given to another window.
  std::map<HWND, std::unique_ptr<CDC>> dcs;
  std::map<HDC, CCanvas*> canvases;
};

CanvasTable& Table() {
  static CanvasTable table;
  return table;
}

CCanvas* CanvasOf(HDC dc) {
  std::lock_guard lock(Table().mutex);
  const auto found = Table().canvases.find(dc);
  return found == Table().canvases.end() ? nullptr : found->second;
}

wxGLAttributes CanvasAttributes(const PIXELFORMATDESCRIPTOR& format, int samples) {
  wxGLAttributes attributes;
  attributes.PlatformDefaults().RGBA().MinRGBA(format.cRedBits, format.cGreenBits, format.cBlueBits, 0);
  // The screen's visuals stop at 24 depth bits.
  attributes.Depth(std::min<int>(format.cDepthBits, 24)).Stencil(format.cStencilBits);
  if (format.dwFlags & PFD_DOUBLEBUFFER) attributes.DoubleBuffer();
  if (samples > 0) attributes.SampleBuffers(1).Samplers(samples);
  attributes.EndList();
  return attributes;
}

// The canvas sends its paints to the window; the window paints with OpenGL, so nothing is erased.
class CCanvas : public wxGLCanvas {
 public:
  CCanvas(wxWindow* parent, const wxGLAttributes& attributes, const CRect& r, HDC dc, HWND hwnd)
      : wxGLCanvas(parent, attributes, wxID_ANY, wxPoint(r.left, r.top), wxSize(r.Width(), r.Height())),
        m_dc(dc),
        m_hwnd(hwnd) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
      wxPaintDC paint(this);
      Guarded([&] {
        if (IsWindow(m_hwnd)) ::SendMessage(m_hwnd, WM_PAINT, 0, 0);
      });
    });
    std::lock_guard lock(Table().mutex);
    Table().canvases[m_dc] = this;
  }
  ~CCanvas() override {
    std::lock_guard lock(Table().mutex);
    Table().canvases.erase(m_dc);
  }

 private:
  HDC m_dc;
  HWND m_hwnd;
};

class CCanvasPeer : public WxPeer {
 public:
  CCanvasPeer(HWND hwnd, CCanvas* canvas) : WxPeer(hwnd, canvas, false) { ForwardInput(canvas, this); }
  void Refresh() override { m_widget->Refresh(false); }
};

class CCanvasContext : public CRenderingContext {
 public:
  CCanvasContext(CCanvas* canvas, HDC dc, const CCanvasContext* shareLists)
      : m_context(canvas, shareLists ? &shareLists->m_context : nullptr), m_dc(dc) {}
  ~CCanvasContext() override {
    // The toolkit's context does not release itself when it goes, nor leaves the off-screen
    // context's keeping.
    ReleaseGlx();
    COffscreenContext::ForgetPutAside(m_glx);
  }
  bool Activate() override {
    CCanvas* canvas = CanvasOf(m_dc);
    if (!canvas || !m_context.IsOK()) {
      m_error = "the window of the context is gone";
      return false;
    }
    // GLVND keeps one API current per thread: an off-screen EGL context steps aside first.
    COffscreenContext::ReleaseCurrent();
    if (!m_context.SetCurrent(*canvas)) {
      m_error = "GLX could not make the context current";
      return false;
    }
    m_glx = glXGetCurrentContext();
    NoteCurrent(m_dc);
    return true;
  }
  void Deactivate() override {
    ReleaseGlx();
    NoteNoneCurrent();
  }
  const char* Error() const override { return m_error; }

 private:
  void ReleaseGlx() {
    if (m_glx && glXGetCurrentContext() == m_glx) glXMakeCurrent(glXGetCurrentDisplay(), 0, nullptr);
  }

  wxGLContext m_context;
  HDC m_dc;
  GLXContext m_glx = nullptr;
  const char* m_error = "";
};

}  // namespace

HDC GetCanvasDC(HWND window) {
  if (!IsWindow(window)) return nullptr;
  CanvasTable& table = Table();
  std::lock_guard lock(table.mutex);
  std::unique_ptr<CDC>& dc = table.dcs[window];
  // A device context of the screen with no surface of its own: OpenGL draws on the canvas.
  if (!dc) dc = std::make_unique<CDC>();
  return reinterpret_cast<HDC>(dc.get());
}

bool IsCanvasFormatSupported(const PIXELFORMATDESCRIPTOR& format, int samples) {
  return wxGLCanvas::IsDisplaySupported(CanvasAttributes(format, samples));
}

std::unique_ptr<WindowPeer> CreateCanvasPeer(CWnd& window, WindowPeer* parent) {
  if (!ToolkitRunning() || !parent) return nullptr;
  const HDC dc = GetCanvasDC(window.GetSafeHwnd());
  const int index = GetPixelFormat(dc);
  PIXELFORMATDESCRIPTOR format{};
  if (!index || !DescribePixelFormat(dc, index, sizeof format, &format)) return nullptr;
  const wxGLAttributes attributes = CanvasAttributes(format, PixelFormatSamples(index));
  if (!wxGLCanvas::IsDisplaySupported(attributes)) return nullptr;
  const WindowRecord* record = FindRecord(window.GetSafeHwnd());
  auto* canvas = new CCanvas(parent->Widget(), attributes, record ? record->rect : CRect(), dc, window.GetSafeHwnd());
  // A context is made current on the canvas's X window while the window is created, before it is
  // first shown: the widget gets its X window now (GTK's own call, in the library the toolkit
  // loaded).
  using Realize = void (*)(void*);
  if (auto realize = reinterpret_cast<Realize>(dlsym(RTLD_DEFAULT, "gtk_widget_realize"))) realize(canvas->GetHandle());
  return std::make_unique<CCanvasPeer>(window.GetSafeHwnd(), canvas);
}

std::unique_ptr<CRenderingContext> CreateCanvasContext(HDC dc, const CRenderingContext* shareLists) {
  CCanvas* canvas = CanvasOf(dc);
  if (!canvas) return nullptr;
  return std::make_unique<CCanvasContext>(canvas, dc, dynamic_cast<const CCanvasContext*>(shareLists));
}

BOOL SwapBuffers(HDC dc) {
  CCanvas* canvas = CanvasOf(dc);
  return canvas && canvas->SwapBuffers();
}

}  // namespace kv::gl
