// A block's description beside an exported library (XML) and its items in the information trees.
#include <set>

#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/BlockDocument.h"
#include "OstrelaBIM/Model/ConnectionKinds.h"
#include "OstrelaBIM/Model/ModelStrings.h"
#include "OstrelaXML/OstrelaXML.h"

namespace {

// Chapters are one-based here, 1 to 32; calls that want a zero-based chapter subtract one
// themselves.
constexpr int kMaxChapter = 32;

// Writes a fixed eight decimals, so 1.5 becomes "1.50000000".
void AppendCoordinate(DWORD node, const char* name, double value) {
  CString text;
  text.Format("%.8f", value);
  xmlAppendTextAttribute(node, name, text);
}

// The connector's chapter attributes; the key is remembered for the compatibility list.
void AppendKeyAttributes(DWORD node, int key, IBlockDocument* document) {
  // Each part of the key that is zero leaves out both its ID and its name, so a reader of the XML
  // must take a missing attribute as none.
  if (const int kind = connection_key::Kind(key)) {
    xmlAppendIntAttribute(node, "TypeID", kind);
    xmlAppendTextAttribute(node, "TypeName", GetConnectionKindName(key));
  }
  if (const int chapter = connection_key::Chapter(key)) {
    xmlAppendIntAttribute(node, "ChapterID", chapter);
    // Without a document the ID is still written, beside an empty name.
    xmlAppendTextAttribute(node, "ChapterName", document ? document->AskHostChapterName(key) : CString());
  }
  if (const int item = connection_key::Item(key)) {
    xmlAppendIntAttribute(node, "CategoryID", item);
    xmlAppendTextAttribute(node, "CategoryName", document ? document->AskHostChapterItemText(key) : CString());
  }
}

// For each chapter, the first remembered key that yields an item of it with a text.
void AppendChaptersCompatibility(DWORD root, const std::vector<int>& keys, IBlockDocument* document) {
  const DWORD list = xmlAppendChildNode(root, "ChaptersCompatibility");
  if (list == 0) return;
  for (int chapter = 1; chapter <= kMaxChapter; ++chapter) {
    for (int key : keys) {
      // A key of this chapter supplies its own item. For any other chapter the host is asked for
      // the matching item, with the chapter zero-based: chapter 5 is asked for as 4. Without a
      // document, other chapters keep item 0 and are passed over.
      int item = 0;
      if (connection_key::Chapter(key) == chapter) item = connection_key::Item(key);
      else if (document) item = document->AskHostChapterItem(chapter - 1, key);
      if (item <= 0) continue;
      // The new key joins this chapter and item with the kind of the remembered key, so the text
      // asked for belongs to the same kind of connection.
      const int chapterKey = connection_key::Make(chapter, connection_key::Kind(key), item);
      const CString itemText = document ? document->AskHostChapterItemText(chapterKey) : CString();
      // This also covers a null document, whose text is empty, so the document calls further down
      // need no check of their own.
      if (itemText.IsEmpty()) continue;
      const DWORD node = xmlAppendChildNode(list, "Chapter");
      if (node != 0) {
        xmlAppendIntAttribute(node, "ChapterID", chapter);
        xmlAppendTextAttribute(node, "ChapterName", document->AskHostChapterName(chapterKey));
        xmlAppendIntAttribute(node, "CategoryID", item);
        xmlAppendTextAttribute(node, "CategoryName", itemText);
      }
      // Ends the search for this chapter once a key gave a text, even if the node could not be
      // made. Order in the key list therefore decides which entry a chapter gets.
      break;
    }
  }
}

// The model string serves as the format, so it must take exactly one C string argument.
CString Formatted(UINT id, const char* value) {
  CString text;
  text.Format(ModelString(id), value);
  return text;
}

}  // namespace

