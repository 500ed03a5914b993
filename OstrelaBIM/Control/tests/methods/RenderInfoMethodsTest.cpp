// The render-information methods as a host calls them on a sited control: what each setter gives
// a line, when it answers that nothing needed doing, what the getters read back, and tubes, ducts
// and blocks rendered off screen. Writes bin/screenshots/control-render-info.png.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/LineRenderInfo.h"
#include "OstrelaBIM/Model/tests/SquareBlocksLibrary.h"
#include "OstrelaBIM/Render/IGFrame.h"
#include "OstrelaBIM/Render/IGView.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

// A handle that no entity in these tests carries. Every refusal tried with it is also tried with
// the handle of a real entity that is not a line, except for 2318.
constexpr LONG kUnknown = 987654;

// This makes 0x10001. The bit above 0x1 is what sets this layer apart from the one the fixture
// uses: a line drawn here gets nodes at its ends, while a line drawn on a plain 0x1 layer has node
// handles of 0.
constexpr LONG kCalculationLayer = 0x10000 | 0x1;

// The helpers set values through the dispatch ids, as a host would, while InfoOf reads the line
// straight from the document. A test can so compare what was sent with what the entity really
// holds. The setters answer false both for a refused line and for values already in force, so a
// false alone does not tell which of the two happened.
class RenderInfoMethods : public bim::test::SitedControl {
 protected:
  // The control must be sited before a layer can be made in it, so the base set-up runs first.
  // Lines that a test draws without choosing another layer land on this one and have no nodes.
  void SetUp() override {
    bim::test::SitedControl::SetUp();
    CurrentLayer("Tuberias", 0x1);
  }
  // The answer is null in two cases: the handle leads to no line, or the line carries no render
  // information. The pointer belongs to the line, and a setter may take the information away, as a
  // pipe of radius 0 does, so ask again after a setter instead of keeping an old pointer.
  const CLineRenderInfo* InfoOf(LONG line) {
    const auto* entity = dynamic_cast<const CLine*>(Document().m_layers.FindEntity(line));
    return entity ? entity->GetRenderInfo() : nullptr;
  }
  // The colour travels as a SHORT and the flags as a LONG; the parameter types decide the type of
  // each variant, so keep them when changing the signature.
  bool Tube(LONG line, double outer, double inner, SHORT colour, LONG flags) {
    return CallBool(2307, {CComVariant(line), CComVariant(outer), CComVariant(inner), CComVariant(colour),
                       CComVariant(flags)});
  }
  // Only the line and the first size vary. The other arguments stay fixed, so calling this twice
  // with the same size is an exact repeat and must answer false the second time.
  bool Pipe(LONG line, double outer) {
    return CallBool(2310, {CComVariant(line), CComVariant(outer), CComVariant(0.0), CComVariant(0.1), CComVariant(0.1),
                       CComVariant(0.0), CComVariant(0.0), CComVariant(0.0), CComVariant(SHORT(3)),
                       CComVariant(LONG(0))});
  }
  // Width and height are the full outer sizes of the section, not half sizes: 0.4 by 0.2 gives
  // corners at 0.2 and 0.1 from the axis.
  bool Duct(LONG line, double width, double height, double thickness, SHORT colour) {
    return CallBool(2311, {CComVariant(line), CComVariant(width), CComVariant(height), CComVariant(thickness),
                       CComVariant(0.0), CComVariant(0.0), CComVariant(0.0), CComVariant(0.0), CComVariant(0.0),
                       CComVariant(colour), CComVariant(LONG(0))});
  }
};

}  // namespace

