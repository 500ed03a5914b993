/*
 * Declares a drawing surface together with the values handed to it. Brushes and pens hold settings
 * and put them on a Cairo context through Apply, while a path stores steps that Build replays.
 * Graphics keeps its own transform, clip, page and smoothing fields, and Begin and End bracket the
 * work on the context. The inline setters only store a value, so a changed setting reaches Cairo
 * later, when it is applied. Fail both records and returns a status, so a caller may test the
 * result of a call or ask GetLastStatus afterwards.
 */
#pragma once
// The GDI+ role: antialiased paths, dashed pens, hatch and gradient brushes, cardinal curves and
// wrapped text, drawn on a device context's Cairo context. World units are the context's device
// pixels moved by its window and viewport origins (its scaling is not applied, as on the original
// platform); the page unit and scale and a world transform apply on top.
#include <memory>
#include <string>
#include <vector>

#include "Platform/Gdi/DC.h"

namespace Gdiplus {

using REAL = float;
using ARGB = DWORD;

// The numbers are written out because they are GDI+'s own and have gaps (7, and 9 to 13), so a new
// entry needs its explicit value and must not shift the others.
enum Status { Ok = 0, GenericError = 1, InvalidParameter = 2, OutOfMemory = 3, ObjectBusy = 4, InsufficientBuffer = 5,
              NotImplemented = 6, WrongState = 8, FontFamilyNotFound = 14 };
enum SmoothingMode { SmoothingModeDefault = 0, SmoothingModeHighSpeed = 1, SmoothingModeHighQuality = 2,
                     SmoothingModeNone = 3, SmoothingModeAntiAlias = 4 };
enum TextRenderingHint { TextRenderingHintSystemDefault = 0, TextRenderingHintSingleBitPerPixelGridFit = 1,
                         TextRenderingHintSingleBitPerPixel = 2, TextRenderingHintAntiAliasGridFit = 3,
                         TextRenderingHintAntiAlias = 4, TextRenderingHintClearTypeGridFit = 5 };
// Graphics and Font each hold a Unit of their own: the page starts at UnitDisplay, a font size at
// UnitPoint. A point is 1/72 inch, so a size of 12 in UnitPoint means a sixth of an inch.
enum Unit { UnitWorld = 0, UnitDisplay = 1, UnitPixel = 2, UnitPoint = 3, UnitInch = 4, UnitDocument = 5, UnitMillimeter = 6 };
enum LineJoin { LineJoinMiter = 0, LineJoinBevel = 1, LineJoinRound = 2 };
enum LineCap { LineCapFlat = 0, LineCapSquare = 1, LineCapRound = 2 };
enum DashStyle { DashStyleSolid = 0, DashStyleDash = 1, DashStyleDot = 2, DashStyleDashDot = 3, DashStyleDashDotDot = 4,
                 DashStyleCustom = 5 };
enum HatchStyle { HatchStyleHorizontal = 0, HatchStyleVertical = 1, HatchStyleForwardDiagonal = 2,
                  HatchStyleBackwardDiagonal = 3, HatchStyleCross = 4, HatchStyleDiagonalCross = 5 };
// Alternate is the even-odd rule: the area inside two nested outlines stays unfilled. Winding
// fills that area when both outlines run the same way round.
enum FillMode { FillModeAlternate = 0, FillModeWinding = 1 };
// Values are bits and may be combined, which is why Font takes its style as an int: bold and
// underlined is 1 | 4 = 5.
enum FontStyle { FontStyleRegular = 0, FontStyleBold = 1, FontStyleItalic = 2, FontStyleBoldItalic = 3,
                 FontStyleUnderline = 4, FontStyleStrikeout = 8 };
enum StringAlignment { StringAlignmentNear = 0, StringAlignmentCenter = 1, StringAlignmentFar = 2 };
// Bits as well: both together are 0x5000. Test them with a mask, not by equality.
enum StringFormatFlags { StringFormatFlagsNoWrap = 0x1000, StringFormatFlagsNoClip = 0x4000 };
// Prepend, the default of the transform methods, makes the newest transform act on a point first.
// In GDI+, moving by 10 and then scaling by 2 takes x = 1 to 12 when prepended, but to 22 when
// appended.
enum MatrixOrder { MatrixOrderPrepend = 0, MatrixOrderAppend = 1 };

// Packed as 0xAARRGGBB: alpha in the top byte, blue in the lowest. A default colour is opaque
// black, not transparent.
class Color {
 public:
  Color() = default;
  Color(BYTE r, BYTE g, BYTE b) : m_argb(0xFF000000u | DWORD(r) << 16 | DWORD(g) << 8 | b) {}
  Color(BYTE a, BYTE r, BYTE g, BYTE b) : m_argb(DWORD(a) << 24 | DWORD(r) << 16 | DWORD(g) << 8 | b) {}
  // Explicit, so that a plain number is not silently taken for a colour. The value brings its own
  // alpha: 0x00FF0000 is a fully transparent red, not an opaque one.
  explicit Color(ARGB argb) : m_argb(argb) {}
  BYTE GetA() const { return BYTE(m_argb >> 24); }
  // The cast to BYTE drops the bits above the channel, so no mask is needed after the shift.
  BYTE GetR() const { return BYTE(m_argb >> 16); }
  BYTE GetG() const { return BYTE(m_argb >> 8); }
  BYTE GetB() const { return BYTE(m_argb); }
  ARGB GetValue() const { return m_argb; }
  // A COLORREF holds red in its lowest byte, the reverse of ARGB, so the channels are taken apart
  // rather than the number copied: RGB(1, 2, 3) is 0x00030201 and becomes 0xFF010203. The result
  // is opaque.
  static Color FromCOLORREF(COLORREF c) { return Color(GetRValue(c), GetGValue(c), GetBValue(c)); }

