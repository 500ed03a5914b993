// The context guard over two real off-screen contexts and one that cannot be made current.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "OstrelaBIM/Render/MakeCurrent.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Ui/MessageBox.h"

namespace {

using kv::gl::COffscreenContext;

// A context whose activation always fails with a fixed text. Its handle lets the tests below drive
// CMakeCurrent into its error path, where it has to show the message and still leave the earlier
// context current.
class CBrokenContext : public kv::gl::CRenderingContext {
 public:
  bool Activate() override { return false; }
  const char* Error() const override { return "the device is gone"; }
};

class MakeCurrentGuard : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_a.Create(8, 8)) << m_a.LastError();
    ASSERT_TRUE(m_b.Create(8, 8)) << m_b.LastError();
    // Each Create makes its own context current, which would leave m_b; the tests count on
    // starting from m_a.
    ASSERT_TRUE(wglMakeCurrent(nullptr, m_a.Handle()));
  }
  // Runs before the members are destroyed, so no context is current when they go.
  void TearDown() override { wglMakeCurrent(nullptr, nullptr); }

  COffscreenContext m_a, m_b;
  // Invented handles that are only compared, never drawn on; they show which device context came
  // with a switch.
  const HDC m_dcA = reinterpret_cast<HDC>(0x10), m_dcB = reinterpret_cast<HDC>(0x20);
};

TEST_F(MakeCurrentGuard, AlreadyCurrentChangesNothing) {
  ASSERT_TRUE(wglMakeCurrent(m_dcA, m_a.Handle()));
  {
    CMakeCurrent guard(m_dcB, m_a.Handle());
    EXPECT_EQ(wglGetCurrentContext(), m_a.Handle());
    EXPECT_EQ(wglGetCurrentDC(), m_dcA);  // not switched, so the device context stays
    // Moving to m_b inside the scope exposes a guard that restores without having switched: it
    // would bring m_a back.
    ASSERT_TRUE(wglMakeCurrent(m_dcB, m_b.Handle()));
  }
  // Nothing to restore: what the scope left current stays.
  EXPECT_EQ(wglGetCurrentContext(), m_b.Handle());
}

TEST_F(MakeCurrentGuard, NestedGuardsRestoreInReverse) {
  ASSERT_TRUE(wglMakeCurrent(m_dcA, m_a.Handle()));
  {
    CMakeCurrent outer(m_dcB, m_b.Handle());
    EXPECT_EQ(wglGetCurrentContext(), m_b.Handle());
    {
      CMakeCurrent inner(m_dcA, m_a.Handle());
      EXPECT_EQ(wglGetCurrentContext(), m_a.Handle());
    }
    EXPECT_EQ(wglGetCurrentContext(), m_b.Handle());
    // The device context comes back together with the rendering context.
    EXPECT_EQ(wglGetCurrentDC(), m_dcB);
  }
  EXPECT_EQ(wglGetCurrentContext(), m_a.Handle());
  EXPECT_EQ(wglGetCurrentDC(), m_dcA);
  // GL itself follows: the current context draws into its own buffer.
  EXPECT_NE(glGetString(GL_RENDERER), nullptr);
}

TEST_F(MakeCurrentGuard, NoContextBeforeLeavesTheNewOneCurrent) {
  ASSERT_TRUE(wglMakeCurrent(nullptr, nullptr));
  EXPECT_EQ(wglGetCurrentContext(), nullptr);
  { CMakeCurrent guard(m_dcB, m_b.Handle()); }
  // With nothing to return to, the destructor keeps m_b instead of clearing the current context.
  EXPECT_EQ(wglGetCurrentContext(), m_b.Handle());
}

TEST_F(MakeCurrentGuard, FailedSwitchIsShownAndStillRestores) {
  CBrokenContext broken;
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);
  {
    CMakeCurrent guard(m_dcB, broken.Handle());
    // The failed switch has not cost the caller the context it had.
    EXPECT_EQ(wglGetCurrentContext(), m_a.Handle());
  }
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].caption, "CMakeCurrent::CMakeCurrent()");
  EXPECT_EQ(boxes.Boxes()[0].text, "the device is gone");
  // The type also carries the button bits, so the icon is masked out before comparing.
  EXPECT_EQ(boxes.Boxes()[0].type & MB_ICONMASK, MB_ICONERROR);
  EXPECT_EQ(wglGetCurrentContext(), m_a.Handle());
}

TEST_F(MakeCurrentGuard, AFailureRepeatedEveryFrameIsShownOnce) {
  CBrokenContext broken;
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);
  bool shown = false;
  // A guard is made and destroyed in each round. The flag outlives them: the first failure sets
  // it, and rounds two and three find it set and stay silent.
  for (int frame = 0; frame < 3; ++frame) CMakeCurrent guard(m_dcB, broken.Handle(), &shown);
  EXPECT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_TRUE(shown);
}

TEST_F(MakeCurrentGuard, DestroyedContextIsNoLongerCurrent) {
  {
    COffscreenContext passing;
    ASSERT_TRUE(passing.Create(4, 4));
    EXPECT_EQ(wglGetCurrentContext(), passing.Handle());
  }
  // The destructor clears the current context, so no handle to a destroyed one is left behind.
  EXPECT_EQ(wglGetCurrentContext(), nullptr);
}

}  // namespace
