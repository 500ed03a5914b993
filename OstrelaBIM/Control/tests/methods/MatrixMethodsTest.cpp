// The matrix calculator through the dispatch table: it answers with no window and no document.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "OstrelaBIM/Control/OstrelaBIMCtrl.h"
#include "OstrelaBIM/Control/tests/methods/WindowlessCall.h"

namespace {

using Values = std::vector<double>;

const Values kIdentity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

constexpr auto Call = &bim::test::CallWithoutWindow;

// The sizes are asserted first because the loop indexes both vectors by the length of one. That
// assertion leaves only this helper, not the test that called it.
void ExpectNear(const Values& got, const Values& expected, const char* what) {
  ASSERT_EQ(got.size(), expected.size()) << what;
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-12) << what << " [" << i << "]";
}

// The variant carries the address of the vector's own storage, so the methods write straight into
// it and the vector must outlive the call. This is why the tests copy their constant cases before
// passing them.
CComVariant Ref(Values& v) { return CComVariant(v.data()); }
// The cast keeps the variant a pointer to double, so the method meets a null matrix and not an
// argument of another type.
CComVariant Null() { return CComVariant(static_cast<double*>(nullptr)); }

}  // namespace

TEST(MatrixMethods, QuaternionsAndMatrices) {
  struct Case {
    const char* what;
    Values quaternion, matrix;
  };
  // The sine and the cosine of 45 degrees, half of the quarter turn. Quaternions are stored as x,
  // y, z, w, so a turn about Z has them in the last two places.
  const double h = std::sqrt(0.5);
  const Case cases[] = {
      {"identity", {0, 0, 0, 1}, kIdentity},
      {"a longer identity is normalised", {0, 0, 0, 2}, kIdentity},
      {"a quarter turn about Z takes X to Y", {0, 0, h, h}, {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
      {"a half turn about X", {1, 0, 0, 0}, {1, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1}},
      {"no length turns nothing", {0, 0, 0, 0}, kIdentity},
  };
  for (const Case& c : cases) {
    // Filled with 7, a value that no expected matrix holds, so an element left unwritten shows up.
    Values q = c.quaternion, m(16, 7);
    EXPECT_TRUE(Call(1211, {Ref(q), Ref(m)}).Boolean()) << c.what;
    ExpectNear(m, c.matrix, c.what);
  }
  // And back: the unit quaternion of each rotation.
  for (const Case& c : {cases[0], cases[2]}) {
    // Only quaternions that come back as they were are tried. {0, 0, 0, 2} would return with
    // length 1, and a half turn is described equally well by either sign.
    Values m = c.matrix, q(4, 7);
    EXPECT_TRUE(Call(1212, {Ref(m), Ref(q)}).Boolean());
    ExpectNear(q, c.quaternion, c.what);
  }
}

TEST(MatrixMethods, BuildersAndProducts) {
  // The same point through each builder, by the row-vector rule.
  struct Case {
    const char* what;
    DISPID id;
    std::vector<Values> inputs;
    double angle;
    Values point, expected;
  };
  const double quarter = std::numbers::pi / 2;
  const Case cases[] = {
      {"translation", 1251, {{1, 2, 3}}, 0, {1, 1, 1}, {2, 3, 4}},
      {"scaling about its own point keeps it", 1252, {{1, 1, 1}, {2, 2, 2}}, 0, {1, 1, 1}, {1, 1, 1}},
      {"scaling about the point", 1252, {{1, 1, 1}, {2, 2, 2}}, 0, {2, 0, 1}, {3, -1, 1}},
      {"about X, Y to Z", 1253, {}, quarter, {0, 1, 0}, {0, 0, 1}},
      {"about Y, Z to X", 1254, {}, quarter, {0, 0, 1}, {1, 0, 0}},
      {"about Z, X to Y", 1255, {}, quarter, {1, 0, 0}, {0, 1, 0}},
      {"about a vertical line through (1, 0, 0)", 1256, {{1, 0, 0}, {1, 0, 5}}, quarter, {2, 0, 0}, {1, 1, 0}},
      {"about a line of no length: nothing", 1256, {{1, 0, 0}, {1, 0, 0}}, quarter, {2, 0, 0}, {2, 0, 0}},
      {"the direction to Z", 1258, {{0, 0, 3}}, 0, {0, 0, 1}, {0, 0, 1}},
      {"world to a system at (0, 0, 5)", 1262, {{0, 0, 5}, {0, 0, 1}}, 0, {1, 2, 5}, {1, 2, 0}},
      {"world to a system on the X axis, Y up", 1263, {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, 0, {3, 0, 0}, {0, 0, 3}},
  };
  for (const Case& c : cases) {
    Values m(16, 7);
    std::vector<Values> inputs = c.inputs;
    // The usual order is the result, then the inputs, then the angle for the four rotations.
    std::vector<CComVariant> args{Ref(m)};
    for (Values& input : inputs) args.push_back(Ref(input));
    if (c.id == 1253 || c.id == 1254 || c.id == 1255 || c.id == 1256) args.push_back(CComVariant(c.angle));
    if (c.id == 1258) std::swap(args[0], args[1]);  // the vector comes first
    EXPECT_TRUE(Call(c.id, args).Boolean()) << c.what;
    // 1264 transforms the point in place, so it works on a copy. For scaling by 2 about (1, 1, 1),
    // the point (2, 0, 1) gives 1 + 2 * 1 = 3, 1 + 2 * -1 = -1 and 1.
    Values p = c.point;
    EXPECT_TRUE(Call(1264, {Ref(p), Ref(m)}).Boolean()) << c.what;
    ExpectNear(p, c.expected, c.what);
  }

  Values scale(16), ref{0, 0, 0}, factors{2, 2, 2};
  Call(1252, {Ref(scale), Ref(ref), Ref(factors)});
  // Doubling along three axes gives 2 * 2 * 2 = 8; a null matrix answers 1, as the identity would.
  EXPECT_DOUBLE_EQ(Call(1268, {Ref(scale)}).Double(), 8.0);
  EXPECT_DOUBLE_EQ(Call(1268, {Null()}).Double(), 1.0);

  // A null factor counts as the identity; the result may be a factor.
  Values move(16), product(16, 7), offset{1, 2, 3};
  Call(1251, {Ref(move), Ref(offset)});
  EXPECT_TRUE(Call(1260, {Null(), Ref(move), Ref(product)}).Boolean());
  ExpectNear(product, move, "null first factor");
  // The result overwrites the first factor, so from here on scale holds the scaling followed by
  // the move.
  EXPECT_TRUE(Call(1260, {Ref(scale), Ref(move), Ref(scale)}).Boolean());
  Values p{1, 1, 1};
  Call(1261, {Ref(p), Ref(scale), Ref(p)});  // the same array in and out
  // 1 * 2 + 1 = 3, 1 * 2 + 2 = 4 and 1 * 2 + 3 = 5; moving first would give (4, 6, 8).
  ExpectNear(p, {3, 4, 5}, "scaled first, then moved");

  // A vector is turned but not moved.
  Values v{1, 1, 1};
  // The matrix still contains the move by (1, 2, 3), and the result (2, 2, 2) shows that only its
  // scaling was applied.
  Call(1265, {Ref(v), Ref(scale)});
  ExpectNear(v, {2, 2, 2}, "vector");
}

TEST(MatrixMethods, InverseAndVectors) {
  Values m(16), offset{1, 2, 3};
  Call(1251, {Ref(m), Ref(offset)});
  EXPECT_TRUE(Call(1259, {Ref(m)}).Boolean());
  ExpectNear(m, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, -2, -3, 1}, "inverse of a translation");
  // A singular matrix is left as it was and the answer says so.
  Values flat = kIdentity;
  // Without its Z scale the matrix flattens space onto a plane, so it has no inverse.
  flat[10] = 0;
  const Values before = flat;
  EXPECT_FALSE(Call(1259, {Ref(flat)}).Boolean());
  ExpectNear(flat, before, "singular");

  Values a{1, 0, 0}, b{0, 1, 0}, r(3, 7);
  EXPECT_TRUE(Call(1266, {Ref(a), Ref(b), Ref(r)}).Boolean());
  ExpectNear(r, {0, 0, 1}, "X x Y");
  Values c{2, 3, 4}, d{5, 6, 7};
  // 2 * 5 + 3 * 6 + 4 * 7 = 10 + 18 + 28 = 56.
  EXPECT_DOUBLE_EQ(Call(1267, {Ref(c), Ref(d)}).Double(), 56.0);
}
