// The indexed update merge against its rules applied node by node, the slow way, on many small
// random files with repeated keys, keyless records, texts, marks, sort rules and foreign roots.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstdlib>
#include <cstring>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "OstrelaXML/UpdateMerge.h"

namespace {

// The document element is at depth 0 and its children at 1, because the count starts at -1 and the
// document node itself takes one step.
int Depth(pugi::xml_node node) {
  int depth = -1;
  for (pugi::xml_node up = node.parent(); up; up = up.parent()) ++depth;
  return depth;
}

// The key is the first attribute, name and value; later attributes never count, so k="1" x="2"
// matches k="1". Two nodes without attributes match, and so do two texts, whose names are empty.
// The document element at depth 0 is compared by name alone.
bool SameNameAndKey(pugi::xml_node a, pugi::xml_node b, int depth) {
  if (std::strcmp(a.name(), b.name()) != 0) return false;
  if (depth < 1) return true;
  pugi::xml_attribute x = a.first_attribute();
  pugi::xml_attribute y = b.first_attribute();
  if (!x || !y) return !x && !y;
  return std::strcmp(x.name(), y.name()) == 0 && std::strcmp(x.value(), y.value()) == 0;
}

// Two nodes share a place when they and their ancestors agree in name and key, level by level, up
// to depth 1.
bool StandAtOnePlace(pugi::xml_node target, pugi::xml_node update) {
  int depth = Depth(update);
  if (Depth(target) != depth) return false;
  for (; depth >= 0; --depth, target = target.parent(), update = update.parent()) {
    if (!SameNameAndKey(target, update, depth)) return false;
    // The climb ends below the document element, so a foreign root name matters only when the root
    // itself is looked up. With roots L and M, an R k="1" under each still matches.
    if (depth <= 1) return true;
  }
  return true;
}

// Takes the first match in document order, so of several equal nodes the later ones are never
// found. The update's document node has no counterpart.
pugi::xml_node Counterpart(pugi::xml_document& target, pugi::xml_node update) {
  if (update.type() == pugi::node_document) return pugi::xml_node();
  return target.find_node([&](pugi::xml_node node) { return StandAtOnePlace(node, update); });
}

// Steps 5 to 8 of the merge, each match a search of the whole target.
void MergeByTheRules(pugi::xml_document& target, pugi::xml_document& update) {
  pugi::xml_node root = target.document_element();
  root.attribute("version").set_value(update.document_element().attribute("version").value());
  std::string element, attribute, kind;
  std::istringstream sort(root.attribute("sort").value());
  std::getline(sort, element, '/');
  std::getline(sort, attribute, '/');
  std::getline(sort, kind, '/');

  std::set<pugi::xml_node_struct*> replacements;
  for (const pugi::xpath_node& marked : update.select_nodes("//*[@update_node]")) {
    pugi::xml_node node = marked.node();
    // The mark goes before the lookup: on a keyless node it is the first attribute and would be
    // taken for the key. This also keeps it out of the copies.
    node.remove_attribute("update_node");
    if (node == update.document_element()) continue;
    replacements.insert(node.internal_object());
    pugi::xml_node replaced = Counterpart(target, node);
    if (replaced) replaced.parent().remove_child(replaced);
  }

  struct Walker : pugi::xml_tree_walker {
    pugi::xml_document* target;
    const std::set<pugi::xml_node_struct*>* replacements;
    std::set<pugi::xml_node_struct*> copied;
    // A copy brings its whole subtree, so the nodes below it must not be added a second time.
    bool InsideCopy(pugi::xml_node node) const {
      for (pugi::xml_node up = node.parent(); up; up = up.parent())
        if (copied.count(up.internal_object())) return true;
      return false;
    }
    std::string element, attribute, kind;
    bool Greater(const char* a, const char* b) const {
      if (kind == "N") return std::strtod(a, nullptr) > std::strtod(b, nullptr);
      return std::strcmp(a, b) > 0;
    }
    bool for_each(pugi::xml_node& node) override {
      if (depth() == 0) return true;
      // An element with neither children nor attributes is never added. If it was marked, its
      // counterpart is already gone and nothing takes its place.
      if (node.type() == pugi::node_element && !node.first_child() && !node.first_attribute()) return true;
      if (InsideCopy(node)) return true;
      // The target grows during the walk. A second R k="1" in the update therefore finds the copy
      // of the first and is skipped, while its children are still merged into that copy. Marked
      // nodes are copied even if an equal node remains.
      if (!replacements->count(node.internal_object()) && Counterpart(*target, node)) return true;
      // Under a foreign root the depth 1 nodes find no parent here and are left out.
      pugi::xml_node parent = Counterpart(*target, node.parent());
      if (!parent) return true;
      pugi::xml_node before;
      pugi::xml_attribute key = node.attribute(attribute.c_str());
      if (!element.empty() && element == node.name() && key) {
        // The new node goes before the first child with a greater value, whatever that child's
        // name, so equal values keep arrival order. A nan compares greater than nothing and goes
        // last.
        for (pugi::xml_node child = parent.first_child(); child && !before; child = child.next_sibling()) {
          pugi::xml_attribute value = child.attribute(attribute.c_str());
          if (value && Greater(value.value(), key.value())) before = child;
        }
      }
      if (before) parent.insert_copy_before(node, before);
      else parent.append_copy(node);
      copied.insert(node.internal_object());
      return true;
    }
  } walker;
  walker.target = &target;
  walker.replacements = &replacements;
  walker.element = element;
  walker.attribute = attribute;
  walker.kind = kind;
  update.traverse(walker);
}

std::string Text(const pugi::xml_document& document) {
  std::ostringstream out;
  document.save(out);
  return out.str();
}

// Small trees over few names and keys, so places repeat and collide often.
class RandomFiles {
 public:
  explicit RandomFiles(unsigned seed) : m_random(seed) {}

