// The document's tool table: the tools it makes, the current tool and what choosing one does,
// which tools may be chosen now, their names and categories, and the cursor glyphs.
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Document/tests/CommandTestSupport.h"
#include "Platform/Ui/Clipboard.h"

namespace {

using ToolTableTest = CommandTest;

TEST_F(ToolTableTest, ANewDocumentHasTheSelectionToolCurrentAndFiresNothing) {
  CAnsweringHost early;
  CIGDoc fresh;
  fresh.SetEventSink(&early);
  EXPECT_EQ(fresh.m_tools.size(), 53u);
  ASSERT_NE(fresh.GetCurrentTool(), nullptr);
  EXPECT_EQ(fresh.GetCurrentTool()->GetToolNumber(), 0);
  EXPECT_EQ(fresh.m_currentToolId, 0);
  EXPECT_EQ(fresh.m_lastRepeatableToolId, 0);
  EXPECT_TRUE(early.ids.empty());
  // Every tool answers to the number it was made with.
  for (const auto& [number, tool] : fresh.m_toolMap) EXPECT_EQ(tool->GetToolNumber(), number);
}

TEST_F(ToolTableTest, NamesComeFromTheStringsAndTheToolsWithoutOneAnswerEmpty) {
  const struct {
    int number;
    const char* name;
  } cases[] = {{0, "selección"}, {4, "línea"}, {20, "mover"}, {34, "Pegar"}, {97, "Vínculo externo"},
               {43, ""},         {60, ""},      {19, ""},      {89, ""},      {500, ""}};
  for (const auto& c : cases) EXPECT_EQ(doc.GetToolName(c.number), c.name) << c.number;
}

TEST_F(ToolTableTest, CategoriesFollowTheNumberRanges) {
  const struct {
    int number;
    int category;
  } cases[] = {{13, 0}, {97, 1}, {34, 2}, {19, -1}, {0, 0}, {3, 1}, {80, 1}, {20, 2}, {43, 0}, {60, 0}, {89, -1}};
  for (const auto& c : cases) EXPECT_EQ(doc.GetToolCategory(c.number), c.category) << c.number;
}

TEST_F(ToolTableTest, WhichToolsMayBeChosenNow) {
  EXPECT_FALSE(doc.CanSelectTool(97));
  EXPECT_FALSE(doc.CanSelectTool(43));
  EXPECT_TRUE(doc.CanSelectTool(89));  // no tool holds it, yet its range is always open
  EXPECT_TRUE(doc.CanSelectTool(3));
  EXPECT_FALSE(doc.CanSelectTool(20));
  EXPECT_FALSE(doc.CanSelectTool(13));
  EXPECT_FALSE(doc.CanSelectTool(35));
  EXPECT_FALSE(doc.CanSelectTool(-1));

  Select(1000, 0x8);
  EXPECT_TRUE(doc.CanSelectTool(20));
  EXPECT_TRUE(doc.CanSelectTool(13));
  // The editing tools follow their commands, which need a view: without one they stay closed.
  EXPECT_FALSE(doc.CanSelectTool(27));
}

TEST_F(ToolTableTest, PasteWaitsForTheIdleSelectionToolAndSomethingToPaste) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL text = GlobalAlloc(GMEM_MOVEABLE, 2);
  static_cast<char*>(GlobalLock(text))[0] = 'A';
  GlobalUnlock(text);
  SetClipboardData(CF_TEXT, text);
  CloseClipboard();
  EXPECT_TRUE(doc.CanSelectTool(34));
  EXPECT_TRUE(doc.CanExecuteCommand(57637, &view));

  doc.GetTool(0)->SetInputState(1);
  EXPECT_FALSE(doc.CanSelectTool(34));
  doc.GetTool(0)->SetInputState(0);

  doc.SetCurrentTool(4, 1);
  EXPECT_FALSE(doc.CanSelectTool(34));
  EXPECT_FALSE(doc.CanExecuteCommand(57637, &view));

  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();
  doc.SetCurrentTool(0, 1);
  EXPECT_FALSE(doc.CanSelectTool(34));
}

TEST_F(ToolTableTest, ChoosingAToolEndsTheCurrentOneStartsItAndCountsItsCommand) {
  CCommandItem* line = doc.m_commands.Find(33302);
  ASSERT_NE(line, nullptr);
  const int uses = line->uses;

  EXPECT_EQ(doc.SetCurrentTool(4, 1), 0);
  EXPECT_EQ(doc.GetCurrentTool()->GetToolNumber(), 4);
  EXPECT_EQ(line->uses, uses + 1);
  EXPECT_EQ(host.ids, (std::vector<DISPID>{host_event::kToolEnded, host_event::kToolStarting}));
  EXPECT_EQ(host.arguments[0], (std::vector<long>{0}));
  EXPECT_EQ(host.arguments[1], (std::vector<long>{4, 1}));
  EXPECT_EQ(doc.m_lastRepeatableToolId, 4);

  // The copy-properties tool never repeats; the selection tool counts no command.
  EXPECT_EQ(doc.SetCurrentTool(25, 1), 4);
  EXPECT_EQ(doc.m_lastRepeatableToolId, 4);
  const auto totalUses = [&] {
    int total = 0;
    for (int i = 0; i < doc.m_commands.GetCount(); ++i) total += doc.m_commands.GetAt(i)->uses;
    return total;
  };
  const int before = totalUses();
  EXPECT_EQ(doc.SetCurrentTool(0, 1), 25);
  EXPECT_EQ(totalUses(), before);

  // A tool the host made unrepeatable leaves the last one alone.
  doc.GetTool(5)->SetFlagState(kToolNotRepeatable, true);
  doc.SetCurrentTool(5, 1);
  EXPECT_EQ(doc.m_lastRepeatableToolId, 4);
}

