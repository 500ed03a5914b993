#pragma once
// A host event that asks a question: its values, then the answer short the document presets and
// reads back (a host that does not answer leaves the start value).
#include <initializer_list>
#include <vector>

#include "Platform/Com/Variant.h"

template <class Document>
SHORT AskHostShort(Document& document, DISPID id, std::initializer_list<CComVariant> values, SHORT start) {
  SHORT answer = start;
  std::vector<CComVariant> args(values);
  args.emplace_back(&answer);
  document.FireEvent(id, args);
  return answer;
}
