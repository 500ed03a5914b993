/*
 * Calls the test control's methods by numeric id with variant arguments and checks the HRESULT,
 * the result, the by-reference outputs and the error text. Most calls go through Call into Invoke,
 * which fits the arguments to the kinds declared in the control's dispatch table before the method
 * runs. A control's counter starts at 0 and lasts across calls, so the order of calls inside a
 * test decides the expected numbers. Other tests cover the table's id and name lookups and the
 * event path from Add to an attached sink.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Com/tests/TestControl.h"

namespace {

// Needs at least one argument per event, since args[0] is read unchecked; Add meets this by
// passing the new count.
struct RecordingSink : kv::IEventSink {
  std::vector<std::pair<DISPID, LONG>> events;
  void OnEvent(DISPID id, std::span<const CComVariant> args) override { events.emplace_back(id, args[0].Long()); }
};

// Takes the arguments by value so that a test can write them as a braced list; the vector lives
// until Invoke has returned.
HRESULT Call(CCounterCtrl& control, DISPID id, std::vector<CComVariant> args, CComVariant* result = nullptr,
             CString* error = nullptr) {
  return control.Invoke(id, args, result, error);
}

}  // namespace

TEST(Dispatch, CallsByIdConvertingArgumentsAndResults) {
  CCounterCtrl control;
  CComVariant result;
  // Texts and doubles are converted to the declared integer kinds.
  ASSERT_EQ(Call(control, kDispAdd, {CComVariant("3"), CComVariant(2.0)}, &result), S_OK);
  // The kind comes from the return type in Add's table row, and the value is 0 + 3 * 2 = 6.
  EXPECT_EQ(result.vt, VT_I4);
  EXPECT_EQ(result.Long(), 6);

  ASSERT_EQ(Call(control, kDispLabel, {CComVariant("n=")}, &result), S_OK);
  EXPECT_EQ(result.Text(), "n=6");

  ASSERT_EQ(Call(control, kDispIsPositive, {}, &result), S_OK);
  EXPECT_EQ(result.vt, VT_BOOL);
  // IsPositive returns a plain C++ truth value, but the variant must carry VARIANT_TRUE, which is
  // -1 and not 1.
  EXPECT_EQ(result.Long(), VARIANT_TRUE);
}

TEST(Dispatch, ByReferenceParametersReachTheCallersVariables) {
  CCounterCtrl control;
  double value = 1.5;
  LONG calls = 0;
  ASSERT_EQ(Call(control, kDispDouble, {CComVariant(&value), CComVariant(&calls)}), S_OK);
  EXPECT_DOUBLE_EQ(value, 3.0);
  EXPECT_EQ(calls, 1);
  // A value where a reference is declared is refused, not dereferenced.
  EXPECT_EQ(Call(control, kDispDouble, {CComVariant(1.0), CComVariant(&calls)}), DISP_E_TYPEMISMATCH);
}

TEST(Dispatch, TextsAndBooleansByReferenceComeBackToTheCaller) {
  CCounterCtrl control;
  CString first = "in", second = "untouched";
  VARIANT_BOOL known = VARIANT_FALSE;
  CComVariant result;
  // With the counter at 0, Describe turns "in" into "q:in", overwrites the second text with "0",
  // flips the flag from false to true, and returns true because the query is not empty.
  ASSERT_EQ(Call(control, kDispDescribe,
                 {CComVariant("q"), CComVariant(&first), CComVariant(&second), CComVariant::BoolRef(&known)}, &result),
            S_OK);
  EXPECT_EQ(result.vt, VT_BOOL);
  EXPECT_EQ(result.Long(), VARIANT_TRUE);
  EXPECT_EQ(first, "q:in");
  EXPECT_EQ(second, "0");
  EXPECT_EQ(known, VARIANT_TRUE);
  // A text, or a reference of another kind, where a text reference is declared is refused.
  LONG number = 0;
  EXPECT_EQ(Call(control, kDispDescribe,
                 {CComVariant("q"), CComVariant("in"), CComVariant(&second), CComVariant::BoolRef(&known)}),
            DISP_E_TYPEMISMATCH);
  EXPECT_EQ(Call(control, kDispDescribe,
                 {CComVariant("q"), CComVariant(&number), CComVariant(&second), CComVariant::BoolRef(&known)}),
            DISP_E_TYPEMISMATCH);
  // A LONG reference does not pass for a VARIANT_BOOL one: the two differ in width, so writing
  // through the pointer would touch the wrong bytes.
  EXPECT_EQ(Call(control, kDispDescribe,
                 {CComVariant("q"), CComVariant(&first), CComVariant(&second), CComVariant(&number)}),
            DISP_E_TYPEMISMATCH);
  EXPECT_EQ(second, "0");
}

TEST(Dispatch, FailuresAreReportedWithoutCallingTheMethod) {
  CCounterCtrl control;
  CString error;
  // The four calls fail for different reasons: no row has id 99, Add declares two parameters, "x"
  // is no number, and Fail itself throws, its exception text becoming the error.
  EXPECT_EQ(Call(control, 99, {}, nullptr, &error), DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(Call(control, kDispAdd, {CComVariant(LONG(1))}, nullptr, &error), DISP_E_BADPARAMCOUNT);
  EXPECT_EQ(Call(control, kDispAdd, {CComVariant("x"), CComVariant(LONG(1))}, nullptr, &error), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(Call(control, kDispFail, {}, nullptr, &error), DISP_E_EXCEPTION);
  EXPECT_EQ(error, "the counter failed");
  CComVariant result;
  // An empty prefix leaves just the counter in the label, which makes it a way to read the private
  // count.
  ASSERT_EQ(Call(control, kDispLabel, {CComVariant("")}, &result), S_OK);
  EXPECT_EQ(result.Text(), "0");  // none of the failed calls changed the counter
}

TEST(Dispatch, FourteenParametersSixtyFourBitsAndBytesByReference) {
  CCounterCtrl control;
  CComVariant result;
  std::vector<CComVariant> args;
  // 1 + 2 + ... + 13 = 91, and the text "0.5" converted to the last parameter's VT_R8 brings the
  // sum to 91.5.
  for (LONG i = 1; i <= 13; ++i) args.emplace_back(i);
  args.emplace_back("0.5");
  ASSERT_EQ(control.Invoke(kDispSum14, args, &result), S_OK);
  EXPECT_DOUBLE_EQ(result.Double(), 91.5);

  BYTE bits = 40;
  // A shift of 40 needs the 64-bit result, as 3 << 40 does not fit a LONG; the byte goes back one
  // higher, at 41.
  ASSERT_EQ(Call(control, kDispShift, {CComVariant(LONG(3)), CComVariant(&bits)}, &result), S_OK);
  EXPECT_EQ(result.vt, VT_I8);
  EXPECT_EQ(result.LongLong(), 3LL << 40);
  EXPECT_EQ(bits, 41);
  LONG notAByte = 1;
  EXPECT_EQ(Call(control, kDispShift, {CComVariant(LONG(3)), CComVariant(&notAByte)}), DISP_E_TYPEMISMATCH);
}

TEST(Dispatch, AHostPointerOfTheWrongTypeRaisesTheMethodsOwnError) {
  CCounterCtrl control;
  CHostWindow window;
  // Paint's parameter is declared VT_VARIANT, so the value reaches the method as it is and the
  // method does the type check.
  EXPECT_EQ(Call(control, kDispPaint, {CComVariant::HostPointer(&window)}), S_OK);
  EXPECT_EQ(window.painted, 1);
  EXPECT_EQ(control.LastExceptionCode(), 0);
  CString error;
  // A number, a host pointer to another type and an empty variant all get past the dispatch layer
  // and are turned down inside Paint.
  for (const CComVariant& wrong : {CComVariant(LONG(7)), CComVariant::HostPointer(&error), CComVariant()}) {
    EXPECT_EQ(Call(control, kDispPaint, {wrong}, nullptr, &error), DISP_E_EXCEPTION);
    EXPECT_EQ(control.LastExceptionCode(), kBadWindowCode);
    EXPECT_EQ(error, "Paint takes a host window.");
  }
  EXPECT_EQ(window.painted, 1);
  // The next call that raises nothing clears the code.
  EXPECT_EQ(Call(control, kDispIsPositive, {}), S_OK);
  EXPECT_EQ(control.LastExceptionCode(), 0);
}

TEST(Dispatch, SortedTablesAreSearchedByHalves) {
  // The rows must ascend by signed id for the search to work, so the negative id comes first.
  const kv::DispatchEntry table[] = {
      {-552, "AboutBox", VT_EMPTY, {}, nullptr, 0}, {3, "C", VT_EMPTY, {}, nullptr, 0},
      {40, "D", VT_EMPTY, {}, nullptr, 0}, {2001, "E", VT_EMPTY, {}, nullptr, 0}};
  // Comparing addresses shows that the search returns the row inside the caller's table, not a
  // copy.
  for (const kv::DispatchEntry& row : table) EXPECT_EQ(kv::FindSortedEntry(table, row.id), &row);
  // The missing ids fall before the first row, in the gaps between rows and after the last one,
  // where a halving search is most easily off by one.
  for (DISPID missing : {-553, 0, 4, 39, 2000, 2002}) EXPECT_EQ(kv::FindSortedEntry(table, missing), nullptr) << missing;
  EXPECT_EQ(kv::FindSortedEntry({}, 3), nullptr);
}

TEST(Dispatch, EveryTableRowMatchesItsMethod) {
  CCounterCtrl control;
  // ParamCount comes from the parameter kinds listed in the row, arity from the method named in
  // KV_DISP_METHOD; a parameter added to only one of them fails here.
  for (const kv::DispatchEntry& row : control.DispatchTable()) EXPECT_EQ(row.ParamCount(), row.arity) << row.name;
  DISPID id = 0;
  // The table spells the name "Label", so this lookup also pins that case is ignored.
  EXPECT_EQ(control.GetIDOfName("label", id), S_OK);
  EXPECT_EQ(id, kDispLabel);
  EXPECT_EQ(control.GetIDOfName("Nothing", id), DISP_E_UNKNOWNNAME);
}

TEST(Dispatch, EventsGoToTheAttachedSink) {
  CCounterCtrl control;
  RecordingSink sink;
  Call(control, kDispAdd, {CComVariant(LONG(1)), CComVariant(SHORT(1))});  // no sink: nothing to record
  control.Advise(&sink);
  Call(control, kDispAdd, {CComVariant(LONG(2)), CComVariant(SHORT(1))});
  control.Advise(nullptr);
  Call(control, kDispAdd, {CComVariant(LONG(4)), CComVariant(SHORT(1))});
  // Only the middle Add runs with a sink attached: the counter goes 1, 3, 7 and the one recorded
  // event carries 3.
  ASSERT_EQ(sink.events.size(), 1u);
  EXPECT_EQ(sink.events[0], std::make_pair(kEventChanged, LONG(3)));
}
