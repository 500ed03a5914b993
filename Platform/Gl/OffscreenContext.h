#pragma once
// An OpenGL context without a window: EGL on Mesa's surfaceless platform through GLVND (the same
// loader the toolkit's GLX canvas uses, so both kinds of context live in one process), drawing
// into a frame buffer object of the requested size with colour, depth and stencil.
#include <functional>
#include <memory>

#include "Platform/Gl/Wgl.h"

class BTCImageData;

namespace kv::gl {

class COffscreenContext : public CRenderingContext {
 public:
  COffscreenContext();
  ~COffscreenContext() override;
  COffscreenContext(const COffscreenContext&) = delete;
  COffscreenContext& operator=(const COffscreenContext&) = delete;

  // Creates the context and its frame buffer and makes it current; pixelFormat 0 picks the first
  // format with 8-bit colour, depth and stencil. False, with a reason in LastError(), on failure.
  bool Create(int width, int height, int pixelFormat = 0);
  bool Resize(int width, int height);
  // Making it current puts aside a GLX context current on the thread; releasing brings it back.
  bool MakeCurrent();
  static void ReleaseCurrent();
  // A GLX context that goes while put aside is not brought back.
  static void ForgetPutAside(void* glxContext);
  bool IsValid() const;
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  const char* LastError() const { return m_error; }
  bool Activate() override { return MakeCurrent(); }
  const char* Error() const override { return m_error; }
  unsigned DefaultFrameBuffer() const override { return m_frameBuffer; }
  // The frame buffer the context draws into (rebind it after drawing into another one).
  unsigned FrameBuffer() const { return m_frameBuffer; }

  // Reads the frame buffer back as a 32-bit picture, top row first; glFinish first.
  bool ReadPixels(BTCImageData& out) const;

 private:
  bool CreateFrameBuffer();
  void DeleteFrameBuffer();

  struct Egl;
  std::unique_ptr<Egl> m_egl;
  unsigned m_frameBuffer = 0, m_colour = 0, m_depthStencil = 0;
  int m_width = 0, m_height = 0;
  const char* m_error = "";
};

// Draws into a window-less context of the given size and reads it back as a 24-bit picture. Null
// when no picture of that size can be made; a blank picture when no context can be had.
std::unique_ptr<BTCImageData> RenderOffscreenPicture(int width, int height, const std::function<void()>& draw);

}  // namespace kv::gl
