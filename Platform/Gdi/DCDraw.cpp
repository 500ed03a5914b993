// Lines, shapes and fills of the device context, with pens, brushes and binary raster operations.
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/DCInternal.h"
#include "Platform/Gdi/DCState.h"

using namespace kv::gdi;

// Pens and brushes -------------------------------------------------------------------------------

namespace {

// The cosmetic styles' dashes and gaps in device pixels; empty for solid.
std::vector<int> CosmeticDashes(int style) {
  // Entries alternate dash, gap, dash, so each list has an even count and an even index means
  // "draw". DrawPixelLines relies on this when it tests the index's parity and wraps round to
  // entry 0.
  switch (style) {
    case PS_DASH: return {18, 6};
    case PS_DOT: return {3, 3};
    case PS_DASHDOT: return {9, 6, 3, 6};
    case PS_DASHDOTDOT: return {9, 3, 3, 3, 3, 3};
    default: return {};
  }
}

// Relies on the dashed styles having consecutive values. DrawShape asks this to decide whether the
// gaps need a background pass.
bool IsStyled(const PenData& pen) {
  return (pen.style >= PS_DASH && pen.style <= PS_DASHDOTDOT) || pen.style == PS_USERSTYLE;
}

}  // namespace

// One device pixel wide whatever the mapping: drawn aliased with GDI's last-pixel-excluded rule.
bool CDC::IsCosmeticPen() const {
  const PenData& pen = *m_state->penData;
  return !pen.geometric && pen.width <= 1;
}

// Loads the whole pen geometry (width, caps, joins and dashes) into cr and leaves the source
// colour to the caller. Every setting is written on each call, so nothing carries over from the
// previous pen. False means a null pen and leaves cr untouched.
bool CDC::ApplyPen(cairo_t* cr) const {
  const PenData& pen = *m_state->penData;
  if (pen.style == PS_NULL) return false;
  if (IsCosmeticPen()) {
    cairo_set_line_width(cr, 1.0);
    // PolyPath has already shifted the ends of an open line by half a pixel to choose the pixels
    // covered. A square or round cap would lengthen the line again and bring back the last pixel.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    const std::vector<int> pixels = CosmeticDashes(pen.style);
    const std::vector<double> dashes(pixels.begin(), pixels.end());
    cairo_set_dash(cr, dashes.empty() ? nullptr : dashes.data(), int(dashes.size()), 0);
    return true;
  }
  // The lower limit keeps a scaled-down pen visible: a width that maps to 0.5 device pixels is
  // still stroked at 1.
  const double width = std::max(1.0, DeviceLength(pen.width));
  cairo_set_line_width(cr, width);
  // Round is the fallback for caps as well as joins, so a style without the flat, square, bevel or
  // mitre value ends up round.
  cairo_set_line_cap(cr, pen.endCap == PS_ENDCAP_FLAT     ? CAIRO_LINE_CAP_BUTT
                         : pen.endCap == PS_ENDCAP_SQUARE ? CAIRO_LINE_CAP_SQUARE
                                                          : CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, pen.join == PS_JOIN_BEVEL   ? CAIRO_LINE_JOIN_BEVEL
                          : pen.join == PS_JOIN_MITER ? CAIRO_LINE_JOIN_MITER
                                                      : CAIRO_LINE_JOIN_ROUND);
  std::vector<double> dashes;
  switch (pen.style) {
    case PS_USERSTYLE:
      // User lengths are scaled by the mapping one by one, while the built-in styles below are
      // multiples of the final width. At width 4, PS_DASH gives 12 on and 4 off.
      for (DWORD length : pen.userStyle) dashes.push_back(std::max(0.0, DeviceLength(int(length))));
      break;
    case PS_DASH: dashes = {3 * width, width}; break;
    case PS_DOT: dashes = {width, width}; break;
    case PS_DASHDOT: dashes = {3 * width, width, width, width}; break;
    case PS_DASHDOTDOT: dashes = {3 * width, width, width, width, width, width}; break;
    default: break;
  }
  // A pattern of zero lengths only would stop Cairo: such a pen draws solid.
  const bool anyLength = std::any_of(dashes.begin(), dashes.end(), [](double d) { return d > 0; });
  // A null array with a count of 0 turns dashing off, which also clears a pattern left by an
  // earlier pen.
  cairo_set_dash(cr, anyLength ? dashes.data() : nullptr, anyLength ? int(dashes.size()) : 0, 0);
  return true;
}

