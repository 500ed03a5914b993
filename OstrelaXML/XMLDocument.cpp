/*
 * Copies a parsed XML document into a tree of CXMLNode records, can fill a tree control on the
 * same walk, and writes the records back to a file. Load parses and reads in one step, while
 * AttachDocument only borrows a document that must stay alive until ReadDocument has run.
 * ReadDocument splits the filter into conditions before ReadNode descends; the filter hides tree
 * items but drops no records. Save sorts the records by the root's "sort" rule, builds a new
 * document from them and serializes that.
 */
#include "OstrelaXML/XMLDocument.h"

#include <algorithm>
#include <cmath>

#include "OstrelaXML/CurrentDocument.h"
#include "OstrelaXML/DataDefinition.h"
#include "OstrelaXML/Library.h"
#include "OstrelaXML/Loader.h"
#include "OstrelaXML/Tokenizador.h"
#include "OstrelaXML/TreeItems.h"
#include "OstrelaXML/res/Resource.h"
#include "Platform/Core/Encoding.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/TreeCtrl.h"

namespace {

constexpr double kTolerance = 1e-6;

// Records hold code page 1252 text while pugixml holds UTF-8; WriteNode converts back with ToUtf8.
CString FromDom(const char* utf8) { return CString(kv::Utf8ToCp1252(utf8)); }

CString Trimmed(CString text) {
  text.Trim();
  return text;
}

}  // namespace

int CXMLDocument::Load(const CString& path) {
  CWaitCursor wait;
  // The old records go before parsing, so a failed load leaves an empty document that already
  // carries the new file name.
  m_root.RemoveAll();
  m_fileName = path;
  xml::LoadResult loaded = xml::ParseFile(path, xml::ParseMode::Full);
  if (!loaded.document) return kFailure;
  m_dom = &loaded.document->document;
  int status = ReadDocument(nullptr, nullptr, true);
  // The parsed document belongs to loaded and dies on return. With the pointer cleared, a later
  // ReadDocument fails on its null test instead of reading freed memory.
  m_dom = nullptr;
  return status;
}

void CXMLDocument::AttachDocument(const pugi::xml_document* document) {
  m_root.RemoveAll();
  m_dom = document;
}

void CXMLDocument::ParseFilter() {
  m_filterElements.clear();
  m_filterAttributes.clear();
  m_filterValues.clear();
  m_filterOperators.clear();
  m_anyCondition = 0;
  if (m_filter.IsEmpty()) return;
  // One "|" anywhere makes the whole filter an any-of filter, even where "&" also occurs.
  if (m_filter.Find('|') >= 0) m_anyCondition = 1;
  xml::CTokenizador tokens(m_filter);
  tokens.AsignarDelimitadores("&|");
  CString condition;
  while (tokens.SiguienteToken(condition)) {
    condition.Trim();
    int op = condition.FindOneOf("=><");
    // A condition without an operator is dropped. From "Rec#Depth>100" come the element "Rec", the
    // attribute "Depth", the operator ">" and the value "100".
    if (op < 0) continue;
    CString left = condition.Left(op);
    m_filterOperators.push_back(CString(condition[op]));
    m_filterValues.push_back(Trimmed(condition.Mid(op + 1)));
    int hash = left.Find('#');
    if (hash >= 0) {
      m_filterAttributes.push_back(Trimmed(left.Mid(hash + 1)));
      left = left.Left(hash);
    }
    m_filterElements.push_back(Trimmed(left));
  }
}

int CXMLDocument::ReadDocument(CTreeCtrl* tree, CXMLDocument* definition, bool sort) {
  CWaitCursor wait;
  pugi::xml_node element = m_dom ? m_dom->document_element() : pugi::xml_node();
  // Tested before anything is cleared, so without a document element the previous records and
  // filter conditions stay.
  if (!element) return kFailure;
  ParseFilter();
  m_root.RemoveAll();
  TreeFill fill{tree, definition, sort, 0};
  HTREEITEM first = TVI_ROOT;
  if (tree) {
    fill.imageCount = xml::ImageCount(*tree);
    // An existing root item becomes the parent of the new items; in an empty control they become
    // top-level items.
    if (HTREEITEM top = tree->GetRootItem()) first = top;
  }
  if (!ReadNode(element, m_root, false, 0, tree ? &fill : nullptr, first)) {
    m_root.RemoveAll();
    return kFailure;
  }
  return kSuccess;
}

