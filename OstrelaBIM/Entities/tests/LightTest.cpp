// The light: what it sets in GL (read back), intensity changes that skip equal values, its
// profile section, the reset on load, the spot light and its grip.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>

#include "../../Render/Primitives/tests/GlCapture.h"
#include "../../Render/tests/TempConfigHome.h"
#include "OstrelaBIM/Entities/Light.h"
#include "Platform/Core/Profile.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

// The array starts at -1 because GL leaves it untouched when a query fails, and because some
// parameters fill fewer than four values: a spot direction writes three, so the fourth stays -1.
std::array<GLfloat, 4> LightValue(GLenum light, GLenum parameter) {
  std::array<GLfloat, 4> value{-1, -1, -1, -1};
  glGetLightfv(light, parameter, value.data());
  return value;
}

class LightGl : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!EnsureGlContext()) GTEST_SKIP() << "no off-screen GL context";
  }
};

TEST_F(LightGl, FreshSceneLightReadsBack) {
  const CLight light;
  EXPECT_EQ(light.GetLightId(), GL_LIGHT0);
  // Whatever the camera, the position is a direction in eye coordinates.
  glMatrixMode(GL_MODELVIEW);
  // GL multiplies a light's position by the modelview matrix current when it is set. Under this
  // quarter turn (125, 150, 200, 0) would read back as (-150, 125, 200, 0) if Apply used the
  // caller's matrix; the translation has no effect on a direction, whose w is 0.
  glLoadIdentity();
  glRotated(90, 0, 0, 1);
  glTranslated(5, 6, 7);
  light.Apply(1);
  EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
  EXPECT_EQ(LightValue(GL_LIGHT0, GL_AMBIENT), (std::array<GLfloat, 4>{0, 0, 0, 1}));
  EXPECT_EQ(LightValue(GL_LIGHT0, GL_DIFFUSE), (std::array<GLfloat, 4>{0.9f, 0.9f, 0.9f, 1}));
  EXPECT_EQ(LightValue(GL_LIGHT0, GL_SPECULAR), (std::array<GLfloat, 4>{0.8f, 0.8f, 0.8f, 1}));
  EXPECT_EQ(LightValue(GL_LIGHT0, GL_POSITION), (std::array<GLfloat, 4>{125, 150, 200, 0}));
  light.Apply(0);
  EXPECT_FALSE(glIsEnabled(GL_LIGHT0));
  glLoadIdentity();
}

TEST_F(LightGl, EqualIntensitiesIssueNothing) {
  CLight light;
  light.Apply(1);
  const GLfloat elsewhere[4] = {0.25f, 0.25f, 0.25f, 1};
  // Changes GL behind the light's back: the light still holds 0.9, so setting 0.9 again must leave
  // this 0.25 in place.
  glLightfv(GL_LIGHT0, GL_DIFFUSE, elsewhere);
  light.SetDiffuse(0.9f);
  EXPECT_EQ(LightValue(GL_LIGHT0, GL_DIFFUSE)[0], 0.25f) << "the held value: no call";
  // Ambient and diffuse differ from the held 0 and 0.9 and so reach GL; the specular equals the
  // held 0.8.
  light.SetIntensities(0.1f, 0.5f, 0.8f);
  EXPECT_EQ(LightValue(GL_LIGHT0, GL_AMBIENT)[0], 0.1f);
  EXPECT_EQ(LightValue(GL_LIGHT0, GL_DIFFUSE)[0], 0.5f);
  EXPECT_FLOAT_EQ(light.m_specular, 0.8f);
}

TEST_F(LightGl, SpotLightOfThePointTool) {
  const CLight spot = CLight::CLightAt(CVector(1, 2, 3));
  EXPECT_EQ(spot.GetLightId(), GL_LIGHT1);
  EXPECT_EQ(spot.GetBox().m_min, CVector(1, 2, 3));
  glMatrixMode(GL_MODELVIEW);
  // The spot direction is turned by the modelview matrix when set, so the identity keeps the value
  // read back comparable.
  glLoadIdentity();
  spot.Apply(1);
  GLfloat cutOff = 0;
  glGetLightfv(GL_LIGHT1, GL_SPOT_CUTOFF, &cutOff);
  EXPECT_EQ(cutOff, 30);
  const auto direction = LightValue(GL_LIGHT1, GL_SPOT_DIRECTION);
  EXPECT_EQ(direction[2], -1);
  spot.Apply(0);
}

