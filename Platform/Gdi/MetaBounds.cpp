/*
 * Grows one box, in device pixels, around what metafile records paint. Add takes one record at a
 * time: selections update m_pen and m_escapement, while drawing records are mapped through m_dc
 * and end in AddBox. The mapping, current position, font metrics and text alignment are read from
 * m_dc, so it must be in the state the record will meet. A LineTo must therefore be added before
 * it moves the current position. Rect rounds the result to whole pixels.
 */
#include "Platform/Gdi/MetaBounds.h"

#include <algorithm>
#include <cmath>

namespace kv::gdi {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kMitreLimit = 10.0;  // the painter's: sharper corners are bevelled

}  // namespace

CPoint MetaBounds::Device(int x, int y) const {
  POINT p{x, y};
  m_dc.LPtoDP(&p);
  return CPoint(p);
}

// How far ink goes beyond a point's own pixel. Thin cosmetic pens add nothing, as AddStroke
// already counts that pixel. A square cap's corner lies on the diagonal: a width of 10 gives 5 *
// 1.414, about 7.07.
MetaBounds::Reach MetaBounds::PenReach() const {
  if (m_pen.style == PS_NULL) return {0, false};
  if (!m_pen.geometric && m_pen.width <= 1) return {0, false};
  SIZE width{m_pen.width, 0};
  m_dc.LPtoDP(&width);
  // A wide pen that the mapping shrinks below one pixel still counts as one.
  const double half = std::max(1.0, double(width.cx)) / 2;
  return {m_pen.endCap == PS_ENDCAP_SQUARE ? half * std::sqrt(2.0) : half, m_pen.join == PS_JOIN_MITER};
}

// Takes opposite corners in either order, since a mapping may flip an axis; each coordinate is
// therefore tried against both sides.
void MetaBounds::AddBox(double left, double top, double right, double bottom) {
  m_left = std::min({m_left, left, right});
  m_top = std::min({m_top, top, bottom});
  m_right = std::max({m_right, left, right});
  m_bottom = std::max({m_bottom, top, bottom});
}

CRect MetaBounds::Rect() const {
  // Left beyond right means nothing was added, because AddBox leaves them in order.
  if (m_left > m_right) return CRect();
  return CRect(int(std::floor(m_left)), int(std::floor(m_top)), int(std::ceil(m_right)), int(std::ceil(m_bottom)));
}

// A pixel for each point, grown by the pen's reach; a mitred corner reaches its tip.
void MetaBounds::AddStroke(const std::vector<CPoint>& points, bool closed) {
  const Reach reach = PenReach();
  for (const CPoint& p : points) AddBox(p.x - reach.around, p.y - reach.around, p.x + 1 + reach.around, p.y + 1 + reach.around);
  if (!reach.mitre || points.size() < 3) return;
  const std::size_t n = points.size();
  // A closed outline has a corner at each point, with neighbours found by wrapping round; an open
  // one has none at its two ends.
  for (std::size_t i = closed ? 0 : 1; i < (closed ? n : n - 1); ++i) {
    const CPoint& p = points[i];
    const CPoint& a = points[(i + n - 1) % n];
    const CPoint& b = points[(i + 1) % n];
    const double ax = a.x - p.x, ay = a.y - p.y, bx = b.x - p.x, by = b.y - p.y;
    const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    // A repeated point gives an edge without direction, and dividing by its length would fail.
    if (la == 0 || lb == 0) continue;
    const double cosine = std::clamp((ax * bx + ay * by) / (la * lb), -1.0, 1.0);
    // The tip lies at the reach divided by the sine of half the corner: for a right angle and a
    // reach of 5, 5 / 0.707 is about 7.07. Corners under about 11.5 degrees pass the limit and get
    // no tip.
    const double sine = std::sin(std::acos(cosine) / 2);
    if (sine <= 0 || 1 / sine > kMitreLimit) continue;
    // The sum of the unit edges points into the corner, so the tip is found by going the opposite
    // way. It vanishes when the line runs straight on.
    const double mx = ax / la + bx / lb, my = ay / la + by / lb, lm = std::hypot(mx, my);
    if (lm == 0) continue;
    const double tip = reach.around / sine;
    const double x = p.x + 0.5 - tip * mx / lm, y = p.y + 0.5 - tip * my / lm;
    AddBox(x, y, x + 1, y + 1);
  }
}

// The ellipse's points the sweep passes (its ends and the axis extremes inside it), counter-
// clockwise on the device from the start radial to the end one; a pie adds its centre.
void MetaBounds::AddArc(const std::vector<int>& v, bool centre) {
  const CPoint a = Device(v[0], v[1]), b = Device(v[2], v[3]), start = Device(v[4], v[5]), end = Device(v[6], v[7]);
  const double cx = (a.x + b.x) / 2.0, cy = (a.y + b.y) / 2.0, rx = std::abs(b.x - a.x) / 2.0, ry = std::abs(b.y - a.y) / 2.0;
  // Device y grows downwards, so it is negated to make angles run counter-clockwise.
  auto angle = [&](const CPoint& p) { return std::atan2(-(p.y - cy), p.x - cx); };
  const double from = angle(start);
  double sweep = angle(end) - from;
  // From 90 degrees to 0 the difference is -90, which becomes 270; equal radials give the full
  // ellipse.
  if (sweep <= 0) sweep += 2 * kPi;
  std::vector<CPoint> points;
  auto on = [&](double t) { points.emplace_back(int(std::lround(cx + rx * std::cos(t))), int(std::lround(cy - ry * std::sin(t)))); };
  on(from);
  on(from + sweep);
  for (int quarter = 0; quarter < 8; ++quarter) {
    const double t = quarter * kPi / 2;
    if (t > from && t < from + sweep) on(t);
  }
  if (centre) points.emplace_back(int(std::lround(cx)), int(std::lround(cy)));
  AddStroke(points, false);
}