  std::string Target() {
    const char* sorts[] = {"", " sort=\"R/k/N\"", " sort=\"R/k/A\"", " sort=\"S/n/N\""};
    return "<L version=\"1\"" + std::string(sorts[Pick(4)]) + ">" + Children(1, false) + "</L>";
  }
  std::string Update() {
    std::string root = Pick(4) == 0 ? "M" : "L";
    return "<" + root + " version=\"2\">" + Children(1, true) + "</" + root + ">";
  }

 private:
  int Pick(int n) { return int(m_random() % unsigned(n)); }

  std::string Children(int depth, bool marks) {
    std::string xml;
    for (int count = Pick(depth == 1 ? 6 : 4); count > 0; --count) {
      if (Pick(6) == 0) {
        xml += "t" + std::to_string(Pick(3));
        continue;
      }
      const char* names[] = {"R", "S", "T"};
      // The lists mix numbers whose numeric and text order differ (2 and 10), equal keys with
      // different further attributes, and a sort attribute n that is not the key.
      const char* keys[] = {"",           " k=\"1\"",  " k=\"2\"",   " k=\"10\"",          " k=\"-1\"", " k=\"nan\"",
                            " n=\"0\"", " n=\"1\"", " n=\"5\"", " k=\"1\" x=\"2\"", " x=\"1\" n=\"3\""};
      std::string name = names[Pick(3)];
      xml += "<" + name + keys[Pick(11)];
      if (marks && Pick(5) == 0) xml += " update_node=\"\"";
      xml += ">";
      if (depth < 4) xml += Children(depth + 1, marks);
      xml += "</" + name + ">";
    }
    return xml;
  }

  std::mt19937 m_random;
};

TEST(UpdateMergeRules, TheIndexedMergeMatchesTheRulesNodeByNode) {
  for (unsigned seed = 0; seed < 2000; ++seed) {
    RandomFiles files(seed);
    std::string target = files.Target();
    std::string update = files.Update();
    SCOPED_TRACE("target " + target + "\nupdate " + update);

    // The reference merge edits the target and strips the marks from the update, so the two merges
    // need separately parsed documents.
    pugi::xml_document expected, expectedUpdate, merged, mergedUpdate;
    ASSERT_TRUE(expected.load_string(target.c_str()) && merged.load_string(target.c_str()));
    ASSERT_TRUE(expectedUpdate.load_string(update.c_str()) && mergedUpdate.load_string(update.c_str()));
    MergeByTheRules(expected, expectedUpdate);
    xml::MergeUpdate(merged, mergedUpdate);
    ASSERT_EQ(Text(merged), Text(expected));
  }
}

}  // namespace
