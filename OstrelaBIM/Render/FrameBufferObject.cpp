/*
 * Builds off-screen storage for drawing and reads its pixels back into memory. Prepare makes the
 * renderbuffers, and on request a depth and a noise texture, then leaves the window's buffer
 * bound, so the caller binds this one to draw. The reading methods share BindForReading, which
 * selects this buffer or a resolved copy, or leaves the binding alone when there is no buffer. The
 * GL names belong to a context, which must be current whenever they are made, used or released, so
 * also in the destructor.
 */
#include "OstrelaBIM/Render/FrameBufferObject.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "OstrelaBIM/Geometry/Random15.h"
#include "OstrelaBIM/Render/FrameBufferEntryPoints.h"
#include "OstrelaBIM/Render/GlCapabilities.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Gl/Wgl.h"

namespace {

// Gates the use of Gl(): before the loader has succeeded its pointers may be null, and a call
// through one would crash.
bool Available() { return GlCapabilities().FrameBufferAvailable; }
const CFrameBufferEntryPoints& Gl() { return FrameBufferEntryPoints(); }

// The window's frame buffer, or the one an off-screen context draws into instead.
void BindWindowFrameBuffer() {
  FrameBufferEntryPoints().BindFramebuffer(GL_FRAMEBUFFER, kv::gl::CurrentDefaultFrameBuffer());
}

void UnbindTextures() {
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
}

}  // namespace

CFrameBufferObject::~CFrameBufferObject() { Release(); }

bool CFrameBufferObject::Prepare(int width, int height, int drawBuffers, int flags) {
  if (!Available() || width <= 0 || height <= 0) return false;
  if (m_frameBuffer) {
    // Size alone decides: the draw buffers and flags of this call are not looked at when the
    // storage is kept, and nothing is bound.
    if (width == m_width && height == m_height) return true;
    Release();
  }
  // The flag is a wish: without driver support the buffer quietly becomes single-sampled, which
  // IsMultisampled() then tells.
  m_multisampled = (flags & kMultisampled) && GlCapabilities().MultisampleFrameBuffer;
  m_textureTarget = m_multisampled ? GL_TEXTURE_2D_MULTISAMPLE : GL_TEXTURE_2D;
  if (m_multisampled) glEnable(GL_MULTISAMPLE);
  const int samples = GlCapabilities().FrameBufferSamples;
  Gl().GenFramebuffers(1, &m_frameBuffer);
  Gl().BindFramebuffer(GL_FRAMEBUFFER, m_frameBuffer);
  auto storage = [&](GLuint& name, GLenum format, GLenum attachment) {
    Gl().GenRenderbuffers(1, &name);
    Gl().BindRenderbuffer(GL_RENDERBUFFER, name);
    // Colour and depth-stencil get the same sample count and size, because GL calls a buffer with
    // differing sample counts incomplete.
    if (m_multisampled) Gl().RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    else Gl().RenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    Gl().FramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, name);
  };
  storage(m_colour, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  storage(m_depthStencil, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
  Gl().BindRenderbuffer(GL_RENDERBUFFER, 0);
  if ((flags & kDepthTexture) && !m_multisampled) {
    glGenTextures(1, &m_depthTexture);
    glBindTexture(GL_TEXTURE_2D, m_depthTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // A shader or fixed-function lookup then gets the depth in all four components.
    glTexParameteri(GL_TEXTURE_2D, GL_DEPTH_TEXTURE_MODE, GL_INTENSITY);
    // Depth and stencil in the one texture: a depth texture beside a depth-stencil renderbuffer
    // leaves the buffer incomplete on drivers that want both parts in one image.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, width, height, 0, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8,
                 nullptr);
    // This takes the attachment point over from the depth-stencil renderbuffer, which stays
    // allocated but detached until Release.
    Gl().FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, m_depthTexture, 0);
  }
  // Held to 1..4, the size of m_drawBuffers: 0 gives 1 and 7 gives 4.
  const int count = std::min(std::max(drawBuffers, 1), 4);
  for (int k = 0; k < 4; ++k) m_drawBuffers[std::size_t(k)] = GLenum(GL_COLOR_ATTACHMENT0 + k);
  Gl().DrawBuffers(count, m_drawBuffers.data());
  m_width = width;
  m_height = height;
  // An incomplete buffer would draw nowhere: give it up so the caller takes its fallback.
  if (Gl().CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    // Bound before the delete: deleting a bound frame buffer makes GL fall back to buffer 0, which
    // is not the right one for an off-screen context with its own default.
    BindWindowFrameBuffer();
    Release();
    return false;
  }
  if (flags & kNoiseTexture) CreateNoiseTexture();
  // New storage has undefined contents. The clear acts on the bound buffer, so it must come before
  // the window's buffer is bound again.
  glClear(GL_DEPTH_BUFFER_BIT);
  BindWindowFrameBuffer();
  UnbindTextures();
  return true;
}

void CFrameBufferObject::CreateNoiseTexture() {
  // Random unit directions in the plane, one per texel of a 4 x 4 texture.
  float texels[16][3];
  for (auto& texel : texels) {
    double u = 2 * RandomUnit15() - 1, v = 2 * RandomUnit15() - 1;
    const double length = std::hypot(u, v);
    // Scales the vector to length 1: (0.3, 0.4) has length 0.5 and becomes (0.6, 0.8). A vector of
    // almost no length has no direction and is stored as it is, which avoids dividing by zero.
    if (length > 1e-8 || length < -1e-8) {
      u /= length;
      v /= length;
    }
    texel[0] = float(u);
    texel[1] = float(v);
    texel[2] = 0;
  }
  glGenTextures(1, &m_noiseTexture);
  glBindTexture(GL_TEXTURE_2D, m_noiseTexture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 4, 4, 0, GL_RGB, GL_FLOAT, texels);
}

