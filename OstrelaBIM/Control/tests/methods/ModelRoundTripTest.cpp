// Every kind of entity the interface makes, made through the dispatch table, stores through the
// host's descriptor and loads back to the same model: stored again, the same bytes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"
#include "OstrelaBIM/Model/tests/SquareBlocksLibrary.h"

namespace {

using Values = std::vector<double>;
using Handles = std::vector<LONG>;

// Makes entities through the dispatch table, stores the model, loads the record back and stores it
// again. Comparing the two records finds losses in either direction without listing the fields of
// each kind.
class ModelRoundTrip : public bim::test::SitedControl {
 protected:
  // The record loaded through a descriptor, as the host hands one over.
  bool Loaded(const std::vector<char>& bytes) {
    // The temporary file has no name to clean up; it disappears when it is closed.
    FILE* file = std::tmpfile();
    // pwrite leaves the descriptor's offset at 0, so the load starts at the first byte; a plain
    // write would leave it at the end. It also goes past the FILE buffer, so the descriptor sees
    // the bytes at once.
    EXPECT_EQ(::pwrite(fileno(file), bytes.data(), bytes.size(), 0), ssize_t(bytes.size()));
    const bool loaded = CallBool(1022, {CComVariant(LONG(fileno(file))), CComVariant(LONG(1))});
    // Closed only after the load has returned, since the control reads through this file's
    // descriptor.
    std::fclose(file);
    return loaded;
  }

  // A cloud of the points on rows of the grid, each point at the height the function gives.
  LONG Cloud(int columns, int rows, const std::function<double(int, int)>& height) {
    // Coordinates lie flat, x, y, z for each point and row after row: Cloud(5, 2, ...) fills 30
    // doubles, which the division by 3 below turns into 10 points.
    Values points, up{0, 0, 1};
    for (int row = 0; row < rows; ++row)
      for (int column = 0; column < columns; ++column) points.insert(points.end(), {double(column), double(row), height(column, row)});
    return CallLong(2206, {CComVariant(points.data()), CComVariant(LONG(points.size() / 3)), CComVariant(up.data()),
                           CComVariant(LONG(0)), CComVariant::Bool(false)});
  }

  // The name goes into the failure messages; make returns the new entity's handle, or 0 when the
  // method refuses.
  struct Kind {
    const char* name;
    std::function<LONG()> make;
  };

