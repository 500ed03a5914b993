#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "OstrelaXML/CurrentDocument.h"
#include "OstrelaXML/HandleTable.h"
#include "OstrelaXML/Library.h"
#include "OstrelaXML/Loader.h"
#include "OstrelaXML/OstrelaXML.h"
#include "Platform/Ui/MessageBox.h"
#include "TempFolder.h"

namespace {

CString NameOf(DWORD node) {
  CString name = "(none)";
  xmlGetNodeName(node, name);
  return name;
}

TEST(FlatInterface, AppendingAtTheRootReplacesTheDocumentElement) {
  TempFolder folder;
  ASSERT_EQ(xmlNewDocument(), 1);
  DWORD a = xmlAppendChildNode(0, "A");
  ASSERT_NE(a, 0u);
  ASSERT_NE(xmlAppendChildNode(a, "Hijo"), 0u);
  DWORD b = xmlAppendChildNode(0, "B");
  ASSERT_NE(b, 0u);
  EXPECT_EQ(xmlGetFirstChildNode(0), b);
  EXPECT_EQ(NameOf(a), "(none)") << "the removed element's handle names nothing";
  EXPECT_EQ(NameOf(xmlGetPreviousSiblingNode(b)), "xml") << "the processing instruction stays in front";
  DWORD document = xmlGetParentNode(b);
  EXPECT_EQ(xmlAppendChildNode(document, "C"), 0u) << "the document holds one element";
  std::string path = folder.Path("b.xml");
  ASSERT_EQ(xmlSaveDocument(path.c_str()), 1);
  EXPECT_EQ(TempFolder::Read(path), "<?xml version='1.0' encoding='utf-8'?><B/>");
  ASSERT_EQ(xmlRemoveNode(b), 1);
  DWORD c = xmlAppendChildNode(document, "C");
  EXPECT_NE(c, 0u) << "an empty document takes a new element";
  EXPECT_EQ(xmlGetFirstChildNode(0), c);
}

TEST(FlatInterface, NumbersInAttributesAndElements) {
  ASSERT_EQ(xmlNewDocument(), 1);
  DWORD root = xmlAppendChildNode(0, "Datos");
  ASSERT_EQ(xmlAppendFloatAttribute(root, "f", 2.5), 1);
  ASSERT_EQ(xmlAppendFloatAttribute(root, "g", 0.1), 1);
  ASSERT_EQ(xmlAppendIntAttribute(root, "i", -42), 1);
  ASSERT_EQ(xmlAppendTextAttribute(root, "mixto", "12abc"), 1);
  ASSERT_EQ(xmlAppendTextAttribute(root, "letras", "abc"), 1);
  ASSERT_EQ(xmlAppendTextAttribute(root, "coma", "12,5"), 1);
  ASSERT_EQ(xmlAppendTextAttribute(root, "Descripci\xF3n", "Presi\xF3n \xB0" "C"), 1);

  struct TextCase {
    const char* name;
    const char* text;
  } texts[] = {{"f", "2.500000000000000"}, {"g", "0.100000000000000"}, {"i", "-42"},
               {"Descripci\xF3n", "Presi\xF3n \xB0" "C"}};
  for (const auto& c : texts) {
    CString value;
    EXPECT_EQ(xmlGetTextAttribute(root, c.name, value), 1);
    EXPECT_EQ(value, c.text);
  }
  struct NumberCase {
    const char* name;
    double asDouble;
    int asInt;
  } numbers[] = {{"f", 2.5, 2}, {"mixto", 12, 12}, {"letras", 0, 0}, {"coma", 12, 12}, {"i", -42, -42}};
  for (const auto& c : numbers) {
    double d = -1;
    int i = -1;
    EXPECT_EQ(xmlGetFloatAttribute(root, c.name, d), 1) << c.name;
    EXPECT_EQ(xmlGetIntAttribute(root, c.name, i), 1) << c.name;
    EXPECT_DOUBLE_EQ(d, c.asDouble) << c.name;
    EXPECT_EQ(i, c.asInt) << c.name;
  }
  double untouched = 7;
  int untouchedInt = 7;
  CString untouchedText = "previo";
  EXPECT_EQ(xmlGetFloatAttribute(root, "falta", untouched), 0);
  EXPECT_EQ(xmlGetIntAttribute(root, "falta", untouchedInt), 0);
  EXPECT_EQ(xmlGetTextAttribute(root, "falta", untouchedText), 0);
  EXPECT_EQ(untouched, 7);
  EXPECT_EQ(untouchedInt, 7);
  EXPECT_EQ(untouchedText, "previo");

  DWORD child = xmlAppendChildNodeFloat(root, "Valor", 1e20);
  CString text;
  ASSERT_EQ(xmlGetNodeText(child, text), 1);
  EXPECT_EQ(text, "100000000000000000000.000000000000000");
  EXPECT_EQ(xmlGetNodeText(xmlAppendChildNodeInt(root, "Entero", 7), text), 1);
  EXPECT_EQ(text, "7");
}

TEST(FlatInterface, AnAttributeSetTwiceHoldsTheSecondValue) {
  TempFolder folder;
  xmlNewDocument();
  DWORD root = xmlAppendChildNode(0, "R");
  xmlAppendTextAttribute(root, "a", "uno");
  xmlAppendTextAttribute(root, "a", "dos");
  std::string path = folder.Path("r.xml");
  ASSERT_EQ(xmlSaveDocument(path.c_str()), 1);
  EXPECT_EQ(TempFolder::Read(path), "<?xml version='1.0' encoding='utf-8'?><R a=\"dos\"/>");
}

// Reads go on from the attribute after the last one read: any order, elements taken in turn, and
// elements removed and added between reads still give each element's own values.
TEST(FlatInterface, AttributesReadInAnyOrderGiveTheirElementsValues) {
  xmlNewDocument();
  DWORD root = xmlAppendChildNode(0, "R");
  DWORD a = xmlAppendChildNode(root, "A");
  DWORD b = xmlAppendChildNode(root, "B");
  for (const char* name : {"x", "y", "z"}) {
    xmlAppendTextAttribute(a, name, CString("a") + name);
    xmlAppendTextAttribute(b, name, CString("b") + name);
  }
  const std::pair<DWORD, const char*> reads[] = {{a, "x"}, {a, "y"}, {a, "z"}, {a, "z"}, {a, "x"}, {b, "y"},
                                                 {a, "y"}, {b, "x"}, {b, "z"}, {a, "w"}, {a, "x"}};
  for (const auto& [node, name] : reads) {
    CString value = "(none)";
    const bool present = CString(name) != "w";
    EXPECT_EQ(xmlGetTextAttribute(node, name, value), present ? 1 : 0) << name;
    EXPECT_EQ(value, present ? CString(node == a ? "a" : "b") + name : CString("(none)")) << name;
  }
  CString value;
  ASSERT_EQ(xmlGetTextAttribute(b, "x", value), 1);
  ASSERT_EQ(xmlRemoveNode(b), 1);
  DWORD c = xmlAppendChildNode(root, "C");
  xmlAppendTextAttribute(c, "y", "cy");
  xmlAppendTextAttribute(c, "x", "cx");
  ASSERT_EQ(xmlGetTextAttribute(c, "y", value), 1);
  EXPECT_EQ(value, "cy");
  xmlAppendTextAttribute(c, "y", "cy2");
  ASSERT_EQ(xmlGetTextAttribute(c, "x", value), 1);
  EXPECT_EQ(value, "cx");
  ASSERT_EQ(xmlGetTextAttribute(c, "y", value), 1);
  EXPECT_EQ(value, "cy2");
}

// Files of plain ASCII read their attributes without checks or conversion; character references,
// a byte order mark, other letters and edits that write them must still give the same answers.
TEST(FlatInterface, AttributeValuesOfEveryKindOfFile) {
  struct Case {
    const char* file;
    const char* name;
    const char* value;  // Windows-1252; null when the read finds nothing
  };
  const Case cases[] = {
      {"<R a=\"uno\" b=\"dos\"/>", "b", "dos"},
      {"<R a=\"x &amp; y &lt;z&gt; &quot;\"/>", "a", "x & y <z> \""},
      {"<R a=\"Presi&#243;n &#xB0;C\"/>", "a", "Presi\xF3n \xB0" "C"},
      {"\xEF\xBB\xBF<R a=\"uno\"/>", "a", "uno"},
      {"\xEF\xBB\xBF<R Descripci\xC3\xB3n=\"Presi\xC3\xB3n\"/>", "Descripci\xF3n", "Presi\xF3n"},
      {"<R a=\"uno\"/>", "\xF3", nullptr},
      {"<R \xC3\xB3=\"\xC3\xB1\"/>", "\xF3", "\xF1"},
      {"<R \xC3\xA1=\"x\"/>", "\xC3\xA1", nullptr},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    std::string path = folder.Write("v.xml", c.file);
    ASSERT_EQ(xmlOpenDocument(path.c_str(), 0), 1) << c.file;
    CString value = "(none)";
    EXPECT_EQ(xmlGetTextAttribute(xmlGetFirstChildNode(0), c.name, value), c.value ? 1 : 0) << c.file;
    EXPECT_EQ(value, c.value ? c.value : "(none)") << c.file;
  }
}

// Reads before and after edits on a file of plain ASCII: values and names in other letters written
// later read back as written, and the reads around them go on right.
TEST(FlatInterface, AttributesWrittenAfterReadsReadBackAsWritten) {
  TempFolder folder;
  std::string path = folder.Write("e.xml", "<R><A a=\"1\" b=\"2\" c=\"3\"/><B a=\"4\"/></R>");
  ASSERT_EQ(xmlOpenDocument(path.c_str(), 0), 1);
  DWORD root = xmlGetFirstChildNode(0);
  CString value;
  EXPECT_EQ(xmlGetTextAttribute(root + 1, "a", value), 0) << "a handle not given out yet names nothing";
  DWORD a = xmlGetFirstChildNode(root);
  ASSERT_EQ(a, root + 1) << "handles are given out in turn";
  DWORD b = xmlGetNextSiblingNode(a);
  ASSERT_EQ(xmlGetTextAttribute(a, "a", value), 1);
  EXPECT_EQ(xmlGetTextAttribute(a, "Descripci\xF3n", value), 0);
  ASSERT_EQ(xmlAppendTextAttribute(a, "b", "Presi\xF3n"), 1);
  ASSERT_EQ(xmlAppendTextAttribute(a, "Descripci\xF3n", "\xB0" "C"), 1);
  struct Read {
    DWORD node;
    const char* name;
    const char* value;
  };
  const Read reads[] = {{a, "a", "1"}, {a, "b", "Presi\xF3n"}, {a, "c", "3"}, {a, "Descripci\xF3n", "\xB0" "C"},
                        {b, "a", "4"}, {a, "b", "Presi\xF3n"}};
  for (const Read& read : reads) {
    ASSERT_EQ(xmlGetTextAttribute(read.node, read.name, value), 1) << read.name;
    EXPECT_EQ(value, read.value) << read.name;
  }
  ASSERT_EQ(xmlRemoveNode(a), 1);
  EXPECT_EQ(xmlGetTextAttribute(a, "a", value), 0) << "the element read last is gone";
  EXPECT_EQ(xmlGetTextAttribute(xmlGetFirstChildNode(b), "a", value), 0) << "no node, no attribute";
}

// The parser lets an element carry one attribute name twice; the first always answers, however
// the reads before it went: names read in the order the element stores them, names that share
// their first two letters, more names than a read keeps, names skipped or not there in between,
// and the same reads on an element with no repeat after one with them.
TEST(FlatInterface, ARepeatedAttributeNameAlwaysGivesTheFirst) {
  std::string many;
  std::vector<std::pair<std::string, std::string>> manyReads;
  for (int i = 0; i < 70; ++i) {
    many += " a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    manyReads.emplace_back("a" + std::to_string(i), std::to_string(i));
  }
  manyReads.emplace_back("a67", "67");
  manyReads.emplace_back("a3", "3");
  struct Case {
    std::string element;
    std::vector<std::pair<std::string, std::string>> reads;  // an empty value: no such attribute
  } cases[] = {
      {"<A x=\"1\" y=\"2\" x=\"3\" y=\"4\"/>", {{"x", "1"}, {"x", "1"}, {"y", "2"}, {"x", "1"}, {"y", "2"}, {"y", "2"}}},
      {"<A Presion=\"1\" Precio=\"2\" Presion=\"3\" Precio=\"4\"/>",
       {{"Presion", "1"}, {"Precio", "2"}, {"Presion", "1"}, {"Precio", "2"}}},
      {"<A Presion=\"1\" Precio=\"2\" Peso=\"3\"/>", {{"Presion", "1"}, {"Precio", "2"}, {"Peso", "3"}}},
      {"<A" + many + " a67=\"x\" a3=\"y\"/>", manyReads},
      {"<A x=\"1\" y=\"2\" x=\"3\"/>", {{"x", "1"}, {"z", ""}, {"y", "2"}, {"z", ""}, {"x", "1"}, {"", ""}}},
      {"<A a=\"1\" b=\"2\" c=\"3\" b=\"4\" d=\"5\"/>",
       {{"a", "1"}, {"c", "3"}, {"b", "2"}, {"d", "5"}, {"b", "2"}, {"a", "1"}, {"zz", ""}, {"b", "2"}, {"c", "3"}, {"d", "5"}}},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    std::string path = folder.Write("d.xml", "<R>" + c.element + "<A x=\"5\" y=\"6\"/></R>");
    ASSERT_EQ(xmlOpenDocument(path.c_str(), 0), 1);
    const DWORD a = xmlGetFirstChildNode(xmlGetFirstChildNode(0));
    for (const auto& [name, expected] : c.reads) {
      CString value;
      EXPECT_EQ(xmlGetTextAttribute(a, name.c_str(), value), expected.empty() ? 0 : 1) << c.element << " " << name;
      if (!expected.empty()) {
        EXPECT_EQ(value, CString(expected)) << c.element << " " << name;
      }
    }
    const DWORD b = xmlGetNextSiblingNode(a);
    for (const auto& [name, expected] : {std::pair<const char*, const char*>{"x", "5"}, {"y", "6"}, {"x", "5"}}) {
      CString value;
      ASSERT_EQ(xmlGetTextAttribute(b, name, value), 1) << name;
      EXPECT_EQ(value, expected) << name;
    }
  }
}

TEST(FlatInterface, WalksAFileWithWhiteSpaceCommentsAndWesternLetters) {
  TempFolder folder;
  std::string path = folder.Write("c.xml",
                                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- cat\xC3\xA1logo -->\n"
                                  "<Base version=\"3\">\n  <R Codigo=\"Compresi\xC3\xB3n \xC3\xB1\">texto</R>\n  <R Codigo=\"2\"/>\n</Base>\n");
  ASSERT_EQ(xmlOpenDocument(path.c_str(), 1), 1);
  DWORD root = xmlGetFirstChildNode(0);
  EXPECT_EQ(NameOf(root), "Base");
  DWORD space = xmlGetFirstChildNode(root);
  EXPECT_EQ(NameOf(space), "#text");
  DWORD first = xmlGetNextSiblingNode(space);
  EXPECT_EQ(NameOf(first), "R");
  CString code;
  ASSERT_EQ(xmlGetTextAttribute(first, "Codigo", code), 1);
  EXPECT_EQ(code, "Compresi\xF3n \xF1");
  EXPECT_EQ(NameOf(xmlGetNextSiblingNode(first)), "#text") << "white space after an element is a node";
  DWORD last = xmlGetLastChildNode(root);
  EXPECT_EQ(NameOf(last), "#text");
  EXPECT_EQ(xmlGetNextSiblingNode(last), 0u);
  EXPECT_EQ(xmlGetFirstChildNode(first), xmlGetFirstChildNode(first)) << "one node, one handle";
  DWORD document = xmlGetParentNode(root);
  EXPECT_EQ(NameOf(document), "#document");
  EXPECT_EQ(xmlGetParentNode(document), 0u);
  CString text;
  ASSERT_EQ(xmlGetNodeText(root, text), 1);
  EXPECT_EQ(text, "\n  texto\n  \n");
}

// Readers of large files take names and texts without a copy: every node of a file gives in its views the UTF-8
// of what the copies give, the joined text of an element in several pieces included.
TEST(FlatInterface, NameAndTextViewsHoldWhatTheCopiesHoldInUtf8) {
  TempFolder folder;
  std::string path = folder.Write("v.xml",
                                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Base>\n  <gml:posList>1.5 2 -3e2</gml:posList>"
                                  "<R>texto <![CDATA[y m\xC3\xA1s]]> <b>dentro</b> fin</R><Vac\xC3\xADo/><!-- nota -->\n</Base>\n");
  ASSERT_EQ(xmlOpenDocument(path.c_str(), 0), 1);
  int nodes = 0;
  const auto check = [&](DWORD node, const auto& self) -> void {
    ++nodes;
    CString name, text;
    ASSERT_EQ(xmlGetNodeName(node, name), 1);
    ASSERT_EQ(xmlGetNodeText(node, text), 1);
    EXPECT_EQ(std::string(xmlGetNodeNameView(node)), name.ToUtf8());
    EXPECT_EQ(std::string(xmlGetNodeTextView(node)), text.ToUtf8()) << name;
    for (DWORD child = xmlGetFirstChildNode(node); child; child = xmlGetNextSiblingNode(child)) self(child, self);
  };
  check(xmlGetFirstChildNode(0), check);
  EXPECT_EQ(nodes, 14);
  const DWORD list = xmlGetNextSiblingNode(xmlGetFirstChildNode(xmlGetFirstChildNode(0)));
  EXPECT_EQ(xmlGetNodeTextView(list), "1.5 2 -3e2");
  EXPECT_EQ(xmlGetNodeNameView(0), "");
  EXPECT_EQ(xmlGetNodeTextView(0), "");
}

TEST(FlatInterface, AWindows1252FileIsReadAndSavedInItsEncoding) {
  TempFolder folder;
  std::string source = "<?xml version=\"1.0\" encoding=\"windows-1252\"?><V nombre=\"Presi\xF3n\">\xB0" "C</V>";
  std::string path = folder.Write("w.xml", source);
  ASSERT_EQ(xmlOpenDocument(path.c_str(), 0), 1);
  DWORD root = xmlGetFirstChildNode(0);
  CString value;
  ASSERT_EQ(xmlGetTextAttribute(root, "nombre", value), 1);
  EXPECT_EQ(value, "Presi\xF3n");
  ASSERT_EQ(xmlGetNodeText(root, value), 1);
  EXPECT_EQ(value, "\xB0" "C");
  std::string saved = folder.Path("w2.xml");
  ASSERT_EQ(xmlSaveDocument(saved.c_str()), 1);
  EXPECT_EQ(TempFolder::Read(saved), source);
}

// Files of other programs in a single-byte encoding read as Windows-1252 and save in their own
// encoding; a character the encoding lacks, given by a character reference, is saved as one.
TEST(FlatInterface, SingleByteFilesKeepEveryCharacterThroughASave) {
  TempFolder folder;
  struct Case {
    std::string source;
    const char* attribute;  // as the host reads it
    const char* text;
    std::string saved;
  } cases[] = {
      {"<?xml version='1.0' encoding='windows-1252'?><a n=\"\xF1\x80\">&#x20AC;&#x4E2D;</a>", "\xF1\x80", "\x80?",
       "<?xml version=\"1.0\" encoding=\"windows-1252\"?><a n=\"\xF1\x80\">\x80&#20013;</a>"},
      // Latin-1 has no euro: one read from a byte of Windows-1252 is saved as a reference.
      {"<?xml version='1.0' encoding='ISO-8859-1'?><a n=\"\xF1\xFA\x80\">&#x4E2D;</a>", "\xF1\xFA\x80", "?",
       "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a n=\"\xF1\xFA&#8364;\">&#20013;</a>"},
      // ISO-8859-15 holds the euro, Š and Œ where Latin-1 has ¤, ¦ and ¼.
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><a n=\"\xA4\xA6\xBC\xE9\">&#164;</a>", "\x80\x8A\x8C\xE9",
       "\xA4", "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><a n=\"\xA4\xA6\xBC\xE9\">&#164;</a>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    ASSERT_EQ(xmlOpenDocument(folder.Write("s.xml", c.source).c_str(), 1), 1);
    DWORD root = xmlGetFirstChildNode(0);
    CString value;
    ASSERT_EQ(xmlGetTextAttribute(root, "n", value), 1);
    EXPECT_EQ(value, c.attribute);
    ASSERT_EQ(xmlGetNodeText(root, value), 1);
    EXPECT_EQ(value, c.text);
    std::string saved = folder.Path("g.xml");
    ASSERT_EQ(xmlSaveDocument(saved.c_str()), 1);
    EXPECT_EQ(TempFolder::Read(saved), c.saved);
  }
}

// A UTF-16 file is saved in UTF-16, as its declaration says, and reads back the same.
TEST(FlatInterface, AUtf16FileIsSavedInUtf16) {
  TempFolder folder;
  std::string source = "\xFF\xFE";
  for (char c : std::string("<?xml version=\"1.0\" encoding=\"UTF-16\"?><a n=\"\xF1\"/>")) {
    source += c;  // Latin-1 letters are their own UTF-16 code units
    source += '\0';
  }
  ASSERT_EQ(xmlOpenDocument(folder.Write("u.xml", source).c_str(), 1), 1);
  std::string saved = folder.Path("g.xml");
  ASSERT_EQ(xmlSaveDocument(saved.c_str()), 1);
  EXPECT_EQ(TempFolder::Read(saved), source);
  ASSERT_EQ(xmlOpenDocument(saved.c_str(), 1), 1);
  CString value;
  ASSERT_EQ(xmlGetTextAttribute(xmlGetFirstChildNode(0), "n", value), 1);
  EXPECT_EQ(value, "\xF1");
}

TEST(FlatInterface, TextEditsAndRemovals) {
  xmlNewDocument();
  DWORD root = xmlAppendChildNode(0, "R");
  DWORD child = xmlAppendChildNodeText(root, "Nota", "hola");
  DWORD inner = xmlGetFirstChildNode(child);
  EXPECT_EQ(NameOf(inner), "#text");
  ASSERT_EQ(xmlSetNodeText(child, "adiós"), 1);
  EXPECT_EQ(NameOf(inner), "(none)") << "the replaced text node is gone";
  CString text;
  xmlGetNodeText(root, text);
  EXPECT_EQ(text, "adiós");
  EXPECT_EQ(xmlAppendChildNode(xmlGetFirstChildNode(child), "X"), 0u) << "a text node has no children";
  EXPECT_EQ(xmlAppendChildNode(root, "no valido"), 0u);
  EXPECT_EQ(xmlAppendTextAttribute(root, "a b", "x"), 0);
  ASSERT_EQ(xmlRemoveNode(child), 1);
  EXPECT_EQ(xmlGetFirstChildNode(root), 0u);
  EXPECT_EQ(xmlRemoveNode(child), 0);
  EXPECT_EQ(xmlGetTextAttribute(0, "a", text), 0);
}

// Thousands of handles, then removals in a scattered order with new nodes in between (which may
// reuse the freed nodes' memory): every handle still names the node it was given for, a removed
// one names nothing, and asking again for a node gives back its handle.
TEST(FlatInterface, HandlesStayTrueThroughManyRemovals) {
  xmlNewDocument();
  DWORD root = xmlAppendChildNode(0, "R");
  std::vector<std::pair<DWORD, CString>> handles;  // what each handle names, or "" once removed
  auto add = [&](int i) {
    CString code;
    code.Format("%d", i);
    DWORD node = xmlAppendChildNode(root, "N");
    ASSERT_EQ(xmlAppendTextAttribute(node, "Codigo", code), 1);
    handles.emplace_back(node, code);
  };
  for (int i = 0; i < 3000; ++i) add(i);
  for (std::size_t step = 0, k = 0; step < 1500; ++step) {
    k = (k * 7919 + 13) % handles.size();
    if (handles[k].second.IsEmpty()) continue;
    ASSERT_EQ(xmlRemoveNode(handles[k].first), 1);
    handles[k].second.Empty();
    if (step % 3 == 0) add(int(3000 + step));
  }
  for (const auto& [node, code] : handles) {
    CString value;
    EXPECT_EQ(xmlGetTextAttribute(node, "Codigo", value), code.IsEmpty() ? 0 : 1);
    if (!code.IsEmpty()) {
      EXPECT_EQ(value, code);
    }
  }
  std::vector<DWORD> live;
  for (const auto& [node, code] : handles)
    if (!code.IsEmpty()) live.push_back(node);
  std::vector<DWORD> walked;
  for (DWORD node = xmlGetFirstChildNode(root); node; node = xmlGetNextSiblingNode(node)) walked.push_back(node);
  EXPECT_EQ(walked, live) << "the walk gives the handles already handed out, in document order";
}

// The table against a plain map, over the nodes of a parsed file asked for in runs in the order
// the parser laid them out (given out without a look in the table) mixed with jumps back, and
// forgotten in between: a node keeps its handle until forgotten, a new one takes the next, and
// every handle names its node.
TEST(HandleTable, AnswersAsAMapInAnyOrder) {
  std::string xml = "<R>";
  for (int i = 0; i < 2000; ++i) xml += "<N a=\"" + std::to_string(i) + "\"/>";
  xml += "</R>";
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(xml.c_str()));
  std::vector<pugi::xml_node> nodes;
  for (pugi::xml_node node = document.document_element().first_child(); node; node = node.next_sibling())
    nodes.push_back(node);
  xml::CHandleTable table;
  for (int round = 0; round < 2; ++round) {  // the second after a reset, with its emptied slots
    table.Reset();
    std::map<const void*, DWORD> plain;
    std::vector<std::pair<DWORD, pugi::xml_node>> given;
    unsigned seed = 31 + round;
    auto next = [&seed](unsigned n) {
      seed = seed * 1103515245u + 12345u;
      return (seed >> 16) % n;
    };
    std::size_t at = 0;
    for (int step = 0; step < 20000; ++step) {
      // Mostly the next nodes on, some anywhere, some again among those given out last.
      const unsigned pick = next(20);
      pugi::xml_node node;
      if (pick < 14 || given.empty()) {
        at = pick < 11 ? (at + 1 + next(3)) % nodes.size() : next(unsigned(nodes.size()));
        node = nodes[at];
      } else {
        node = given[given.size() - 1 - next(unsigned(std::min<std::size_t>(given.size(), 4)))].second;
      }
      if (pick >= 17 && plain.count(node.internal_object())) {
        table.ForgetSubtree(node, true);
        plain.erase(node.internal_object());
        continue;
      }
      const DWORD handle = table.HandleOf(node);
      auto [known, added] = plain.emplace(node.internal_object(), handle);
      if (added) {
        ASSERT_TRUE(given.empty() || handle == given.back().first + 1) << step;
        given.emplace_back(handle, node);
      } else {
        ASSERT_EQ(handle, known->second) << step;
      }
      ASSERT_EQ(table.Count(), plain.size()) << step;
    }
    for (const auto& [handle, node] : given) {
      const bool kept = plain.count(node.internal_object()) && plain[node.internal_object()] == handle;
      EXPECT_EQ(table.NodeOf(handle), kept ? node : pugi::xml_node()) << handle;
    }
  }
}

