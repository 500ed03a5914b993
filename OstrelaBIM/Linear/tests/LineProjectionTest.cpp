// A rendered linear element in the hidden-line projection: its sides, only the cap facing the
// viewer (an annulus for a tube or a duct, tessellated for other holes), the mark bands and
// flexible rings unless the document leaves them out, the face band and the stiffener plates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Linear/LineRenderInfo.h"
#include "OstrelaBIM/Linear/tests/LineTestSupport.h"
#include "OstrelaBIM/Linear/tests/LinearTestDocument.h"
#include "OstrelaBIM/Model/HiddenLineProjector.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"

using line_test::Path;

namespace {

// Lines are recorded in the same type, with two points, no edges, a null normal and flag 0.
struct Face {
  int handle;
  std::vector<CVector> points;
  std::vector<int> edges;  // empty: every edge drawn
  CVector normal;
  short colour;
  int flag;
};

struct CFaceRecorder : IHiddenLineProjector {
  void AddPolygon(int handle, const CVector* points, int count, const CVector& normal, short colour,
                  int flag) override {
    faces.push_back({handle, std::vector<CVector>(points, points + count), {}, normal, colour, flag});
  }
  void AddPolygonEdges(int handle, const CVector* points, const int* edges, int count, const CVector& normal,
                       short colour, int flag) override {
    faces.push_back({handle, std::vector<CVector>(points, points + count), std::vector<int>(edges, edges + count),
                     normal, colour, flag});
  }
  void AddLine(int handle, const CVector& a, const CVector& b, short colour) override {
    lines.push_back({handle, {a, b}, {}, CVector(), colour, 0});
  }
  // Faces facing the direction (unit normals within 1e-9).
  std::size_t Facing(const CVector& d) const {
    // Opposite normals are 2 apart, so a face turned the other way is not counted.
    std::size_t n = 0;
    for (const auto& f : faces) n += f.normal.Distance(d) < 1e-9 ? 1 : 0;
    return n;
  }
  std::vector<Face> faces;
  std::vector<Face> lines;
};

constexpr int kDivisions = 12;
const CVector kUp(0, 0, 1), kDown(0, 0, -1);

// An inner radius of 0 makes a solid bar with 12 sides; any hole, such as 0.08, adds 12 more
// inside it.
std::unique_ptr<CLine> Tube(const CVector& a, const CVector& b, double inner) {
  auto tube = Path({a, b});
  PipeRenderInfo pipe;
  pipe.outerRadius = 0.1;
  pipe.innerRadius = inner;
  pipe.placement.color = 5;
  pipe.circleDivisions = kDivisions;
  tube->SetPipeRenderInfo(pipe);
  return tube;
}

// The thickness comes off each wall: 0.01 leaves a hole of 0.38 by 0.18, with half sizes 0.19 and
// 0.09.
std::unique_ptr<CLine> Duct(const CVector& a, const CVector& b, double thickness) {
  auto duct = Path({a, b});
  DuctRenderInfo info;
  info.width = 0.4;
  info.height = 0.2;
  info.thickness = thickness;
  info.placement.color = 5;
  duct->SetDuctRenderInfo(info);
  return duct;
}

// A 0.4 x 0.2 section without a hole.
std::unique_ptr<CLine> Beam(const CVector& a, const CVector& b) {
  auto beam = Path({a, b});
  const double outline[] = {-0.2, -0.1, 0.2, -0.1, 0.2, 0.1, -0.2, 0.1};
  beam->SetSectionRenderInfo(4, outline, 0, nullptr, 0, 5);
  return beam;
}

}  // namespace