TEST(Light, ProfileRoundTrip) {
  const CTempConfigHome home;
  const kv::Profile profile{"Ostrela", "OstrelaBIM"};
  CLight fresh;
  // A missing section still counts as success.
  EXPECT_TRUE(fresh.LoadSettings(profile));
  EXPECT_FLOAT_EQ(fresh.m_diffuse, 0.9f) << "no section: the defaults stay";
  CLight saved;
  saved.m_ambient = 0.2f;
  saved.m_diffuse = 0.6f;
  saved.m_specular = 0.4f;
  saved.m_position = CVector(-1, 2, 30);
  ASSERT_TRUE(saved.SaveSettings(profile));
  std::vector<BYTE> bytes;
  ASSERT_TRUE(profile.GetProfileBinary("Settings\\Light0", "D", bytes));
  EXPECT_EQ(bytes.size(), 4u);
  CLight back;
  ASSERT_TRUE(back.LoadSettings(profile));
  EXPECT_FLOAT_EQ(back.m_ambient, 0.2f);
  EXPECT_FLOAT_EQ(back.m_diffuse, 0.6f);
  EXPECT_FLOAT_EQ(back.m_specular, 0.4f);
  EXPECT_EQ(back.m_position, CVector(-1, 2, 30));
  // A value of another length is ignored.
  ASSERT_TRUE(profile.WriteProfileBinary("Settings\\Light0", "A", std::vector<BYTE>(8, 0)));
  // Eight bytes were written where a value takes four, so the ambient keeps its default 0 instead
  // of the saved 0.2, while the diffuse is still read from the same section.
  CLight odd;
  odd.LoadSettings(profile);
  EXPECT_FLOAT_EQ(odd.m_ambient, 0.0f);
  EXPECT_FLOAT_EQ(odd.m_diffuse, 0.6f);
}

// The light's number comes back from the record, but neither the source's diffuse of 0.1 nor the
// target's earlier ambient of 0.7 survives: the values return to the defaults.
TEST(Light, LoadedRecordResetsTheValues) {
  CLight source;
  source.SetLightId(GL_LIGHT0 + 3);
  source.m_diffuse = 0.1f;
  source.m_position = CVector(1, 1, 1);
  const std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) { source.Serialize(ar); });
  CLight back;
  back.m_ambient = 0.7f;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  EXPECT_EQ(back.GetLightId(), GL_LIGHT0 + 3);
  EXPECT_FLOAT_EQ(back.m_ambient, 0.0f);
  EXPECT_FLOAT_EQ(back.m_diffuse, 0.9f);
  EXPECT_EQ(back.m_position, CVector(125, 150, 200));
  // GL guarantees eight lights, 0 to 7. The number 8 can be set and stored, and is refused on
  // loading.
  source.SetLightId(GL_LIGHT0 + 8);
  const std::vector<BYTE> ninth = kv::test::StoreBytes([&](CArchive& ar) { source.Serialize(ar); });
  EXPECT_THROW(kv::test::LoadBytes(ninth, [&](CArchive& ar) { back.Serialize(ar); }), CArchiveException);
}

TEST(Light, OnlyItsPositionIsAGrip) {
  CLight light = CLight::CLightAt(CVector(1, 2, 3));
  // A miss by 0.001 is already no hit: it returns 0 and the position stays.
  EXPECT_EQ(light.MovePoint(CVector(1, 2, 3.001), CVector(5, 5, 5)), 0);
  EXPECT_EQ(light.m_position, CVector(1, 2, 3));
  EXPECT_EQ(light.MovePoint(CVector(1, 2, 3), CVector(5, 5, 5)), 1);
  EXPECT_EQ(light.GetBox().m_max, CVector(5, 5, 5));
}

}  // namespace