TEST_F(ToolTableTest, ANumberWithoutAToolLeavesTheSelectionToolCurrent) {
  doc.SetCurrentTool(4, 1);
  EXPECT_EQ(doc.SetCurrentTool(19, 1), 4);
  ASSERT_NE(doc.GetCurrentTool(), nullptr);
  EXPECT_EQ(doc.GetCurrentTool()->GetToolNumber(), 0);
  EXPECT_EQ(doc.m_currentToolId, 0);
}

TEST_F(ToolTableTest, AHostRefusingTheStartHandsBackToTheSelectionTool) {
  host.answers[host_event::kToolStarting] = 0;
  doc.SetCurrentTool(4, 1);
  EXPECT_EQ(doc.GetCurrentTool()->GetToolNumber(), 0);
  // End of 0, start of 4 refused, end of 4, start of 0 refused, its end, and no further round.
  const DISPID end = host_event::kToolEnded, start = host_event::kToolStarting;
  EXPECT_EQ(host.ids, (std::vector<DISPID>{end, start, end, start, end}));
}

TEST_F(ToolTableTest, AHostNameLastsUntilTheModelIsEmptied) {
  EXPECT_TRUE(doc.SetToolName(4, "tubería"));
  EXPECT_EQ(doc.GetToolName(4), "tubería");
  EXPECT_FALSE(doc.SetToolName(19, "nada"));
  doc.ResetContents();
  EXPECT_EQ(doc.GetToolName(4), "línea");
}

TEST_F(ToolTableTest, DataAndKindLookUps) {
  EXPECT_TRUE(doc.SetToolData(14, 7));
  EXPECT_EQ(doc.GetTool(14)->GetToolData(), 7);
  EXPECT_FALSE(doc.SetToolData(19, 7));
  // The first tool in creation order wins: the line before the shortest line, the circle before
  // the cylinder.
  EXPECT_EQ(doc.FindToolByEntityKind(0x8)->GetToolNumber(), 4);
  EXPECT_EQ(doc.FindToolByEntityKind(0x20)->GetToolNumber(), 15);
  EXPECT_EQ(doc.FindToolByEntityKind(0x800000000)->GetToolNumber(), 97);
  EXPECT_EQ(doc.FindToolByEntityKind(0x3), nullptr);
  EXPECT_EQ(doc.GetToolCopyHandle(), 0);
}

TEST_F(ToolTableTest, TheUserToolAsksTheHost) {
  doc.SetToolData(60, 42);
  EXPECT_FALSE(doc.CanSelectTool(60));
  ASSERT_EQ(host.ids.back(), host_event::kCanSelectUserTool);
  EXPECT_EQ(host.arguments.back(), (std::vector<long>{42, 0}));
  host.answers[host_event::kCanSelectUserTool] = 1;
  EXPECT_TRUE(doc.CanSelectTool(60));
  host.answers[host_event::kCanSelectUserTool] = -3;
  EXPECT_FALSE(doc.CanSelectUserTool(42));
}

TEST(CursorGlyphsTest, TheToolTableTakesTheShippedStrip) {
  CursorGlyphs() = {};
  CIGDoc doc;
  // The last glyph is the background square: rows 2 to 13 light in columns 2 to 13.
  const CursorGlyph& square = CursorGlyphs()[10];
  EXPECT_EQ(square[0], 0);
  for (int word = 2; word <= 13; ++word) {
    const auto* bytes = reinterpret_cast<const BYTE*>(&square[std::size_t(word)]);
    EXPECT_EQ(bytes[0], 0x3F) << word;
    EXPECT_EQ(bytes[1], 0xFC) << word;
  }
}

TEST(CursorGlyphsTest, EachBandOfTheStripBecomesAGlyphBottomRowFirst) {
  std::vector<BYTE> bits(352);
  for (int row = 0; row < 16; ++row)
    for (int k = 0; k < 11; ++k) {
      bits[std::size_t(row * 22 + 2 * k)] = BYTE(k);
      bits[std::size_t(row * 22 + 2 * k + 1)] = BYTE(row);
    }
  LoadCursorGlyphs(bits);
  for (int k = 0; k < 11; ++k)
    for (int word = 0; word < 16; ++word) {
      const auto* bytes = reinterpret_cast<const BYTE*>(&CursorGlyphs()[std::size_t(k)][std::size_t(word)]);
      EXPECT_EQ(bytes[0], k);
      EXPECT_EQ(bytes[1], 15 - word);
    }
  // Bits of another size leave them as they were.
  const auto before = CursorGlyphs();
  LoadCursorGlyphs(std::vector<BYTE>(351, 0xFF));
  EXPECT_EQ(CursorGlyphs(), before);
}

}  // namespace
