/*
 * Checks that a parameter table survives an archive and XML, and that its values can be set,
 * merged and copied by name. Tables come from ParamTableOf, which fills in names and expressions
 * only. An expression is text and the value is a separate number beside it, so the tests set each
 * by hand where both matter.
 */
#include <gtest/gtest.h>

#include "OstrelaBIM/Model/tests/ParamTestSupport.h"

#include "OstrelaBIM/Model/ParamTable.h"
#include "OstrelaXML/OstrelaXML.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {


TEST(ParamTableTest, RecordStoresAndLoadsEveryField) {
  CParamTable table = ParamTableOf({{"L", "2,5"}, {"H", "L*2"}});
  table.SetKey(104);
  table.SetName("Puerta");
  table.GetAt(0)->type = 1;
  table.GetAt(0)->flags = 7;
  table.GetAt(0)->previousName = "Largo";
  table.GetAt(0)->value = 2.5;
  // WriteObject stores the class with the contents, which lets ReadObject create the table itself.
  // The caller owns that new object, so a unique_ptr takes it before the cast pointer is used.
  const auto bytes = kv::test::StoreBytes([&](CArchive& ar) { ar.WriteObject(&table); });
  std::unique_ptr<CObject> read;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { read.reset(ar.ReadObject(RUNTIME_CLASS(CParamTable))); });
  auto* loaded = static_cast<CParamTable*>(read.get());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetKey(), 104);
  EXPECT_EQ(loaded->GetName(), "Puerta");
  ASSERT_EQ(loaded->GetCount(), 2);
  const CItemParam& first = *loaded->GetAt(0);
  EXPECT_EQ(first.type, 1);
  EXPECT_EQ(first.flags, 7);
  EXPECT_EQ(first.previousName, "Largo");
  EXPECT_EQ(first.expression, "2,5");
  EXPECT_DOUBLE_EQ(first.value, 2.5);
  // The value 2.5 comes back from the record, yet the loaded table still reports that it needs
  // recalculating.
  EXPECT_TRUE(loaded->NeedsRecalculation());
}

TEST(ParamTableTest, AnOldParameterRecordIsPublicWithoutFlags) {
  const auto bytes = kv::test::StoreBytes([](CArchive& ar) {
    ar << int(1) << CString("desc") << CString("a") << CString("3") << 3.0;
  });
  CItemParam param;
  // Values other than the defaults are put in first, so the zeros and the empty text expected
  // below can only come from Serialize resetting fields that this record lacks.
  param.type = 1;
  param.previousName = "x";
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { param.Serialize(ar); });
  EXPECT_EQ(param.type, 0);
  EXPECT_EQ(param.flags, 0);
  EXPECT_EQ(param.previousName, "");
  EXPECT_EQ(param.name, "a");
  EXPECT_DOUBLE_EQ(param.value, 3.0);
}

TEST(ParamTableTest, ACountBeyondTheBytesIsRefused) {
  const auto bytes = kv::test::StoreBytes([](CArchive& ar) {
    ar << int(1) << int(0) << CString("t");
    // The count promises 100000 parameters but no bytes follow it.
    ar.WriteCount(100000);
  });
  CParamTable table = ParamTableOf({{"a", "1"}});
  EXPECT_THROW(kv::test::LoadBytes(bytes, [&](CArchive& ar) { table.Serialize(ar); }), CArchiveException);
  // The one parameter put in beforehand is still there, so a refused load neither empties the
  // table nor leaves it half filled.
  EXPECT_EQ(table.GetCount(), 1);
}

TEST(ParamTableTest, SetValueWritesTheShortestNumber) {
  struct Case {
    double value;
    const char* expression;
  };
  for (const Case& c : {Case{3, "3"}, Case{2.5, "2.5"}, Case{0.1, "0.1"}, Case{-0.25, "-0.25"}}) {
    // A fresh parameter for each case keeps the previous value from making the next one look
    // unchanged.
    CItemParam param;
    EXPECT_EQ(param.SetValue(c.value), 1);
    EXPECT_EQ(param.expression, c.expression);
  }
  CItemParam param;
  param.value = 1.0;
  // A difference of 1e-9 from 1.0 counts as no change: the answer is 0 and the expression stays as
  // it was.
  EXPECT_EQ(param.SetValue(1.0 + 1e-9), 0);
  EXPECT_EQ(param.expression, "0");
}

TEST(ParamTableTest, LookUpsMergesAndValueCopies) {
  CParamTable table = ParamTableOf({{"a", "1"}, {"b", "a+1"}});
  EXPECT_EQ(table.SetParamValue("zz", 1.0), 0);
  EXPECT_EQ(table.SetParamValue("a", 4.0), 1);
  EXPECT_EQ(table.FindParam("a")->expression, "4");

  CParamTable other = ParamTableOf({{"a", "9"}, {"c", "2"}, {"b", "a*2"}});
  // Only "c" is new to the table; "a" and "b" keep their own expressions, and "c" goes to the end
  // although it stands second in the other table.
  table.AddMissingParams(other);
  ASSERT_EQ(table.GetCount(), 3);
  EXPECT_EQ(table.GetAt(2)->name, "c");

  // Plain numbers are copied into public parameters; formulas and private parameters are not.
  other.FindParam("a")->value = 9.0;
  table.FindParam("c")->type = 1;
  other.FindParam("c")->expression = "5";
  // Of the three names only "a" passes: "b" is the formula "a*2" in the other table, and "c" has
  // just been given type 1 here, so its "5" is not taken.
  EXPECT_EQ(table.CopyValuesFrom(other), 1);
  EXPECT_EQ(table.FindParam("a")->expression, "9");
  EXPECT_EQ(table.FindParam("b")->expression, "a+1");
  EXPECT_EQ(table.FindParam("c")->expression, "2");

  CParamTable copy;
  copy = table;
  EXPECT_TRUE(copy.HasSameValues(table));
  // The mismatch also shows that assignment copied the parameters: had the tables shared them,
  // this edit would appear in both and they would still match.
  copy.FindParam("b")->expression = "a+2";
  EXPECT_FALSE(copy.HasSameValues(table));
}

TEST(ParamTableTest, XmlHoldsOneParamPerParameter) {
  ASSERT_EQ(xmlNewDocument(), 1);
  const DWORD root = xmlAppendChildNode(0, "Block");
  EXPECT_EQ(CParamTable().WriteXml(root), 0);
  CParamTable table = ParamTableOf({{"L", "2"}, {"H", "L/2"}});
  EXPECT_EQ(table.WriteXml(root), 1);
  // The first child of the root is the element of the filled table, because the empty table before
  // it answered 0 and added nothing.
  const DWORD params = xmlGetFirstChildNode(root);
  CString name;
  xmlGetNodeName(params, name);
  EXPECT_EQ(name, "ParamsTable");
  const DWORD second = xmlGetNextSiblingNode(xmlGetFirstChildNode(params));
  CString text;
  EXPECT_EQ(xmlGetTextAttribute(second, "Expression", text), 1);
  EXPECT_EQ(text, "L/2");
}

}  // namespace
