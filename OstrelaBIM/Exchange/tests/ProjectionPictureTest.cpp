// A box beside a cylinder seen from the front, from above and from a corner, the projection's
// segments drawn for a person to look at (bin/screenshots/projection_box_cylinder.png): visible
// outlines solid, hidden ones dashed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Exchange/tests/ProjectionModels.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/tests/UiTestSupport.h"

using namespace projection_test;

namespace {

constexpr int kPanel = 360;

// World to view space for a view direction: x to the right, y up, z towards the viewer.
struct View {
  CVector right, up, back;
  explicit View(const CVector& direction) {
    CVector d = direction;
    d.Normalize();
    right = std::fabs(d.z) > 0.99 ? CVector(1, 0, 0) : d.CrossProduct(CVector(0, 0, 1));
    right.Normalize();
    up = right.CrossProduct(d);
    back = d.Negated();
  }
  CVector operator()(const CVector& p) const { return CVector(p.Dot(right), p.Dot(up), p.Dot(back)); }
};

std::vector<CVector> Ring(double cx, double cy, double radius, int n, double z) {
  std::vector<CVector> ring;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * kPi * i / n;
    ring.emplace_back(cx + radius * std::cos(a), cy + radius * std::sin(a), z);
  }
  return ring;
}

// A box is an extrusion, every side edge drawn; a cylinder a prism, whose side edges are drawn
// only on its silhouette.
void AddSolid(CPolygonsList& job, long key, const View& view, std::vector<CVector> bottom, double height, short color,
              bool smooth) {
  std::vector<CVector> top;
  for (CVector& p : bottom) {
    top.push_back(view(p + CVector(0, 0, height)));
    p = view(p);
  }
  CProjectionStyle style;
  style.color = color;
  style.closed = 1;
  style.backFaces = 1;
  if (smooth) job.AddPrism(key, bottom.data(), top.data(), int(bottom.size()), style);
  else job.AddExtrusion(key, bottom.data(), top.data(), int(bottom.size()), style);
}

std::vector<Segment> ProjectModel(const View& view) {
  CPolygonsList job;
  const std::vector<CVector> box = {CVector(0, 0, 0), CVector(2, 0, 0), CVector(2, 2, 0), CVector(0, 2, 0)};
  AddSolid(job, 1, view, box, 1.5, 1, false);
  AddSolid(job, 2, view, Ring(2.5, 3, 1, 32, 0), 2.5, 5, true);
  EXPECT_EQ(job.CalculateSegments(1, 1), 1);
  return Segments(job);
}

void DrawPanel(CDC& dc, const std::vector<Segment>& segments, int left) {
  double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
  for (const Segment& s : segments) {
    x0 = std::min({x0, s.x1, s.x2}), x1 = std::max({x1, s.x1, s.x2});
    y0 = std::min({y0, s.y1, s.y2}), y1 = std::max({y1, s.y1, s.y2});
  }
  const double scale = 0.8 * kPanel / std::max(x1 - x0, y1 - y0);
  const auto at = [&](double x, double y) {
    return POINT{left + int(kPanel / 2 + (x - (x0 + x1) / 2) * scale), int(kPanel / 2 - (y - (y0 + y1) / 2) * scale)};
  };
  CPen visible(PS_SOLID, 2, RGB(0, 0, 0)), hidden(PS_DASH, 1, RGB(200, 0, 0));
  for (const Segment& s : segments) {
    dc.SelectObject(s.kind ? &hidden : &visible);
    const POINT a = at(s.x1, s.y1), b = at(s.x2, s.y2);
    dc.MoveTo(a.x, a.y);
    dc.LineTo(b.x, b.y);
  }
}

int HiddenCount(const std::vector<Segment>& segments) {
  return int(std::count_if(segments.begin(), segments.end(), [](const Segment& s) { return s.kind == 1; }));
}

}  // namespace

TEST(ProjectionPicture, ABoxAndACylinderFromThreeDirections) {
  const std::vector<Segment> front = ProjectModel(View(CVector(0, 1, 0)));
  const std::vector<Segment> above = ProjectModel(View(CVector(0, 0, -1)));
  const std::vector<Segment> corner = ProjectModel(View(CVector(1, 1, -0.8)));
  EXPECT_GT(HiddenCount(front), 0) << "the cylinder behind the box";
  EXPECT_EQ(HiddenCount(above), 0) << "from above, every lower outline lies under an upper one";
  EXPECT_GT(HiddenCount(corner), 0);
  // The box's far vertical edge, behind its top face, and its near one, in front.
  EXPECT_EQ(CountOf(corner, 1, 0, 1.3926, 0, 2.6984, 1e-3), 1);
  EXPECT_EQ(CountOf(corner, 0, 0, 0, 0, 1.3056, 1e-3), 1);
  CImageDC dc(3 * kPanel, kPanel);
  DrawPanel(dc, front, 0);
  DrawPanel(dc, above, kPanel);
  DrawPanel(dc, corner, 2 * kPanel);
  EXPECT_TRUE(dc.SaveAsPng(kv::test::ScreenshotPath("projection_box_cylinder.png").c_str()));
}