 private:
  ARGB m_argb = 0xFF000000u;
};

struct PointF {
  REAL X = 0, Y = 0;
};
struct Point {
  int X = 0, Y = 0;
};
struct SizeF {
  REAL Width = 0, Height = 0;
};
// Holds a size, not far edges: RectF(10, 20, 30, 40) ends at x = 40 and y = 60. Callers that have
// left, top, right and bottom must subtract first.
struct RectF {
  REAL X = 0, Y = 0, Width = 0, Height = 0;
  RectF() = default;
  RectF(REAL x, REAL y, REAL w, REAL h) : X(x), Y(y), Width(w), Height(h) {}
};

class Graphics;

class Brush {
 public:
  // Virtual so that a brush can be deleted through a Brush pointer.
  virtual ~Brush() = default;
  // Sets the brush as Cairo source in the current user space of cr.
  virtual void Apply(cairo_t* cr) const = 0;
};

class SolidBrush : public Brush {
 public:
  explicit SolidBrush(const Color& color) : m_color(color) {}
  Status SetColor(const Color& color) { m_color = color; return Ok; }
  Color GetColor() const { return m_color; }
  void Apply(cairo_t* cr) const override;

 private:
  Color m_color;
};

// 8 x 8 device-pixel cells, anchored at the device origin whatever the transform.
class HatchBrush : public Brush {
 public:
  HatchBrush(HatchStyle style, const Color& fore, const Color& back = Color(255, 0, 0, 0))
      : m_style(style), m_fore(fore), m_back(back) {}
  HatchStyle GetHatchStyle() const { return m_style; }
  void Apply(cairo_t* cr) const override;

 private:
  HatchStyle m_style;
  Color m_fore, m_back;
};

// Colours blend along the line from p1 to p2 and repeat beyond it.
class LinearGradientBrush : public Brush {
 public:
  LinearGradientBrush(const PointF& p1, const PointF& p2, const Color& c1, const Color& c2) : m_p1(p1), m_p2(p2), m_c1(c1), m_c2(c2) {}
  void Apply(cairo_t* cr) const override;

 private:
  PointF m_p1, m_p2;
  Color m_c1, m_c2;
};

class Pen {
 public:
  Pen(const Color& color, REAL width = 1.0f) : m_color(color), m_width(width) {}
  Status SetColor(const Color& color) { m_color = color; return Ok; }
  Status SetWidth(REAL width) { m_width = width; return Ok; }
  REAL GetWidth() const { return m_width; }
  Status SetLineJoin(LineJoin join) { m_join = join; return Ok; }
  Status SetStartCap(LineCap cap) { m_startCap = cap; return Ok; }
  Status SetEndCap(LineCap cap) { m_endCap = cap; return Ok; }
  Status SetDashStyle(DashStyle style);
  // Lengths in pen widths, alternately dash and gap.
  Status SetDashPattern(const REAL* lengths, int count);
  DashStyle GetDashStyle() const { return m_dashStyle; }
  // The list starts empty, so a new pen reports 0 along with a solid style.
  int GetDashPatternCount() const { return int(m_dashes.size()); }
  // Sets colour, width, joins, caps and dashes on cr (width in the current user space).
  void Apply(cairo_t* cr) const;

