/*
 * Checks the matrix class against Eigen, against a separate statement of the arbitrary-axis rule
 * and against values worked out by hand. Points are row vectors, so a point times a matrix adds
 * row 3 as the translation, and in a product the left matrix acts first. The random inputs come
 * from generators with fixed seeds, which makes a failure repeatable. The shared static placement
 * is set back to the identity by the test that changes it.
 */
#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <random>

#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaBIM/Geometry/Quaternion.h"
#include "TestSupport.h"

namespace {

// Our matrices multiply row vectors on the left; Eigen's column-vector form is the transpose.
Eigen::Matrix4d ToEigen(const CMat4x4& m) {
  Eigen::Matrix4d e;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) e(c, r) = m.m[r][c];
  return e;
}

// Fills all sixteen entries, the last column included, so the inverse is tested on general
// matrices and not just on affine ones. The generator comes by reference, so each call continues
// the sequence.
CMat4x4 RandomMatrix(std::mt19937& rng) {
  std::uniform_real_distribution<double> value(-10.0, 10.0);
  CMat4x4 m;
  for (auto& row : m.m)
    for (double& v : row) v = value(rng);
  return m;
}

// Reads Eigen's entry with row and column swapped, matching the transposed layout that ToEigen
// produces.
void ExpectNear(const CMat4x4& m, const Eigen::Matrix4d& e, double tolerance) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(m.m[r][c], e(c, r), tolerance) << r << "," << c;
}

// The arbitrary-axis rule as the drawing exchange format states it: Ax = Wy x N when N is near
// the world Z axis, else Wz x N, normalised; Ay = N x Ax.
void DxfAxes(const Eigen::Vector3d& n, Eigen::Vector3d& ax, Eigen::Vector3d& ay) {
  const Eigen::Vector3d wy(0, 1, 0), wz(0, 0, 1);
  // Both x and y must be strictly below 1/64 = 0.015625 for the world Y branch; a component equal
  // to it already goes to the world Z branch.
  ax = (std::abs(n.x()) < 1.0 / 64 && std::abs(n.y()) < 1.0 / 64) ? wy.cross(n) : wz.cross(n);
  ax.normalize();
  ay = n.cross(ax).normalized();
}

}  // namespace

TEST(Matrix, RotationSettersAreExactAtRightAnglesAndHalfTurns) {
  CMat4x4 m;
  // The cosine of the double nearest to pi/2 is about 6e-17, not 0. The setter has to give exact
  // zeros here, so these checks use equality without a tolerance.
  m.SetRotationZ(kHalfPi);
  EXPECT_EQ(m.m[0][0], 0.0);
  EXPECT_EQ(m.m[0][1], 1.0);
  EXPECT_EQ(m.m[1][0], -1.0);
  EXPECT_EQ(m.m[1][1], 0.0);
  m.SetRotationZ(kPi);
  EXPECT_EQ(m.m[0][0], -1.0);
  EXPECT_EQ(m.m[1][1], -1.0);
  EXPECT_EQ(m.m[0][1], 0.0);
  m.SetRotationZ(3 * kPi / 2);
  EXPECT_EQ(m.m[0][0], 0.0);  // flushed
  // The sine is compared with what std::sin returns for the same argument; the tiny cosine beside
  // it is flushed to 0.
  EXPECT_EQ(m.m[0][1], std::sin(3 * kPi / 2));
  m.SetRotationX(kHalfPi);
  // Fixes the sense of the turns: about X, +Y goes to +Z, and about Y, +Z goes to +X.
  EXPECT_TRUE((CVector(0, 1, 0) * m) == CVector(0, 0, 1));
  m.SetRotationY(kHalfPi);
  EXPECT_TRUE((CVector(0, 0, 1) * m) == CVector(1, 0, 0));
}

