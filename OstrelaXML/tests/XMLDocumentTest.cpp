/*
 * Checks the document model that is read from XML files, its nodes and the tokenizer. Load turns a
 * file into a tree of CXMLNode under m_root, and Save sorts that tree by the root's sort rule and
 * writes it back. Where no file is needed, a test builds nodes by hand with AddChild, or attaches
 * a pugixml document and calls ReadDocument. Nodes point to their parent and are owned from above,
 * so the tests that remove or copy nodes also fix who has to delete them.
 */
#include <gtest/gtest.h>

#include "OstrelaXML/Tokenizador.h"
#include "OstrelaXML/XMLDocument.h"
#include "Platform/Ui/MessageBox.h"
#include "TempFolder.h"

namespace {

// A child without the attribute gives an empty string, so the positions still line up with
// m_children.
std::vector<CString> Names(const CXMLNode& node, const char* attribute) {
  std::vector<CString> values;
  for (const CXMLNode* child : node.m_children) values.push_back(child->GetAttribute(attribute));
  return values;
}

TEST(XMLDocument, LoadsRecordsAndTheRootStrings) {
  TempFolder folder;
  std::string path = folder.Write("b.xml",
                                  "<Base version=\"3\" id=\"X\" upd=\"1\">\n  <R a=\"1\">texto</R>\n  <E/>\n"
                                  "  <Nota>hola</Nota>\n</Base>");
  CXMLDocument document;
  ASSERT_EQ(document.Load(path.c_str()), CXMLDocument::kSuccess);
  EXPECT_EQ(document.m_root.m_name, "Base");
  EXPECT_EQ(document.m_root.m_attributes.size(), 3u);
  // The three strings are copies for quick access; version, id and upd also remain among the
  // root's attributes, which is why three are counted above.
  EXPECT_EQ(document.m_version, "3");
  EXPECT_EQ(document.m_identity, "X");
  EXPECT_EQ(document.m_update, "1");
  ASSERT_EQ(document.m_root.m_children.size(), 2u) << "the empty E is dropped";
  const CXMLNode* r = document.m_root.m_children[0];
  EXPECT_EQ(r->m_name, "R");
  EXPECT_EQ(r->m_text, "") << "a record with attributes has no text";
  EXPECT_EQ(r->m_parent, &document.m_root);
  EXPECT_EQ(document.m_root.m_children[1]->m_text, "hola");

  std::string saved = folder.Path("s.xml");
  // A round trip: the text of Nota and the attribute of R must survive being written and read
  // again.
  ASSERT_EQ(document.Save(saved.c_str()), CXMLDocument::kSuccess);
  CXMLDocument again;
  ASSERT_EQ(again.Load(saved.c_str()), CXMLDocument::kSuccess);
  EXPECT_EQ(again.m_root.m_children[1]->m_text, "hola");
  EXPECT_EQ(again.m_root.m_children[0]->GetAttribute("a"), "1");
  EXPECT_EQ(TempFolder::Read(saved).find("<?xml"), std::string::npos) << "no processing instruction";
}

TEST(XMLDocument, AFailedSaveSaysSoAndFails) {
  TempFolder folder;
  // The path names a folder that is not empty, so no file can be written there.
  std::filesystem::create_directories(folder.Path("ocupado.xml") + "/dentro");
  CXMLDocument document;
  document.m_root.m_name = "Base";
  document.m_root.AddChild("R", "")->SetAttribute("a", "1");
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);
  EXPECT_EQ(document.Save(folder.Path("ocupado.xml").c_str()), CXMLDocument::kFailure);
  EXPECT_EQ(boxes.Texts(), (std::vector<CString>{CString("No es posible guardar el archivo ") + folder.Path("ocupado.xml").c_str()}));
}

// One document goes through all three loads: a missing file, a wrongly closed element and 5000
// nested levels. Each must fail and leave no partial tree under the root.
TEST(XMLDocument, MissingOrBrokenFilesGiveAnEmptyTree) {
  TempFolder folder;
  CXMLDocument document;
  EXPECT_NE(document.Load(folder.Path("falta.xml").c_str()), CXMLDocument::kSuccess);
  EXPECT_NE(document.Load(folder.Write("roto.xml", "<a><b></a>").c_str()), CXMLDocument::kSuccess);
  EXPECT_TRUE(document.m_root.m_children.empty());
  std::string deep;
  for (int i = 0; i < 5000; ++i) deep += "<n a=\"1\">";
  for (int i = 0; i < 5000; ++i) deep += "</n>";
  EXPECT_NE(document.Load(folder.Write("hondo.xml", deep).c_str()), CXMLDocument::kSuccess);
  EXPECT_TRUE(document.m_root.m_children.empty());
}