TEST(LineProjection, OnlyTheCapFacingTheViewerIsHandedOver) {
  // The viewer looks down from +Z. Caps of horizontal bars are seen edge on and left out; of a
  // vertical bar the upper one counts, which is the start cap when the bar falls from 3 to 0.
  const CVector o(0, 0, 0);
  const struct {
    const char* what;
    std::unique_ptr<CLine> line;
    std::size_t sides;
    CVector cap;  // null: no cap
    std::size_t capPoints;
  } cases[] = {
      {"horizontal bar", Tube(o, CVector(3, 0, 0), 0), kDivisions, CVector(), 0},
      {"horizontal tube", Tube(o, CVector(3, 0, 0), 0.08), 2 * kDivisions, CVector(), 0},
      {"rising bar", Tube(o, CVector(0, 0, 3), 0), kDivisions, kUp, kDivisions},
      {"falling bar: its start cap", Tube(CVector(0, 0, 3), o, 0), kDivisions, kUp, kDivisions},
      {"rising beam", Beam(o, CVector(0, 0, 3)), 4, kUp, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CFaceRecorder projector;
    EXPECT_EQ(c.line->AddToProjection(projector, nullptr, kViewSolid), 1);
    const bool capped = c.capPoints != 0;
    // The exact count also proves that the cap facing away is not handed over.
    ASSERT_EQ(projector.faces.size(), c.sides + (capped ? 1 : 0));
    EXPECT_TRUE(projector.lines.empty());
    for (const auto& f : projector.faces) {
      EXPECT_EQ(f.handle, c.line->GetHandle());
      EXPECT_EQ(f.colour, 5) << "the render colour";
    }
    if (capped) {
      EXPECT_EQ(projector.Facing(c.cap), 1u);
      // The cap arrives after the sides, so it is the last face.
      EXPECT_EQ(projector.faces.back().points.size(), c.capPoints);
      for (const auto& p : projector.faces.back().points) EXPECT_NEAR(p.z, 3, 1e-12) << "the upper end";
    }
    EXPECT_EQ(c.line->GetRenderColor(), 5);
  }
}

TEST(LineProjection, RoundSidesDrawOnlyTheirRingEdgesAndFlatSidesEveryEdge) {
  CFaceRecorder round, flat;
  Tube(CVector(0, 0, 0), CVector(3, 0, 0), 0)->AddToProjection(round, nullptr, kViewSolid);
  Beam(CVector(0, 0, 0), CVector(3, 0, 0))->AddToProjection(flat, nullptr, kViewSolid);
  for (const auto& f : round.faces) {
    // The flags 1, 0, 1, 0 draw the two edges on the end rings and hide the two along the axis,
    // where neighbouring facets of the round surface meet.
    EXPECT_EQ(f.edges, (std::vector<int>{1, 0, 1, 0}));
    EXPECT_NEAR(f.normal.x, 0, 1e-12) << "a side faces across the axis";
    // The axis runs through the origin along X and the normal has no x part, so a positive product
    // with a point of the face means that it points away from the axis.
    EXPECT_GT(f.normal.Dot(f.points[0]), 0) << "and out of the material";
  }
  // Empty edges mean the faces came through AddPolygon, without edge flags.
  for (const auto& f : flat.faces) EXPECT_TRUE(f.edges.empty());
}

TEST(LineProjection, ADuctWithItsHoleHandsFourAnnulusQuadsAtTheEndFacingTheViewer) {
  const struct {
    const char* what;
    CVector a, b, normal;
    double z;
  } cases[] = {{"rising", CVector(0, 0, 0), CVector(0, 0, 3), kUp, 3},
               {"falling", CVector(0, 0, 3), CVector(0, 0, 1), kDown, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CFaceRecorder projector;
    Duct(c.a, c.b, 0.01)->AddToProjection(projector, nullptr, kViewSolid);
    ASSERT_EQ(projector.faces.size(), 4u + 4u + 4u) << "outer sides, hole sides, annulus";
    // Faces 0 to 7 are the four outer and four hole sides, so the annulus starts at 8.
    for (std::size_t i = 8; i < projector.faces.size(); ++i) {
      const Face& q = projector.faces[i];
      // Edges 1 and 3, along the hole and along the outer rectangle, are drawn. Edges 0 and 2 are
      // the cuts between neighbouring quads and stay hidden.
      EXPECT_EQ(q.edges, (std::vector<int>{0, 1, 0, 1}));
      EXPECT_EQ(q.normal.Distance(c.normal), 0);
      for (const auto& p : q.points) EXPECT_NEAR(p.z, c.z, 1e-12);
      // An outer corner, two inner ones, an outer one: the quad lies in the wall.
      const auto on = [](const CVector& p, double w, double h) { return std::max(std::fabs(p.x) / w, std::fabs(p.y) / h); };
      // The helper gives 1 on the outline of a rectangle with half sizes w and h: the inner corner
      // (0.19, 0.09) gives max(0.19 / 0.19, 0.09 / 0.09) = 1.
      EXPECT_NEAR(on(q.points[0], 0.2, 0.1), 1, 1e-9);
      EXPECT_NEAR(on(q.points[1], 0.19, 0.09), 1, 1e-9);
      EXPECT_NEAR(on(q.points[2], 0.19, 0.09), 1, 1e-9);
      EXPECT_NEAR(on(q.points[3], 0.2, 0.1), 1, 1e-9);
      // Neighbouring outer corners are 0.2 or 0.4 apart, so this rules out a quad collapsed to a
      // single corner.
      EXPECT_GT(q.points[0].Distance(q.points[3]), 0.1) << "along a wall of the duct";
    }
  }
}

TEST(LineProjection, APolygonalHoleIsCutOutOfTessellatedCaps) {
  // Caps with a polygonal hole need the shared tessellators, which must exist before the
  // projection. They can go right after it, since the recorder holds copies.
  CreateSharedTessellators();
  auto bar = Path({CVector(0, 0, 0), CVector(0, 0, 2)});
  const double outer[] = {-1, -1, 1, -1, 1, 1, -1, 1};
  // The hole has base 1 and height 1, so area 0.5, in a square of area 4.
  const double triangle[] = {0, 0.5, -0.5, -0.5, 0.5, -0.5};
  ASSERT_TRUE(bar->SetSectionRenderInfo(4, outer, 3, triangle, 0, 9));
  bar->SetFlags(entity_flags::kTransparent, true);
  CFaceRecorder projector;
  bar->AddToProjection(projector, nullptr, kViewSolid);
  DeleteSharedTessellators();
  std::size_t triangles = 0;
  double area = 0;
  for (const auto& f : projector.faces) {
    // The sides are quads, so faces with three points come from the tessellated caps.
    if (f.points.size() != 3) continue;
    ++triangles;
    EXPECT_EQ(f.handle, bar->GetHandle());
    EXPECT_EQ(f.colour, 9);
    EXPECT_EQ(f.flag, 1) << "transparent";
    // The bar runs from z = 0 to 2, so the test z > 1 keeps to the end cap. Half the length of the
    // cross product is a triangle's area.
    if (f.points[0].z > 1) area += 0.5 * (f.points[1] - f.points[0]).CrossProduct(f.points[2] - f.points[0]).Length();
  }
  EXPECT_GT(triangles, 0u);
  EXPECT_NEAR(area, 4 - 0.5, 1e-9) << "the end cap: the square without the triangle";
}

TEST(LineProjection, MarksShowOnElementsLongerThanTheirLengthUnlessTheDocumentLeavesThemOut) {
  // The expected counts follow from 12 divisions. Two bands give 2 * 12 = 24 faces. Rings every
  // 0.5 over a length of 3 stand at 0, 0.5 and so on to 3, so 7 rings of 12 lines, 84 in all. A
  // mark length of 4 exceeds the element and gives none.
  const struct {
    const char* what;
    int options;
    double length;
    DWORD docFlags;
    bool inDocument;
    std::size_t bands, lines;
  } cases[] = {
      {"start and end bands", CLineRenderInfo::kStartMark | CLineRenderInfo::kEndMark, 0.5, 0, true,
       2 * kDivisions, 0},
      {"flexible rings every 0.5 over 3", CLineRenderInfo::kFlexible, 0.5, 0, true, 0, 7 * kDivisions},
      {"marks longer than the element", CLineRenderInfo::kStartMark | CLineRenderInfo::kFlexible, 4, 0, true, 0, 0},
      {"document leaves marks out", CLineRenderInfo::kStartMark | CLineRenderInfo::kFlexible, 0.5, 512, true, 0, 0},
      {"outside any document", CLineRenderInfo::kStartMark, 0.5, 0, false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Declared before the tube, the document is destroyed after it, so the pointer the tube
    // receives stays valid for its whole life.
    CLinearTestDocument document;
    document.flags = c.docFlags;
    auto tube = Path({CVector(0, 0, 0), CVector(3, 0, 0)});
    PipeRenderInfo pipe;
    pipe.outerRadius = 0.1;
    pipe.circleDivisions = kDivisions;
    pipe.placement.color = 5;
    pipe.options = c.options;
    pipe.marksLength = c.length;
    tube->SetPipeRenderInfo(pipe);
    // Without a document no marks are handed over, even though the start mark is requested and
    // would fit.
    if (c.inDocument) tube->SetDocument(&document);
    CFaceRecorder projector;
    tube->AddToProjection(projector, nullptr, kViewSolid);
    EXPECT_EQ(projector.faces.size(), kDivisions + c.bands) << "the sides always";
    ASSERT_EQ(projector.lines.size(), c.lines);
    // The tube is horizontal and has no cap, so whatever follows its 12 sides is a band.
    for (std::size_t i = kDivisions; i < projector.faces.size(); ++i) {
      const Face& band = projector.faces[i];
      // The axis is X, so y and z give the distance from it. At exactly 0.1 the band would
      // coincide with the sides it has to show on.
      const double radius = std::hypot(band.points[0].y, band.points[0].z);
      EXPECT_GT(radius, 0.1) << "lifted off the surface";
      const double along = std::fabs(band.points[2].x - band.points[1].x);
      EXPECT_NEAR(along, 0.5, 1e-12) << "a band of the mark length";
    }
    if (!projector.lines.empty()) {
      // Ring lines carry their own colour, 8, and not the tube's render colour of 5.
      EXPECT_EQ(projector.lines[0].colour, 8) << "line code";
      // The last ring stands at the far end: 6 steps of 0.5 make 3.
      EXPECT_DOUBLE_EQ(projector.lines.back().points[0].x, 3);
    }
  }
}

TEST(LineProjection, FaceBandAndStiffenerPlatesFollowTheSolid) {
  auto member = Beam(CVector(0, 0, 0), CVector(3, 0, 0));
  member->SetFlags(CLine::kFaceBandFlag, true);
  // The entity colour is made different from the section's render colour of 5, so the checks can
  // tell which one a face took.
  member->SetColor(3);
  ASSERT_TRUE(member->SetRenderStiffeners(2, 0.01, 3, 0, 0));
  CFaceRecorder projector;
  member->AddToProjection(projector, nullptr, kViewSolid);
  std::size_t band = 0, plates = 0;
  // The first four faces are the beam's sides, and a horizontal beam adds no cap.
  for (std::size_t i = 4; i < projector.faces.size(); ++i) {
    const Face& f = projector.faces[i];
    // The band keeps the member's handle, while the plates carry it with the stiffener bit added.
    // That is how the two kinds are told apart here.
    if (f.handle == member->GetHandle()) {
      ++band;
      EXPECT_EQ(f.colour, 5);
    } else {
      ++plates;
      EXPECT_EQ(f.handle, member->GetHandle() + CLine::kStiffenerHandleBit);
      EXPECT_EQ(f.colour, 3) << "the entity colour";
    }
  }
  EXPECT_EQ(band, 5u) << "four quads and the band's outer face";
  EXPECT_GT(plates, 0u);
  // A plate with a four-cornered outline has two faces and four rims, so complete plates come in
  // sixes.
  EXPECT_EQ(plates % 6, 0u) << "closed prisms";
}
