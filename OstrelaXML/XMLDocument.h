#pragma once
// An XML database as a tree of CXMLNode: loading with a record filter, finding records, ordering
// and saving.
#include <pugixml.hpp>

#include <vector>

#include "OstrelaXML/XMLNode.h"

class CTreeCtrl;
struct TREEITEM__;

class KV_EXPORT_CPP CXMLDocument {
 public:
  static constexpr int kSuccess = 0;
  static constexpr int kFailure = -1;

  CXMLDocument() = default;
  CXMLDocument(const CXMLDocument&) = delete;
  CXMLDocument& operator=(const CXMLDocument&) = delete;
  virtual ~CXMLDocument() = default;

  // Loads the file into the root; on failure the tree is empty and nothing is shown.
  int Load(const CString& path);
  // Parses the filter and copies the held DOM's document element into the root. With a tree
  // control, every record kept by the filter gets an item (its caption from the definition) below
  // the control's first top-level item, the item's data naming the node.
  int ReadDocument(CTreeCtrl* tree = nullptr, CXMLDocument* definition = nullptr, bool sort = true);
  // Orders the tree by the root's "sort" rule and writes it; message 3320 when it cannot.
  int Save(const CString& path);
  // Uses a document owned by someone else (the flat interface's current one) for ReadDocument.
  void AttachDocument(const pugi::xml_document* document);

  CXMLNode* FindNode(const CString& recordPath);
  CXMLNode* FindLanguageNode();
  // 1 when the filter excludes the node, 0 when it keeps it.
  int MatchFilter(const CXMLNode* node) const;
  void SortNodes(CXMLNode* node, const CString& element, const CString& attribute, const CString& kind);

  CXMLNode m_root;
  CString m_fileName;
  CString m_filter;
  int m_anyCondition = 0;
  std::vector<CString> m_filterElements;
  std::vector<CString> m_filterAttributes;
  std::vector<CString> m_filterValues;
  std::vector<CString> m_filterOperators;
  CString m_version;
  CString m_identity;
  CString m_update;

 private:
  void ParseFilter();
  struct TreeFill {
    CTreeCtrl* tree;
    CXMLDocument* definition;
    bool sort;
    int imageCount;
  };
  bool ReadNode(pugi::xml_node element, CXMLNode& target, bool excluded, int depth, const TreeFill* fill,
                TREEITEM__* parentItem);
  static bool WriteNode(pugi::xml_node element, const CXMLNode& node);

  const pugi::xml_document* m_dom = nullptr;
};
