#pragma once
// The imaging kit: pictures as pixel data (BTCImageData) held by an image object (BTCImageObject)
// that loads and saves them with the codecs PNG, JPEG, BMP, TIFF and GIF, and loads icons (ICO),
// PC Paintbrush (PCX) and Targa (TGA) pictures as well.
//
// Pixels are rows top-down, each row padded to a multiple of 4 bytes. 32 bits per pixel are blue,
// green, red, alpha (alpha not premultiplied); 24 bits blue, green, red; 8 bits one grey level.
#include <cstddef>
#include <memory>
#include <vector>

#include "Platform/Core/String.h"
#include "Platform/Core/Types.h"
#include "Platform/Gdi/GdiTypes.h"

class BTCImageData {
 public:
  BTCImageData() = default;

  // A black (and, at 32 bits, transparent) picture; false for sizes out of range or other depths.
  bool Create(int width, int height, int bitsPerPixel);
  bool IsLoaded() const { return m_width > 0 && m_height > 0; }
  void Destroy();

  int GetWidth() const { return m_width; }
  int GetHeight() const { return m_height; }
  int GetBitsPerPixel() const { return m_bitsPerPixel; }
  int GetBytesPerLine() const { return (m_width * m_bitsPerPixel / 8 + 3) & ~3; }
  BYTE* GetBits() { return m_bits.empty() ? nullptr : m_bits.data(); }
  const BYTE* GetBits() const { return m_bits.empty() ? nullptr : m_bits.data(); }
  std::size_t GetSize() const { return m_bits.size(); }

  // Colour of a pixel as COLORREF, and its alpha (255 below 32 bits); false outside the picture.
  bool GetColorFromPixel(int x, int y, COLORREF& color, BYTE* alpha = nullptr) const;
  bool SetPixel(int x, int y, COLORREF color, BYTE alpha = 255);
  // True when the picture has 32 bits and some pixel is not fully opaque.
  bool HasTransparency() const;

  // Converts to 8 (grey), 24 or 32 bits per pixel; alpha becomes 255 when added and is dropped
  // (the colours kept as stored) when removed.
  bool ConvertTo(int bitsPerPixel);
  bool ConvertTo24BPP() { return ConvertTo(24); }
  bool ConvertTo32BPP() { return ConvertTo(32); }
  // Resamples to the new size (bilinear; nearest when `smooth` is false).
  bool Resize(int width, int height, bool smooth = true);
  // Turns by quarter turns counter-clockwise (negative: clockwise), without resampling.
  bool Rotate90(int quarterTurns);
  // Turns counter-clockwise by any angle; the picture grows to hold the turned one and the
  // uncovered corners take the fill colour (opaque).
  bool Rotate(double degrees, COLORREF fill);
  // Turns the picture upside down (the rows in reverse order).
  void Flip();
  // Paints the pixels from (left, top) up to, not including, (right, bottom), clipped to the
  // picture, in an opaque colour.
  void Fill(int left, int top, int right, int bottom, COLORREF color);
  // 0 when both pictures have the same size, depth and pixels, else 1.
  int Compare(const BTCImageData& other) const;
  // Adds delta (-255..255) to every colour channel.
  void AdjustBrightness(int delta);
  // Each colour channel through its own curve value^(1/gamma); false, unchanged, unless all three
  // gammas are positive.
  bool AdjustGamma(double red, double green, double blue);
  // Colour channels times alpha / 255, as alpha blending expects them (32 bits only).
  void PremultiplyAlpha();

  // Copies the pixels of a bitmap of the drawing layer (as the kit takes a bitmap handle).
  static std::unique_ptr<BTCImageData> FromHandle(HBITMAP bitmap);
  // The other way: a new 32-bit bitmap of the drawing layer with these pixels (the caller owns
  // it; delete CBitmap::FromHandle); null when the picture is empty.
  HBITMAP ToHandle() const;
  // Stretches the picture into a rectangle of a device context (logical units); 32-bit pictures
  // blend through their alpha when `alpha` is set.
  bool StretchToDC(CDC& dc, const RECT& rect, bool alpha) const;

 private:
  const BYTE* PixelAddress(int x, int y) const {
    return m_bits.data() + std::size_t(y) * std::size_t(GetBytesPerLine()) + std::size_t(x) * std::size_t(m_bitsPerPixel / 8);
  }
  // Every pixel as blue, green, red, alpha, and back.
  std::vector<BYTE> ToBgra() const;
  void FromBgra(const std::vector<BYTE>& bgra, int width, int height, int bitsPerPixel);

  int m_width = 0;
  int m_height = 0;
  int m_bitsPerPixel = 24;
  std::vector<BYTE> m_bits;
};

// Codec ids: the kit's codec numbers by file kind.
enum BTCCodecId : int { BTCODEC_UNKNOWN = 0, BTCODEC_BMP = 1, BTCODEC_PNG = 2, BTCODEC_JPEG = 3, BTCODEC_TIFF = 4, BTCODEC_GIF = 5 };

class BTCImageObject {
 public:
  BTCImageObject();
  ~BTCImageObject();

  // Decodes a file (the codec from the contents), or a block of bytes; false when it cannot.
  bool Load(const CString& path);
  bool LoadFromMemory(const void* bytes, std::size_t size);
  // Encodes with the codec (BTCODEC_*); `quality` 1-100 for JPEG. 32-bit pictures keep alpha in
  // PNG and TIFF; JPEG, BMP and GIF store colour only.
  bool Save(const CString& path, int codec, int quality = 90) const;
  bool SaveToMemory(std::vector<BYTE>& bytes, int codec, int quality = 90) const;
  // The codec for an extension without its dot ("png", "jpg", "jpeg", "bmp", "tif", "tiff", "gif").
  static int GetCodecIdFromExtension(const CString& extension);
  // The codec whose files start as these bytes do; BTCODEC_UNKNOWN for any other contents.
  static int GetCodecIdFromContents(const void* bytes, std::size_t size);

  BTCImageData* GetObjectDataPtr() { return m_data.get(); }
  const BTCImageData* GetObjectDataPtr() const { return m_data.get(); }
  // Takes the pixel data over (the object owns it from now on).
  void Attach(std::unique_ptr<BTCImageData> data);

 private:
  std::unique_ptr<BTCImageData> m_data;
};
