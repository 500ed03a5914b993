// The automation interface as a host reaches it: names, argument conversion and errors, and what
// a control without a window answers.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "OstrelaBIM/Control/MethodFamilies.h"
#include "OstrelaBIM/Control/OstrelaBIMCtrl.h"
#include "Platform/Ui/OwnerDraw.h"

namespace {

constexpr int kMethods = 669;

// Values of every kind a row declares, by-reference ones pointing at zeroed room enough for the
// largest array a method reads (matrices, 16 doubles; texts and flags one each).
struct Arguments {
  explicit Arguments(const kv::DispatchEntry& row) {
    for (int i = 0; i < row.ParamCount(); ++i) values.push_back(ValueOf(row.params[std::size_t(i)], i));
  }
  CComVariant ValueOf(VARTYPE kind, int i) {
    switch (kind) {
      case VT_I2: return CComVariant(SHORT(0));
      case VT_I4: return CComVariant(LONG(0));
      case VT_I8: return CComVariant(LONGLONG(0));
      case VT_R8: return CComVariant(0.0);
      case VT_BSTR: return CComVariant("");
      case VT_BOOL: return CComVariant::Bool(false);
      case VT_VARIANT: return CComVariant();
      case VT_I2 | VT_BYREF: return CComVariant(shorts[std::size_t(i)].data());
      case VT_I4 | VT_BYREF: return CComVariant(longs[std::size_t(i)].data());
      case VT_R8 | VT_BYREF: return CComVariant(doubles[std::size_t(i)].data());
      case VT_BSTR | VT_BYREF: return CComVariant(&texts[std::size_t(i)]);
      case VT_BOOL | VT_BYREF: return CComVariant::BoolRef(&flags[std::size_t(i)]);
      case VT_UI1 | VT_BYREF: return CComVariant(bytes[std::size_t(i)].data());
      default: ADD_FAILURE() << "kind " << kind; return CComVariant();
    }
  }
  std::vector<CComVariant> values;
  std::array<std::array<SHORT, 16>, kv::kMaxDispatchParams> shorts{};
  std::array<std::array<LONG, 16>, kv::kMaxDispatchParams> longs{};
  std::array<std::array<double, 16>, kv::kMaxDispatchParams> doubles{};
  std::array<std::array<BYTE, 64>, kv::kMaxDispatchParams> bytes{};
  std::array<CString, kv::kMaxDispatchParams> texts;
  std::array<VARIANT_BOOL, kv::kMaxDispatchParams> flags{};
};

// The methods that take a host pointer: without one they raise their error.
const std::set<DISPID> kHostPointerMethods = {94, 102, 107, 534, 1604};
// The free computations answer without a document; some methods answer TRUE whatever happens.
const std::set<DISPID> kFreeMethods = {144,  173,  245,  247,  262,  444,  471,  1211, 1212, 1251, 1252, 1253,
                                       1254, 1255, 1256, 1258, 1260, 1261, 1262, 1263, 1264, 1265, 1266};
const std::set<DISPID> kAlwaysTrue = {108, 157, 1020, 1023, 1024, 1026, 1048, 1206, 1213, 1403, 1424, 1504, 1801, 2102};

}  // namespace

TEST(DispatchTable, EveryMethodIsOnceInIdOrderAndEveryNameResolves) {
  COstrelaBIMCtrl control;
  const auto table = control.DispatchTable();
  ASSERT_EQ(int(table.size()), kMethods);
  std::set<CString> names;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const kv::DispatchEntry& row = table[i];
    if (i > 0) {
      EXPECT_LT(table[i - 1].id, row.id) << row.name;
    }
    EXPECT_EQ(row.ParamCount(), row.arity) << row.name;
    EXPECT_TRUE(names.insert(CString(row.name).MakeLower()).second) << row.name;
    DISPID id = 0;
    ASSERT_EQ(control.GetIDOfName(row.name, id), S_OK) << row.name;
    EXPECT_EQ(id, row.id) << row.name;
    EXPECT_EQ(control.FindEntry(row.id), &row);
  }
  // The type library's names of two methods reach them too.
  for (const auto& [name, expected] : {std::pair{"ComputeAssociatedDocEntityInsideOtherEntity", 490},
                                       std::pair{"AssignChapterType", 1048}, std::pair{"aboutbox", -552}}) {
    DISPID id = 0;
    EXPECT_EQ(control.GetIDOfName(name, id), S_OK) << name;
    EXPECT_EQ(id, expected) << name;
  }
  DISPID id = 0;
  EXPECT_EQ(control.GetIDOfName("PaneConfiguration", id), DISP_E_UNKNOWNNAME);
}

// A method bound by its row and again by a family (or by two families) leaves one of them
// unreachable, whichever the table happens to keep.
TEST(DispatchTable, EveryIdIsBoundToOneMethodAtMost) {
  EXPECT_EQ(bim::IdsBoundTwice(), std::vector<DISPID>{});
}

