// The render settings of a linear element: the presets, the sameness tests the document asks
// before changing anything, the section setters, offsets and trims, stiffener plates, the axis
// drawn and the rings of the element.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "OstrelaBIM/Linear/LineRenderInfo.h"
#include "OstrelaBIM/Linear/tests/LineTestSupport.h"

using line_test::Path;

namespace {

// The placement is filled by position: 0.1 is the start trim, 0.01 and 0.02 the section offsets,
// 0.3 the rotation and 150 the colour. Reordering the fields would silently change what the tests
// below check.
PipeRenderInfo Pipe(double outer, double inner) {
  PipeRenderInfo pipe;
  pipe.outerRadius = outer;
  pipe.innerRadius = inner;
  pipe.placement = {0.1, 0.2, 0.01, 0.02, 0.3, 150};
  pipe.circleDivisions = 25;
  pipe.options = CLineRenderInfo::kStartMark;
  pipe.marksLength = 0.05;
  return pipe;
}

// Copies the coordinates out as x, y pairs. The contour must have start points, since the pointer
// is read without a check.
std::vector<double> Points(const CLineSectionContour& contour) {
  const double* p = contour.GetStartPoints();
  return std::vector<double>(p, p + 2 * contour.GetPointCount());
}

}  // namespace

TEST(LineRenderSettings, APipeSetTwiceIsTheSameTheSecondTime) {
  const auto bar = Path({{0, 0, 0}, {3, 0, 0}});
  const PipeRenderInfo pipe = Pipe(0.1, 0.08);
  EXPECT_FALSE(bar->IsSamePipeRenderInfo(pipe)) << "a wire element";
  bar->SetPipeRenderInfo(pipe);
  EXPECT_TRUE(bar->IsSamePipeRenderInfo(pipe));

  // Each case changes one field of the pipe just set, so a field left out of the comparison fails
  // under its own name.
  struct Case {
    const char* what;
    void (*change)(PipeRenderInfo&);
  };
  const Case cases[] = {
      {"flags", [](PipeRenderInfo& p) { p.flags = 0x1000000; }},
      {"inner radius", [](PipeRenderInfo& p) { p.innerRadius = 0.07; }},
      {"start trim", [](PipeRenderInfo& p) { p.placement.startOffset = 0.11; }},
      {"angle", [](PipeRenderInfo& p) { p.placement.rotation = 0.31; }},
      {"colour", [](PipeRenderInfo& p) { p.placement.color = 151; }},
      {"divisions", [](PipeRenderInfo& p) { p.circleDivisions = 12; }},
      {"marks", [](PipeRenderInfo& p) { p.options = CLineRenderInfo::kFlexible; }},
      {"mark length", [](PipeRenderInfo& p) { p.marksLength = 0.06; }},
  };
  for (const Case& c : cases) {
    PipeRenderInfo changed = pipe;
    c.change(changed);
    EXPECT_FALSE(bar->IsSamePipeRenderInfo(changed)) << c.what;
  }
  PipeRenderInfo within = pipe;
  within.placement.sectionX += 5e-9;
  EXPECT_TRUE(bar->IsSamePipeRenderInfo(within)) << "numbers within 1e-8";

  // The offsets end at the values they started with, so only the modified mark can make the answer
  // false. SetPipeRenderInfo leaves no such mark, or the check right after it would have failed.
  bar->SetSectionOffsets(0.5, 0);
  bar->SetSectionOffsets(0.01, 0.02);
  EXPECT_FALSE(bar->IsSamePipeRenderInfo(pipe)) << "modified since the last display list";
}

TEST(LineRenderSettings, TheInnerRadiusMakesAHoleAboveTheTolerance) {
  struct Case {
    double inner;
    int holes;
  };
  // A radius of 1e-9 is within the tolerance of 1e-8 and counts as no hole.
  const Case cases[] = {{0, 0}, {1e-9, 0}, {0.01, 1}};
  for (const Case& c : cases) {
    const auto bar = Path({{0, 0, 0}, {1, 0, 0}});
    bar->SetPipeRenderInfo(Pipe(0.1, c.inner));
    EXPECT_EQ(bar->GetRenderInfo()->GetSection().GetHoleCount(), c.holes) << c.inner;
    // The tube is set over the pipe, whose hole must be replaced and not added to: the count stays
    // at 1 for the inner radius of 0.01.
    bar->SetTubeRenderInfo(0.1, c.inner, 150, 0);
    EXPECT_EQ(bar->GetRenderInfo()->GetSection().GetHoleCount(), c.holes) << c.inner;
    // The sameness test must use the same tolerance as the setter. Otherwise a tube of inner
    // radius 1e-9, stored without a hole, would look different each time it is asked about.
    EXPECT_TRUE(bar->IsSameTubeRenderInfo(0.1, c.inner, 150, 0)) << c.inner;
  }
}

