/*
 * Keeps a picture as one block of padded rows and edits it in place or through a working copy.
 * Changes of size, depth or orientation expand the picture with ToBgra to four bytes a pixel,
 * compute the result there and hand it to FromBgra, which rebuilds the storage at the wanted
 * depth, so their loops need no case for each depth. Flip, Fill and the brightness, gamma and
 * premultiply steps work on the stored rows directly. FromHandle, ToHandle and StretchToDC
 * exchange pixels with the drawing layer, which wants colours premultiplied where the storage
 * normally holds them straight.
 */
#include "Platform/Imaging/ImageData.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <cairo.h>

#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiData.h"
#include "Platform/Gdi/Premultiply.h"

namespace {

// At this limit a 32-bit row is 262140 bytes, so the int arithmetic in GetBytesPerLine cannot
// overflow.
constexpr int kMaxSide = 65535;
// A picture larger than this (a gigabyte of pixels) is refused rather than allocated.
constexpr std::size_t kMaxBytes = std::size_t(1) << 30;
constexpr double kPi = 3.141592653589793;

// Clamping comes before the narrowing, since a value such as 260 would otherwise wrap round to 4.
BYTE Clamp(double v) { return BYTE(std::lround(std::clamp(v, 0.0, 255.0))); }

// Every pixel as blue, green, red, alpha into out (4 bytes a pixel, rows without padding).
void CopyBgra(const BTCImageData& data, BYTE* out) {
  const int width = data.GetWidth(), bits = data.GetBitsPerPixel();
  for (int y = 0; y < data.GetHeight(); ++y) {
    // Each row is addressed afresh because of its padding: five pixels at 24 bits use 15 bytes of
    // a 16-byte row.
    const BYTE* p = data.GetBits() + std::size_t(y) * std::size_t(data.GetBytesPerLine());
    if (bits == 32) {
      // A 32-bit row has no padding and already has the wanted channel order, so it is copied
      // whole.
      std::memcpy(out, p, std::size_t(width) * 4);
      out += std::size_t(width) * 4;
      continue;
    }
    for (int x = 0; x < width; ++x, out += 4) {
      if (bits == 8) {
        out[0] = out[1] = out[2] = p[x];
      } else {
        out[0] = p[3 * x];
        out[1] = p[3 * x + 1];
        out[2] = p[3 * x + 2];
      }
      out[3] = 255;
    }
  }
}

}  // namespace

// All checks run before any member changes, so a refused call leaves the present picture as it
// was.
bool BTCImageData::Create(int width, int height, int bitsPerPixel) {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;
  if (bitsPerPixel != 8 && bitsPerPixel != 24 && bitsPerPixel != 32) return false;
  // Rounds the row up to a multiple of 4: width 5 at 24 bits gives 15, plus 3 is 18, masked to 16.
  const std::size_t line = (std::size_t(width) * std::size_t(bitsPerPixel) / 8 + 3) & ~std::size_t(3);
  if (line * std::size_t(height) > kMaxBytes) return false;
  m_width = width;
  m_height = height;
  m_bitsPerPixel = bitsPerPixel;
  // The size members must be set by now, because GetBytesPerLine reads them. assign also zeroes
  // storage left from an earlier picture.
  m_bits.assign(std::size_t(GetBytesPerLine()) * std::size_t(height), 0);
  return true;
}

void BTCImageData::Destroy() {
  m_width = m_height = 0;
  m_bits.clear();
}

// Outside the picture, color and alpha are left untouched, so callers must look at the result
// first.
bool BTCImageData::GetColorFromPixel(int x, int y, COLORREF& color, BYTE* alpha) const {
  if (!IsLoaded() || x < 0 || y < 0 || x >= m_width || y >= m_height) return false;
  const BYTE* p = PixelAddress(x, y);
  if (m_bitsPerPixel == 8) color = RGB(p[0], p[0], p[0]);
  else color = RGB(p[2], p[1], p[0]);
  if (alpha) *alpha = m_bitsPerPixel == 32 ? p[3] : 255;
  return true;
}

