// The values several selected entities share: one that differs is marked, and the answer changes
// only what is not marked (an option left mixed changes nothing).
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/SelectionProperties.h"
#include "OstrelaBIM/Model/tests/ModelTestSupport.h"

namespace {

using Props = CSelectionProperties;

TEST(SelectionProperties, SharedValuesStayAndDifferingOnesAreMarked) {
  CTestKind a, b;
  a.SetColor(4);
  b.SetColor(4);
  a.SetTexture(3);
  b.SetTexture(9);
  a.SetTextureFactor(2);
  // The factors differ by 1e-10, below the 1e-8 tolerance, so they count as equal.
  b.SetTextureFactor(2 + 1e-10);
  a.AddFlags(entity_flags::kAlwaysSolid | entity_flags::kCastsNoShadow);
  b.AddFlags(entity_flags::kCastsNoShadow);
  a.SetTransparencyValue(30);
  b.SetTransparencyValue(40);
  const Props fields = CollectSelectionProperties({&a, &b});
  EXPECT_EQ(fields.colour, 4);
  // Textures 3 and 9 differ, and -1 is the mark for that; transparency has a separate flag,
  // transparencyMixed, instead.
  EXPECT_EQ(fields.texture, -1);
  EXPECT_FALSE(fields.factorMixed) << "within 1e-8";
  EXPECT_TRUE(fields.transparencyMixed);
  // An option has three outcomes: kMixed when the entities disagree (a alone has this flag), 1
  // when both have it, 0 when neither does.
  EXPECT_EQ(fields.options[Props::kAlwaysSolid], Props::kMixed);
  EXPECT_EQ(fields.options[Props::kCastsNoShadow], 1);
  EXPECT_EQ(fields.options[Props::kHighlightEdges], 0);
  EXPECT_EQ(fields.parametricCount, 0);
}

TEST(SelectionProperties, TheAnswerChangesOnlyWhatIsNotMarked) {
  struct Case {
    const char* what;
    void (*answer)(Props&);
    bool changed;
  };
  const Case cases[] = {
      {"nothing", [](Props&) {}, false},
      {"colour", [](Props& p) { p.colour = 5; }, true},
      {"colour mixed", [](Props& p) { p.colour = -1; }, false},
      {"option on", [](Props& p) { p.options[Props::kHighlightEdges] = 1; }, true},
      {"option mixed", [](Props& p) { p.options[Props::kAlwaysSolid] = Props::kMixed; }, false},
      {"texture mixed", [](Props& p) { p.texture = -1; }, false},
      {"texture", [](Props& p) { p.texture = 8; }, true},
      {"factor mixed", [](Props& p) { p.textureFactor = 7, p.factorMixed = true; }, false},
      {"transparency without transparent faces", [](Props& p) { p.transparency = 50; }, false},
      {"transparency with transparent faces", [](Props& p) {
         p.transparency = 50;
         // The value 50 is applied when this option is 1; in the case above, with the option left
         // as collected, the same 50 changes nothing.
         p.options[Props::kTransparentFaces] = 1;
       }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CTestKind entity;
    entity.SetColor(4);
    entity.SetTexture(3);
    entity.AddFlags(entity_flags::kAlwaysSolid);
    // The answer starts from the entity's own values, so an unedited one changes nothing, and a
    // fresh entity per case keeps one case's changes out of the next.
    Props answer = CollectSelectionProperties({&entity});
    c.answer(answer);
    EXPECT_EQ(ApplySelectionProperties(answer, entity), c.changed);
    // Holds for the kMixed case too: a mixed option must not clear the flag.
    EXPECT_TRUE(entity.TestFlags(entity_flags::kAlwaysSolid)) << "kept";
  }
}

}  // namespace