// Sets the source of cr for a later fill and paints nothing itself. On false the source is
// unchanged, so a caller that fills anyway would use whatever source was set before.
bool CDC::ApplyBrush(cairo_t* cr, const BrushData& brush, PaintMode mode) const {
  if (brush.style == BS_NULL) return false;
  if (mode == PaintMode::Mask || brush.style == BS_SOLID) {
    SetColor(cr, brush.color);
    return true;
  }
  SurfacePtr tile;
  if (brush.style == BS_HATCHED) {
    // Hatches are 8 x 8 device pixels, anchored at the brush origin; the gaps show the background
    // colour in OPAQUE mode and the destination in TRANSPARENT mode. Vector targets get the cell
    // as vector squares, which viewers draw crisply where they would blur a tiny image.
    const auto type = cairo_surface_get_type(cairo_get_target(cr));
    const bool vector = type == CAIRO_SURFACE_TYPE_PDF || type == CAIRO_SURFACE_TYPE_SVG || type == CAIRO_SURFACE_TYPE_PS;
    // The recording surface needs these bounds: with CAIRO_EXTEND_REPEAT they give the tile its
    // period of 8, which an unbounded recording would not have.
    const cairo_rectangle_t cell{0, 0, 8, 8};
    tile.reset(vector ? cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &cell)
                      : cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8));
    cairo_t* paint = cairo_create(tile.get());
    // With antialiasing off, each unit square covers exactly one cell pixel, so the hatch has no
    // blended edges.
    cairo_set_antialias(paint, CAIRO_ANTIALIAS_NONE);
    if (m_state->bkMode == OPAQUE) {
      SetColor(paint, m_state->bkColor);
      cairo_paint(paint);
    }
    // The squares are gathered into one path and filled once. They go over the background painted
    // above, so that order matters in OPAQUE mode.
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        if (HatchBit(brush.hatch, x, y)) cairo_rectangle(paint, x, y, 1, 1);
    SetColor(paint, brush.color);
    cairo_fill(paint);
    cairo_destroy(paint);
  } else if (brush.style == BS_PATTERN && brush.pattern) {
    // The tile pointer releases its surface at the end of the method, so it takes a reference of
    // its own here. Without it the brush's pattern would lose the surface it still uses.
    tile.reset(cairo_surface_reference(brush.pattern->surface.get()));
  } else {
    return false;
  }
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile.get());
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
  cairo_matrix_t matrix;
  // A pattern matrix maps from user space to the tile, so the origin is subtracted. With
  // brushOrg.x = 3, x = 3 reads tile column 0 and x = 11 reads column 8, which repeats as column
  // 0.
  cairo_matrix_init_translate(&matrix, -m_state->brushOrg.x, -m_state->brushOrg.y);
  cairo_pattern_set_matrix(pattern, &matrix);
  cairo_set_source(cr, pattern);
  // The context holds its own reference to the pattern, and the pattern holds one to the tile, so
  // both local references can go before the fill happens.
  cairo_pattern_destroy(pattern);
  return true;
}

// Raster operations ------------------------------------------------------------------------------

