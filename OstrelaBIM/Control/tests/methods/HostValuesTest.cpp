// Numbers no model can hold, handed to the creating and transforming methods through the
// dispatch table: each is refused with the method's failure value and leaves the model as it was,
// byte for byte as it stores; the same call with an ordinary number does its work.
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <vector>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"
#include "OstrelaBIM/Entities/Circle.h"
#include "OstrelaBIM/Model/tests/SquareBlocksLibrary.h"

namespace {

using Values = std::vector<double>;
using Handles = std::vector<LONG>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
const double kBadValues[] = {kNaN, kInfinity, -kInfinity, 1e300, -2e12};

class HostValues : public bim::test::SitedControl {
 protected:
  void SetUp() override {
    SitedControl::SetUp();
    m_layer = CurrentLayer("Modelo", 0x10001);
    m_line = CreateLine({0, 0, 0}, {4, 0, 0});
    Values base{0, 0, 0, 4, 0, 0, 4, 3, 0, 0, 3, 0};
    m_prism = CallLong(2205, {CComVariant(base.data()), CComVariant(LONG(4)), CComVariant(2.8), CComVariant(LONG(0)),
                              CComVariant::Bool(true), CComVariant::Bool(false)});
    LONG node = 0;
    CallBool(47, {CComVariant(m_line), CComVariant(LONG(0)), CComVariant(&node)});
    m_node = node;
    const std::string library = WriteSquareBlocksLibrary(
        (std::filesystem::temp_directory_path() / "HostValues.sb3").string(), {"Valvula"}, 1.0);
    CallBool(1004, {CComVariant(library.c_str())});
    ASSERT_NE(m_line, 0);
    ASSERT_NE(m_prism, 0);
    ASSERT_NE(m_node, 0);
  }

  // The model's record as Serialize stores it into a host's descriptor.
  std::vector<char> Stored() {
    FILE* file = std::tmpfile();
    EXPECT_TRUE(CallBool(1022, {CComVariant(LONG(fileno(file))), CComVariant(LONG(0))}));
    std::vector<char> bytes(std::size_t(::lseek(fileno(file), 0, SEEK_END)));
    EXPECT_EQ(::pread(fileno(file), bytes.data(), bytes.size(), 0), ssize_t(bytes.size()));
    std::fclose(file);
    return bytes;
  }

  // Selects the line alone, for the methods that transform the selection.
  void SelectLine() {
    Handles line{m_line};
    CallBool(1320, {CComVariant(line.data()), CComVariant(LONG(1)), CComVariant::Bool(true)});
  }

  // A matrix of the identity with v in the place given.
  static Values Matrix(int place, double v) {
    Values m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    m[std::size_t(place)] = v;
    return m;
  }

  struct Method {
    const char* what;
    // The call with v where the row puts it; its answer.
    std::function<LONG(double v)> call;
    // The ordinary number the same call does its work with.
    double ordinary = 1;
    // What the call works on, made before the model is compared (a selection is stored).
    std::function<void()> prepare = [] {};
  };

