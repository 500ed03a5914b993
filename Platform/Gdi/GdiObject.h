#pragma once
// Pens, brushes, fonts, bitmaps, regions and palettes. Each object shares its description with the
// device contexts it is selected into, so deleting a selected object never leaves them dangling.
#include <memory>
#include <vector>

#include "Platform/Gdi/GdiTypes.h"

namespace kv::gdi {
struct PenData;
struct BrushData;
struct FontData;
struct BitmapData;
struct RegionData;
}  // namespace kv::gdi

class CGdiObject {
 public:
  CGdiObject() = default;
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;
  virtual ~CGdiObject() = default;

  HGDIOBJ GetSafeHandle() const { return HasData() ? reinterpret_cast<HGDIOBJ>(const_cast<CGdiObject*>(this)) : nullptr; }
  operator HGDIOBJ() const { return GetSafeHandle(); }
  static CGdiObject* FromHandle(HGDIOBJ handle) { return reinterpret_cast<CGdiObject*>(handle); }
  BOOL DeleteObject();

 protected:
  virtual bool HasData() const = 0;
  virtual void Release() = 0;
};

class CPen : public CGdiObject {
 public:
  CPen() = default;
  CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
  CPen(int style, int width, const LOGBRUSH* brush, int styleCount = 0, const DWORD* styles = nullptr) {
    CreatePen(style, width, brush, styleCount, styles);
  }
  BOOL CreatePen(int style, int width, COLORREF color);
  // Extended pens: geometric widths, end caps, joins and user dash patterns (lengths in logical units).
  BOOL CreatePen(int style, int width, const LOGBRUSH* brush, int styleCount = 0, const DWORD* styles = nullptr);
  BOOL CreatePenIndirect(const LOGPEN* logPen);
  int GetLogPen(LOGPEN* logPen) const;
  static CPen* FromHandle(HPEN handle) { return static_cast<CPen*>(CGdiObject::FromHandle(handle)); }
  const std::shared_ptr<const kv::gdi::PenData>& Data() const { return m_data; }

 private:
  bool HasData() const override { return m_data != nullptr; }
  void Release() override { m_data.reset(); }
  std::shared_ptr<const kv::gdi::PenData> m_data;
};

class CBitmap;

class CBrush : public CGdiObject {
 public:
  CBrush() = default;
  explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
  CBrush(int hatch, COLORREF color) { CreateHatchBrush(hatch, color); }
  BOOL CreateSolidBrush(COLORREF color);
  BOOL CreateHatchBrush(int hatch, COLORREF color);
  BOOL CreatePatternBrush(CBitmap* bitmap);
  BOOL CreateBrushIndirect(const LOGBRUSH* logBrush);
  BOOL CreateStockObject(int index);
  int GetLogBrush(LOGBRUSH* logBrush) const;
  static CBrush* FromHandle(HBRUSH handle) { return static_cast<CBrush*>(CGdiObject::FromHandle(handle)); }
  const std::shared_ptr<const kv::gdi::BrushData>& Data() const { return m_data; }

 private:
  bool HasData() const override { return m_data != nullptr; }
  void Release() override { m_data.reset(); }
  std::shared_ptr<const kv::gdi::BrushData> m_data;
};

class CFont : public CGdiObject {
 public:
  BOOL CreateFontIndirect(const LOGFONT* logFont);
  BOOL CreatePointFont(int pointSizeTenths, LPCTSTR faceName, CDC* dc = nullptr);
  int GetLogFont(LOGFONT* logFont) const;
  static CFont* FromHandle(HFONT handle) { return static_cast<CFont*>(CGdiObject::FromHandle(handle)); }
  const std::shared_ptr<const kv::gdi::FontData>& Data() const { return m_data; }

 private:
  bool HasData() const override { return m_data != nullptr; }
  void Release() override { m_data.reset(); }
  std::shared_ptr<const kv::gdi::FontData> m_data;
};

// A bitmap: 32 bits per pixel in blue, green, red, alpha byte order (rows top-down), or 24-bit
// screen-compatible pixels kept in the same 32-bit layout with alpha ignored.
class CBitmap : public CGdiObject {
 public:
  BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
  // bits: rows top-down of width * bitsPerPixel / 8 bytes (rounded up to 2 bytes), or null for black.
  // 32-bit pixels are taken as premultiplied, as alpha blending expects them.
  BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
  int GetBitmap(BITMAP* info) const;
  CSize SetBitmapDimension(int width, int height);
  CSize GetBitmapDimension() const;
  // Copies the pixels (top-down, 4 bytes each) out or in; answers the bytes copied.
  DWORD GetBitmapBits(DWORD count, void* bits) const;
  DWORD SetBitmapBits(DWORD count, const void* bits);
  static CBitmap* FromHandle(HBITMAP handle) { return static_cast<CBitmap*>(CGdiObject::FromHandle(handle)); }
  const std::shared_ptr<kv::gdi::BitmapData>& Data() const { return m_data; }

 private:
  bool HasData() const override { return m_data != nullptr; }
  void Release() override { m_data.reset(); }
  std::shared_ptr<kv::gdi::BitmapData> m_data;
};

// A region in device units: a set of pixel rectangles.
class CRgn : public CGdiObject {
 public:
  BOOL CreateRectRgn(int left, int top, int right, int bottom);
  BOOL CreateRectRgnIndirect(LPCRECT rect) { return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom); }
  BOOL CreateEllipticRgn(int left, int top, int right, int bottom);
  BOOL CreatePolygonRgn(const POINT* points, int count, int fillMode);
  void SetRectRgn(int left, int top, int right, int bottom);
  // Combines a and b into this region; answers NULLREGION, SIMPLEREGION, COMPLEXREGION or ERROR.
  int CombineRgn(const CRgn* a, const CRgn* b, int mode);
  int CopyRgn(const CRgn* source) { return CombineRgn(source, nullptr, RGN_COPY); }
  int OffsetRgn(int dx, int dy);
  BOOL PtInRegion(int x, int y) const;
  BOOL RectInRegion(LPCRECT rect) const;
  BOOL EqualRgn(const CRgn* other) const;
  int GetRgnBox(LPRECT rect) const;
  static CRgn* FromHandle(HRGN handle) { return static_cast<CRgn*>(CGdiObject::FromHandle(handle)); }
  const std::shared_ptr<kv::gdi::RegionData>& Data() const { return m_data; }

 private:
  bool HasData() const override { return m_data != nullptr; }
  void Release() override { m_data.reset(); }
  std::shared_ptr<kv::gdi::RegionData> m_data;
};

struct LOGPALETTE {
  WORD palVersion;
  WORD palNumEntries;
  PALETTEENTRY palPalEntry[1];
};

// Palettes only hold their colours: every target here is true colour.
class CPalette : public CGdiObject {
 public:
  BOOL CreatePalette(const LOGPALETTE* logPalette);
  int GetEntryCount() const { return int(m_entries.size()); }
  UINT GetPaletteEntries(UINT start, UINT count, PALETTEENTRY* entries) const;
  static CPalette* FromHandle(HPALETTE handle) { return static_cast<CPalette*>(CGdiObject::FromHandle(handle)); }

 private:
  bool HasData() const override { return m_created; }
  void Release() override { m_entries.clear(); m_created = false; }
  std::vector<PALETTEENTRY> m_entries;
  bool m_created = false;
};

// The shared stock objects (WHITE_BRUSH, NULL_PEN, DEFAULT_GUI_FONT, ...); null for unknown indexes.
CGdiObject* GetStockObject(int index);
