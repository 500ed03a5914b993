// Numbers no model can hold, handed to the methods that create, transform or size geometry through
// the dispatch table: each is refused with the method's failure value and leaves the model as it was,
// byte for byte as it stores; the same call with an ordinary number does its work.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <vector>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"
#include "OstrelaBIM/Entities/Circle.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/tests/SquareBlocksLibrary.h"

namespace {

using Values = std::vector<double>;
using Handles = std::vector<LONG>;

// An ordered comparison with NaN is false, so a range test written as v < low or v > high lets it
// through; a refusal of NaN has to ask for it, or ask that v lies inside the range.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Three of these are not finite and two are. The finite ones show that a test for finiteness alone
// is not enough: 1e300 squared is beyond what a double holds, so a length taken from it becomes
// infinite, while -2e12 squares without trouble and is refused for its size or its sign. A new row
// has to refuse all five.
const double kBadValues[] = {kNaN, kInfinity, -kInfinity, 1e300, -2e12};

// Both tests work on the model SetUp builds, and gtest makes a new fixture for each test. Within
// one test the model is shared by all the rows, so what one row leaves behind is there for the
// next.
class HostValues : public bim::test::SitedControl {
 protected:
  void SetUp() override {
    SitedControl::SetUp();
    m_layer = CurrentLayer("Modelo", 0x10001);
    m_line = CreateLine({0, 0, 0}, {4, 0, 0});
    // Four corners of three coordinates each, a rectangle of 4 by 3 at z 0. The count passed next
    // to the array is of points, 4, not of the twelve numbers.
    Values base{0, 0, 0, 4, 0, 0, 4, 3, 0, 0, 3, 0};
    m_prism = CallLong(2205, {CComVariant(base.data()), CComVariant(LONG(4)), CComVariant(2.8), CComVariant(LONG(0)),
                              CComVariant::Bool(true), CComVariant::Bool(false)});
    // The node comes back through the pointer and not as the answer. It starts at 0, so a call
    // that writes nothing leaves a value that the check at the end of SetUp catches.
    LONG node = 0;
    CallBool(47, {CComVariant(m_line), CComVariant(LONG(0)), CComVariant(&node)});
    m_node = node;
    // The library has to be written and loaded before anything names Valvula: the lookup below,
    // the block made from it and the rows that pass the name all rely on the definition being in
    // the document.
    const std::string library = WriteSquareBlocksLibrary(
        (std::filesystem::temp_directory_path() / "HostValues.sb3").string(), {"Valvula"}, 1.0);
    CallBool(1004, {CComVariant(library.c_str())});
    // What the setters work on: a block with a parameter, a slab with a load, a load, a wall, a point,
    // a pipe, a line to split and a member.
    CBlock* valve = Document().m_blocks.FindBlockByName("Valvula");
    // A fatal assertion returns from SetUp at once, which keeps the next line from going through a
    // null pointer, and gtest then skips the test body.
    ASSERT_NE(valve, nullptr);
    // The parameter D is what the SetBlockDefParamValue row sets by name, so the two spellings
    // have to stay the same.
    valve->GetParamTable().Add(std::make_unique<CItemParam>("Diámetro", "D", "1"));
    m_block = CallLong(1513, {CComVariant("Valvula")});
    // The rows that aim at the slab use points with x from 51 to 59 and y from 2 to 7, inside the
    // rectangle given here. If the slab is moved, those points, and the hole in the second test,
    // have to move with it.
    m_slab = AddSurface(50, 0, 60, 10);
    m_load = CreateLoad({0, 20, 0}, {4, 20, 0});
    Values at{57, 7, 0}, down{0, 0, -1};
    m_surfaceLoad = CallLong(349, {CComVariant(m_slab), CComVariant(LONG(1)), CComVariant(at.data()),
                                   CComVariant(down.data()), CComVariant(LONG(0)), CComVariant(LONG(0)),
                                   CComVariant(SHORT(0))});
    Values wall{0, 30, 0, 5, 30, 0}, up{0, 0, 1};
    m_wall = CallLong(2601, {CComVariant(LONG(2)), CComVariant(wall.data()), CComVariant::Bool(false),
                             CComVariant(up.data()), CComVariant(3.0), CComVariant(0.2), CComVariant(0.0),
                             CComVariant(LONG(0)), CComVariant(LONG(0)), CComVariant::Bool(false)});
    Values point{0, 50, 0};
    m_point = CallLong(2101, {CComVariant(point.data()), CComVariant(SHORT(1)), CComVariant(LONG(0)),
                              CComVariant::Bool(false)});
    m_pipe = CreateLine({0, 60, 0}, {4, 60, 0});
    // This line has a handle of its own because a row splits it; the other rows can go on using
    // m_line and m_pipe whole.
    m_split = CreateLine({0, 70, 0}, {6, 70, 0});
    // A member of two bars in a row, the bars selected alone.
    Handles bars{AddLine({0, 80, 0}, {2, 80, 0}), AddLine({2, 80, 0}, {5, 80, 0})};
    // The call after this one takes no arguments and so works from the selection. The two bars
    // must be selected first, and they meet at (2, 80, 0), which makes one run 5 long.
    CallBool(1320, {CComVariant(bars.data()), CComVariant(LONG(2)), CComVariant::Bool(true)});
    m_group = CallLong(215, {});
    m_drawing = (std::filesystem::temp_directory_path() / "HostValues.dxf").string();
    // One line: a file of nothing would say the drawing is empty.
    std::ofstream(m_drawing) << "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n0\n0\nENDSEC\n0\nEOF\n";
    // A handle of 0 would make its rows refuse the bad numbers for the wrong reason, and those
    // checks would pass without proving anything. Stopping here keeps a failed setup from looking
    // like a refusal.
    for (const LONG made : {m_line, m_prism, m_node, m_block, m_slab, m_load, m_surfaceLoad, m_wall, m_point, m_pipe,
                            m_split, m_group})
      ASSERT_GT(made, 0);
  }

  void TearDown() override {
    // The import rows read the drawing while the test body runs, so it can be removed no sooner
    // than here.
    std::filesystem::remove(m_drawing);
    SitedControl::TearDown();
  }

  LONG CreateLoad(Values a, Values b) {
    // The arrays are named locals because only their addresses go into the arguments; they have to
    // live until the call returns. A bare pointer carries no length either, so the method relies
    // on the count beside it or on a fixed number of coordinates.
    Values force{0, 0, -10}, moment{0, 0, 0};
    return CallLong(125, {CComVariant(a.data()), CComVariant(b.data()), CComVariant(1.0), CComVariant(2.0),
                          CComVariant(force.data()), CComVariant(moment.data()), CComVariant(SHORT(0))});
  }

