#pragma once
// CDC: a device context drawing through Cairo with GDI's rules (integer device coordinates, mapping
// modes, cosmetic and geometric pens, hatch brushes, binary raster operations, text alignment,
// clipping). The same calls draw on the screen (the toolkit's Cairo context), into images, SVG and
// PDF files and into the metafile recorder.
#include <memory>
#include <vector>

#include "Platform/Core/String.h"
#include "Platform/Gdi/GdiObject.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace kv::gdi {
class MetaRecorder;
struct DCState;
}  // namespace kv::gdi

class CDC {
 public:
  // What the context draws on; GetDeviceCaps answers by it.
  enum class Target { None, Screen, Image, Memory, Svg, Pdf, Metafile };

  CDC();
  // The screen: the toolkit's Cairo context of a paint handler, in device pixels.
  explicit CDC(cairo_t* cr, int width = 0, int height = 0);
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;
  virtual ~CDC();

  // Takes a Cairo context it does not own (a paint handler's); width and height give the device
  // size GetDeviceCaps reports (0: the context's clip extents).
  BOOL Attach(cairo_t* cr, int width = 0, int height = 0);
  cairo_t* Detach();
  cairo_t* GetCairo() const { return m_cr; }
  Target GetTarget() const { return m_target; }

  HDC GetSafeHdc() const { return m_cr ? reinterpret_cast<HDC>(const_cast<CDC*>(this)) : nullptr; }
  operator HDC() const { return GetSafeHdc(); }
  static CDC* FromHandle(HDC handle) { return reinterpret_cast<CDC*>(handle); }

  // The attribute context answers device questions (resolution, sizes) for this one, as a print
  // preview's screen context does for the printer it imitates. Null for a metafile without a
  // reference device; the context then answers for itself.
  void SetAttribDC(HDC attribute) { m_attribDC = attribute ? FromHandle(attribute) : this; }
  void ReleaseAttribDC() { m_attribDC = this; }
  CDC* GetAttribDC() const { return m_attribDC; }

  // A memory context like the given one (or like the screen): draws into the bitmap selected into it.
  BOOL CreateCompatibleDC(CDC* like);
  BOOL DeleteDC();

  int GetDeviceCaps(int index) const;

  // State.
  int SaveDC();
  BOOL RestoreDC(int saved);  // a saved number, or -1 for the last one

  CPen* SelectObject(CPen* pen);
  CBrush* SelectObject(CBrush* brush);
  CFont* SelectObject(CFont* font);
  CBitmap* SelectObject(CBitmap* bitmap);
  int SelectObject(CRgn* region) { return SelectClipRgn(region); }
  CGdiObject* SelectStockObject(int index);
  CPen* GetCurrentPen() const;
  CBrush* GetCurrentBrush() const;
  CFont* GetCurrentFont() const;
  CBitmap* GetCurrentBitmap() const;

  COLORREF SetTextColor(COLORREF color);
  COLORREF GetTextColor() const;
  COLORREF SetBkColor(COLORREF color);
  COLORREF GetBkColor() const;
  int SetBkMode(int mode);
  int GetBkMode() const;
  int SetROP2(int mode);
  int GetROP2() const;
  int SetPolyFillMode(int mode);
  int GetPolyFillMode() const;
  int SetStretchBltMode(int mode);
  int GetStretchBltMode() const;
  UINT SetTextAlign(UINT flags);
  UINT GetTextAlign() const;
  CPoint SetBrushOrg(int x, int y);
  CPoint GetBrushOrg() const;

  // Mapping.
  int SetMapMode(int mode);
  int GetMapMode() const;
  CPoint SetWindowOrg(int x, int y);
  CPoint SetWindowOrg(POINT p) { return SetWindowOrg(p.x, p.y); }
  CPoint GetWindowOrg() const;
  CPoint OffsetWindowOrg(int dx, int dy);
  CSize SetWindowExt(int cx, int cy);
  CSize SetWindowExt(SIZE s) { return SetWindowExt(s.cx, s.cy); }
  CSize GetWindowExt() const;
  CPoint SetViewportOrg(int x, int y);
  CPoint SetViewportOrg(POINT p) { return SetViewportOrg(p.x, p.y); }
  CPoint GetViewportOrg() const;
  CPoint OffsetViewportOrg(int dx, int dy);
  CSize SetViewportExt(int cx, int cy);
  CSize SetViewportExt(SIZE s) { return SetViewportExt(s.cx, s.cy); }
  CSize GetViewportExt() const;
  void LPtoDP(LPPOINT points, int count = 1) const;
  void LPtoDP(LPRECT rect) const;
  void LPtoDP(SIZE* size) const;
  void DPtoLP(LPPOINT points, int count = 1) const;
  void DPtoLP(LPRECT rect) const;
  void DPtoLP(SIZE* size) const;

