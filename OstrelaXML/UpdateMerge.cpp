#include "OstrelaXML/UpdateMerge.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "OstrelaXML/Library.h"
#include "OstrelaXML/Loader.h"
#include "OstrelaXML/PlaceIndex.h"
#include "OstrelaXML/SortOrder.h"
#include "OstrelaXML/res/Resource.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"

namespace xml {
namespace {

constexpr int kVersionKeep = 99999;  // apply the update without raising the target's version
constexpr const char* kUpdateMark = "update_node";

bool IsFile(const CString& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(kv::NativePath(path), error);
}

bool IsAbsolute(const CString& path) { return !path.IsEmpty() && kv::NativePath(path)[0] == '/'; }

using Place = CPlaceIndex::Place;
using NodeSet = std::unordered_set<pugi::xml_node_struct*>;

void RemoveUpdateMark(pugi::xml_node node) { node.remove_attribute(kUpdateMark); }

pugi::xpath_node_set SelectUpdateNodes(const pugi::xml_document& update) {
  return update.select_nodes("//*[@update_node]");
}

// Where nodes of the update stand in the target. A node's place is found from its parent's, which
// is found once for all its children.
class UpdatePlaces {
 public:
  struct Location {
    Place scope = CPlaceIndex::kNoPlace;  // where the node is looked up: its parent's place
    Place place = CPlaceIndex::kNoPlace;
  };

  explicit UpdatePlaces(const CPlaceIndex& index) : m_index(index) {}

  Location Of(pugi::xml_node node) {
    std::vector<pugi::xml_node> unknown;
    for (pugi::xml_node up = node; up.type() != pugi::node_document && !m_known.count(up.internal_object());
         up = up.parent())
      unknown.push_back(up);
    for (auto it = unknown.rbegin(); it != unknown.rend(); ++it) {
      pugi::xml_node parent = it->parent();
      Place scope = CPlaceIndex::kDocument;
      if (parent.type() != pugi::node_document) scope = CPlaceIndex::ChildScope(parent, m_known[parent.internal_object()].place);
      m_known[it->internal_object()] = {scope, m_index.Find(scope, *it)};
    }
    return m_known[node.internal_object()];
  }

 private:
  const CPlaceIndex& m_index;
  std::unordered_map<pugi::xml_node_struct*, Location> m_known;
};

// Replacements: every element of the update marked "update_node" loses its mark, so the mark
// neither takes part in matching nor is copied, and the first target node at its place is
// removed with its subtree. The document element is never removed: that would empty the file.
// Answers the marked nodes, which the additions copy even where another node keeps their place.
NodeSet RemoveReplacedNodes(pugi::xml_document& update, CPlaceIndex& places) {
  pugi::xpath_node_set marked = SelectUpdateNodes(update);
  NodeSet replacements;
  // A node's place depends on its ancestors, whose marks come off before its own in document
  // order; taking every mark off first finds the same places.
  for (const pugi::xpath_node& node : marked) RemoveUpdateMark(node.node());
  UpdatePlaces placesOf(places);
  for (const pugi::xpath_node& node : marked) {
    if (node.node() == update.document_element()) continue;
    replacements.insert(node.node().internal_object());
    UpdatePlaces::Location at = placesOf.Of(node.node());
    pugi::xml_node replaced = places.First(at.place);
    if (!replaced) continue;
    places.Remove(replaced, at.scope);
    replaced.parent().remove_child(replaced);
  }
  return replacements;
}

// Additions: walks the update in document order and adds a copy of each node that has no target
// node at its place below the target node at its parent's place. Existing nodes are never
// changed, and a copied subtree is not walked: its nodes all find their place taken by the copy.
class update_walker {
 public:
  update_walker(CPlaceIndex& places, CSortOrder& order, const NodeSet& replacements)
      : m_places(places), m_order(order), m_replacements(replacements) {}

