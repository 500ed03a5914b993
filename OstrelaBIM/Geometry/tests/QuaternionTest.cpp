/*
 * Compares the quaternion class with Eigen, with angles worked out by hand and with its archived
 * bytes. Matrices here multiply row vectors, so they are the transposes of Eigen's, and products
 * read in the opposite order. CQuaternion takes x, y, z, w, while Eigen's constructor takes w
 * first. A quaternion and its negative are the same rotation, so several checks allow either sign.
 */
#include <gtest/gtest.h>

#include <Eigen/Geometry>
#include <random>

#include "OstrelaBIM/Geometry/Quaternion.h"
#include "TestSupport.h"

namespace {
CMat4x4 FromEigenRotation(const Eigen::Matrix3d& r) {
  CMat4x4 m;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) m.m[i][j] = r(j, i);  // row-vector form: the transpose
  return m;
}

// The sign of the four-term product tells whether the two lie on the same side; if not, the
// expected values are negated before comparing.
void ExpectSameRotation(const CQuaternion& q, const Eigen::Quaterniond& e, double tolerance) {
  const double sign = (q.w * e.w() + q.x * e.x() + q.y * e.y() + q.z * e.z()) < 0 ? -1.0 : 1.0;
  EXPECT_NEAR(q.x, sign * e.x(), tolerance);
  EXPECT_NEAR(q.y, sign * e.y(), tolerance);
  EXPECT_NEAR(q.z, sign * e.z(), tolerance);
  EXPECT_NEAR(q.w, sign * e.w(), tolerance);
}
}  // namespace

TEST(Quaternion, EulerAnglesAtHalfTurns) {
  CQuaternion q;
  q.SetFromEulerAngles(0, 0, kPi);
  EXPECT_EQ(q.x, 0.0);
  EXPECT_EQ(q.y, 0.0);
  // Half the angle counts: pi gives sin(pi/2) = 1 and cos(pi/2) = 0, both expected exactly.
  EXPECT_EQ(q.z, 1.0);
  EXPECT_EQ(q.w, 0.0);
  q.SetFromEulerAngles(0, 0, -kPi);
  EXPECT_EQ(q.z, -1.0);  // w = 0 is not negative, so the sign stays
  q.SetFromEulerAngles(2 * kPi, 0, 0);
  EXPECT_EQ(q.x, 0.0);
  // Half of a full turn gives w = cos(pi) = -1. A negative w has its sign turned, so the identity
  // comes out with w = 1.
  EXPECT_EQ(q.w, 1.0);
}

TEST(Quaternion, FromMatrixAgreesWithEigenOnRandomRotations) {
  std::mt19937 rng(3);
  std::normal_distribution<double> normal;
  for (int i = 0; i < 500; ++i) {
    // Four normal values scaled to length 1 spread evenly over all rotations.
    Eigen::Quaterniond e(normal(rng), normal(rng), normal(rng), normal(rng));
    e.normalize();
    CQuaternion q;
    q.SetFromMatrix(FromEigenRotation(e.toRotationMatrix()));
    ExpectSameRotation(q, e, 1e-12);
  }
  // Half turns go through the diagonal branch.
  for (const Eigen::Vector3d& axis : {Eigen::Vector3d(1, 0, 0), Eigen::Vector3d(0, 1, 0), Eigen::Vector3d(0, 0, 1),
                                     Eigen::Vector3d(1, 1, 0).normalized()}) {
    // At a half turn w is 0, so x, y and z cannot be found by dividing by it.
    const Eigen::Quaterniond e(Eigen::AngleAxisd(kPi, axis));
    CQuaternion q;
    q.SetFromMatrix(FromEigenRotation(e.toRotationMatrix()));
    ExpectSameRotation(q, e, 1e-12);
  }
}

TEST(Quaternion, FromMatrixEdgeCases) {
  CQuaternion q;
  q.SetFromMatrix(CMat4x4::Identity);
  EXPECT_EQ(q.w, 1.0);
  EXPECT_EQ(q.x, 0.0);
  CMat4x4 halfTurn;
  halfTurn.SetRotationX(kPi);
  q.SetFromMatrix(halfTurn);
  // Turning by pi either way round x is the same rotation, so the sign is left open.
  EXPECT_EQ(std::abs(q.x), 1.0);
  EXPECT_EQ(q.w, 0.0);
}