TEST(DispatchTable, ArgumentsAreConvertedOrRefusedBeforeTheMethodRuns) {
  COstrelaBIMCtrl control;
  CComVariant result;
  CString error;
  // A short where a long is declared, a text that is a number where a double is.
  double matrix[16] = {};
  std::vector<CComVariant> args{CComVariant(matrix), CComVariant("0")};
  ASSERT_EQ(control.Invoke(1255, args, &result, &error), S_OK) << error;
  EXPECT_EQ(matrix[0], 1.0);
  args = {CComVariant(SHORT(7))};
  ASSERT_EQ(control.Invoke(1409, args, &result, &error), S_OK) << error;
  EXPECT_EQ(result.vt, VT_I4);
  // A text that is no number is refused, the caller's matrix untouched.
  matrix[0] = 5;
  args = {CComVariant(matrix), CComVariant("abc")};
  EXPECT_EQ(control.Invoke(1255, args, &result, &error), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(matrix[0], 5.0);
  // A value where a reference is declared, too many arguments, a property the table does not serve.
  args = {CComVariant(1.0), CComVariant(0.5)};
  EXPECT_EQ(control.Invoke(1255, args, &result, &error), DISP_E_TYPEMISMATCH);
  args = {CComVariant(matrix), CComVariant(0.5), CComVariant(0.5)};
  EXPECT_EQ(control.Invoke(1255, args, &result, &error), DISP_E_BADPARAMCOUNT);
  args = {};
  EXPECT_EQ(control.Invoke(1, args, &result, &error), DISP_E_MEMBERNOTFOUND);
}

TEST(DispatchTable, AHostPointerOfTheWrongKindRaisesErrorNamingTheMethod) {
  COstrelaBIMCtrl control;
  CString error;
  std::vector<CComVariant> args{CComVariant(LONG(1234)), CComVariant(0.0), CComVariant(0.0), CComVariant(0.0)};
  EXPECT_EQ(control.Invoke(94, args, nullptr, &error), DISP_E_EXCEPTION);
  EXPECT_EQ(control.LastExceptionCode(), 13008);
  EXPECT_EQ(error, "El primer parámetro del método DrawIntoDialogControl es incorrecto.");
  // Only the host's drawing description passes (with no window there is nothing to draw).
  DRAWITEMSTRUCT item{};
  args[0] = CComVariant::HostPointer(&item);
  EXPECT_EQ(control.Invoke(94, args, nullptr, &error), S_OK);
  args[0] = CComVariant::HostPointer(&error);
  EXPECT_EQ(control.Invoke(94, args, nullptr, &error), DISP_E_EXCEPTION);
  EXPECT_EQ(control.LastExceptionCode(), 13008);
}

TEST(DispatchTable, TheFacadePhotoTakesTheTypeLibrarysFourArgumentsOrTheTablesFive) {
  COstrelaBIMCtrl control;
  CString answer;
  CComVariant result;
  std::vector<CComVariant> five{CComVariant("ref"), CComVariant("path"), CComVariant(LONG(0)), CComVariant(LONG(0)),
                                CComVariant(&answer)};
  EXPECT_EQ(control.Invoke(546, five, &result), S_OK);
  std::vector<CComVariant> four{CComVariant("ref"), CComVariant("path"), CComVariant(LONG(0)), CComVariant(&answer)};
  EXPECT_EQ(control.Invoke(546, four, &result), S_OK);
  EXPECT_EQ(result.vt, VT_BOOL);
  EXPECT_EQ(result.Long(), VARIANT_FALSE);
}

// Before its window exists a control has no document: only the free computations answer, every
// other method gives its failure value (FALSE, 0, -1, an empty text or nothing).
TEST(DispatchTable, WithoutAWindowOnlyTheFreeComputationsAnswer) {
  COstrelaBIMCtrl control;
  for (const kv::DispatchEntry& row : control.DispatchTable()) {
    if (row.id == DISPID_ABOUTBOX) continue;  // a modal dialog
    Arguments arguments(row);
    CComVariant result;
    CString error;
    const HRESULT hr = control.Invoke(row.id, arguments.values, &result, &error);
    if (kHostPointerMethods.count(row.id)) {
      EXPECT_EQ(hr, DISP_E_EXCEPTION) << row.name;
      EXPECT_EQ(control.LastExceptionCode(), 13008) << row.name;
      continue;
    }
    ASSERT_EQ(hr, S_OK) << row.name << ": " << error.GetString();
    ASSERT_EQ(result.vt, row.result) << row.name;
    const bool answered = kFreeMethods.count(row.id) != 0 || kAlwaysTrue.count(row.id) != 0;
    switch (row.result) {
      case VT_BOOL: EXPECT_EQ(result.Long() != 0, answered) << row.name; break;
      case VT_I2:
      case VT_I4:
        if (!answered) {
          EXPECT_TRUE(result.Long() == 0 || result.Long() == -1) << row.name << " " << result.Long();
        }
        break;
      case VT_R8: EXPECT_EQ(result.Double(), 0.0) << row.name; break;
      case VT_BSTR: EXPECT_TRUE(result.Text().IsEmpty()) << row.name; break;
      default: break;
    }
  }
}