// Copy mode paints straight through Cairo. Other modes paint the shape into a coverage mask and
// combine the colour bit by bit with the pixels under it; vector targets have no pixels, so there
// the inverting modes become a difference blend and the rest a plain copy.
template <class Draw>
void CDC::PaintWithRop2(COLORREF color, Draw&& draw) const {
  // The draw callback may run twice, first on a probe and then on the real target or mask, so it
  // must build its path afresh and change nothing outside the context it is given. In Normal mode
  // it sets its own source; in Mask mode it must leave the source alone, because the colour is set
  // or applied here.
  const int rop = m_state->rop2;
  if (rop == R2_NOP) return;
  if (rop == R2_COPYPEN) {
    draw(m_cr, PaintMode::Normal);
    return;
  }
  // The mask covers what the shape can touch: its extents within the clip.
  double x1, y1, x2, y2, cx1, cy1, cx2, cy2;
  cairo_clip_extents(m_cr, &cx1, &cy1, &cx2, &cy2);
  {
    // An unbounded recording surface runs the same drawing just to measure it, so the extents
    // include line width, caps and joins, which the bare path would not tell.
    SurfacePtr probe(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    cairo_t* cr = cairo_create(probe.get());
    draw(cr, PaintMode::Mask);
    cairo_destroy(cr);
    cairo_recording_surface_ink_extents(probe.get(), &x1, &y1, &x2, &y2);
    // The ink extents come back as a width and height; adding the origin turns them into right and
    // bottom edges.
    x2 += x1;
    y2 += y1;
  }
  // One pixel of margin on each side allows for rounding, and the clip then limits the area, so a
  // huge shape costs no more than its visible part.
  x1 = std::max(x1 - 1, cx1);
  y1 = std::max(y1 - 1, cy1);
  x2 = std::min(x2 + 1, cx2);
  y2 = std::min(y2 + 1, cy2);
  // Rounds outwards so that partly touched pixels are included: edges 2.5 and 7.2 give x = 2 and
  // width 6, which is columns 2 to 7.
  cairo_rectangle_int_t area{int(std::floor(x1)), int(std::floor(y1)), int(std::ceil(x2) - std::floor(x1)),
                             int(std::ceil(y2) - std::floor(y1))};
  if (area.width <= 0 || area.height <= 0) return;
  double ox = 0, oy = 0;
  // Mapping the point (0, 0) yields the offset between user space and the surface's pixels. From
  // here on, area places the mask in user space and surfaceArea places the same rectangle on the
  // target.
  UserToPixel(m_cr, ox, oy);
  cairo_rectangle_int_t surfaceArea{area.x + int(ox), area.y + int(oy), area.width, area.height};
  PixelAccess pixels(cairo_get_target(m_cr), surfaceArea);
  if (!pixels.Ok()) {
    const bool inverts = rop == R2_NOT || rop == R2_XORPEN || rop == R2_NOTXORPEN;
    if (!inverts) {
      draw(m_cr, PaintMode::Normal);
      return;
    }
    // Difference gives |source - destination| per channel, so white turns d into 1 - d and black
    // leaves it alone. That is why XOR passes its own colour and the other two pass white. The
    // save and restore keep the operator from reaching later drawing.
    cairo_save(m_cr);
    cairo_set_operator(m_cr, CAIRO_OPERATOR_DIFFERENCE);
    SetColor(m_cr, rop == R2_XORPEN ? color : RGB(255, 255, 255));
    draw(m_cr, PaintMode::Mask);
    cairo_restore(m_cr);
    return;
  }
  SurfacePtr mask(cairo_image_surface_create(CAIRO_FORMAT_A8, area.width, area.height));
  cairo_t* cr = cairo_create(mask.get());
  // Moves the corner of area to mask pixel (0, 0), so the callback can go on using the coordinates
  // it uses on the target.
  cairo_translate(cr, -area.x, -area.y);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  // The loop below writes to the pixels directly, where the clip of m_cr has no effect. The clip
  // region therefore has to be cut into the mask.
  if (m_state->clip) {
    cairo_region_t* region = m_state->clip->region.get();
    for (int i = 0; i < cairo_region_num_rectangles(region); ++i) {
      cairo_rectangle_int_t r;
      cairo_region_get_rectangle(region, i, &r);
      cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    }
    cairo_clip(cr);
  }
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  draw(cr, PaintMode::Mask);
  cairo_destroy(cr);
  // Cairo may hold back drawing until a flush, so the coverage bytes can be read only after this
  // call.
  cairo_surface_flush(mask.get());
  const BYTE* coverage = cairo_image_surface_get_data(mask.get());
  const int stride = cairo_image_surface_get_stride(mask.get());
  const std::uint32_t pen = ToPixel(color) & 0xFFFFFF;
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) {
      if (coverage[y * stride + x] < 128) continue;
      std::uint32_t* pixel = pixels.At(surfaceArea.x + x, surfaceArea.y + y);
      // Only the 24 colour bits are combined; the destination keeps its top byte, so an inverting
      // operation does not alter alpha.
      if (pixel) *pixel = (*pixel & 0xFF000000u) | Rop2Bits(rop, pen, *pixel & 0xFFFFFF);
    }
  }
}

// Builds the shape with build(cr, forStroke), fills it with the brush and outlines it with the pen.
template <class BuildPath>
void CDC::DrawShape(BuildPath&& build, bool fill, bool stroke) {
  // The passes run from back to front: the fill, then the gaps, then the pen, so the outline
  // covers the edge of the fill. Each pass goes through PaintWithRop2 separately, so with a
  // combining mode the pen acts on pixels the fill has already changed.
  if (!m_cr || m_recorder) return;  // a metafile keeps the call as a record only
  const bool hasFill = fill && m_state->brushData && m_state->brushData->style != BS_NULL;
  const bool hasPen = stroke && m_state->penData && m_state->penData->style != PS_NULL;
  // This stays set on m_cr after the call, since no save surrounds it. The masks made in
  // PaintWithRop2 are separate contexts and set it for themselves.
  cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_NONE);
  if (hasFill) {
    PaintWithRop2(m_state->brushData->color, [&](cairo_t* cr, PaintMode mode) {
      cairo_new_path(cr);
      // The third argument tells the builder whether an outline will follow. Rectangle sizes its
      // fill by it; the other shapes ignore it.
      build(cr, false, hasPen);
      cairo_set_fill_rule(cr, m_state->polyFillMode == WINDING ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
      // In Mask mode the source set by PaintWithRop2 must stay, so the brush is applied only for
      // normal painting.
      if (mode == PaintMode::Normal) ApplyBrush(cr, *m_state->brushData, mode);
      cairo_fill(cr);
    });
  }
  if (hasPen && IsStyled(*m_state->penData) && m_state->bkMode == OPAQUE) {
    // In OPAQUE mode the gaps of a styled pen show the background colour: the same pattern
    // shifted by its first dash paints exactly the gaps.
    PaintWithRop2(m_state->bkColor, [&](cairo_t* cr, PaintMode mode) {
      cairo_new_path(cr);
      build(cr, true, true);
      ApplyPen(cr);
      std::vector<double> dashes(std::size_t(cairo_get_dash_count(cr)));
      cairo_get_dash(cr, dashes.data(), nullptr);
      if (!dashes.empty()) cairo_set_dash(cr, dashes.data(), int(dashes.size()), dashes[0]);
      if (mode == PaintMode::Normal) SetColor(cr, m_state->bkColor);
      cairo_stroke(cr);
    });
  }
  if (hasPen) {
    PaintWithRop2(m_state->penData->color, [&](cairo_t* cr, PaintMode mode) {
      cairo_new_path(cr);
      build(cr, true, true);
      // Has to come before the stroke in both modes, because the pen's width and dashes decide the
      // coverage, not just the look.
      ApplyPen(cr);
      if (mode == PaintMode::Normal) SetColor(cr, m_state->penData->color);
      cairo_stroke(cr);
    });
  }
}