TEST(Quaternion, DirectionRotationTakesItToZ) {
  CQuaternion q;
  q.SetFromDirection(1, 2, 3);
  const Eigen::Quaterniond e(q.w, q.x, q.y, q.z);
  // The row-vector matrix of q is the transpose of Eigen's, so d * M = R * d.
  const Eigen::Vector3d turned = e.toRotationMatrix() * Eigen::Vector3d(1, 2, 3).normalized();
  EXPECT_NEAR(turned.z(), 1.0, 1e-12);
  // The third row of its rotation, as SetOCSRotationAligned reads it.
  CMat4x4 aligned;
  // The direction passed is opposite to the one q was made from, yet the result has to equal the
  // matrix for (1, 2, 3).
  aligned.SetOCSRotationAligned(CVector(-1, -2, -3), q);
  CMat4x4 direct;
  direct.SetOCSRotation(CVector(1, 2, 3));
  EXPECT_TRUE(aligned.IsEqualTol(direct, 1e-12));
}

TEST(Quaternion, ProductIsHamiltonProductInReverseOrder) {
  const CQuaternion identity;
  const CQuaternion b(0.1, 0.2, 0.3, 0.9);
  const CQuaternion r = identity * b;
  EXPECT_EQ(r.x, b.x);
  EXPECT_EQ(r.w, b.w);
  const Eigen::Quaterniond ea(0.8, 0.1, -0.3, 0.5), eb(0.2, 0.7, 0.1, -0.4);
  const CQuaternion a(ea.x(), ea.y(), ea.z(), ea.w()), bb(eb.x(), eb.y(), eb.z(), eb.w());
  const CQuaternion p = a * bb;
  // a * b turns by a first and then by b, as row-vector matrices do, which Eigen writes as eb *
  // ea.
  const Eigen::Quaterniond ep = eb * ea;
  EXPECT_NEAR(p.x, ep.x(), 1e-15);
  EXPECT_NEAR(p.y, ep.y(), 1e-15);
  EXPECT_NEAR(p.z, ep.z(), 1e-15);
  EXPECT_NEAR(p.w, ep.w(), 1e-15);
}

TEST(Quaternion, SlerpEndsAndDegenerateAngles) {
  CQuaternion q1, q2, r;
  q1.SetFromEulerAngles(0, 0, 0.3);
  q2.SetFromEulerAngles(0, 0, 1.2);
  r.Slerp(q1, q2, 0);
  EXPECT_NEAR(r.z, q1.z, 1e-15);
  r.Slerp(q1, q2, 1);
  EXPECT_NEAR(r.z, q2.z, 1e-15);
  r.Slerp(q1, q2, 0.5);
  CQuaternion mid;
  // Both turns are about z, so half way is the plain mean, (0.3 + 1.2) / 2 = 0.75.
  mid.SetFromEulerAngles(0, 0, 0.75);
  EXPECT_NEAR(r.z, mid.z, 1e-12);
  EXPECT_NEAR(r.w, mid.w, 1e-12);
  r.Slerp(q1, q1, 0.4);
  EXPECT_EQ(r.z, q1.z);

  // Opposite quaternions and ones a hair apart make the sine vanish: no NaN comes out.
  CQuaternion opposite = q1;
  opposite.Negate();
  for (double t : {0.0, 0.25, 0.5, 1.0}) {
    r.Slerp(q1, opposite, t);
    EXPECT_FALSE(std::isnan(r.x) || std::isnan(r.w)) << t;
    // The opposite quaternion is the same rotation, so each step has to stay on q1 up to sign.
    EXPECT_NEAR(std::abs(r.Dot(q1)), 1.0, 1e-12) << t;
  }
  CQuaternion near = q1;
  near.w += 2e-8;
  r.Slerp(q1, near, 0.5);
  EXPECT_FALSE(std::isnan(r.w));
  // The second input is no longer of length 1. A plain average would have a squared length off by
  // about 2e-8, so the result has to be normalised.
  EXPECT_NEAR(r.Dot(r), 1.0, 1e-12);
}

TEST(Quaternion, ArchiveRecordIsFourDoubles) {
  CQuaternion q(0.5, -0.5, 0.25, 1);
  const std::vector<BYTE> bytes = StoreToBytes(q);
  // The record is x, y, z, w with nothing before or between them.
  EXPECT_EQ(bytes, BytesOf<double>({0.5, -0.5, 0.25, 1.0}));
  CQuaternion loaded;
  LoadFromBytes(loaded, bytes);
  EXPECT_EQ(loaded.z, 0.25);
}
