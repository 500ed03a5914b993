/*
 * Keeps the table of host events and checks outgoing values against it. FindEventKind looks a
 * number up by binary search, and both Preset and ToEventKinds go through it. ToEventKinds then
 * compares the number of values with ParamCount and converts the by-value ones in turn, so that
 * the sink receives just the types listed in the row.
 */
#include "OstrelaBIM/Document/HostEventCatalogue.h"

#include <algorithm>

namespace host_event {

namespace {

constexpr VARTYPE I2 = VT_I2, I4 = VT_I4, R8 = VT_R8, BOOL_ = VT_BOOL, BSTR_ = VT_BSTR;
constexpr VARTYPE PI2 = VT_I2 | VT_BYREF, PI4 = VT_I4 | VT_BYREF, PR8 = VT_R8 | VT_BYREF, PBSTR = VT_BSTR | VT_BYREF;
// The control's BOOL answer is a 32-bit int.
constexpr VARTYPE PBOOL = PI4;
constexpr int kNone = -1;

// Arrays go as a pointer to their first element followed by their count.
constexpr CEventKind kEvents[] = {
    {1, {PI4, I4}, kNone, 0},
    {2, {PI4, I4, I4}, kNone, 0},
    {3, {PI4, I4, PR8}, kNone, 0},
    {4, {PI4, I4}, kNone, 0},
    {5, {PI4, I4, I2}, kNone, 0},
    {6, {PI4, I4, I4, I4}, kNone, 0},
    {7, {PI4, I4}, kNone, 0},
    {8, {PR8, PR8, R8, R8, R8, R8, R8, R8}, kNone, 0},
    {9, {}, kNone, 0},
    {10, {}, kNone, 0},
    {11, {}, kNone, 0},
    {12, {PI4, I4}, kNone, 0},
    {13, {PI4, I4}, kNone, 0},
    {14, {I2, PI2}, 1, 1},
    {15, {PI4, I4, I4}, kNone, 0},
    {16, {I4, I2}, kNone, 0},
    {17, {I4, I4, PI2}, 2, 0},
    {18, {I2, PI2}, 1, 0},
    {20, {I4, PI2}, 1, 0},
    {21, {I2}, kNone, 0},
    {22, {I2}, kNone, 0},
    {23, {I4, PI4, I4}, kNone, 0},
    {24, {I4}, kNone, 0},
    {25, {I4, I4, PI2}, 2, 0},
    {26, {I4, PI2}, 1, 0},
    {27, {PI4, I4}, kNone, 0},
    {28, {I4, PI4, I4}, kNone, 0},
    {29, {I4, PI4, I4, I4}, kNone, 0},
    {30, {I4, PR8, PI2}, 2, 0},
    {31, {I4, PI2}, 1, -1},
    {32, {I2, I4, I4, I4, PI2}, 4, 0},
    {33, {I2, PI2}, 1, 1},
    {34, {I2}, kNone, 0},
    {35, {I4, PI2}, 1, 0},
    {36, {I4, PI2}, 1, 1},
    {37, {I4, PI4, I4}, kNone, 0},
    {38, {PI2}, 0, 1},
    {39, {I4, I4, PI2}, 2, 1},
    {40, {I4, PR8, PI2}, 2, 0},
    {41, {PI4, I4, PR8, PR8}, kNone, 0},
    {42, {I4, I4}, kNone, 0},
    {43, {R8, R8}, kNone, 0},
    {44, {PR8}, kNone, 0},
    {45, {BSTR_, I4, I4}, kNone, 0},
    {46, {I4, BSTR_, I4, I2}, kNone, 0},
    {47, {PI2}, 0, 0},
    {48, {PI4, I4, I4}, kNone, 0},
    {49, {R8, R8}, kNone, 0},
    {50, {R8, R8}, kNone, 0},
    {51, {R8, R8}, kNone, 0},
    {52, {I4, I4, I4, PR8, I2, BSTR_, BSTR_, BSTR_}, kNone, 0},
    {53, {I4, BOOL_, I4, I2}, kNone, 0},
    {54, {PI4, I4, I4, I4}, kNone, 0},
    {55, {PI4, I4, I4}, kNone, 0},
    {56, {R8, R8}, kNone, 0},
    {58, {PI4, I4, I4}, kNone, 0},
    {59, {BSTR_, BSTR_}, kNone, 0},
    {70, {I4, I4, I2, I2, PBOOL}, 4, TRUE},
    {80, {PI4}, 0, 0},
    {81, {PI4}, 0, 0},
    {82, {I4, PBSTR}, 1, 0},
    {83, {I4, I4, PI4, PI4, I4}, 2, 0},
    {84, {I4, PBSTR}, 1, 0},
    {85, {I4, I4, PI4}, 2, 0},
    {101, {I4, PI4}, 1, 120},
};

}  // namespace

std::size_t CEventKind::ParamCount() const {
  // Slots a row leaves out are zero-initialised, which is VT_EMPTY, so the first one marks the
  // end. Event 3 gives 3; event 8 fills all eight slots, the search runs to the end and the result
  // is 8.
  return std::size_t(std::find(params.begin(), params.end(), VT_EMPTY) - params.begin());
}

std::span<const CEventKind> Catalogue() { return kEvents; }

const CEventKind* FindEventKind(DISPID id) {
  // The search needs the rows in ascending id order, so a new row goes in its numeric place. The
  // numbers have gaps: 19 lands on the row of 20, hence the second comparison of the id.
  const auto found = std::lower_bound(std::begin(kEvents), std::end(kEvents), id,
                                      [](const CEventKind& event, DISPID key) { return event.id < key; });
  return found != std::end(kEvents) && found->id == id ? found : nullptr;
}

LONG Preset(DISPID id) {
  const CEventKind* event = FindEventKind(id);
  return event ? event->preset : 0;
}

bool ToEventKinds(DISPID id, std::span<const CComVariant> args, std::vector<CComVariant>& out) {
  const CEventKind* event = FindEventKind(id);
  if (!event || args.size() != event->ParamCount()) return false;
  // Conversion works on these copies and leaves args as they were. After a failure out may be
  // partly converted, so it counts only when the result is true.
  out.assign(args.begin(), args.end());
  for (std::size_t i = 0; i < out.size(); ++i) {
    const VARTYPE kind = event->params[i];
    if (kind & VT_BYREF) {
      // Converting a by-reference value would detach it from the caller's variable, where the
      // answer is read, so the kind must match exactly.
      if (out[i].vt != kind) return false;
    } else if (!out[i].ChangeType(kind)) {
      return false;
    }
  }
  return true;
}

}  // namespace host_event