  void Walk(pugi::xml_node updateRoot) {
    Place rootPlace = m_places.Find(CPlaceIndex::kDocument, updateRoot);
    std::vector<Pending> pending;
    PushChildren(pending, updateRoot, CPlaceIndex::kBelowRoot, rootPlace);
    while (!pending.empty()) {
      Pending next = pending.back();
      pending.pop_back();
      pugi::xml_node node = next.node;
      // An element without text, children or attributes adds nothing.
      if (node.type() == pugi::node_element && !node.first_child() && !node.first_attribute()) continue;
      Place place = m_places.Find(next.scope, node);
      // A replacement whose key another target node also held is still added.
      if (!m_replacements.count(node.internal_object()) && m_places.First(place)) {
        PushChildren(pending, node, CPlaceIndex::ChildScope(node, place), place);
        continue;
      }
      // Without a counterpart of its parent the subtree cannot be placed, nor can anything below.
      pugi::xml_node parent = m_places.First(next.parentPlace);
      if (!parent) continue;
      if (pugi::xml_node copy = m_order.InsertCopy(parent, node)) m_places.Add(copy, next.scope);
    }
  }

 private:
  struct Pending {
    pugi::xml_node node;
    Place scope;
    Place parentPlace;
  };

  static void PushChildren(std::vector<Pending>& pending, pugi::xml_node node, Place scope, Place place) {
    for (pugi::xml_node child = node.last_child(); child; child = child.previous_sibling())
      pending.push_back({child, scope, place});
  }

  CPlaceIndex& m_places;
  CSortOrder& m_order;
  const NodeSet& m_replacements;
};

// Collects what pugixml writes, every line end made CR LF on the way.
class CrLfWriter : public pugi::xml_writer {
 public:
  explicit CrLfWriter(std::vector<BYTE>& bytes) : m_bytes(bytes) {}
  void write(const void* data, std::size_t size) override {
    const char* text = static_cast<const char*>(data);
    for (const char* end = text + size; text != end;) {
      const char* line = std::find(text, end, '\n');
      m_bytes.insert(m_bytes.end(), text, line);
      if (line == end) break;
      m_bytes.push_back('\r');
      m_bytes.push_back('\n');
      text = line + 1;
    }
  }

 private:
  std::vector<BYTE>& m_bytes;
};

// The merge's file format: two-space indentation, no declaration, UTF-8, CR LF line ends.
std::vector<BYTE> MergeBytes(const pugi::xml_document& document) {
  std::vector<BYTE> bytes;
  CrLfWriter writer(bytes);
  document.save(writer, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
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

void MergeUpdate(pugi::xml_document& target, pugi::xml_document& update) {
  pugi::xml_node targetRoot = target.document_element();
  pugi::xml_attribute version = targetRoot.attribute("version");
  if (!version) version = targetRoot.append_attribute("version");
  int updateVersion = update.document_element().attribute("version").as_int();
  if (updateVersion != kVersionKeep) version.set_value(updateVersion);

  CSortOrder order(targetRoot);
  CPlaceIndex places(target);
  NodeSet replacements = RemoveReplacedNodes(update, places);
  update_walker(places, order, replacements).Walk(update.document_element());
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

  bool identityAdded = !targetRoot.attribute("id");
  if (identityAdded) targetRoot.append_attribute("id").set_value(updateRoot.attribute("id").value());

  int targetVersion = targetRoot.attribute("version").as_int();
  int updateVersion = updateRoot.attribute("version").as_int();
  if (targetVersion >= updateVersion) return 0;

  std::vector<BYTE> backup = MergeBytes(targetDoc);
  MergeUpdate(targetDoc, updateDoc);
  std::vector<BYTE> merged = MergeBytes(targetDoc);
  // A merge that changed nothing leaves the file alone: it would be rewritten at every opening.
  if (!identityAdded && merged == backup) return 0;

  CString backupPath = WithExtension(targetPath, "bak");
  if (!IsFile(backupPath) && !WriteOrReport(backupPath, backup)) return 0;
  return WriteOrReport(targetPath, merged) ? 1 : 0;
}

bool MergeRecords(pugi::xml_document& target, pugi::xml_document& source) {
  const std::vector<BYTE> before = MergeBytes(target);
  CSortOrder order(target.document_element());
  CPlaceIndex places(target);
  update_walker(places, order, NodeSet()).Walk(source.document_element());
  return MergeBytes(target) != before;
}

}  // namespace xml
