#include "OstrelaXML/UpdateMerge.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "OstrelaXML/CurrentDocument.h"
#include "OstrelaXML/Library.h"
#include "OstrelaXML/Loader.h"
#include "OstrelaXML/res/Resource.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"

namespace xml {
namespace {

constexpr int kVersionKeep = 99999;  // apply the update without raising the target's version
constexpr const char* kUpdateMark = "update_node";

struct SortRule {
  std::string element;
  std::string attribute;
  std::string kind;
};

bool IsFile(const CString& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(kv::NativePath(path), error);
}

bool IsAbsolute(const CString& path) { return !path.IsEmpty() && kv::NativePath(path)[0] == '/'; }

// Depth below the document: the document element is 0.
int NodeDepth(pugi::xml_node node) {
  int depth = -1;
  for (pugi::xml_node up = node.parent(); up; up = up.parent()) ++depth;
  return depth;
}

bool SameAttribute(pugi::xml_attribute a, pugi::xml_attribute b) {
  if (!a || !b) return !a && !b;
  return std::strcmp(a.name(), b.name()) == 0 && std::strcmp(a.value(), b.value()) == 0;
}

bool SameNameAndKey(pugi::xml_node a, pugi::xml_node b, int depth) {
  if (std::strcmp(a.name(), b.name()) != 0) return false;
  return depth < 1 || SameAttribute(a.first_attribute(), b.first_attribute());
}

// Whether a target node stands at the place of an update node (same depth; same name and
// record key at every level of depth 1 or more; same name when the nodes are at depth 0).
bool MatchesUpdateNode(pugi::xml_node target, pugi::xml_node update) {
  int depth = NodeDepth(update);
  if (NodeDepth(target) != depth) return false;
  for (;;) {
    if (!SameNameAndKey(target, update, depth)) return false;
    if (depth <= 1) return true;
    target = target.parent();
    update = update.parent();
    --depth;
  }
}

// The first target node in preorder that stands at the update node's place.
pugi::xml_node FindMatchingNode(const pugi::xml_document& target, pugi::xml_node update) {
  if (!update || update.type() == pugi::node_document) return pugi::xml_node();
  return target.find_node([&](pugi::xml_node node) { return MatchesUpdateNode(node, update); });
}

void RemoveUpdateMark(pugi::xml_node node) { node.remove_attribute(kUpdateMark); }

pugi::xpath_node_set SelectUpdateNodes(const pugi::xml_document& update) {
  return update.select_nodes("//*[@update_node]");
}

int CompareSortValues(const char* a, const char* b, const std::string& kind) {
  if (kind == "N") {
    double x = ReadDouble(a);
    double y = ReadDouble(b);
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  int order = std::strcmp(a, b);
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// The first child of parent whose sort attribute compares greater than the new node's.
pugi::xml_node FindInsertionPoint(pugi::xml_node parent, pugi::xml_node added, const SortRule& rule) {
  pugi::xml_attribute key = added.attribute(rule.attribute.c_str());
  if (!key) return pugi::xml_node();
  for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
    pugi::xml_attribute value = child.attribute(rule.attribute.c_str());
    if (value && CompareSortValues(value.value(), key.value(), rule.kind) > 0) return child;
  }
  return pugi::xml_node();
}

// Adds each update node that has no counterpart under the counterpart of its parent.
class update_walker : public pugi::xml_tree_walker {
 public:
  update_walker(pugi::xml_document& target, const SortRule& rule) : m_target(target), m_rule(rule) {}

  bool for_each(pugi::xml_node& node) override {
    if (depth() == 0) return true;
    if (node.type() == pugi::node_element && !node.first_child() && !node.first_attribute()) return true;
    if (FindMatchingNode(m_target, node)) return true;
    pugi::xml_node parent = FindMatchingNode(m_target, node.parent());
    if (!parent) return true;
    pugi::xml_node before;
    if (!m_rule.element.empty() && m_rule.element == node.name()) before = FindInsertionPoint(parent, node, m_rule);
    if (before) parent.insert_copy_before(node, before);
    else parent.append_copy(node);
    return true;
  }

 private:
  pugi::xml_document& m_target;
  const SortRule& m_rule;
};

SortRule ReadSortRule(pugi::xml_node root) {
  SortRule rule;
  pugi::xml_attribute sort = root.attribute("sort");
  if (!sort) return rule;
  std::string fields[3];
  std::istringstream in(sort.value());
  for (std::string& field : fields) std::getline(in, field, '/');
  rule.element = fields[0];
  rule.attribute = fields[1];
  rule.kind = fields[2];
  return rule;
}

// The merge's file format: two-space indentation, no declaration, UTF-8, CR LF line ends.
std::vector<BYTE> MergeBytes(const pugi::xml_document& document) {
  std::ostringstream out;
  document.save(out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
  std::vector<BYTE> bytes;
  for (char c : out.str()) {
    if (c == '\n') bytes.push_back('\r');
    bytes.push_back(BYTE(c));
  }
  return bytes;
}

// The path with its extension replaced: everything up to and including the file name's last ".".
CString WithExtension(const CString& path, const char* extension) {
  int dot = path.ReverseFind('.');
  return path.Left(dot + 1) + extension;
}

bool HasExtension(const CString& path) { return kv::PathFileName(path).Find('.') >= 0; }

bool WriteOrReport(const CString& path, const std::vector<BYTE>& bytes) {
  if (kv::WriteFileAtomically(path, bytes)) return true;
  ShowMessage(LoadText(IDS_NO_GUARDA, {path}));
  return false;
}

}  // namespace

CString FindUpdateFile(const CString& xmlPath, const CString& updateFolder, const CString& programFolder) {
  if (!IsAbsolute(xmlPath) || !HasExtension(xmlPath)) return CString();
  CString beside = WithExtension(xmlPath, "upd");
  if (IsFile(beside)) return beside;
  if (IsAbsolute(updateFolder)) {
    CString inFolder = updateFolder + kv::PathFileName(beside);
    if (IsFile(inFolder)) return inFolder;
  }
  if (IsAbsolute(programFolder)) {
    CString inProgram = programFolder + kv::PathFileTitle(xmlPath) + ".upd";
    if (IsFile(inProgram)) return inProgram;
  }
  return CString();
}

int ChangeDocument(const CString& targetPath, const CString& updatePath) {
  if (!HasExtension(targetPath)) return 0;
  LoadResult target = ParseFile(targetPath, ParseMode::Default);
  if (!target.document) return 0;  // the load that follows reports the target
  LoadResult update = ParseFile(updatePath, ParseMode::Default);
  if (!update.document) {
    ShowMessage(LoadText(IDS_ERROR_LEYENDO, {updatePath, update.reason}));
    return 0;
  }
  pugi::xml_document& targetDoc = target.document->document;
  pugi::xml_document& updateDoc = update.document->document;
  pugi::xml_node targetRoot = targetDoc.document_element();
  pugi::xml_node updateRoot = updateDoc.document_element();
  std::vector<BYTE> original = MergeBytes(targetDoc);

  if (!targetRoot.attribute("id")) targetRoot.append_attribute("id").set_value(updateRoot.attribute("id").value());

  int targetVersion = targetRoot.attribute("version").as_int();
  int updateVersion = updateRoot.attribute("version").as_int();
  if (targetVersion >= updateVersion) return 0;

  std::vector<BYTE> backup = MergeBytes(targetDoc);

  pugi::xml_attribute version = targetRoot.attribute("version");
  if (!version) version = targetRoot.append_attribute("version");
  if (updateVersion != kVersionKeep) version.set_value(updateVersion);

  SortRule rule = ReadSortRule(targetRoot);

  for (const pugi::xpath_node& marked : SelectUpdateNodes(updateDoc)) {
    pugi::xml_node node = marked.node();
    RemoveUpdateMark(node);
    if (node == updateRoot) continue;  // replacing the document element would empty the file
    pugi::xml_node replaced = FindMatchingNode(targetDoc, node);
    if (replaced && replaced.parent()) replaced.parent().remove_child(replaced);
  }

  update_walker walker(targetDoc, rule);
  updateDoc.traverse(walker);

  std::vector<BYTE> merged = MergeBytes(targetDoc);
  if (merged == original) return 0;

  CString backupPath = WithExtension(targetPath, "bak");
  if (!IsFile(backupPath) && !WriteOrReport(backupPath, backup)) return 0;
  return WriteOrReport(targetPath, merged) ? 1 : 0;
}

bool MergeRecords(pugi::xml_document& target, pugi::xml_document& source) {
  const std::vector<BYTE> before = MergeBytes(target);
  update_walker walker(target, ReadSortRule(target.document_element()));
  source.traverse(walker);
  return MergeBytes(target) != before;
}

}  // namespace xml
