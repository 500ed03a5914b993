// The pixel format choice against the platform's formats, with the multisample probe as a stand-in.
#include <gtest/gtest.h>

#include <list>
#include <string>

#include "TempConfigHome.h"

#include "OstrelaBIM/Render/GlCapabilities.h"
#include "OstrelaBIM/Render/PixelFormatChoice.h"
#include "Platform/Core/Profile.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// Checks how SetupPixelFormat picks a format from two profile settings and the result of a
// multisample probe. The choice is kept in the process-wide GlCapabilities(), and a later call
// that finds an index there sets it again without choosing. That is why SetUp, and each case that
// needs a fresh choice, resets the capabilities first. The remaining tests take the helpers one by
// one: rating and candidates, extension names and attribute lists.
class PixelFormatChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    GlCapabilities() = CGlCapabilities{};
    // The tests use the number of formats as the index of the last one, which needs at least one
    // format.
    ASSERT_FALSE(kv::gl::PixelFormats().empty());
  }
  void SetSettings(int multisample, int accelerated) {
    m_profile.WriteProfileInt("Settings\\OpenGL", "Multisample", multisample);
    m_profile.WriteProfileInt("Settings\\OpenGL", "Accelerated", accelerated);
  }

  CTempConfigHome m_home;
  kv::Profile m_profile{"Ostrela", "OstrelaBIM"};
};

// A driver offering a multisampled format (the last one), or none.
MultisampleProbe Probe(bool offers, int* calls = nullptr) {
  // Both values are captured by copy because the probe outlives this call; the counter behind
  // calls must live as long as the probe.
  return [offers, calls](PIXELFORMATDESCRIPTOR& descriptor) {
    if (calls) ++*calls;
    if (!offers) return false;
    // Format numbers start at 1, so the size is itself the last valid number.
    const int index = int(kv::gl::PixelFormats().size());
    DescribePixelFormat(nullptr, index, sizeof descriptor, &descriptor);
    // A successful probe reports in two places, the descriptor and this index, before it returns
    // true.
    GlCapabilities().PixelFormatIndex = index;
    return true;
  };
}

TEST_F(PixelFormatChoice, MultisampleAndAcceleratedSettings) {
  CImageDC screen(8, 8);
  int basicAccelerated = 0, basicSoftware = 0;
  PIXELFORMATDESCRIPTOR descriptor{};
  // The expected indices come from the chooser itself, once accelerated and once software, so the
  // table below does not depend on the platform's list of formats.
  ChooseBasicPixelFormat(screen, basicAccelerated, descriptor, 1);
  ChooseBasicPixelFormat(screen, basicSoftware, descriptor, 0);
  const int multisampled = int(kv::gl::PixelFormats().size());
  struct Case {
    int multisample, accelerated;
    bool driverOffers;
    int expected;
  };
  // The multisampled format wins only with both settings on and a driver that offers it. In the
  // third row Accelerated 0 overrules Multisample 1 and the software format is taken.
  const Case cases[] = {
      {1, 1, true, multisampled},    {0, 1, true, basicAccelerated}, {1, 0, true, basicSoftware},
      {0, 0, true, basicSoftware},   {1, 1, false, basicAccelerated}, {1, 0, false, basicSoftware},
  };
  // A device context keeps its format for life: each case has a view of its own.
  std::list<CImageDC> views;
  for (const Case& c : cases) {
    // Without the reset the first case's index would be reused for all the others.
    GlCapabilities() = CGlCapabilities{};
    SetSettings(c.multisample, c.accelerated);
    // A list never moves its elements, so the references stay valid as it grows and no device
    // context has to be copied.
    CImageDC& view = views.emplace_back(8, 8);
    ASSERT_EQ(SetupPixelFormat(view, m_profile, Probe(c.driverOffers)), 1);
    const std::string name = "Multisample " + std::to_string(c.multisample) + ", Accelerated " +
                             std::to_string(c.accelerated) + (c.driverOffers ? ", offered" : ", not offered");
    EXPECT_EQ(GlCapabilities().PixelFormatIndex, c.expected) << name;
    EXPECT_EQ(GetPixelFormat(view), c.expected) << name;
    // The probe's finding is kept even when the settings pass it over.
    EXPECT_EQ(GlCapabilities().MultisampleFound, c.driverOffers) << name;
  }
}

TEST_F(PixelFormatChoice, SecondViewSetsTheSameIndexWithoutProbing) {
  SetSettings(1, 1);
  int probes = 0;
  CImageDC first(8, 8), second(8, 8);
  ASSERT_EQ(SetupPixelFormat(first, m_profile, Probe(true, &probes)), 1);
  // A copy, since the second call works on the same global object and could change it.
  const CGlCapabilities chosen = GlCapabilities();
  // This probe would offer nothing, so an unchanged result and a count of 1 show that it was not
  // asked.
  ASSERT_EQ(SetupPixelFormat(second, m_profile, Probe(false, &probes)), 1);
  EXPECT_EQ(probes, 1);
  EXPECT_EQ(GetPixelFormat(second), chosen.PixelFormatIndex);
  EXPECT_EQ(GlCapabilities().MultisampleFound, chosen.MultisampleFound);
  EXPECT_EQ(GlCapabilities().HardwareAccelerated, chosen.HardwareAccelerated);
}