// Runs the line methods against a handle that does not exist and against one that exists but is
// not a line, since the two are refused for different reasons.
TEST_F(RenderInfoMethods, AMissingEntityOrOneOfAnotherKindIsRefused) {
  double c[3] = {0, 0, 0};
  // An entity that is really in the document, so a refusal for it comes from its kind and not from
  // a failed look-up.
  const LONG sphere = CallLong(2204, {CComVariant(c), CComVariant(1.0), CComVariant(LONG(0)), CComVariant::Bool(false)});
  // The three x, y pairs in points match the count of 3 passed with them, and box has one slot for
  // each of the six results of 2313. The arguments are well formed, so the handle is what gets the
  // call refused.
  double points[6] = {0, 0, 1, 0, 1, 1}, v[3] = {}, m[16] = {}, box[6] = {};
  for (LONG handle : {kUnknown, sphere}) {
    const CComVariant h(handle);
    // Each row pairs a dispatch id with its full argument list, the handle first. A failure prints
    // the id and the handle, which is enough to find the row.
    const std::vector<std::pair<DISPID, std::vector<CComVariant>>> calls = {
        {2301, {h, CComVariant(SHORT(3)), CComVariant(points), CComVariant(SHORT(0)), CComVariant(points),
                CComVariant(0.0), CComVariant(SHORT(1))}},
        {2302, {h, CComVariant(SHORT(3)), CComVariant(points), CComVariant(SHORT(0)), CComVariant(points)}},
        {2303, {h, CComVariant(0.1), CComVariant(0.1)}},
        {2304, {h, CComVariant(0.1), CComVariant(0.1)}},
        {2305, {h, CComVariant(SHORT(2)), CComVariant(0.01)}},
        {2306, {h, CComVariant(SHORT(1)), CComVariant(SHORT(1))}},
        {2307, {h, CComVariant(0.1), CComVariant(0.0), CComVariant(SHORT(1)), CComVariant(LONG(0))}},
        {2308, {h, CComVariant(LONG(1)), CComVariant(v), CComVariant(v)}},
        {2309, {h, CComVariant(v), CComVariant(v)}},
        {2312, {h, CComVariant(v), CComVariant(v), CComVariant(LONG(0))}},
        {2313, {h, CComVariant(box), CComVariant(box + 1), CComVariant(box + 2), CComVariant(box + 3),
                CComVariant(box + 4), CComVariant(box + 5)}},
        {2316, {h, CComVariant("Bloque"), CComVariant(v), CComVariant(SHORT(0)), CComVariant(0.0), CComVariant(0.0),
                CComVariant(0.0), CComVariant(0.0), CComVariant(0.0), CComVariant(SHORT(1)), CComVariant(LONG(0))}},
    };
    for (const auto& [id, args] : calls) EXPECT_FALSE(CallBool(id, args)) << id << " " << handle;
    EXPECT_FALSE(Pipe(handle, 0.1));
    EXPECT_FALSE(Duct(handle, 0.4, 0.2, 0.02, 1));
  }
  // Only the unknown handle is tried here. An entity that is not a line has a matrix of its own to
  // give, so the sphere would not be refused.
  EXPECT_FALSE(CallBool(2318, {CComVariant(kUnknown), CComVariant(m)}));
}

