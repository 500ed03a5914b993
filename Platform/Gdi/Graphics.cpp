/*
 * Draws GDI+ style shapes and text through the Cairo context of a CDC. Shape calls collect steps
 * in a GraphicsPath and hand it to Paint, which replays it and lets a brush or pen set the Cairo
 * source; text goes through a Pango layout instead. Transformation, page unit, clip and smoothing
 * are only stored by their setters, and Begin applies them afresh for each drawing call. Begin and
 * End must stay paired, as they save and restore the context that the CDC also uses. Brushes and
 * pens are applied after Begin, because some of them read the current transformation.
 */
#include "Platform/Gdi/Graphics.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <cstring>
#include <cwchar>

#include "Platform/Core/Encoding.h"
#include "Platform/Gdi/DCInternal.h"
#include "Platform/Gdi/Fonts.h"
#include "Platform/Gdi/TextLayout.h"

namespace Gdiplus {
namespace {

constexpr double kPi = 3.141592653589793;

void SetSource(cairo_t* cr, const Color& c) {
  cairo_set_source_rgba(cr, c.GetR() / 255.0, c.GetG() / 255.0, c.GetB() / 255.0, c.GetA() / 255.0);
}

// A negative length means the text ends at its zero character; null text gives an empty string.
std::string ToUtf8(const wchar_t* text, int length) {
  std::string out;
  if (!text) return out;
  if (length < 0) length = int(std::wcslen(text));
  for (int i = 0; i < length; ++i) {
    // Each element is encoded on its own as one code point: 0xE9 becomes the bytes C3 A9, and
    // 0x20AC becomes E2 82 AC.
    const char32_t c = char32_t(text[i]);
    if (c < 0x80) out += char(c);
    else if (c < 0x800) { out += char(0xC0 | (c >> 6)); out += char(0x80 | (c & 0x3F)); }
    else if (c < 0x10000) { out += char(0xE0 | (c >> 12)); out += char(0x80 | ((c >> 6) & 0x3F)); out += char(0x80 | (c & 0x3F)); }
    else { out += char(0xF0 | (c >> 18)); out += char(0x80 | ((c >> 12) & 0x3F)); out += char(0x80 | ((c >> 6) & 0x3F)); out += char(0x80 | (c & 0x3F)); }
  }
  return out;
}

// The Bezier pieces of a cardinal spline: each control point leans towards the neighbours by tension / 3.
void CardinalSpline(GraphicsPath& path, const PointF* p, int count, REAL tension, bool closed) {
  // Neighbours past the ends: a closed curve wraps around, so with 4 points index -1 is point 3;
  // an open one repeats its end point.
  auto at = [&](int i) {
    if (closed) return p[(i % count + count) % count];
    return p[std::clamp(i, 0, count - 1)];
  };
  // Four points give 3 pieces when open and 4 when closed, the last one leading back to the first
  // point.
  const int pieces = closed ? count : count - 1;
  const REAL t = tension / 3;
  for (int i = 0; i < pieces; ++i) {
    const PointF a = at(i), b = at(i + 1), before = at(i - 1), after = at(i + 2);
    // With points at x = 0, 30, 60 and tension 0.5, t is 1/6; the first piece gets control points
    // at 0 + 30/6 = 5 and 30 - 60/6 = 20.
    const PointF c1{a.X + t * (b.X - before.X), a.Y + t * (b.Y - before.Y)};
    const PointF c2{b.X - t * (after.X - a.X), b.Y - t * (after.Y - a.Y)};
    path.AddBezier(a, c1, c2, b);
  }
  if (closed) path.CloseFigure();
}

}  // namespace

// Brushes and pens ----------------------------------------------------------------------------------

void SolidBrush::Apply(cairo_t* cr) const { SetSource(cr, m_color); }

// Paints one 8 by 8 tile with both colours and makes it the repeating source of the context.
void HatchBrush::Apply(cairo_t* cr) const {
  cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
  cairo_t* paint = cairo_create(tile);
  SetSource(paint, m_back);
  cairo_set_operator(paint, CAIRO_OPERATOR_SOURCE);
  cairo_paint(paint);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if (kv::gdi::HatchBit(int(m_style), x, y)) cairo_rectangle(paint, x, y, 1, 1);
  // The operator is still SOURCE, so a translucent foreground replaces the background in its cells
  // instead of blending with it.
  SetSource(paint, m_fore);
  cairo_fill(paint);
  cairo_destroy(paint);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
  // The pattern holds its own reference to the surface, so the tile can be let go here.
  cairo_surface_destroy(tile);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
  // Anchored to device pixels: the pattern's matrix undoes the current transformation.
  cairo_matrix_t matrix;
  cairo_get_matrix(cr, &matrix);
  // A pattern matrix leads from user space to pattern space. Under a scale of 2, user x = 4 is
  // looked up at tile x = 8, which is also its device pixel, so the hatch keeps its size at any
  // zoom.
  cairo_pattern_set_matrix(pattern, &matrix);
  cairo_set_source(cr, pattern);
  cairo_pattern_destroy(pattern);
}

// The end points are in world units, so the gradient moves and scales with the shape it fills.
void LinearGradientBrush::Apply(cairo_t* cr) const {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(m_p1.X, m_p1.Y, m_p2.X, m_p2.Y);
  cairo_pattern_add_color_stop_rgba(pattern, 0, m_c1.GetR() / 255.0, m_c1.GetG() / 255.0, m_c1.GetB() / 255.0, m_c1.GetA() / 255.0);
  cairo_pattern_add_color_stop_rgba(pattern, 1, m_c2.GetR() / 255.0, m_c2.GetG() / 255.0, m_c2.GetB() / 255.0, m_c2.GetA() / 255.0);
  // Beyond its ends the gradient runs back: from 0 to 100, position 150 has the colour of position
  // 50.
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REFLECT);
  cairo_set_source(cr, pattern);
  cairo_pattern_destroy(pattern);
}