 private:
  Color m_color;
  REAL m_width;
  LineJoin m_join = LineJoinMiter;
  LineCap m_startCap = LineCapFlat, m_endCap = LineCapFlat;
  DashStyle m_dashStyle = DashStyleSolid;
  std::vector<REAL> m_dashes;
};

// Adding to a path needs no Cairo context, since the figures are kept as steps. Build is const and
// leaves those steps in place, so one path can be replayed more than once.
class GraphicsPath {
 public:
  explicit GraphicsPath(FillMode mode = FillModeAlternate) : m_fillMode(mode) {}
  Status AddLine(REAL x1, REAL y1, REAL x2, REAL y2);
  Status AddLines(const PointF* points, int count);
  Status AddBezier(const PointF& p1, const PointF& p2, const PointF& p3, const PointF& p4);
  Status AddArc(const RectF& rect, REAL startAngle, REAL sweepAngle);
  Status AddEllipse(const RectF& rect);
  Status AddRectangle(const RectF& rect);
  Status AddPolygon(const PointF* points, int count);
  // Tension scales the tangents of a cardinal curve: at 0 the pieces between the points become
  // straight, and larger values round them more.
  Status AddCurve(const PointF* points, int count, REAL tension = 0.5f);
  Status AddClosedCurve(const PointF* points, int count, REAL tension = 0.5f);
  Status StartFigure();
  Status CloseFigure();
  FillMode GetFillMode() const { return m_fillMode; }
  Status SetFillMode(FillMode mode) { m_fillMode = mode; return Ok; }
  // Replays the figures on cr.
  void Build(cairo_t* cr) const;

 private:
  // Three points are the most a step needs: a Cairo cubic takes two controls and an end, its start
  // being the current point left by the step before.
  struct Step {
    enum Kind { Move, Line, Curve, Close } kind;
    PointF a, b, c;
  };
  void To(const PointF& p);
  std::vector<Step> m_steps;
  bool m_figureOpen = false;
  FillMode m_fillMode;
};

class FontFamily {
 public:
  explicit FontFamily(const wchar_t* name);
  static const FontFamily* GenericSansSerif();
  // False when fontconfig only finds a stand-in that is not this face or one of its aliases.
  bool IsAvailable() const { return m_available; }
  const std::string& Name() const { return m_name; }  // UTF-8

 private:
  std::string m_name;
  bool m_available = false;
};

class Font {
 public:
  // The family is held as a string and not as a pointer, so the font keeps no link to the
  // FontFamily object once built.
  Font(const FontFamily* family, REAL emSize, int style = FontStyleRegular, Unit unit = UnitPoint);
  Font(const wchar_t* familyName, REAL emSize, int style = FontStyleRegular, Unit unit = UnitPoint);
  REAL GetSize() const { return m_size; }
  int GetStyle() const { return m_style; }
  Unit GetUnit() const { return m_unit; }
  const std::string& Family() const { return m_family; }

 private:
  std::string m_family;
  REAL m_size;
  int m_style;
  Unit m_unit;
};

// Alignment places text along the line and line alignment places the lines down the layout
// rectangle; both start at near.
class StringFormat {
 public:
  explicit StringFormat(int flags = 0) : m_flags(flags) {}
  Status SetAlignment(StringAlignment a) { m_alignment = a; return Ok; }
  Status SetLineAlignment(StringAlignment a) { m_lineAlignment = a; return Ok; }
  // Replaces the whole set. Setting NoClip alone drops an earlier NoWrap; to add a flag, combine
  // it with GetFormatFlags first.
  Status SetFormatFlags(int flags) { m_flags = flags; return Ok; }
  Status SetTabStops(REAL firstOffset, int count, const REAL* stops);
  StringAlignment GetAlignment() const { return m_alignment; }
  StringAlignment GetLineAlignment() const { return m_lineAlignment; }
  int GetFormatFlags() const { return m_flags; }
  // Refers to the format's own list, so the reference must not outlive the format.
  const std::vector<REAL>& TabStops() const { return m_tabs; }

 private:
  StringAlignment m_alignment = StringAlignmentNear, m_lineAlignment = StringAlignmentNear;
  int m_flags;
  std::vector<REAL> m_tabs;
};

using GraphicsState = unsigned;

// Cannot be copied, because the saved states are held by unique_ptr.
class Graphics {
 public:
  explicit Graphics(HDC dc);
  explicit Graphics(CDC* dc);
  // Defined out of line because State is only declared in this header: destroying m_saved needs
  // the complete type. An inline or defaulted destructor here would not compile for users of the
  // header.
  ~Graphics();
  // The object comes from new and is handed over as a raw pointer, so the caller must delete it.
  static Graphics* FromHDC(HDC dc) { return new Graphics(dc); }
  // Reading clears the status: after a failure the first call returns it and a second returns Ok,
  // unless something failed in between. Keep the result if it is needed twice.
  Status GetLastStatus() { Status s = m_status; m_status = Ok; return s; }

