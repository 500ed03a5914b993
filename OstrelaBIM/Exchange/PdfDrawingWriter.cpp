/*
 * Gathers faces and lines in model coordinates and leaves projecting, sorting and painting to
 * Save, so the viewing direction may be set at any moment before it. What arrives between
 * BeginBlock and EndBlock is dropped. Save paints into a temporary file that takes the target's
 * name only once it has closed well.
 */
#include "OstrelaBIM/Exchange/PdfDrawingWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"
#include "Platform/Gdi/DC.h"

namespace {

constexpr double kPageWidthMM = 297, kPageHeightMM = 210, kMarginMM = 10, kDpi = 300;
// About 11.81 pixels a millimetre, so the page is some 3508 by 2480 pixels.
constexpr double kPixelsPerMM = kDpi / 25.4;
constexpr COLORREF kOutline = 0x000000;

CVector Cross(const CVector& a, const CVector& b) {
  return CVector(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}
double Dot(const CVector& a, const CVector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
CVector Unit(const CVector& v) {
  const double length = std::sqrt(Dot(v, v));
  // A vector too short to have a direction becomes straight down, the same as the default viewing
  // direction.
  return length > 1e-12 ? CVector(v.x / length, v.y / length, v.z / length) : CVector(0, 0, -1);
}

}  // namespace

CPdfDrawingWriter::CPdfDrawingWriter(const CString& path, ColourOf colours) : m_path(path), m_colours(std::move(colours)) {}

void CPdfDrawingWriter::BeginBlock(const CString&, const CVector&) { m_inBlock = true; }

void CPdfDrawingWriter::AddFace(const CVector* corners, int count, short colour, const CString&) {
  if (m_inBlock || !corners || count < 3) return;
  m_shapes.push_back({std::vector<CVector>(corners, corners + count), colour, true});
}

void CPdfDrawingWriter::AddLine(const CVector& a, const CVector& b, short colour, const CString&) {
  if (!m_inBlock) m_shapes.push_back({{a, b}, colour, false});
}

void CPdfDrawingWriter::AddPolyline(const std::vector<CVector>& points, bool closed, bool, short colour,
                                    const CString&) {
  if (m_inBlock || points.size() < 2) return;
  Shape shape{points, colour, false};
  // A polyline is not joined up by itself: a closed triangle is kept as four points, the last
  // equal to the first.
  if (closed) shape.points.push_back(points.front());
  m_shapes.push_back(std::move(shape));
}

bool CPdfDrawingWriter::Save() {
  if (m_shapes.empty()) return false;
  // The page's axes across the viewing direction: right, and up as near to +Z as it can be.
  const CVector into = Unit(m_direction);
  CVector right = Cross(into, CVector(0, 0, 1));
  // Looking straight down the product is null: right becomes +X, and up then comes out as +Y, the
  // usual plan.
  if (Dot(right, right) < 1e-12) right = CVector(1, 0, 0);
  right = Unit(right);
  const CVector up = Cross(right, into);

  double minU = 1e300, maxU = -1e300, minV = 1e300, maxV = -1e300;
  std::vector<std::pair<double, const Shape*>> order;
  for (const Shape& shape : m_shapes) {
    double depth = 0;
    for (const CVector& p : shape.points) {
      const double u = Dot(p, right), v = Dot(p, up);
      minU = std::min(minU, u), maxU = std::max(maxU, u), minV = std::min(minV, v), maxV = std::max(maxV, v);
      depth += Dot(p, into);
    }
    // Mean distance along the view, larger being farther. Every shape kept has at least two
    // points, so the division holds; the pointers need m_shapes unchanged until painting ends.
    order.emplace_back(depth / double(shape.points.size()), &shape);
  }
  // Far to near, so that nearer faces cover those behind them.
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

  const double usableW = (kPageWidthMM - 2 * kMarginMM) * kPixelsPerMM;
  const double usableH = (kPageHeightMM - 2 * kMarginMM) * kPixelsPerMM;
  // One scale for both axes keeps the proportions, and the floor avoids dividing by zero for a
  // flat extent. A drawing of 10 by 5 units gets min(327, 449) = 327 pixels a unit, and the height
  // left over is split evenly above and below.
  const double scale = std::min(usableW / std::max(maxU - minU, 1e-9), usableH / std::max(maxV - minV, 1e-9));
  const double offsetX = kMarginMM * kPixelsPerMM + (usableW - (maxU - minU) * scale) / 2;
  const double offsetY = kMarginMM * kPixelsPerMM + (usableH - (maxV - minV) * scale) / 2;
  auto toPage = [&](const CVector& p) {
    // Page y grows downwards, so v is measured from maxV, which lands at the top.
    return POINT{LONG(std::lround(offsetX + (Dot(p, right) - minU) * scale)),
                 LONG(std::lround(offsetY + (maxV - Dot(p, up)) * scale))};
  };

  // Written beside the target and renamed over it once whole.
  const CString temporary = kv::CreateTempFile(kv::PathFolder(m_path), "~pdf", ".pdf");
  if (temporary.IsEmpty()) return false;
  CPdfDC dc(temporary, kPageWidthMM, kPageHeightMM, kDpi);
  if (!dc.IsOpen()) {
    std::remove(kv::NativePath(temporary).c_str());
    return false;
  }
  dc.StartPage();
  std::vector<POINT> page;
  for (const auto& [depth, shape] : order) {
    page.clear();
    for (const CVector& p : shape->points) page.push_back(toPage(p));
    const COLORREF colour = m_colours ? m_colours(shape->colour) : kOutline;
    if (shape->filled) {
      CBrush brush(colour);
      CPen pen(PS_SOLID, 1, kOutline);
      // The old objects are selected back before the local brush and pen are destroyed.
      CBrush* oldBrush = dc.SelectObject(&brush);
      CPen* oldPen = dc.SelectObject(&pen);
      dc.Polygon(page.data(), int(page.size()));
      dc.SelectObject(oldBrush);
      dc.SelectObject(oldPen);
    } else {
      // Three pixels are about 0.25 mm on paper.
      CPen pen(PS_SOLID, 3, colour);
      CPen* oldPen = dc.SelectObject(&pen);
      dc.Polyline(page.data(), int(page.size()));
      dc.SelectObject(oldPen);
    }
  }
  dc.EndPage();
  const bool closed = dc.Close() != FALSE;
  // A failed close must not reach the target: the temporary is removed and the earlier file is
  // left in place.
  if (!closed || std::rename(kv::NativePath(temporary).c_str(), kv::NativePath(m_path).c_str()) != 0) {
    std::remove(kv::NativePath(temporary).c_str());
    return false;
  }
  return true;
}