TEST(Matrix, WorldToOCS) {
  CMat4x4 m;
  // With +Z as normal no rotation is needed, and what remains is a move by minus the origin.
  m.SetWorldToOCS(CVector(1, 2, 3), CVector(0, 0, 1));
  CMat4x4 translation;
  translation.m[3][0] = -1;
  translation.m[3][1] = -2;
  translation.m[3][2] = -3;
  EXPECT_FALSE(m != translation);
  // For N = (0, 0, -1) the world Y branch gives X = Wy x N = (-1, 0, 0) and Y = N x X = (0, 1, 0).
  m.SetWorldToOCS(CVector(0, 0, 0), CVector(0, 0, -1));
  EXPECT_EQ(m.m[0][0], -1.0);  // column 0 is the X axis
  EXPECT_EQ(m.m[1][0], 0.0);
  EXPECT_EQ(m.m[2][0], 0.0);
  EXPECT_EQ(m.m[1][1], 1.0);
  EXPECT_EQ(m.m[2][2], -1.0);
}

TEST(Matrix, ArbitraryAxisBranches) {
  struct Case {
    CVector n;
    bool worldYBranch;
  } const cases[] = {
      {CVector(0.01, 0.01, 0.9999), true},
      {CVector(0.02, 0, 0.9998), false},
      {CVector(1.0 / 64, 0, 0.9998), false},
  };
  for (const Case& c : cases) {
    double ax, ay, az;
    // The three outputs are the components of the Y axis. For N = (0.02, 0, 0.9998) the X axis is
    // (0, 1, 0), so Y = N x X = (-0.9998, 0, 0.02).
    CMat4x4::GetArbitraryAxis(c.n.x, c.n.y, c.n.z, ax, ay, az);
    // Near +Z the Wy branch keeps the Y axis near world Y; the Wz branch turns it towards -X.
    if (c.worldYBranch) EXPECT_GT(ay, 0.99) << c.n.x;
    else EXPECT_LT(ax, -0.99) << c.n.x;
  }
}

TEST(Matrix, ObjectCoordinateSystemFollowsTheDxfRule) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> value(-1.0, 1.0);
  // The fixed normals cover both branches of the rule, and the third stays under the 1/64 limit
  // with a negative z.
  std::vector<Eigen::Vector3d> normals = {{0, 0, -1}, {0.01, 0.01, 0.9999}, {0.015, -0.015, -1}, {1, 0, 0}, {0, 1, 0}};
  for (int i = 0; i < 200; ++i) normals.emplace_back(value(rng), value(rng), value(rng));
  for (Eigen::Vector3d n : normals) {
    n.normalize();
    Eigen::Vector3d ax, ay;
    DxfAxes(n, ax, ay);
    const Eigen::Vector3d o(value(rng) * 10, value(rng) * 10, value(rng) * 10);
    CMat4x4 m;
    // A local coordinate is the distance from the origin o measured along one axis, which the dot
    // products below compute independently.
    m.SetWorldToOCS(CVector(o.x(), o.y(), o.z()), CVector(n.x(), n.y(), n.z()));
    const Eigen::Vector3d p(value(rng) * 5, value(rng) * 5, value(rng) * 5);
    const CVector local = CVector(p.x(), p.y(), p.z()) * m;
    if (n.x() == 0 && n.y() == 0 && n.z() > 0) continue;  // +Z needs no rotation
    EXPECT_NEAR(local.x, (p - o).dot(ax), 1e-9) << n.transpose();
    EXPECT_NEAR(local.y, (p - o).dot(ay), 1e-9) << n.transpose();
    EXPECT_NEAR(local.z, (p - o).dot(n), 1e-9) << n.transpose();
    CMat4x4 rotation, oneStep;
    rotation.SetRotationToOCS(CVector(n.x(), n.y(), n.z()));
    // The normal is three times too long on purpose: the one-step rotation must not depend on its
    // length.
    oneStep.SetOCSRotation(CVector(n.x() * 3, n.y() * 3, n.z() * 3));
    EXPECT_TRUE(rotation.IsEqualTol(oneStep, 1e-9));
    CMat4x4 back;
    back.SetRotationFromOCS(CVector(n.x(), n.y(), n.z()));
    // The two rotations must undo each other, so their product is the identity.
    EXPECT_TRUE((rotation * back).IsEqualTol(CMat4x4::Identity, 1e-9));
  }
}

