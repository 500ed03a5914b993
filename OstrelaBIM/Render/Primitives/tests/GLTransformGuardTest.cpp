// The transform guard: what it pushes on the model-view and attribute stacks and what is left
// after it.
#include <gtest/gtest.h>

#include <stdexcept>

#include "GlCapture.h"
#include "OstrelaBIM/Render/Primitives/GLTransformGuard.h"

namespace {

// Tests compare this with the depth taken in SetUp, not with a fixed number.
int StackDepth() {
  GLint depth = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
  return depth;
}

GLint FrontFace() {
  GLint face = 0;
  glGetIntegerv(GL_FRONT_FACE, &face);
  return face;
}

// GL stores matrices by column, so m.m[3] receives the translation and m.m[0] to m.m[2] the images
// of the local axes.
CMat4x4 ModelView() {
  CMat4x4 m;
  glGetDoublev(GL_MODELVIEW_MATRIX, &m.m[0][0]);
  return m;
}

class GLTransformGuard : public ::testing::Test {
 protected:
  // Starting from the identity makes the matrix read inside a scope the guard's own, and the known
  // front face makes a turn visible. The depth is read last, as the level to return to.
  void SetUp() override {
    ASSERT_TRUE(EnsureGlContext());
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glFrontFace(GL_CCW);
    depth = StackDepth();
  }
  int depth = 0;
};

// The offsets of 5e-9 lie within the guard's tolerance. The guards are named so that all five live
// until the block ends: one push by one of them would show in the depth inside, and a pop without
// a push in the depth after it.
TEST_F(GLTransformGuard, CommonCasesPushNothing) {
  const CMat4x4 identity;
  CMat4x4 nearIdentity;
  nearIdentity.m[3][0] = 5e-9;
  {
    const auto none = CGLTransformGuard::InitFromMatrix(nullptr);
    const auto same = CGLTransformGuard::InitFromMatrix(&identity);
    const auto close = CGLTransformGuard::InitFromMatrix(&nearIdentity);
    const auto up = CGLTransformGuard::InitFromNormal(CVector(0, 0, 1.000000005));
    const auto level0 = CGLTransformGuard::InitFromNormalAt(CVector(0, 0, 1), 5e-9);
    EXPECT_EQ(StackDepth(), depth);
  }
  EXPECT_EQ(StackDepth(), depth);
}

// Scaling x by -1 gives a determinant of -1, which reverses the winding of what is drawn, so the
// front face has to become GL_CW. The scale by 2 has a positive determinant and must leave it
// alone.
TEST_F(GLTransformGuard, MirrorTurnsTheFrontFaceForTheScope) {
  CMat4x4 mirror;
  mirror.m[0][0] = -1;
  {
    const auto guard = CGLTransformGuard::InitFromMatrix(&mirror);
    EXPECT_EQ(StackDepth(), depth + 1);
    EXPECT_EQ(FrontFace(), GL_CW);
    EXPECT_NEAR(ModelView().m[0][0], -1, 1e-12);
  }
  EXPECT_EQ(FrontFace(), GL_CCW);
  EXPECT_EQ(StackDepth(), depth);
  CMat4x4 scale;
  scale.m[1][1] = 2;
  {
    const auto guard = CGLTransformGuard::InitFromMatrix(&scale);
    EXPECT_EQ(FrontFace(), GL_CCW);
  }
}

TEST_F(GLTransformGuard, NormalsAndElevations) {
  struct Case {
    const char* name;
    CVector normal;
    double elevation;
    CVector origin;  // where local (0, 0, 0) lands
    CVector localZ;  // where the local Z axis points
  };
  // The elevation is measured along the normal: (1, 0, 0) at 3 puts the origin at (3, 0, 0). A
  // null normal counts as straight up, so an elevation of 2 gives (0, 0, 2). The downward plane
  // has no elevation but still needs its rotation, hence one level pushed in every case.
  const Case cases[] = {
      {"downward plane", CVector(0, 0, -1), 0, CVector(0, 0, 0), CVector(0, 0, -1)},
      {"null normal at 2: the translation alone", CVector(0, 0, 0), 2, CVector(0, 0, 2), CVector(0, 0, 1)},
      {"horizontal at 0.5: the translation alone", CVector(0, 0, 1), 0.5, CVector(0, 0, 0.5), CVector(0, 0, 1)},
      {"vertical plane at 3, along its normal", CVector(1, 0, 0), 3, CVector(3, 0, 0), CVector(1, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      const auto guard = CGLTransformGuard::InitFromNormalAt(c.normal, c.elevation);
      EXPECT_EQ(StackDepth(), depth + 1);
      const CMat4x4 m = ModelView();
      EXPECT_NEAR(m.m[3][0], c.origin.x, 1e-12);
      EXPECT_NEAR(m.m[3][1], c.origin.y, 1e-12);
      EXPECT_NEAR(m.m[3][2], c.origin.z, 1e-12);
      // Row 2 is where the local Z axis lands, compared one component at a time.
      EXPECT_NEAR(m.m[2][0], c.localZ.x, 1e-12);
      EXPECT_NEAR(m.m[2][1], c.localZ.y, 1e-12);
      EXPECT_NEAR(m.m[2][2], c.localZ.z, 1e-12);
    }
    EXPECT_EQ(StackDepth(), depth);
  }
  {
    const auto guard = CGLTransformGuard::InitFromNormal(CVector(0, 0, -1));
    EXPECT_EQ(StackDepth(), depth + 1);
  }
  EXPECT_EQ(StackDepth(), depth);
}

// Unwinding destroys the guard before the handler is entered, so both checks see the state after
// its destructor. The mirror is along z this time, so the front face has something to restore as
// well as the matrix.
TEST_F(GLTransformGuard, AnExceptionInsideStillPops) {
  CMat4x4 mirror;
  mirror.m[2][2] = -1;
  try {
    const auto guard = CGLTransformGuard::InitFromMatrix(&mirror);
    throw std::runtime_error("drawing failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(StackDepth(), depth);
  EXPECT_EQ(FrontFace(), GL_CCW);
}

}  // namespace