// The depth limit bounds the recursion, and one false ends the whole read. Since excluded and
// parentItem are passed by value, what an element sets reaches its descendants but not its
// siblings.
bool CXMLDocument::ReadNode(pugi::xml_node element, CXMLNode& target, bool excluded, int depth, const TreeFill* fill,
                            HTREEITEM parentItem) {
  if (depth > xml::kMaxDepth) return false;
  target.m_name = FromDom(element.name());
  bool singleChild = element.first_child() && !element.first_child().next_sibling();
  // Text is kept only for an element without attributes whose content is a single child node.
  if (singleChild && !element.first_attribute()) target.m_text = FromDom(xml::JoinedText(element).c_str());
  for (pugi::xml_attribute attribute : element.attributes()) {
    target.m_attributes.push_back(std::make_unique<CXMLAttribute>(FromDom(attribute.name()), FromDom(attribute.value())));
  }
  if (depth == 0) {
    m_version = target.GetAttribute("version");
    m_identity = target.GetAttribute("id");
    m_update = target.GetAttribute("upd");
  }
  // Below an excluded element nothing is tested again, so a matching descendant cannot bring
  // itself back. Elements without attributes are not tested at all.
  if (!m_filter.IsEmpty() && !excluded && !target.m_attributes.empty()) excluded = MatchFilter(&target) != 0;
  HTREEITEM item = nullptr;
  if (fill && depth > 0 && !excluded) {
    // Items stand at the depth of their elements: an excluded element's subtree has no items.
    const int image = std::min(depth, fill->imageCount) - 1;
    // The image follows the depth and stays at the last one available: with 3 images, depth 2 uses
    // index 1 and depth 5 uses index 2.
    item = fill->tree->InsertItem(FormatXMLValue(&target, fill->definition), image, image, parentItem, TVI_LAST);
    // The item points at the record itself, so it must not be used after m_root is cleared or read
    // again.
    fill->tree->SetItemData(item, reinterpret_cast<DWORD_PTR>(&target));
    parentItem = item;
  }
  for (pugi::xml_node child : element.children()) {
    // Comments, text nodes and elements with neither content nor attributes get no record.
    if (child.type() != pugi::node_element || (!child.first_child() && !child.first_attribute())) continue;
    CXMLNode* node = target.AddChild(CString(), CString());
    if (!ReadNode(child, *node, excluded, depth + 1, fill, parentItem)) return false;
  }
  // Runs once all children are in place. The document element has no item, so the items directly
  // below it keep document order.
  if (item && fill->sort) fill->tree->SortChildren(item);
  return true;
}

// Answers 1 to exclude the node and 0 to keep it. With all-of conditions the first failing one
// excludes; a missing attribute does not. With any-of conditions a listed element starts excluded
// and the first condition that holds keeps it. For "Rec#Depth>100" a Rec with Depth 80 is excluded
// and one with 150 is kept. Elements the filter does not name are kept.
int CXMLDocument::MatchFilter(const CXMLNode* node) const {
  int result = 0;
  bool any = m_anyCondition == 1;
  for (const CString& element : m_filterElements) {
    if (element != node->m_name) continue;
    if (any) result = 1;
    for (std::size_t j = 0; j < m_filterAttributes.size() && j < m_filterValues.size(); ++j) {
      for (const auto& attribute : node->m_attributes) {
        if (attribute->m_name != m_filterAttributes[j]) continue;
        const CString& op = m_filterOperators[j];
        const CString& value = m_filterValues[j];
        if (op == "=") {
          // Equality compares text, so "5" and "5.0" differ here, unlike in the numeric
          // comparisons below.
          bool equal = attribute->m_value == value;
          if (!any && !equal) return 1;
          if (any && equal) return 0;
          continue;
        }
        double x = xml::ReadDouble(attribute->m_value);
        double y = xml::ReadDouble(value);
        bool same = std::fabs(x - y) <= kTolerance;
        // Values within the tolerance count as equal and satisfy neither ">" nor "<".
        bool holds = op == ">" ? (!same && x > y) : (!same && x < y);
        if (!any && !holds) return 1;
        if (any && holds) return 0;
      }
    }
  }
  return result;
}

