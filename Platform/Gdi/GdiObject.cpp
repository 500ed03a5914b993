/*
 * Creates, queries and changes the pens, brushes, fonts, bitmaps, regions and palettes, and hands
 * out the shared stock objects. Apart from palettes, an object holds its content in a data record
 * behind a shared pointer, m_data. Creating again installs a new record, so whoever still holds
 * the old one, such as a device context's state or a pattern brush, keeps it unchanged. Changing
 * bitmap bits or combining and moving regions works on the present record, which its other holders
 * then see as well. Queries on an object without data return zero, FALSE, ERROR or an empty size.
 */
#include "Platform/Gdi/GdiObject.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiData.h"

using namespace kv::gdi;

BOOL CGdiObject::DeleteObject() {
  if (!HasData()) return FALSE;
  Release();
  return TRUE;
}

// Pens ----------------------------------------------------------------------------------------

BOOL CPen::CreatePen(int style, int width, COLORREF color) {
  auto pen = std::make_shared<PenData>();
  pen->style = style & PS_STYLE_MASK;
  // Width 0 stands for one device pixel, and negative widths are treated the same.
  pen->width = std::max(0, width);
  pen->color = color;
  // Wider than one pixel, a plain pen is geometric and styles other than null draw solid.
  if (pen->width > 1 && pen->style != PS_NULL) {
    // PS_DASH with width 3 becomes a solid geometric pen, while with width 1 it stays a dashed
    // one. PS_NULL is kept out of this, or a wide null pen would start to draw.
    pen->geometric = true;
    pen->style = PS_SOLID;
  }
  m_data = std::move(pen);
  return TRUE;
}

// Here style packs the line style, pen type, end cap and join into one value, and the masks take
// them apart. The new pen reaches m_data only at the end, so a refused call leaves the previous
// pen in place.
BOOL CPen::CreatePen(int style, int width, const LOGBRUSH* brush, int styleCount, const DWORD* styles) {
  if (!brush) return FALSE;
  auto pen = std::make_shared<PenData>();
  pen->style = style & PS_STYLE_MASK;
  pen->geometric = (style & PS_TYPE_MASK) == PS_GEOMETRIC;
  // The width argument counts for geometric pens only; the others are one unit wide.
  pen->width = pen->geometric ? std::max(0, width) : 1;
  pen->endCap = style & PS_ENDCAP_MASK;
  pen->join = style & PS_JOIN_MASK;
  pen->color = brush->lbStyle == BS_NULL ? 0 : brush->lbColor;
  // A null brush makes a null pen whatever style was asked for. As this comes before the
  // PS_USERSTYLE test, such a pen needs no dash array.
  if (brush->lbStyle == BS_NULL) pen->style = PS_NULL;
  if (pen->style == PS_USERSTYLE) {
    if (styleCount <= 0 || styleCount > 16 || !styles) return FALSE;
    pen->userStyle.assign(styles, styles + styleCount);
  }
  m_data = std::move(pen);
  return TRUE;
}

BOOL CPen::CreatePenIndirect(const LOGPEN* logPen) {
  return logPen ? CreatePen(int(logPen->lopnStyle), logPen->lopnWidth.x, logPen->lopnColor) : FALSE;
}

// LOGPEN has no fields for cap, join or user dashes, so those are not reported. The y part of the
// width is set to 0.
int CPen::GetLogPen(LOGPEN* logPen) const {
  if (!m_data || !logPen) return 0;
  logPen->lopnStyle = UINT(m_data->style);
  logPen->lopnWidth = POINT{m_data->width, 0};
  logPen->lopnColor = m_data->color;
  return sizeof(LOGPEN);
}

// Brushes --------------------------------------------------------------------------------------

BOOL CBrush::CreateSolidBrush(COLORREF color) {
  LOGBRUSH lb{BS_SOLID, color, 0};
  return CreateBrushIndirect(&lb);
}

BOOL CBrush::CreateHatchBrush(int hatch, COLORREF color) {
  LOGBRUSH lb{BS_HATCHED, color, hatch};
  return CreateBrushIndirect(&lb);
}

