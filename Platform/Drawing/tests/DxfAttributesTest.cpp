// What a plan says besides its geometry, read as ezdxf reads the same file: entity and layer
// colours (true colours, by block through the reference), frozen and off layers, characters
// outside Windows-1252 and the attributes of block references; and texts kept through our writer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "Platform/Drawing/DxfReader.h"
#include "Platform/Drawing/DxfWriter.h"
#include "Platform/Drawing/Explode.h"
#include "Platform/Drawing/tests/PlacedShapes.h"
#include "Platform/Drawing/tests/EzdxfAttributes.h"

namespace fs = std::filesystem;
using namespace kv::drawing;

namespace {

const std::string kScript = std::string(KV_TEST_DATA_DIR) + "/attributes.py";

fs::path Folder() { return kv::drawing::test::PlanFolder("kvdxfattr-"); }

using kv::drawing::test::PlacedShapes;

std::vector<ezdxf_attributes::Text> TextsOf(const std::vector<Entity>& shapes) {
  std::vector<ezdxf_attributes::Text> texts;
  for (const Entity& e : shapes)
    if (e.shape == Shape::Text) texts.push_back({e.points[0].x, e.points[0].y, e.height, e.text});
  return texts;
}

// The same texts at the same places, in any order.
void ExpectSameTexts(std::vector<ezdxf_attributes::Text> read, std::vector<ezdxf_attributes::Text> expected) {
  const auto order = [](const ezdxf_attributes::Text& a, const ezdxf_attributes::Text& b) {
    return std::tie(a.x, a.y, a.text) < std::tie(b.x, b.y, b.text);
  };
  std::sort(read.begin(), read.end(), order);
  std::sort(expected.begin(), expected.end(), order);
  ASSERT_EQ(read.size(), expected.size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i].text, expected[i].text);
    EXPECT_NEAR(read[i].x, expected[i].x, 1e-9);
    EXPECT_NEAR(read[i].y, expected[i].y, 1e-9);
    EXPECT_NEAR(read[i].height, expected[i].height, 1e-9);
  }
}

}  // namespace

TEST(DxfAttributes, ColoursLayerStatesCharactersAndAttributesAreReadAsEzdxfReadsThem) {
  if (!ezdxf_plans::Available()) GTEST_SKIP() << "python3-ezdxf is not installed";
  for (const char* version : {"R12", "R2000", "R2007", "R2018"}) {
    SCOPED_TRACE(version);
    const ezdxf_attributes::Plan plan = ezdxf_attributes::Write(kScript, version, Folder());
    ASSERT_FALSE(plan.lines.empty());
    Drawing drawing;
    const ReadResult read = ReadDxfFile(plan.path.string(), drawing);
    ASSERT_TRUE(read.ok) << read.message;

    ASSERT_EQ(drawing.layers.size(), plan.layers.size());
    for (const Layer& layer : drawing.layers) {
      SCOPED_TRACE(layer.name);
      const ezdxf_attributes::Layer* expected = plan.FindLayer(layer.name);
      ASSERT_TRUE(expected);
      EXPECT_EQ(layer.colour, expected->colour);
      EXPECT_EQ(layer.trueColour, expected->trueColour);
      EXPECT_EQ(layer.frozen, expected->frozen);
      EXPECT_EQ(layer.off, expected->off);
    }

    const std::vector<Entity> shapes = PlacedShapes(drawing);
    for (const ezdxf_attributes::Line& expected : plan.lines) {
      SCOPED_TRACE(expected.x);
      const auto line = std::find_if(shapes.begin(), shapes.end(), [&](const Entity& e) {
        return e.kind == "LINE" && std::fabs(e.points[0].x - expected.x) < 1e-9;
      });
      ASSERT_NE(line, shapes.end());
      EXPECT_EQ(line->colour, expected.colour);
      EXPECT_EQ(line->trueColour, expected.trueColour);
      // A block's layer "0" is its reference's once placed; ezdxf's placing keeps "0".
      if (expected.layer != "0") {
        EXPECT_EQ(line->layer, expected.layer);
      }
    }
    // The invisible attribute stays out; a block's attribute definitions are not lost entities.
    ExpectSameTexts(TextsOf(shapes), plan.texts);
    EXPECT_FALSE(drawing.unread.count("ATTRIB"));
    EXPECT_FALSE(drawing.unread.count("ATTDEF"));
  }
}

TEST(DxfAttributes, CharactersOutsideWindows1252ComeBackThroughOurWriter) {
  if (!ezdxf_plans::Available()) GTEST_SKIP() << "python3-ezdxf is not installed";
  for (const char* version : {"R12", "R2007"}) {
    SCOPED_TRACE(version);
    const ezdxf_attributes::Plan plan = ezdxf_attributes::Write(kScript, version, Folder());
    Drawing drawing;
    ASSERT_TRUE(ReadDxfFile(plan.path.string(), drawing).ok);
    CDxfWriter writer;
    for (const Entity& e : PlacedShapes(drawing))
      if (e.shape == Shape::Text) writer.AddText(e.text, e.points[0], e.height, e.angle, e.colour, e.layer);
    const fs::path written = Folder() / (std::string("written_") + version + ".dxf");
    ASSERT_TRUE(writer.Save(written.string()));
    // ezdxf reads in our file what it read in the plan, and so do we.
    const ezdxf_attributes::Plan back = ezdxf_attributes::Read(kScript, written);
    ExpectSameTexts(back.texts, plan.texts);
    Drawing again;
    ASSERT_TRUE(ReadDxfFile(written.string(), again).ok);
    ExpectSameTexts(TextsOf(PlacedShapes(again)), plan.texts);
  }
}

TEST(DxfAttributes, EscapesAndUtf8KeepEveryCharacter) {
  // Characters of Windows-1252 given as escapes become theirs (NUL excepted); others, in UTF-8 or
  // escaped, stay escapes (beyond the basic plane as two); malformed UTF-8 becomes '?'.
  const struct {
    const char* version;
    const char* raw;
    const char* expected;
  } cases[] = {
      {"AC1015", "\\U+00D8 \\U+2205 \\U+03a9 \\U+zz", "\xD8 \\U+2205 \\U+03a9 \\U+zz"},
      {"AC1015", "\\U+00b2 \\U+0000 \\U+00", "\xB2 \\U+0000 \\U+00"},
      {"AC1021", "\xC3\x98 \xE2\x88\x85 \xF0\x9F\x98\x80 \xFF \\U+00B2", "\xD8 \\U+2205 \\U+D83D\\U+DE00 ? \xB2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.raw);
    const std::string file = std::string("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\n") + c.version +
                             "\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nTEXT\n8\n0\n10\n0\n20\n0\n30\n0\n40\n1\n1\n" +
                             c.raw + "\n0\nMTEXT\n8\n0\n10\n0\n20\n0\n30\n0\n40\n1\n1\n" + c.raw +
                             "\n0\nENDSEC\n0\nEOF\n";
    Drawing drawing;
    ASSERT_TRUE(ReadDxf(file, drawing).ok);
    ASSERT_EQ(drawing.entities.size(), 2u);
    EXPECT_EQ(drawing.entities[0].text, c.expected);
    EXPECT_EQ(drawing.entities[1].text, c.expected) << "a multiline text keeps the escapes too";
  }
}
