#pragma once
// The order an update merge keeps under a target's "sort" rule (element name, attribute name and
// kind joined by "/"): a new element of that name goes before the first child of its parent whose
// attribute compares greater than its own, numerically for kind "N", byte by byte otherwise.
#include <pugixml.hpp>

#include <map>
#include <string>
#include <unordered_map>

namespace xml {

class CSortOrder {
 public:
  // Reads the rule from the "sort" attribute of the target's document element.
  explicit CSortOrder(pugi::xml_node root);

  // Adds a copy of node below parent, where the rule puts it or else last; gives the copy.
  pugi::xml_node InsertCopy(pugi::xml_node parent, pugi::xml_node node);

 private:
  struct Value {
    double number = 0;
    const char* text = "";
  };
  struct Less {
    bool numeric;
    bool operator()(const Value& a, const Value& b) const;
  };
  // The children of one parent that hold a greater value than every child before them, by value.
  // The first child greater than a value is the first of these greater than it, so they answer
  // the rule with a search instead of a walk over every child.
  using Leaders = std::map<Value, pugi::xml_node, Less>;

  // The node's sort value; false when it has none (no attribute, or a number that is NaN, which
  // never compares greater).
  bool ValueOf(pugi::xml_node node, Value& value) const;
  Leaders& LeadersOf(pugi::xml_node parent);

  std::string m_element;
  std::string m_attribute;
  bool m_numeric = false;
  std::unordered_map<pugi::xml_node_struct*, Leaders> m_leaders;  // made at a parent's first insertion
};

}  // namespace xml
