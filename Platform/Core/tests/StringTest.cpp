/*
 * Pins down what callers can expect of CString: case mapping, searches, edits, formatting,
 * conversion and strings loaded by id. LoadString searches the module that a ModuleScope has made
 * current, so those tests build a Module over their own table and keep a scope alive while
 * loading.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Core/Module.h"
#include "Platform/Core/String.h"

namespace {

TEST(String, CaseFollowsWindows1252Letters) {
  CString s("año ÉSŠœÿ ß");
  // ß has no capital in Windows-1252 and stays as it is.
  EXPECT_EQ(CString(s).MakeUpper(), "AÑO ÉSŠŒŸ ß");
  EXPECT_EQ(CString(s).MakeLower(), "año ésšœÿ ß");
  EXPECT_EQ(CString("Ñandú").CompareNoCase("ñANDÚ"), 0);
  EXPECT_LT(CString("a").Compare("b"), 0);
}

TEST(String, PiecesAndSearches) {
  CString s("Compresor de tornillo");
  EXPECT_EQ(s.Left(9), "Compresor");
  EXPECT_EQ(s.Right(8), "tornillo");
  EXPECT_EQ(s.Mid(10, 2), "de");
  EXPECT_EQ(s.Mid(100), "");
  EXPECT_EQ(s.Left(-3), "");
  EXPECT_EQ(s.Find('o'), 1);
  // The search starts at 8, past the "or" at 7 in Compresor, and finds the one in tornillo.
  EXPECT_EQ(s.Find("or", 8), 14);
  EXPECT_EQ(s.ReverseFind('o'), 20);
  EXPECT_EQ(s.FindOneOf("xyzd"), 10);
  EXPECT_EQ(s.Find('Z'), -1);
}

TEST(String, EditsReturnCounts) {
  CString s("a-b-c");
  // The inserted text is not searched again, so two dashes become four and the count is 2.
  EXPECT_EQ(s.Replace("-", "--"), 2);
  EXPECT_EQ(s, "a--b--c");
  EXPECT_EQ(s.Remove('-'), 4);
  EXPECT_EQ(s, "abc");
  s.Insert(1, "XY");
  EXPECT_EQ(s, "aXYbc");
  s.Delete(1, 2);
  EXPECT_EQ(s, "abc");
  CString padded("  \tvalor \r\n");
  EXPECT_EQ(padded.Trim(), "valor");
  EXPECT_EQ(CString("xxvalorxx").Trim('x'), "valor");
}

TEST(String, FormatUsesTheCNumberFormat) {
  CString s;
  s.Format("%.3f|%d|%s", 2.5, -7, "ñ");
  EXPECT_EQ(s, "2.500|-7|ñ");
  // The 5 is a least width: seven digits are neither padded nor cut.
  s.AppendFormat("%05X", 0x5000000u);
  EXPECT_EQ(s, "2.500|-7|ñ5000000");
}

TEST(String, TokenizeSkipsEmptyTokens) {
  CString s(";a;;b c;");
  int pos = 0;
  std::vector<CString> tokens;
  // The position turns negative when no token is left, so it is tested after each Tokenize and
  // before the push.
  for (CString t = s.Tokenize("; ", pos); pos >= 0; t = s.Tokenize("; ", pos)) tokens.push_back(t);
  EXPECT_EQ(tokens, (std::vector<CString>{"a", "b", "c"}));
}

TEST(String, Utf8EdgesAndBuffers) {
  EXPECT_EQ(CString::FromUtf8("V\xC3\xA1lvula"), "Válvula");
  EXPECT_EQ(CString("Válvula").ToUtf8(), "V\xC3\xA1lvula");
  CString s;
  char* buffer = s.GetBuffer(16);
  std::snprintf(buffer, 16, "%s", "abc");
  // ReleaseBuffer takes the new length from the terminating zero, 3 here, not from the 16 asked
  // for.
  s.ReleaseBuffer();
  EXPECT_EQ(s.GetLength(), 3);
}

TEST(String, LoadStringReadsTheCurrentModule) {
  static const kv::StringEntry strings[] = {{2101, "Kelvora"}};
  kv::Module module("Test", {strings, {}});
  CString s;
  EXPECT_FALSE(s.LoadString(2101));  // no module current
  kv::ModuleScope scope(module);
  EXPECT_TRUE(s.LoadString(2101));
  EXPECT_EQ(s, "Kelvora");
  EXPECT_FALSE(s.LoadString(9));
}

TEST(String, LinkedResourcesComeAfterTheModulesOwn) {
  static const kv::StringEntry own[] = {{2101, "Kelvora"}};
  static const kv::StringEntry linked[] = {{2101, "Otro"}, {17501, "Rojo"}};
  kv::Module module("Test", {own, {}});
  // Both tables hold 2101 and the module's own wins; 17501 is found only through the link.
  module.Link({linked, {}});
  kv::ModuleScope scope(module);
  CString s;
  EXPECT_TRUE(s.LoadString(2101));
  EXPECT_EQ(s, "Kelvora");
  EXPECT_TRUE(s.LoadString(17501));
  EXPECT_EQ(s, "Rojo");
}

// Large tables are searched through an index: the first entry of an id still wins, and a table
// that takes the place of another in memory is read afresh.
TEST(String, LargeTablesAnswerAsThePlainSearch) {
  std::vector<std::string> texts;
  std::vector<kv::StringEntry> table;
  for (UINT id = 1; id <= 100; ++id) texts.push_back("uno " + std::to_string(id));
  for (UINT id = 1; id <= 100; ++id) table.push_back({id, texts[id - 1].c_str()});
  table.push_back({50, "repetido"});
  CString s;
  {
    kv::Module module("Test", {table, {}});
    kv::ModuleScope scope(module);
    EXPECT_TRUE(s.LoadString(50));
    EXPECT_EQ(s, "uno 50");
    EXPECT_TRUE(s.LoadString(100));
    EXPECT_EQ(s, "uno 100");
    EXPECT_FALSE(s.LoadString(101));
  }
  // The first module is gone, and the table now changes in place, with the same address and size,
  // so an index kept by those alone would answer with old ids.
  for (UINT id = 1; id <= 100; ++id) texts[id - 1] = "dos " + std::to_string(id);
  table[0] = {1000, "nuevo"};
  // Assigning to a string may move its characters, so the pointers are taken again.
  for (UINT id = 2; id <= 100; ++id) table[id - 1].text = texts[id - 1].c_str();
  kv::Module module("Test", {table, {}});
  kv::ModuleScope scope(module);
  // 1000 stands first in the table, so the lookup can't count on ascending ids.
  EXPECT_TRUE(s.LoadString(1000));
  EXPECT_EQ(s, "nuevo");
  EXPECT_FALSE(s.LoadString(1));
  EXPECT_TRUE(s.LoadString(50));
  EXPECT_EQ(s, "dos 50");
}

}  // namespace