// Paths ----------------------------------------------------------------------------------------

// Device pixels are centred on half coordinates. A cosmetic open path starts half a pixel before
// its first point and ends half a pixel before its last, so it covers the first pixel and leaves
// out the last, in either direction.
void CDC::PolyPath(cairo_t* cr, const POINT* points, int count, bool close) const {
  // Needs at least one point, as device[0] is read without a test; the callers in this code reject
  // counts below 2.
  std::vector<DevicePoint> device(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) device[std::size_t(i)] = ToDevice(points[i].x, points[i].y);
  for (auto& p : device) {
    p.x += 0.5;
    p.y += 0.5;
  }
  // Example: a line from (0,0) to (5,0) has centres at x = 0.5 and 5.5. Both move back by 0.5, so
  // the stroke runs from 0 to 5 and covers pixels 0 to 4.
  if (!close && count >= 2 && IsCosmeticPen()) {
    auto pull = [](DevicePoint& p, const DevicePoint& toward) {
      const double dx = toward.x - p.x, dy = toward.y - p.y, length = std::hypot(dx, dy);
      // Two equal points have no direction; skipping them avoids a division by zero and leaves the
      // point on its pixel centre.
      if (length > 0) {
        p.x -= 0.5 * dx / length;
        p.y -= 0.5 * dy / length;
      }
    };
    DevicePoint first = device[0];
    pull(first, device[1]);
    DevicePoint& last = device.back();
    const DevicePoint beforeLast = device[device.size() - 2];
    // The target is the previous point mirrored through the last one, which lies straight ahead.
    // Pulling away from it therefore moves the end backwards along the line.
    pull(last, DevicePoint{2 * last.x - beforeLast.x, 2 * last.y - beforeLast.y});
    device[0] = first;
  }
  cairo_move_to(cr, device[0].x, device[0].y);
  for (std::size_t i = 1; i < device.size(); ++i) cairo_line_to(cr, device[i].x, device[i].y);
  if (close) cairo_close_path(cr);
}

void CDC::EllipsePath(cairo_t* cr, int left, int top, int right, int bottom) const {
  const DevicePoint a = ToDevice(left, top), b = ToDevice(right, bottom);
  const double l = std::min(a.x, b.x), r = std::max(a.x, b.x), t = std::min(a.y, b.y), btm = std::max(a.y, b.y);
  // Right and bottom are exclusive, hence the - 1. A box from 0 to 10 has its centre at 5 and a
  // radius of 4.5, so the curve spans 0.5 to 9.5, the centres of pixels 0 and 9. A box one pixel
  // wide or high, or less, adds no path.
  const double rx = std::max(0.0, (r - l - 1) / 2), ry = std::max(0.0, (btm - t - 1) / 2);
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, (l + r) / 2, (t + btm) / 2);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr);
  // The path keeps its device coordinates when the matrix is restored. Restoring before the caller
  // strokes keeps the pen width from being stretched by rx and ry.
  cairo_restore(cr);
}

// kind: 0 arc, 1 pie, 2 chord. Counter-clockwise on the device from the start ray to the end ray.
void CDC::ArcPath(cairo_t* cr, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd,
                  int kind) const {
  const DevicePoint a = ToDevice(left, top), b = ToDevice(right, bottom);
  const double l = std::min(a.x, b.x), r = std::max(a.x, b.x), t = std::min(a.y, b.y), btm = std::max(a.y, b.y);
  const double cx = (l + r) / 2, cy = (t + btm) / 2;
  const double rx = std::max(0.0, (r - l - 1) / 2), ry = std::max(0.0, (btm - t - 1) / 2);
  if (rx <= 0 || ry <= 0) return;
  const DevicePoint s = ToDevice(xStart, yStart), e = ToDevice(xEnd, yEnd);
  // Angles on the unit circle the ellipse is scaled from.
  const double a1 = std::atan2((s.y + 0.5 - cy) / ry, (s.x + 0.5 - cx) / rx);
  double a2 = std::atan2((e.y + 0.5 - cy) / ry, (e.x + 0.5 - cx) / rx);
  // cairo_arc_negative runs towards smaller angles, which is counter-clockwise with y pointing
  // down, so the end must lie below the start. From the right (0) to the top (-pi/2) is a quarter
  // as it stands; from the top to the right, the end becomes -2 pi and the sweep three quarters.
  if (a2 >= a1) a2 -= 2 * kPi;  // the same start and end rays give the whole ellipse
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  // With the centre as current point, the arc call first adds a line to its own start, and closing
  // the path draws the second side of the pie. A chord has no such point, so closing it joins the
  // two arc ends directly.
  if (kind == 1) cairo_move_to(cr, 0, 0);
  cairo_arc_negative(cr, 0, 0, 1, a1, a2);
  if (kind != 0) cairo_close_path(cr);
  cairo_restore(cr);
}