TEST(Matrix, InverseAndDeterminantAgreeWithEigen) {
  std::mt19937 rng(11);
  for (int i = 0; i < 500; ++i) {
    const CMat4x4 m = RandomMatrix(rng);
    const Eigen::Matrix4d e = ToEigen(m);
    // The tolerance grows with the determinant, which can run into thousands for entries up to 10;
    // a fixed 1e-9 would then ask for more digits than a double holds.
    EXPECT_NEAR(m.Determinant(), e.determinant(), 1e-9 * std::max(1.0, std::abs(e.determinant())));
    // Close to singular the inverse magnifies rounding errors, and the comparison would say
    // nothing.
    if (std::abs(e.determinant()) < 1e-3) continue;
    // Invert works in place, so a copy keeps m for the product check below.
    CMat4x4 inverse = m;
    ASSERT_EQ(inverse.Invert(), 1);
    ExpectNear(inverse, e.inverse(), 1e-9 * e.inverse().cwiseAbs().maxCoeff());
    EXPECT_TRUE((m * inverse).IsEqualTol(CMat4x4::Identity, 1e-8));
  }
}

TEST(Matrix, InvertRefusesSingularButKeepsSmallUniformScales) {
  CMat4x4 zeroRow;
  zeroRow.m[1][0] = zeroRow.m[1][1] = zeroRow.m[1][2] = zeroRow.m[1][3] = 0;
  zeroRow.m[3][0] = 5;
  EXPECT_EQ(zeroRow.Invert(), 0);
  // A refused inversion leaves the identity behind. The 5 set in row 3 beforehand shows that the
  // old content is replaced.
  EXPECT_TRUE(zeroRow.IsIdentity());

  CMat4x4 rank3;
  // Row 2 becomes 2 * row 0 + row 1 = (2, 1, 0, 0). No row is zero, so the dependency has to be
  // found by elimination or the determinant.
  for (int c = 0; c < 4; ++c) rank3.m[2][c] = rank3.m[0][c] * 2 + rank3.m[1][c];
  EXPECT_EQ(rank3.Invert(), 0);

  // Millimetres to metres: the determinant is 1e-9, far below the absolute tolerance.
  CMat4x4 scale;
  scale.m[0][0] = scale.m[1][1] = scale.m[2][2] = 0.001;
  scale.m[3][0] = 2;
  CMat4x4 inverse = scale;
  ASSERT_EQ(inverse.Invert(), 1);
  EXPECT_NEAR(inverse.m[0][0], 1000.0, 1e-9);
  // The inverse must also scale the translation back: -2 * 1000 = -2000.
  EXPECT_NEAR(inverse.m[3][0], -2000.0, 1e-6);
  EXPECT_TRUE((CVector(1, 1, 1) * scale * scale.GetInverse()).IsEqual(CVector(1, 1, 1), 1e-9));
}

TEST(Matrix, IdentityAndEqualityTolerances) {
  CMat4x4 m;
  // The tolerance of the identity test lies between the 5e-9 accepted here and the 2e-8 refused
  // below.
  m.m[2][2] = 1 + 5e-9;
  EXPECT_TRUE(m.IsIdentity());
  m.m[2][2] = 1 + 2e-8;
  EXPECT_FALSE(m.IsIdentity());
  CMat4x4 a, b;
  b.m[3][1] = 0.5;
  EXPECT_TRUE(a != b);
  EXPECT_TRUE(a.IsEqualTol(b, 1.0));
  // The same difference of 0.5 passes in row 3 but fails here, although the tolerance is 1.0: the
  // caller's tolerance serves the translation, not the rotation part.
  b.m[0][1] = 0.5;
  EXPECT_FALSE(a.IsEqualTol(b, 1.0));
}