// Each token is looked up from the node the previous one found. The answer is null once a token
// has no match, and the root when the path has no tokens.
CXMLNode* CXMLDocument::FindNode(const CString& recordPath) {
  CXMLNode* node = &m_root;
  xml::CTokenizador tokens(recordPath);
  tokens.AsignarDelimitadores("#");
  CString token;
  while (node && tokens.SiguienteToken(token)) node = node->FindByFirstAttributeValue(token);
  return node;
}

CXMLNode* CXMLDocument::FindLanguageNode() {
  CXMLNode* found = m_root.FindNode("Idioma", "*", "Codigo", xml::State().languageCode);
  // Falls back to the root, so callers get a node even when the language has none.
  return found ? found : &m_root;
}

void CXMLDocument::SortNodes(CXMLNode* node, const CString& element, const CString& attribute, const CString& kind) {
  for (CXMLNode* child : node->m_children) {
    if (child->m_name != element) {
      SortNodes(child, element, attribute, kind);
      continue;
    }
    // All children of this node are sorted, not just those named element. The return must follow
    // at once, because sorting reorders the list this loop is walking.
    node->SortChildren(attribute, kind);
    return;
  }
}

bool CXMLDocument::WriteNode(pugi::xml_node element, const CXMLNode& node) {
  // A failed append gives a null node whose set_value returns false, so one test covers both
  // steps.
  if (!node.m_text.IsEmpty() && !element.append_child(pugi::node_pcdata).set_value(node.m_text.ToUtf8().c_str())) return false;
  for (const auto& attribute : node.m_attributes) {
    pugi::xml_attribute added = element.append_attribute(attribute->m_name.ToUtf8().c_str());
    if (!added || !added.set_value(attribute->m_value.ToUtf8().c_str())) return false;
  }
  for (const CXMLNode* child : node.m_children) {
    // Skips records that hold nothing, which ReadNode would not read back either.
    if (child->m_text.IsEmpty() && child->m_attributes.empty() && child->m_children.empty()) continue;
    pugi::xml_node written = element.append_child(child->m_name.ToUtf8().c_str());
    if (!written || !WriteNode(written, *child)) return false;
  }
  return true;
}

int CXMLDocument::Save(const CString& path) {
  CWaitCursor wait;
  if (CXMLAttribute* sort = m_root.FindAttribute("sort")) {
    const CString& rule = sort->m_value;
    int first = rule.Find('/');
    int last = rule.ReverseFind('/');
    // "Rec/Name/T" gives the element "Rec", the attribute "Name" and the kind "T", the rule's last
    // character. With a single slash the attribute is empty; without one the order stays as it is.
    if (first >= 0) {
      CString element = rule.Left(first);
      CString attribute = last > first ? rule.Mid(first + 1, last - first - 1) : CString();
      CString kind = rule.Right(1);
      // This reorders the records in memory, and the new order stays even if writing fails.
      SortNodes(&m_root, element, attribute, kind);
    }
  }
  xml::CDomDocument dom;
  pugi::xml_node root = dom.document.append_child(m_root.m_name.ToUtf8().c_str());
  if (!root || !WriteNode(root, m_root)) return kFailure;
  // The full text is ready before the target is touched, so a failure while building the document
  // leaves the file as it was.
  std::string bytes = xml::Serialize(dom, pugi::format_indent, "  ");
  if (!kv::WriteFileAtomically(path, std::vector<BYTE>(bytes.begin(), bytes.end()))) {
    xml::ShowMessage(xml::LoadText(xml::IDS_NO_GUARDA, {path}));
    return kFailure;
  }
  return kSuccess;
}