// One-pixel lines on images and bitmaps go straight to the pixels, stepping from each point to the
// next and leaving out the last, as GDI does; styles count pixels along the whole polyline, and
// any raster operation applies per pixel. Other targets and complex clips draw through Cairo.
bool CDC::DrawPixelLines(const POINT* points, int count) {
  // True means the line is dealt with, even if no pixel changed; false means nothing was touched
  // and the caller must go through DrawShape. All the tests that return false therefore come
  // before the first write.
  if (!m_cr || m_recorder || (m_target != Target::Image && m_target != Target::Memory)) return false;
  const PenData& pen = *m_state->penData;
  if (!IsCosmeticPen() || pen.style == PS_NULL || pen.style == PS_USERSTYLE) return false;
  cairo_surface_t* surface = cairo_get_target(m_cr);
  if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return false;
  const cairo_format_t format = cairo_image_surface_get_format(surface);
  if (format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_ARGB32) return false;
  CRect clip(0, 0, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  if (m_state->clip) {
    cairo_region_t* region = m_state->clip->region.get();
    if (cairo_region_num_rectangles(region) > 1) return false;
    cairo_rectangle_int_t e;
    cairo_region_get_extents(region, &e);
    // No overlap with the surface, an empty clip region included, leaves nothing to draw, so the
    // line counts as done.
    if (!clip.IntersectRect(clip, CRect(e.x, e.y, e.x + e.width, e.y + e.height))) return true;
  }
  const int rop = m_state->rop2;
  if (rop == R2_NOP) return true;
  // Direct access to the bytes needs a flush before it and the mark_dirty call after it; otherwise
  // Cairo could lose pending drawing or keep using old contents.
  cairo_surface_flush(surface);
  BYTE* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const std::uint32_t penColour = ToPixel(pen.color), gapColour = ToPixel(m_state->bkColor);
  const bool paintGaps = m_state->bkMode == OPAQUE;
  const std::vector<int> dashes = CosmeticDashes(pen.style);
  // This state lives outside the segment loop so that the pattern runs on through the corners of a
  // polyline.
  std::size_t dash = 0;
  int left = dashes.empty() ? 0 : dashes[0];
  auto plot = [&](int x, int y, bool inside) {
    bool on = true;
    if (!dashes.empty()) {
      // The state is read before the counter moves on. For PS_DASH, calls 1 to 18 draw, the 18th
      // switches to the gap entry, and calls 19 to 24 are gaps.
      on = dash % 2 == 0;
      if (--left == 0) {
        dash = (dash + 1) % dashes.size();
        left = dashes[dash];
      }
      if (!on && !paintGaps) return;
    }
    // Tested after the dash counter has moved, so pixels outside the clip still use up the pattern
    // and scrolling does not shift the dashes.
    if (!inside && (x < clip.left || x >= clip.right || y < clip.top || y >= clip.bottom)) return;
    const std::uint32_t colour = on ? penColour : gapColour;
    auto* pixel = reinterpret_cast<std::uint32_t*>(data + y * stride) + x;
    *pixel = rop == R2_COPYPEN ? colour : 0xFF000000u | Rop2Bits(rop, colour & 0xFFFFFF, *pixel & 0xFFFFFF);
  };
  for (int i = 0; i + 1 < count; ++i) {
    const DevicePoint a = ToDevice(points[i].x, points[i].y), b = ToDevice(points[i + 1].x, points[i + 1].y);
    int x = int(a.x), y = int(a.y);
    const int x1 = int(b.x), y1 = int(b.y);
    const int dx = std::abs(x1 - x), dy = -std::abs(y1 - y), sx = x < x1 ? 1 : -1, sy = y < y1 ? 1 : -1;
    // Solid lines entirely outside the clip cost nothing beyond this test (styled ones keep counting).
    if (dashes.empty() && (std::max(x, x1) < clip.left || std::min(x, x1) >= clip.right ||
                           std::max(y, y1) < clip.top || std::min(y, y1) >= clip.bottom))
      continue;
    // The clip is a rectangle, so if both ends lie in it, all pixels between them do too and the
    // test per pixel can be skipped.
    const bool inside = clip.PtInRect(CPoint(x, y)) && clip.PtInRect(CPoint(x1, y1));
    // Integer line stepping with dy kept negative. From (0,0) to (3,1), dx = 3, dy = -1 and error
    // starts at 2; the pixels are (0,0), (1,0) and (2,1), and the loop stops on reaching (3,1)
    // without plotting it. A segment with equal ends plots nothing.
    int error = dx + dy;
    while (x != x1 || y != y1) {
      plot(x, y, inside);
      const int twice = 2 * error;
      if (twice >= dy) {
        error += dy;
        x += sx;
      }
      if (twice <= dx) {
        error += dx;
        y += sy;
      }
    }
  }
  cairo_surface_mark_dirty(surface);
  return true;
}

// Lines and shapes -------------------------------------------------------------------------------

CPoint CDC::MoveTo(int x, int y) {
  const CPoint previous = m_state->position;
  // The position is kept up to date while recording too, since LineTo takes its start from it.
  m_state->position = POINT{x, y};
  Record(m_recorder, MetaOp::MoveTo, {x, y});
  return previous;
}

BOOL CDC::LineTo(int x, int y) {
  const POINT points[2] = {m_state->position, POINT{x, y}};
  Record(m_recorder, MetaOp::LineTo, {x, y});
  if (!DrawPixelLines(points, 2))
    DrawShape([&](cairo_t* cr, bool, bool) { PolyPath(cr, points, 2, false); }, false, true);
  m_state->position = POINT{x, y};
  return TRUE;
}

CPoint CDC::GetCurrentPosition() const { return m_state->position; }

namespace {
std::vector<int> PointValues(const POINT* points, int count) {
  std::vector<int> values;
  // The layout is the count followed by x, y pairs: points (1,2) and (3,4) become 2, 1, 2, 3, 4.
  values.reserve(1 + 2 * std::size_t(count));
  values.push_back(count);
  for (int i = 0; i < count; ++i) {
    values.push_back(points[i].x);
    values.push_back(points[i].y);
  }
  return values;
}
}  // namespace

BOOL CDC::Polyline(const POINT* points, int count) {
  if (!points || count < 2) return FALSE;
  // The test for a recorder avoids building the value list when nobody will keep it. The current
  // position is neither used nor moved here.
  if (m_recorder) Record(m_recorder, MetaOp::Polyline, PointValues(points, count));
  if (!DrawPixelLines(points, count))
    DrawShape([&](cairo_t* cr, bool, bool) { PolyPath(cr, points, count, false); }, false, true);
  return TRUE;
}

BOOL CDC::PolyPolyline(const POINT* points, const DWORD* counts, int polylines) {
  if (!points || !counts) return FALSE;
  // The comma runs left to right, so points advances by the old counts[i] before i grows. Each
  // polyline is recorded and dashed on its own. A count below 2 stops the loop with FALSE, but the
  // lines before it are already drawn.
  for (int i = 0; i < polylines; points += counts[i], ++i)
    if (!Polyline(points, int(counts[i]))) return FALSE;
  return TRUE;
}

BOOL CDC::Polygon(const POINT* points, int count) {
  if (!points || count < 2) return FALSE;
  if (m_recorder) Record(m_recorder, MetaOp::Polygon, PointValues(points, count));
  DrawShape([&](cairo_t* cr, bool, bool) { PolyPath(cr, points, count, true); }, true, true);
  return TRUE;
}

BOOL CDC::PolyPolygon(const POINT* points, const int* counts, int polygons) {
  if (!points || !counts || polygons <= 0) return FALSE;
  int total = 0;
  // All counts are checked before anything is recorded or drawn, so a bad one leaves no partial
  // result.
  for (int i = 0; i < polygons; ++i) {
    if (counts[i] < 2) return FALSE;
    total += counts[i];
  }
  if (m_recorder) {
    std::vector<int> values{polygons};
    values.insert(values.end(), counts, counts + polygons);
    const std::vector<int> xy = PointValues(points, total);
    // Skips the leading total that PointValues adds. Counts 3 and 4 are stored as 2, 3, 4 and then
    // 14 coordinates.
    values.insert(values.end(), xy.begin() + 1, xy.end());
    Record(m_recorder, MetaOp::PolyPolygon, std::move(values));
  }
  DrawShape(
      [&](cairo_t* cr, bool, bool) {
        const POINT* p = points;
        // All polygons go into one path and are filled together, so the fill mode decides whether
        // overlaps become holes.
        for (int i = 0; i < polygons; p += counts[i], ++i) PolyPath(cr, p, counts[i], true);
      },
      true, true);
  return TRUE;
}

BOOL CDC::PolyBezier(const POINT* points, int count) {
  // One start point plus three for each curve: 4, 7, 10 and so on. With 7 points the loop below
  // runs at i = 1 and 4, and each curve starts where the previous one ended.
  if (!points || count < 4 || (count - 1) % 3 != 0) return FALSE;
  if (m_recorder) Record(m_recorder, MetaOp::PolyBezier, PointValues(points, count));
  DrawShape(
      [&](cairo_t* cr, bool, bool) {
        const DevicePoint first = ToDevice(points[0].x, points[0].y);
        cairo_move_to(cr, first.x + 0.5, first.y + 0.5);
        for (int i = 1; i + 2 < count; i += 3) {
          const DevicePoint a = ToDevice(points[i].x, points[i].y), b = ToDevice(points[i + 1].x, points[i + 1].y),
                            c = ToDevice(points[i + 2].x, points[i + 2].y);
          cairo_curve_to(cr, a.x + 0.5, a.y + 0.5, b.x + 0.5, b.y + 0.5, c.x + 0.5, c.y + 0.5);
        }
      },
      false, true);
  return TRUE;
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom) {
  Record(m_recorder, MetaOp::Rectangle, {left, top, right, bottom});
  DrawShape(
      [&](cairo_t* cr, bool forStroke, bool withPen) {
        const DevicePoint a = ToDevice(left, top), b = ToDevice(right, bottom);
        const double l = std::min(a.x, b.x), r = std::max(a.x, b.x), t = std::min(a.y, b.y), btm = std::max(a.y, b.y);
        // A box from 0 to 10 gives an outline from 0.5 to 9.5, touching pixels 0 to 9; the fill
        // under a pen uses the same path. Without a pen the fill runs from 0 to 9 and so covers
        // pixels 0 to 8.
        if (forStroke || withPen) cairo_rectangle(cr, l + 0.5, t + 0.5, r - l - 1, btm - t - 1);
        else cairo_rectangle(cr, l, t, r - l - 1, btm - t - 1);  // without a pen the fill is a pixel smaller
      },
      true, true);
  return TRUE;
}

BOOL CDC::RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight) {
  Record(m_recorder, MetaOp::RoundRect, {left, top, right, bottom, ellipseWidth, ellipseHeight});
  DrawShape(
      [&](cairo_t* cr, bool, bool) {
        const DevicePoint a = ToDevice(left, top), b = ToDevice(right, bottom);
        const double l = std::min(a.x, b.x) + 0.5, r = std::max(a.x, b.x) - 0.5;
        const double t = std::min(a.y, b.y) + 0.5, btm = std::max(a.y, b.y) - 0.5;
        // Half the ellipse size is the radius, limited to half the box so that opposite corners
        // cannot overlap: an ellipse 30 wide in a box 20 wide gets 10, not 15. The absolute value
        // allows for a mapping with a flipped axis.
        const double rx = std::min(std::fabs(ellipseWidth * ScaleX()) / 2, (r - l) / 2);
        const double ry = std::min(std::fabs(ellipseHeight * ScaleY()) / 2, (btm - t) / 2);
        if (rx <= 0 || ry <= 0) {
          cairo_rectangle(cr, l, t, r - l, btm - t);
          return;
        }
        auto corner = [&](double cx, double cy, double from) {
          cairo_save(cr);
          cairo_translate(cr, cx, cy);
          cairo_scale(cr, rx, ry);
          cairo_arc(cr, 0, 0, 1, from, from + kPi / 2);
          cairo_restore(cr);
        };
        cairo_new_sub_path(cr);
        // The corners run clockwise from the top right, and each arc call adds the straight side
        // from the end of the previous one. Another order would make the sides cross.
        corner(r - rx, t + ry, -kPi / 2);
        corner(r - rx, btm - ry, 0);
        corner(l + rx, btm - ry, kPi / 2);
        corner(l + rx, t + ry, kPi);
        cairo_close_path(cr);
      },
      true, true);
  return TRUE;
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom) {
  Record(m_recorder, MetaOp::Ellipse, {left, top, right, bottom});
  DrawShape([&](cairo_t* cr, bool, bool) { EllipsePath(cr, left, top, right, bottom); }, true, true);
  return TRUE;
}