void CFrameBufferObject::Release() {
  if (Available()) {
    if (m_frameBuffer) Gl().DeleteFramebuffers(1, &m_frameBuffer);
    for (GLuint* buffer : {&m_colour, &m_depthStencil})
      if (*buffer) Gl().DeleteRenderbuffers(1, buffer);
  }
  for (GLuint& texture : m_colourTextures)
    if (texture) glDeleteTextures(1, &texture);
  for (GLuint* texture : {&m_depthTexture, &m_noiseTexture})
    if (*texture) glDeleteTextures(1, texture);
  // The copy's own destructor releases its GL names, so the context must still be current here.
  m_resolve.reset();
  m_frameBuffer = m_colour = m_depthStencil = m_depthTexture = m_noiseTexture = 0;
  m_colourTextures = {};
  m_multisampled = false;
  m_textureTarget = GL_TEXTURE_2D;
  m_width = m_height = 0;
}

void CFrameBufferObject::Unbind() {
  glClear(GL_DEPTH_BUFFER_BIT);
  if (Available()) BindWindowFrameBuffer();
  UnbindTextures();
}

// Without a frame buffer the binding stays untouched, and the callers read what is bound, within
// the current viewport. Otherwise the chosen buffer is still bound on return; Unbind goes back to
// the window's.
void CFrameBufferObject::BindForReading(int attachment) {
  if (!Available() || !m_frameBuffer) return;
  GLuint source = m_frameBuffer;
  if (m_multisampled) {
    // Made at the first read and kept; later calls to Prepare return at once while the size is
    // unchanged. Its flags are 0, so the copy is single-sampled and never needs a copy itself.
    if (!m_resolve) m_resolve = std::make_unique<CFrameBufferObject>();
    m_resolve->Prepare(m_width, m_height, 1, 0);
    // Both bindings are set after Prepare, which leaves the window's buffer bound when it builds.
    // glReadPixels cannot read a multisampled buffer, so the blit merges the samples first; it
    // needs equal rectangles for that.
    Gl().BindFramebuffer(GL_READ_FRAMEBUFFER, m_frameBuffer);
    Gl().BindFramebuffer(GL_DRAW_FRAMEBUFFER, m_resolve->m_frameBuffer);
    Gl().BlitFramebuffer(0, 0, m_width, m_height, 0, 0, m_width, m_height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    source = m_resolve->m_frameBuffer;
    // The copy has one colour attachment, so the caller's number no longer applies.
    attachment = 0;
  }
  Gl().BindFramebuffer(GL_FRAMEBUFFER, source);
  glReadBuffer(GLenum(GL_COLOR_ATTACHMENT0 + attachment));
}

// The bitmap is left as it was when the pixel memory cannot be had. Once the pixels are read its
// old object is deleted, and null is also returned if creating the new one fails.
CBitmap* CFrameBufferObject::GetBitmap(int attachment, CBitmap& bitmap) {
  BindForReading(attachment);
  GLint viewport[4] = {0, 0, m_width, m_height};
  if (!m_frameBuffer) glGetIntegerv(GL_VIEWPORT, viewport);
  const int width = viewport[2], height = viewport[3];
  // Four bytes a pixel keep each row a multiple of 4, so the pack alignment adds no padding: 101
  // pixels take 404 bytes.
  const std::size_t row = std::size_t(width) * 4;
  std::vector<unsigned char> pixels;
  try {
    pixels.resize(row * std::size_t(height));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(viewport[0], viewport[1], width, height, GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
  // GL reads the bottom row first.
  for (int y = 0; y < height / 2; ++y)
    std::swap_ranges(pixels.begin() + std::ptrdiff_t(row * std::size_t(y)),
                     pixels.begin() + std::ptrdiff_t(row * std::size_t(y + 1)),
                     pixels.begin() + std::ptrdiff_t(row * std::size_t(height - 1 - y)));
  bitmap.DeleteObject();
  // CreateBitmap copies the bits, so the vector may go at return.
  if (!bitmap.CreateBitmap(width, height, 1, 32, pixels.data())) return nullptr;
  return &bitmap;
}

bool CFrameBufferObject::ReadPicture(int attachment, BTCImageData& picture) {
  BindForReading(attachment);
  GLint viewport[4] = {0, 0, m_width, m_height};
  if (!m_frameBuffer) glGetIntegerv(GL_VIEWPORT, viewport);
  if (!picture.Create(viewport[2], viewport[3], 24)) return false;
  // Rows of 24-bit pixels are padded to 4 bytes, as in a device-independent bitmap: 5 pixels are
  // 15 bytes and take 16.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(viewport[0], viewport[1], viewport[2], viewport[3], GL_BGR, GL_UNSIGNED_BYTE, picture.GetBits());
  // GL reads the bottom row first.
  picture.Flip();
  return true;
}

// Takes y as GL counts it, from the bottom row up, unlike the two picture readers, which turn the
// rows over.
int CFrameBufferObject::ReadPixel(int attachment, int x, int y, unsigned char rgba[4]) {
  BindForReading(attachment);
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  return 1;
}