  // Selects the line alone, for the methods that transform the selection.
  void SelectLine() {
    Handles line{m_line};
    CallBool(1320, {CComVariant(line.data()), CComVariant(LONG(1)), CComVariant::Bool(true)});
  }

  // A matrix of the identity with v in the place given.
  static Values Matrix(int place, double v) {
    // Sixteen numbers in one run, with the diagonal at places 0, 5, 10 and 15. An ordinary 1 at
    // place 0 or 5 therefore leaves the identity as it was, while a 1 at place 12 or 13 makes a
    // different matrix. The place must lie from 0 to 15, since the index is not checked.
    Values m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    m[std::size_t(place)] = v;
    return m;
  }

  // An aggregate filled in order, so a row can leave off its tail: without them, ordinary is 1 and
  // prepare does nothing. A row that needs prepare has to write its ordinary number too, even when
  // that is 1.
  struct Method {
    const char* what;
    // The call with v where the row puts it; its answer.
    std::function<LONG(double v)> call;
    // The ordinary number the same call does its work with.
    double ordinary = 1;
    // What the call works on, made before the model is compared (a selection is stored).
    std::function<void()> prepare = [] {};
  };

  // Builds the table afresh on each call, one row for each place a number can enter a method. The
  // handles are read through this when a row runs, not when the table is built, so a row must not
  // outlive the fixture.
  std::vector<Method> Methods() {
    // These two and the point helper are captured by copy, through the = in each capture list.
    // They are locals of this function and the rows run after it has returned, so a capture by
    // reference would dangle.
    const CComVariant no = CComVariant::Bool(false);
    const CComVariant none = CComVariant(LONG(0));
    // The number under test goes into x, with y and z fixed at 1 and 2. With the ordinary 1 the
    // point is (1, 1, 2).
    const auto point = [](double v) { return Values{v, 1, 2}; };
    return {
        {"CreatePoint3D point", [=, this](double v) {
           Values p = point(v);
           return CallLong(2101, {CComVariant(p.data()), CComVariant(SHORT(1)), none, no});
         }},
        {"CreateLines end", [=, this](double v) {
           // One line takes two ends, so six numbers go with a count of 1: the count is of lines,
           // not of points. The cast on the null gives it a pointer type, so that the argument is
           // built as a null LONG array. What is checked is the answer, not made.
           Values ends{0, 0, 0, v, 5, 0};
           LONG made = 0;
           return CallLong(2102, {CComVariant(ends.data()), CComVariant(LONG(1)), CComVariant(static_cast<LONG*>(nullptr)),
                                  CComVariant(&made)});
         }},
        {"CreateLine end", [=, this](double v) {
           Values a{0, 7, 0}, b = point(v);
           return CallLong(2103, {CComVariant(a.data()), CComVariant(b.data()), no, no});
         }},
        {"CreateLine2 start", [=, this](double v) {
           Values a = point(v), b{0, 7, 0};
           return CallLong(2104, {CComVariant(a.data()), CComVariant(b.data()), none, no, no});
         }},
        {"CreateLine3 coordinate", [=, this](double v) {
           return CallLong(2105, {CComVariant(0.0), CComVariant(8.0), CComVariant(0.0), CComVariant(1.0), CComVariant(8.0),
                                  CComVariant(v), none, no, no});
         }},
        {"CreatePolyline point", [=, this](double v) {
           // The third point is raised to z 1 so that it stays apart from the second: with the
           // ordinary 1 the points are (0, 9, 0), (1, 9, 0) and (1, 9, 1). At z 0 the last two
           // would coincide.
           Values points{0, 9, 0, 1, 9, 0, v, 9, 1};
           return CallLong(2106, {CComVariant(points.data()), CComVariant(LONG(3)), no, none, no});
         }},
        {"CreateArc radius", [=, this](double v) {
           Values centre{1, 1, 0}, up{0, 0, 1};
           return CallLong(2107, {CComVariant(centre.data()), CComVariant(v), CComVariant(0.0), CComVariant(1.5),
                                  CComVariant(up.data()), none, no});
         }},
        {"CreateArc end angle", [=, this](double v) {
           // The start angle is 0, so v is the whole sweep. A sine or cosine can be taken of 1e300
           // or -2e12, yet the row expects them to be refused just as the values that are not
           // finite.
           Values centre{1, 1, 0}, up{0, 0, 1};
           return CallLong(2107, {CComVariant(centre.data()), CComVariant(1.0), CComVariant(0.0), CComVariant(v),
                                  CComVariant(up.data()), none, no});
         }},
        {"CreateArc normal", [=, this](double v) {
           // With z fixed at 1 the normal is never of zero length, whatever v is, so a refusal has
           // to come from v itself. The other rows that test a direction keep one component fixed
           // for the same effect.
           Values centre{1, 1, 0}, normal{0, v, 1};
           return CallLong(2107, {CComVariant(centre.data()), CComVariant(1.0), CComVariant(0.0), CComVariant(1.0),
                                  CComVariant(normal.data()), none, no});
         }},
        {"CreateCircle centre", [=, this](double v) {
           Values centre = point(v), up{0, 0, 1};
           return CallLong(2108, {CComVariant(centre.data()), CComVariant(1.0), CComVariant(up.data()), none, no});
         }},
        {"CreateCircle radius", [=, this](double v) {
           Values centre{0, 0, 0}, up{0, 0, 1};
           return CallLong(2108, {CComVariant(centre.data()), CComVariant(v), CComVariant(up.data()), none, no});
         }},
        {"CreateCylinder radius", [=, this](double v) {
           Values centre{0, 0, 0}, up{0, 0, 1};
           // Twelve divisions lie well within what the method takes, so the radius alone decides
           // the answer. The limits of the count itself are tried in the second test.
           return CallLong(2203, {CComVariant(centre.data()), CComVariant(v), CComVariant(up.data()), CComVariant(2.0),
                                  CComVariant(LONG(12)), none, no});
         }},
        {"CreateCylinder height", [=, this](double v) {
           Values centre{0, 0, 0}, up{0, 0, 1};
           return CallLong(2203, {CComVariant(centre.data()), CComVariant(1.0), CComVariant(up.data()), CComVariant(v),
                                  CComVariant(LONG(12)), none, no});
         }},
        {"CreateBar section", [=, this](double v) {
           // The section is given in pairs, not triples: eight numbers for four corners. Here v is
           // the x of the second one, and the ordinary 1 gives the unit square (0, 0), (1, 0), (1,
           // 1), (0, 1).
           Values base{0, 0, 0}, section{0, 0, v, 0, 1, 1, 0, 1}, up{0, 0, 1};
           return CallLong(2202, {CComVariant(base.data()), CComVariant(section.data()), CComVariant(SHORT(4)),
                                  CComVariant(up.data()), CComVariant(2.0), CComVariant(0.0), no});
         }},
        {"CreateBar height", [=, this](double v) {
           Values base{0, 0, 0}, section{0, 0, 1, 0, 1, 1, 0, 1}, up{0, 0, 1};
           return CallLong(2202, {CComVariant(base.data()), CComVariant(section.data()), CComVariant(SHORT(4)),
                                  CComVariant(up.data()), CComVariant(v), CComVariant(0.0), no});
         }},
        {"CreateSphere centre", [=, this](double v) {
           Values centre = point(v);
           return CallLong(2204, {CComVariant(centre.data()), CComVariant(1.0), none, no});
         }},
        {"CreateSphere radius", [=, this](double v) {
           Values centre{5, 5, 5};
           return CallLong(2204, {CComVariant(centre.data()), CComVariant(v), none, no});
         }},
        {"CreateParamPrism point", [=, this](double v) {
           // A triangle with v as the x of its third corner: the ordinary 1 gives (0, 0), (4, 0),
           // (1, 3), which are not in line. The bad number is in the last point, so a check that
           // stops after the first would miss it.
           Values base{0, 0, 0, 4, 0, 0, v, 3, 0};
           return CallLong(2205, {CComVariant(base.data()), CComVariant(LONG(3)), CComVariant(2.0), none,
                                  CComVariant::Bool(true), no});
         }},
        {"CreateParamPrism height", [=, this](double v) {
           Values base{0, 0, 0, 4, 0, 0, 4, 3, 0};
           return CallLong(2205, {CComVariant(base.data()), CComVariant(LONG(3)), CComVariant(v), none,
                                  CComVariant::Bool(true), no});
         }},
        {"CreatePointsCloud point", [=, this](double v) {
           Values points{0, 0, 0, 1, 0, 0, 0, 1, v}, up{0, 0, 1};
           return CallLong(2206, {CComVariant(points.data()), CComVariant(LONG(3)), CComVariant(up.data()), none, no});
         }},
        {"CreatePointsCloud direction", [=, this](double v) {
           Values points{0, 0, 0, 1, 0, 0, 0, 1, 1}, direction{0, v, 1};
           return CallLong(2206, {CComVariant(points.data()), CComVariant(LONG(3)), CComVariant(direction.data()), none,
                                  no});
         }},
        {"CreatePointsCloud2 value", [=, this](double v) {
           // One value and one flag go with each of the three points, so the arrays have to keep
           // the same length as the count. The bad number is in the middle, between two good ones.
           Values points{0, 0, 0, 1, 0, 0, 0, 1, 1}, values{1, v, 3}, up{0, 0, 1};
           LONG flags[3] = {};
           return CallLong(2207, {CComVariant(points.data()), CComVariant(values.data()), CComVariant(flags),
                                  CComVariant(LONG(3)), CComVariant(up.data()), CComVariant(LONG(10)), none, none,
                                  CComVariant(0.0), CComVariant(3.0), CComVariant("m"), no});
         }},
        {"CreatePointsCloud2 range", [=, this](double v) {
           // Here v is the upper end of a range that begins at 0, and the values run up to 3, so
           // the ordinary number is 3 and the range covers them. With -2e12 the upper end would
           // also lie below the lower.
           Values points{0, 0, 0, 1, 0, 0, 0, 1, 1}, values{1, 2, 3}, up{0, 0, 1};
           LONG flags[3] = {};
           return CallLong(2207, {CComVariant(points.data()), CComVariant(values.data()), CComVariant(flags),
                                  CComVariant(LONG(3)), CComVariant(up.data()), CComVariant(LONG(10)), none,
                                  CComVariant(LONG(0x100)), CComVariant(0.0), CComVariant(v), CComVariant("m"), no});
         }, 3},
        {"CreatePointsCloud3 point", [=, this](double v) {
           // Six indices make two triangles, 0-1-2 and 0-2-3, counted from zero and each below the
           // number of points, 4. The point with v has index 2, so both triangles use it.
           Values points{0, 0, 0, 1, 0, 0, 1, 1, v, 0, 1, 0}, values{1, 2, 3, 4}, up{0, 0, 1};
           LONG flags[4] = {}, triangles[6] = {0, 1, 2, 0, 2, 3};
           return CallLong(2208, {CComVariant(points.data()), CComVariant(values.data()), CComVariant(flags),
                                  CComVariant(LONG(4)), CComVariant(triangles), CComVariant(LONG(2)),
                                  CComVariant(up.data()), CComVariant(LONG(10)), none, none, CComVariant(0.0),
                                  CComVariant(4.0), CComVariant("m"), no});
         }},
        {"CreatePolygonMesh vertex", [=, this](double v) {
           // The two counts multiply: 2 by 2 vertices is four points and twelve numbers. They run
           // row by row and not round the edge, so the last two are (0, 1, 1) and (1, 1, v).
           Values grid{0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1, v};
           return CallLong(2209, {CComVariant(grid.data()), CComVariant(LONG(2)), CComVariant(LONG(2)), no, no, none, no});
         }},
        {"CreateFace3D corner", [=, this](double v) {
           Values a{0, 0, 0}, b{1, 0, 0}, c{1, 1, 0}, d = point(v);
           return CallLong(2201, {CComVariant(a.data()), CComVariant(b.data()), CComVariant(c.data()),
                                  CComVariant(d.data()), no});
         }},
        {"CreateBlockRef origin", [=, this](double v) {
           Values origin = point(v), up{0, 0, 1};
           return CallLong(2109, {CComVariant("Valvula"), none, CComVariant(origin.data()), CComVariant(up.data()),
                                  CComVariant(0.0), none, no});
         }},
        {"CreateBlockRef rotation", [=, this](double v) {
           Values origin{3, 3, 0}, up{0, 0, 1};
           return CallLong(2109, {CComVariant("Valvula"), none, CComVariant(origin.data()), CComVariant(up.data()),
                                  CComVariant(v), none, no});
         }},
        {"CreateBlockRefZY axis", [=, this](double v) {
           // The y axis (v, 1, 0) is at right angles to z (0, 0, 1) for any finite v, since their
           // product is 0, and it is never of zero length. A refusal therefore cannot rest on the
           // angle between the axes.
           Values origin{3, 3, 0}, z{0, 0, 1}, y{v, 1, 0};
           return CallLong(2110, {CComVariant("Valvula"), none, CComVariant(origin.data()), CComVariant(z.data()),
                                  CComVariant(y.data()), none, no});
         }},
        {"CreateLabel point", [=, this](double v) {
           Values at = point(v);
           return CallLong(511, {CComVariant(at.data()), CComVariant(LONG(2)), CComVariant("Título"), CComVariant("Texto"),
                                 none, none, CComVariant(SHORT(0))});
         }},
        {"CreateSurface point", [=, this](double v) {
           // The fourth corner is (20, v, 0). The ordinary 10 closes a square of side 10; the
           // default of 1 would give a lopsided outline, which is why the row names its own
           // number.
           Values points{20, 0, 0, 30, 0, 0, 30, 10, 0, 20, v, 0};
           return CallLong(2501, {CComVariant(LONG(4)), CComVariant(points.data()), none, no});
         }, 10},
        {"CreateExtraNodeEx point", [=, this](double v) {
           Values at{v, 40, 0};
           return CallLong(475, {CComVariant(at.data()), CComVariant(0.001)});
         }},
        {"TransformEntity matrix", [=, this](double v) {
           Values m = Matrix(12, v);
           return CallLong(305, {CComVariant(m_line), CComVariant(m.data())});
         }},
        {"TransformLayerEntities matrix", [=, this](double v) {
           Values m = Matrix(5, v);
           return CallLong(1425, {CComVariant(m_layer), CComVariant(m.data())});
         }},
        {"DuplicateEntity matrix", [=, this](double v) {
           Values m = Matrix(13, v);
           return CallLong(440, {CComVariant(m_line), CComVariant(m.data()), none});
         }},
        {"DuplicateEntities matrix", [=, this](double v) {
           Values m = Matrix(0, v);
           // One matrix serves two entities, so a method that checked it late could have copied
           // the first before it refused. The entity count and the stored bytes both show such
           // half-done work.
           Handles handles{m_line, m_prism};
           return CallLong(452, {CComVariant(handles.data()), CComVariant(LONG(2)), CComVariant(m.data()), none});
         }},
        {"MoveSelectedEntities offset", [=, this](double v) {
           // The method names no entity and works on the selection, so the row selects the line in
           // prepare. Without that, a refusal could mean no more than that nothing was selected.
           return CallLong(1314, {CComVariant(0.0), CComVariant(v), CComVariant(0.0)});
         }, 1, [this] { SelectLine(); }},
        {"ScaleSelectedEntities factor", [=, this](double v) {
           // The first three numbers are the reference point and the last three the factors. The
           // ordinary 2 stretches along one axis; 1 would make all three factors 1 and leave the
           // line as it is.
           return CallLong(1315, {CComVariant(0.0), CComVariant(0.0), CComVariant(0.0), CComVariant(v), CComVariant(1.0),
                                  CComVariant(1.0)});
         }, 2, [this] { SelectLine(); }},
        {"ScaleSelectedEntities reference", [=, this](double v) {
           return CallLong(1315, {CComVariant(v), CComVariant(0.0), CComVariant(0.0), CComVariant(2.0), CComVariant(2.0),
                                  CComVariant(2.0)});
         }, 1, [this] { SelectLine(); }},
        {"RotateSelectedEntities angle", [=, this](double v) {
           return CallLong(1316, {CComVariant(0.0), CComVariant(0.0), CComVariant(0.0), CComVariant(0.0), CComVariant(0.0),
                                  CComVariant(1.0), CComVariant(v)});
         }, 1, [this] { SelectLine(); }},
        {"RotateSelectedEntities axis", [=, this](double v) {
           // The axis is (0, v, 1), so it keeps a length whatever v is, and the angle stays at an
           // ordinary 0.5. The angle row does the opposite: it fixes the axis at (0, 0, 1) and
           // varies the last number.
           return CallLong(1316, {CComVariant(0.0), CComVariant(0.0), CComVariant(0.0), CComVariant(0.0), CComVariant(v),
                                  CComVariant(1.0), CComVariant(0.5)});
         }, 1, [this] { SelectLine(); }},
        {"SetEntityPointsArray point", [=, this](double v) {
           // The same number of points the prism was made with, in triples. The ordinary 4 turns
           // the base into a rectangle of 5 by 4, and the later rows that use m_prism start from
           // that shape.
           Values points{0, 0, 0, 5, 0, 0, 5, v, 0, 0, 4, 0};
           return CallLong(278, {CComVariant(m_prism), CComVariant(points.data()), CComVariant(LONG(4))});
         }, 4},
        {"CreateSLoad point", [=, this](double v) {
           // The surface handle is 0 here, while SetUp passes the slab. The ordinary 5 puts the
           // point at (55, 5, 0), within the slab.
           Values at{55, v, 0}, down{0, 0, -1};
           return CallLong(349, {none, CComVariant(LONG(1)), CComVariant(at.data()), CComVariant(down.data()), none,
                                 none, CComVariant(SHORT(0))});
         }, 5},
        {"CreateSLoad load", [=, this](double v) {
           Values at{55, 5, 0}, load{0, v, -1};
           return CallLong(349, {none, CComVariant(LONG(1)), CComVariant(at.data()), CComVariant(load.data()), none,
                                 none, CComVariant(SHORT(0))});
         }},
        {"CreateDirection start", [=, this](double v) {
           Values a{51, v, 0}, b{59, 5, 0};
           return CallLong(2510, {CComVariant(a.data()), CComVariant(b.data())});
         }, 5},
        {"CreateDirectionEx end", [=, this](double v) {
           // The ordinary number is 0 because v is the z of the second end: it keeps both ends at
           // the same height, as in the row above, where the number varied is a y.
           Values a{51, 6, 0}, b{59, 6, v};
           return CallLong(2511, {CComVariant(m_slab), CComVariant(a.data()), CComVariant(b.data())});
         }, 0},
        {"CreateShaft point", [=, this](double v) {
           // The count comes before the points in this method, unlike in most of the creating
           // ones. The ordinary 4 makes the hole a square of side 2, from (52, 2) to (54, 4),
           // inside the slab.
           Values hole{52, 2, 0, 54, 2, 0, 54, v, 0, 52, 4, 0};
           return CallLong(2520, {CComVariant(LONG(4)), CComVariant(hole.data())});
         }, 4},
        {"CreateLoad end", [=, this](double v) { return CreateLoad({0, 22, 0}, {v, 22, 0}); }, 4},
        {"CreateLoad position", [=, this](double v) {
           Values a{0, 23, 0}, b{4, 23, 0}, force{0, 0, -10}, moment{0, 0, 0};
           return CallLong(125, {CComVariant(a.data()), CComVariant(b.data()), CComVariant(v), CComVariant(2.0),
                                 CComVariant(force.data()), CComVariant(moment.data()), CComVariant(SHORT(0))});
         }},
        {"CreateLoadEx moment", [=, this](double v) {
           Values a{0, 24, 0}, b{4, 24, 0}, force{0, 0, -10}, moment{0, v, 0};
           return CallLong(509, {CComVariant(a.data()), CComVariant(b.data()), CComVariant(1.0), CComVariant(2.0),
                                 CComVariant(force.data()), CComVariant(moment.data()), CComVariant(SHORT(0)), none,
                                 none, CComVariant(SHORT(0))});
         }},
        {"ChangeLoad force", [=, this](double v) {
           // This changes the load made in SetUp, with the same ends, so the entity count stays
           // equal whether or not the bad force gets in. The comparison of the stored bytes is
           // what shows that a refused change left the old load whole.
           Values a{0, 20, 0}, b{4, 20, 0}, force{0, v, -10}, moment{0, 0, 0};
           return CallLong(70, {CComVariant(m_load), CComVariant(a.data()), CComVariant(b.data()), CComVariant(1.0),
                                CComVariant(2.0), CComVariant(force.data()), CComVariant(moment.data())});
         }},
        {"ChangeLoadEx end", [=, this](double v) {
           Values a{0, 20, 0}, b{4, 20, v}, force{0, 0, -10}, moment{0, 0, 0};
           return CallLong(510, {CComVariant(m_load), CComVariant(a.data()), CComVariant(b.data()), CComVariant(1.0),
                                 CComVariant(2.0), CComVariant(force.data()), CComVariant(moment.data()), none});
         }},
        {"SetSLoadModules direction", [=, this](double v) {
           Values direction{0, v, -1};
           return CallLong(333, {CComVariant(m_surfaceLoad), CComVariant(direction.data()), CComVariant(1.0),
                                 CComVariant(1.0), CComVariant(1.0), none});
         }},
        {"SetSLoadModules modulus", [=, this](double v) {
           Values direction{0, 0, -1};
           return CallLong(333, {CComVariant(m_surfaceLoad), CComVariant(direction.data()), CComVariant(2.0),
                                 CComVariant(v), CComVariant(2.0), none});
         }, 3},
        {"CreateRevolutionSurface profile", [=, this](double v) {
           // The profile runs from (1, 0, 0) to (1, 0, v), at a distance of 1 from an axis along
           // z. The ordinary 1 sweeps a tube 1 high in 8 steps; at 0 the two points of the profile
           // would coincide.
           Values e1{0, 0, 0}, e2{0, 0, 1}, profile{1, 0, 0, 1, 0, v};
           return CallLong(427, {CComVariant(e1.data()), CComVariant(e2.data()), CComVariant(profile.data()),
                                 CComVariant(LONG(2)), CComVariant(LONG(8)), none, none, CComVariant(SHORT(0))});
         }},
        {"CreateRevolutionSurface axis", [=, this](double v) {
           Values e1{0, 0, 0}, e2{0, v, 1}, profile{1, 0, 0, 1, 0, 1};
           return CallLong(427, {CComVariant(e1.data()), CComVariant(e2.data()), CComVariant(profile.data()),
                                 CComVariant(LONG(2)), CComVariant(LONG(8)), none, none, CComVariant(SHORT(0))});
         }, 0},
        {"CreateWall point", [=, this](double v) { return CreateWall({0, 35, 0, v, 35, 0}, {0, 0, 1}, 3, 0.2); }, 5},
        {"CreateWall normal", [=, this](double v) { return CreateWall({0, 36, 0, 5, 36, 0}, {0, v, 1}, 3, 0.2); }, 0},
        {"CreateWall height", [=, this](double v) { return CreateWall({0, 37, 0, 5, 37, 0}, {0, 0, 1}, v, 0.2); }, 3},
        {"CreateWall thickness", [=, this](double v) {
           return CreateWall({0, 38, 0, 5, 38, 0}, {0, 0, 1}, 3, v);
         }, 0.2},
        {"CreateWallAdjacentToPrism thickness", [=, this](double v) {
           return CallLong(2602, {CComVariant(m_prism), none, CComVariant(v), CComVariant(0.0), none, none, none,
                                  no});
         }, 0.2},
        {"SplitLine length", [=, this](double v) {
           // The line is 6 long, so the ordinary 2 falls inside it. The bad finite numbers lie far
           // beyond one end or the other.
           return CallLong(171, {CComVariant(m_split), CComVariant(SHORT(0)), CComVariant(v), CComVariant(SHORT(1)),
                                 CComVariant(SHORT(0))});
         }, 2},
        {"FixBuildingElement elevation", [=, this](double v) {
           return CallLong(2428, {CComVariant(m_prism), CComVariant(v), CComVariant(2.85), CComVariant(0.1), none});
         }, 0},
        {"SetEntityHeight", [=, this](double v) { return CallLong(2017, {CComVariant(m_prism), CComVariant(v)}); }, 3},
        {"SetEntityThickness", [=, this](double v) {
           return CallLong(396, {CComVariant(m_wall), CComVariant(v)});
         }, 0.3},
        {"SetEntityEccentricity", [=, this](double v) {
           return CallLong(397, {CComVariant(m_wall), CComVariant(v)});
         }, 0.1},
        {"SetWallSurfaceRenderInfo row", [=, this](double v) {
           return CallLong(458, {CComVariant(m_wall), CComVariant(v), CComVariant(5.0), CComVariant(0.0), none});
         }, 3},
        {"SetPrismParams point", [=, this](double v) {
           // This method takes the base in pairs, where SetEntityPointsArray takes triples: eight
           // numbers for four corners, with v the y of the third. The four null arrays go with the
           // last argument, a count of 0; their casts give each null the pointer type its place
           // needs.
           Values base{0, 0, 4, 0, 4, v, 0, 3}, up{0, 0, 1};
           return CallLong(2411, {CComVariant(m_prism), CComVariant(base.data()), CComVariant(LONG(4)),
                                  CComVariant(up.data()), CComVariant(0.0), CComVariant(3.5),
                                  CComVariant(static_cast<double*>(nullptr)), CComVariant(static_cast<SHORT*>(nullptr)),
                                  CComVariant(static_cast<LONG*>(nullptr)), CComVariant(static_cast<double*>(nullptr)),
                                  none});
         }, 3},
        {"SetPrismParams stratum", [=, this](double v) {
           // Sizes, colours, textures and factors run in parallel, one entry for each stratum, so
           // all four hold two entries to match the final count of 2. The bad number is in the
           // second, after a good 0.1.
           Values base{0, 0, 4, 0, 4, 3, 0, 3}, up{0, 0, 1}, sizes{0.1, v};
           SHORT colours[2] = {};
           LONG textures[2] = {};
           Values factors{1, 1};
           return CallLong(2411, {CComVariant(m_prism), CComVariant(base.data()), CComVariant(LONG(4)),
                                  CComVariant(up.data()), CComVariant(0.0), CComVariant(3.5),
                                  CComVariant(sizes.data()), CComVariant(colours), CComVariant(textures),
                                  CComVariant(factors.data()), CComVariant(LONG(2))});
         }, 0.2},
        {"SetEntityParamValue", [=, this](double v) {
           return CallLong(290, {CComVariant(m_line), CComVariant("Z"), CComVariant(v)});
         }},
        {"SetBlockDefParamValue", [=, this](double v) {
           return CallLong(505, {CComVariant("Valvula"), CComVariant("D"), CComVariant(v)});
         }, 2},
        {"SetBlockConnectionPointsArray point", [=, this](double v) {
           Values points{0, 0, 0, v, 0, 0};
           return CallLong(1522, {CComVariant(m_block), CComVariant(points.data()), CComVariant(LONG(2))});
         }},
        {"SetPointOZRotateAngle", [=, this](double v) {
           return CallLong(272, {CComVariant(m_point), CComVariant(v)});
         }},
        {"SetPointBlock rotation", [=, this](double v) {
           Values up{0, 0, 1};
           return CallLong(1514, {CComVariant(m_point), CComVariant("Valvula"), CComVariant(up.data()), CComVariant(v)});
         }},
        {"SetPointBlock2 axis", [=, this](double v) {
           Values z{0, 0, 1}, y{v, 1, 0};
           return CallLong(1515, {CComVariant(m_point), CComVariant("Valvula"), CComVariant(z.data()),
                                  CComVariant(y.data())});
         }, 0},
        {"SetLineRenderInfo contour", [=, this](double v) {
           // The contour is in pairs, and the second contour is left out by a count of 0 with a
           // null pointer. The ordinary 0.1 closes a square of side 0.2 centred on the axis. The
           // rows that follow work on the same pipe, so each starts from what the ordinary calls
           // before it left there; moving a row changes that start.
           Values outer{-0.1, -0.1, 0.1, -0.1, 0.1, v, -0.1, 0.1};
           return CallLong(2301, {CComVariant(m_pipe), CComVariant(SHORT(4)), CComVariant(outer.data()),
                                  CComVariant(SHORT(0)), CComVariant(static_cast<double*>(nullptr)), CComVariant(0.5),
                                  CComVariant(SHORT(2))});
         }, 0.1},
        {"SetLineRenderInfo rotation", [=, this](double v) {
           Values outer{-0.1, -0.1, 0.1, -0.1, 0.1, 0.1, -0.1, 0.1};
           return CallLong(2301, {CComVariant(m_pipe), CComVariant(SHORT(4)), CComVariant(outer.data()),
                                  CComVariant(SHORT(0)), CComVariant(static_cast<double*>(nullptr)), CComVariant(v),
                                  CComVariant(SHORT(2))});
         }},
        {"SetLineRenderInfo2 contour", [=, this](double v) {
           Values outer{-0.2, -0.2, 0.2, -0.2, v, 0.2, -0.2, 0.2};
           return CallLong(2302, {CComVariant(m_pipe), CComVariant(SHORT(4)), CComVariant(outer.data()),
                                  CComVariant(SHORT(0)), CComVariant(static_cast<double*>(nullptr))});
         }, 0.2},
        {"SetLineRenderInfoOffsets", [=, this](double v) {
           return CallLong(2303, {CComVariant(m_pipe), CComVariant(v), CComVariant(0.5)});
         }, 0.25},
        {"SetLineRenderInfoOffsetSection", [=, this](double v) {
           return CallLong(2304, {CComVariant(m_pipe), CComVariant(0.05), CComVariant(v)});
         }, 0.02},
        {"AddLineRenderInfoOpening point", [=, this](double v) {
           Values a{0.5, 0, 0}, b{v, 0, 0};
           return CallLong(2308, {CComVariant(m_pipe), CComVariant(LONG(1)), CComVariant(a.data()),
                                  CComVariant(b.data())});
         }, 0.6},
        {"SetLineRenderInfoAxisDisplacement", [=, this](double v) {
           Values start{0, 0, v}, end{0, 0, 0.2};
           return CallLong(2309, {CComVariant(m_pipe), CComVariant(start.data()), CComVariant(end.data())});
         }, 0.1},
        {"SetLineTubeRenderInfo radius", [=, this](double v) {
           return CallLong(2307, {CComVariant(m_pipe), CComVariant(v), CComVariant(0.0), CComVariant(SHORT(3)), none});
         }, 0.3},
        {"SetLinePipeRenderInfo radius", [=, this](double v) {
           return CallLong(2310, {CComVariant(m_pipe), CComVariant(v), CComVariant(0.0), CComVariant(0.0),
                                  CComVariant(0.0), CComVariant(0.0), CComVariant(0.0), CComVariant(0.0),
                                  CComVariant(SHORT(3)), none});
         }, 0.11},
        {"SetLinePipeRenderInfo2 marks", [=, this](double v) {
           return CallLong(2314, {CComVariant(m_pipe), CComVariant(0.12), CComVariant(0.0), CComVariant(0.0),
                                  CComVariant(0.0), CComVariant(0.0), CComVariant(0.0), CComVariant(0.0),
                                  CComVariant(SHORT(3)), none, CComVariant(LONG(0x10)), CComVariant(v)});
         }, 0.2},
        {"SetLinePipeRenderInfo3 rotation", [=, this](double v) {
           return CallLong(2317, {CComVariant(m_pipe), CComVariant(0.13), CComVariant(0.0), CComVariant(0.0),
                                  CComVariant(0.0), CComVariant(0.0), CComVariant(0.0), CComVariant(v),
                                  CComVariant(SHORT(3)), CComVariant(SHORT(12)), none, none, CComVariant(0.0)});
         }},
        {"SetLineDuctRenderInfo width", [=, this](double v) {
           return CallLong(2311, {CComVariant(m_pipe), CComVariant(v), CComVariant(0.2), CComVariant(0.01),
                                  CComVariant(0.0), CComVariant(0.0), CComVariant(0.0), CComVariant(0.0),
                                  CComVariant(0.0), CComVariant(SHORT(3)), none});
         }, 0.3},
        {"SetLineDuctRenderInfo2 offset", [=, this](double v) {
           return CallLong(2315, {CComVariant(m_pipe), CComVariant(0.4), CComVariant(0.2), CComVariant(0.01),
                                  CComVariant(v), CComVariant(0.0), CComVariant(0.0), CComVariant(0.0),
                                  CComVariant(0.0), CComVariant(SHORT(3)), none, CComVariant(LONG(0x20)),
                                  CComVariant(0.1)});
         }, 0.05},
        {"SetLineBlockRenderInfo parameter", [=, this](double v) {
           // The count of 1 has to match the array, and SetUp gave Valvula one added parameter, D.
           Values parameters{v};
           return CallLong(2316, {CComVariant(m_pipe), CComVariant("Valvula"), CComVariant(parameters.data()),
                                  CComVariant(SHORT(1)), CComVariant(0.0), CComVariant(0.0), CComVariant(0.0),
                                  CComVariant(0.0), CComVariant(0.0), CComVariant(SHORT(3)), none});
         }},
        {"SetSurfaceCellInfo depth", [=, this](double v) {
           return CallLong(494, {CComVariant(m_slab), CComVariant(0.8), CComVariant(0.12), CComVariant(v),
                                 CComVariant(LONG(2)), CComVariant(LONG(2)), CComVariant(SHORT(0))});
         }, 0.3},
        {"SetSurfaceRadiantSurfaceParams point", [=, this](double v) {
           Values at{55, v, 0};
           return CallLong(536, {CComVariant(m_slab), CComVariant(at.data()), CComVariant(0.15), CComVariant(0.1),
                                 CComVariant(0.016), CComVariant(1.0), CComVariant(SHORT(0)), CComVariant(SHORT(0)),
                                 CComVariant(SHORT(0)), none, CComVariant(SHORT(1))});
         }, 5},
        {"SetToolDefaultHeight", [=, this](double v) {
           // A default of a tool is no entity, so the entity count says nothing here; the answer
           // and the stored bytes carry the check.
           return CallLong(1111, {CComVariant(LONG(80)), CComVariant(v)});
         }, 3},
        {"SetToolDefaultElevation", [=, this](double v) {
           return CallLong(1112, {CComVariant(LONG(80)), CComVariant(v)});
         }, 0.5},
        {"ImportToLayer origin", [=, this](double v) {
           // The scale is 1 on each axis, so only the origin can cause a refusal. The drawing
           // holds one good line, which means an import that went ahead would raise the entity
           // count.
           Values origin{v, 0, 0}, scale{1, 1, 1};
           return CallLong(1005, {CComVariant(m_drawing.c_str()), CComVariant(m_layer), CComVariant(origin.data()),
                                  CComVariant(scale.data()), none});
         }},
        {"ImportToLayer scale", [=, this](double v) {
           Values origin{0, 0, 0}, scale{1, v, 1};
           return CallLong(1005, {CComVariant(m_drawing.c_str()), CComVariant(m_layer), CComVariant(origin.data()),
                                  CComVariant(scale.data()), none});
         }, 2},
        {"AddRedondoElmCons point", [=, this](double v) {
           // The bar runs along x at z 0.1. It is added to the member made from the two selected
           // bars, and the ordinary 5 equals their joint length of 2 and 3.
           Values bar{0, 0, 0.1, v, 0, 0.1};
           return CallLong(236, {CComVariant(m_group), CComVariant(bar.data()), CComVariant(LONG(2)),
                                 CComVariant(0.012)});
         }, 5},
        {"AddRedondoPielElmCons diameter", [=, this](double v) {
           Values bar{0, 0, 0.1, 5, 0, 0.1};
           return CallLong(430, {CComVariant(m_group), CComVariant(bar.data()), CComVariant(LONG(2)), CComVariant(v)});
         }, 0.008},
        {"CenterAllEntities point", [=, this](double v) {
           Values at = point(v);
           return CallLong(92, {CComVariant(at.data())});
         }},
        {"SetNodePoint point", [=, this](double v) {
           // This is the node SetUp read from m_line. The rows above have worked on that line by
           // now, so the handle has to stay valid through their ordinary calls.
           Values at{0, v, 0};
           return CallLong(318, {CComVariant(m_node), CComVariant(at.data())});
         }},
    };
  }