BOOL CDC::Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
  Record(m_recorder, MetaOp::Arc, {left, top, right, bottom, xStart, yStart, xEnd, yEnd});
  DrawShape([&](cairo_t* cr, bool, bool) { ArcPath(cr, left, top, right, bottom, xStart, yStart, xEnd, yEnd, 0); },
            false, true);
  return TRUE;
}

BOOL CDC::Pie(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
  Record(m_recorder, MetaOp::Pie, {left, top, right, bottom, xStart, yStart, xEnd, yEnd});
  DrawShape([&](cairo_t* cr, bool, bool) { ArcPath(cr, left, top, right, bottom, xStart, yStart, xEnd, yEnd, 1); },
            true, true);
  return TRUE;
}

BOOL CDC::Chord(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
  Record(m_recorder, MetaOp::Chord, {left, top, right, bottom, xStart, yStart, xEnd, yEnd});
  DrawShape([&](cairo_t* cr, bool, bool) { ArcPath(cr, left, top, right, bottom, xStart, yStart, xEnd, yEnd, 2); },
            true, true);
  return TRUE;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color) {
  if (!m_cr) return CLR_INVALID;
  Record(m_recorder, MetaOp::SetPixel, {x, y, int(color)});
  const DevicePoint d = ToDevice(x, y);
  cairo_save(m_cr);
  cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_NONE);
  // The square starts on the whole coordinate, not the pixel centre, so it covers exactly one
  // pixel. The current raster operation plays no part.
  cairo_rectangle(m_cr, d.x, d.y, 1, 1);
  SetColor(m_cr, color);
  cairo_fill(m_cr);
  cairo_restore(m_cr);
  return color;
}