Status Pen::SetDashStyle(DashStyle style) {
  // Indexed by the style value, so the rows must keep the order of the DashStyle enumeration.
  // Lengths alternate dash and gap, in multiples of the pen width.
  static const std::vector<REAL> patterns[] = {{}, {3, 1}, {1, 1}, {3, 1, 1, 1}, {3, 1, 1, 1, 1, 1}};
  if (style < DashStyleSolid || style > DashStyleCustom) return InvalidParameter;
  m_dashStyle = style;
  // Choosing the custom style keeps whatever lengths are already set.
  if (style != DashStyleCustom) m_dashes = patterns[style];
  return Ok;
}

Status Pen::SetDashPattern(const REAL* lengths, int count) {
  if (!lengths || count <= 0) return InvalidParameter;
  // Checked before anything is stored, so a bad list leaves the pen unchanged. The negated test
  // also turns NaN away.
  for (int i = 0; i < count; ++i)
    if (!(lengths[i] > 0)) return InvalidParameter;
  m_dashes.assign(lengths, lengths + count);
  m_dashStyle = DashStyleCustom;
  return Ok;
}

// Call it with the drawing transformation in place: the zero-width case is measured through it.
void Pen::Apply(cairo_t* cr) const {
  SetSource(cr, m_color);
  double width = m_width;
  if (width <= 0) {
    // Zero width: one device pixel, whatever the transformation.
    double dx = 1, dy = 0;
    // Under a scale of 2 one device pixel is 0.5 units long. Taking the length of the converted
    // vector keeps this right under rotation too.
    cairo_device_to_user_distance(cr, &dx, &dy);
    width = std::hypot(dx, dy);
  }
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, m_join == LineJoinRound ? CAIRO_LINE_JOIN_ROUND : m_join == LineJoinBevel ? CAIRO_LINE_JOIN_BEVEL : CAIRO_LINE_JOIN_MITER);
  // Cairo has one cap for both ends: the start cap decides.
  cairo_set_line_cap(cr, m_startCap == LineCapRound ? CAIRO_LINE_CAP_ROUND : m_startCap == LineCapSquare ? CAIRO_LINE_CAP_SQUARE : CAIRO_LINE_CAP_BUTT);
  std::vector<double> dashes;
  // Cairo wants user units: the pattern {3, 1} with width 2 becomes 6 on and 2 off. An empty list
  // switches dashing off.
  for (REAL d : m_dashes) dashes.push_back(d * width);
  cairo_set_dash(cr, dashes.empty() ? nullptr : dashes.data(), int(dashes.size()), 0);
}

// Paths ------------------------------------------------------------------------------------------

void GraphicsPath::To(const PointF& p) {
  m_steps.push_back(Step{m_figureOpen ? Step::Line : Step::Move, p, {}, {}});
  m_figureOpen = true;
}

Status GraphicsPath::AddLine(REAL x1, REAL y1, REAL x2, REAL y2) {
  To(PointF{x1, y1});
  To(PointF{x2, y2});
  return Ok;
}

Status GraphicsPath::AddLines(const PointF* points, int count) {
  if (!points || count < 1) return InvalidParameter;
  for (int i = 0; i < count; ++i) To(points[i]);
  return Ok;
}

