/*
 * An object's place is settled by the pairs between its group 0 and the next, so Finished() speaks
 * of an object only once the following group 0 has come. The verdict starts as true inside a
 * paper-space block and can otherwise only turn true, by a group 67 or an owner. An owner is
 * looked up as its 330 arrives, so a block record counts only for objects after it.
 */
#include "Platform/Drawing/PaperSpace.h"

#include <cctype>
#include <cstdlib>

namespace kv::drawing {

namespace {

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// A layout's block: *Paper_Space, *Paper_Space0 ... ($PAPER_SPACE in R12), in any case.
bool IsPaperSpaceName(std::string_view name) {
  constexpr std::string_view kPaper = "PAPER_SPACE";
  // A sign and the 11 letters, 12 characters at least; what follows them is not looked at, so
  // *Paper_Space0 passes too.
  if (name.size() < kPaper.size() + 1 || (name[0] != '*' && name[0] != '$')) return false;
  for (std::size_t i = 0; i < kPaper.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(name[i + 1])) != kPaper[i]) return false;
  return true;
}

}  // namespace

void CPaperSpace::Finish() {
  if (m_object == "BLOCK_RECORD" && IsPaperSpaceName(m_name)) m_paperRecords.emplace(m_handle);
  if (m_object == "BLOCK") m_inPaperBlock = m_paper || IsPaperSpaceName(m_name);
  m_finished = m_paper;
}

void CPaperSpace::Group(int code, std::string_view value) {
  value = Trimmed(value);
  switch (code) {
    case 0:
      // Must come before the fields are overwritten: it judges the object just ended, and a
      // BLOCK's name is known only now.
      Finish();
      m_object = value;
      if (m_object == "ENDBLK") m_inPaperBlock = false;
      m_paper = m_inPaperBlock && m_object != "ENDBLK";
      m_name.clear();
      m_handle.clear();
      m_ownerSeen = false;
      m_applicationGroups = 0;
      break;
    case 2: m_name = value; break;
    case 5: m_handle = value; break;
    case 67: m_paper |= std::atoi(std::string(value).c_str()) == 1; break;
    case 102:
      if (value.starts_with('{')) ++m_applicationGroups;
      else if (value == "}" && m_applicationGroups > 0) --m_applicationGroups;
      break;
    case 330:
      // The owner is the first reference outside the application groups.
      if (m_applicationGroups > 0 || m_ownerSeen) break;
      m_ownerSeen = true;
      m_paper |= m_paperRecords.count(value) > 0;
      break;
    default: break;
  }
}

}  // namespace kv::drawing