  LONG CreateWall(Values points, Values normal, double height, double thickness) {
    // The count is worked out from the array, so the two cannot disagree as long as the caller
    // gives whole triples: six numbers give 2 points. The vectors come by value, which lets a row
    // pass a braced list and still have something to point to during the call.
    return CallLong(2601, {CComVariant(LONG(points.size() / 3)), CComVariant(points.data()), CComVariant::Bool(false),
                           CComVariant(normal.data()), CComVariant(height), CComVariant(thickness), CComVariant(0.0),
                           CComVariant(LONG(0)), CComVariant(LONG(0)), CComVariant::Bool(false)});
  }

  // All start at 0, the value SetUp treats as not made. Each is filled there and only read by the
  // rows.
  LONG m_layer = 0, m_line = 0, m_prism = 0, m_node = 0, m_block = 0, m_slab = 0, m_load = 0, m_surfaceLoad = 0,
       m_wall = 0, m_point = 0, m_pipe = 0, m_split = 0, m_group = 0;
  std::string m_drawing;
};

}  // namespace

TEST_F(HostValues, NumbersNoModelCanHoldAreRefusedAndChangeNothing) {
  // The rows run in table order on one model, and what the ordinary calls make or change stays. A
  // new row should therefore not count on the shapes from SetUp being untouched, and one that
  // deletes a shared entity would break the rows after it.
  for (const Method& method : Methods()) {
    for (const double bad : kBadValues) {
      // This has to come before the snapshot: the selection is part of what is stored, so
      // selecting afterwards would look like a change made by the call. It is repeated for each
      // number so that each call starts from the same selection.
      method.prepare();
      const std::vector<char> before = StoredRecord();
      const int entities = Document().m_layers.GetEntityCount();
      // Drops the events of SetUp, of prepare and of earlier calls, so that an event found below
      // can only come from the call under test.
      m_events.events.clear();
      EXPECT_EQ(method.call(bad), 0) << method.what << " with " << bad;
      EXPECT_EQ(Document().m_layers.GetEntityCount(), entities) << method.what << " with " << bad;
      EXPECT_EQ(m_events.Find(1), nullptr) << method.what << " with " << bad << " reported an entity";
      // The vectors are compared inside EXPECT_TRUE so that a failure prints the row and the
      // number and not the bytes. This check also catches changes to an entity that was already
      // there, which the count above cannot see.
      EXPECT_TRUE(StoredRecord() == before) << method.what << " with " << bad << " changed the model";
    }
    method.prepare();
    // Shows that the refusals were due to the number. A row with a wrong method number, handle or
    // argument list could answer 0 to everything and pass the loop above; here it fails.
    EXPECT_NE(method.call(method.ordinary), 0) << method.what << " with " << method.ordinary;
  }
}

