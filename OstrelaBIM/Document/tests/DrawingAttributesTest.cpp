// A plan's colours, layer states, characters and block attributes brought into the model through
// the drawing import and ImportToLayer, as ezdxf reads the same file: each entity's own colour (not
// the colour of new entities), true colours as the nearest colour of the palette, frozen and off
// layers hidden with their entities kept, and the texts of references' attributes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Document/tests/EzdxfPlanTest.h"
#include "OstrelaBIM/Entities/Text.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Model/Layer.h"
#include "Platform/Drawing/tests/EzdxfAttributes.h"
#include "Platform/Ui/MessageBox.h"

namespace fs = std::filesystem;

namespace {

const std::string kScript = std::string(KV_SOURCE_DIR) + "/Platform/Drawing/tests/data/attributes.py";
// Index 256 is BYLAYER in the DXF colour numbers. ExpectColour asks for it whenever the index read
// is outside 1 to 255, so 0 (BYBLOCK) is expected as by layer too.
constexpr short kByLayer = 256;

// The palette's colour of the index is close to the true colour (each channel within 20).
bool Near(const CColorTable& table, short index, int rgb) {
  // COLORREF keeps red in its low byte while rgb is packed as 0xRRGGBB, so the two can't be
  // compared whole and each channel is taken out on its own. For 0xFF8000 the channels are 255,
  // 128 and 0, and a palette entry of 255, 127, 0 passes.
  const COLORREF c = table.GetRGB(index);
  return std::abs(GetRValue(c) - (rgb >> 16 & 0xFF)) <= 20 && std::abs(GetGValue(c) - (rgb >> 8 & 0xFF)) <= 20 &&
         std::abs(GetBValue(c) - (rgb & 0xFF)) <= 20;
}

// The model's colour for ezdxf's colour and true colour.
void ExpectColour(const CColorTable& table, short colour, int expected, int rgb) {
  // A negative rgb means the entity has no true colour, and then the index must match exactly.
  // With a true colour the index that came with it is ignored, since the model picks the palette
  // entry itself.
  if (rgb >= 0) EXPECT_TRUE(Near(table, colour, rgb)) << colour << " for " << std::hex << rgb;
  else EXPECT_EQ(colour, expected >= 1 && expected <= 255 ? expected : kByLayer);
}

class DrawingAttributes : public EzdxfPlanTest {
 protected:
  void SetUp() override {
    EzdxfPlanTest::SetUp();
    // A skip in the base SetUp only returns from that function, so this one has to stop by itself.
    if (IsSkipped()) return;
    // New entities of the model take another colour: the file's must stand.
    doc.m_newEntityColour = 33;
  }

