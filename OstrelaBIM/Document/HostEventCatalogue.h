#pragma once
// Every event the control fires to its host, by number: the kinds of its parameters in order, as
// the host's handler is bound to receive them, and the by-reference answer the control reads with
// the value it starts at, which is what the control goes by when the host leaves it alone.
#include <array>
#include <span>
#include <vector>

#include "Platform/Com/Variant.h"

namespace host_event {

struct CEventKind {
  DISPID id;
  std::array<VARTYPE, 8> params;  // VT_EMPTY past the last
  int answer;                     // the by-reference parameter the control reads; -1 for none
  LONG preset;                    // the value that answer starts at

  std::size_t ParamCount() const;
};

// All of them, by number.
std::span<const CEventKind> Catalogue();
// The event of the number; null for a number the control never fires.
const CEventKind* FindEventKind(DISPID id);
// The value the event's answer starts at; 0 for an event without one.
LONG Preset(DISPID id);
// The values as the host takes them: by-value ones converted to their parameters' kinds. False,
// and nothing to fire, for a number outside the catalogue, another number of values, a
// by-reference value of another kind (the host would write through it as that kind) or a value
// that does not convert.
bool ToEventKinds(DISPID id, std::span<const CComVariant> args, std::vector<CComVariant>& out);

}  // namespace host_event