TEST(LineRenderSettings, ATubeTakesTheFlagsAndKeepsThePlacement) {
  const auto bar = Path({{0, 0, 0}, {1, 0, 0}});
  bar->SetPipeRenderInfo(Pipe(0.1, 0.08));
  // The selected flag is set so that its loss can be seen: the tube is given kClosed only, and
  // that becomes the whole word. A caller that wants to keep the flags has to pass the current
  // ones.
  bar->SetFlags(entity_flags::kSelected, true);
  ASSERT_EQ(bar->SetTubeRenderInfo(0.2, 0.15, 7, entity_flags::kClosed), 1);
  EXPECT_EQ(bar->GetFlags(), entity_flags::kClosed) << "the whole flag word";
  EXPECT_EQ(bar->GetRenderColor(), 7);
  // The pipe had left an angle of 0.3. Colour and angle are reset by a tube, while trims, offsets
  // and marks survive it.
  EXPECT_EQ(bar->GetSectionAngle(), 0);
  EXPECT_EQ(bar->GetStartTrim(), 0.1) << "trims stay";
  EXPECT_EQ(bar->GetSectionOffsetY(), 0.02) << "offsets stay";
  EXPECT_TRUE(bar->GetRenderInfo()->HasStartMark()) << "marks stay";
  EXPECT_TRUE(bar->HasCircularSection());
  EXPECT_FALSE(bar->IsSameTubeRenderInfo(0.2, 0.15, 7, 0));
}

TEST(LineRenderSettings, APipeOfNoRadiusIsAWireAgain) {
  const auto bar = Path({{0, 0, 0}, {1, 0, 0}});
  bar->SetPipeRenderInfo(Pipe(0.1, 0));
  EXPECT_TRUE(bar->IsRenderable());
  EXPECT_FALSE(bar->IsWire());
  EXPECT_TRUE(bar->HasThickness());
  // A zero outer radius deletes the render information altogether, so pointers to it must not be
  // kept across this call.
  bar->SetPipeRenderInfo(Pipe(0, 0));
  EXPECT_EQ(bar->GetRenderInfo(), nullptr);
  EXPECT_TRUE(bar->IsWire());
  EXPECT_EQ(bar->BuildRenderArrays(), 0);
}

TEST(LineRenderSettings, DuctContoursAreInsetByTheThickness) {
  const auto bar = Path({{0, 0, 0}, {0, 0, 2}});
  DuctRenderInfo duct;
  duct.width = 0.4;
  duct.height = 0.2;
  duct.thickness = 0.02;
  duct.placement.rotation = 0.5;
  duct.placement.color = 9;
  bar->SetDuctRenderInfo(duct);
  const CLineSection& section = bar->GetRenderInfo()->GetSection();
  EXPECT_EQ(Points(section.GetOuter()), std::vector<double>({-0.2, -0.1, 0.2, -0.1, 0.2, 0.1, -0.2, 0.1}));
  ASSERT_EQ(section.GetHoleCount(), 1);
  // Kept clockwise: the inset rectangle reversed.
  const std::vector<double> hole = Points(section.GetHole(0));
  // The duct is 0.4 by 0.2 with walls of 0.02, so the hole reaches 0.18 and 0.08 from the centre.
  // The reversal makes it start at the upper left corner. The values are compared loosely because
  // 0.2 - 0.02 is not exact in doubles.
  const std::vector<double> expected = {-0.18, 0.08, 0.18, 0.08, 0.18, -0.08, -0.18, -0.08};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(hole[i], expected[i], 1e-12) << i;
  EXPECT_EQ(bar->GetSectionAngle(), 0.5);
  EXPECT_EQ(bar->GetRenderColor(), 9);
  EXPECT_TRUE(bar->IsSameDuctRenderInfo(duct));
  duct.thickness = 0.03;
  EXPECT_FALSE(bar->IsSameDuctRenderInfo(duct));

  // Walls of 0.1 on both sides use up the whole height of 0.2, so the inset rectangle has no area.
  duct.thickness = 0.1;
  bar->SetDuctRenderInfo(duct);
  EXPECT_FALSE(bar->GetRenderInfo()->HasHoles()) << "an inset of nothing leaves a solid duct";
  // Here the inset sides would be 0.4 - 0.6 and 0.2 - 0.6, both negative.
  duct.thickness = 0.3;
  bar->SetDuctRenderInfo(duct);
  EXPECT_FALSE(bar->GetRenderInfo()->HasHoles()) << "nor does an inverted one cross the outline";
}

