#pragma once
// One off-screen frame buffer with its colour and depth-stencil storage, multisampled when the
// driver can, read back into a bitmap (through a single-sample resolve copy when multisampled).
// Does nothing while the frame-buffer entry points are missing; callers then draw and read the
// window's own buffer.
#include <array>
#include <memory>

class BTCImageData;
class CBitmap;

class CFrameBufferObject {
 public:
  static constexpr int kMultisampled = 0x1, kDepthTexture = 0x2, kNoiseTexture = 0x4;

  CFrameBufferObject() = default;
  virtual ~CFrameBufferObject();
  CFrameBufferObject(const CFrameBufferObject&) = delete;
  CFrameBufferObject& operator=(const CFrameBufferObject&) = delete;

  // Storage of this size, kept when it already has it. Left unbound. False when there is no
  // frame buffer to draw into (no support, or the driver found it incomplete: then released).
  bool Prepare(int width, int height, int drawBuffers, int flags);
  // The attachment's pixels, top row first, as a 32-bit bitmap; null when memory ran out.
  CBitmap* GetBitmap(int attachment, CBitmap& bitmap);
  // The attachment's pixels as a 24-bit picture, top row first, read straight into it; false
  // when memory ran out.
  bool ReadPicture(int attachment, BTCImageData& picture);
  int ReadPixel(int attachment, int x, int y, unsigned char rgba[4]);
  void Release();
  // Clears the bound buffer's depth, then binds the window's buffer and no texture.
  void Unbind();

  unsigned FrameBuffer() const { return m_frameBuffer; }
  bool IsMultisampled() const { return m_multisampled; }
  int Width() const { return m_width; }
  int Height() const { return m_height; }

 private:
  // Binds the buffer to read from: this one, or the resolve copy of a multisampled one.
  void BindForReading(int attachment);
  void CreateNoiseTexture();

  unsigned m_frameBuffer = 0;
  bool m_multisampled = false;
  std::unique_ptr<CFrameBufferObject> m_resolve;
  unsigned m_textureTarget = 0x0DE1;  // GL_TEXTURE_2D
  int m_width = 0, m_height = 0;
  unsigned m_depthStencil = 0, m_colour = 0;
  std::array<unsigned, 4> m_drawBuffers{};
  std::array<unsigned, 4> m_colourTextures{};
  unsigned m_depthTexture = 0, m_noiseTexture = 0;
};