// The text's cell at its alignment, turned by the font's escapement about the reference point.
void MetaBounds::AddText(const MetaRecord& r) {
  const UINT align = m_dc.GetTextAlign();
  // With TA_UPDATECP the text starts at the current position and the record's own coordinates are
  // ignored.
  const CPoint origin = (align & TA_UPDATECP) ? Device(m_dc.GetCurrentPosition().x, m_dc.GetCurrentPosition().y)
                                              : Device(r.values[0], r.values[1]);
  SIZE size = m_dc.GetTextExtent(CString(r.text));
  m_dc.LPtoDP(&size);
  TEXTMETRIC metrics{};
  m_dc.GetTextMetrics(&metrics);
  SIZE ascent{0, metrics.tmAscent};
  m_dc.LPtoDP(&ascent);
  const double w = size.cx, h = size.cy;
  // TA_CENTER contains the TA_RIGHT bit, and TA_BASELINE the TA_BOTTOM bit, so the wider masks
  // must be compared whole and first.
  const double dx = (align & TA_CENTER) == TA_CENTER ? -w / 2 : (align & TA_RIGHT) ? -w : 0.0;
  const double dy = (align & TA_BASELINE) == TA_BASELINE ? -ascent.cy : (align & TA_BOTTOM) ? -h : 0.0;
  // Escapement is in tenths of a degree: 900 turns the text by a quarter, so that it runs up the
  // device.
  const double turn = -m_escapement * kPi / 1800.0, c = std::cos(turn), s = std::sin(turn);
  for (double x : {dx - 1, dx + w + 1})
    for (double y : {dy - 1, dy + h + 1}) {
      const double px = origin.x + x * c - y * s, py = origin.y + x * s + y * c;
      AddBox(px, py, px, py);
    }
  // The opaque rectangle sits in values 3 to 6 and is not turned with the text.
  if ((UINT(r.values[2]) & ETO_OPAQUE) && r.values.size() >= 7) {
    const CPoint p = Device(r.values[3], r.values[4]), q = Device(r.values[5], r.values[6]);
    AddBox(p.x, p.y, q.x, q.y);
  }
}

void MetaBounds::Add(const MetaRecord& r) {
  const auto& v = r.values;
  auto points = [&](std::size_t first, int count) {
    std::vector<CPoint> device;
    for (int i = 0; i < count; ++i) device.push_back(Device(v[first + 2 * std::size_t(i)], v[first + 2 * std::size_t(i) + 1]));
    return device;
  };
  auto box = [&](bool outlined) {
    const CPoint a = Device(v[0], v[1]), b = Device(v[2], v[3]);
    const double around = outlined ? PenReach().around : 0;
    AddBox(std::min(a.x, b.x) - around, std::min(a.y, b.y) - around, std::max(a.x, b.x) + around,
           std::max(a.y, b.y) + around);
  };
  switch (r.op) {
    case MetaOp::SelectPen: m_pen = *r.pen; break;
    case MetaOp::SelectFont: m_escapement = r.font->lfEscapement; break;
    case MetaOp::LineTo: {
      const CPoint from = m_dc.GetCurrentPosition();
      AddStroke({Device(from.x, from.y), Device(v[0], v[1])}, false);
      break;
    }
    case MetaOp::Polyline:
    // A Bezier stays within the hull of its control points, so boxing them covers the curve.
    case MetaOp::PolyBezier: AddStroke(points(1, v[0]), false); break;
    case MetaOp::Polygon: AddStroke(points(1, v[0]), true); break;
    case MetaOp::PolyPolygon: {
      // The record holds the polygon count, then each polygon's point count, then the points. For
      // polygons of 3 and 4 points the coordinates start at index 3 and at 3 + 6 = 9.
      std::size_t first = 1 + std::size_t(v[0]);
      for (int i = 0; i < v[0]; ++i) {
        AddStroke(points(first, v[std::size_t(1 + i)]), true);
        first += 2 * std::size_t(v[std::size_t(1 + i)]);
      }
      break;
    }
    case MetaOp::Rectangle:
    case MetaOp::RoundRect:
    case MetaOp::Ellipse: box(true); break;
    case MetaOp::FillRect: box(false); break;
    case MetaOp::Arc:
    case MetaOp::Chord: AddArc(v, false); break;
    case MetaOp::Pie: AddArc(v, true); break;
    case MetaOp::SetPixel: {
      const CPoint p = Device(v[0], v[1]);
      AddBox(p.x, p.y, p.x + 1, p.y + 1);
      break;
    }
    case MetaOp::TextOut: AddText(r); break;
    case MetaOp::StretchPixels: {
      // The record gives a width and height, so the far corner is summed before mapping.
      const CPoint a = Device(v[0], v[1]), b = Device(v[0] + v[2], v[1] + v[3]);
      AddBox(a.x, a.y, b.x, b.y);
      break;
    }
    default: break;
  }
}

}  // namespace kv::gdi