TEST(LineRenderSettings, SectionsOfAnyShapeAndTheirHoles) {
  const auto bar = Path({{0, 0, 0}, {1, 0, 0}});
  const double outer[8] = {-1, -1, 1, -1, 1, 1, -1, 1};
  const double inner[8] = {-0.5, -0.5, -0.5, 0.5, 0.5, 0.5, 0.5, -0.5};
  bar->SetSectionRenderInfo(4, outer, 4, inner, 0.2, 5);
  // Unlike the pipe, tube and duct setters, this one keeps the holes already there, so repeating
  // the same call is not harmless.
  bar->SetSectionRenderInfo(4, outer, 4, inner, 0.2, 5);
  EXPECT_EQ(bar->GetRenderInfo()->GetSection().GetHoleCount(), 2) << "a hole more each time";
  bar->SetSectionRenderInfo(4, outer, 0, nullptr, 0.2, 5);
  EXPECT_FALSE(bar->GetRenderInfo()->HasHoles()) << "no inner points remove every hole";

  const double end[8] = {-2, -2, 2, -2, 2, 2, -2, 2};
  // The end outline is twice the size of the start outline. Having points of its own at the end is
  // what makes the section tapered.
  bar->SetEndSectionRenderInfo(4, end, 0, nullptr);
  EXPECT_TRUE(bar->GetRenderInfo()->IsTapered());

  bar->AddRenderHole(4, inner, nullptr);
  EXPECT_TRUE(bar->GetRenderInfo()->HasHoles());
  // A count of 0 removes the holes here too, as it does in SetSectionRenderInfo.
  bar->AddRenderHole(0, nullptr, nullptr);
  EXPECT_FALSE(bar->GetRenderInfo()->HasHoles());

  bar->SetSectionRenderInfo(0, nullptr, 0, nullptr, 0, 0);
  EXPECT_TRUE(bar->IsWire()) << "no outer points clear the section";
  // The render information outlives its section, whereas a pipe of radius 0 deletes it. IsWire can
  // therefore be true while the pointer is not null, and callers must not take one for the other.
  EXPECT_NE(bar->GetRenderInfo(), nullptr);
}

TEST(LineRenderSettings, TrimsOnAWireAndOnARenderedElement) {
  const auto wire = Path({{0, 0, 0}, {1, 0, 0}});
  EXPECT_FALSE(wire->IsSameRenderOffsets(0, 0)) << "a wire is never the same";
  // The call reports success although nothing is stored. With the false answer before it, zero
  // trims on a wire are requested each time but never allocate anything.
  EXPECT_EQ(wire->SetRenderOffsets(0, 0), 1);
  EXPECT_EQ(wire->GetRenderInfo(), nullptr) << "trims of 0 need no render information";
  wire->SetSectionOffsets(0, 0);
  EXPECT_EQ(wire->GetRenderInfo(), nullptr);

  const auto bar = Path({{0, 0, 0}, {1, 0, 0}});
  bar->SetTubeRenderInfo(0.1, 0, 150, 0);
  bar->SetRenderOffsets(0.1, 0.2);
  EXPECT_TRUE(bar->IsSameRenderOffsets(0.1, 0.2));
  EXPECT_TRUE(bar->GetRenderInfo()->IsModified());
  // The length of 1 loses 0.1 at the start and 0.2 at the end. The axis points below show the same
  // trims, at x = 0.1 and 0.8.
  EXPECT_NEAR(bar->GetRenderedLength(), 0.7, 1e-12);
  CVector start, end;
  ASSERT_EQ(bar->GetRenderInfoAxisPoints(start, end), 1);
  EXPECT_EQ(start, CVector(0.1, 0, 0));
  EXPECT_EQ(end, CVector(0.8, 0, 0));
  EXPECT_EQ(wire->GetRenderInfoAxisPoints(start, end), 0);
}