COLORREF CDC::GetPixel(int x, int y) const {
  if (!m_cr || m_recorder) return CLR_INVALID;
  const DevicePoint d = ToDevice(x, y);
  double ox = d.x, oy = d.y;
  // Reading needs surface pixels, which can be offset from device coordinates. A target that gives
  // no pixel access, or a point without a pixel, ends as CLR_INVALID.
  UserToPixel(m_cr, ox, oy);
  const cairo_rectangle_int_t area{int(ox), int(oy), 1, 1};
  PixelAccess pixels(cairo_get_target(m_cr), area);
  const std::uint32_t* pixel = pixels.Ok() ? pixels.At(area.x, area.y) : nullptr;
  return pixel ? FromPixel(*pixel) : CLR_INVALID;
}

// Fills ------------------------------------------------------------------------------------------

void CDC::FillDeviceRect(const RECT& rect, const BrushData& brush) {
  if (!m_cr) return;
  CRect r(rect);
  // Mapping with a flipped axis can swap the edges, and a negative width or height must not reach
  // the steps below.
  r.NormalizeRect();
  cairo_save(m_cr);
  cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_NONE);
  cairo_rectangle(m_cr, r.left, r.top, r.Width(), r.Height());
  if (ApplyBrush(m_cr, brush, PaintMode::Normal)) cairo_fill(m_cr);
  // Restoring the context does not restore the path. If the brush painted nothing, the rectangle
  // would stay behind and be filled together with the next one.
  cairo_new_path(m_cr);
  cairo_restore(m_cr);
}