  // Clipping (regions are in device units, rectangles in logical units).
  int SelectClipRgn(CRgn* region, int mode = RGN_COPY);
  int IntersectClipRect(int left, int top, int right, int bottom);
  int IntersectClipRect(LPCRECT rect) { return IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom); }
  int ExcludeClipRect(int left, int top, int right, int bottom);
  int ExcludeClipRect(LPCRECT rect) { return ExcludeClipRect(rect->left, rect->top, rect->right, rect->bottom); }
  int GetClipBox(LPRECT rect) const;
  BOOL PtVisible(int x, int y) const;
  BOOL RectVisible(LPCRECT rect) const;

  // Lines and shapes (logical units).
  CPoint MoveTo(int x, int y);
  CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
  BOOL LineTo(int x, int y);
  BOOL LineTo(POINT p) { return LineTo(p.x, p.y); }
  CPoint GetCurrentPosition() const;
  BOOL Polyline(const POINT* points, int count);
  BOOL PolyPolyline(const POINT* points, const DWORD* counts, int polylines);
  BOOL Polygon(const POINT* points, int count);
  BOOL PolyPolygon(const POINT* points, const int* counts, int polygons);
  BOOL Rectangle(int left, int top, int right, int bottom);
  BOOL Rectangle(LPCRECT r) { return Rectangle(r->left, r->top, r->right, r->bottom); }
  BOOL RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
  BOOL Ellipse(int left, int top, int right, int bottom);
  BOOL Ellipse(LPCRECT r) { return Ellipse(r->left, r->top, r->right, r->bottom); }
  // Arcs run counter-clockwise from the ray through start to the ray through end.
  BOOL Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
  BOOL Pie(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
  BOOL Chord(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
  BOOL PolyBezier(const POINT* points, int count);
  COLORREF SetPixel(int x, int y, COLORREF color);
  COLORREF GetPixel(int x, int y) const;  // CLR_INVALID outside or on targets without pixels

  // Fills (logical units; the right and bottom edges are outside).
  void FillRect(LPCRECT rect, CBrush* brush);
  void FillSolidRect(LPCRECT rect, COLORREF color);
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
  void FrameRect(LPCRECT rect, CBrush* brush);
  void InvertRect(LPCRECT rect);
  void Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight);
  BOOL FillRgn(CRgn* region, CBrush* brush);
  BOOL PaintRgn(CRgn* region);

  // Text.
  BOOL TextOut(int x, int y, const CString& text);
  BOOL TextOut(int x, int y, LPCTSTR text, int count) { return TextOut(x, y, CString(text, count)); }
  BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, const CString& text);
  int DrawText(const CString& text, LPRECT rect, UINT format);
  int DrawText(LPCTSTR text, int count, LPRECT rect, UINT format);
  CSize GetTextExtent(const CString& text) const;
  CSize GetTextExtent(LPCTSTR text, int count) const { return GetTextExtent(CString(text, count)); }
  CSize GetOutputTextExtent(const CString& text) const { return GetTextExtent(text); }
  BOOL GetTextMetrics(TEXTMETRIC* metrics) const;
  // Only GGO_METRICS: the black box of a character and its origin (the top-left of the box from
  // the baseline's start, y up); GDI_ERROR when the character has no ink.
  DWORD GetGlyphOutline(UINT character, UINT format, GLYPHMETRICS* metrics, DWORD bufferSize, void* buffer,
                        const MAT2* matrix) const;

  // Blits (logical units; source in its own logical units).
  BOOL BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop);
  BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, int widthSrc,
                  int heightSrc, DWORD rop);
  BOOL PatBlt(int x, int y, int width, int height, DWORD rop);
  BOOL AlphaBlend(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, int widthSrc,
                  int heightSrc, BLENDFUNCTION blend);
  // Pixels given as rows of 32-bit blue, green, red, alpha (top-down) stretched into the rectangle.
  BOOL StretchPixels(int x, int y, int width, int height, const BYTE* pixels, int pixelWidth, int pixelHeight,
                     bool alpha, DWORD rop = SRCCOPY);

  // The surface this context draws on (the selected bitmap's for a memory context).
  cairo_surface_t* GetSurface() const;

 protected:
  // Starts drawing on cr (owned when `owns`); device pixels map to cr's user space.
  void InitTarget(cairo_t* cr, bool owns, Target target, int width, int height, double dpiX, double dpiY);
  void SetRecorder(kv::gdi::MetaRecorder* recorder) { m_recorder = recorder; }
  void ClearAttribDC() { m_attribDC = nullptr; }
  void CloseTarget();

 private:
  enum class PaintMode { Normal, Mask };
  struct DevicePoint {
    double x, y;
  };
  DevicePoint ToDevice(int x, int y) const;
  double ScaleX() const;
  double ScaleY() const;
  double DeviceLength(int logical) const;
  void ApplyClip();
  void RebindSurface(cairo_surface_t* surface);
  bool IsCosmeticPen() const;
  bool ApplyPen(cairo_t* cr) const;
  bool ApplyBrush(cairo_t* cr, const kv::gdi::BrushData& brush, PaintMode mode) const;
  template <class Draw>
  void PaintWithRop2(COLORREF color, Draw&& draw) const;
  template <class BuildPath>
  void DrawShape(BuildPath&& build, bool fill, bool stroke);
  void PolyPath(cairo_t* cr, const POINT* points, int count, bool close) const;
  bool DrawPixelLines(const POINT* points, int count);
  void EllipsePath(cairo_t* cr, int left, int top, int right, int bottom) const;
  void ArcPath(cairo_t* cr, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd,
               int kind) const;
  void FillDeviceRect(const RECT& rect, const kv::gdi::BrushData& brush);
  bool BlitSurface(cairo_surface_t* source, double dx, double dy, double dw, double dh, double sx, double sy,
                   double sw, double sh, DWORD rop, double alpha, bool blend);
  bool ApplyRop3(cairo_surface_t* source, const RECT& dest, DWORD rop);
  void TextAt(int x, int y, UINT options, LPCRECT rect, const CString& text);
  double DeviceFontHeight() const;
  void RecordLines(struct _PangoLayout* layout, double x, double y);

  cairo_t* m_cr = nullptr;
  bool m_ownsCairo = false;
  Target m_target = Target::None;
  int m_width = 0, m_height = 0;       // device pixels
  double m_dpiX = 96, m_dpiY = 96;     // device pixels per inch
  double m_widthMM = 0, m_heightMM = 0;
  CDC* m_attribDC = this;
  std::unique_ptr<kv::gdi::DCState> m_state;
  std::vector<std::unique_ptr<kv::gdi::DCState>> m_saved;
  kv::gdi::MetaRecorder* m_recorder = nullptr;
};

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// An image of the given pixel size, white until drawn on; saved as PNG.
class CImageDC : public CDC {
 public:
  CImageDC(int width, int height, double dpi = 96.0);
  BOOL SaveAsPng(const CString& path) const;
};

// An SVG file of the given pixel size at 96 pixels per inch, written when closed or destroyed.
class CSvgDC : public CDC {
 public:
  CSvgDC(const CString& path, int width, int height);
  ~CSvgDC() override;
  BOOL Close();
  bool IsOpen() const { return GetCairo() != nullptr; }
};

// A PDF file as a printer sees it: pages of the given size in millimetres at `dpi` device pixels
// per inch. StartPage/EndPage bracket each page, Close (or the destructor) finishes the file.
class CPdfDC : public CDC {
 public:
  CPdfDC(const CString& path, double widthMM, double heightMM, double dpi = 600.0);
  ~CPdfDC() override;
  int StartPage();
  int EndPage();
  BOOL Close();
  bool IsOpen() const { return GetCairo() != nullptr; }

 private:
  bool m_pageOpen = false;
};