// MatchFilter returns 1 for a record to leave out and 0 for one to keep. With | one true condition
// keeps the record: 2 and 0.1 pass, 1.0 meets neither. With & a false condition excludes it, but
// one on an attribute the record lacks does not, so a="1" without b is kept. 1.5000001 does not
// count as greater than 1.5, so the comparison has a small tolerance. Blanks around the parts are
// ignored.
TEST(XMLDocument, FilterKeepsOrExcludesRecords) {
  CXMLDocument document;
  CXMLNode records;  // outside the document, whose root each ReadDocument empties
  // A null argument leaves the attribute out, which is not the same case as an empty value.
  auto record = [&](const char* a, const char* b) {
    CXMLNode* node = records.AddChild("R", "");
    if (a) node->SetAttribute("a", a);
    if (b) node->SetAttribute("b", b);
    return node;
  };
  CXMLNode* other = records.AddChild("Otro", "");
  other->SetAttribute("a", "0");
  struct Case {
    const char* filter;
    const char* a;
    const char* b;
    int excluded;
  } cases[] = {
      {"R#a>1.5|R#a<0.5", "2", nullptr, 0},
      {"R#a>1.5|R#a<0.5", "0.1", nullptr, 0},
      {"R#a>1.5|R#a<0.5", "1.0", nullptr, 1},
      {"R#a>1.5|R#a<0.5", "1.5000001", nullptr, 1},
      {"R#a=1&R#b=2", "1", nullptr, 0},
      {"R#a=1&R#b=2", "1", "3", 1},
      {"R#a=1&R#b=2", "1", "2", 0},
      {" R # a = 1 ", "1", nullptr, 0},
      {"R#a=1", "2", nullptr, 1},
  };
  for (const Case& c : cases) {
    document.m_filter = c.filter;
    pugi::xml_document dom;
    dom.load_string("<Base/>");
    document.AttachDocument(&dom);
    document.ReadDocument();
    CXMLNode* node = record(c.a, c.b);
    EXPECT_EQ(document.MatchFilter(node), c.excluded) << c.filter << " a=" << c.a;
    EXPECT_EQ(document.MatchFilter(other), 0) << "other names always pass";
  }
  // The attached pugixml document lives for one pass of the loop, so the pointer to the last one
  // is dropped before the document itself ends.
  document.AttachDocument(nullptr);
}

// The first record fails b=2 and still loads with its child: loading only splits the filter into
// its conditions, and leaving records out is up to whoever calls MatchFilter. Element and
// attribute lists run in parallel, one entry per condition, and & sets m_anyCondition to 0.
TEST(XMLDocument, AnExcludedRecordStaysInTheModel) {
  TempFolder folder;
  std::string path = folder.Write("f.xml", "<Base><R a=\"1\" b=\"3\"><S c=\"1\"/></R><R a=\"1\" b=\"2\"/></Base>");
  CXMLDocument document;
  document.m_filter = "R#a=1&R#b=2";
  ASSERT_EQ(document.Load(path.c_str()), CXMLDocument::kSuccess);
  EXPECT_EQ(document.m_anyCondition, 0);
  EXPECT_EQ(document.m_filterElements, (std::vector<CString>{"R", "R"}));
  EXPECT_EQ(document.m_filterAttributes, (std::vector<CString>{"a", "b"}));
  EXPECT_EQ(document.m_root.m_children.size(), 2u);
  EXPECT_EQ(document.m_root.m_children[0]->m_children.size(), 1u);
}

// By number, 10b reads as 10 and ties with it, so the two keep their file order. By text, 10 and
// 10b come before 2. The unknown kind X leaves the order alone. The records sit inside Grupo, so
// the rule reaches below the root's own children.
TEST(XMLDocument, SavingSortsByTheRootRule) {
  struct Case {
    const char* rule;
    const char* order;
  } cases[] = {{"R/a/N", "2,10,10b,30"}, {"R/a/A", "10,10b,2,30"}, {"R/a/X", "30,10,2,10b"}};
  for (const Case& c : cases) {
    TempFolder folder;
    std::string path = folder.Write("s.xml", std::string("<Base sort=\"") + c.rule +
                                                 "\"><Grupo n=\"g\"><R a=\"30\"/><R a=\"10\" k=\"1\"/><R a=\"2\"/><R a=\"10b\"/></Grupo></Base>");
    CXMLDocument document;
    ASSERT_EQ(document.Load(path.c_str()), 0);
    ASSERT_EQ(document.Save(path.c_str()), 0);
    CString order;
    // The order is read from the model and not from the file, because saving sorts the tree in
    // memory.
    for (const CString& value : Names(*document.m_root.m_children[0], "a")) order += (order.IsEmpty() ? "" : ",") + value;
    EXPECT_EQ(order, c.order) << c.rule;
  }
}

