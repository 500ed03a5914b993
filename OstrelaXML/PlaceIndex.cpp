#include "OstrelaXML/PlaceIndex.h"

#include <algorithm>
#include <utility>

namespace xml {
namespace {

// Whether a comes before b in document order; both stand at one place, so at one depth.
bool Precedes(pugi::xml_node a, pugi::xml_node b) {
  while (a.parent() != b.parent()) {
    a = a.parent();
    b = b.parent();
  }
  // Siblings: walk on from both at once; whichever walk meets the other node or the end decides.
  for (pugi::xml_node fromA = a, fromB = b;;) {
    fromA = fromA.next_sibling();
    if (fromA == b || !fromB) return true;
    fromB = fromB.next_sibling();
    if (fromB == a || !fromA) return false;
  }
}

}  // namespace

CPlaceIndex::CPlaceIndex(const pugi::xml_document& target) : m_nodes(kBelowRoot + 1) {
  for (pugi::xml_node top = target.first_child(); top; top = top.next_sibling()) {
    WalkSubtree(top, kDocument, [this](pugi::xml_node node, Place scope) {
      Place place = Intern(scope, node);
      m_nodes[place].nodes.push_back(node);
      return place;
    });
  }
}

template <typename Visit>
void CPlaceIndex::WalkSubtree(pugi::xml_node node, Place scope, Visit visit) {
  std::vector<std::pair<pugi::xml_node, Place>> pending{{node, scope}};
  while (!pending.empty()) {
    auto [current, within] = pending.back();
    pending.pop_back();
    Place childScope = ChildScope(current, visit(current, within));
    for (pugi::xml_node child = current.last_child(); child; child = child.previous_sibling())
      pending.emplace_back(child, childScope);
  }
}

CPlaceIndex::Place CPlaceIndex::ChildScope(pugi::xml_node node, Place place) {
  return node.parent().type() == pugi::node_document ? kBelowRoot : place;
}

std::string CPlaceIndex::Key(Place scope, pugi::xml_node node) {
  // Names and values hold no zero byte, so the parts cannot run into each other.
  std::string key(reinterpret_cast<const char*>(&scope), sizeof scope);
  key += node.name();
  key += '\0';
  pugi::xml_attribute first = node.first_attribute();
  if (scope != kDocument && first) {
    key += first.name();
    key += '\0';
    key += first.value();
  }
  return key;
}

CPlaceIndex::Place CPlaceIndex::Intern(Place scope, pugi::xml_node node) {
  auto [entry, added] = m_places.try_emplace(Key(scope, node), Place(m_nodes.size()));
  if (added) m_nodes.emplace_back();
  return entry->second;
}

CPlaceIndex::Place CPlaceIndex::Find(Place scope, pugi::xml_node node) const {
  if (scope == kNoPlace) return kNoPlace;
  auto found = m_places.find(Key(scope, node));
  return found == m_places.end() ? kNoPlace : found->second;
}

pugi::xml_node CPlaceIndex::First(Place place) const {
  const Nodes& at = m_nodes[place];
  return at.head < at.nodes.size() ? at.nodes[at.head] : pugi::xml_node();
}

void CPlaceIndex::Remove(pugi::xml_node node, Place scope) {
  WalkSubtree(node, scope, [this](pugi::xml_node removed, Place within) {
    Place place = Find(within, removed);
    Nodes& at = m_nodes[place];
    // Every node of the subtree of a place's first node is the first of its own place.
    if (at.head < at.nodes.size() && at.nodes[at.head] == removed) {
      ++at.head;
    } else {
      auto found = std::find(at.nodes.begin() + std::ptrdiff_t(at.head), at.nodes.end(), removed);
      if (found != at.nodes.end()) at.nodes.erase(found);
    }
    return place;
  });
}

void CPlaceIndex::Add(pugi::xml_node node, Place scope) {
  WalkSubtree(node, scope, [this](pugi::xml_node added, Place within) {
    Place place = Intern(within, added);
    Nodes& at = m_nodes[place];
    // Nothing is removed after the first addition, so beyond the first node the order no longer
    // matters: a new node only has to be placed first when it comes first.
    if (at.head == at.nodes.size() || !Precedes(added, at.nodes[at.head])) {
      at.nodes.push_back(added);
    } else if (at.head > 0) {
      at.nodes[--at.head] = added;
    } else {
      at.nodes.insert(at.nodes.begin(), added);
    }
    return place;
  });
}

}  // namespace xml