TEST(FlatInterface, HandlesOfAReplacedDocumentNameNothing) {
  xmlNewDocument();
  DWORD old = xmlAppendChildNode(0, "Viejo");
  xmlNewDocument();
  DWORD fresh = xmlAppendChildNode(0, "Nuevo");
  EXPECT_NE(old, fresh);
  EXPECT_EQ(NameOf(old), "(none)");
  EXPECT_EQ(xmlAppendTextAttribute(old, "a", "1"), 0);
}

TEST(FlatInterface, BadFilesLeaveNoDocument) {
  TempFolder folder;
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK).Answer(IDOK);
  std::string broken = folder.Write("roto.xml", "<Base><R></Base>");
  for (const std::string& path : {broken, folder.Path("falta.xml")}) {
    xmlNewDocument();
    xmlAppendChildNode(0, "Previo");
    EXPECT_EQ(xmlOpenDocument(path.c_str(), 1), 0);
    EXPECT_EQ(xmlGetFirstChildNode(0), 0u);
    EXPECT_EQ(xmlSaveDocument(folder.Path("x.xml").c_str()), 0);
  }
  EXPECT_EQ(TempFolder::Read(broken), "<Base><R></Base>");
  EXPECT_EQ(boxes.Boxes().size(), 2u);
}

TEST(Loader, ShowsMessage3000WithThePathAndTheReason) {
  TempFolder folder;
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK).Answer(IDOK);
  std::string broken = folder.Write("roto.xml", "<Base>\n<R></Base>");
  EXPECT_FALSE(xml::LoadDOMDocument(broken.c_str()));
  EXPECT_FALSE(xml::LoadDOMDocument(folder.Path("falta.xml").c_str()));
  EXPECT_TRUE(xml::LoadDOMDocument(folder.Write("bien.xml", "<a/>").c_str()));
  std::vector<CString> shown = boxes.Texts();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(boxes.Boxes()[0].type, MB_OK);
  EXPECT_EQ(shown[0], CString("Se ha producido un error leyendo el archivo ") + broken.c_str() +
                          ". El documento XML no está bien formado (línea 2, columna 6).");
  EXPECT_EQ(shown[1], CString("Se ha producido un error leyendo el archivo ") + folder.Path("falta.xml").c_str() +
                          ". El archivo no existe.");
}