Status GraphicsPath::AddBezier(const PointF& p1, const PointF& p2, const PointF& p3, const PointF& p4) {
  To(p1);
  // Only three points are stored, as the curve starts where To has just left the current point.
  m_steps.push_back(Step{Step::Curve, p2, p3, p4});
  return Ok;
}

// In an open figure a line leads from the last point to the start of the arc. An empty rectangle
// is refused before the path is touched.
Status GraphicsPath::AddArc(const RectF& r, REAL startAngle, REAL sweepAngle) {
  if (r.Width <= 0 || r.Height <= 0) return InvalidParameter;
  // Bezier quarters of the ellipse, angles clockwise from the x axis (y downwards).
  const double cx = r.X + r.Width / 2.0, cy = r.Y + r.Height / 2.0, rx = r.Width / 2.0, ry = r.Height / 2.0;
  // At most 90 degrees per piece: a sweep of 100 gives two pieces of 50. The minimum of one avoids
  // a division by zero for an empty sweep.
  const int pieces = std::max(1, int(std::ceil(std::fabs(sweepAngle) / 90.0)));
  const double step = sweepAngle / pieces * kPi / 180.0;
  double a = startAngle * kPi / 180.0;
  To(PointF{REAL(cx + rx * std::cos(a)), REAL(cy + ry * std::sin(a))});
  for (int i = 0; i < pieces; ++i, a += step) {
    // Length of the control arms relative to the radius, about 0.5523 for a quarter. A negative
    // sweep makes it negative as well, so the arms point the other way.
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    const double b = a + step;
    m_steps.push_back(Step{Step::Curve,
                           PointF{REAL(cx + rx * (std::cos(a) - k * std::sin(a))), REAL(cy + ry * (std::sin(a) + k * std::cos(a)))},
                           PointF{REAL(cx + rx * (std::cos(b) + k * std::sin(b))), REAL(cy + ry * (std::sin(b) - k * std::cos(b)))},
                           PointF{REAL(cx + rx * std::cos(b)), REAL(cy + ry * std::sin(b))}});
  }
  return Ok;
}

// Starting a figure first keeps the ellipse unconnected to earlier steps. If the arc is refused,
// no figure is open and CloseFigure adds nothing.
Status GraphicsPath::AddEllipse(const RectF& rect) {
  StartFigure();
  const Status s = AddArc(rect, 0, 360);
  CloseFigure();
  return s;
}

Status GraphicsPath::AddRectangle(const RectF& r) {
  const PointF corners[] = {{r.X, r.Y}, {r.X + r.Width, r.Y}, {r.X + r.Width, r.Y + r.Height}, {r.X, r.Y + r.Height}};
  return AddPolygon(corners, 4);
}

// Two points are enough and give a line there and back.
Status GraphicsPath::AddPolygon(const PointF* points, int count) {
  if (!points || count < 2) return InvalidParameter;
  StartFigure();
  AddLines(points, count);
  return CloseFigure();
}

// Starts no figure of its own, so a figure still open is joined to the first point by a line.
Status GraphicsPath::AddCurve(const PointF* points, int count, REAL tension) {
  if (!points || count < 2) return InvalidParameter;
  CardinalSpline(*this, points, count, tension, false);
  return Ok;
}

Status GraphicsPath::AddClosedCurve(const PointF* points, int count, REAL tension) {
  if (!points || count < 3) return InvalidParameter;
  StartFigure();
  CardinalSpline(*this, points, count, tension, true);
  return Ok;
}

// Records no step; it only makes the next point a move instead of a line.
Status GraphicsPath::StartFigure() {
  m_figureOpen = false;
  return Ok;
}

Status GraphicsPath::CloseFigure() {
  // With no open figure nothing is recorded, so closing twice is harmless.
  if (m_figureOpen) m_steps.push_back(Step{Step::Close, {}, {}, {}});
  m_figureOpen = false;
  return Ok;
}

// Appends to the path already in the context, using the transformation in force now. The fill rule
// is left to the caller.
void GraphicsPath::Build(cairo_t* cr) const {
  for (const Step& s : m_steps) {
    switch (s.kind) {
      case Step::Move: cairo_move_to(cr, s.a.X, s.a.Y); break;
      case Step::Line: cairo_line_to(cr, s.a.X, s.a.Y); break;
      case Step::Curve: cairo_curve_to(cr, s.a.X, s.a.Y, s.b.X, s.b.Y, s.c.X, s.c.Y); break;
      case Step::Close: cairo_close_path(cr); break;
    }
  }
}