// Builds the document in the XML library, which holds it between calls; parent 0 makes the root
// node. Returns 0 if the document or root cannot be made, else the result of the save.
int CBlock::WriteLibraryXml(const CString& path) const {
  if (!xmlNewDocument()) return 0;
  const DWORD root = xmlAppendChildNode(0, "Block");
  if (root == 0) return 0;
  xmlAppendTextAttribute(root, "Version", GetVersionText());
  xmlAppendTextAttribute(root, "Name", GetName());
  xmlAppendTextAttribute(root, "Description", m_description);
  std::vector<int> keys;
  if (const DWORD table = xmlAppendChildNode(root, "ConnectorsTable")) {
    const std::vector<CEntity*> none;
    const int count = GetSnapPointCount(none);
    for (int index = 0; index < count; ++index) {
      CVector point;
      int key = 0;
      // A point that cannot be read is skipped but keeps its number: if point 1 of three fails,
      // the file holds Index 0 and 2.
      if (!GetSnapPoint(index, point, &key, nullptr, none)) continue;
      const DWORD node = xmlAppendChildNode(table, "Connector");
      if (node == 0) continue;
      xmlAppendIntAttribute(node, "Index", index);
      AppendCoordinate(node, "x", point.x);
      AppendCoordinate(node, "y", point.y);
      AppendCoordinate(node, "z", point.z);
      // A connector without a key keeps its index and coordinates but gets no chapter attributes
      // and takes no part in the compatibility list.
      if (key <= 0) continue;
      AppendKeyAttributes(node, key, m_blockDocument);
      keys.push_back(key);
    }
  }
  m_params.WriteXml(root);
  if (!keys.empty()) AppendChaptersCompatibility(root, keys, m_blockDocument);
  return xmlSaveDocument(path);
}

InfoTreeItem CBlock::AddInfoToTree(IInfoTreeSink& tree, InfoTreeItem parent, int) const {
  const InfoTreeItem item = tree.InsertItemSorted(GetName().IsEmpty() ? CString("Bloque") : GetName(), 98, parent);
  if (GetHandle() != 0) {
    CString handle;
    handle.Format("%d", GetHandle());
    tree.InsertItem(handle, 20, item);
  }
  if (!GetName().IsEmpty()) tree.InsertItem(CString(ModelString(model_ids::kBlockReference)) + "\"" + GetName() + "\"", 55, item);
  if (!m_description.IsEmpty())
    tree.InsertItem(CString(ModelString(model_ids::kBlockDescription)) + "\"" + m_description + "\"", 56, item);
  tree.InsertItem(Formatted(model_ids::kBlockVersion, GetVersionText()), 20, item);
  m_box.GetInfoText(tree, item);
  // The qualified call runs the base class version even where a derived class overrides it.
  CEntitySet::FillInfoTree(tree, item, false);
  // With a null matrix the points are listed in the block's own coordinates and the first one is
  // labelled as base point.
  AddSnapPointsToTree(tree, item, nullptr, {});
  return item;
}

InfoTreeItem CBlock::AddSnapPointsToTree(IInfoTreeSink& tree, InfoTreeItem parent, const CMat4x4* matrix,
                                         const std::vector<CEntity*>& given) const {
  CSharedVectors points;
  GetConnectionPoints(points, matrix);
  // Taken between the two calls, this marks where fixed points end and connector points begin, so
  // the calls must keep their order and the second must append. With 3 fixed points and 2
  // connectors the title counts 5, indexes 1 and 2 get icon 75, and 3 and 4 get icon 76.
  const int fixed = int(points.size());
  GetConnectorPoints(points, matrix, given);
  CString title;
  title.Format(ModelString(model_ids::kConnectionPointCount), int(points.size()));
  const InfoTreeItem item = tree.InsertItem(title, 77, parent);
  for (int i = 0; i < int(points.size()); ++i) {
    CString label;
    // The first point has its own label without a number and icon 74; the others show their index,
    // starting at 1.
    if (i == 0) label = ModelString(matrix ? model_ids::kInsertionPoint : model_ids::kBasePoint);
    else label.Format(ModelString(i < fixed ? model_ids::kConnectionPoint : model_ids::kParametricConnectionPoint), i);
    points[i]->FormatLabeled(label, i == 0 ? 74 : i < fixed ? 75 : 76, tree, item);
  }
  return item;
}