// A file with nothing but blanks, a declaration or comments has no root element to read.
TEST(Loader, AFileWithoutElementsHasNoRoot) {
  TempFolder folder;
  for (const char* bytes : {"", " \r\n", "<?xml version=\"1.0\"?>\n", "\xEF\xBB\xBF<!-- nada -->"}) {
    SCOPED_TRACE(bytes);
    xml::LoadResult loaded = xml::ParseFile(folder.Write("v.xml", bytes).c_str(), xml::ParseMode::Full);
    EXPECT_FALSE(loaded.document);
    EXPECT_EQ(loaded.reason, "El documento no tiene elemento raíz.");
  }
}

// A file that declares no single-byte encoding is UTF-8: Windows-1252 bytes in it are reported
// where they stand (columns counted in characters), never read as "?".
TEST(Loader, BytesThatAreNotUtf8AreMalformedUnlessWindows1252IsDeclared) {
  TempFolder folder;
  struct Case {
    std::string bytes;
    const char* reason;  // empty: the file loads
  } cases[] = {
      {"<Base>\n<R nombre=\"Presi\xF3n\"/></Base>", "El documento XML no está bien formado (línea 2, columna 17)."},
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>\xB0" "C</a>",
       "El documento XML no está bien formado (línea 1, columna 42)."},
      {"<a b=\"\xC3\xB1\xF3\"/>", "El documento XML no está bien formado (línea 1, columna 8)."},
      {"<a>\xC0\x80</a>", "El documento XML no está bien formado (línea 1, columna 4)."},  // overlong NUL
      {"<a>\xED\xA0\x80</a>", "El documento XML no está bien formado (línea 1, columna 4)."},  // surrogate
      {"<a>\xE2\x82</a>", "El documento XML no está bien formado (línea 1, columna 4)."},  // cut short
      {"<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>\xB0" "C</a>", ""},
      {"\xEF\xBB\xBF<a b=\"\xC3\xB1\xF0\x9F\x98\x80\"/>", ""},
      {std::string("\xFF\xFE<\0a\0/\0>\0", 10), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    xml::LoadResult loaded = xml::ParseFile(folder.Write("c.xml", c.bytes).c_str(), xml::ParseMode::Full);
    EXPECT_EQ(loaded.reason, c.reason);
    EXPECT_EQ(loaded.document != nullptr, *c.reason == 0);
  }
}