// Fonts and formats ------------------------------------------------------------------------------

FontFamily::FontFamily(const wchar_t* name) : m_name(ToUtf8(name, -1)) {
  // Font lookup may answer with a substitute, so the answer has to be compared with the name asked
  // for.
  const std::string resolved = kv::gdi::ResolveFontFamily(m_name);
  // A face is there when fontconfig answers with it or with the face our aliases map it to.
  const std::string aliased = kv::gdi::FontAliasConfig().find(">" + m_name + "<") != std::string::npos ? resolved : m_name;
  // True for an exact match, letter case included, or when the alias configuration holds the whole
  // name as an element's text.
  m_available = !m_name.empty() && (resolved == m_name || resolved == aliased);
}

// One shared instance, created on first use; callers must not delete it.
const FontFamily* FontFamily::GenericSansSerif() {
  static const FontFamily family(L"Liberation Sans");
  return &family;
}

Font::Font(const FontFamily* family, REAL emSize, int style, Unit unit)
    : m_family(family && family->IsAvailable() ? family->Name() : FontFamily::GenericSansSerif()->Name()),
      m_size(emSize), m_style(style), m_unit(unit) {}

// Starts with the generic sans serif family and replaces it only when the named one is available,
// so an unknown name still gives a usable font.
Font::Font(const wchar_t* familyName, REAL emSize, int style, Unit unit)
    : Font(static_cast<const FontFamily*>(nullptr), emSize, style, unit) {
  const FontFamily family(familyName);
  if (family.IsAvailable()) m_family = family.Name();
}

Status StringFormat::SetTabStops(REAL firstOffset, int count, const REAL* stops) {
  if (count < 0 || (count > 0 && !stops)) return InvalidParameter;
  m_tabs.clear();
  REAL position = firstOffset;
  // Stops come in as distances and are kept as positions: offset 10 with stops 20 and 30 gives 30
  // and 60.
  for (int i = 0; i < count; ++i) m_tabs.push_back(position += stops[i]);
  return Ok;
}

// Graphics ---------------------------------------------------------------------------------------

struct Graphics::State {
  SmoothingMode smoothing;
  TextRenderingHint textHint;
  Unit pageUnit;
  REAL pageScale;
  // In Cairo's order xx, yx, xy, yy, x0, y0, the same as m_world.
  double world[6];
  bool hasClip;
  RectF clip;
};

Graphics::Graphics(HDC dc) : m_dc(CDC::FromHandle(dc)) {}
Graphics::Graphics(CDC* dc) : m_dc(dc) {}
// Defined here, where State is complete, because the saved states are held by unique_ptr and
// deleting them needs the full type.
Graphics::~Graphics() = default;

// Device pixels per page unit: at 96 dpi a point is 1.333 pixels and an inch 96, each multiplied
// by the page scale. Without a device context 96 dpi is assumed, which lets text be measured.
double Graphics::DevicePerWorld() const {
  const double dpi = m_dc ? m_dc->GetDeviceCaps(LOGPIXELSX) : 96.0;
  double unit = 1.0;
  switch (m_pageUnit) {
    case UnitPoint: unit = dpi / 72.0; break;
    case UnitInch: unit = dpi; break;
    case UnitDocument: unit = dpi / 300.0; break;
    case UnitMillimeter: unit = dpi / 25.4; break;
    default: break;
  }
  return unit * m_pageScale;
}