bool BTCImageData::SetPixel(int x, int y, COLORREF color, BYTE alpha) {
  if (!IsLoaded() || x < 0 || y < 0 || x >= m_width || y >= m_height) return false;
  BYTE* p = const_cast<BYTE*>(PixelAddress(x, y));
  if (m_bitsPerPixel == 8) {
    // The weights add up to 1000 and the 500 rounds to nearest: pure red gives (255 * 299 + 500) /
    // 1000 = 76. Equal channels come back unchanged, so grey survives a trip through ToBgra and
    // FromBgra.
    p[0] = BYTE((GetRValue(color) * 299 + GetGValue(color) * 587 + GetBValue(color) * 114 + 500) / 1000);
    return true;
  }
  p[0] = GetBValue(color);
  p[1] = GetGValue(color);
  p[2] = GetRValue(color);
  if (m_bitsPerPixel == 32) p[3] = alpha;
  return true;
}

bool BTCImageData::HasTransparency() const {
  if (m_bitsPerPixel != 32) return false;
  for (int y = 0; y < m_height; ++y)
    for (int x = 0; x < m_width; ++x)
      if (PixelAddress(x, y)[3] != 255) return true;
  return false;
}

std::vector<BYTE> BTCImageData::ToBgra() const {
  std::vector<BYTE> out(std::size_t(m_width) * std::size_t(m_height) * 4);
  CopyBgra(*this, out.data());
  return out;
}

// bgra must hold width * height * 4 bytes and must not be this picture's own storage, which Create
// overwrites. Create comes first because PixelAddress depends on the new width and depth.
void BTCImageData::FromBgra(const std::vector<BYTE>& bgra, int width, int height, int bitsPerPixel) {
  Create(width, height, bitsPerPixel);
  const BYTE* in = bgra.data();
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x, in += 4) {
      BYTE* p = const_cast<BYTE*>(PixelAddress(x, y));
      if (bitsPerPixel == 8) {
        p[0] = BYTE((in[2] * 299 + in[1] * 587 + in[0] * 114 + 500) / 1000);
      } else {
        std::memcpy(p, in, 3);
        if (bitsPerPixel == 32) p[3] = in[3];
      }
    }
}

bool BTCImageData::ConvertTo(int bitsPerPixel) {
  if (!IsLoaded() || (bitsPerPixel != 8 && bitsPerPixel != 24 && bitsPerPixel != 32)) return false;
  if (bitsPerPixel == m_bitsPerPixel) return true;
  // ToBgra has finished its copy before FromBgra starts, and the sizes are passed by value, so
  // rebuilding the storage does not disturb the input.
  FromBgra(ToBgra(), m_width, m_height, bitsPerPixel);
  return true;
}

