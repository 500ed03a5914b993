#pragma once
// Which objects of an exchange file lie in paper space (a layout's sheet, which no import takes):
// those whose group 67 is 1, those owned by a paper-space block record (*Paper_Space,
// *Paper_Space0 ...) and those of a paper-space block's definition, whatever their kind.
#include <set>
#include <string>
#include <string_view>

namespace kv::drawing {

class CPaperSpace {
 public:
  // Every pair of the file, in order, before the reader acts on it.
  void Group(int code, std::string_view value);
  // Whether the object the last group 0 ended lay in paper space.
  bool Finished() const { return m_finished; }

 private:
  void Finish();

  std::string m_object, m_name, m_handle;  // the object being read, its name (2) and handle (5)
  bool m_paper = false, m_ownerSeen = false, m_finished = false, m_inPaperBlock = false;
  int m_applicationGroups = 0;  // open 102 groups, whose 330 references are no owner
  std::set<std::string, std::less<>> m_paperRecords;  // handles of paper-space block records
};

}  // namespace kv::drawing