BOOL CBrush::CreatePatternBrush(CBitmap* bitmap) {
  if (!bitmap || !bitmap->Data()) return FALSE;
  auto brush = std::make_shared<BrushData>();
  brush->style = BS_PATTERN;
  // The brush shares the bitmap's record. Recreating the CBitmap leaves the pattern as it was, but
  // new pixels written through SetBitmapBits show up in it.
  brush->pattern = bitmap->Data();
  m_data = std::move(brush);
  return TRUE;
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* logBrush) {
  if (!logBrush) return FALSE;
  // Pattern brushes are refused here as well; CreatePatternBrush makes those from a CBitmap.
  if (logBrush->lbStyle != BS_SOLID && logBrush->lbStyle != BS_NULL && logBrush->lbStyle != BS_HATCHED) return FALSE;
  // The hatch index is checked for hatched brushes only; other styles store it unchecked.
  if (logBrush->lbStyle == BS_HATCHED && (logBrush->lbHatch < HS_HORIZONTAL || logBrush->lbHatch > HS_DIAGCROSS))
    return FALSE;
  auto brush = std::make_shared<BrushData>();
  brush->style = logBrush->lbStyle;
  brush->color = logBrush->lbColor;
  brush->hatch = int(logBrush->lbHatch);
  m_data = std::move(brush);
  return TRUE;
}

BOOL CBrush::CreateStockObject(int index) {
  // The cast gives null for an unknown index and also for a stock pen or font, so only brush
  // indices succeed.
  const auto* stock = dynamic_cast<CBrush*>(GetStockObject(index));
  if (!stock) return FALSE;
  // The record is shared with the stock brush, not copied. A later Create call on this brush
  // replaces its pointer and leaves the stock brush alone.
  m_data = stock->m_data;
  return TRUE;
}

int CBrush::GetLogBrush(LOGBRUSH* logBrush) const {
  if (!m_data || !logBrush) return 0;
  *logBrush = LOGBRUSH{m_data->style, m_data->color, m_data->hatch};
  return sizeof(LOGBRUSH);
}

// Fonts ----------------------------------------------------------------------------------------

BOOL CFont::CreateFontIndirect(const LOGFONT* logFont) {
  if (!logFont) return FALSE;
  auto font = std::make_shared<FontData>();
  font->logFont = *logFont;
  // The caller's array may be filled to its last character, so a terminator is forced; a name of
  // full length loses that character.
  font->logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
  m_data = std::move(font);
  return TRUE;
}

BOOL CFont::CreatePointFont(int pointSizeTenths, LPCTSTR faceName, CDC* dc) {
  LOGFONT lf{};
  const double dpi = dc ? dc->GetDeviceCaps(LOGPIXELSY) : 96.0;
  // There are 720 tenths of a point in an inch: 80 (8 pt) at 96 dpi is 10.67 pixels, and adding
  // 0.5 before truncating gives 11. The minus sign asks for character height instead of cell
  // height.
  lf.lfHeight = -LONG(pointSizeTenths * dpi / 720.0 + 0.5);
  lf.lfWeight = FW_NORMAL;
  // Longer names are cut at LF_FACESIZE - 1, and the zeroed structure supplies the terminator.
  if (faceName) std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
  return CreateFontIndirect(&lf);
}

int CFont::GetLogFont(LOGFONT* logFont) const {
  if (!m_data || !logFont) return 0;
  *logFont = m_data->logFont;
  return sizeof(LOGFONT);
}

// Bitmaps --------------------------------------------------------------------------------------

