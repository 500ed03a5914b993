// The events the host can bind: every number with its parameters, the answers the control starts
// from, and what reaches the host when a value is not of its parameter's kind.
#include "DocumentTestSupport.h"
#include "OstrelaBIM/Document/HostEventCatalogue.h"
#include "OstrelaBIM/Document/HostEvents.h"

namespace {

using host_event::Catalogue;
using host_event::FindEventKind;

// The numbers are gathered in catalogue order and compared as one list at the end, so an event
// that is added, dropped, repeated or out of ascending order fails. The ranges hold 18 + 37 + 2 +
// 1 + 6 + 1 = 65 numbers.
TEST(HostEventCatalogue, HoldsTheNumbersTheHostCanBindEachAnswerByReference) {
  std::vector<DISPID> expected;
  const auto range = [&](DISPID first, DISPID last) {
    for (DISPID id = first; id <= last; ++id) expected.push_back(id);
  };
  range(1, 18);
  range(20, 56);
  range(58, 59);
  range(70, 70);
  range(80, 85);
  range(101, 101);
  std::vector<DISPID> ids;
  for (const host_event::CEventKind& event : Catalogue()) {
    ids.push_back(event.id);
    // Addresses are compared, so the lookup must hand back the catalogue's own element and not an
    // equal copy of it.
    EXPECT_EQ(FindEventKind(event.id), &event);
    // A negative answer index means the event has no answer parameter. It has to be ruled out
    // before the casts below, which would turn -1 into a huge index.
    if (event.answer < 0) continue;
    ASSERT_LT(std::size_t(event.answer), event.ParamCount()) << event.id;
    EXPECT_TRUE(event.params[std::size_t(event.answer)] & VT_BYREF) << event.id;
  }
  EXPECT_EQ(ids, expected);
  // These are the gaps between the ranges and the numbers just outside them, where a lookup by
  // range or by offset would slip.
  for (const DISPID unknown : {0, 19, 57, 60, 86, 102}) EXPECT_EQ(FindEventKind(unknown), nullptr) << unknown;
}

TEST(HostEventCatalogue, AnswersStartWhereAHostThatSaysNothingLeavesThem) {
  struct Case {
    DISPID id;
    LONG preset;
  } const cases[] = {{70, TRUE}, {101, 120}, {14, 1}, {33, 1}, {36, 1}, {38, 1}, {39, 1},
                     {31, -1},   {17, 0},    {26, 0}, {80, 0}, {85, 0}, {4, 0}};
  for (const Case& c : cases) EXPECT_EQ(host_event::Preset(c.id), c.preset) << c.id;
}

TEST(HostEventCatalogue, ValuesGoInTheirParametersKindsOrNotAtAll) {
  // The array decays to LONG* and the null matrix is a typed double*, so each variant carries its
  // by-reference kind. A null pointer still goes through as VT_R8 | VT_BYREF.
  LONG handles[] = {1001, 1002};
  LONG longAnswer = 0;
  SHORT shortAnswer = 0;
  double* noMatrix = nullptr;
  struct Case {
    const char* name;
    DISPID id;
    std::vector<CComVariant> args;
    std::vector<VARTYPE> kinds;  // empty: not fired
  } const cases[] = {
      {"a long code as the short it is", 21, {LONG(4)}, {VT_I2}},
      {"a long state as a BOOL", 53, {LONG(1), LONG(1), LONG(0), SHORT(3)}, {VT_I4, VT_BOOL, VT_I4, VT_I2}},
      {"no matrix", 3, {handles, LONG(2), noMatrix}, {VT_I4 | VT_BYREF, VT_I4, VT_R8 | VT_BYREF}},
      {"a text that is a number", 42, {LONG(5), "2"}, {VT_I4, VT_I4}},
      {"an answer of another kind", 14, {SHORT(4), &longAnswer}, {}},
      {"a value for an answer", 14, {SHORT(4), SHORT(1)}, {}},
      {"too few values", 14, {SHORT(4)}, {}},
      {"too many values", 9, {LONG(1)}, {}},
      {"a code beyond a short", 21, {LONG(70000)}, {}},
      {"a text that is no number", 45, {"file", "abc", LONG(1)}, {}},
      {"a number never fired", 19, {SHORT(1), &shortAnswer}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<CComVariant> out;
    const bool fired = host_event::ToEventKinds(c.id, c.args, out);
    // An empty kinds list stands for a refusal. LONG(4) fits a short and fires, while LONG(70000)
    // exceeds 32767 and stops the event instead of being cut off.
    EXPECT_EQ(fired, !c.kinds.empty());
    if (!fired) continue;
    std::vector<VARTYPE> kinds;
    for (const CComVariant& value : out) kinds.push_back(value.vt);
    EXPECT_EQ(kinds, c.kinds);
  }
}

using HostEventFiring = DocumentTest;

// The host hears values of the kinds it bound, or nothing: an answer of another kind would be
// written as that kind.
TEST_F(HostEventFiring, TheHostHearsTheBoundKindsOrNothing) {
  std::vector<VARTYPE> kinds;
  host.onEvent = [&](DISPID, std::span<const CComVariant> args) {
    kinds.clear();
    for (const CComVariant& arg : args) kinds.push_back(arg.vt);
  };
  // The value is given as a LONG on purpose: the host must see VT_I2, still holding 7.
  const CComVariant code[] = {LONG(7)};
  EXPECT_TRUE(doc.FireEvent(host_event::kOperationDone, code));
  EXPECT_EQ(kinds, std::vector<VARTYPE>{VT_I2});
  EXPECT_EQ(host.events.back().values, std::vector<double>{7});

  LONG wrong = 1;
  const CComVariant asked[] = {SHORT(7), &wrong};
  // Cleared so that the empty list below speaks of the refused firing alone and not of the one
  // before it.
  host.events.clear();
  EXPECT_FALSE(doc.FireEvent(host_event::kToolStarting, asked));
  EXPECT_TRUE(host.events.empty());
  EXPECT_EQ(wrong, 1);
}

}  // namespace