// Covers the rule the setters share: true means that something changed, false that the values were
// already there. A host can rely on a repeated call not marking the document as modified.
TEST_F(RenderInfoMethods, ASetterAnswersFalseWhenTheValuesAreInForceAndLeavesTheDocumentAlone) {
  // The line runs along x from 0 to 4, which the offsets further down are worked out from.
  const LONG line = CreateLine({0, 0, 0}, {4, 0, 0});
  EXPECT_TRUE(Tube(line, 0.1, 0.0, 3, 0x4));
  // Creating the line and the first tube are changes too. The flag is cleared after them so that
  // the check below speaks for the repeated call alone.
  Document().SetModifiedFlag(FALSE);
  EXPECT_FALSE(Tube(line, 0.1, 0.0, 3, 0x4));
  EXPECT_FALSE(Document().IsModified());
  // A solid circle; flags 0 clear every flag of the entity.
  ASSERT_NE(InfoOf(line), nullptr);
  EXPECT_TRUE(InfoOf(line)->IsCircle());
  EXPECT_FALSE(InfoOf(line)->HasHoles());
  // Sizes and colour are the same as before and only the flags go from 0x4 to 0. That difference
  // alone is enough for the setter to answer true.
  EXPECT_TRUE(Tube(line, 0.1, 0.0, 3, 0));
  EXPECT_EQ(Document().m_layers.FindEntity(line)->GetFlags(), 0u);
  // The tube keeps the end offsets set before it.
  EXPECT_TRUE(CallBool(2303, {CComVariant(line), CComVariant(0.25), CComVariant(0.5)}));
  EXPECT_FALSE(CallBool(2303, {CComVariant(line), CComVariant(0.25), CComVariant(0.5)}));
  // An inner size of 0.1 inside an outer 0.2 makes the tube hollow, while the inner size of 0 used
  // before left it solid.
  EXPECT_TRUE(Tube(line, 0.2, 0.1, 3, 0));
  EXPECT_DOUBLE_EQ(InfoOf(line)->GetStartTrim(), 0.25);
  EXPECT_DOUBLE_EQ(InfoOf(line)->GetEndTrim(), 0.5);
  EXPECT_TRUE(InfoOf(line)->HasHoles());
  // The rendered axis starts and ends at the offsets.
  double p1[3] = {}, p2[3] = {};
  ASSERT_TRUE(CallBool(2312, {CComVariant(line), CComVariant(p1), CComVariant(p2), CComVariant(LONG(0))}));
  // The start moves inwards from 0 by 0.25, and the end moves back from 4 by 0.5 to 3.5.
  EXPECT_NEAR(p1[0], 0.25, 1e-9);
  EXPECT_NEAR(p2[0], 3.5, 1e-9);
  // A pipe of no radius takes the render information away and still answers TRUE.
  EXPECT_TRUE(Pipe(line, 0.0));
  // With no render information left there is no rendered axis to report, so 2312 refuses a line
  // that it answered a moment ago.
  EXPECT_EQ(InfoOf(line), nullptr);
  EXPECT_FALSE(CallBool(2312, {CComVariant(line), CComVariant(p1), CComVariant(p2), CComVariant(LONG(0))}));
  // The removal is not final: a pipe with a radius builds the information anew, and from then on
  // the usual rule for repeated values holds again.
  EXPECT_TRUE(Pipe(line, 0.05));
  EXPECT_FALSE(Pipe(line, 0.05));
}

