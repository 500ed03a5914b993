/*
 * Checks the table that holds an entity's attributes by id, each as text, whole number or decimal
 * number. The tests cover setting and reading, the sorted listing, the information tree and the
 * XML form. The XML library works on one current document, which the helpers replace, so node
 * handles are good only until the next document is made or opened. SortedIds reduces a table to
 * its ids for comparison.
 */
#include "OstrelaBIM/Model/AttributesTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "OstrelaBIM/Geometry/tests/TestSupport.h"
#include "OstrelaBIM/Model/Attribute.h"
#include "OstrelaXML/OstrelaXML.h"

namespace {

// GetSortedArray fills the array with pointers to the attributes; the ids are copied out here, so
// the result no longer depends on the table.
std::vector<int> SortedIds(const CAttributesTable& table) {
  CObArray sorted;
  table.GetSortedArray(sorted);
  std::vector<int> ids;
  for (INT_PTR i = 0; i < sorted.GetSize(); ++i) ids.push_back(static_cast<CAttribute*>(sorted[i])->GetId());
  return ids;
}

// The table's element under a fresh document's "Entidad" root, or 0 when none was written.
DWORD WriteToFreshDocument(const CAttributesTable& table) {
  xmlNewDocument();
  const DWORD root = xmlAppendChildNode(0, "Entidad");
  table.WriteXml(root);
  // Node 0 is the document itself, and the root was made just for this table, so its first child
  // is the table's element or 0.
  return xmlGetFirstChildNode(root);
}

// Opens an XML text as the current document and answers its element.
DWORD OpenText(const std::string& text) {
  const auto path = std::filesystem::temp_directory_path() / "atributos.xml";
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  EXPECT_EQ(xmlOpenDocument(path.string().c_str(), 0), 1);
  // The file can go at once, because the document has been read by then. The stream above was a
  // temporary and closed at the end of its statement, so the text was complete on opening.
  std::filesystem::remove(path);
  return xmlGetFirstChildNode(0);
}

}  // namespace

TEST(AttributesTable, KindIsFixedAtCreationAndEmptyTextIsRefused) {
  CAttributesTable table;
  // The refused set must not leave an attribute behind either, hence the count of 0.
  EXPECT_EQ(table.SetString(5, ""), 0);
  EXPECT_EQ(table.GetCount(), 0);

  EXPECT_EQ(table.SetLong(7, 3), 1);
  EXPECT_EQ(table.SetString(7, "x"), 1) << "a set of another kind answers 1 all the same";
  CString text = "sin tocar";
  // A read of the wrong kind answers 0 and leaves the caller's variable alone, so a default set
  // beforehand survives.
  EXPECT_EQ(table.GetString(7, text), 0);
  EXPECT_EQ(text, "sin tocar");
  LONG value = 0;
  EXPECT_EQ(table.GetLong(7, value), 1);
  EXPECT_EQ(value, 3);
  // The same kind does overwrite: id 7 goes from 3 to -9 and stays one attribute, so the final
  // count is 2 with id 8.
  EXPECT_EQ(table.SetLong(7, -9), 1);
  EXPECT_EQ(table.GetLong(7, value), 1);
  EXPECT_EQ(value, -9);

  double number = 0;
  EXPECT_EQ(table.GetDouble(8, number), 0) << "a missing id";
  EXPECT_EQ(table.SetDouble(8, 2.5), 1);
  EXPECT_EQ(table.GetDouble(8, number), 1);
  EXPECT_EQ(number, 2.5);
  EXPECT_EQ(table.GetCount(), 2);

  table.RemoveAll();
  EXPECT_EQ(table.GetCount(), 0);
}

TEST(AttributesTable, SortsByIdAmongWhatTheArrayHoldsAndNamesKnownIds) {
  CAttributesTable table;
  table.SetString(508, "Acero");
  table.SetLong(101, 42);
  table.SetDouble(300, 1.25);
  EXPECT_EQ(SortedIds(table), (std::vector<int>{101, 300, 508}));

  CAttributesTable other;
  other.SetLong(200, 1);
  CObArray mixed;
  CObject* notAnAttribute = &other;
  mixed.Add(notAnAttribute);
  // This adds to the array without emptying it, so mixed now holds the foreign object and id 200.
  other.GetSortedArray(mixed);
  // The answer counts the table's own three attributes, not the five elements now in the array.
  // The sort runs over all attributes present, so 200 lands between 101 and 300.
  EXPECT_EQ(table.GetSortedArray(mixed), 3);
  ASSERT_EQ(mixed.GetSize(), 5);
  EXPECT_EQ(mixed[0], notAnAttribute) << "elements that are no attribute are passed over";
  std::vector<int> ids;
  for (INT_PTR i = 1; i < mixed.GetSize(); ++i) ids.push_back(static_cast<CAttribute*>(mixed[i])->GetId());
  EXPECT_EQ(ids, (std::vector<int>{101, 200, 300, 508}));

  struct NameCase {
    int id;
    const char* name;
  };
  // Known ids have a fixed name; others, such as 105 and -3, are named by their number.
  for (const NameCase& c : {NameCase{101, "ID"}, NameCase{102, "IfcGUID"}, NameCase{103, "Clase"},
                            NameCase{104, "Clase Tipo"}, NameCase{504, "Tipo"}, NameCase{505, "Fuente"},
                            NameCase{506, "Función"}, NameCase{507, "Nombre"}, NameCase{508, "Material"},
                            NameCase{-3, "-3"}, NameCase{105, "105"}}) {
    EXPECT_EQ(CAttribute(c.id).GetName(), c.name) << c.id;
  }
}