  // An entity together with the layer it was visited in. Both pointers belong to doc.m_layers, so
  // a Placed must not be kept across the Reset that starts each version.
  struct Placed {
    const CLayer* layer;
    const CEntity* entity;
  };
  std::vector<Placed> All() const {
    std::vector<Placed> all;
    for (const CLayer* layer : doc.m_layers.GetLayersInOrder())
      layer->VisitEntities([&](const CEntity* e) {
        // Returning true keeps the visit going; false would end it at the first entity of the
        // layer.
        all.push_back({layer, e});
        return true;
      });
    return all;
  }
  // Lines are matched to the plan by the x of their first vertex alone, so each line of the plan
  // needs an x of its own. With two at the same x the first in layer order would be returned for
  // both.
  std::optional<Placed> LineAt(double x) const {
    for (const Placed& p : All())
      if (const auto* line = dynamic_cast<const CLine*>(p.entity)) {
        CVector a;
        if (line->GetVertex(0, a) && std::fabs(a.x - x) < 1e-9) return p;
      }
    return std::nullopt;
  }
  std::vector<std::pair<std::string, double>> Texts() const {
    std::vector<std::pair<std::string, double>> texts;
    for (const Placed& p : All())
      if (const auto* text = dynamic_cast<const CText*>(p.entity))
        texts.emplace_back(text->GetText().GetString(), text->GetInsertion().x);
    // The model gives its texts layer by layer and the plan in its own order, so both lists are
    // sorted before they are compared. Repeated texts stay in the list, so one missing or extra
    // copy still fails.
    std::sort(texts.begin(), texts.end());
    return texts;
  }
  static std::vector<std::pair<std::string, double>> TextsOf(const ezdxf_attributes::Plan& plan) {
    std::vector<std::pair<std::string, double>> texts;
    for (const ezdxf_attributes::Text& t : plan.texts) texts.emplace_back(t.text, t.x);
    std::sort(texts.begin(), texts.end());
    return texts;
  }

};

TEST_F(DrawingAttributes, ColoursLayerStatesCharactersAndAttributesComeInAsEzdxfReadsThem) {
  for (const char* version : {"R12", "R2000", "R2007", "R2018"}) {
    SCOPED_TRACE(version);
    // Without the reset LineAt could find a line left by the version before and pass on it.
    doc.m_layers.Reset();
    const ezdxf_attributes::Plan plan = ezdxf_attributes::Write(kScript, version, folder);
    // An empty list would let the loop over the lines pass without checking anything.
    ASSERT_FALSE(plan.lines.empty());
    kv::MessageBoxScript boxes;
    boxes.Answer(IDOK);
    EXPECT_TRUE(doc.Import(plan.path.c_str(), 2, nullptr));

    for (const ezdxf_attributes::Layer& expected : plan.layers) {
      if (expected.name == "0") continue;  // the model's own
      SCOPED_TRACE(expected.name);
      const CLayer* layer = doc.m_layers.FindLayerByName(expected.name.c_str());
      ASSERT_TRUE(layer);
      EXPECT_EQ(layer->IsVisible(0), !(expected.frozen || expected.off));
      ExpectColour(doc.m_colours, layer->GetColor(), expected.colour, expected.trueColour);
    }
    for (const ezdxf_attributes::Line& expected : plan.lines) {
      SCOPED_TRACE(expected.x);
      const std::optional<Placed> line = LineAt(expected.x);
      ASSERT_TRUE(line);
      ExpectColour(doc.m_colours, line->entity->GetColor(), expected.colour, expected.trueColour);
      EXPECT_FALSE(line->entity->IsHidden()) << "its layer is hidden, not the entity";
      // For lines on layer 0 the name of the layer they land in is not checked, only their colour
      // and that they are not hidden themselves.
      if (expected.layer != "0") {
        EXPECT_EQ(line->layer->GetName().GetString(), expected.layer);
      }
    }
    EXPECT_EQ(Texts(), TextsOf(plan));
  }
}

TEST_F(DrawingAttributes, IntoALayerTheEntitiesOfHiddenLayersComeInHiddenWithTheirColours) {
  for (const char* version : {"R12", "R2018"}) {
    SCOPED_TRACE(version);
    doc.m_layers.Reset();
    // The target is visible, so a line from a frozen or off layer can only stay hidden through its
    // own flag, which is the reverse of what the first test expects of Import.
    CLayer* target = doc.m_layers.CreateLayer("Plano", 7, layer_flags::kVisible);
    const ezdxf_attributes::Plan plan = ezdxf_attributes::Write(kScript, version, folder);
    kv::MessageBoxScript boxes;
    boxes.Answer(IDOK);
    ASSERT_TRUE(doc.ImportToLayer(plan.path.c_str(), target->GetHandle(), nullptr, nullptr, 0));
    for (const ezdxf_attributes::Line& expected : plan.lines) {
      SCOPED_TRACE(expected.x);
      const std::optional<Placed> line = LineAt(expected.x);
      ASSERT_TRUE(line);
      EXPECT_EQ(line->layer, target);
      // A line whose index is outside 1 to 255 is still expected as by layer here, although its
      // layer is now the target and not the one in the file.
      ExpectColour(doc.m_colours, line->entity->GetColor(), expected.colour, expected.trueColour);
      const ezdxf_attributes::Layer* layer = plan.FindLayer(expected.layer);
      ASSERT_TRUE(layer);
      EXPECT_EQ(line->entity->IsHidden(), layer->frozen || layer->off);
    }
    EXPECT_EQ(Texts(), TextsOf(plan));
  }
}

}  // namespace