  std::vector<Method> Methods() {
    const CComVariant no = CComVariant::Bool(false);
    const CComVariant none = CComVariant(LONG(0));
    const auto point = [](double v) { return Values{v, 1, 2}; };
    return {
        {"CreatePoint3D point", [=, this](double v) {
           Values p = point(v);
           return CallLong(2101, {CComVariant(p.data()), CComVariant(SHORT(1)), none, no});
         }},
        {"CreateLines end", [=, this](double v) {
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
           Values points{0, 9, 0, 1, 9, 0, v, 9, 1};
           return CallLong(2106, {CComVariant(points.data()), CComVariant(LONG(3)), no, none, no});
         }},
        {"CreateArc radius", [=, this](double v) {
           Values centre{1, 1, 0}, up{0, 0, 1};
           return CallLong(2107, {CComVariant(centre.data()), CComVariant(v), CComVariant(0.0), CComVariant(1.5),
                                  CComVariant(up.data()), none, no});
         }},
        {"CreateArc end angle", [=, this](double v) {
           Values centre{1, 1, 0}, up{0, 0, 1};
           return CallLong(2107, {CComVariant(centre.data()), CComVariant(1.0), CComVariant(0.0), CComVariant(v),
                                  CComVariant(up.data()), none, no});
         }},
        {"CreateArc normal", [=, this](double v) {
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
           return CallLong(2203, {CComVariant(centre.data()), CComVariant(v), CComVariant(up.data()), CComVariant(2.0),
                                  CComVariant(LONG(12)), none, no});
         }},
        {"CreateCylinder height", [=, this](double v) {
           Values centre{0, 0, 0}, up{0, 0, 1};
           return CallLong(2203, {CComVariant(centre.data()), CComVariant(1.0), CComVariant(up.data()), CComVariant(v),
                                  CComVariant(LONG(12)), none, no});
         }},
        {"CreateBar section", [=, this](double v) {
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
           Values points{0, 0, 0, 1, 0, 0, 0, 1, 1}, values{1, v, 3}, up{0, 0, 1};
           LONG flags[3] = {};
           return CallLong(2207, {CComVariant(points.data()), CComVariant(values.data()), CComVariant(flags),
                                  CComVariant(LONG(3)), CComVariant(up.data()), CComVariant(LONG(10)), none, none,
                                  CComVariant(0.0), CComVariant(3.0), CComVariant("m"), no});
         }},
        {"CreatePointsCloud2 range", [=, this](double v) {
           Values points{0, 0, 0, 1, 0, 0, 0, 1, 1}, values{1, 2, 3}, up{0, 0, 1};
           LONG flags[3] = {};
           return CallLong(2207, {CComVariant(points.data()), CComVariant(values.data()), CComVariant(flags),
                                  CComVariant(LONG(3)), CComVariant(up.data()), CComVariant(LONG(10)), none,
                                  CComVariant(LONG(0x100)), CComVariant(0.0), CComVariant(v), CComVariant("m"), no});
         }, 3},
        {"CreatePointsCloud3 point", [=, this](double v) {
           Values points{0, 0, 0, 1, 0, 0, 1, 1, v, 0, 1, 0}, values{1, 2, 3, 4}, up{0, 0, 1};
           LONG flags[4] = {}, triangles[6] = {0, 1, 2, 0, 2, 3};
           return CallLong(2208, {CComVariant(points.data()), CComVariant(values.data()), CComVariant(flags),
                                  CComVariant(LONG(4)), CComVariant(triangles), CComVariant(LONG(2)),
                                  CComVariant(up.data()), CComVariant(LONG(10)), none, none, CComVariant(0.0),
                                  CComVariant(4.0), CComVariant("m"), no});
         }},
        {"CreatePolygonMesh vertex", [=, this](double v) {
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
           Handles handles{m_line, m_prism};
           return CallLong(452, {CComVariant(handles.data()), CComVariant(LONG(2)), CComVariant(m.data()), none});
         }},
        {"MoveSelectedEntities offset", [=, this](double v) {
           return CallLong(1314, {CComVariant(0.0), CComVariant(v), CComVariant(0.0)});
         }, 1, [this] { SelectLine(); }},
        {"ScaleSelectedEntities factor", [=, this](double v) {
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
           return CallLong(1316, {CComVariant(0.0), CComVariant(0.0), CComVariant(0.0), CComVariant(0.0), CComVariant(v),
                                  CComVariant(1.0), CComVariant(0.5)});
         }, 1, [this] { SelectLine(); }},
        {"SetEntityPointsArray point", [=, this](double v) {
           Values points{0, 0, 0, 5, 0, 0, 5, v, 0, 0, 4, 0};
           return CallLong(278, {CComVariant(m_prism), CComVariant(points.data()), CComVariant(LONG(4))});
         }, 4},
        {"CenterAllEntities point", [=, this](double v) {
           Values at = point(v);
           return CallLong(92, {CComVariant(at.data())});
         }},
        {"SetNodePoint point", [=, this](double v) {
           Values at{0, v, 0};
           return CallLong(318, {CComVariant(m_node), CComVariant(at.data())});
         }},
    };
  }

  LONG m_layer = 0, m_line = 0, m_prism = 0, m_node = 0;
};

}  // namespace

TEST_F(HostValues, NumbersNoModelCanHoldAreRefusedAndChangeNothing) {
  for (const Method& method : Methods()) {
    for (const double bad : kBadValues) {
      method.prepare();
      const std::vector<char> before = Stored();
      const int entities = Document().m_layers.GetEntityCount();
      m_events.events.clear();
      EXPECT_EQ(method.call(bad), 0) << method.what << " with " << bad;
      EXPECT_EQ(Document().m_layers.GetEntityCount(), entities) << method.what << " with " << bad;
      EXPECT_EQ(m_events.Find(1), nullptr) << method.what << " with " << bad << " reported an entity";
      EXPECT_TRUE(Stored() == before) << method.what << " with " << bad << " changed the model";
    }
    method.prepare();
    EXPECT_NE(method.call(method.ordinary), 0) << method.what << " with " << method.ordinary;
  }
}

TEST_F(HostValues, CountsBelowWhatTheEntityNeedsAreRefused) {
  const CComVariant no = CComVariant::Bool(false), none = CComVariant(LONG(0));
  Values centre{0, 0, 0}, up{0, 0, 1}, points{0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
  struct Count {
    const char* what;
    std::function<LONG(LONG)> call;
    std::vector<LONG> refused;
    LONG least;
  };
  const Count counts[] = {
      {"CreateCylinder divisions",
       [&](LONG n) {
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
         return CallLong(2209, {CComVariant(points.data()), CComVariant(n), CComVariant(LONG(2)), no, no, none, no});
       },
       {INT_MIN, -1, 0}, 1},
  };
  for (const Count& count : counts) {
    for (const LONG n : count.refused) {
      const std::vector<char> before = Stored();
      EXPECT_EQ(count.call(n), 0) << count.what << " " << n;
      EXPECT_TRUE(Stored() == before) << count.what << " " << n << " changed the model";
    }
    EXPECT_NE(count.call(count.least), 0) << count.what << " " << count.least;
  }
}