  // One entity of every kind the creating methods make, each on the current layer.
  std::vector<Kind> Kinds() {
    // Captured by value in the makers below, because they run after Kinds has returned and a
    // reference to this local would dangle. They also hold the fixture's this, so they must not
    // outlive the test.
    const CComVariant no = CComVariant::Bool(false);
    return {
        {"point",
         [=, this] {
           // Every maker declares its arrays inside the lambda: they need to live only for the
           // call, and as plain locals they can be passed as writable pointers.
           Values at{1, 2, 3};
           return CallLong(2101, {CComVariant(at.data()), CComVariant(SHORT(1)), CComVariant(LONG(7)), no});
         }},
        {"line", [this] { return CreateLine({0, 0, 0}, {4, 0, 0}); }},
        {"polyline",
         [=, this] {
           // The third point rises to z = 1, so the record has to keep a height as well as a plan
           // position.
           Values points{0, 0, 0, 2, 0, 0, 2, 2, 1};
           return CallLong(2106, {CComVariant(points.data()), CComVariant(LONG(3)), no, CComVariant(LONG(0)), no});
         }},
        {"arc",
         [=, this] {
           Values centre{1, 1, 0}, up{0, 0, 1};
           return CallLong(2107, {CComVariant(centre.data()), CComVariant(2.0), CComVariant(0.0), CComVariant(1.5),
                                  CComVariant(up.data()), CComVariant(LONG(0)), no});
         }},
        {"circle",
         [=, this] {
           // The normal is tilted and has length √2, so the circle lies in no coordinate plane and
           // its direction is not given as a unit vector.
           Values centre{1, 1, 0}, normal{0, 1, 1};
           return CallLong(2108, {CComVariant(centre.data()), CComVariant(2.0), CComVariant(normal.data()),
                                  CComVariant(LONG(0)), no});
         }},
        {"cylinder",
         [=, this] {
           Values centre{1, 1, 0}, up{0, 0, 1};
           return CallLong(2203, {CComVariant(centre.data()), CComVariant(0.5), CComVariant(up.data()), CComVariant(3.0),
                                  CComVariant(LONG(12)), CComVariant(LONG(0)), no});
         }},
        {"bar",
         [=, this] {
           // The section is a flat list of x, y pairs: eight doubles for the SHORT(4) corners.
           Values base{0, 0, 0}, section{0, 0, 1, 0, 1, 1, 0, 1}, up{0, 0, 1};
           return CallLong(2202, {CComVariant(base.data()), CComVariant(section.data()), CComVariant(SHORT(4)),
                                  CComVariant(up.data()), CComVariant(2.5), CComVariant(0.0), no});
         }},
        {"sphere",
         [=, this] {
           Values centre{5, 5, 5};
           return CallLong(2204, {CComVariant(centre.data()), CComVariant(1.5), CComVariant(LONG(0)), no});
         }},
        {"parametric prism",
         [=, this] {
           Values base{0, 0, 0, 4, 0, 0, 4, 3, 0, 0, 3, 0};
           return CallLong(2205, {CComVariant(base.data()), CComVariant(LONG(4)), CComVariant(2.8), CComVariant(LONG(0)),
                                  CComVariant::Bool(true), no});
         }},
        {"face",
         [=, this] {
           Values a{0, 0, 0}, b{1, 0, 0}, c{1, 1, 0}, d{0, 1, 0};
           return CallLong(2201, {CComVariant(a.data()), CComVariant(b.data()), CComVariant(c.data()),
                                  CComVariant(d.data()), no});
         }},
        {"polygon mesh",
         [=, this] {
           // Two rows of three vertices, the second row at z = 1; the counts 2 and 3 must multiply
           // to the six points in the array.
           Values grid{0, 0, 0, 1, 0, 0, 2, 0, 0, 0, 1, 1, 1, 1, 1, 2, 1, 1};
           return CallLong(2209, {CComVariant(grid.data()), CComVariant(LONG(2)), CComVariant(LONG(3)), no, no,
                                  CComVariant(LONG(0)), no});
         }},
        {"cloud of 10 points on two flat rows", [this] { return Cloud(5, 2, [](int, int) { return 0.0; }); }},
        {"cloud of 49 points on seven rows, not flat",
         [this] { return Cloud(7, 7, [](int column, int row) { return 0.1 * column * row; }); }},
        {"cloud with values and its triangles",
         [=, this] {
           // One value and one flag for each of the four points. The triangles index the points
           // from 0: 0, 1, 2 and 0, 2, 3 split the unit square along its diagonal.
           Values points{0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}, values{1, 2, 3, 4}, up{0, 0, 1};
           LONG flags[4] = {}, triangles[6] = {0, 1, 2, 0, 2, 3};
           return CallLong(2208, {CComVariant(points.data()), CComVariant(values.data()), CComVariant(flags),
                                  CComVariant(LONG(4)), CComVariant(triangles), CComVariant(LONG(2)),
                                  CComVariant(up.data()), CComVariant(LONG(10)), CComVariant(LONG(0)),
                                  CComVariant(LONG(0x10)), CComVariant(0.0), CComVariant(4.0), CComVariant("m"), no});
         }},
        {"label",
         [=, this] {
           Values at{2, 2, 2};
           // The accented title takes text beyond ASCII through the record as well.
           return CallLong(511, {CComVariant(at.data()), CComVariant(LONG(2)), CComVariant("Título"),
                                 CComVariant("Texto"), CComVariant(LONG(0)), CComVariant(LONG(5)), CComVariant(SHORT(0))});
         }},
        {"surface with a shaft",
         [this] {
           // 2520 gets only the hole's outline and no slab handle; the square from 4 to 6 lies
           // well inside the slab from 0 to 10. The slab's handle is returned, as it is the entity
           // this kind stands for.
           const LONG slab = AddSurface(0, 0, 10, 10);
           Values hole{4, 4, 0, 6, 4, 0, 6, 6, 0, 4, 6, 0};
           CallLong(2520, {CComVariant(LONG(4)), CComVariant(hole.data())});
           return slab;
         }},
        {"load",
         [=, this] {
           Values p1{0, 0, 0}, p2{4, 0, 0}, force{0, 0, -10}, moment{0, 0, 0};
           return CallLong(509, {CComVariant(p1.data()), CComVariant(p2.data()), CComVariant(1.0), CComVariant(2.0),
                                 CComVariant(force.data()), CComVariant(moment.data()), CComVariant(SHORT(0)),
                                 CComVariant(LONG(0)), CComVariant(LONG(0)), CComVariant(SHORT(0))});
         }},
        {"wall",
         [=, this] {
           Values axis{0, 0, 0, 5, 0, 0}, up{0, 0, 1};
           return CallLong(2601, {CComVariant(LONG(2)), CComVariant(axis.data()), no, CComVariant(up.data()),
                                  CComVariant(3.0), CComVariant(0.2), CComVariant(0.0), CComVariant(LONG(0)),
                                  CComVariant(LONG(0)), no});
         }},
        {"block reference",
         [=, this] {
           // The library is written and loaded before the insertion because 2110 refers to the
           // block by its name alone. Each run writes the same temporary path again.
           const std::string library = WriteSquareBlocksLibrary(
               (std::filesystem::temp_directory_path() / "RoundTrip.sb3").string(), {"Valvula"}, 1.0);
           EXPECT_TRUE(CallBool(1004, {CComVariant(library.c_str())}));
           Values origin{3, 0, 0}, z{0, 0, 1}, y{0, 1, 0};
           return CallLong(2110, {CComVariant("Valvula"), CComVariant(LONG(0)), CComVariant(origin.data()),
                                  CComVariant(z.data()), CComVariant(y.data()), CComVariant(LONG(0)), no});
         }},
        {"group of two lines",
         [this] {
           // The members are two new lines of its own, so this maker does not depend on what the
           // others made before it. The braces evaluate them from left to right.
           Handles members{CreateLine({0, 5, 0}, {1, 5, 0}), CreateLine({0, 6, 0}, {1, 6, 0})};
           return CallLong(118, {CComVariant(members.data()), CComVariant(LONG(members.size()))});
         }},
    };
  }

