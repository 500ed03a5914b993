#pragma once
// Windows that OpenGL paints on the screen: a wxGLCanvas (GLX) behind the window, made with the
// pixel format set on the window's device context, and rendering contexts on it that the WGL calls
// make current beside the off-screen ones.
#include <memory>

#include "Platform/Gl/PixelFormat.h"
#include "Platform/Gl/Wgl.h"
#include "Platform/Ui/Peer.h"

class CWnd;

namespace kv::gl {

// The window's device context for OpenGL, a device context of the screen: one per window, never
// given to another, so a pixel format set on it stays the window's.
HDC GetCanvasDC(HWND window);
// Whether the screen can show a canvas of the format with that many samples (0 for none).
bool IsCanvasFormatSupported(const PIXELFORMATDESCRIPTOR& format, int samples);
// The peer of a window that OpenGL paints: a canvas of the format set on the window's device
// context that sends the window WM_PAINT and its input. Null without the toolkit, a parent peer or
// a format.
std::unique_ptr<WindowPeer> CreateCanvasPeer(CWnd& window, WindowPeer* parent);
// wglCreateContext: a context on the canvas behind the device context; null without one. Given
// another canvas context, the two share their display lists and textures (wglShareLists).
std::unique_ptr<CRenderingContext> CreateCanvasContext(HDC dc, const CRenderingContext* shareLists = nullptr);
// Shows the back buffer of the canvas behind the device context; FALSE without one.
BOOL SwapBuffers(HDC dc);

}  // namespace kv::gl