// A character reference to a character XML does not allow is malformed where it stands (the
// parse would cut a text short at a NUL or write no UTF-8 for a surrogate); in comments, character
// data and processing instructions it is plain text.
TEST(Loader, ReferencesToCharactersXmlDoesNotAllowAreMalformed) {
  TempFolder folder;
  struct Case {
    const char* bytes;
    const char* reason;  // empty: the file loads
  } cases[] = {
      {"<a>ab&#0;cd</a>", "El documento XML no está bien formado (línea 1, columna 6)."},
      {"<a b=\"&#xD800;\"/>", "El documento XML no está bien formado (línea 1, columna 7)."},
      {"<a>\n&#x1;</a>", "El documento XML no está bien formado (línea 2, columna 1)."},
      {"<a>&#1114112;</a>", "El documento XML no está bien formado (línea 1, columna 4)."},
      {"<a>&#99999999999999999999;</a>", "El documento XML no está bien formado (línea 1, columna 4)."},
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\xF1&#xFFFE;</a>",
       "El documento XML no está bien formado (línea 1, columna 48)."},
      {"<a>&#9;&#xA;&#x10FFFF;&#65;<!-- &#0; --><![CDATA[&#0;]]><?p &#0;?></a>", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    xml::LoadResult loaded = xml::ParseFile(folder.Write("r.xml", c.bytes).c_str(), xml::ParseMode::Full);
    EXPECT_EQ(loaded.reason, c.reason);
    EXPECT_EQ(loaded.document != nullptr, *c.reason == 0);
  }
}

