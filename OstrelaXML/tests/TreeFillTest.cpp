// A record database read into a tree control: an item per kept record, captioned from the
// definition, its image its depth, children sorted on request.
#include <gtest/gtest.h>

#include "OstrelaXML/Loader.h"
#include "OstrelaXML/TreeItems.h"
#include "OstrelaXML/XMLDocument.h"
#include "TempFolder.h"

namespace {

// K-200 stands before K-100, so a sorted tree differs visibly from file order. Nota gives one
// record a child, which makes a third level below the root.
constexpr const char* kCatalogue =
    "<Base id=\"K\">\n"
    "  <Grupo Nombre=\"Compresores\">\n"
    "    <Compresor Codigo=\"K-200\" Caudal=\"2\"><Nota>hola</Nota></Compresor>\n"
    "    <Compresor Codigo=\"K-100\" Caudal=\"1\"/>\n"
    "  </Grupo>\n"
    "  <Grupo Nombre=\"Secadores\">\n"
    "    <Secador Codigo=\"S-1\" Caudal=\"5\"/>\n"
    "  </Grupo>\n"
    "</Base>";

// Builds the window, tree, images and document that a test reads from. The parsed dom stays a
// member because document is attached to it by address.
struct Filled {
  CWnd frame;
  CTreeCtrl tree;
  CImageList images;
  CXMLDocument document;
  std::unique_ptr<xml::CDomDocument> dom;
  HTREEITEM root = nullptr;

  explicit Filled(const std::string& path, const char* filter = "", bool sort = true) {
    frame.CreateEx(0, "Frame", "", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 300), nullptr, 0);
    tree.Create(WS_CHILD, CRect(0, 0, 300, 300), &frame, 2255);
    images.Create(16, 16, 0, 2, 0);
    // One DWORD per pixel: 16 x 16 = 256. Two images make 0 and 1 the valid indices.
    images.Add(std::vector<DWORD>(256, 0xFF000000));
    images.Add(std::vector<DWORD>(256, 0xFFFFFFFF));
    tree.SetImageList(&images, TVSIL_NORMAL);
    root = tree.InsertItem("Base", 0, 0);
    dom = xml::ParseFile(path.c_str(), xml::ParseMode::Full).document;
    document.AttachDocument(&dom->document);
    // The filter must be set before ReadDocument, which applies it while it creates the items.
    document.m_filter = filter;
    // A constructor can't use the ASSERT macros, which return from the function, so a failed read
    // is recorded and the test body still runs.
    EXPECT_EQ(document.ReadDocument(&tree, nullptr, sort), CXMLDocument::kSuccess);
  }
  std::vector<CString> Texts(HTREEITEM parent) const {
    std::vector<CString> texts;
    for (HTREEITEM item = tree.GetChildItem(parent); item; item = tree.GetNextSiblingItem(item))
      texts.push_back(tree.GetItemText(item));
    return texts;
  }
};

TEST(TreeFill, ItemsCarryTheirNodesCaptionsAndDepthImages) {
  TempFolder folder;
  Filled filled(folder.Write("k.xml", kCatalogue));
  EXPECT_EQ(filled.Texts(filled.root), (std::vector<CString>{"Compresores", "Secadores"}));
  HTREEITEM group = filled.tree.GetChildItem(filled.root);
  EXPECT_EQ(filled.Texts(group), (std::vector<CString>{"K-100", "K-200"})) << "sorted by the tree's text order";
  HTREEITEM k200 = filled.tree.GetNextSiblingItem(filled.tree.GetChildItem(group));
  EXPECT_EQ(xml::NodeOf(filled.tree, k200)->GetAttribute("Codigo"), "K-200");
  // Starts at a value no check expects, so a call that wrote nothing would fail the test.
  int image = -2, selected = -2;
  filled.tree.GetItemImage(group, image, selected);
  EXPECT_EQ(image, 0);
  filled.tree.GetItemImage(k200, image, selected);
  EXPECT_EQ(image, 1);
  HTREEITEM note = filled.tree.GetChildItem(k200);
  EXPECT_EQ(filled.tree.GetItemText(note), "Nota = hola");
  filled.tree.GetItemImage(note, image, selected);
  // Images count from the group: group 0, record 1, and the note would be 2, but with two images
  // it stops at 1.
  EXPECT_EQ(image, 1) << "the depth is capped at the number of images";
  EXPECT_EQ(xml::SelectionPath(filled.tree, k200), "Compresores#K-200");
  EXPECT_EQ(xml::SelectionPath(filled.tree, note), "Compresores#K-200#Nota = hola");
  EXPECT_EQ(xml::SelectionPath(filled.tree, filled.root), "");
  // Group, record and note are three levels under the root item.
  EXPECT_EQ(xml::DeepestDepth(filled.tree), 3);
}

TEST(TreeFill, FilteredRecordsKeepTheirNodesButGetNoItems) {
  TempFolder folder;
  // Each clause tests records of one element name. Caudal 2 > 1.5 keeps K-200, 1 drops K-100, and
  // 5 < 3 fails for S-1. The groups match no clause and keep their items, even when left empty as
  // Secadores is.
  Filled filled(folder.Write("k.xml", kCatalogue), "Compresor#Caudal>1.5&Secador#Caudal<3", false);
  HTREEITEM group = filled.tree.GetChildItem(filled.root);
  EXPECT_EQ(filled.Texts(group), (std::vector<CString>{"K-200"}));
  EXPECT_EQ(filled.tree.GetChildItem(filled.tree.GetNextSiblingItem(group)), nullptr);
  EXPECT_EQ(filled.document.m_root.m_children[1]->m_children.size(), 1u) << "the model keeps S-1";
}

}  // namespace