TEST(XMLDocument, FindsRecordsByPathAndLanguage) {
  CXMLDocument document;
  CXMLNode* group = document.m_root.AddChild("Grupo", "");
  group->SetAttribute("Nombre", "Compresores");
  CXMLNode* deep = group->AddChild("Sub", "")->AddChild("R", "");
  deep->SetAttribute("Codigo", "K-100");
  group->m_children.front()->SetAttribute("Nombre", "Tornillo");
  // The path gives the group and then the record; the level between them, Tornillo, may be left
  // out. The group must match too: Secadores finds nothing although K-100 exists. An empty path
  // means the root.
  EXPECT_EQ(document.FindNode("Compresores#K-100"), deep);
  EXPECT_EQ(document.FindNode("Compresores#K-200"), nullptr);
  EXPECT_EQ(document.FindNode("Secadores#K-100"), nullptr);
  EXPECT_EQ(document.FindNode(""), &document.m_root);

  // Without Idioma elements the root itself serves as the language node. Once they exist, ESN is
  // chosen although ENU comes first.
  EXPECT_EQ(document.FindLanguageNode(), &document.m_root);
  CXMLNode* english = document.m_root.AddChild("Idioma", "");
  english->SetAttribute("Codigo", "ENU");
  CXMLNode* spanish = document.m_root.AddChild("Idioma", "");
  spanish->SetAttribute("Codigo", "ESN");
  EXPECT_EQ(document.FindLanguageNode(), spanish);
}

TEST(XMLNode, AttributesMovesAndRemoval) {
  CXMLNode parent;
  CXMLNode* a = parent.AddChild("A", "");
  CXMLNode* b = parent.AddChild("B", "");
  CXMLNode* c = parent.AddChild("C", "");
  a->SetAttribute("x", "1");
  a->SetAttribute("x", "2");
  EXPECT_EQ(a->GetAttribute("x"), "1") << "SetAttribute keeps an existing value";
  EXPECT_EQ(a->GetAttribute("X"), "");

  // The node it is called on moves and the argument stays: a,b,c becomes a,c,b and then c,a,b. A
  // node under another parent is refused with 0 and nothing moves.
  EXPECT_EQ(c->MoveBefore(b), 1);
  EXPECT_EQ(parent.m_children, (std::vector<CXMLNode*>{a, c, b}));
  EXPECT_EQ(a->MoveAfter(c), 1);
  EXPECT_EQ(parent.m_children, (std::vector<CXMLNode*>{c, a, b}));
  CXMLNode stranger;
  CXMLNode* foreign = stranger.AddChild("F", "");
  EXPECT_EQ(a->MoveBefore(foreign), 0);
  EXPECT_EQ(parent.m_children, (std::vector<CXMLNode*>{c, a, b}));

  // With 1 the child is detached but not freed, so the test deletes it. The second call no longer
  // finds b among the children and returns 0.
  EXPECT_EQ(parent.RemoveChild(b, 1), 1);
  EXPECT_EQ(parent.RemoveChild(b, 0), 0);
  delete b;
  EXPECT_EQ(parent.m_children.size(), 2u);

  CXMLAttribute attribute("v", "");
  attribute.SetValue(short(7));
  EXPECT_EQ(attribute.m_value, "7");
  attribute.SetValue(2.5);
  // Doubles are written with six decimals, even when the number needs fewer.
  EXPECT_EQ(attribute.m_value, "2.500000");
}

TEST(XMLNode, AnEditBackupSharesNoChildrenItFrees) {
  CXMLNode parent;
  CXMLNode* live = parent.AddChild("R", "");
  live->SetAttribute("Codigo", "K-1");
  CXMLNode* sub = live->AddChild("Sub", "");
  sub->SetAttribute("a", "1");

  auto* backup = new CXMLNode;
  backup->CopyFrom(*live);
  // The backup holds the same child pointers, not clones, while attributes are copied: the change
  // to K-2 below does not reach it.
  EXPECT_EQ(backup->m_children, live->m_children);
  live->FindAttribute("Codigo")->m_value = "K-2";
  CXMLNode* added = live->AddChild("Nuevo", "");
  added->SetAttribute("b", "1");
  live->CopyFrom(*backup);  // cancel: back to the record as it was
  // Deleted before the checks on purpose, as sub is read afterwards and must still be alive.
  // Restoring has also dropped Nuevo from the list.
  delete backup;
  EXPECT_EQ(live->GetAttribute("Codigo"), "K-1");
  ASSERT_EQ(live->m_children.size(), 1u);
  EXPECT_EQ(live->m_children[0], sub);
  EXPECT_EQ(sub->GetAttribute("a"), "1") << "the child outlived the backup";
}

// Delimiters at the start, at the end or in a row give no empty tokens. At the end the call
// returns 0 and empties the token, so an old value does not linger.
TEST(Tokenizador, SkipsDelimitersAndFoldsHighCharacters) {
  xml::CTokenizador tokens("&&uno|dos&&");
  tokens.AsignarDelimitadores("&|");
  CString token;
  EXPECT_EQ(tokens.SiguienteToken(token), 1);
  EXPECT_EQ(token, "uno");
  EXPECT_EQ(tokens.SiguienteToken(token), 1);
  EXPECT_EQ(token, "dos");
  EXPECT_EQ(tokens.SiguienteToken(token), 0);
  EXPECT_EQ(token, "");

  // The literal is split because b is a hexadecimal digit and would otherwise be read as part of
  // the escape.
  xml::CTokenizador high("a\xA0" "b");
  high.AsignarDelimitadores(" ");  // 0xA0 is 0x20 modulo 128
  EXPECT_EQ(high.SiguienteToken(token), 1);
  EXPECT_EQ(token, "a");
}

}  // namespace