TEST(AttributesTable, TreeListsTheAttributesInIdOrderUnderAtributos) {
  RecordingTree tree;
  CAttributesTable table;
  // An empty table adds no heading either and answers 0 as its item.
  EXPECT_EQ(table.AddToTree(tree, 9), 0);
  EXPECT_TRUE(tree.items.empty());

  table.SetString(508, "Acero");
  table.SetLong(101, 42);
  table.SetDouble(300, 1.25);
  const InfoTreeItem item = table.AddToTree(tree, 9);
  ASSERT_EQ(tree.items.size(), 4u);
  EXPECT_EQ(item, 1);
  EXPECT_EQ(tree.items[0].text, "Atributos");
  EXPECT_EQ(tree.items[0].image, 5);
  EXPECT_EQ(tree.items[0].parent, 9);
  EXPECT_EQ(tree.items[1].text, "ID: 42");
  // Only the start is compared, so the number of decimals shown stays open.
  EXPECT_EQ(tree.items[2].text.rfind("300: 1", 0), 0u) << tree.items[2].text;
  EXPECT_EQ(tree.items[3].text, "Material: \"Acero\"");
  for (std::size_t i = 1; i < 4; ++i) {
    EXPECT_EQ(tree.items[i].image, 100);
    EXPECT_EQ(tree.items[i].parent, item);
  }
}

TEST(AttributesTable, XmlRoundTripKeepsEveryKindAndValue) {
  CAttributesTable empty;
  EXPECT_EQ(WriteToFreshDocument(empty), 0u) << "an empty table writes no element";

  CAttributesTable table;
  // Quotes and angle brackets must be escaped in the file and come back unchanged.
  table.SetString(507, "Válvula \"A\" <1>");
  table.SetDouble(300, -0.1);
  // Six fixed decimals would turn this value into 0, so it checks that small numbers keep their
  // digits.
  table.SetDouble(301, 1e-7);
  // The smallest 32-bit value is written as a subtraction because 2147483648 alone does not fit an
  // int.
  table.SetLong(101, -2147483647 - 1);
  const DWORD element = WriteToFreshDocument(table);
  ASSERT_NE(element, 0u);
  CString name;
  xmlGetNodeName(element, name);
  EXPECT_EQ(name, "AttributesTable");
  int count = 0;
  EXPECT_EQ(xmlGetIntAttribute(element, "Count", count), 1);
  EXPECT_EQ(count, 4);
  CString written;
  xmlGetTextAttribute(xmlGetFirstChildNode(element), "Value", written);
  EXPECT_EQ(written.Find(','), -1) << "numbers are written in the C format";

  // Through a file, so the values are parsed back from their texts.
  const auto path = std::filesystem::temp_directory_path() / "atributos_ida.xml";
  ASSERT_EQ(xmlSaveDocument(path.string().c_str()), 1);
  ASSERT_EQ(xmlOpenDocument(path.string().c_str(), 0), 1);
  std::filesystem::remove(path);
  CAttributesTable read;
  // This attribute must be gone after reading, since ReadXml replaces the content.
  read.SetLong(1, 1);
  // The first step down from the document reaches "Entidad", the second the table's element.
  ASSERT_EQ(read.ReadXml(xmlGetFirstChildNode(xmlGetFirstChildNode(0))), 1);
  EXPECT_EQ(SortedIds(read), (std::vector<int>{101, 300, 301, 507}));
  CString text;
  EXPECT_EQ(read.GetString(507, text), 1);
  EXPECT_EQ(text, "Válvula \"A\" <1>");
  double number = 0;
  EXPECT_EQ(read.GetDouble(300, number), 1);
  EXPECT_NEAR(number, -0.1, 1e-15);
  EXPECT_EQ(read.GetDouble(301, number), 1);
  EXPECT_NEAR(number, 1e-7, 1e-15);
  LONG value = 0;
  EXPECT_EQ(read.GetLong(101, value), 1);
  EXPECT_EQ(value, -2147483647 - 1);
}

TEST(AttributesTable, ReadXmlSkipsForeignAndIncompleteElements) {
  // Of the six children only the first gets in. "Otro" is no known kind, the next lacks its id,
  // the one after lacks its value, id 8 has an empty text, and the last meets id 3 already held as
  // text. The Count of 9 does not match the children and does not stop the reading.
  const DWORD element = OpenText(
      "<AttributesTable Count='9'>"
      "<StringAttribute Id='3' Value='uno'/>"
      "<Otro Id='4' Value='5'/>"
      "<IntAttribute Value='6'/>"
      "<DoubleAttribute Id='7'/>"
      "<StringAttribute Id='8' Value=''/>"
      "<IntAttribute Id='3' Value='12'/>"
      "</AttributesTable>");
  CAttributesTable table;
  table.SetLong(99, 1);
  ASSERT_EQ(table.ReadXml(element), 1);
  EXPECT_EQ(SortedIds(table), (std::vector<int>{3})) << "the old content is gone";
  CString text;
  EXPECT_EQ(table.GetString(3, text), 1) << "a later element of another kind leaves the first one's kind";
  EXPECT_EQ(text, "uno");

  // Without an element the answer is 0, yet the table is emptied all the same; a caller cannot
  // count on keeping the old content.
  EXPECT_EQ(table.ReadXml(0), 0);
  EXPECT_EQ(table.GetCount(), 0);
}