  // The model stores without the preview picture of the views (a surface given a shaft on an
  // ordinary layer is drawn without its hole until the model is loaded again), loads back with as
  // many entities, and stores the same bytes again.
  void ExpectRoundTrip(const char* what) {
    // Set before the first store and left in place for the second, so neither record carries a
    // picture and the bytes depend on the model alone.
    Document().m_previewMaker = [](CIGDoc&) { return std::vector<BYTE>{}; };
    // Counted before the load replaces the model; an entity dropped on the way shows here as a
    // number, even before the bytes are compared.
    const int entities = Document().m_layers.GetEntityCount();
    const std::vector<char> first = StoredRecord();
    // Fatal, since a second store would say nothing after a failed load; the message adds the
    // control's last error text.
    ASSERT_TRUE(Loaded(first)) << what << ": " << CallText(197, {}).GetString();
    EXPECT_EQ(Document().m_layers.GetEntityCount(), entities) << what;
    const std::vector<char> second = StoredRecord();
    // The form with four iterators stops at the end of the shorter record. If the second had 90
    // bytes equal to the first 90 of 100, the reported offset would be 90.
    const auto differ = std::mismatch(first.begin(), first.end(), second.begin(), second.end());
    EXPECT_TRUE(second == first) << what << ": " << first.size() << " bytes, then " << second.size()
                                 << ", the first difference at " << (differ.first - first.begin());
  }
};

}  // namespace

TEST_F(ModelRoundTrip, EachKindOfEntityLoadsBackToTheSameModel) {
  for (const Kind& kind : Kinds()) {
    // Each kind starts from a new model, so a failure is down to the one kind named in the
    // message.
    ASSERT_TRUE(CallBool(1021, {}));
    // Repeated after every reset, because the new model has to get its layer again before anything
    // is made on it.
    CurrentLayer("Modelo", 0x1);
    ASSERT_NE(kind.make(), 0) << kind.name;
    // A fatal failure inside ExpectRoundTrip returns from that method only, so the loop still goes
    // on to the remaining kinds.
    ExpectRoundTrip(kind.name);
  }
}

TEST_F(ModelRoundTrip, AModelOfEveryKindOnAnOrdinaryAndACalculationLayerLoadsBack) {
  // 0x1 is the ordinary layer and 0x10001 the calculation one. Here all kinds share a record,
  // which also covers references and order between entities that the test of single kinds cannot
  // show.
  for (const LONG flags : {LONG(0x1), LONG(0x10001)}) {
    ASSERT_TRUE(CallBool(1021, {}));
    CurrentLayer("Modelo", flags);
    // Not fatal, so one run reports every kind the layer refuses and still round-trips the ones
    // that were made.
    for (const Kind& kind : Kinds()) EXPECT_NE(kind.make(), 0) << kind.name << " on layer flags " << flags;
    ExpectRoundTrip(flags == 0x1 ? "every kind" : "every kind on a calculation layer");
  }
}

// Writes the model record fuzzer's seed: a model of every kind of entity the interface makes.
TEST_F(ModelRoundTrip, DISABLED_WriteRecordFuzzSeed) {
  // The DISABLED_ prefix keeps this out of ordinary runs; it has to be asked for with
  // --gtest_also_run_disabled_tests, as it overwrites the seed file.
  CurrentLayer("Modelo", 0x1);
  // Fatal, so that a model lacking a kind never replaces the existing seed.
  for (const Kind& kind : Kinds()) ASSERT_NE(kind.make(), 0) << kind.name;
  // The preview maker is not replaced here as it is in ExpectRoundTrip, so the record is stored
  // with the document's own one.
  const std::vector<char> bytes = StoredRecord();
  // The directory macro comes from the build and must be a string literal or something else a
  // std::string can be made from.
  const std::string path = std::string(KV_RECORD_SEEDS_DIR) + "/ModelOfEveryKind.seed";
  FILE* out = std::fopen(path.c_str(), "wb");
  ASSERT_NE(out, nullptr) << path;
  EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), out), bytes.size());
  std::fclose(out);
}
