/*
 * Decides which names a parameter may take and rewrites cells for find and replace. ReplaceInTable
 * passes the cells of each visited row to ReplaceInCell, which first asks CellMatches; a new name
 * is tried on a copy and must pass CheckParamName before it reaches the parameter. No message is
 * shown here: refusals go back to the caller as message numbers.
 */
#include "OstrelaBIM/Model/ParamEditRules.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace param_edit {

namespace {

std::string Lower(const CString& text) {
  std::string lower = text.GetString();
  // The cast keeps accented characters, negative where char is signed, within the range tolower
  // accepts. One byte gives one byte, so a position found in the lowered text also holds in the
  // original.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return lower;
}

// Where the find text first occurs in the cell under the options; -1 when nowhere.
int FirstOccurrence(const CString& cell, const CString& find, FindOptions options) {
  if (options.matchCase) return cell.Find(find);
  const std::size_t at = Lower(cell).find(Lower(find));
  return at == std::string::npos ? -1 : int(at);
}

}  // namespace

std::vector<UINT> CheckParamName(const CParamTable& table, const CString& name, const CItemParam* edited) {
  std::vector<UINT> messages;
  if (const CItemParam* holder = table.FindParam(name); holder && holder != edited) messages.push_back(kDuplicateName);
  if (name.IsEmpty() || name.FindOneOf(kForbiddenNameCharacters) >= 0) messages.push_back(kInvalidName);
  if (name == "i") messages.push_back(kReservedName);
  return messages;
}

bool CellMatches(const CString& cell, const CString& find, FindOptions options) {
  // An empty find text would otherwise occur in every cell.
  if (find.IsEmpty()) return false;
  if (options.wholeWord) return options.matchCase ? cell == find : cell.CompareNoCase(find) == 0;
  return FirstOccurrence(cell, find, options) >= 0;
}

bool ReplaceInCell(CString& cell, const CString& find, const CString& replacement, FindOptions options) {
  if (!CellMatches(cell, find, options)) return false;
  if (options.wholeWord) {
    cell = replacement;
  } else if (options.matchCase) {
    cell.Replace(find, replacement);
  } else {
    const int at = FirstOccurrence(cell, find, options);
    cell = cell.Left(at) + replacement + cell.Mid(at + find.GetLength());
  }
  return true;
}

ReplaceResult ReplaceInTable(CParamTable& table, const std::vector<CItemParam*>& rows, int startRow,
                             const CString& find, const CString& replacement, FindOptions options, bool all) {
  ReplaceResult result;
  const int count = int(rows.size());
  const int first = startRow >= 0 && startRow < count ? startRow : 0;
  for (int visited = 0; visited < count && !find.IsEmpty(); ++visited) {
    // Wraps past the last row: 5 rows from start row 3 are visited as 3, 4, 0, 1, 2.
    const int row = (first + visited) % count;
    CItemParam& param = *rows[std::size_t(row)];
    const int before = result.rewritten;
    // A single replace ends with one rewritten cell, so a hit in the description leaves the name
    // and expression alone. A refused name is not counted, and the search goes on to the
    // expression.
    const auto more = [&] { return all || result.rewritten == before; };
    if (ReplaceInCell(param.description, find, replacement, options)) ++result.rewritten;
    CString name = param.name;
    if (more() && ReplaceInCell(name, find, replacement, options)) {
      const std::vector<UINT> refused = CheckParamName(table, name, &param);
      if (refused.empty()) {
        param.previousName = param.name;
        param.name = name;
        ++result.rewritten;
      }
      for (const UINT message : refused) result.refused.push_back({message, name});
    }
    if (more() && ReplaceInCell(param.expression, find, replacement, options)) ++result.rewritten;
    if (result.rewritten == before) continue;
    if (result.firstRow < 0) result.firstRow = row;
    if (!all) break;
  }
  table.MarkForRecalculation();
  return result;
}

}  // namespace param_edit
