// The parameter page's rules apart from its windows: names refused with their messages, matching
// and replacing with and without match case and whole word, and renames that keep the old name.
#include <gtest/gtest.h>

#include "OstrelaBIM/Model/tests/ParamTestSupport.h"

#include "OstrelaBIM/Model/ParamEditRules.h"

namespace {

using namespace param_edit;


TEST(ParamEditRules, NamesAndTheirMessages) {
  // "a[b" is put in the table although it is not a valid name, so that the last case can break two
  // rules at once.
  CParamTable table = ParamTableOf({{"ancho", "1"}, {"a[b", "2"}});
  // The edited parameter is passed as a pointer to the table's own item, which lets its name match
  // itself without counting as a duplicate.
  const CItemParam* ancho = table.FindParam("ancho");
  const struct {
    const char* name;
    const CItemParam* edited;
    std::vector<UINT> messages;
  } cases[] = {
      {"alto", nullptr, {}},
      {"ancho", ancho, {}},  // modified without changing its name
      {"ancho", nullptr, {kDuplicateName}},
      {"i", nullptr, {kReservedName}},
      {"", nullptr, {kInvalidName}},
      {"dos palabras", nullptr, {kInvalidName}},
      {"a-b", nullptr, {kInvalidName}},
      {"a[b", nullptr, {kDuplicateName, kInvalidName}},  // both, in that order
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CheckParamName(table, c.name, c.edited), c.messages);
  }
}

TEST(ParamEditRules, MatchingAndReplacingACell) {
  const struct {
    const char* cell;
    const char* find;
    // The first flag is match case, the second whole word. Whole word means the whole cell:
    // "ancho" does not match "ancho+1" but matches "Ancho" while case is ignored. With match case
    // on, every occurrence is replaced; with it off, only the first.
    FindOptions options;
    bool matches;
    const char* replaced;
  } cases[] = {
      {"ab ab", "AB", {false, false}, true, "x ab"},  // only the first, ignoring case
      {"ab ab", "ab", {true, false}, true, "x x"},    // every occurrence
      {"ab ab", "AB", {true, false}, false, "ab ab"},
      {"ancho+1", "ancho", {false, true}, false, "ancho+1"},
      {"ancho+1", "ancho", {false, false}, true, "x+1"},
      {"Ancho", "ancho", {false, true}, true, "x"},
      {"Ancho", "ancho", {true, true}, false, "Ancho"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(CString(c.cell) + " / " + c.find);
    EXPECT_EQ(CellMatches(c.cell, c.find, c.options), c.matches);
    CString cell = c.cell;
    // The result must agree with CellMatches, and a cell that does not match must come back
    // unchanged.
    EXPECT_EQ(ReplaceInCell(cell, c.find, "x", c.options), c.matches);
    EXPECT_EQ(cell, c.replaced);
  }
}

// The pointers are borrowed from the table, which must outlive the list. A position in this list
// is what ReplaceInTable takes as its start and returns as firstRow.
std::vector<CItemParam*> Rows(const CParamTable& table) {
  std::vector<CItemParam*> rows;
  for (int i = 0; i < table.GetCount(); ++i) rows.push_back(table.GetAt(i));
  return rows;
}

TEST(ParamEditRules, ReplacingInATable) {
  CParamTable table = ParamTableOf({{"ancho", "2"}, {"alto", "ancho*2"}, {"fondo", "1"}});
  table.GetAt(2)->description = "ancho del fondo";
  // Row 0 is named "ancho" but lies before the start. In row 1 the name "alto" does not match, so
  // the expression is the first cell rewritten.
  ReplaceResult one = ReplaceInTable(table, Rows(table), 1, "ancho", "largo", {true, false}, false);
  EXPECT_EQ(one.firstRow, 1) << "the search starts at the selected row";
  EXPECT_EQ(table.GetAt(1)->expression, "largo*2");
  EXPECT_EQ(table.GetAt(0)->name, "ancho") << "replace stops at the first rewritten cell";
  EXPECT_TRUE(table.NeedsRecalculation());

  ReplaceResult every = ReplaceInTable(table, Rows(table), 0, "ancho", "largo", {true, false}, true);
  // Two cells are left to rewrite, the name in row 0 and the description in row 2; the expression
  // in row 1 already reads "largo*2".
  EXPECT_EQ(every.rewritten, 2);
  EXPECT_EQ(table.GetAt(0)->name, "largo");
  EXPECT_EQ(table.GetAt(0)->previousName, "ancho") << "a rename keeps the old name";
  EXPECT_EQ(table.GetAt(2)->description, "largo del fondo");
  EXPECT_TRUE(table.GetAt(2)->previousName.IsEmpty()) << "a description leaves the previous name";

  CParamTable clash = ParamTableOf({{"a", "1"}, {"b", "2"}, {"c", "3"}});
  const struct {
    const char* find;
    const char* replacement;
    // In turn: a name already in the table, a reserved one, one with a character that is not
    // allowed, and an empty one.
    UINT message;
  } refused[] = {{"a", "b", kDuplicateName}, {"a", "i", kReservedName}, {"a", "a+", kInvalidName}, {"a", "", kInvalidName}};
  for (const auto& r : refused) {
    SCOPED_TRACE(r.replacement);
    // Whole word limits the match to the cell that is exactly "a". As each refusal leaves the name
    // alone, one table serves all four cases.
    const ReplaceResult result = ReplaceInTable(clash, Rows(clash), 0, r.find, r.replacement, {true, true}, true);
    EXPECT_EQ(clash.GetAt(0)->name, "a") << "the name is left as it was";
    // Fatal, because front() below may not be called on an empty list.
    ASSERT_FALSE(result.refused.empty());
    EXPECT_EQ(result.refused.front().message, r.message);
    EXPECT_EQ(result.refused.front().name, r.replacement) << "the name the message names";
  }
  EXPECT_EQ(ReplaceInTable(clash, Rows(clash), 0, "", "x", {}, true).rewritten, 0) << "an empty find text rewrites nothing";

  // The rows go in the list's order, not the table's: the first listed match is the one rewritten.
  CParamTable listed = ParamTableOf({{"a", "ancho"}, {"b", "ancho"}});
  std::vector<CItemParam*> reversed = Rows(listed);
  // Parameter b now stands first in the list, though it is at index 1 in the table. The expected
  // firstRow of 0 is therefore a position in the list.
  std::swap(reversed[0], reversed[1]);
  EXPECT_EQ(ReplaceInTable(listed, reversed, 0, "ancho", "x", {true, false}, false).firstRow, 0);
  EXPECT_EQ(listed.GetAt(1)->expression, "x");
  EXPECT_EQ(listed.GetAt(0)->expression, "ancho");
}

}  // namespace