// Callers must have checked the device context and its Cairo context. Cairo applies the latest
// transformation to a point first, so a point passes through the world matrix, then the page
// scale, then the origin; reordering these calls would change where everything lands.
void Graphics::Begin() const {
  cairo_t* cr = m_dc->GetCairo();
  cairo_save(cr);
  // World units: device pixels moved by the context's origins.
  CPoint origin(0, 0);
  // Only the place of the logical origin is taken over; the scale of the mapping mode is not.
  m_dc->LPtoDP(&origin);
  cairo_translate(cr, origin.x, origin.y);
  const double scale = DevicePerWorld();
  cairo_scale(cr, scale, scale);
  cairo_matrix_t world;
  cairo_matrix_init(&world, m_world[0], m_world[1], m_world[2], m_world[3], m_world[4], m_world[5]);
  cairo_transform(cr, &world);
  if (m_hasClip) {
    // The rectangle is read in world units under the transformation of this drawing call, and it
    // narrows any clip the context already has.
    cairo_rectangle(cr, m_clip.X, m_clip.Y, m_clip.Width, m_clip.Height);
    cairo_clip(cr);
  }
  const bool smooth = m_smoothing == SmoothingModeAntiAlias || m_smoothing == SmoothingModeHighQuality;
  cairo_set_antialias(cr, smooth ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
}

// Drops the transformation, clip, source and line settings made since Begin.
void Graphics::End() const { cairo_restore(m_dc->GetCairo()); }

Status Graphics::TranslateTransform(REAL dx, REAL dy, MatrixOrder order) {
  cairo_matrix_t m, t;
  cairo_matrix_init(&m, m_world[0], m_world[1], m_world[2], m_world[3], m_world[4], m_world[5]);
  cairo_matrix_init_translate(&t, dx, dy);
  // Cairo applies the first factor first. With a world scale of 2, moving by 10 shifts the drawing
  // by 20 when prepended and by 10 when appended.
  if (order == MatrixOrderPrepend) cairo_matrix_multiply(&m, &t, &m);
  else cairo_matrix_multiply(&m, &m, &t);
  m_world[0] = m.xx; m_world[1] = m.yx; m_world[2] = m.xy; m_world[3] = m.yy; m_world[4] = m.x0; m_world[5] = m.y0;
  return Ok;
}

Status Graphics::ScaleTransform(REAL sx, REAL sy, MatrixOrder order) {
  cairo_matrix_t m, t;
  cairo_matrix_init(&m, m_world[0], m_world[1], m_world[2], m_world[3], m_world[4], m_world[5]);
  cairo_matrix_init_scale(&t, sx, sy);
  // Appending also scales the offset already there: an offset of 10 scaled by 2 becomes 20, while
  // prepending leaves it at 10.
  if (order == MatrixOrderPrepend) cairo_matrix_multiply(&m, &t, &m);
  else cairo_matrix_multiply(&m, &m, &t);
  m_world[0] = m.xx; m_world[1] = m.yx; m_world[2] = m.xy; m_world[3] = m.yy; m_world[4] = m.x0; m_world[5] = m.y0;
  return Ok;
}

Status Graphics::RotateTransform(REAL degrees, MatrixOrder order) {
  cairo_matrix_t m, t;
  cairo_matrix_init(&m, m_world[0], m_world[1], m_world[2], m_world[3], m_world[4], m_world[5]);
  // Cairo wants radians. Positive angles turn clockwise on screen because y points down: 90
  // degrees takes (1, 0) to (0, 1).
  cairo_matrix_init_rotate(&t, degrees * kPi / 180.0);
  if (order == MatrixOrderPrepend) cairo_matrix_multiply(&m, &t, &m);
  else cairo_matrix_multiply(&m, &m, &t);
  m_world[0] = m.xx; m_world[1] = m.yx; m_world[2] = m.xy; m_world[3] = m.yy; m_world[4] = m.x0; m_world[5] = m.y0;
  return Ok;
}

// Resets the world matrix alone; page unit, page scale and clip stay.
Status Graphics::ResetTransform() {
  const double identity[6] = {1, 0, 0, 1, 0, 0};
  std::copy(identity, identity + 6, m_world);
  return Ok;
}

Status Graphics::SetClip(const RectF& rect) {
  // The new rectangle replaces the previous one; the two are not intersected.
  m_hasClip = true;
  m_clip = rect;
  return Ok;
}

Status Graphics::ResetClip() {
  m_hasClip = false;
  return Ok;
}

GraphicsState Graphics::Save() {
  auto state = std::make_unique<State>(State{m_smoothing, m_textHint, m_pageUnit, m_pageScale, {}, m_hasClip, m_clip});
  std::copy(m_world, m_world + 6, state->world);
  m_saved.push_back(std::move(state));
  // The token is the depth of the stack after the push, so the first is 1 and zero is never valid.
  return GraphicsState(m_saved.size());
}

Status Graphics::Restore(GraphicsState token) {
  if (token == 0 || token > m_saved.size()) return Fail(InvalidParameter);
  const State& s = *m_saved[token - 1];
  m_smoothing = s.smoothing;
  m_textHint = s.textHint;
  m_pageUnit = s.pageUnit;
  m_pageScale = s.pageScale;
  std::copy(s.world, s.world + 6, m_world);
  m_hasClip = s.hasClip;
  m_clip = s.clip;
  // Drops the restored state and all saved after it: with tokens 1, 2 and 3, restoring 2 leaves
  // only 1. It has to come last, since s refers into this list.
  m_saved.resize(token - 1);
  return Ok;
}

Status Graphics::Clear(const Color& color) {
  if (!m_dc || !m_dc->GetCairo()) return Fail(WrongState);
  Begin();
  SetSource(m_dc->GetCairo(), color);
  // SOURCE overwrites the pixels, so a translucent colour replaces what was there instead of
  // tinting it. The clip still limits the area.
  cairo_set_operator(m_dc->GetCairo(), CAIRO_OPERATOR_SOURCE);
  cairo_paint(m_dc->GetCairo());
  End();
  return Ok;
}

// All shapes end here. The brush wins if both tools are given, and a missing tool is refused here,
// which is why the Draw and Fill methods do not check theirs.
Status Graphics::Paint(const GraphicsPath& path, const Pen* pen, const Brush* brush) {
  if (!m_dc || !m_dc->GetCairo()) return Fail(WrongState);
  if (!pen && !brush) return Fail(InvalidParameter);
  cairo_t* cr = m_dc->GetCairo();
  Begin();
  // Saving the context does not cover its path, so leftovers would otherwise be drawn too.
  cairo_new_path(cr);
  path.Build(cr);
  if (brush) {
    cairo_set_fill_rule(cr, path.GetFillMode() == FillModeWinding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    brush->Apply(cr);
    cairo_fill(cr);
  } else {
    pen->Apply(cr);
    cairo_stroke(cr);
  }
  End();
  return Ok;
}

Status Graphics::DrawLine(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2) {
  GraphicsPath path;
  path.AddLine(x1, y1, x2, y2);
  return Paint(path, pen, nullptr);
}

Status Graphics::DrawLines(const Pen* pen, const PointF* points, int count) {
  GraphicsPath path;
  // AddLines accepts a single point, so the minimum of two is checked here; it does refuse null
  // points.
  if (count < 2 || path.AddLines(points, count) != Ok) return Fail(InvalidParameter);
  return Paint(path, pen, nullptr);
}

Status Graphics::DrawLines(const Pen* pen, const Point* points, int count) {
  if (!points || count < 2) return Fail(InvalidParameter);
  std::vector<PointF> converted;
  for (int i = 0; i < count; ++i) converted.push_back(PointF{REAL(points[i].X), REAL(points[i].Y)});
  return DrawLines(pen, converted.data(), count);
}

Status Graphics::DrawPolygon(const Pen* pen, const PointF* points, int count) {
  GraphicsPath path;
  if (path.AddPolygon(points, count) != Ok) return Fail(InvalidParameter);
  return Paint(path, pen, nullptr);
}

Status Graphics::FillPolygon(const Brush* brush, const PointF* points, int count, FillMode mode) {
  GraphicsPath path(mode);
  if (path.AddPolygon(points, count) != Ok) return Fail(InvalidParameter);
  return Paint(path, nullptr, brush);
}

Status Graphics::DrawRectangle(const Pen* pen, const RectF& rect) {
  GraphicsPath path;
  // The result needs no check: four corners always make a valid polygon, even for an empty
  // rectangle.
  path.AddRectangle(rect);
  return Paint(path, pen, nullptr);
}

Status Graphics::FillRectangle(const Brush* brush, const RectF& rect) {
  GraphicsPath path;
  path.AddRectangle(rect);
  return Paint(path, nullptr, brush);
}

Status Graphics::DrawEllipse(const Pen* pen, const RectF& rect) {
  GraphicsPath path;
  if (path.AddEllipse(rect) != Ok) return Fail(InvalidParameter);
  return Paint(path, pen, nullptr);
}

Status Graphics::FillEllipse(const Brush* brush, const RectF& rect) {
  GraphicsPath path;
  if (path.AddEllipse(rect) != Ok) return Fail(InvalidParameter);
  return Paint(path, nullptr, brush);
}

Status Graphics::DrawArc(const Pen* pen, const RectF& rect, REAL startAngle, REAL sweepAngle) {
  GraphicsPath path;
  if (path.AddArc(rect, startAngle, sweepAngle) != Ok) return Fail(InvalidParameter);
  return Paint(path, pen, nullptr);
}

namespace {
Status PiePath(GraphicsPath& path, const RectF& rect, REAL startAngle, REAL sweepAngle) {
  // A line from the centre to itself opens the figure there. The arc then adds the first radius on
  // its way to its start point, and closing the figure adds the second.
  path.AddLine(rect.X + rect.Width / 2, rect.Y + rect.Height / 2, rect.X + rect.Width / 2, rect.Y + rect.Height / 2);
  const Status s = path.AddArc(rect, startAngle, sweepAngle);
  path.CloseFigure();
  return s;
}
}  // namespace

Status Graphics::DrawPie(const Pen* pen, const RectF& rect, REAL startAngle, REAL sweepAngle) {
  GraphicsPath path;
  if (PiePath(path, rect, startAngle, sweepAngle) != Ok) return Fail(InvalidParameter);
  return Paint(path, pen, nullptr);
}

Status Graphics::FillPie(const Brush* brush, const RectF& rect, REAL startAngle, REAL sweepAngle) {
  GraphicsPath path;
  if (PiePath(path, rect, startAngle, sweepAngle) != Ok) return Fail(InvalidParameter);
  return Paint(path, nullptr, brush);
}

Status Graphics::DrawBezier(const Pen* pen, const PointF& p1, const PointF& p2, const PointF& p3, const PointF& p4) {
  GraphicsPath path;
  path.AddBezier(p1, p2, p3, p4);
  return Paint(path, pen, nullptr);
}

Status Graphics::DrawCurve(const Pen* pen, const PointF* points, int count, REAL tension) {
  GraphicsPath path;
  if (path.AddCurve(points, count, tension) != Ok) return Fail(InvalidParameter);
  return Paint(path, pen, nullptr);
}

Status Graphics::DrawClosedCurve(const Pen* pen, const PointF* points, int count, REAL tension) {
  GraphicsPath path;
  if (path.AddClosedCurve(points, count, tension) != Ok) return Fail(InvalidParameter);
  return Paint(path, pen, nullptr);
}

Status Graphics::FillClosedCurve(const Brush* brush, const PointF* points, int count, FillMode mode, REAL tension) {
  GraphicsPath path(mode);
  if (path.AddClosedCurve(points, count, tension) != Ok) return Fail(InvalidParameter);
  return Paint(path, nullptr, brush);
}

Status Graphics::DrawPath(const Pen* pen, const GraphicsPath* path) {
  // Only the path is checked here, before it is dereferenced.
  return path ? Paint(*path, pen, nullptr) : Fail(InvalidParameter);
}

Status Graphics::FillPath(const Brush* brush, const GraphicsPath* path) {
  return path ? Paint(*path, nullptr, brush) : Fail(InvalidParameter);
}

namespace {

// The font's em size in world units.
double EmInWorld(const Font& font, double devicePerWorld, double dpi) {
  // A 12 point font at 96 dpi is 16 device pixels high; with 2 device pixels per world unit the
  // result is 8. A size in world units is returned as it is.
  double devicePixels = font.GetSize();
  switch (font.GetUnit()) {
    case UnitPoint: devicePixels *= dpi / 72.0; break;
    case UnitInch: devicePixels *= dpi; break;
    case UnitDocument: devicePixels *= dpi / 300.0; break;
    case UnitMillimeter: devicePixels *= dpi / 25.4; break;
    case UnitWorld: return font.GetSize();
    default: break;
  }
  return devicePixels / devicePerWorld;
}

// Builds the layout used for both measuring and drawing, so the two agree on line breaks. Sizes
// are in world units, as Begin scales the result later.
std::unique_ptr<kv::gdi::TextLayout> Layout(const Font& font, double em, const std::string& utf8, const RectF* box,
                                            const StringFormat* format) {
  LOGFONT lf{};
  const std::string face = kv::Utf8ToCp1252(font.Family());
  // The record was zeroed and its last byte is left alone, so a long name is cut but stays
  // terminated.
  std::strncpy(lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  lf.lfWeight = (font.GetStyle() & FontStyleBold) ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = (font.GetStyle() & FontStyleItalic) != 0;
  lf.lfUnderline = (font.GetStyle() & FontStyleUnderline) != 0;
  lf.lfStrikeOut = (font.GetStyle() & FontStyleStrikeout) != 0;
  // A negative height asks for the character height, not the cell height.
  auto layout = std::make_unique<kv::gdi::TextLayout>(lf, -em, utf8);
  PangoLayout* pango = layout->Get();
  const int flags = format ? format->GetFormatFlags() : 0;
  if (box && box->Width > 0 && !(flags & StringFormatFlagsNoWrap)) {
    // Pango counts in 1/PANGO_SCALE units. Without a positive width no limit is set, and lines
    // break only where the text itself does.
    pango_layout_set_width(pango, int(box->Width * PANGO_SCALE));
    pango_layout_set_wrap(pango, PANGO_WRAP_WORD_CHAR);
  }
  if (format && !format->TabStops().empty()) {
    // FALSE says the positions are in Pango units, not pixels.
    PangoTabArray* tabs = pango_tab_array_new(int(format->TabStops().size()), FALSE);
    for (std::size_t i = 0; i < format->TabStops().size(); ++i)
      pango_tab_array_set_tab(tabs, int(i), PANGO_TAB_LEFT, int(format->TabStops()[i] * PANGO_SCALE));
    // The layout takes its own copy, so the array is freed right after.
    pango_layout_set_tabs(pango, tabs);
    pango_tab_array_free(tabs);
  }
  if (format && box && box->Width > 0) {
    pango_layout_set_alignment(pango, format->GetAlignment() == StringAlignmentCenter ? PANGO_ALIGN_CENTER
                                      : format->GetAlignment() == StringAlignmentFar  ? PANGO_ALIGN_RIGHT
                                                                                       : PANGO_ALIGN_LEFT);
  }
  return layout;
}

}  // namespace

Status Graphics::MeasureString(const wchar_t* text, int length, const Font* font, const RectF& layout,
                               const StringFormat* format, RectF* bounds) const {
  if (!text || !font || !bounds) return InvalidParameter;
  const double dpi = m_dc ? m_dc->GetDeviceCaps(LOGPIXELSX) : 96.0;
  const auto lines = Layout(*font, EmInWorld(*font, DevicePerWorld(), dpi), ToUtf8(text, length), &layout, format);
  PangoRectangle logical;
  // Uses the logical extents, which cover line height and spacing, rather than the inked area.
  pango_layout_get_extents(lines->Get(), nullptr, &logical);
  *bounds = RectF(layout.X, layout.Y, REAL(logical.width) / PANGO_SCALE, REAL(logical.height) / PANGO_SCALE);
  // Only the width is capped to the box; the height may exceed it, which shows the caller that the
  // text does not fit.
  if (layout.Width > 0) bounds->Width = std::min(bounds->Width, layout.Width);
  return Ok;
}

Status Graphics::DrawString(const wchar_t* text, int length, const Font* font, const RectF& box,
                            const StringFormat* format, const Brush* brush) {
  if (!text || !font || !brush) return Fail(InvalidParameter);
  if (!m_dc || !m_dc->GetCairo()) return Fail(WrongState);
  const double dpi = m_dc->GetDeviceCaps(LOGPIXELSX);
  const auto lines = Layout(*font, EmInWorld(*font, DevicePerWorld(), dpi), ToUtf8(text, length), &box, format);
  const double height = lines->Height(), width = lines->Width();
  double x = box.X, y = box.Y;
  if (format && box.Width <= 0) {
    // At a point: the alignment places the text around it.
    if (format->GetAlignment() == StringAlignmentCenter) x -= width / 2;
    else if (format->GetAlignment() == StringAlignmentFar) x -= width;
  }
  if (format && box.Height > 0) {
    // A block 40 high in a box of 100 moves down by 30. One that is 140 high moves up by 20 and
    // overhangs equally at both ends.
    if (format->GetLineAlignment() == StringAlignmentCenter) y += (box.Height - height) / 2;
    else if (format->GetLineAlignment() == StringAlignmentFar) y += box.Height - height;
  } else if (format) {
    // No height: the line alignment places the block below, around or above the point.
    if (format->GetLineAlignment() == StringAlignmentCenter) y -= height / 2;
    else if (format->GetLineAlignment() == StringAlignmentFar) y -= height;
  }
  cairo_t* cr = m_dc->GetCairo();
  Begin();
  // Clips only when the box has both a width and a height, so text placed at a point is never cut
  // by it.
  const bool clip = box.Width > 0 && box.Height > 0 && !(format && (format->GetFormatFlags() & StringFormatFlagsNoClip));
  if (clip) {
    cairo_rectangle(cr, box.X, box.Y, box.Width, box.Height);
    cairo_clip(cr);
  }
  // Overrides the mode set by Begin: text follows the text hint, not the smoothing mode of shapes.
  cairo_set_antialias(cr, m_textHint == TextRenderingHintSingleBitPerPixel ||
                                  m_textHint == TextRenderingHintSingleBitPerPixelGridFit
                              ? CAIRO_ANTIALIAS_NONE
                              : CAIRO_ANTIALIAS_GRAY);
  brush->Apply(cr);
  // Must follow the clipping above, because cairo_clip clears the path and with it the current
  // point.
  cairo_move_to(cr, x, y);
  lines->Show(cr);
  End();
  return Ok;
}

Status Graphics::DrawString(const wchar_t* text, int length, const Font* font, const PointF& origin, const Brush* brush) {
  // An empty box without a format means no wrapping, alignment or box clip, so the text starts at
  // the origin.
  return DrawString(text, length, font, RectF(origin.X, origin.Y, 0, 0), nullptr, brush);
}

}  // namespace Gdiplus