TEST_F(RenderInfoMethods, ADuctsContoursAreItsHalfSizesAndItsBoxHoldsThem) {
  // An upright line of length 3, so the section lies in the x, y plane and the length shows up in
  // z alone.
  const LONG line = CreateLine({0, 0, 0}, {0, 0, 3});
  ASSERT_TRUE(Duct(line, 0.4, 0.2, 0.02, 5));
  const CLineRenderInfo* info = InfoOf(line);
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(info->IsSameRectangularSection(0.4, 0.2, 0.02));
  EXPECT_TRUE(info->HasHoles());
  // The loop below reads eight doubles, two for each of four points, so a different count has to
  // stop the test here.
  ASSERT_EQ(info->GetPointCount(), 4);
  // A set makes the comparison independent of the corner the contour starts at and of its
  // direction. The points are stored as x, y, x, y.
  std::set<std::pair<double, double>> corners;
  for (int i = 0; i < 4; ++i) corners.insert({info->GetStartPoints()[2 * i], info->GetStartPoints()[2 * i + 1]});
  // Half of 0.4 is 0.2 and half of 0.2 is 0.1. Halving a double is exact, so these values can be
  // compared without a tolerance.
  EXPECT_EQ(corners, (std::set<std::pair<double, double>>{{-0.2, -0.1}, {0.2, -0.1}, {0.2, 0.1}, {-0.2, 0.1}}));
  EXPECT_FALSE(Duct(line, 0.4, 0.2, 0.02, 5));
  // A wall of half the smaller side or more leaves no hole: the section is solid.
  ASSERT_TRUE(Duct(line, 0.4, 0.2, 0.1, 5));
  // The wall is 0.1 and the smaller side 0.2, so 0.2 - 2 * 0.1 leaves an inner height of 0.
  EXPECT_FALSE(InfoOf(line)->HasHoles());

  // The six results come as pairs by axis: lowest and highest x, then y, then z. Elements 4 and 5
  // are therefore the ends of the upright line.
  double box[6] = {};
  ASSERT_TRUE(CallBool(2313, {CComVariant(line), CComVariant(box), CComVariant(box + 1), CComVariant(box + 2),
                          CComVariant(box + 3), CComVariant(box + 4), CComVariant(box + 5)}));
  EXPECT_NEAR(box[4], 0, 1e-9);
  EXPECT_NEAR(box[5], 3, 1e-9);
  // However the section is turned about the upright line, its extent along x is at least its
  // smaller side, 0.2. The bound sits just below that and does not depend on the rotation.
  EXPECT_GT(box[1] - box[0], 0.19);
  // A line without rendered points answers the box of its vertices.
  const LONG plain = CreateLine({1, 2, 3}, {4, 6, 8});
  double vertices[6] = {};
  ASSERT_TRUE(CallBool(2313, {CComVariant(plain), CComVariant(vertices), CComVariant(vertices + 1),
                          CComVariant(vertices + 2), CComVariant(vertices + 3), CComVariant(vertices + 4),
                          CComVariant(vertices + 5)}));
  // The vertices (1, 2, 3) and (4, 6, 8) come back sorted by axis: x from 1 to 4, y from 2 to 6, z
  // from 3 to 8. No section widens the box.
  EXPECT_EQ(std::vector<double>(vertices, vertices + 6), (std::vector<double>{1, 4, 2, 6, 3, 8}));
  // The section's matrix starts at the rendered axis start; another entity answers its own.
  double m[16] = {};
  EXPECT_TRUE(CallBool(2318, {CComVariant(line), CComVariant(m)}));
  // The matrix keeps its translation in elements 12 to 14, and this line starts at the world
  // origin, so x and z are 0.
  EXPECT_NEAR(m[12], 0, 1e-9);
  EXPECT_NEAR(m[14], 0, 1e-9);
}