TEST_F(PixelFormatChoice, RefusedFormatIsShownAndFails) {
  SetSettings(0, 1);
  CImageDC view(8, 8);
  // Fixes the view to the last format. The index 1 preset below skips the choice, and setting it
  // on a device context that already has another format is refused.
  ASSERT_TRUE(SetPixelFormat(view, int(kv::gl::PixelFormats().size()), nullptr));
  GlCapabilities().PixelFormatIndex = 1;
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);
  EXPECT_EQ(SetupPixelFormat(view, m_profile, Probe(false)), 0);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].caption, "SetPixelFormat(1).");
}

TEST_F(PixelFormatChoice, SoftwareRatingAndCandidates) {
  PIXELFORMATDESCRIPTOR d{};
  d.dwFlags = PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER | PFD_DRAW_TO_WINDOW | PFD_GENERIC_FORMAT;
  d.cDepthBits = 24;
  d.cStencilBits = 8;
  d.cColorBits = 24;
  // The sum is 1282. Depth is part of it, which is why the 32-bit variant further down rates
  // higher.
  EXPECT_EQ(RatePixelFormat(d), 1000 + 250 + 24 + 8);
  EXPECT_TRUE(ConsiderPixelFormat(d, 24));
  EXPECT_FALSE(ConsiderPixelFormat(d, 32));  // another colour depth than the screen's
  PIXELFORMATDESCRIPTOR gdi = d;
  // Each variant differs from the accepted descriptor in one flag, so that flag alone causes the
  // refusal.
  gdi.dwFlags |= PFD_SUPPORT_GDI;
  EXPECT_FALSE(ConsiderPixelFormat(gdi, 24));
  PIXELFORMATDESCRIPTOR accelerated = d;
  accelerated.dwFlags &= ~PFD_GENERIC_FORMAT;
  EXPECT_FALSE(ConsiderPixelFormat(accelerated, 24));
  // Equal ratings keep the lower format number.
  int best = 0;
  PIXELFORMATDESCRIPTOR kept{};
  // Zero in best means nothing is kept yet, so 3 is taken. Format 5 rates the same and changes
  // nothing; 7 wins with its deeper depth buffer.
  KeepBetterPixelFormat(3, d, best, kept);
  KeepBetterPixelFormat(5, d, best, kept);
  EXPECT_EQ(best, 3);
  PIXELFORMATDESCRIPTOR deeper = d;
  deeper.cDepthBits = 32;
  KeepBetterPixelFormat(7, deeper, best, kept);
  EXPECT_EQ(best, 7);
}

TEST_F(PixelFormatChoice, ExtensionNamesStandAlone) {
  struct Case {
    const char* list;
    bool found;
  };
  const char* name = "GL_EXT_stencil_wrap";
  // A plain substring search would accept the wrapX and XGL rows. The row with wrapX ahead of the
  // real name needs a search that goes on after a false hit.
  const Case cases[] = {
      {"GL_EXT_stencil_wrap", true},
      {"GL_ARB_a GL_EXT_stencil_wrap GL_ARB_b", true},
      {"GL_ARB_a GL_EXT_stencil_wrap", true},
      {"GL_EXT_stencil_wrapX", false},
      {"XGL_EXT_stencil_wrap", false},
      {"GL_EXT_stencil_wrapX GL_EXT_stencil_wrap", true},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ContainsExtension(c.list, name), c.found) << c.list;
  // glGetString can return null, for instance with no current context, so a null list counts as
  // empty.
  EXPECT_FALSE(ContainsExtension(nullptr, name));
}

TEST_F(PixelFormatChoice, AttributeQueryAndLists) {
  PIXELFORMATDESCRIPTOR d{};
  ASSERT_TRUE(DescribePixelFormat(nullptr, 1, sizeof d, &d));
  // Starts as a copy of the description, and the attribute query must agree with it on depth and
  // on the generic flag.
  PIXELFORMATDESCRIPTOR completed = d;
  ASSERT_TRUE(GetPixelFormatAttributesARB(nullptr, 1, completed));
  EXPECT_EQ(completed.cDepthBits, d.cDepthBits);
  EXPECT_EQ(completed.dwFlags & PFD_GENERIC_FORMAT, d.dwFlags & PFD_GENERIC_FORMAT);
  // A software renderer offers no fully accelerated multisampled format.
  std::vector<int> formats;
  const bool listed = ListMultisamplePixelFormats(nullptr, formats);
  // Only the agreement of result and list is required, so the test also passes where such formats
  // exist.
  EXPECT_EQ(listed, !formats.empty());
  const std::vector<int> attributes = MultisampleAttributes(2, true);
  // Counted from the end because the tail is fixed: the sample count, then the stereo key, its
  // value and two closing entries.
  EXPECT_EQ(attributes[attributes.size() - 4], WGL_STEREO_ARB);
  EXPECT_EQ(attributes[attributes.size() - 5], 2);
}

}  // namespace
