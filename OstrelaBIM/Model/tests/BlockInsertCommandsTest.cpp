// The enable rules of the block insertion dialog's block list and category tree, by what the
// list and the tree hold.
#include <gtest/gtest.h>

#include "OstrelaBIM/Model/BlockInsertCommands.h"
#include "OstrelaBIM/Model/Category.h"

namespace {

using namespace block_insert;

// Modify needs exactly one selected block, and delete needs the third field, an unused block in
// the selection. Export needs any selection, while select all, the turns and refresh need only
// items in the list.
TEST(BlockInsertCommands, BlockListRules) {
  const UINT order[] = {kModify, kDelete, kRename, kSelectAll, kExportBlocks,
                        kTurnLeft, kTurnRight, kTiltUp, kTiltDown, kRefresh};
  const struct {
    const char* title;
    ListState list;
    const char* enabled;  // one letter per command in `order`: y, n, or - for the dialog's rule
  } cases[] = {
      {"an empty list", {0, 0, false}, "nn-nnnnnnn"},
      {"items, none selected", {3, 0, false}, "nn-ynyyyyy"},
      {"one selected, used", {3, 1, false}, "yn-yyyyyyy"},
      {"two selected, one unused", {3, 2, true}, "ny-yyyyyyy"},
      {"two selected, both used", {3, 2, false}, "nn-yyyyyyy"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // The strings are read by position, so each needs ten letters, one per entry of `order`.
    for (std::size_t i = 0; i < std::size(order); ++i) {
      const std::optional<bool> state = IsEnabled(order[i], c.list, {});
      // Rename gives no value at all, which differs from a plain no: the dialog must decide it.
      if (c.enabled[i] == '-') EXPECT_FALSE(state.has_value()) << order[i];
      else EXPECT_EQ(state, std::optional<bool>(c.enabled[i] == 'y')) << order[i];
    }
  }
}

TEST(BlockInsertCommands, CategoryRulesFollowTheStyleFlags) {
  using namespace category_flags;
  // Each protection flag switches off one command: no children stops a new category, and the
  // others stop rename, delete and export. Styles need only a selection, so with the four flags
  // set the row reads "nnnyn".
  const UINT order[] = {kNewCategory, kRenameCategory, kDeleteCategory, kCategoryStyles, kExportCategory};
  const struct {
    const char* title;
    CategoryState category;
    const char* enabled;
  } cases[] = {
      {"nothing selected", {false, 0}, "nnnnn"},
      {"a plain category", {true, 0}, "yyyyy"},
      {"no children", {true, kNoChildren}, "nyyyy"},
      {"all four protections", {true, kNoChildren | kNoRename | kNoDelete | kNoExport}, "nnnyn"},
      {"no move governs none of them", {true, kNoMove}, "yyyyy"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    for (std::size_t i = 0; i < std::size(order); ++i)
      EXPECT_EQ(IsEnabled(order[i], {}, c.category), std::optional<bool>(c.enabled[i] == 'y')) << order[i];
  }
}

TEST(BlockInsertCommands, TablesInMenuOrderWithTheirTurns) {
  ASSERT_EQ(BlockListCommands().size(), 10u);
  EXPECT_EQ(BlockListCommands()[0].id, kModify);
  EXPECT_STREQ(BlockListCommands()[0].menuText, "&Modificar...\tAlt+Intro");
  const struct {
    UINT id;
    int turn;
  } turns[] = {{kTurnLeft, 1}, {kTurnRight, 2}, {kTiltUp, 3}, {kTiltDown, 4}, {kRefresh, 0}};
  // The result is used without a null check, so these ids must be in the command tables. Refresh
  // is listed with turn 0, as it turns nothing.
  for (const auto& t : turns) EXPECT_EQ(FindCommand(t.id)->turnCode, t.turn) << t.id;
  // An id in neither table gives a null command and no enable state.
  EXPECT_EQ(FindCommand(1), nullptr);
  EXPECT_FALSE(IsEnabled(1, {}, {}).has_value());
}

}  // namespace