// A straight line takes the two-point settings whether or not nodes stand at its ends.
TEST_F(RenderInfoMethods, TheTwoPointSettingsReachALineWithoutNodes) {
  const LONG line = CreateLine({0, 0, 0}, {2, 0, 0});
  // Render information, hinges and vertex colours are all read back from this one entity, through
  // the checks in the table below.
  const auto* element = dynamic_cast<const CLine*>(Document().m_layers.FindEntity(line));
  ASSERT_NE(element, nullptr);
  // These two checks hold the precondition of the whole test. If the line had nodes, the calls
  // below would succeed without saying anything about a line that has none.
  ASSERT_EQ(element->GetStartNode(), 0);
  ASSERT_EQ(element->GetEndNode(), 0);
  // Two squares centred on the axis, given as x, y pairs: the outer one has sides of 0.2 and the
  // smaller one sides of 0.1.
  double outer[8] = {-0.1, -0.1, 0.1, -0.1, 0.1, 0.1, -0.1, 0.1}, smaller[8] = {-0.05, -0.05, 0.05, -0.05,
                                                                               0.05,  0.05,  -0.05, 0.05};
  // Both points lie on the line, which runs from x = 0 to x = 2, so the opening sits between 0.5
  // and 0.6.
  double a[3] = {0.5, 0, 0}, b[3] = {0.6, 0, 0};
  SHORT colours[2] = {1, 5};
  const CComVariant h(line);
  struct Case {
    DISPID id;
    std::vector<CComVariant> args;
    // Run after the call, so it looks at the state the call left and not at the state when the
    // table was built.
    std::function<bool()> reached;
  };
  // The order of the rows matters. The first one gives the line its render information, and the
  // later checks use InfoOf without testing for null. The second passes a smaller contour than the
  // first, and the difference between the two is what makes the section tapered.
  const Case cases[] = {
      {2301,
       {h, CComVariant(SHORT(4)), CComVariant(outer), CComVariant(SHORT(0)), CComVariant(outer), CComVariant(0.5),
        CComVariant(SHORT(2))},
       [&] { return InfoOf(line) && InfoOf(line)->GetPointCount() == 4; }},
      {2302, {h, CComVariant(SHORT(4)), CComVariant(smaller), CComVariant(SHORT(0)), CComVariant(smaller)},
       [&] { return InfoOf(line)->IsTapered(); }},
      {2304, {h, CComVariant(0.05), CComVariant(0.0)}, [&] { return InfoOf(line)->GetOffsetX() == 0.05; }},
      {2306, {h, CComVariant(SHORT(1)), CComVariant(SHORT(2))},
       [&] { return element->GetStartHinge() == 1 && element->GetEndHinge() == 2; }},
      {2308, {h, CComVariant(LONG(1)), CComVariant(a), CComVariant(b)}, [&] { return InfoOf(line)->HasHoles(); }},
      {232, {h, CComVariant(colours), CComVariant(SHORT(2))},
       [&] { return element->GetVertexColors() == std::vector<int>{1, 5}; }},
  };
  for (const Case& c : cases) {
    // Cleared in each round, so that IsModified answers for this call and not for an earlier row.
    Document().SetModifiedFlag(FALSE);
    EXPECT_TRUE(CallBool(c.id, c.args)) << c.id;
    EXPECT_TRUE(c.reached()) << c.id;
    EXPECT_TRUE(Document().IsModified()) << c.id;
  }
  // A polyline is no two-point element.
  double corners[9] = {0, 0, 0, 1, 0, 0, 1, 1, 0};
  const LONG polyline = CallLong(2106, {CComVariant(corners), CComVariant(LONG(3)), CComVariant::Bool(false),
                                        CComVariant(LONG(0)), CComVariant::Bool(false)});
  // A handle of 0 would be refused as well, for being no entity at all. This check makes sure that
  // the refusal below is about the polyline.
  ASSERT_NE(polyline, 0);
  EXPECT_FALSE(CallBool(2306, {CComVariant(polyline), CComVariant(SHORT(1)), CComVariant(SHORT(1))}));
}