bool BTCImageData::Resize(int width, int height, bool smooth) {
  if (!IsLoaded() || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;
  const std::vector<BYTE> source = ToBgra();
  std::vector<BYTE> out(std::size_t(width) * std::size_t(height) * 4);
  const double sx = double(m_width) / width, sy = double(m_height) / height;
  // Reads one channel of the copy, repeating the border pixel for coordinates beyond the edge. It
  // uses m_width and m_height, so FromBgra may replace them only after the loops.
  auto at = [&](int x, int y, int c) {
    x = std::clamp(x, 0, m_width - 1);
    y = std::clamp(y, 0, m_height - 1);
    return double(source[(std::size_t(y) * std::size_t(m_width) + std::size_t(x)) * 4 + std::size_t(c)]);
  };
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      BYTE* o = &out[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
      // Maps pixel centres, not corners: shrinking width 4 to 2, target 0 gives 0.5 * 2 - 0.5 =
      // 0.5, halfway between source pixels 0 and 1.
      const double fx = (x + 0.5) * sx - 0.5, fy = (y + 0.5) * sy - 0.5;
      if (!smooth) {
        for (int c = 0; c < 4; ++c) o[c] = BYTE(at(int((x + 0.5) * sx), int((y + 0.5) * sy), c));
        continue;
      }
      // floor matters for the negative positions at the left and top edges. Enlarging width 2 to
      // 4, target 0 gives -0.25, so x0 is -1 and tx 0.75, and both neighbours clamp to pixel 0; a
      // plain cast would give x0 = 0 and a negative weight.
      const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
      const double tx = fx - x0, ty = fy - y0;
      for (int c = 0; c < 4; ++c) {
        const double top = at(x0, y0, c) * (1 - tx) + at(x0 + 1, y0, c) * tx;
        const double bottom = at(x0, y0 + 1, c) * (1 - tx) + at(x0 + 1, y0 + 1, c) * tx;
        // The weights lie between 0 and 1 and add up to 1, so the mix stays within 0 to 255 and
        // needs no clamping.
        o[c] = BYTE(std::lround(top * (1 - ty) + bottom * ty));
      }
    }
  FromBgra(out, width, height, m_bitsPerPixel);
  return true;
}

bool BTCImageData::Rotate90(int quarterTurns) {
  if (!IsLoaded()) return false;
  // Brings any count into 0 to 3, negative ones included: -1 becomes 3, as one clockwise turn
  // equals three counter-clockwise.
  const int turns = ((quarterTurns % 4) + 4) % 4;
  if (turns == 0) return true;
  const std::vector<BYTE> source = ToBgra();
  const int width = turns == 2 ? m_width : m_height, height = turns == 2 ? m_height : m_width;
  std::vector<BYTE> out(source.size());
  for (int y = 0; y < m_height; ++y)
    for (int x = 0; x < m_width; ++x) {
      // Counter-clockwise: the top row becomes the left column, read from the bottom up.
      int nx = 0, ny = 0;
      // In a picture 3 wide and 2 high, pixel (0, 0) goes to (0, 2), the bottom left, for one
      // turn, and to (1, 0), the top right, for three.
      if (turns == 1) { nx = y; ny = m_width - 1 - x; }
      else if (turns == 2) { nx = m_width - 1 - x; ny = m_height - 1 - y; }
      else { nx = m_height - 1 - y; ny = x; }
      std::memcpy(&out[(std::size_t(ny) * std::size_t(width) + std::size_t(nx)) * 4],
                  &source[(std::size_t(y) * std::size_t(m_width) + std::size_t(x)) * 4], 4);
    }
  FromBgra(out, width, height, m_bitsPerPixel);
  return true;
}

bool BTCImageData::Rotate(double degrees, COLORREF fill) {
  if (!IsLoaded()) return false;
  const double turns = degrees / 90.0;
  // Angles within rounding error of a quarter turn take the exact path, which moves pixels without
  // resampling and adds no border.
  if (std::fabs(turns - std::round(turns)) < 1e-9) return Rotate90(int(std::lround(turns)));
  const double a = degrees * kPi / 180.0, c = std::cos(a), s = std::sin(a);
  // The size of the box round the turned picture: 100 by 100 at 45 degrees needs 141.42, so 142.
  // Taking off 1e-9 keeps rounding error from adding an empty column or row.
  const int width = int(std::ceil(std::fabs(m_width * c) + std::fabs(m_height * s) - 1e-9));
  const int height = int(std::ceil(std::fabs(m_width * s) + std::fabs(m_height * c) - 1e-9));
  if (width > kMaxSide || height > kMaxSide) return false;
  const std::vector<BYTE> source = ToBgra();
  std::vector<BYTE> out(std::size_t(width) * std::size_t(height) * 4);
  const BYTE fillPixel[4] = {GetBValue(fill), GetGValue(fill), GetRValue(fill), 255};
  const double cx = m_width / 2.0, cy = m_height / 2.0, ncx = width / 2.0, ncy = height / 2.0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Counter-clockwise on screen (y down): map each target pixel back into the source.
      const double dx = x + 0.5 - ncx, dy = y + 0.5 - ncy;
      // Going from target to source gives every target pixel exactly one value; turning source
      // pixels forward would leave holes.
      const double sxf = c * dx - s * dy + cx, syf = s * dx + c * dy + cy;
      BYTE* o = &out[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
      // floor keeps -0.3 outside the picture, where a cast would make it 0 and draw the edge pixel
      // over the fill.
      const int px = int(std::floor(sxf)), py = int(std::floor(syf));
      if (px < 0 || py < 0 || px >= m_width || py >= m_height) std::memcpy(o, fillPixel, 4);
      else std::memcpy(o, &source[(std::size_t(py) * std::size_t(m_width) + std::size_t(px)) * 4], 4);
    }
  FromBgra(out, width, height, m_bitsPerPixel);
  return true;
}

void BTCImageData::Flip() {
  const std::size_t line = std::size_t(GetBytesPerLine());
  // Swaps whole rows from both ends inwards; with an odd height the middle row stays, and an empty
  // picture runs no step.
  for (int top = 0, bottom = m_height - 1; top < bottom; ++top, --bottom)
    std::swap_ranges(m_bits.begin() + std::ptrdiff_t(line * top), m_bits.begin() + std::ptrdiff_t(line * (top + 1)),
                     m_bits.begin() + std::ptrdiff_t(line * bottom));
}

void BTCImageData::Fill(int left, int top, int right, int bottom, COLORREF color) {
  // After clipping, a rectangle that is reversed or wholly outside has no pixels left and the
  // loops do nothing.
  left = std::max(left, 0), top = std::max(top, 0);
  right = std::min(right, m_width), bottom = std::min(bottom, m_height);
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) SetPixel(x, y, color);
}