// The parse works in the bytes read and rewrites texts it has passed (line ends, entities), so a
// position is counted on the file as written.
TEST(Loader, PositionsCountTheFileAsWritten) {
  TempFolder folder;
  struct Case {
    const char* bytes;
    const char* reason;
  } cases[] = {
      {"<Base>\r\n<R t=\"a&amp;b\r\nc\">uno\r\n\r\ndos &lt;\r\n</Base>",
       "El documento XML no está bien formado (línea 6, columna 3)."},
      {"<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<Base>\xF3\xF3&#10;\r\n\r\n<R></Base>",
       "El documento XML no está bien formado (línea 4, columna 6)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    xml::LoadResult loaded = xml::ParseFile(folder.Write("c.xml", c.bytes).c_str(), xml::ParseMode::Full);
    EXPECT_EQ(loaded.reason, c.reason);
  }
}

// Elements nested below the document element to the limit load; one level more is refused.
TEST(Loader, RefusesNestingDeeperThanTheLimit) {
  TempFolder folder;
  auto nested = [](int levels) {
    std::string xml;
    for (int i = 0; i < levels; ++i) xml += "<e>";
    xml += "x";
    for (int i = 0; i < levels; ++i) xml += "</e>";
    return xml;
  };
  std::string limit = folder.Write("limite.xml", nested(xml::kMaxDepth + 1));
  EXPECT_TRUE(xml::ParseFile(limit.c_str(), xml::ParseMode::Full).document);
  xml::LoadResult deeper = xml::ParseFile(folder.Write("hondo.xml", nested(xml::kMaxDepth + 2)).c_str(), xml::ParseMode::Default);
  EXPECT_FALSE(deeper.document);
  EXPECT_EQ(deeper.reason, "El documento XML anida sus elementos en más de 1000 niveles (línea 1, columna 3004).");
}

TEST(Loader, NeverResolvesEntitiesOrDocumentTypes) {
  TempFolder folder;
  folder.Write("secreto.txt", "SECRETO");
  std::string path = folder.Write(
      "dtd.xml", "<?xml version=\"1.0\"?>\n<!DOCTYPE R [<!ENTITY x SYSTEM \"file://" + folder.Path("secreto.txt") +
                     "\">]>\n<R a=\"&x;\">&x;</R>");
  auto dom = xml::LoadDOMDocument(path.c_str());
  ASSERT_TRUE(dom);
  std::string text = dom->document.document_element().child_value();
  EXPECT_EQ(text.find("SECRETO"), std::string::npos);
}

}  // namespace