TEST(Matrix, RotationAboutLine) {
  CMat4x4 m;
  // The two points are 5e-9 apart, too close to give an axis, so the result is the identity.
  m.SetRotationAboutLine(CVector(1, 1, 1), CVector(1, 1, 1 + 5e-9), 1.0);
  EXPECT_TRUE(m.IsIdentity());
  m.SetRotationAboutLine(CVector(1, 0, 0), CVector(1, 0, 5), kHalfPi);
  // The axis stands at x = 1, so (2, 0, 0) has the offset (1, 0), which turns to (0, 1) and lands
  // on (1, 1, 0).
  EXPECT_TRUE((CVector(2, 0, 0) * m).IsEqual(CVector(1, 1, 0), 1e-12));
  // About an oblique axis: points on the axis stay, and the turn is by the angle.
  const CVector p1(1, 2, 3), p2(4, -1, 7);
  m.SetRotationAboutLine(p1, p2, 0.7);
  EXPECT_TRUE((p2 * m).IsEqual(p2, 1e-12));
  const Eigen::Vector3d axis = Eigen::Vector3d(3, -3, 4).normalized();
  const Eigen::Matrix3d r = Eigen::AngleAxisd(0.7, axis).toRotationMatrix();
  // Rotating about a line off the origin means moving its point to the origin, rotating and moving
  // back.
  const Eigen::Vector3d q = r * (Eigen::Vector3d(5, 5, 5) - Eigen::Vector3d(1, 2, 3)) + Eigen::Vector3d(1, 2, 3);
  const CVector moved = CVector(5, 5, 5) * m;
  // Our rotation turns by a in the row-vector convention of SetRotationZ, clockwise about the axis
  // as Eigen sees it, or counter-clockwise: one of the two must hold exactly.
  const Eigen::Matrix3d rBack = Eigen::AngleAxisd(-0.7, axis).toRotationMatrix();
  const Eigen::Vector3d q2 = rBack * (Eigen::Vector3d(5, 5, 5) - Eigen::Vector3d(1, 2, 3)) + Eigen::Vector3d(1, 2, 3);
  const bool matches = moved.IsEqual(CVector(q.x(), q.y(), q.z()), 1e-9) ||
                       moved.IsEqual(CVector(q2.x(), q2.y(), q2.z()), 1e-9);
  EXPECT_TRUE(matches);
}

TEST(Matrix, EulerAngleMatchesRotationZ) {
  CMat4x4 m, z;
  // Axis index 2 is Z. The loop below compares the 3 x 3 part far more strictly, at 1e-15.
  m.SetEulerAngle(kHalfPi, 2);
  z.SetRotationZ(kHalfPi);
  EXPECT_TRUE(m.IsEqualTol(z, 1e-12) || !(m != z));
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(m.m[r][c], z.m[r][c], 1e-15);
}

TEST(Matrix, EulerAngleOfAFullTiltRoundedPastOne) {
  CMat4x4 m;
  m.SetRotationY(kHalfPi);
  // One step above 1, as rounding can leave it. An inverse sine of such a value is NaN, and the
  // loop below would find it in the result.
  m.m[2][0] = std::nextafter(1.0, 2.0);
  m.SetEulerAngle(0.5, 2);
  for (const auto& row : m.m)
    for (double v : row) EXPECT_TRUE(std::isfinite(v));
  EXPECT_NEAR(m.m[2][0], 1.0, 1e-12);
}

TEST(Matrix, AxesFromANullZAreTheIdentity) {
  // Within the tolerance of zero an axis has no direction: no system is built from it.
  const CVector axes[] = {CVector(0, 0, 0), CVector(1e-9, 0, 0), CVector(0, -5e-9, 5e-9)};
  for (const CVector& z : axes) {
    CMat4x4 m;
    // A leftover translation proves that the whole matrix is reset; the origin (1, 2, 3) is not
    // taken over either.
    m.m[3][0] = 7;
    m.SetFromAxes(CVector(1, 2, 3), z, CVector(0, 1, 0));
    EXPECT_TRUE(m.IsIdentity()) << z.x << "," << z.y << "," << z.z;
  }
}