// Each end has its own displacement, added before the trims are measured along the resulting axis.
// With no trims, (4, 0, 0) displaced by (0, 0, 2) is simply (4, 0, 2).
TEST(LineRenderSettings, TheAxisDrawnIsDisplacedThenTrimmed) {
  CLineRenderInfo info;
  CVector start, end;
  info.SetAxisDisplacement({0, 0, 1}, {0, 0, 2});
  info.GetAxisPoints({0, 0, 0}, {4, 0, 0}, start, end);
  EXPECT_EQ(start, CVector(0, 0, 1)) << "no trims: the displaced ends";
  EXPECT_EQ(end, CVector(4, 0, 2));
  // Clearing the displacement leaves the trim as the only thing that could move the points.
  info.SetAxisDisplacement({}, {});
  info.SetStartTrim(0.5);
  // Both ends coincide, so there is no direction to trim along, and dividing by the length would
  // give NaN.
  info.GetAxisPoints({1, 1, 1}, {1, 1, 1}, start, end);
  EXPECT_EQ(start, CVector(1, 1, 1)) << "a trim on an axis of no length moves nothing";
  // The tolerance of 1e-8 applies here too: 5e-9 passes and 2e-8 does not.
  EXPECT_TRUE(info.IsSameAxisDisplacement({0, 0, 5e-9}, {}));
  EXPECT_FALSE(info.IsSameAxisDisplacement({0, 0, 2e-8}, {}));

  const auto wire = Path({{0, 0, 0}, {1, 0, 0}});
  EXPECT_EQ(wire->SetRenderDisplacement({0, 0, 1}, {}), 0) << "only a renderable element is displaced";
  EXPECT_FALSE(wire->IsSameRenderDisplacement({}, {}));
}

// In doubles the cosine of a quarter turn comes out near 6e-17, not 0, so exact zeros need this
// angle to be handled apart. For a bar along X the section's X is world Y and its Y is world Z;
// the turn takes them to Z and -Y.
TEST(LineRenderSettings, AQuarterTurnGivesExactAxes) {
  const auto bar = Path({{0, 0, 0}, {3, 0, 0}});
  PipeRenderInfo pipe = Pipe(0.1, 0);
  // Clears the helper's trims, offsets and rotation, so that only the quarter turn acts.
  pipe.placement = {};
  pipe.placement.rotation = kHalfPi;
  bar->SetPipeRenderInfo(pipe);
  EXPECT_EQ(bar->GetSectionXAxis().z, 1);
  EXPECT_EQ(bar->GetSectionXAxis().y, 0) << "exactly";
  EXPECT_EQ(bar->GetSectionYAxis().y, -1);
  EXPECT_EQ(bar->GetSectionYAxis().z, 0) << "exactly";
}