// Goes through the setters one after another on a single line. Later checks depend on earlier
// calls, such as the rotation of 0.5 that has to outlive the short form, so the steps cannot be
// reordered freely.
TEST_F(RenderInfoMethods, SectionsHingesStiffenersAndOpeningsReachTheLine) {
  // On a layer of the analytical model, where the line has its nodes.
  CurrentLayer("Barras", kCalculationLayer);
  const LONG line = CreateLine({0, 0, 0}, {2, 0, 0});
  // The count passed along with inner is 0, so its zeros do not describe a contour.
  double outer[8] = {-0.1, -0.1, 0.1, -0.1, 0.1, 0.1, -0.1, 0.1}, inner[8] = {};
  EXPECT_TRUE(CallBool(2301, {CComVariant(line), CComVariant(SHORT(4)), CComVariant(outer), CComVariant(SHORT(0)),
                          CComVariant(inner), CComVariant(0.5), CComVariant(SHORT(2))}));
  // InfoOf was null for this line until the call above, which creates the render information along
  // with the section.
  EXPECT_EQ(InfoOf(line)->GetPointCount(), 4);
  EXPECT_DOUBLE_EQ(InfoOf(line)->GetSectionAngle(), 0.5);
  EXPECT_TRUE(CallBool(2302, {CComVariant(line), CComVariant(SHORT(4)), CComVariant(outer), CComVariant(SHORT(0)),
                          CComVariant(inner)}));
  EXPECT_DOUBLE_EQ(InfoOf(line)->GetSectionAngle(), 0.5);  // the short form keeps the rotation
  EXPECT_TRUE(CallBool(2304, {CComVariant(line), CComVariant(0.05), CComVariant(0.0)}));
  EXPECT_DOUBLE_EQ(InfoOf(line)->GetOffsetX(), 0.05);
  EXPECT_TRUE(CallBool(2306, {CComVariant(line), CComVariant(SHORT(1)), CComVariant(SHORT(0))}));
  // Stiffeners need the chain of a group.
  EXPECT_FALSE(CallBool(2305, {CComVariant(line), CComVariant(SHORT(3)), CComVariant(0.01)}));
  double a[3] = {0.5, 0, 0}, b[3] = {0.6, 0, 0};
  EXPECT_TRUE(CallBool(2308, {CComVariant(line), CComVariant(LONG(1)), CComVariant(a), CComVariant(b)}));
  double start[3] = {0, 0, 0.1}, end[3] = {0, 0, 0.2};
  EXPECT_TRUE(CallBool(2309, {CComVariant(line), CComVariant(start), CComVariant(end)}));
  // The same two vectors again: this setter too answers false when nothing would change.
  EXPECT_FALSE(CallBool(2309, {CComVariant(line), CComVariant(start), CComVariant(end)}));
  // The second pipe and duct forms take their options and marks.
  EXPECT_TRUE(CallBool(2314, {CComVariant(line), CComVariant(0.1), CComVariant(0.0), CComVariant(0.0), CComVariant(0.0),
                          CComVariant(0.0), CComVariant(0.0), CComVariant(0.0), CComVariant(SHORT(3)),
                          CComVariant(LONG(0)), CComVariant(LONG(0x10)), CComVariant(0.2)}));
  EXPECT_TRUE(CallBool(2317, {CComVariant(line), CComVariant(0.1), CComVariant(0.0), CComVariant(0.0), CComVariant(0.0),
                          CComVariant(0.0), CComVariant(0.0), CComVariant(0.0), CComVariant(SHORT(3)),
                          CComVariant(SHORT(12)), CComVariant(LONG(0)), CComVariant(LONG(0)), CComVariant(0.0)}));
  // The 12 passed to 2317 after the colour comes back as the number of divisions of the circle.
  EXPECT_EQ(InfoOf(line)->GetCircleDivisions(), 12);
  EXPECT_TRUE(CallBool(2315, {CComVariant(line), CComVariant(0.3), CComVariant(0.2), CComVariant(0.01), CComVariant(0.0),
                          CComVariant(0.0), CComVariant(0.0), CComVariant(0.0), CComVariant(0.0), CComVariant(SHORT(3)),
                          CComVariant(LONG(0)), CComVariant(LONG(0x20)), CComVariant(0.1)}));
}