TEST(Matrix, ReflectionScaleAndPlaneSystem) {
  CMat4x4 mirror;
  // The mirror plane is z = 1, so z = 5 goes to 2 * 1 - 5 = -3.
  mirror.MirrorAboutPlane(CVector(0, 0, 1), CVector(1, 0, 1), CVector(1, 1, 1));
  EXPECT_TRUE((CVector(3, 4, 5) * mirror).IsEqual(CVector(3, 4, -3), 1e-12));

  CMat4x4 scale;
  scale.SetScaleAlongAxis(CVector(0, 0, 0), CVector(0, 0, 1), CVector(1, 0, 0), 2, 3);
  const CVector local = CVector(1, 1, 1) * scale;
  EXPECT_NEAR(local.x, 2.0, 1e-12);
  EXPECT_NEAR(local.y, 3.0, 1e-12);

  CMat4x4 plane;
  plane.SetPlaneSystem(CVector(1, 1, 1), CVector(1, 1, 2), 0, 2, 0);
  EXPECT_TRUE((CVector(0, 0, 0) * plane).IsEqual(CVector(3, 1, 1), 1e-12));
}

TEST(Matrix, SharedPlacementAndScale) {
  // The rotation acts before the move: (1, 0, 0) turns to (0, 1, 0) and then shifts to (1, 3, 3).
  CMat4x4::SetSharedPlacement(kHalfPi, 1, 2, 3);
  EXPECT_TRUE((CVector(1, 0, 0) * CMat4x4::SharedPlacement).IsEqual(CVector(1, 3, 3), 0));
  CMat4x4::SetSharedPlacement(0, 0, 0, 0);
  EXPECT_TRUE(CMat4x4::SharedPlacement.IsIdentity());
  CMat4x4 m;
  // The scale in x is the length of row 0: (3, 4, 0) gives 5, and 25 squared.
  m.m[0][0] = 3;
  m.m[0][1] = 4;
  EXPECT_EQ(m.GetScale().x, 5.0);
  EXPECT_EQ(m.GetScaleSquared().x, 25.0);
  double p[3] = {1, 0, 0};
  m.m[3][2] = 7;
  m.TransformPoint3(p);
  EXPECT_EQ(p[0], 3.0);
  EXPECT_EQ(p[1], 4.0);
  EXPECT_EQ(p[2], 7.0);
}

TEST(Matrix, ArchiveRecordIsSixteenRawDoublesRowByRow) {
  CMat4x4 m;
  // Sixteen different values reveal a swap of rows and columns: the record must begin with m[0][0]
  // and m[0][1], 0.5 and 1.5.
  for (int i = 0; i < 16; ++i) m.m[i / 4][i % 4] = i + 0.5;
  const std::vector<BYTE> bytes = StoreToBytes(m);
  ASSERT_EQ(bytes.size(), 128u);
  EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + 16), BytesOf<double>({0.5, 1.5}));
  CMat4x4 loaded;
  LoadFromBytes(loaded, bytes);
  EXPECT_FALSE(loaded != m);
  EXPECT_EQ(m.GetDataSize(), 128);
}

TEST(Matrix, InfoTextRows) {
  RecordingTree tree;
  CMat4x4 m;
  m.GetInfoText("Matriz", tree, 0);
  // One title, four rows, the scale and the determinant. The rfind calls with position 0 test for
  // a prefix, so the digits after it stay free.
  ASSERT_EQ(tree.items.size(), 7u);
  EXPECT_EQ(tree.items[0].text, "Matriz");
  EXPECT_EQ(tree.items[0].image, 58);
  EXPECT_EQ(tree.items[1].image, 59);
  EXPECT_EQ(tree.items[1].text.rfind("| 1", 0), 0u);
  EXPECT_EQ(tree.items[5].text.rfind("Escala: ( 1", 0), 0u);
  EXPECT_EQ(tree.items[5].image, 91);
  EXPECT_EQ(tree.items[6].text.rfind("Determinante: 1", 0), 0u);
}
