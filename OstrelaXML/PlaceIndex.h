#pragma once
// Where the nodes of an update merge's target stand. A node of the target and a node of the
// update stand at the same place when, level by level from depth 1 down to them, the names and
// the record keys (first attributes, by name and value) agree; at depth 0 the names alone. The
// index is built once per merge and follows its removals and additions, so finding the target
// node at an update node's place is one hash look-up.
#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace xml {

class CPlaceIndex {
 public:
  using Place = std::uint32_t;
  static constexpr Place kNoPlace = 0;    // no target node stands there
  static constexpr Place kDocument = 1;   // the scope of the document element: its name alone
  static constexpr Place kBelowRoot = 2;  // the scope of depth 1: the root's name takes no part

  explicit CPlaceIndex(const pugi::xml_document& target);

  // The scope in which the children of node, which stands at place, are found.
  static Place ChildScope(pugi::xml_node node, Place place);

  // The place of a node (of either document) within scope; kNoPlace when the target has none.
  Place Find(Place scope, pugi::xml_node node) const;
  // The first target node in document order at place, or none.
  pugi::xml_node First(Place place) const;

  // Takes the subtree of a target node, found within scope, out of the index before it is
  // removed from the target. Removals come before any addition, and each removes the first node
  // of its place.
  void Remove(pugi::xml_node node, Place scope);
  // Puts a subtree just added to the target within scope in the index.
  void Add(pugi::xml_node node, Place scope);

 private:
  // The nodes at one place, in document order from head on; those before head were removed.
  struct Nodes {
    std::vector<pugi::xml_node> nodes;
    std::size_t head = 0;
  };

  static std::string Key(Place scope, pugi::xml_node node);
  Place Intern(Place scope, pugi::xml_node node);
  // Visits the subtree of node in document order; visit(node, scope) gives the node's place.
  template <typename Visit>
  static void WalkSubtree(pugi::xml_node node, Place scope, Visit visit);

  std::unordered_map<std::string, Place> m_places;
  std::vector<Nodes> m_nodes;  // by place
};

}  // namespace xml
