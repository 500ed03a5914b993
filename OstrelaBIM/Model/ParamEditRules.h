#pragma once
// The checks and rewrites of the parameter page, apart from its windows: the name a parameter may
// take, and find and replace over a table's descriptions, names and expressions with the find
// dialog's match-case and whole-word options.
#include <vector>

#include "OstrelaBIM/Model/ParamTable.h"

namespace param_edit {

inline constexpr UINT kInvalidName = 13217, kDuplicateName = 13218, kReservedName = 13222;
// Operators, brackets and the space: no parameter name holds one.
inline constexpr const char* kForbiddenNameCharacters = "+-*/^()=<>!|&[] ";

// The messages an OK of the parameter dialog shows for the name, in order; empty when accepted.
// edited is the parameter being modified (null for a new one).
std::vector<UINT> CheckParamName(const CParamTable& table, const CString& name, const CItemParam* edited);

struct FindOptions {
  bool matchCase = false;
  bool wholeWord = false;
};
// Whole word: the whole text equals the find text; else it holds it; case ignored without match case.
bool CellMatches(const CString& cell, const CString& find, FindOptions options);
// The cell rewritten when it matches: whole word replaces all of it, match case every occurrence,
// else only the first occurrence found ignoring case.
bool ReplaceInCell(CString& cell, const CString& find, const CString& replacement, FindOptions options);

struct RefusedName {
  UINT message;
  CString name;  // the name the rewrite would have given
};
struct ReplaceResult {
  int firstRow = -1;                  // the row of the first rewritten cell
  int rewritten = 0;                  // cells rewritten
  std::vector<RefusedName> refused;   // the names left as they were, with why
};
// Replace (all: replace all) from the start row round the rows (the table's parameters in the
// order the page lists them), in each row the description, the name and the expression. A renamed parameter keeps its old name as previous name; a rewrite
// that would give a name CheckParamName refuses leaves that name and records why. The table is
// marked for recalculation in every case.
ReplaceResult ReplaceInTable(CParamTable& table, const std::vector<CItemParam*>& rows, int startRow, const CString& find, const CString& replacement,
                             FindOptions options, bool all);

}  // namespace param_edit