namespace {

std::shared_ptr<BitmapData> NewBitmap(int width, int height, cairo_format_t format, int bitsPerPixel) {
  // Null tells the callers that the size is out of range; 32767 is also the largest side cairo
  // accepts for an image surface.
  if (width <= 0 || height <= 0 || width > 32767 || height > 32767) return nullptr;
  auto bitmap = std::make_shared<BitmapData>();
  bitmap->surface.reset(cairo_image_surface_create(format, width, height));
  // On failure cairo returns a surface in an error state, not a null pointer, so the status has to
  // be asked.
  if (cairo_surface_status(bitmap->surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  bitmap->bitsPerPixel = bitsPerPixel;
  return bitmap;
}

}  // namespace

BOOL CBitmap::CreateCompatibleBitmap(CDC* /*dc*/, int width, int height) {
  // The result replaces m_data even when it is null, so a failed call also drops the bitmap held
  // before. The same goes for CreateBitmap once its arguments have passed the checks.
  m_data = NewBitmap(width, height, CAIRO_FORMAT_RGB24, 32);
  return m_data != nullptr;
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  if (planes != 1) return FALSE;
  if (bitsPerPixel != 1 && bitsPerPixel != 24 && bitsPerPixel != 32) return FALSE;
  // Bitmaps of 1 and 24 bits are stored as 32-bit pixels too; bitsPerPixel only remembers the
  // depth that was asked for.
  m_data = NewBitmap(width, height, bitsPerPixel == 32 ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, int(bitsPerPixel));
  if (!m_data) return FALSE;
  // Without initial bits the pixels stay zero, as cairo clears new image surfaces.
  if (!bits) return TRUE;
  cairo_surface_t* surface = m_data->surface.get();
  // cairo requires a flush before its pixels are touched directly and a mark_dirty afterwards;
  // without them, pending drawing or cached copies could disagree with the memory.
  cairo_surface_flush(surface);
  auto* out = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const auto* in = static_cast<const BYTE*>(bits);
  // Source rows are padded to 16 bits: 10 pixels of 1 bit take 2 bytes, and 3 pixels of 24 bits
  // take 10 bytes, of which 9 are used.
  const int inStride = int((width * bitsPerPixel + 15) / 16 * 2);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(out + y * stride);
    const BYTE* src = in + y * inStride;
    for (int x = 0; x < width; ++x) {
      if (bitsPerPixel == 32) {
        // The source holds blue, green, red and alpha bytes in that order. Building the value with
        // shifts gives cairo's pixel layout on hosts of either byte order.
        row[x] = std::uint32_t(src[4 * x]) | std::uint32_t(src[4 * x + 1]) << 8 | std::uint32_t(src[4 * x + 2]) << 16 |
                 std::uint32_t(src[4 * x + 3]) << 24;
      } else if (bitsPerPixel == 24) {
        row[x] = 0xFF000000u | src[3 * x] | std::uint32_t(src[3 * x + 1]) << 8 | std::uint32_t(src[3 * x + 2]) << 16;
      } else {
        // Monochrome: a set bit is white (the background of pattern brushes), a clear bit black.
        const bool set = (src[x / 8] >> (7 - x % 8)) & 1;
        row[x] = set ? 0xFFFFFFFFu : 0xFF000000u;
      }
    }
  }
  cairo_surface_mark_dirty(surface);
  return TRUE;
}

int CBitmap::GetBitmap(BITMAP* info) const {
  if (!m_data || !info) return 0;
  cairo_surface_t* surface = m_data->surface.get();
  *info = BITMAP{};
  info->bmWidth = cairo_image_surface_get_width(surface);
  info->bmHeight = cairo_image_surface_get_height(surface);
  info->bmWidthBytes = cairo_image_surface_get_stride(surface);
  info->bmPlanes = 1;
  info->bmBitsPixel = WORD(m_data->bitsPerPixel);
  // This points at the live pixels, not a copy, so it must not be used after the bitmap's data is
  // gone.
  info->bmBits = cairo_image_surface_get_data(surface);
  return sizeof(BITMAP);
}

CSize CBitmap::SetBitmapDimension(int width, int height) {
  if (!m_data) return CSize();
  const CSize previous = m_data->dimension;
  m_data->dimension = CSize(width, height);
  return previous;
}

CSize CBitmap::GetBitmapDimension() const { return m_data ? m_data->dimension : CSize(); }

DWORD CBitmap::GetBitmapBits(DWORD count, void* bits) const {
  if (!m_data || !bits) return 0;
  cairo_surface_t* surface = m_data->surface.get();
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  // Rows go out at four bytes per pixel whatever depth the bitmap was created with, and without
  // any stride padding.
  const DWORD rowBytes = DWORD(width) * 4;
  DWORD copied = 0;
  auto* out = static_cast<BYTE*>(bits);
  // Only whole rows are copied: with a width of 10 a row takes 40 bytes, so a count of 100 yields
  // two rows and returns 80.
  for (int y = 0; y < height && copied + rowBytes <= count; ++y, copied += rowBytes)
    std::memcpy(out + copied, cairo_image_surface_get_data(surface) + y * stride, rowBytes);
  return copied;
}

DWORD CBitmap::SetBitmapBits(DWORD count, const void* bits) {
  if (!m_data || !bits) return 0;
  cairo_surface_t* surface = m_data->surface.get();
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const DWORD rowBytes = DWORD(width) * 4;
  DWORD copied = 0;
  const auto* in = static_cast<const BYTE*>(bits);
  // The layout is the one GetBitmapBits produces, not the padded rows CreateBitmap reads. Rows
  // that count does not cover completely keep their old pixels.
  for (int y = 0; y < height && copied + rowBytes <= count; ++y, copied += rowBytes)
    std::memcpy(cairo_image_surface_get_data(surface) + y * stride, in + copied, rowBytes);
  cairo_surface_mark_dirty(surface);
  return copied;
}

// Regions --------------------------------------------------------------------------------------

namespace {

int RegionKind(const cairo_region_t* region) {
  const int count = cairo_region_num_rectangles(region);
  return count == 0 ? NULLREGION : count == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// Rasterises a path drawn by `draw` (aliased, pixel centres inside) into rows of rectangles.
template <class Draw>
std::shared_ptr<RegionData> RasterRegion(int left, int top, int right, int bottom, Draw&& draw) {
  // The record starts with an empty region, so the early returns below hand back a usable empty
  // region and never null.
  auto data = std::make_shared<RegionData>();
  // The sides are computed in long long because the difference of two int coordinates can overflow
  // int.
  const long long width = (long long)right - left, height = (long long)bottom - top;
  if (width <= 0 || height <= 0 || width > INT_MAX || height > INT_MAX) return data;
  SurfacePtr mask(cairo_image_surface_create(CAIRO_FORMAT_A8, int(width), int(height)));
  // A box beyond what a surface can be made for gives no pixels rather than a null one.
  if (cairo_surface_status(mask.get()) != CAIRO_STATUS_SUCCESS) return data;
  cairo_t* cr = cairo_create(mask.get());
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  // Shifts the box's corner to the mask's origin, so draw can use the region's own coordinates.
  cairo_translate(cr, -left, -top);
  draw(cr);
  cairo_destroy(cr);
  cairo_surface_flush(mask.get());
  const BYTE* pixels = cairo_image_surface_get_data(mask.get());
  const int stride = cairo_image_surface_get_stride(mask.get());
  for (int y = 0; y < height; ++y) {
    const BYTE* row = pixels + y * stride;
    for (int x = 0; x < width;) {
      // Without antialiasing a mask byte is either 0 or 255, and 128 tells them apart. Each run
      // becomes one rectangle of height 1: the bytes 0, 255, 255, 0 with left = 10 give x = 11 and
      // width 2.
      if (row[x] < 128) { ++x; continue; }
      int end = x;
      while (end < width && row[end] >= 128) ++end;
      cairo_rectangle_int_t span{left + x, top + y, end - x, 1};
      cairo_region_union_rectangle(data->region.get(), &span);
      x = end;
    }
  }
  return data;
}

}  // namespace

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom) {
  // A fresh record keeps this from altering a region that shares the old one; SetRectRgn called by
  // itself rewrites the present record.
  m_data = std::make_shared<RegionData>();
  SetRectRgn(left, top, right, bottom);
  return TRUE;
}

void CRgn::SetRectRgn(int left, int top, int right, int bottom) {
  if (!m_data) m_data = std::make_shared<RegionData>();
  CRect r(left, top, right, bottom);
  r.NormalizeRect();
  cairo_rectangle_int_t rect{r.left, r.top, r.Width(), r.Height()};
  m_data->region.reset(cairo_region_create_rectangle(&rect));
}

BOOL CRgn::CreateEllipticRgn(int left, int top, int right, int bottom) {
  CRect r(left, top, right, bottom);
  r.NormalizeRect();
  m_data = RasterRegion(r.left, r.top, r.right, r.bottom, [&](cairo_t* cr) {
    // A unit circle is stretched to the box: for 10 by 6 at the origin the centre is (5, 3) and
    // the radii are 5 and 3. RasterRegion never calls this for a box without area, which spares
    // cairo a scale of zero, an error there.
    cairo_save(cr);
    cairo_translate(cr, (r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0);
    cairo_scale(cr, r.Width() / 2.0, r.Height() / 2.0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * 3.141592653589793);
    cairo_restore(cr);
    cairo_fill(cr);
  });
  return TRUE;
}

BOOL CRgn::CreatePolygonRgn(const POINT* points, int count, int fillMode) {
  // Two points are accepted, but they enclose no area, so the region comes out empty.
  if (!points || count < 2) return FALSE;
  CRect box(points[0].x, points[0].y, points[0].x, points[0].y);
  // The bounding box sets the size of the mask, so it must cover every point before the drawing
  // starts.
  for (int i = 1; i < count; ++i) {
    box.left = std::min(box.left, points[i].x);
    box.top = std::min(box.top, points[i].y);
    box.right = std::max(box.right, points[i].x);
    box.bottom = std::max(box.bottom, points[i].y);
  }
  m_data = RasterRegion(box.left, box.top, box.right, box.bottom, [&](cairo_t* cr) {
    // The first cairo_line_to acts as a move, because the new context has no current point yet.
    for (int i = 0; i < count; ++i) cairo_line_to(cr, points[i].x, points[i].y);
    cairo_close_path(cr);
    cairo_set_fill_rule(cr, fillMode == WINDING ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
  });
  return TRUE;
}

int CRgn::CombineRgn(const CRgn* a, const CRgn* b, int mode) {
  // RGN_COPY reads only a, so b may be null in that mode alone.
  if (!a || !a->m_data || (mode != RGN_COPY && (!b || !b->m_data))) return ERROR;
  // The work is done on a copy that is stored last, so this region may itself be a or b, and an
  // unknown mode leaves it untouched.
  RegionPtr result(cairo_region_copy(a->m_data->region.get()));
  cairo_region_t* other = mode == RGN_COPY ? nullptr : b->m_data->region.get();
  switch (mode) {
    case RGN_AND: cairo_region_intersect(result.get(), other); break;
    case RGN_OR: cairo_region_union(result.get(), other); break;
    case RGN_XOR: cairo_region_xor(result.get(), other); break;
    case RGN_DIFF: cairo_region_subtract(result.get(), other); break;
    case RGN_COPY: break;
    default: return ERROR;
  }
  if (!m_data) m_data = std::make_shared<RegionData>();
  m_data->region = std::move(result);
  return RegionKind(m_data->region.get());
}

int CRgn::OffsetRgn(int dx, int dy) {
  if (!m_data) return ERROR;
  cairo_region_translate(m_data->region.get(), dx, dy);
  return RegionKind(m_data->region.get());
}

BOOL CRgn::PtInRegion(int x, int y) const {
  return m_data && cairo_region_contains_point(m_data->region.get(), x, y);
}

BOOL CRgn::RectInRegion(LPCRECT rect) const {
  if (!m_data || !rect) return FALSE;
  CRect r(*rect);
  r.NormalizeRect();
  cairo_rectangle_int_t box{r.left, r.top, r.Width(), r.Height()};
  // A partial overlap is enough; the rectangle need not lie wholly inside.
  return cairo_region_contains_rectangle(m_data->region.get(), &box) != CAIRO_REGION_OVERLAP_OUT;
}

BOOL CRgn::EqualRgn(const CRgn* other) const {
  // A region that was never created equals nothing, not even another such region.
  return m_data && other && other->m_data && cairo_region_equal(m_data->region.get(), other->m_data->region.get());
}

int CRgn::GetRgnBox(LPRECT rect) const {
  if (!m_data || !rect) return ERROR;
  cairo_rectangle_int_t box;
  cairo_region_get_extents(m_data->region.get(), &box);
  *rect = RECT{box.x, box.y, box.x + box.width, box.y + box.height};
  return RegionKind(m_data->region.get());
}

// Palettes -------------------------------------------------------------------------------------

BOOL CPalette::CreatePalette(const LOGPALETTE* logPalette) {
  if (!logPalette || logPalette->palNumEntries == 0) return FALSE;
  // The entries are copied, so the caller may free the LOGPALETTE afterwards, but its array must
  // really hold palNumEntries of them.
  m_entries.assign(logPalette->palPalEntry, logPalette->palPalEntry + logPalette->palNumEntries);
  m_created = true;
  return TRUE;
}

UINT CPalette::GetPaletteEntries(UINT start, UINT count, PALETTEENTRY* entries) const {
  if (!entries || start >= m_entries.size()) return 0;
  // start is below the size here, so the subtraction cannot wrap. With 16 entries, start 10 and
  // count 20, six are copied.
  const UINT n = std::min<UINT>(count, UINT(m_entries.size()) - start);
  std::copy_n(m_entries.begin() + start, n, entries);
  return n;
}

// Stock objects --------------------------------------------------------------------------------

CGdiObject* GetStockObject(int index) {
  struct Stock {
    CBrush white, lightGray, gray, darkGray, black, null;
    CPen whitePen, blackPen, nullPen;
    CFont system, gui;
    Stock() {
      white.CreateSolidBrush(RGB(255, 255, 255));
      lightGray.CreateSolidBrush(RGB(192, 192, 192));
      gray.CreateSolidBrush(RGB(128, 128, 128));
      darkGray.CreateSolidBrush(RGB(64, 64, 64));
      black.CreateSolidBrush(RGB(0, 0, 0));
      LOGBRUSH nullBrush{BS_NULL, 0, 0};
      null.CreateBrushIndirect(&nullBrush);
      whitePen.CreatePen(PS_SOLID, 0, RGB(255, 255, 255));
      blackPen.CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
      nullPen.CreatePen(PS_NULL, 0, RGB(0, 0, 0));
      LOGFONT lf{};
      lf.lfHeight = -16;
      lf.lfWeight = FW_BOLD;
      std::strcpy(lf.lfFaceName, "MS Shell Dlg");
      system.CreateFontIndirect(&lf);
      // The same LOGFONT is used again, so both stock fonts share one face and differ only in
      // height and weight.
      lf.lfHeight = -11;
      lf.lfWeight = FW_NORMAL;
      gui.CreateFontIndirect(&lf);
    }
  };
  // Built on the first call and kept until the program ends. The pointers handed out lead into
  // this one object, so callers share the stock objects and must not free them.
  static Stock stock;
  switch (index) {
    case WHITE_BRUSH: return &stock.white;
    case LTGRAY_BRUSH: return &stock.lightGray;
    case GRAY_BRUSH: return &stock.gray;
    case DKGRAY_BRUSH: return &stock.darkGray;
    case BLACK_BRUSH: return &stock.black;
    case NULL_BRUSH: return &stock.null;
    case WHITE_PEN: return &stock.whitePen;
    case BLACK_PEN: return &stock.blackPen;
    case NULL_PEN: return &stock.nullPen;
    case SYSTEM_FONT: return &stock.system;
    case DEFAULT_GUI_FONT: return &stock.gui;
    default: return nullptr;
  }
}