int BTCImageData::Compare(const BTCImageData& other) const {
  // Row padding is compared too. Create zeroes it, so code writing through GetBits must leave it
  // zero if equal pictures are to compare equal.
  const bool same = m_width == other.m_width && m_height == other.m_height &&
                    m_bitsPerPixel == other.m_bitsPerPixel && m_bits == other.m_bits;
  return same ? 0 : 1;
}

void BTCImageData::AdjustBrightness(int delta) {
  // Three channels at 24 and 32 bits leave the alpha byte alone.
  const int channels = m_bitsPerPixel == 8 ? 1 : 3;
  for (int y = 0; y < m_height; ++y)
    for (int x = 0; x < m_width; ++x) {
      BYTE* p = const_cast<BYTE*>(PixelAddress(x, y));
      for (int c = 0; c < channels; ++c) p[c] = BYTE(std::clamp(p[c] + delta, 0, 255));
    }
}

bool BTCImageData::AdjustGamma(double red, double green, double blue) {
  // Written as a negation so that a NaN gamma is refused as well.
  if (!(red > 0 && green > 0 && blue > 0)) return false;
  // Curves in the order the channels are stored; a grey level follows the green curve, the
  // channel the eye weighs most.
  const double gammas[3] = {m_bitsPerPixel == 8 ? green : blue, green, red};
  // Tables limit the pow calls to 768 whatever the picture's size. With gamma 2 a level of 64
  // becomes 128.
  BYTE tables[3][256];
  for (int c = 0; c < 3; ++c)
    for (int i = 0; i < 256; ++i) tables[c][i] = Clamp(255.0 * std::pow(i / 255.0, 1.0 / gammas[c]));
  const int channels = m_bitsPerPixel == 8 ? 1 : 3;
  for (int y = 0; y < m_height; ++y)
    for (int x = 0; x < m_width; ++x) {
      BYTE* p = const_cast<BYTE*>(PixelAddress(x, y));
      for (int c = 0; c < channels; ++c) p[c] = tables[c][p[c]];
    }
  return true;
}