  Status SetSmoothingMode(SmoothingMode mode) { m_smoothing = mode; return Ok; }
  SmoothingMode GetSmoothingMode() const { return m_smoothing; }
  Status SetTextRenderingHint(TextRenderingHint hint) { m_textHint = hint; return Ok; }
  Status SetPageUnit(Unit unit) { m_pageUnit = unit; return Ok; }
  Status SetPageScale(REAL scale) { m_pageScale = scale; return Ok; }
  Unit GetPageUnit() const { return m_pageUnit; }
  REAL GetPageScale() const { return m_pageScale; }
  Status TranslateTransform(REAL dx, REAL dy, MatrixOrder order = MatrixOrderPrepend);
  Status ScaleTransform(REAL sx, REAL sy, MatrixOrder order = MatrixOrderPrepend);
  Status RotateTransform(REAL degrees, MatrixOrder order = MatrixOrderPrepend);
  Status ResetTransform();
  Status SetClip(const RectF& rect);
  Status ResetClip();
  GraphicsState Save();
  Status Restore(GraphicsState state);

  Status Clear(const Color& color);
  Status DrawLine(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2);
  Status DrawLines(const Pen* pen, const PointF* points, int count);
  Status DrawLines(const Pen* pen, const Point* points, int count);
  Status DrawPolygon(const Pen* pen, const PointF* points, int count);
  Status FillPolygon(const Brush* brush, const PointF* points, int count, FillMode mode = FillModeAlternate);
  Status DrawRectangle(const Pen* pen, const RectF& rect);
  Status FillRectangle(const Brush* brush, const RectF& rect);
  Status DrawEllipse(const Pen* pen, const RectF& rect);
  Status FillEllipse(const Brush* brush, const RectF& rect);
  Status DrawArc(const Pen* pen, const RectF& rect, REAL startAngle, REAL sweepAngle);
  Status DrawPie(const Pen* pen, const RectF& rect, REAL startAngle, REAL sweepAngle);
  Status FillPie(const Brush* brush, const RectF& rect, REAL startAngle, REAL sweepAngle);
  Status DrawBezier(const Pen* pen, const PointF& p1, const PointF& p2, const PointF& p3, const PointF& p4);
  Status DrawCurve(const Pen* pen, const PointF* points, int count, REAL tension = 0.5f);
  Status DrawClosedCurve(const Pen* pen, const PointF* points, int count, REAL tension = 0.5f);
  Status FillClosedCurve(const Brush* brush, const PointF* points, int count, FillMode mode = FillModeAlternate,
                         REAL tension = 0.5f);
  Status DrawPath(const Pen* pen, const GraphicsPath* path);
  Status FillPath(const Brush* brush, const GraphicsPath* path);
  Status DrawString(const wchar_t* text, int length, const Font* font, const RectF& layout, const StringFormat* format,
                    const Brush* brush);
  Status DrawString(const wchar_t* text, int length, const Font* font, const PointF& origin, const Brush* brush);
  // Being const, this cannot go through Fail or change m_status, so a failure shows only in the
  // returned status and not in GetLastStatus.
  Status MeasureString(const wchar_t* text, int length, const Font* font, const RectF& layout,
                       const StringFormat* format, RectF* bounds) const;

 private:
  struct State;
  Status Paint(const GraphicsPath& path, const Pen* pen, const Brush* brush);
  void Begin() const;  // saves cr and sets the world transform, clip and smoothing
  void End() const;
  double DevicePerWorld() const;
  // Returns what it stores so that a method can leave with it in one statement. A later failure
  // overwrites an earlier one, so m_status holds the latest and not the first.
  Status Fail(Status status) { m_status = status; return status; }

  CDC* m_dc;
  SmoothingMode m_smoothing = SmoothingModeNone;
  TextRenderingHint m_textHint = TextRenderingHintSystemDefault;
  Unit m_pageUnit = UnitDisplay;
  REAL m_pageScale = 1.0f;
  // The identity: four linear terms, then the two offsets. Doubles keep rounding small when many
  // transforms are multiplied together, although the arguments are floats.
  double m_world[6] = {1, 0, 0, 1, 0, 0};
  // Tells no clip apart from an empty one, as the default m_clip is itself a rectangle of zero
  // size.
  bool m_hasClip = false;
  RectF m_clip;
  std::vector<std::unique_ptr<State>> m_saved;
  Status m_status = Ok;
};

}  // namespace Gdiplus
