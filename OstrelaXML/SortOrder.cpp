#include "OstrelaXML/SortOrder.h"

#include <cmath>
#include <cstring>
#include <iterator>
#include <sstream>

#include "OstrelaXML/CurrentDocument.h"

namespace xml {

CSortOrder::CSortOrder(pugi::xml_node root) {
  pugi::xml_attribute sort = root.attribute("sort");
  if (!sort) return;
  std::string fields[3];
  std::istringstream in(sort.value());
  for (std::string& field : fields) std::getline(in, field, '/');
  m_element = fields[0];
  m_attribute = fields[1];
  m_numeric = fields[2] == "N";
}

bool CSortOrder::Less::operator()(const Value& a, const Value& b) const {
  return numeric ? a.number < b.number : std::strcmp(a.text, b.text) < 0;
}

bool CSortOrder::ValueOf(pugi::xml_node node, Value& value) const {
  pugi::xml_attribute attribute = node.attribute(m_attribute.c_str());
  if (!attribute) return false;
  value.text = attribute.value();
  if (m_numeric) value.number = ReadDouble(value.text);
  return !std::isnan(value.number);
}

CSortOrder::Leaders& CSortOrder::LeadersOf(pugi::xml_node parent) {
  auto [entry, added] = m_leaders.try_emplace(parent.internal_object(), Less{m_numeric});
  Leaders& leaders = entry->second;
  if (!added) return leaders;
  Value value;
  for (pugi::xml_node child : parent.children()) {
    if (ValueOf(child, value) && (leaders.empty() || leaders.key_comp()(leaders.rbegin()->first, value)))
      leaders.emplace_hint(leaders.end(), value, child);
  }
  return leaders;
}

pugi::xml_node CSortOrder::InsertCopy(pugi::xml_node parent, pugi::xml_node node) {
  Value value;
  bool ruled = !m_element.empty() && m_element == node.name() && ValueOf(node, value);
  auto indexed = m_leaders.find(parent.internal_object());
  if (!ruled && indexed == m_leaders.end()) return parent.append_copy(node);

  Leaders& leaders = ruled ? LeadersOf(parent) : indexed->second;
  auto next = ruled ? leaders.upper_bound(value) : leaders.end();
  pugi::xml_node copy = next == leaders.end() ? parent.append_copy(node) : parent.insert_copy_before(node, next->second);
  // Every child before the copy is at most the leader before it, so the copy leads unless it
  // equals that leader.
  Value copied;
  if (copy && ValueOf(copy, copied) && (next == leaders.begin() || leaders.key_comp()(std::prev(next)->first, copied)))
    leaders.emplace_hint(next, copied, copy);
  return copy;
}

}  // namespace xml