void CDC::FillRect(LPCRECT rect, CBrush* brush) {
  if (!rect || !brush || !brush->Data()) return;
  if (m_recorder) {
    MetaRecord record{MetaOp::FillRect, {rect->left, rect->top, rect->right, rect->bottom}};
    // The record holds a plain pointer, not a share in the brush data. FillSolidRect passes a
    // brush that lives only during its own call, so the pointer cannot be relied on after that.
    record.brush = brush->Data().get();
    m_recorder->Record(record);
  }
  CRect r(*rect);
  LPtoDP(&r);
  FillDeviceRect(r, *brush->Data());
}

// As the framework does, the background colour stays set to the fill colour.
void CDC::FillSolidRect(LPCRECT rect, COLORREF color) {
  if (!rect) return;
  SetBkColor(color);
  CBrush brush(color);
  FillRect(rect, &brush);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
  const CRect r(x, y, x + cx, y + cy);
  FillSolidRect(&r, color);
}

void CDC::FrameRect(LPCRECT rect, CBrush* brush) {
  if (!rect || !brush) return;
  const CRect r(*rect);
  // Each edge is one logical unit thick and lies inside the rectangle, so the mapping scales the
  // frame. A recorder sees four FillRect records.
  const CRect edges[] = {CRect(r.left, r.top, r.right, r.top + 1), CRect(r.left, r.bottom - 1, r.right, r.bottom),
                         CRect(r.left, r.top, r.left + 1, r.bottom), CRect(r.right - 1, r.top, r.right, r.bottom)};
  for (const CRect& edge : edges) FillRect(&edge, brush);
}

void CDC::InvertRect(LPCRECT rect) {
  if (!rect) return;
  CRect r(*rect);
  LPtoDP(&r);
  r.NormalizeRect();
  // DSTINVERT uses only the destination, so there is no source to pass.
  ApplyRop3(nullptr, r, DSTINVERT);
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight) {
  if (!rect) return;
  const CRect r(*rect);
  // The top and left strips stop one unit short, which gives the top right and bottom left corners
  // to the other colour. The background colour is left at bottomRight by the last fill.
  FillSolidRect(r.left, r.top, r.Width() - 1, 1, topLeft);
  FillSolidRect(r.left, r.top, 1, r.Height() - 1, topLeft);
  FillSolidRect(r.right - 1, r.top, 1, r.Height(), bottomRight);
  FillSolidRect(r.left, r.bottom - 1, r.Width(), 1, bottomRight);
}

BOOL CDC::FillRgn(CRgn* region, CBrush* brush) {
  if (!region || !region->Data() || !brush || !brush->Data()) return FALSE;
  cairo_region_t* rgn = region->Data()->region.get();
  for (int i = 0; i < cairo_region_num_rectangles(rgn); ++i) {
    cairo_rectangle_int_t r;
    cairo_region_get_rectangle(rgn, i, &r);
    // Region rectangles are taken as device units and skip LPtoDP, unlike those in FillRect. They
    // do not overlap, and patterns are anchored at the brush origin, so a tile runs on across them
    // without seams.
    FillDeviceRect(RECT{r.x, r.y, r.x + r.width, r.y + r.height}, *brush->Data());
  }
  return TRUE;
}

BOOL CDC::PaintRgn(CRgn* region) {
  // Uses the selected brush object, whereas the shapes above read brushData; with no object
  // selected the result is FALSE.
  return m_state->brush ? FillRgn(region, m_state->brush) : FALSE;
}