// Leaves the stored colours premultiplied. ToHandle, and StretchToDC when blending, multiply their
// own copies, so calling this beforehand would apply alpha twice.
void BTCImageData::PremultiplyAlpha() {
  if (m_bitsPerPixel != 32) return;
  for (int y = 0; y < m_height; ++y) kv::gdi::PremultiplyAlpha(const_cast<BYTE*>(PixelAddress(0, y)), std::size_t(m_width));
}

std::unique_ptr<BTCImageData> BTCImageData::FromHandle(HBITMAP handle) {
  CBitmap* bitmap = CBitmap::FromHandle(handle);
  BITMAP info{};
  if (!bitmap || !bitmap->GetBitmap(&info)) return nullptr;
  std::vector<BYTE> bgra(std::size_t(info.bmWidth) * std::size_t(info.bmHeight) * 4);
  if (bitmap->GetBitmapBits(DWORD(bgra.size()), bgra.data()) != bgra.size()) return nullptr;
  // Alpha counts only when the surface is ARGB32; otherwise the fourth byte is replaced by 255 and
  // the result is stored at 24 bits.
  const bool alpha = info.bmBitsPixel == 32 && bitmap->Data()->surface &&
                     cairo_image_surface_get_format(bitmap->Data()->surface.get()) == CAIRO_FORMAT_ARGB32;
  // Undoes the premultiplication: 64 at alpha 128 becomes 64 * 255 / 128 = 127. Alpha 0 is passed
  // over, which avoids dividing by zero, and min holds colours greater than their alpha at 255.
  for (std::size_t i = 0; i < bgra.size(); i += 4) {
    if (!alpha) {
      bgra[i + 3] = 255;
    } else if (bgra[i + 3] != 0 && bgra[i + 3] != 255) {
      // The drawing layer keeps premultiplied pixels; the kit keeps straight ones.
      for (int c = 0; c < 3; ++c) bgra[i + std::size_t(c)] = BYTE(std::min(255, bgra[i + std::size_t(c)] * 255 / bgra[i + 3]));
    }
  }
  auto data = std::make_unique<BTCImageData>();
  data->FromBgra(bgra, info.bmWidth, info.bmHeight, alpha ? 32 : 24);
  return data;
}

HBITMAP BTCImageData::ToHandle() const {
  if (!IsLoaded()) return nullptr;
  std::vector<BYTE> bgra = ToBgra();
  // The drawing layer takes 32-bit pixels premultiplied.
  for (std::size_t i = 0; i < bgra.size(); i += 4)
    for (int c = 0; c < 3; ++c) bgra[i + std::size_t(c)] = BYTE(bgra[i + std::size_t(c)] * bgra[i + 3] / 255);
  auto bitmap = std::make_unique<CBitmap>();
  if (!bitmap->CreateBitmap(m_width, m_height, 1, 32, bgra.data())) return nullptr;
  // Until release the unique_ptr frees the bitmap on failure; from here the caller must delete it.
  return bitmap.release()->GetSafeHandle();
}

bool BTCImageData::StretchToDC(CDC& dc, const RECT& rect, bool alpha) const {
  if (!IsLoaded()) return false;
  // One buffer for every paint on this thread: allocating and clearing a photo's worth of memory
  // each time would cost more than drawing it.
  static thread_local std::vector<BYTE> bgra;
  // The buffer keeps its capacity between calls, and CopyBgra overwrites every byte, so nothing
  // from the last picture shows through.
  bgra.resize(std::size_t(m_width) * std::size_t(m_height) * 4);
  CopyBgra(*this, bgra.data());
  const bool blend = alpha && m_bitsPerPixel == 32;
  if (blend) kv::gdi::PremultiplyAlpha(bgra.data(), bgra.size() / 4);
  return dc.StretchPixels(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, bgra.data(), m_width,
                          m_height, blend);
}