// Checks the drawn result and not only the stored values: three lines are rendered, captured to a
// file, and the file's pixels are counted by colour.
TEST_F(RenderInfoMethods, TubesDuctsAndABlockAreRenderedInTheirColours) {
  const std::string library = WriteSquareBlocksLibrary(
      (std::filesystem::temp_directory_path() / "Valvula.sb3").string(), {"Valvula"}, 1.0, 3);
  // The library has to be loaded before 2316 can find a block by the name Valvula.
  ASSERT_TRUE(CallBool(1004, {CComVariant(library.c_str())}));
  // Three parallel lines of equal length at y = 2, -2 and 0. The spacing keeps the three shapes
  // apart in the picture, so each can show its own colour.
  const LONG tube = CreateLine({-4, 2, 0}, {4, 2, 0}), duct = CreateLine({-4, -2, 0}, {4, -2, 0});
  const LONG block = CreateLine({-4, 0, 0}, {4, 0, 0});
  ASSERT_TRUE(Tube(tube, 0.5, 0.0, 1, 0));     // red
  ASSERT_TRUE(Duct(duct, 1.0, 1.0, 0.05, 5));  // blue
  // Passed along with a count of 0, so its one element carries no data. It is there because an
  // array needs at least one.
  double none[1] = {};
  // A missing block, or a polyline, still answers TRUE with the section left cleared.
  EXPECT_TRUE(CallBool(2316, {CComVariant(block), CComVariant("NoExiste"), CComVariant(none), CComVariant(SHORT(0)),
                          CComVariant(0.0), CComVariant(0.0), CComVariant(0.0), CComVariant(0.0), CComVariant(0.0),
                          CComVariant(SHORT(3)), CComVariant(LONG(0))}));
  EXPECT_TRUE(CallBool(2316, {CComVariant(block), CComVariant("Valvula"), CComVariant(none), CComVariant(SHORT(0)),
                          CComVariant(0.0), CComVariant(0.0), CComVariant(0.0), CComVariant(0.0), CComVariant(0.0),
                          CComVariant(SHORT(3)), CComVariant(LONG(0))}));
  ASSERT_NE(InfoOf(block), nullptr);
  // The first call, with the missing block, also answered true, so only this check shows that the
  // block was really found and attached.
  EXPECT_TRUE(InfoOf(block)->HasBlock());

  // Drawn solid, seen from a corner: the block's square stands across its line.
  Call(1216, {CComVariant(LONG(-1)), CComVariant(LONG(-1))});
  Call(106, {CComVariant(LONG(0x8)), CComVariant(SHORT(1)), CComVariant(SHORT(3))});
  ASSERT_TRUE(CallBool(1207, {CComVariant(LONG(6)), CComVariant(LONG(3))}));
  CIGView* view = m_control->Frame()->MainView();
  // The view turns to its new direction in an animation. Capturing before the timer has stopped
  // would show the model half way.
  ASSERT_TRUE(kv::WaitUntil([&] { return view->AnimationTimer() == 0; }));
  Call(1205, {CComVariant(LONG(1)), CComVariant(LONG(3))});
  Call(1203, {});
  // Lets the pending redraw finish, so that the capture shows the last state of the view.
  ASSERT_TRUE(kv::WaitForIdle());
  const std::string capture = kv::test::ScreenshotPath("control-render-info.png");
  ASSERT_TRUE(CallBool(259, {CComVariant(capture.c_str()), CComVariant(LONG(400)), CComVariant(SHORT(3))}));
  // The picture is read back from the file that was written, so the checks cover the export as
  // well as the drawing.
  BTCImageObject image;
  ASSERT_TRUE(image.Load(capture.c_str()));
  const BTCImageData* data = image.GetObjectDataPtr();
  ASSERT_NE(data, nullptr);
  // The red tube, the block's green square and the blue duct each cover pixels of their own; the
  // corners stay white.
  int red = 0, green = 0, blue = 0;
  for (int y = 0; y < data->GetHeight(); ++y)
    for (int x = 0; x < data->GetWidth(); ++x) {
      COLORREF pixel = 0;
      ASSERT_TRUE(data->GetColorFromPixel(x, y, pixel));
      const int r = GetRValue(pixel), g = GetGValue(pixel), b = GetBValue(pixel);
      // Adds 1 when red is more than twice each of the others. The ratio allows for shading: (120,
      // 40, 40) still counts because 120 > 80, while white does not because 255 is less than 510.
      // Green and blue follow the same rule.
      red += r > 2 * g && r > 2 * b;
      green += g > 2 * r && g > 2 * b;
      blue += b > 2 * r && b > 2 * g;
    }
  // Low bounds on purpose: they prove that each shape is visible without tying the test to exact
  // areas or to the smoothing of edges.
  EXPECT_GT(red, 100);
  EXPECT_GT(green, 50);
  EXPECT_GT(blue, 100);
  COLORREF corner = 0;
  ASSERT_TRUE(data->GetColorFromPixel(1, 1, corner));
  EXPECT_EQ(corner, RGB(255, 255, 255));
}