TEST(LineRenderSettings, RingsOfTheElement) {
  const auto bar = Path({{0, 0, 0}, {0, 0, 2}});
  PipeRenderInfo pipe = Pipe(1, 0.5);
  pipe.placement = {};
  pipe.circleDivisions = 4;
  bar->SetPipeRenderInfo(pipe);
  ASSERT_EQ(bar->BuildRenderArrays(), 4);
  // With four divisions the vertices stand at 45, 135, 225 and 315 degrees. On a radius of 1 the
  // first is (0.707, 0.707) and the third its opposite.
  const double half = std::sqrt(0.5);
  EXPECT_EQ(bar->GetBaseOutline()[0], CVector(half, half, 0));
  EXPECT_EQ(bar->GetTopOutline()[2], CVector(-half, -half, 2));
  CBoundingCube box;
  ASSERT_TRUE(bar->GetRenderPointsBox(box));
  // The box encloses the ring's vertices, not the true circle, so it reaches 0.707 and not the
  // radius of 1.
  EXPECT_EQ(box.m_max, CVector(half, half, 2));

  pipe.circleDivisions = 0;
  bar->SetPipeRenderInfo(pipe);
  EXPECT_EQ(bar->BuildRenderArrays(), 0) << "no divisions: drawn as a wire";
  // Rebuilding without divisions must also withdraw the earlier rings, or the box of the old pipe
  // would still be answered.
  EXPECT_FALSE(bar->GetRenderPointsBox(box));
  pipe.circleDivisions = -3;
  bar->SetPipeRenderInfo(pipe);
  EXPECT_EQ(bar->BuildRenderArrays(), 0);

  const auto polyline = Path({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  polyline->SetTubeRenderInfo(0.1, 0, 150, 0);
  EXPECT_EQ(polyline->BuildRenderArrays(), 0) << "a polyline is always a wire";
}

TEST(LineRenderSettings, StiffenerPlatesAlongTheMember) {
  // One element of 2 m is the whole member: with no stiffeners between, plates at both ends.
  CLineRenderInfo info;
  const double square[8] = {-0.1, -0.1, 0.1, -0.1, 0.1, 0.1, -0.1, 0.1};
  info.SetSection(4, square, 0, nullptr, 0, 7);
  // Here 0 is the number of plates between the ends, 0.02 the thickness, 2 the member's length,
  // the next 0 where the element begins along it and 11 the node it is measured from.
  info.SetStiffeners(0, 0.02, 2, 0, 11);
  // GetStiffener writes one point for each outline point, so both arrays need as many places as
  // the section has points, four here.
  CVector start[4], end[4];
  ASSERT_TRUE(info.GetStiffener(11, {0, 0, 0}, {0, 0, 2}, 2, 0, start, end));
  // A plate is centred on its station: 0.02 thick at z = 0, it runs from -0.01 to 0.01.
  EXPECT_NEAR(start[0].z, -0.01, 1e-12);
  EXPECT_NEAR(end[0].z, 0.01, 1e-12);
  ASSERT_TRUE(info.GetStiffener(11, {0, 0, 0}, {0, 0, 2}, 2, 1, start, end));
  EXPECT_NEAR(start[0].z, 1.99, 1e-12);
  EXPECT_FALSE(info.GetStiffener(11, {0, 0, 0}, {0, 0, 2}, 2, 2, start, end));

  // The second element of a 4 m member with three stiffeners takes those at 3 m and 4 m, measured
  // from its end when it starts at the other node.
  info.SetStiffeners(3, 0.02, 4, 2, 11);
  ASSERT_TRUE(info.GetStiffener(11, {0, 0, 0}, {0, 0, 2}, 2, 0, start, end));
  EXPECT_NEAR(start[0].z, 0.99, 1e-12);
  // Asked from the other node, stations are measured back from z = 2. The one at 4 m lies 2 m from
  // there, at z = 0, so the plate starts at -0.01.
  ASSERT_TRUE(info.GetStiffener(12, {0, 0, 0}, {0, 0, 2}, 2, 1, start, end));
  EXPECT_NEAR(start[0].z, -0.01, 1e-12);
  EXPECT_FALSE(info.GetStiffener(11, {0, 0, 0}, {0, 0, 2}, 2, 2, start, end));

  // A zero length leaves no spacing to divide by; one plate remains, and index 1 has none.
  info.SetStiffeners(0, 0.02, 0, 0, 11);
  EXPECT_TRUE(info.GetStiffener(11, {0, 0, 0}, {0, 0, 2}, 2, 0, start, end)) << "a member of no length";
  EXPECT_FALSE(info.GetStiffener(11, {0, 0, 0}, {0, 0, 2}, 2, 1, start, end));

  const auto bar = Path({{0, 0, 0}, {0, 0, 2}});
  bar->SetTubeRenderInfo(0.1, 0, 150, 0);
  bar->SetRenderStiffeners(2, 0.01, 2, 0, 0);
  EXPECT_TRUE(bar->HasStiffeners());
  // A negative count removes the stiffeners. Zero cannot serve for that, because it still means
  // plates at both ends.
  bar->SetRenderStiffeners(-1, 0, 0, 0, 0);
  EXPECT_FALSE(bar->HasStiffeners());
}

TEST(LineRenderSettings, CopiesCarryTheRenderInformation) {
  const auto source = Path({{0, 0, 0}, {1, 0, 0}});
  source->SetPipeRenderInfo(Pipe(0.1, 0.05));
  source->SetRenderStiffeners(1, 0.01, 1, 0, 0);
  CLine copy;
  // Assigning through the base type checks that the assignment is virtual. Resolved statically, it
  // would copy the entity part and leave the render information behind.
  CEntity& target = copy;
  target = *source;
  ASSERT_NE(copy.GetRenderInfo(), nullptr);
  // Each element owns its render information, so the copy must have an object of its own.
  EXPECT_NE(copy.GetRenderInfo(), source->GetRenderInfo());
  EXPECT_TRUE(copy.GetRenderInfo()->IsSameCircularSection(0.1, 0.05));
  EXPECT_TRUE(copy.GetRenderInfo()->HasStartMark());
  EXPECT_TRUE(copy.GetRenderInfo()->HasStiffeners());
  EXPECT_TRUE(copy.GetRenderInfo()->IsModified()) << "a copy is drawn anew";

  // Assigning from a wire drops the information the target had before, so nothing of the old
  // section remains.
  target = *Path({{0, 0, 0}, {1, 0, 0}});
  EXPECT_EQ(copy.GetRenderInfo(), nullptr);

  const auto piece = source->MakePiece({0, 0, 0}, {0.5, 0, 0});
  const auto* line = dynamic_cast<const CLine*>(piece.get());
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->GetRenderInfo()->IsSameCircularSection(0.1, 0.05));
  // Unlike assignment and MakePiece, the constructor that takes a matrix leaves the section out; a
  // caller that needs it must set it again.
  EXPECT_EQ(CLine(*source, CMat4x4()).GetRenderInfo(), nullptr) << "a transformed copy is a wire";
}

TEST(LineRenderSettings, AnswersWithoutRenderInformation) {
  const auto wire = Path({{0, 0, 0}, {2, 0, 0}});
  wire->SetColor(4);
  // Without render information the entity's own colour answers.
  EXPECT_EQ(wire->GetRenderColor(), 4);
  wire->SetRenderColor(9);
  // On a wire this setter stores nothing and creates no render information, so the angle still
  // reads 0.
  wire->SetSectionAngle(1);
  EXPECT_EQ(wire->GetSectionAngle(), 0);
  EXPECT_FALSE(wire->HasSectionOffset());
  EXPECT_FALSE(wire->HasCircularSection());
  EXPECT_EQ(wire->GetRenderedLength(), 2);
  // The result tells whether there was anything to remove: false on a wire, true once a tube has
  // been set.
  EXPECT_FALSE(wire->CleanRenderInfo());
  wire->SetTubeRenderInfo(0.1, 0, 150, 0);
  EXPECT_TRUE(wire->CleanRenderInfo());
  EXPECT_EQ(wire->GetRenderInfo(), nullptr);
}

TEST(LineRenderSettings, MarksAreComparedByTheirThreeBits) {
  CLineRenderInfo info;
  // The 0x1 lies outside the mark bits and must be masked off when stored. IsSameMarks masks its
  // argument as well, so 0x61 equals 0x60, while 0x20 lacks one of the two marks.
  info.SetMarks(CLineRenderInfo::kEndMark | CLineRenderInfo::kFlexible | 0x1, 0.2);
  EXPECT_FALSE(info.IsModified()) << "only the mark bits are taken";
  EXPECT_TRUE(info.HasMarks());
  EXPECT_TRUE(info.IsSameMarks(0x60, 0.2));
  EXPECT_TRUE(info.IsSameMarks(0x61, 0.2 + 5e-9));
  EXPECT_FALSE(info.IsSameMarks(0x20, 0.2));
  EXPECT_FALSE(info.IsSameMarks(0x60, 0.3));
}

TEST(LineRenderSettings, MemoryEstimateCountsTheRenderInformation) {
  const auto bar = Path({{0, 0, 0}, {1, 0, 0}});
  const int wire = bar->GetMemorySize();
  bar->SetTubeRenderInfo(0.1, 0, 150, 0);
  EXPECT_EQ(bar->GetMemorySize(), wire + bar->GetRenderInfo()->GetMemorySize());
  // The information's own share is a fixed 96 bytes on top of its section. A change to that figure
  // has to be made here too.
  EXPECT_EQ(bar->GetRenderInfo()->GetMemorySize(), bar->GetRenderInfo()->GetSection().GetMemorySize() + 96);
}