// The same idea for whole numbers: each count that is too small is refused with the model
// unchanged, and the least one that will do is accepted. INT_MIN is tried because multiplying it
// by the three coordinates of a point overflows 32 bits, so a check has to come before any such
// sum.
TEST_F(HostValues, CountsBelowWhatTheEntityNeedsAreRefused) {
  const CComVariant no = CComVariant::Bool(false), none = CComVariant(LONG(0));
  // Four corners of a unit square, twelve numbers. The accepted counts below read no more than
  // that: the greatest is 3 points, or nine numbers.
  Values centre{0, 0, 0}, up{0, 0, 1}, points{0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
  // Inside the slab, and what a load on it bears.
  Values hole{52, 2, 0, 54, 2, 0, 54, 4, 0, 52, 4, 0}, down{0, 0, -1};
  struct Count {
    const char* what;
    std::function<LONG(LONG)> call;
    // Holds the number just below least as well as the extremes, so the two fields together fix
    // where the limit lies.
    std::vector<LONG> refused;
    LONG least;
  };
  // These lambdas capture by reference, which is sound because the arrays and the table live in
  // the same function and the calls are made before it ends. The rows of Methods outlive the
  // function that builds them and so copy.
  const Count counts[] = {
      {"CreateCylinder divisions",
       [&](LONG n) {
         // The only row with an upper limit. Divisions are not the length of an array, so a huge
         // count can be tried without asking the method to read past one; for the point counts a
         // bare pointer gives it no means of knowing where the array stops.
         return CallLong(2203, {CComVariant(centre.data()), CComVariant(1.0), CComVariant(up.data()), CComVariant(2.0),
                                CComVariant(n), none, no});
       },
       {INT_MIN, -1, 0, 1, 2, CCircle::kMaxDivisions + 1, INT_MAX}, 3},
      {"CreatePolyline points",
       [&](LONG n) { return CallLong(2106, {CComVariant(points.data()), CComVariant(n), no, none, no}); },
       {INT_MIN, -1, 0, 1}, 2},
      {"CreatePointsCloud points",
       [&](LONG n) {
         return CallLong(2206, {CComVariant(points.data()), CComVariant(n), CComVariant(up.data()), none, no});
       },
       {INT_MIN, -1, 0, 1}, 2},
      {"CreateParamPrism points",
       [&](LONG n) {
         return CallLong(2205, {CComVariant(points.data()), CComVariant(n), CComVariant(2.0), none,
                                CComVariant::Bool(true), no});
       },
       {INT_MIN, -1, 0, 2}, 3},
      {"CreatePolygonMesh sides",
       [&](LONG n) {
         // The other side is fixed at 2, so the least count of 1 uses two of the four points.
         return CallLong(2209, {CComVariant(points.data()), CComVariant(n), CComVariant(LONG(2)), no, no, none, no});
       },
       {INT_MIN, -1, 0}, 1},
      {"CreateShaft points",
       [&](LONG n) { return CallLong(2520, {CComVariant(n), CComVariant(hole.data())}); },
       {INT_MIN, -1, 0, 1, 2}, 3},
      {"CreateSLoad points",
       [&](LONG n) {
         // The least count of 1 takes only the first corner of the hole, (52, 2, 0), as the point
         // of the load.
         return CallLong(349, {none, CComVariant(n), CComVariant(hole.data()), CComVariant(down.data()), none, none,
                               CComVariant(SHORT(0))});
       },
       {INT_MIN, -1, 0}, 1},
      {"CreateWall points",
       [&](LONG n) {
         // A single point is accepted here, though the walls of the first test have two. The limit
         // tested is what the method takes, not what makes a useful wall.
         return CallLong(2601, {CComVariant(n), CComVariant(points.data()), no, CComVariant(up.data()),
                                CComVariant(3.0), CComVariant(0.2), CComVariant(0.0), none, none, no});
       },
       {INT_MIN, -1, 0}, 1},
      {"CreateRevolutionSurface profile points",
       [&](LONG n) {
         return CallLong(427, {CComVariant(centre.data()), CComVariant(up.data()), CComVariant(points.data()),
                               CComVariant(n), CComVariant(LONG(8)), none, none, CComVariant(SHORT(0))});
       },
       {INT_MIN, -1, 0}, 1},
      {"CreateRevolutionSurface divisions",
       [&](LONG n) {
         // The profile keeps two points, so only the divisions vary. The row above does the
         // reverse, with 8 divisions and a varying profile.
         return CallLong(427, {CComVariant(centre.data()), CComVariant(up.data()), CComVariant(points.data()),
                               CComVariant(LONG(2)), CComVariant(n), none, none, CComVariant(SHORT(0))});
       },
       {INT_MIN, -1, 0}, 1},
  };
  for (const Count& count : counts) {
    for (const LONG n : count.refused) {
      // Taken anew for each count, so that a change made by one call is reported against that call
      // and not against the ones after it.
      const std::vector<char> before = StoredRecord();
      EXPECT_EQ(count.call(n), 0) << count.what << " " << n;
      EXPECT_TRUE(StoredRecord() == before) << count.what << " " << n << " changed the model";
    }
    // Runs after the refusals, since it adds to the model, and shows that the other arguments of
    // the row are good.
    EXPECT_NE(count.call(count.least), 0) << count.what << " " << count.least;
  }
}
